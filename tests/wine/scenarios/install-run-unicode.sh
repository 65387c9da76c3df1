# Names beyond ASCII wherever a path comes from: the distribution's folder,
# the installation folder as typed in, and Delphi 5's folder as its registry
# key names it. The install copies into each and logs the names as they are,
# and registers the package under its path; the next start offers the typed
# folder from its history, and the uninstall takes everything away again.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Vertrieb Größe 日本' folder='C:\Programme\Ostrell Ωmega 日本語' win='C:\windows'
    local bin5='C:\Programme\Borland\Delphi 5 Ünïcödé\Bin'
    local known5='HKCU\Software\Borland\Delphi\5.0\Known Packages'
    reg_seed 'HKEY_LOCAL_MACHINE\Software\Borland\Delphi\5.0' App "$bin5\\delphi32.exe"
    reg_seed "${known5/HKCU/HKEY_CURRENT_USER}" "$bin5\\stdpack50.bpl" 'Standard components'
    reg_apply
    bash "$WINE_HARNESS_DIR/make-distribution.sh" "$(unix_path "$bin5")" delphi32.exe stdpack50.bpl
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"

    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: idle :: expect-check BtnD5Dir 1
    type_folder "$folder"
    continue_run 'Installation completed.'
    {
        printf '%s\n' 'Status of installation:' '' "Directory '$folder' created."
        folder_files 3 4 5 | copied_lines "$folder"
        windows_files 3 4 5 | copied_lines "$win"
        bin_files 5 | copied_lines "$bin5"
        printf '%s\n' "Package 'OstrellVocalith50Design.bpl' registered to Delphi." '' 'Finished.'
    } >"$SCENARIO_DIR/want.txt"
    log_expect "$SCENARIO_DIR/want.txt"
    close_program
    folder_files 3 4 5 | files_expect_copied "$dist" "$folder"
    bin_files 5 | files_expect_copied "$dist" "$bin5"
    reg_expect "$known5" "$bin5\\OstrellVocalith50Design.bpl" 'Ostrell Vocalith'

    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: idle \
        :: expect-text FolderSelect/ComboBox "$folder" :: click BtnUninstall
    continue_run 'Deinstallation completed.'
    {
        printf '%s\n' 'Status of uninstallation:' ''
        folder_files 3 4 5 | deleted_lines "$folder"
        echo "Directory '$folder' deleted."
        windows_files 3 4 5 | deleted_lines "$win"
        bin_files 5 | deleted_lines "$bin5"
        printf '%s\n' '' 'Finished.'
    } >"$SCENARIO_DIR/want.txt"
    log_expect "$SCENARIO_DIR/want.txt"
    close_program
    [ ! -e "$(unix_path "$folder")" ] || fail "the installation folder is still there"
    bin_files 5 | files_expect_gone "$bin5"
    file_expect "$bin5\\delphi32.exe"
    reg_expect_missing "$known5" "$bin5\\OstrellVocalith50Design.bpl"
    reg_expect "$known5" "$bin5\\stdpack50.bpl" 'Standard components'
}
