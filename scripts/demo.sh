#!/usr/bin/env bash
# Shows the setup program: builds Install.exe, lays out a demo distribution
# and a demo Wine prefix in which Delphi 3, 4 and 5 are installed, and starts
# Install.exe in it. With a display it simply runs there. Without one it runs
# under an Xvfb of its own: once the robot sees the window, a screenshot is
# taken into out/demo.png; then the robot clicks "Continue", and when the
# completion box shows, a second screenshot (the window with its log) goes to
# out/demo-installed.png. The script prints the log, the files in every target
# folder and the package lists in the registry, and ends everything it started.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$root/build-win" -j2
if [ ! -f "$root/build-win/Install.exe" ]; then
    echo "demo: Install.exe is not built: its entry installer/main/VocalithInstall.cpp does not exist yet" >&2
    exit 1
fi

export WINE_WINDOWS_BUILD=$root/build-win
WINE_RUN_DIR=$(mktemp -d -t vocalith-demo.XXXXXX)
export WINE_RUN_DIR
. "$root/tests/wine/lib.sh"
wine_require Install.exe
dist='C:\Vocalith Setup'

# seed_demo: Delphi 3, 4 and 5 installed, and the distribution, in $WINEPREFIX.
seed_demo() {
    seed_delphi 3 4 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    base_prefix_create
    WINEPREFIX=$(base_prefix)
    export WINEPREFIX TMPDIR=$WINE_RUN_DIR
    SCENARIO_DIR=$WINE_RUN_DIR
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; rm -rf "$WINE_RUN_DIR"' EXIT
    seed_demo
    echo "demo: Install.exe runs on $DISPLAY (prefix $WINEPREFIX); close it to end the demo"
    (cd "$(unix_path "$dist")" && wine Install.exe)
else
    AFTER_SCENARIO='rm -rf "$WINE_RUN_DIR"'
    scenario_begin demo
    seed_demo
    start_program "$dist" Install.exe
    window=(window class=TVocalithInstallForm exe=Install.exe)
    robot --timeout 60 "${window[@]}" :: idle
    mkdir -p "$root/out"
    # screenshot FILE: the screen as it is now, checked not to be blank.
    screenshot() {
        import -window root "$1"
        [ "$(convert "$1" -colorspace gray -format '%[fx:standard_deviation>0.02]' info:)" = 1 ] ||
            fail "the screenshot $1 is blank"
    }
    screenshot "$root/out/demo.png"
    echo "demo: screenshot of the installer window: $root/out/demo.png"

    # The install with the choices the window offers: Continue, then the
    # completion box over the window and its log.
    folder=$(robot "${window[@]}" :: text FolderSelect/ComboBox | tr -d '\r')
    robot --timeout 120 "${window[@]}" :: expect-text ButtonPanel/Button '&Continue' \
        :: post-click ButtonPanel/Button :: box :: expect-text '#0xffff' 'Installation completed.' :: idle
    screenshot "$root/out/demo-installed.png"
    echo "demo: screenshot after the install: $root/out/demo-installed.png"
    log=$(robot "${window[@]}" :: box :: press OK :: main :: idle :: text ./RichEdit20W | tr -d '\r')
    robot "${window[@]}" :: close :: wait-exit
    wait "$PROGRAM_PID" || true

    echo
    echo "== the log"
    printf '%s\n' "$log"
    # list_folder 'C:\Dir' [NAME...]: the files in the folder (only the NAMEs given, if any).
    list_folder() {
        local dir=$1 path
        shift
        path=$(unix_path "$dir")
        echo
        echo "== files in $dir"
        if [ ! -d "$path" ]; then
            echo "   (no such folder)"
        elif [ $# -eq 0 ]; then
            (cd "$path" && ls -l --time-style=+ | tail -n +2 | sed 's/^/   /')
        else
            (cd "$path" && for name in "$@"; do if [ -e "$name" ]; then ls -l --time-style=+ "$name"; fi; done | sed 's/^/   /')
        fi
    }
    list_folder "$folder"
    # The Windows directory holds much else: only the distribution's files.
    list_folder 'C:\windows' "${FULL_DISTRIBUTION[@]}"
    for version in 3 4 5; do list_folder "$(delphi_bin "$version")"; done
    for version in 3 4 5; do
        for list in 'Known Packages' 'Disabled Packages'; do
            key="HKCU\\Software\\Borland\\Delphi\\$version.0\\$list"
            echo
            echo "== registry: $key"
            # reg prints in the console's code page, and its "not found" on standard output.
            if values=$(wine reg query "$key" 2>/dev/null); then
                printf '%s\n' "$values" | iconv -f CP437 -t UTF-8 | tr -d '\r' | sed -n 's/^    /   /p'
            else
                echo "   (no such key)"
            fi
        done
    done
fi
