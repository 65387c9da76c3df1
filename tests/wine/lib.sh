# The Wine test harness, sourced by run-scenario.sh and prefix.sh.
#
# One throw-away 32-bit prefix is made per test run (prefix.sh create) and
# copied for every scenario, which gets its own Xvfb, its own TMPDIR and a
# wineserver kept up (-p) until the scenario ends. Everything started here is
# ended here: the Xvfb by its pid, the Wine processes with wineserver -k.
#
# Set by the caller (CTest sets both):
#   WINE_WINDOWS_BUILD  the Windows build folder (robot.exe, Probe.exe, Install.exe)
#   WINE_RUN_DIR        a folder for this run's prefixes

WINE_HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The design-time packages that a distribution folder may hold, and every
# file of a complete distribution besides the setup program.
DESIGN_PACKAGES=(OstrellVocalith30Design.dpl OstrellVocalith40Design.bpl OstrellVocalith50Design.bpl)
FULL_DISTRIBUTION=(
    vcl30.dpl vcl30.de vcl40.bpl vcl40.de vcl50.bpl vcl50.de
    OstrellVocalith30.dpl OstrellVocalith30.dcp OstrellVocalith30.dcu
    OstrellVocalith40.bpl OstrellVocalith40.dcp OstrellVocalith40.dcu
    OstrellVocalith50.bpl OstrellVocalith50.dcp OstrellVocalith50.dcu
    "${DESIGN_PACKAGES[@]}"
    OstrellVocalithEng.hlp OstrellVocalithGer.hlp
    "Vocalith - History.txt" Vocalith.int Demo.zip Demo.exe ReadMeEng.txt ReadMeGer.txt
)
# The same with only the Delphi 5 design-time package: a distribution that
# offers Delphi 5 alone.
DELPHI5_DISTRIBUTION=()
for _name in "${FULL_DISTRIBUTION[@]}"; do
    case "$_name" in OstrellVocalith30Design.dpl | OstrellVocalith40Design.bpl) ;; *) DELPHI5_DISTRIBUTION+=("$_name") ;; esac
done
unset _name

export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# One locale for every run: reg.exe then prints in code page 437.
export LANG=C.UTF-8
unset LC_ALL

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "-- $*"; }

# skip REASON: the scenario cannot run on this machine; CTest reports it as
# skipped (exit code 77), not as passed.
SKIP_CODE=77
skip() {
    echo "SKIP: $*" >&2
    exit "$SKIP_CODE"
}

# Fails with a clear message unless Wine, Xvfb and the Windows build are there.
wine_require() {
    local tool
    for tool in wine wineserver wineboot Xvfb; do
        command -v "$tool" >/dev/null ||
            fail "$tool is not installed: run scripts/setup.sh"
    done
    [ -n "${WINE_WINDOWS_BUILD:-}" ] || fail "WINE_WINDOWS_BUILD is not set"
    [ -n "${WINE_RUN_DIR:-}" ] || fail "WINE_RUN_DIR is not set"
    local exe
    for exe in robot.exe "$@"; do
        [ -f "$WINE_WINDOWS_BUILD/$exe" ] ||
            fail "$WINE_WINDOWS_BUILD/$exe is missing: build the Windows build first" \
                "(cmake --build $WINE_WINDOWS_BUILD, or bash scripts/test.sh)"
    done
    ROBOT=$WINE_WINDOWS_BUILD/robot.exe
}

base_prefix() { echo "$WINE_RUN_DIR/base-prefix"; }

# Makes the run's base prefix once: wineboot, then the X11 driver told that
# there is no window manager (without one, every closing window stalls the
# program for about 2 s), and Wine's fonts put where it finds them.
base_prefix_create() {
    local base
    base=$(base_prefix)
    [ -f "$base/.complete" ] && return 0
    mkdir -p "$WINE_RUN_DIR"
    rm -rf "$base" "$base.tmp"
    local tmp
    tmp=$(mktemp -d "$WINE_RUN_DIR/boot.XXXXXX")
    (
        export WINEPREFIX=$base.tmp TMPDIR=$tmp
        unset DISPLAY
        wineboot -i >/dev/null 2>&1
        wineserver -w
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
        wineserver -w
        # Wine's own TrueType fonts (fonts-wine), which it does not look for
        # where the package puts them: Marlett draws the caption buttons.
        local font
        for font in /usr/share/wine/fonts/*.ttf; do
            if [ -f "$font" ]; then cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"; fi
        done
    ) || fail "the Wine prefix could not be made"
    rm -rf "$tmp"
    touch "$base.tmp/.complete"
    mv "$base.tmp" "$base"
}

base_prefix_remove() { rm -rf "$(base_prefix)" "$(base_prefix).tmp"; }

# ---- a scenario ---------------------------------------------------------------

# The size of every scenario's screen.
SCREEN_WIDTH=1024
SCREEN_HEIGHT=768
# The display scale in pixels per inch (96 is 100 %, 144 is 150 %) that a
# scenario starts with: a scenario file may set it, and so may the caller
# (DISPLAY_SCALE=144 ctest ... runs scenarios at 150 %).
DISPLAY_SCALE=${DISPLAY_SCALE:-96}

SCENARIO_DIR=""
XVFB_PID=""
AFTER_SCENARIO=""  # a command scenario_end runs last
SCENARIO_START=0

# scenario_begin NAME: a copy of the base prefix, an Xvfb and a wineserver.
scenario_begin() {
    local name=$1
    SCENARIO_START=$(date +%s%N)
    [ -f "$(base_prefix)/.complete" ] || base_prefix_create
    SCENARIO_DIR=$(mktemp -d "$WINE_RUN_DIR/$name.XXXXXX")
    trap scenario_end EXIT
    export WINEPREFIX=$SCENARIO_DIR/prefix
    cp -a "$(base_prefix)" "$WINEPREFIX"
    rm -f "$WINEPREFIX/wineserver"
    export TMPDIR=$SCENARIO_DIR/tmp
    mkdir -p "$TMPDIR"

    local display_file=$SCENARIO_DIR/display
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp 3>"$display_file" \
        >"$SCENARIO_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 200); do
        [ -s "$display_file" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$SCENARIO_DIR/xvfb.log")"
        sleep 0.05
    done
    [ -s "$display_file" ] || fail "Xvfb gave no display number"
    DISPLAY=:$(head -n1 "$display_file")
    export DISPLAY
    if [ "$DISPLAY_SCALE" != 96 ]; then display_scale "$DISPLAY_SCALE"; else wineserver -p; fi
    note "scenario $name: prefix ready on display $DISPLAY at $DISPLAY_SCALE pixels per inch"
}

# display_scale PIXELS_PER_INCH: the display scale of every program started
# afterwards. Wine reads it (HKCU\Control Panel\Desktop, LogPixels) when its
# server starts: the server is ended (and with it every program of the
# prefix) and started again.
display_scale() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null ||
        fail "the display scale could not be set"
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    DISPLAY_SCALE=$1
}

# scaled PIXELS: a length laid out at 96 pixels per inch at the display scale,
# rounded as the program rounds (half away from zero).
scaled() { echo $((($1 * DISPLAY_SCALE + 48) / 96)); }

scenario_end() {
    local rc=$?
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
    if [ "$rc" -ne 0 ] && [ -f "$SCENARIO_DIR/program.log" ]; then
        echo "---- program output" >&2
        tail -n 40 "$SCENARIO_DIR/program.log" >&2
    fi
    if [ -n "$SCENARIO_DIR" ] && [ -z "${WINE_KEEP:-}" ]; then
        rm -rf "$SCENARIO_DIR"
    elif [ -n "$SCENARIO_DIR" ]; then
        echo "kept $SCENARIO_DIR" >&2
    fi
    local ms=$((($(date +%s%N) - SCENARIO_START) / 1000000))
    note "scenario took ${ms} ms"
    if [ -n "${AFTER_SCENARIO:-}" ]; then eval "$AFTER_SCENARIO"; fi
    exit "$rc"
}

# ---- paths --------------------------------------------------------------------

# unix_path 'C:\Dist\a.txt': the file in the prefix (drive C only).
unix_path() {
    local win=$1
    case "$win" in
        [Cc]:\\*) ;;
        *) fail "not a path on drive C: $win" ;;
    esac
    local rest=${win:3}
    echo "$WINEPREFIX/drive_c/${rest//\\//}"
}

# ---- the distribution folder and the program ---------------------------------

# make_distribution 'C:\Dist' PROGRAM.exe FILE...: the folder with the program
# and placeholder files (see make-distribution.sh).
make_distribution() {
    local dir=$1 program=$2
    shift 2
    bash "$WINE_HARNESS_DIR/make-distribution.sh" --program "$WINE_WINDOWS_BUILD/$program" \
        "$(unix_path "$dir")" "$@"
}

# delphi_bin VERSION: the Bin folder of an installed Delphi 3, 4 or 5.
delphi_bin() { echo "C:\\Programme\\Borland\\Delphi $1\\Bin"; }

# seed_delphi VERSION...: Delphi 3, 4 or 5 installed as the setup program
# finds it: the version's key under HKLM naming its program file (value
# "Delphi 3", "Delphi 4", or "App" for Delphi 5), the Bin folder holding that
# file, and the user's list of known packages with a standard package. Call
# reg_apply afterwards.
seed_delphi() {
    local version bin value ext
    for version in "$@"; do
        bin=$(delphi_bin "$version")
        value="Delphi $version"
        ext=bpl
        [ "$version" = 5 ] && value=App
        [ "$version" = 3 ] && ext=dpl
        reg_seed "HKEY_LOCAL_MACHINE\\Software\\Borland\\Delphi\\$version.0" "$value" "$bin\\delphi32.exe"
        reg_seed "HKEY_CURRENT_USER\\Software\\Borland\\Delphi\\$version.0\\Known Packages" \
            "$bin\\stdpack${version}0.$ext" "Standard components"
        bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(unix_path "$bin")" delphi32.exe "stdpack${version}0.$ext"
    done
}

PROGRAM_PID=""

# start_program 'C:\Dist' NAME.exe: runs the program in the background with its
# working directory there (inside drive_c).
start_program() {
    local dir=$1 exe=$2
    (cd "$(unix_path "$dir")" && exec wine "$exe") >"$SCENARIO_DIR/program.log" 2>&1 &
    PROGRAM_PID=$!
}

# robot COMMAND ARGS... [:: COMMAND ARGS...]: see robot/Robot.cpp.
robot() { wine "$ROBOT" "$@"; }

# ---- the registry ---------------------------------------------------------------

REG_LINES=()

# reg_seed 'HKEY_...\Key' NAME TEXT and reg_seed_dword 'HKEY_...\Key' NAME NUMBER
# collect values; reg_apply writes them with regedit /S in one call.
reg_seed() { REG_LINES+=("$1" "\"$(reg_escape "$2")\"=\"$(reg_escape "$3")\""); }
reg_seed_dword() { REG_LINES+=("$1" "\"$(reg_escape "$2")\"=dword:$(printf '%08x' "$3")"); }
# reg_seed_expand 'HKEY_...\Key' NAME TEXT: an expandable text (REG_EXPAND_SZ),
# written as its UTF-16 bytes with the terminating NUL.
reg_seed_expand() {
    local bytes
    bytes=$(printf '%s' "$3" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -s ' \n' ',')
    REG_LINES+=("$1" "\"$(reg_escape "$2")\"=hex(2):${bytes#,}00,00")
}

reg_escape() {
    local s=${1//\\/\\\\}
    echo -n "${s//\"/\\\"}"
}

reg_apply() {
    local file=$SCENARIO_DIR/seed.reg text key last="" i
    text=$'Windows Registry Editor Version 5.00\r\n'
    for ((i = 0; i < ${#REG_LINES[@]}; i += 2)); do
        key=${REG_LINES[i]}
        if [ "$key" != "$last" ]; then
            text+=$'\r\n'"[$key]"$'\r\n'
            last=$key
        fi
        text+="${REG_LINES[i + 1]}"$'\r\n'
    done
    # A UTF-16 file with its byte-order mark carries any text.
    { printf '\xff\xfe'; printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE; } >"$file"
    wine regedit /S "$(winepath_of "$file")" || fail "regedit could not seed the registry"
    REG_LINES=()
}

winepath_of() { echo "Z:${1//\//\\}"; }

# reg_value 'HKCU\Key' NAME: prints the value's data (texts in code page 437
# are turned back into UTF-8); fails when the key or value is missing.
reg_value() {
    local out
    out=$(wine reg query "$1" /v "$2" 2>/dev/null | iconv -f CP437 -t UTF-8) || return 1
    printf '%s\n' "$out" | tr -d '\r' | awk -v name="$2" '
        { line = $0; sub(/^    /, "", line) }
        index(line, name "    ") == 1 {
            rest = substr(line, length(name) + 5)
            sub(/^[A-Z_]+    /, "", rest)
            print rest
            found = 1
        }
        END { exit found ? 0 : 1 }'
}

# reg_expect 'HKCU\Key' NAME DATA
reg_expect() {
    local got
    got=$(reg_value "$1" "$2") || fail "registry: $1 value $2 is missing (expected '$3')"
    [ "$got" = "$3" ] || fail "registry: $1 value $2: expected '$3', got '$got'"
}

# reg_expect_missing 'HKCU\Key' [NAME]
reg_expect_missing() {
    if [ $# -ge 2 ]; then
        ! reg_value "$1" "$2" >/dev/null || fail "registry: $1 value $2 should not exist"
    else
        ! wine reg query "$1" >/dev/null 2>&1 || fail "registry: key $1 should not exist"
    fi
}

# ---- files ----------------------------------------------------------------------

file_expect() {
    [ -f "$(unix_path "$1")" ] || fail "file $1 is missing"
    if [ $# -ge 2 ]; then
        local got
        got=$(cat "$(unix_path "$1")")
        [ "$got" = "$2" ] || fail "file $1: expected '$2', got '$got'"
    fi
}

file_expect_missing() { [ ! -e "$(unix_path "$1")" ] || fail "$1 should not exist"; }

dir_expect() { [ -d "$(unix_path "$1")" ] || fail "folder $1 is missing"; }

# ---- log views ----------------------------------------------------------------

# lines_in_order FILE START...: a line starting with each START occurs in FILE,
# after the one found for the START before.
lines_in_order() {
    local file=$1 after=0 line n
    shift
    for line in "$@"; do
        n=$(awk -v want="$line" -v after="$after" 'NR > after && index($0, want) == 1 { print NR; exit }' "$file")
        if [ -z "$n" ]; then
            echo "---- text" >&2
            cat "$file" >&2
            fail "line '$line' not found after line $after"
        fi
        after=$n
    done
}

# ---- combo boxes --------------------------------------------------------------

# items_expect WINDOW-QUERY... -- CONTROL ITEM...: the combo box's list holds
# exactly these items, in this order.
items_expect() {
    local query=()
    while [ "$1" != "--" ]; do
        query+=("$1")
        shift
    done
    shift
    local control=$1
    shift
    local got want
    got=$(robot window "${query[@]}" :: items "$control" | tr -d '\r')
    want=$(printf '%s\n' "$@")
    if [ "$got" != "$want" ]; then
        echo "---- wanted" >&2
        echo "$want" >&2
        echo "---- got" >&2
        echo "$got" >&2
        fail "the list of $control differs"
    fi
}

# ---- the kept settings ------------------------------------------------------------

# Where the installer keeps its folder history and language (reg.exe's
# spelling), and the keys to remove to start from nothing stored.
HISTORY_KEY='HKCU\Software\Ostrell GbR\Formaxis\Vocalith\Install\TVocalithInstallForm'
LANGUAGE_KEY='HKCU\Software\Ostrell GbR\Formaxis\Global'
SETTINGS_ROOT='HKCU\Software\Ostrell GbR'

# ---- the install run ------------------------------------------------------------

INSTALL_WINDOW=(class=TVocalithInstallForm)
# The log view that takes the options' place when "Continue" is pressed.
RUN_LOG=VocalithInstallForm/RichEdit20W

package_ext() { if [ "$1" = 3 ]; then echo dpl; else echo bpl; fi; }

# group_files GROUP [VERSION]: the names of a file group of the setup program,
# one a line, in the order it handles them (GROUP runtime, design, vcl, help
# or extra).
group_files() {
    local v=${2:-} ext
    ext=$(package_ext "$v")
    case "$1" in
        runtime) printf '%s\n' "OstrellVocalith${v}0.$ext" "OstrellVocalith${v}0.dcp" "OstrellVocalith${v}0.dcu" ;;
        design) printf '%s\n' "OstrellVocalith${v}0Design.$ext" ;;
        vcl) printf '%s\n' "vcl${v}0.$ext" "vcl${v}0.de" ;;
        help) printf '%s\n' OstrellVocalithEng.hlp OstrellVocalithGer.hlp ;;
        extra) printf '%s\n' "Vocalith - History.txt" Vocalith.int Demo.zip Demo.exe Install.exe \
            ReadMeEng.txt ReadMeGer.txt ;;
        *) fail "no file group $1" ;;
    esac
}

# folder_files VERSION...: what the installation folder receives with these
# Delphi versions found; windows_files VERSION...: the same for the Windows
# directory; bin_files VERSION: for that version's Bin folder.
folder_files() {
    local v
    for v in "$@"; do group_files runtime "$v"; group_files design "$v"; done
    group_files help
    group_files extra
    for v in "$@"; do group_files vcl "$v"; done
}
windows_files() {
    local v
    for v in "$@"; do group_files runtime "$v"; done
}
bin_files() {
    group_files runtime "$1"
    group_files design "$1"
    group_files help
}

# copied_lines DIR [FORMAT] and deleted_lines DIR [FORMAT]: the log line of
# each name read from stdin, copied into or deleted from DIR. FORMAT takes the
# name and DIR (copied) or the full path (deleted); English by default.
copied_lines() {
    local name
    while IFS= read -r name; do printf "${2:-File '%s' copied to '%s'.}\n" "$name" "$1"; done
}
deleted_lines() {
    local name
    while IFS= read -r name; do printf "${2:-File '%s' deleted.}\n" "$1\\$name"; done
}

# files_expect_copied SOURCE-DIR TARGET-DIR: each name read from stdin is in
# the target with the source's content.
files_expect_copied() {
    local name
    while IFS= read -r name; do
        file_expect "$2\\$name"
        cmp -s "$(unix_path "$1\\$name")" "$(unix_path "$2\\$name")" ||
            fail "$2\\$name is not a copy of $1\\$name"
    done
}

# files_expect_gone DIR: no name read from stdin is in DIR.
files_expect_gone() {
    local name
    while IFS= read -r name; do file_expect_missing "$1\\$name"; done
}

# type_folder FOLDER: the installation folder typed into the field as a user
# does (the field clicked, its text selected and deleted, FOLDER typed) and
# left unconfirmed, as the run takes it. The field is emptied first: it may
# show FOLDER already, from the history, and then only an empty field first
# tells that the keys typed after it have all arrived.
type_folder() {
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: idle \
        :: click-focus FolderSelect/ComboBox :: idle \
        :: send-key End :: send-key Shift+Home :: send-key Delete \
        :: expect-text FolderSelect/ComboBox '' :: send-text "$1" \
        :: expect-text FolderSelect/ComboBox "$1"
}

# continue_run BOX-TEXT [KEY]: "Continue" pressed with its accelerator (Alt+C
# by default); the run ends with the information box BOX-TEXT, which is
# answered. As the box comes, the log behind it is already whole and on
# screen: all of it in and painted, its last line the closing one. A run on a
# busy machine may take a while, hence the long timeout.
continue_run() {
    local out last
    out=$(robot --timeout 120 window "${INSTALL_WINDOW[@]}" exe=Install.exe :: idle \
        :: send-key "${2:-Alt+C}" :: box :: main :: log-shown "$RUN_LOG" :: box \
        :: expect-text '#0xffff' "$1" :: main :: text "$RUN_LOG" | tr -d '\r')
    [ "$(head -n1 <<<"$out")" = "log shown" ] ||
        fail "the log is not all on screen as the completion box shows ($(head -n1 <<<"$out"))"
    last=$(tail -n +2 <<<"$out" | grep . | tail -n1)
    case $last in
        Finished. | Abgeschlossen.) ;;
        *) fail "the log behind the completion box ends with '$last', not with its closing line" ;;
    esac
    robot window "${INSTALL_WINDOW[@]}" :: box :: press OK
}

# after_run_expect: the window after a run: enabled, "Continue" hidden for
# good, "Close" enabled, the options replaced by the log.
after_run_expect() {
    robot window "${INSTALL_WINDOW[@]}" :: no-dialog :: expect-enabled . 1 \
        :: expect-visible Button0 0 :: expect-enabled Button1 1 :: expect-visible PanelMain 0 \
        :: expect-visible "$RUN_LOG" 1
}

# log_expect FILE: the run's log reads exactly as FILE, line by line.
log_expect() {
    local got=$SCENARIO_DIR/log.txt
    robot window "${INSTALL_WINDOW[@]}" :: text "$RUN_LOG" | tr -d '\r' >"$got"
    if ! diff -u "$1" "$got" >&2; then
        fail "the log differs from the expected one (- expected, + got)"
    fi
}

# close_program: the window closed, the program ended without an error.
close_program() {
    robot window "${INSTALL_WINDOW[@]}" :: close :: wait-exit
    wait "$PROGRAM_PID" || fail "the program ended with exit code $?"
}

# ---- a run that takes long ---------------------------------------------------------

# large_file 'C:\file' GIB: a file of GIB GiB of zeros, made sparse, so that
# it takes no room itself; a copy of it takes all of it (and several seconds
# to write), for which the disk must have room: a GiB to spare besides.
large_file() {
    local path size avail
    path=$(unix_path "$1")
    size=$(($2 * 1024 * 1024 * 1024))
    avail=$(df --output=avail -B1 "$SCENARIO_DIR" | tail -n1 | tr -d ' ')
    [ "$avail" -gt $((size + 1024 * 1024 * 1024)) ] ||
        fail "$2 GiB for a copy of $1 and 1 GiB to spare are needed, $((avail / 1024 / 1024)) MiB are free"
    mkdir -p "$(dirname "$path")"
    rm -f "$path"
    truncate -s "$size" "$path"
}

# start_long_run FOLDER: "Continue" pressed with Alt+C and the run watched
# until it has begun copying Demo.zip into FOLDER, its largest file (see
# large_file): the window is disabled, and the log's last line is that of
# the file before it. Returns at once.
start_long_run() {
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: idle :: send-key Alt+C \
        :: expect-enabled . 0 :: expect-contains "$RUN_LOG" "File 'Vocalith.int' copied to '$1'."
}

# expect_copying_demo FOLDER: the run is still copying Demo.zip into FOLDER.
expect_copying_demo() {
    local state
    state=$(robot window "${INSTALL_WINDOW[@]}" :: enabled . :: text "$RUN_LOG" | tr -d '\r' |
        grep . | sed -n '1p;$p' | paste -sd '|')
    [ "$state" = "0|File 'Vocalith.int' copied to '$1'." ] ||
        fail "the run was to be copying Demo.zip, but window enabled|last log line: $state"
}

# finish_long_run BOX-TEXT: waits (up to 3 minutes) for the completion box of
# a run, whose log behind it is whole, and answers it. The log as it was
# then is kept in $RUN_LOG_FILE.
RUN_LOG_FILE=""
finish_long_run() {
    RUN_LOG_FILE=$SCENARIO_DIR/run-log.txt
    robot --timeout 180 window "${INSTALL_WINDOW[@]}" :: box :: expect-text '#0xffff' "$1" \
        :: main :: text "$RUN_LOG" | tr -d '\r' >"$RUN_LOG_FILE"
    local last
    last=$(grep . "$RUN_LOG_FILE" | tail -n1)
    [ "$last" = Finished. ] ||
        fail "the log behind the completion box ends with '$last', not with its closing line"
    robot window "${INSTALL_WINDOW[@]}" :: box :: press OK
}

# install_log FOLDER VERSION...: the whole log of an install of the full
# distribution with these Delphi versions found, into the new installation
# FOLDER, the Windows directory and each version's Bin folder, registering
# every version; in English.
install_log() {
    local folder=$1 v
    shift
    printf '%s\n' 'Status of installation:' '' "Directory '$folder' created."
    folder_files "$@" | copied_lines "$folder"
    windows_files "$@" | copied_lines 'C:\windows'
    for v in "$@"; do bin_files "$v" | copied_lines "$(delphi_bin "$v")"; done
    for v in "$@"; do
        echo "Package 'OstrellVocalith${v}0Design.$(package_ext "$v")' registered to Delphi."
    done
    printf '%s\n' '' 'Finished.'
}

# run_log_expect FILE: the log kept by finish_long_run reads exactly as FILE.
run_log_expect() {
    if ! diff -u "$1" "$RUN_LOG_FILE" >&2; then
        fail "the log differs from the expected one (- expected, + got)"
    fi
}

# ---- the end of the user's session --------------------------------------------------

# end_session: the user's session ends (log-off, shutdown) as wineboot
# --end-session ends it: every window of the prefix is asked whether it may
# (WM_QUERYENDSESSION); when all agree, each is told that it ends
# (WM_ENDSESSION) and its program is ended. Sets END_SESSION_RC to wineboot's
# exit code: 0 when the session ended, 1 when a program refused. Fails when
# wineboot does not return within a minute.
end_session() {
    END_SESSION_RC=0
    timeout 60 wine wineboot --end-session >>"$SCENARIO_DIR/wineboot.log" 2>&1 || END_SESSION_RC=$?
    [ "$END_SESSION_RC" -ne 124 ] || fail "wineboot --end-session did not return within 60 s"
}

# ---- files held open by another program ------------------------------------------

HOLDERS=()

# hold_open 'C:\file' MS: a second process of the prefix (the robot) keeps the
# file open with no sharing for MS milliseconds, as another program locking
# it; returns once the file is held. release_holds ends all holders early.
hold_open() {
    local out
    out=$(mktemp "$SCENARIO_DIR/hold.XXXXXX")
    # exec: the pid is then the holder's own process, which release_holds ends.
    (exec wine "$ROBOT" hold-open "$1" "$2") >"$out" 2>&1 &
    HOLDERS+=($!)
    local i
    for i in $(seq 1 400); do
        grep -q '^held' "$out" && return 0
        kill -0 "${HOLDERS[-1]}" 2>/dev/null || fail "could not hold $1 open: $(cat "$out")"
        sleep 0.05
    done
    fail "$1 was not held open within 20 s"
}

release_holds() {
    local pid
    for pid in "${HOLDERS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    HOLDERS=()
}
