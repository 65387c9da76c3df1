# The folder history and the language survive from one start to the next: a
# first start stores the design-time values when the window closes; a start
# after choosing "Deutsch" and a folder opens in German with that folder
# first; a ninth folder drops the oldest; a start that ends with "No files"
# still stores both, unchanged.
NEEDS=(Install.exe)

FIELD=FolderSelect/ComboBox
WINDOW=(class=TVocalithInstallForm)
DESIGN_HISTORY='C:\Programme\Ostrell Vocalith;C:\Ostrell Vocalith;C:\Programme\Vocalith;C:\Vocalith;C:\Ostrell;'

# enter_text TEXT: typed into the field over its whole text, and accepted with
# Enter once the field shows exactly TEXT, emptied first so that it cannot
# show TEXT before the keys have come. Real key presses can go astray on
# a loaded machine (the selection not yet made when the text comes): then the
# text is typed again, before anything is accepted.
enter_text() {
    local try
    for try in 1 2 3; do
        if robot --timeout 5 window "${WINDOW[@]}" :: click-focus "$FIELD" :: idle \
            :: send-key End :: send-key Shift+Home :: send-key Delete :: expect-text "$FIELD" '' \
            :: send-text "$1" :: expect-text "$FIELD" "$1"; then
            robot window "${WINDOW[@]}" :: send-key Enter :: idle :: expect-text "$FIELD" "$1"
            return
        fi
        note "typing '$1' went astray; typing it again"
    done
    fail "could not type '$1' into the field"
}

scenario() {
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"

    note "first start: nothing stored; the design-time values are stored at the end"
    reg_expect_missing "$HISTORY_KEY"
    start_program 'C:\Dist' Install.exe
    robot window "${WINDOW[@]}" exe=Install.exe :: expect-text LabelLang 'Language:' \
        :: expect-text "$FIELD" 'C:\Programme\Ostrell Vocalith'
    close_program
    reg_expect "$HISTORY_KEY" FolderSelect.History "$DESIGN_HISTORY"
    reg_expect "$LANGUAGE_KEY" Vocalith.Language English

    note "choosing Deutsch and a folder"
    start_program 'C:\Dist' Install.exe
    robot window "${WINDOW[@]}" exe=Install.exe :: select LangComboBox Deutsch \
        :: expect-text LabelLang 'Sprache:'
    enter_text 'D:\Tools\Vocalith'
    robot window "${WINDOW[@]}" :: expect-text "$FIELD" 'D:\Tools\Vocalith'
    close_program
    reg_expect "$HISTORY_KEY" FolderSelect.History "D:\\Tools\\Vocalith;$DESIGN_HISTORY"
    reg_expect "$LANGUAGE_KEY" Vocalith.Language Deutsch

    note "the next start opens in German with that folder first"
    start_program 'C:\Dist' Install.exe
    robot window "${WINDOW[@]}" exe=Install.exe :: expect-text LabelLang 'Sprache:' \
        :: expect-text LangComboBox Deutsch :: expect-text BtnInstall 'Installieren' \
        :: expect-text "$FIELD" 'D:\Tools\Vocalith' \
        :: expect-tooltip "$FIELD" 'Dieses Verzeichnis wird zum Speichern aller Installationsdateien verwendet'
    items_expect "${WINDOW[@]}" -- "$FIELD" 'D:\Tools\Vocalith' 'C:\Programme\Ostrell Vocalith' \
        'C:\Ostrell Vocalith' 'C:\Programme\Vocalith' 'C:\Vocalith' 'C:\Ostrell'

    note "two more folders fill the history; a ninth drops the oldest"
    enter_text 'E:\Seven'
    enter_text 'E:\Eight'
    items_expect "${WINDOW[@]}" -- "$FIELD" 'E:\Eight' 'E:\Seven' 'D:\Tools\Vocalith' \
        'C:\Programme\Ostrell Vocalith' 'C:\Ostrell Vocalith' 'C:\Programme\Vocalith' 'C:\Vocalith' \
        'C:\Ostrell'
    enter_text 'E:\Nine'
    items_expect "${WINDOW[@]}" -- "$FIELD" 'E:\Nine' 'E:\Eight' 'E:\Seven' 'D:\Tools\Vocalith' \
        'C:\Programme\Ostrell Vocalith' 'C:\Ostrell Vocalith' 'C:\Programme\Vocalith' 'C:\Vocalith'
    close_program
    local kept='E:\Nine;E:\Eight;E:\Seven;D:\Tools\Vocalith;C:\Programme\Ostrell Vocalith;C:\Ostrell Vocalith;C:\Programme\Vocalith;C:\Vocalith;'
    reg_expect "$HISTORY_KEY" FolderSelect.History "$kept"

    note "a start that ends with the No files box: German, both values still stored"
    make_distribution 'C:\Empty' Install.exe
    start_program 'C:\Empty' Install.exe
    robot box title=Setup exe=Install.exe \
        :: expect-text '#0xffff' 'Keine Dateien zum Installieren gefunden.'
    # Removed while the box shows: what is there afterwards was written at the end.
    wine reg delete "$SETTINGS_ROOT" /f >/dev/null 2>&1 || fail "could not remove the settings"
    reg_expect_missing "$HISTORY_KEY"
    robot box title=Setup exe=Install.exe :: press OK
    wait "$PROGRAM_PID" || fail "the program ended with exit code $?"
    reg_expect "$HISTORY_KEY" FolderSelect.History "$kept"
    reg_expect "$LANGUAGE_KEY" Vocalith.Language Deutsch
}
