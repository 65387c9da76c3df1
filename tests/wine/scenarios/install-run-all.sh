# A full install: Delphi 3, 4 and 5 found, every target chosen, the whole
# distribution there. The log is compared line by line, every target folder
# is checked for copies of the distribution's files, and the registry for the
# registered package, also taken off Delphi 4's list of disabled packages
# while another package on that list stays.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith' win='C:\windows' v
    local disabled4='HKEY_CURRENT_USER\Software\Borland\Delphi\4.0\Disabled Packages'
    local package4
    package4="$(delphi_bin 4)\\OstrellVocalith40Design.bpl"
    seed_delphi 3 4 5
    reg_seed "$disabled4" "$package4" 'Ostrell Vocalith'
    reg_seed "$disabled4" 'C:\Elsewhere\Other40.bpl' 'Another package'
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    start_program "$dist" Install.exe
    continue_run 'Installation completed.'
    after_run_expect

    local want=$SCENARIO_DIR/want.txt
    {
        printf '%s\n' 'Status of installation:' '' "Directory '$folder' created."
        folder_files 3 4 5 | copied_lines "$folder"
        windows_files 3 4 5 | copied_lines "$win"
        for v in 3 4 5; do bin_files "$v" | copied_lines "$(delphi_bin "$v")"; done
        for v in 3 4 5; do
            echo "Package 'OstrellVocalith${v}0Design.$(package_ext "$v")' registered to Delphi."
        done
        printf '%s\n' '' 'Finished.'
    } >"$want"
    [ "$(grep -c "^File '" "$want")" = $((27 + 9 + 18)) ] || fail "the expected log is not that of 27 + 9 + 18 copies"
    log_expect "$want"

    note "every target holds copies of the distribution's files"
    folder_files 3 4 5 | files_expect_copied "$dist" "$folder"
    windows_files 3 4 5 | files_expect_copied "$dist" "$win"
    for v in 3 4 5; do bin_files "$v" | files_expect_copied "$dist" "$(delphi_bin "$v")"; done
    group_files vcl 3 | files_expect_gone "$win"
    group_files help | files_expect_gone "$win"

    note "the package is known to every version; Delphi 4 no longer has it disabled"
    local package
    for v in 3 4 5; do
        package="$(delphi_bin "$v")\\OstrellVocalith${v}0Design.$(package_ext "$v")"
        reg_expect "HKCU\\Software\\Borland\\Delphi\\$v.0\\Known Packages" "$package" 'Ostrell Vocalith'
        reg_expect "HKCU\\Software\\Borland\\Delphi\\$v.0\\Known Packages" \
            "$(delphi_bin "$v")\\stdpack${v}0.$(package_ext "$v")" 'Standard components'
    done
    reg_expect_missing "HKCU\\Software\\Borland\\Delphi\\4.0\\Disabled Packages" "$package4"
    reg_expect "HKCU\\Software\\Borland\\Delphi\\4.0\\Disabled Packages" 'C:\Elsewhere\Other40.bpl' 'Another package'
    # Registration never makes a key: Delphi 3 and 5 had no list of disabled packages.
    reg_expect_missing 'HKCU\Software\Borland\Delphi\3.0\Disabled Packages'
    reg_expect_missing 'HKCU\Software\Borland\Delphi\5.0\Disabled Packages'

    close_program
}
