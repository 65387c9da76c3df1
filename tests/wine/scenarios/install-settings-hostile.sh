# Stored settings that anyone could have written never crash, hang or stick:
# an unknown language, a history of hundreds of kilobytes with control
# characters in some entries, and values of another registry type. Each
# start shows the design-time value or what the history keeps (its first
# entries, each as it was stored, the first one trimmed as the value), works,
# and stores what it shows when it ends.
NEEDS=(Install.exe)

FIELD=FolderSelect/ComboBox
WINDOW=(class=TVocalithInstallForm)
SETTINGS='HKEY_CURRENT_USER\Software\Ostrell GbR\Formaxis'

scenario() {
    seed_delphi 5
    local huge='' i
    huge=$(for ((i = 0; i < 30000; i++)); do printf 'C:\\Folder%d;' "$i"; done)
    note "the history holds $((${#huge} / 1024)) KiB"
    reg_seed "$SETTINGS\\Global" Vocalith.Language 'Klingon'
    reg_seed "$SETTINGS\\Vocalith\\Install\\TVocalithInstallForm" FolderSelect.History \
        $'C:\\Bell\a;D:\\Good;\e[2J;C:\\Tab\tbed;'"$huge"
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"

    note "an unknown language and a huge history with control characters"
    local started
    started=$(date +%s%N)
    start_program 'C:\Dist' Install.exe
    robot window "${WINDOW[@]}" exe=Install.exe :: expect-text LabelLang 'Language:' \
        :: expect-text LangComboBox English :: expect-text "$FIELD" 'C:\Bell'
    note "the window answered after $((($(date +%s%N) - started) / 1000000)) ms"
    local kept=('C:\Bell' $'C:\\Bell\a' 'D:\Good' $'\e[2J' $'C:\\Tab\tbed' 'C:\Folder0'
        'C:\Folder1' 'C:\Folder2')
    items_expect "${WINDOW[@]}" -- "$FIELD" "${kept[@]}"
    # The program works: the language switches, and the window closes.
    robot window "${WINDOW[@]}" :: select LangComboBox Deutsch :: expect-text LabelLang 'Sprache:' \
        :: select LangComboBox English
    close_program
    reg_expect "$LANGUAGE_KEY" Vocalith.Language English
    reg_expect "$HISTORY_KEY" FolderSelect.History "$(printf '%s;' "${kept[@]}")"

    note "values of another registry type read as absent"
    wine reg delete "$SETTINGS_ROOT" /f >/dev/null 2>&1 || fail "could not remove the settings"
    reg_seed_dword "$SETTINGS\\Global" Vocalith.Language 1
    reg_seed_dword "$SETTINGS\\Vocalith\\Install\\TVocalithInstallForm" FolderSelect.History 7
    reg_apply
    start_program 'C:\Dist' Install.exe
    robot window "${WINDOW[@]}" exe=Install.exe :: expect-text LabelLang 'Language:' \
        :: expect-text "$FIELD" 'C:\Programme\Ostrell Vocalith'
    close_program
    reg_expect "$LANGUAGE_KEY" Vocalith.Language English
    reg_expect "$HISTORY_KEY" FolderSelect.History \
        'C:\Programme\Ostrell Vocalith;C:\Ostrell Vocalith;C:\Programme\Vocalith;C:\Vocalith;C:\Ostrell;'
}
