# A setup program is started from a downloads folder, where anyone may have
# left a DLL named like a system library. With such DLLs next to Install.exe,
# a start, the browse dialog and a whole install load none of them: the
# program loads its libraries from the system folder only.
NEEDS=(Install.exe Planted.dll)

WINDOW=(class=TVocalithInstallForm)
PLANTED=(riched20.dll msftedit.dll riched32.dll version.dll uxtheme.dll comctl32.dll dwmapi.dll
    cryptbase.dll propsys.dll oleacc.dll profapi.dll userenv.dll sspicli.dll shfolder.dll
    winmm.dll msimg32.dll usp10.dll imm32.dll)

# Wine's loader resolves the imports of its own user32 (version.dll, imm32.dll)
# from the program's folder while it starts the process, before the program's
# first instruction; Windows takes those from its known DLLs. They are
# planted all the same, and must be nothing more than that.
BEFORE_THE_PROGRAM='\\(version|imm32)\.dll$'

# planted_loaded: fails when the program's process holds a module from C:\Dist
# other than Install.exe itself and those that Wine loads before it runs.
planted_loaded() {
    local modules=$SCENARIO_DIR/modules.txt
    robot window "${WINDOW[@]}" :: modules | tr -d '\r' >"$modules" || fail "no module list"
    grep -qi 'Install\.exe$' "$modules" || { cat "$modules" >&2; fail "the module list is not the program's"; }
    if grep -i '^C:\\Dist\\' "$modules" | grep -vi '\\Install\.exe$' |
        grep -viE "$BEFORE_THE_PROGRAM" >&2; then
        fail "$1: the program loaded a planted DLL (above)"
    fi
}

scenario() {
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"
    local dll
    for dll in "${PLANTED[@]}"; do
        cp "$WINE_WINDOWS_BUILD/Planted.dll" "$(unix_path "C:\\Dist\\$dll")"
    done
    start_program 'C:\Dist' Install.exe
    robot window "${WINDOW[@]}" exe=Install.exe :: expect-visible . 1 :: idle
    planted_loaded "start"

    robot window "${WINDOW[@]}" :: mouse-click FolderSelect/Button \
        :: dialog title="Browse for Folder" :: press Cancel :: main :: expect-enabled . 1
    planted_loaded "browse dialog"

    continue_run 'Installation completed.'
    planted_loaded "install run"
    close_program
}
