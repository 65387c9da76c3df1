# The file and folder selector in its three modes on the real backend
# (SelectProbe.exe): the open and save dialogs open in the folder of the
# accepted text and propose its name (a folder's parent and the folder's
# name for the save selector), a confirmed file becomes the accepted value,
# Cancel changes nothing, and the folder selector takes the folder chosen in
# the browse dialog.
NEEDS=(SelectProbe.exe)

WINDOW=(class=TForm title="Select probe")

scenario() {
    make_distribution 'C:\Probe' SelectProbe.exe
    mkdir -p "$(unix_path 'C:\Probe\Folders\Start')" "$(unix_path 'C:\Probe\Folders\Other')" \
        "$(unix_path 'C:\Probe\Files')"
    echo list >"$(unix_path 'C:\Probe\Files\list.txt')"
    start_program 'C:\Probe' SelectProbe.exe
    local name='#0x47c/Edit'

    note "open: in C:\\Probe\\Files, proposing list.txt; Cancel changes nothing"
    robot window "${WINDOW[@]}" exe=SelectProbe.exe \
        :: expect-text SelectOpen/ComboBox 'C:\Probe\Files\list.txt' \
        :: mouse-click SelectOpen/Button :: dialog class=#32770 :: expect-text "$name" 'list.txt' \
        :: press Cancel :: main :: expect-text SelectOpen/ComboBox 'C:\Probe\Files\list.txt'
    robot window "${WINDOW[@]}" :: mouse-click SelectOpen/Button :: dialog class=#32770 \
        :: expect-text "$name" 'list.txt' :: settext "$name" 'other.txt' :: press OK \
        :: main :: expect-text SelectOpen/ComboBox 'C:\Probe\Files\other.txt' \
        :: expect-contains LogView 'SelectOpen C:\Probe\Files\other.txt'

    note "save: a folder's text opens its parent and proposes the folder's name"
    robot window "${WINDOW[@]}" :: expect-text SelectSave/ComboBox 'C:\Probe\Files' \
        :: mouse-click SelectSave/Button :: dialog class=#32770 :: expect-text "$name" 'Files' \
        :: settext "$name" 'saved.txt' :: press OK \
        :: main :: expect-text SelectSave/ComboBox 'C:\Probe\saved.txt' \
        :: expect-contains LogView 'SelectSave C:\Probe\saved.txt'

    note "folder: the browse dialog's choice"
    robot window "${WINDOW[@]}" :: mouse-click SelectDir/Button \
        :: dialog title="Browse for Folder" :: expect-centred \
        :: tree-select '#0x3741' 'Desktop/My Computer/(C:)/Probe/Folders/Other' :: press OK \
        :: main :: expect-text SelectDir/ComboBox 'C:\Probe\Folders\Other' \
        :: expect-contains LogView 'SelectDir C:\Probe\Folders\Other'
    items_expect "${WINDOW[@]}" -- SelectDir/ComboBox 'C:\Probe\Folders\Other' \
        'C:\Probe\Folders\Start' 'C:\Probe'

    robot window "${WINDOW[@]}" :: close :: wait-exit
    wait "$PROGRAM_PID" || fail "the select probe ended with exit code $?"
}
