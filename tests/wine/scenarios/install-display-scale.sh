# The window at display scales of 100, 150 and 200 %: laid out at 96 pixels
# per inch, it is scaled by one factor (within the two pixels that rounding
# and the system's metrics may take), and every caption fits its control in
# the control's own font, glyphs included, in English and German.
NEEDS=(Install.exe)
# A screen that holds the window at 200 %.
SCREEN_WIDTH=2048
SCREEN_HEIGHT=1536

# Each control that the scale moves and sizes, as laid out at 96.
LAYOUT='
PanelMain 0 0 505 328
ButtonPanel 0 328 505 40
GroupMode 8 8 217 73
BtnInstall 16 24 185 17
BtnUninstall 16 48 185 17
GroupFolder 8 96 489 81
BtnFolder 16 24 113 17
FolderSelect 16 49 457 24
GroupDir 8 192 273 121
BtnWindows 16 24 241 17
BtnD3Dir 16 48 241 17
BtnD4Dir 16 72 241 17
BtnD5Dir 16 96 241 17
GroupReg 296 216 201 97
BtnD3 16 24 169 17
BtnD4 16 48 169 17
BtnD5 16 72 169 17
Button0 233 4 128 32
Button1 369 4 128 32
'
CAPTIONED=(GroupMode BtnInstall BtnUninstall LabelLang GroupFolder BtnFolder GroupDir BtnWindows
            BtnD3Dir BtnD4Dir BtnD5Dir GroupReg BtnD3 BtnD4 BtnD5 Button0 Button1)

# layout_expect DUMP: each control of LAYOUT at its scaled place and size.
layout_expect() {
    local name x y w h line got want i
    while read -r name x y w h; do
        [ -n "$name" ] || continue
        line=$(grep -E "^$name " "$1") || { cat "$1" >&2; fail "no control $name"; }
        got=${line##*rect=}
        want="$(scaled "$x"),$(scaled "$y"),$(scaled "$w"),$(scaled "$h")"
        IFS=, read -r -a g <<<"$got"
        IFS=, read -r -a e <<<"$want"
        for i in 0 1 2 3; do
            local d=$((g[i] - e[i]))
            if [ "${d#-}" -gt 2 ]; then
                fail "$name at $DISPLAY_SCALE pixels per inch: rect=$got, expected about $want"
            fi
        done
    done <<<"$LAYOUT"
}

captions_fit() {
    local fits=() name
    for name in "${CAPTIONED[@]}"; do fits+=(:: expect-text-fits "$name"); done
    robot --timeout 5 window class=TVocalithInstallForm "${fits[@]}" :: expect-text-size LabelLang
}

# window_expect NAME: the window laid out for DISPLAY_SCALE, its captions
# fitting in English and German.
window_expect() {
    local dump=$SCENARIO_DIR/dump-$1.txt client
    robot window class=TVocalithInstallForm exe=Install.exe :: idle :: dump >"$dump"
    layout_expect "$dump"
    # The client area: the main panel above the button bar, as wide as both.
    client=$(awk '/^PanelMain /{split($NF, r, /[=,]/); w = r[4]; top = r[5]}
                  /^ButtonPanel /{split($NF, r, /[=,]/); bar = r[5]}
                  END {print w "x" top + bar}' "$dump")
    [ "$client" = "$(scaled 505)x$(scaled 368)" ] ||
        fail "$1: the client area is $client, expected $(scaled 505)x$(scaled 368)"
    captions_fit
    robot window class=TVocalithInstallForm :: select LangComboBox Deutsch \
        :: expect-text BtnWindows 'C:\windows (nur Laufzeit-Packages)'
    captions_fit
    robot window class=TVocalithInstallForm :: select LangComboBox English
}

scenario() {
    seed_delphi 3 4 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"
    local dpi left top width height
    for dpi in 96 144 192; do
        display_scale "$dpi"
        note "at $dpi pixels per inch"
        start_program 'C:\Dist' Install.exe
        window_expect "start-$dpi"
        [ "$dpi" = 96 ] || { close_program; continue; }

        note "moved to a monitor of 150 % and back"
        read -r left top width height < <(robot window class=TVocalithInstallForm :: rect . | tr -d '\r')
        local moved="$left $top $((width * 3 / 2)) $((height * 3 / 2))"
        # shellcheck disable=SC2086
        robot window class=TVocalithInstallForm :: dpi-changed 144 $moved
        [ "$(robot window class=TVocalithInstallForm :: rect . | tr -d '\r')" = "$moved" ] ||
            fail "the window did not take the suggested rectangle $moved"
        DISPLAY_SCALE=144 window_expect moved-144
        robot window class=TVocalithInstallForm :: dpi-changed 96 "$left" "$top" "$width" "$height"
        window_expect moved-back-96
        close_program
    done
}
