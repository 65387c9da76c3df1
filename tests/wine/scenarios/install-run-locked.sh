# Files held open by another program of the prefix: an install cannot copy
# onto them and an uninstall cannot delete them. Each failure is a log line,
# except a failed delete in the quiet VCL group, and the run goes on. A file
# that stays keeps the installation folder from being removed.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith' win='C:\windows' bin
    bin=$(delphi_bin 4)
    seed_delphi 4
    reg_apply
    # Delphi 4's design-time package alone: only Delphi 4's groups take part.
    local name files=()
    for name in "${FULL_DISTRIBUTION[@]}"; do
        case "$name" in OstrellVocalith30Design.dpl | OstrellVocalith50Design.bpl) ;; *) files+=("$name") ;; esac
    done
    make_distribution "$dist" Install.exe "${files[@]}"
    # Earlier copies in the folder, held open during the install.
    bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(unix_path "$folder")" Demo.exe vcl40.de
    echo 'an earlier Demo.exe' >"$(unix_path "$folder\\Demo.exe")"
    echo 'an earlier vcl40.de' >"$(unix_path "$folder\\vcl40.de")"

    note "install: Demo.exe and vcl40.de held open"
    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: expect-enabled BtnD4 1 :: expect-enabled BtnD5Dir 0
    hold_open "$folder\\Demo.exe" 60000
    hold_open "$folder\\vcl40.de" 60000
    continue_run 'Installation completed.'
    release_holds
    local want=$SCENARIO_DIR/want.txt
    {
        printf '%s\n' 'Status of installation:' '' "Directory '$folder' already exists."
        # The VCL file exists in the distribution, so its failed copy is reported.
        folder_files 4 | copied_lines "$folder" |
            sed -E "s/^File '(Demo\.exe|vcl40\.de)' copied to '(.*)'\.$/Error: File '\1' could not be copied to '\2'./"
        windows_files 4 | copied_lines "$win"
        bin_files 4 | copied_lines "$bin"
        printf '%s\n' "Package 'OstrellVocalith40Design.bpl' registered to Delphi." '' 'Finished.'
    } >"$want"
    [ "$(grep -c '^Error: ' "$want")" = 2 ] || fail "the expected log holds not two failed copies"
    log_expect "$want"
    file_expect "$folder\\Demo.exe" 'an earlier Demo.exe'
    file_expect "$folder\\vcl40.de" 'an earlier vcl40.de'
    folder_files 4 | grep -vx -e Demo.exe -e vcl40.de | files_expect_copied "$dist" "$folder"
    close_program

    note "uninstall: vcl40.bpl in the folder and a file in the Bin folder held open"
    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: click BtnUninstall :: expect-check BtnUninstall 1
    hold_open "$folder\\vcl40.bpl" 60000
    hold_open "$bin\\OstrellVocalith40.dcu" 60000
    continue_run 'Deinstallation completed.'
    release_holds
    {
        printf '%s\n' 'Status of uninstallation:' ''
        folder_files 4 | grep -vx vcl40.bpl | deleted_lines "$folder"
        echo "Error: Directory '$folder' could not be deleted."
        windows_files 4 | deleted_lines "$win"
        bin_files 4 | deleted_lines "$bin" |
            sed -E "s/^File '(.*OstrellVocalith40\.dcu)' deleted\.$/Error: File '\1' could not be deleted./"
        printf '%s\n' '' 'Finished.'
    } >"$want"
    [ "$(grep -c '^Error: ' "$want")" = 2 ] || fail "the expected log holds not two errors"
    log_expect "$want"
    file_expect "$folder\\vcl40.bpl"
    file_expect "$bin\\OstrellVocalith40.dcu"
    folder_files 4 | grep -vx vcl40.bpl | files_expect_gone "$folder"
    bin_files 4 | grep -vx OstrellVocalith40.dcu | files_expect_gone "$bin"
    reg_expect_missing 'HKCU\Software\Borland\Delphi\4.0\Known Packages' "$bin\\OstrellVocalith40Design.bpl"
    close_program
}
