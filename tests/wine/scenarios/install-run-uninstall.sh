# An uninstall after a full install, in the same prefix: the program started
# again with "Uninstall" chosen deletes every file it copied (each logged with
# its full path), removes the emptied installation folder and takes the
# package off every version's list of known packages, leaving the other
# packages, the lists of disabled packages and the IDEs' own files alone.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith' win='C:\windows' v package
    seed_delphi 3 4 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    start_program "$dist" Install.exe
    continue_run 'Installation completed.'
    close_program
    # Uninstall leaves the lists of disabled packages alone.
    local disabled4='HKCU\Software\Borland\Delphi\4.0\Disabled Packages'
    local package4
    package4="$(delphi_bin 4)\\OstrellVocalith40Design.bpl"
    reg_seed "${disabled4/HKCU/HKEY_CURRENT_USER}" "$package4" 'Ostrell Vocalith'
    reg_apply

    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: click BtnUninstall :: expect-check BtnUninstall 1 \
        :: expect-enabled BtnD3 0 :: expect-enabled BtnD5 0
    continue_run 'Deinstallation completed.'
    after_run_expect

    local want=$SCENARIO_DIR/want.txt
    {
        printf '%s\n' 'Status of uninstallation:' ''
        folder_files 3 4 5 | deleted_lines "$folder"
        echo "Directory '$folder' deleted."
        windows_files 3 4 5 | deleted_lines "$win"
        for v in 3 4 5; do bin_files "$v" | deleted_lines "$(delphi_bin "$v")"; done
        printf '%s\n' '' 'Finished.'
    } >"$want"
    log_expect "$want"

    note "the copies are gone, the folder too; the IDEs' own files stay"
    file_expect_missing "$folder"
    windows_files 3 4 5 | files_expect_gone "$win"
    for v in 3 4 5; do
        bin_files "$v" | files_expect_gone "$(delphi_bin "$v")"
        file_expect "$(delphi_bin "$v")\\delphi32.exe"
        file_expect "$(delphi_bin "$v")\\stdpack${v}0.$(package_ext "$v")"
    done
    dir_expect 'C:\Programme\Borland'
    local name
    for name in "${FULL_DISTRIBUTION[@]}" Install.exe; do file_expect "$dist\\$name"; done

    note "the package is no longer known to any version; the standard package is"
    for v in 3 4 5; do
        package="$(delphi_bin "$v")\\OstrellVocalith${v}0Design.$(package_ext "$v")"
        reg_expect_missing "HKCU\\Software\\Borland\\Delphi\\$v.0\\Known Packages" "$package"
        reg_expect "HKCU\\Software\\Borland\\Delphi\\$v.0\\Known Packages" \
            "$(delphi_bin "$v")\\stdpack${v}0.$(package_ext "$v")" 'Standard components'
    done
    reg_expect "$disabled4" "$package4" 'Ostrell Vocalith'

    close_program
}
