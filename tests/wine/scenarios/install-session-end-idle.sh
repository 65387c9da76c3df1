# The user's session ends (wineboot --end-session) while the window waits,
# after the user chose "Deutsch" and entered a folder: the program agrees,
# ends, and has stored the language and the folder history.
NEEDS=(Install.exe)

scenario() {
    local folder='D:\Tools\Vocalith'
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"
    reg_expect_missing "$SETTINGS_ROOT"
    start_program 'C:\Dist' Install.exe
    robot window "${INSTALL_WINDOW[@]}" exe=Install.exe :: select LangComboBox Deutsch \
        :: expect-text LabelLang 'Sprache:'
    type_folder "$folder"
    robot window "${INSTALL_WINDOW[@]}" :: send-key Enter :: idle \
        :: expect-text FolderSelect/ComboBox "$folder"

    note "the session ends"
    end_session
    [ "$END_SESSION_RC" = 0 ] || fail "wineboot --end-session returned $END_SESSION_RC: the session did not end"
    wait "$PROGRAM_PID" || fail "the program ended with exit code $?"
    reg_expect "$LANGUAGE_KEY" Vocalith.Language Deutsch
    reg_expect "$HISTORY_KEY" FolderSelect.History \
        "$folder;C:\\Programme\\Ostrell Vocalith;C:\\Ostrell Vocalith;C:\\Programme\\Vocalith;C:\\Vocalith;C:\\Ostrell;"
}
