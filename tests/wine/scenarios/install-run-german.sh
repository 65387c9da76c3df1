# An install in German: the language switched to "Deutsch" before "&Weiter"
# (Alt+W) is pressed; every log line and the completion box are German.
# The full distribution with Delphi 5 alone installed: the folder and the
# Windows directory receive every version's files, only Delphi 5's Bin folder
# gets its own, and the installation folder exists already.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith' win='C:\windows'
    seed_delphi 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    mkdir -p "$(unix_path "$folder")"
    start_program "$dist" Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: select LangComboBox Deutsch \
        :: expect-text Button0 '&Weiter'
    continue_run 'Installation abgeschlossen.' Alt+W
    after_run_expect
    robot window "${INSTALL_WINDOW[@]}" :: expect-text Button1 'Schließen'

    local want=$SCENARIO_DIR/want.txt copied="Datei '%s' nach '%s' kopiert."
    {
        printf '%s\n' 'Status der Installation:' '' "Verzeichnis '$folder' existiert bereits."
        folder_files 3 4 5 | copied_lines "$folder" "$copied"
        windows_files 3 4 5 | copied_lines "$win" "$copied"
        bin_files 5 | copied_lines "$(delphi_bin 5)" "$copied"
        printf '%s\n' "Package 'OstrellVocalith50Design.bpl' bei Delphi registriert." '' 'Abgeschlossen.'
    } >"$want"
    log_expect "$want"
    folder_files 3 4 5 | files_expect_copied "$dist" "$folder"
    reg_expect 'HKCU\Software\Borland\Delphi\5.0\Known Packages' \
        "$(delphi_bin 5)\\OstrellVocalith50Design.bpl" 'Ostrell Vocalith'
    close_program
}
