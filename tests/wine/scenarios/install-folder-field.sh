# The installation-folder field under the real keyboard and mouse: its place
# and first-start history, its tool tip, typing with blanks and leaving the
# field, Enter and Escape kept from the window's buttons, a pick from the
# open list, a change of letter case only, the cap of eight entries, an empty
# text, the "..." button's folder browse dialog (centred, the status line
# following the selection, Cancel and OK), and the "Enabled" box.
NEEDS=(Install.exe)

FIELD=FolderSelect/ComboBox
WINDOW=(class=TVocalithInstallForm)

# field_expect ITEM...: the field shows the first item and lists them all.
field_expect() {
    robot --timeout 10 window "${WINDOW[@]}" :: expect-text "$FIELD" "$1"
    items_expect "${WINDOW[@]}" -- "$FIELD" "$@"
}

# enter_text TEXT KEY: a click into the field, everything selected, TEXT
# typed and KEY pressed, all with real input. The program takes the click in
# full (idle) before the keys come, so that the edit line is no longer
# following the mouse when the selection is made.
enter_text() {
    robot window "${WINDOW[@]}" :: click-focus "$FIELD" :: idle \
        :: send-key End :: send-key Shift+Home :: send-text "$1" :: send-key "$2"
}

scenario() {
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"
    mkdir -p "$(unix_path 'C:\Browse Here\A Rather Long Folder Name')" \
        "$(unix_path 'C:\Browse Here\Chosen')"
    start_program 'C:\Dist' Install.exe

    local P='C:\Programme'
    note "first start: the design-time history, the hint as a tool tip"
    robot window "${WINDOW[@]}" exe=Install.exe :: expect-visible FolderSelect 1 \
        :: expect-enabled FolderSelect/Button 1 :: expect-text FolderSelect/Button '...' \
        :: expect-tooltip FolderSelect/ComboBox 'This folder is used to save all installation files'
    field_expect "$P\\Ostrell Vocalith" 'C:\Ostrell Vocalith' "$P\\Vocalith" 'C:\Vocalith' 'C:\Ostrell'

    note "typing with blanks and Tab: trimmed, at the top, the focus on the button"
    enter_text '  D:\Tools\Vocalith  ' Tab
    robot window "${WINDOW[@]}" :: expect-focus FolderSelect/Button
    field_expect 'D:\Tools\Vocalith' "$P\\Ostrell Vocalith" 'C:\Ostrell Vocalith' "$P\\Vocalith" \
        'C:\Vocalith' 'C:\Ostrell'

    note "Enter accepts and stays in the field; Escape puts the accepted text back"
    enter_text 'E:\Enter Test' Enter
    robot window "${WINDOW[@]}" :: expect-focus "$FIELD" :: expect-text "$FIELD" 'E:\Enter Test' \
        :: send-text 'typed, then abandoned' :: expect-text "$FIELD" 'typed, then abandoned' \
        :: send-key Escape :: expect-text "$FIELD" 'E:\Enter Test' :: expect-focus "$FIELD" \
        :: no-dialog :: expect-visible . 1
    field_expect 'E:\Enter Test' 'D:\Tools\Vocalith' "$P\\Ostrell Vocalith" 'C:\Ostrell Vocalith' \
        "$P\\Vocalith" 'C:\Vocalith' 'C:\Ostrell'

    note "a pick from the open list moves the entry to the top"
    robot window "${WINDOW[@]}" :: select "$FIELD" 'C:\Vocalith'
    field_expect 'C:\Vocalith' 'E:\Enter Test' 'D:\Tools\Vocalith' "$P\\Ostrell Vocalith" \
        'C:\Ostrell Vocalith' "$P\\Vocalith" 'C:\Ostrell'

    note "a change of letter case only replaces the top entry"
    enter_text 'c:\VOCALITH' Enter
    field_expect 'c:\VOCALITH' 'E:\Enter Test' 'D:\Tools\Vocalith' "$P\\Ostrell Vocalith" \
        'C:\Ostrell Vocalith' "$P\\Vocalith" 'C:\Ostrell'

    note "eight entries at most: the oldest goes"
    enter_text 'F:\One' Enter
    enter_text 'F:\Two' Enter
    field_expect 'F:\Two' 'F:\One' 'c:\VOCALITH' 'E:\Enter Test' 'D:\Tools\Vocalith' \
        "$P\\Ostrell Vocalith" 'C:\Ostrell Vocalith' "$P\\Vocalith"

    note "an empty text is refused: leaving the field shows the accepted text again"
    robot window "${WINDOW[@]}" :: click-focus "$FIELD" :: idle \
        :: send-key End :: send-key Shift+Home :: send-key Delete \
        :: expect-text "$FIELD" '' :: send-key Tab :: expect-text "$FIELD" 'F:\Two'

    note "the ... button: Browse for Folder, centred, the status line following the selection"
    local tree='#0x3741' status='#0x3743' here='Desktop/My Computer/(C:)/Browse Here'
    robot window "${WINDOW[@]}" :: mouse-click FolderSelect/Button \
        :: dialog title="Browse for Folder" :: expect-centred \
        :: main :: expect-enabled . 0 :: dialog title="Browse for Folder" \
        :: tree-select "$tree" "$here/A Rather Long Folder Name" \
        :: expect-text "$status" 'C:\...\A Rather Long Folder Name' \
        :: tree-select "$tree" "$here/Chosen" :: expect-text "$status" 'C:\Browse Here\Chosen' \
        :: press Cancel :: main :: expect-enabled . 1 :: expect-text "$FIELD" 'F:\Two'
    robot window "${WINDOW[@]}" :: mouse-click FolderSelect/Button \
        :: dialog title="Browse for Folder" :: tree-select "$tree" "$here/Chosen" \
        :: press OK :: main :: expect-text "$FIELD" 'C:\Browse Here\Chosen'
    field_expect 'C:\Browse Here\Chosen' 'F:\Two' 'F:\One' 'c:\VOCALITH' 'E:\Enter Test' \
        'D:\Tools\Vocalith' "$P\\Ostrell Vocalith" 'C:\Ostrell Vocalith'

    note "the Enabled box switches the field and its button"
    robot window "${WINDOW[@]}" :: mouse-click BtnFolder :: expect-check BtnFolder 0 \
        :: expect-enabled FolderSelect 0 :: expect-enabled "$FIELD" 0 \
        :: expect-enabled FolderSelect/Button 0 :: expect-text "$FIELD" 'C:\Browse Here\Chosen' \
        :: mouse-click BtnFolder :: expect-check BtnFolder 1 :: expect-enabled "$FIELD" 1 \
        :: expect-enabled FolderSelect/Button 1

    robot window "${WINDOW[@]}" :: close :: wait-exit
    wait "$PROGRAM_PID" || fail "the program ended with exit code $?"
}
