# The folder browse dialog component on the real backend (BrowseProbe.exe):
# the shell's dialog opens centred with the component's caption and title
# while the program's window is disabled; moving in the tree keeps Directory
# and the status line in step (a path past 35 characters shortened, an item
# without a path giving an empty Directory and line); OK gives the chosen
# folder, and Cancel leaves Directory on the last selection. A fixed status
# text stays.
#
# Measured under Wine 8: whether the dialog applies the initial selection
# (BFFM_SETSELECTION with a path, sent in BFFM_INITIALIZED) varies from run
# to run with the same program and folders: in some runs it selects the
# folder at once, reporting it with BFFM_SELCHANGED before the callback
# returns; in others it expands the tree part of the way and selects
# nothing. The scenario therefore does not rely on it and selects in the
# tree itself. Wine shows the drive as " (C:)" under "My Computer".
# Wine 8 also enables OK again after every BFFM_SELCHANGED callback unless
# its own flags forbid the item, so the BFFM_ENABLEOK that the component sends
# for an item without a path (Control Panel) does not show here; the native
# tests cover it. The display name that Wine 8 writes at OK is the chosen
# folder's full path rather than its name.
NEEDS=(BrowseProbe.exe)

scenario() {
    make_distribution 'C:\Probe' BrowseProbe.exe
    local dir
    for dir in 'C:\Probe\Targets\Level1\Level2\Level3\Level4' 'C:\Probe\Browse Targets\Other' \
        'C:\Probe\Browse Targets\A Rather Long Folder Name'; do
        mkdir -p "$(unix_path "$dir")"
    done
    start_program 'C:\Probe' BrowseProbe.exe
    local log=$SCENARIO_DIR/log.txt
    local tree='#0x3741' status='#0x3743'
    local drive='Desktop/My Computer/(C:)'
    local targets="$drive/Probe/Browse Targets"

    robot window class=TForm title="Browse probe" exe=BrowseProbe.exe \
        :: post-click BtnBrowse :: dialog title="Probe folder" :: expect-centred \
        :: expect-text '#0x3742' "Choose a folder for the probe" \
        :: main :: expect-enabled . 0 :: dialog title="Probe folder" \
        :: tree-select "$tree" 'Desktop/My Computer/Control Panel' \
        :: expect-contains LogView "selection " :: expect-text "$status" "" \
        :: tree-select "$tree" "$drive/Probe/Targets/Level1/Level2/Level3/Level4" \
        :: expect-text "$status" 'C:\...\Level1\Level2\Level3\Level4' \
        :: tree-select "$tree" "$targets/A Rather Long Folder Name" \
        :: expect-text "$status" 'C:\...\A Rather Long Folder Name' \
        :: tree-select "$tree" "$targets/Other" :: expect-text "$status" 'C:\Probe\Browse Targets\Other' \
        :: press OK :: main :: expect-enabled . 1 \
        :: expect-contains LogView 'result 1' \
        :: post-click BtnBrowseFixed :: dialog title="Probe folder" :: expect-centred \
        :: expect-text "$status" "Pick the install folder" \
        :: tree-select "$tree" "$targets/A Rather Long Folder Name" \
        :: expect-text "$status" "Pick the install folder" :: press Cancel \
        :: expect-contains LogView 'result 0' :: text LogView >"$log"
    grep -qx initialized "$log" || fail "OnInitialized did not fire"
    lines_in_order "$log" \
        "show" "selection " 'selection C:\Probe\Targets\Level1\Level2\Level3\Level4' \
        'selection C:\Probe\Browse Targets\A Rather Long Folder Name' \
        'selection C:\Probe\Browse Targets\Other' "close" \
        'result 1 directory C:\Probe\Browse Targets\Other name ' \
        "show" 'selection C:\Probe\Browse Targets\A Rather Long Folder Name' "close" \
        'result 0 directory C:\Probe\Browse Targets\A Rather Long Folder Name name '

    # The centring check fails for a window that is not centred.
    ! robot --timeout 0.2 window class=TForm title="Browse probe" :: expect-centred 2>/dev/null ||
        fail "expect-centred passed for the main window, which is not centred"

    robot window class=TForm title="Browse probe" :: close :: wait-exit
    wait "$PROGRAM_PID" || fail "the browse probe ended with exit code $?"
}
