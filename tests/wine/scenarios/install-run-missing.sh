# What is missing: Demo.zip and vcl40.de are not in the distribution, and
# Delphi 4 is installed but its user never started it, so it has no list of
# known packages. The missing Demo.zip is a failed copy; the missing VCL file
# is passed over in silence; Delphi 4 gets no registration line and no key,
# while Delphi 3 and 5 are registered.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Apps\Vocalith' win='C:\windows' v
    seed_delphi 3 5
    local bin4
    bin4=$(delphi_bin 4)
    reg_seed 'HKEY_LOCAL_MACHINE\Software\Borland\Delphi\4.0' 'Delphi 4' "$bin4\\delphi32.exe"
    reg_apply
    bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(unix_path "$bin4")" delphi32.exe
    local name files=()
    for name in "${FULL_DISTRIBUTION[@]}"; do
        case "$name" in Demo.zip | vcl40.de) ;; *) files+=("$name") ;; esac
    done
    make_distribution "$dist" Install.exe "${files[@]}"

    start_program "$dist" Install.exe
    # The folder typed in, as a user does, and left unconfirmed: the run takes it.
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: expect-check BtnD4 1
    type_folder "$folder"
    continue_run 'Installation completed.'
    local want=$SCENARIO_DIR/want.txt
    {
        printf '%s\n' 'Status of installation:' '' "Directory '$folder' created."
        folder_files 3 4 5 | grep -vx vcl40.de | copied_lines "$folder" |
            sed -E "s/^File '(Demo\.zip)' copied to '(.*)'\.$/Error: File '\1' could not be copied to '\2'./"
        windows_files 3 4 5 | copied_lines "$win"
        for v in 3 4 5; do bin_files "$v" | copied_lines "$(delphi_bin "$v")"; done
        printf '%s\n' "Package 'OstrellVocalith30Design.dpl' registered to Delphi." \
            "Package 'OstrellVocalith50Design.bpl' registered to Delphi." '' 'Finished.'
    } >"$want"
    grep -Fqx "Error: File 'Demo.zip' could not be copied to '$folder'." "$want" ||
        fail "the expected log lacks the failed copy of Demo.zip"
    log_expect "$want"
    file_expect_missing "$folder\\Demo.zip"
    file_expect_missing "$folder\\vcl40.de"
    folder_files 3 4 5 | grep -vx -e Demo.zip -e vcl40.de | files_expect_copied "$dist" "$folder"
    reg_expect_missing 'HKCU\Software\Borland\Delphi\4.0\Known Packages'
    reg_expect_missing 'HKCU\Software\Borland\Delphi\4.0'
    reg_expect 'HKCU\Software\Borland\Delphi\3.0\Known Packages' \
        "$(delphi_bin 3)\\OstrellVocalith30Design.dpl" 'Ostrell Vocalith'
    reg_expect 'HKCU\Software\Borland\Delphi\5.0\Known Packages' \
        "$(delphi_bin 5)\\OstrellVocalith50Design.bpl" 'Ostrell Vocalith'
    close_program
}
