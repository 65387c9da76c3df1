# The registry, the files and the shell through the seam: values seeded with
# regedit are read back (types checked), written values and files are checked
# after the run; the open-file dialog returns the typed file with its filter,
# the browse dialog starts at the folder the callback selected, and a posted
# call runs once, when messages are next let through (a copy lets them
# through while it runs, so it may come among the file checks).
NEEDS=(Probe.exe)

scenario() {
    reg_seed 'HKEY_CURRENT_USER\Software\Ostrell\Probe' Seed 'Grüße, "Schließen" C:\X'
    reg_seed_dword 'HKEY_CURRENT_USER\Software\Ostrell\Probe' Number 42
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Probe' Probe.exe source.txt notes.txt
    start_program 'C:\Probe' Probe.exe
    local log=$SCENARIO_DIR/log.txt

    robot window class=TProbeForm exe=Probe.exe \
        :: expect-contains LogView "folder exists yes, file exists yes" \
        :: expect-contains LogView "posted call ran" :: text LogView >"$log"
    lines_in_order "$log" \
        "registry read 'Grüße, \"Schließen\" C:\\X'" \
        "registry number 42" \
        "registry number as text refused" \
        "registry missing value none" \
        "registry write ok" \
        'delphi 5 program C:\Programme\Borland\Delphi 5\Bin\delphi32.exe, exists yes' \
        "registry delete tree ok" \
        "windows directory C:\\windows" \
        "exclusive open ok" \
        "copy ok" \
        "copy again without overwrite failed 80" \
        "read 59 bytes" \
        "read-only attribute set" \
        "delete read-only failed 5" \
        "remove full folder failed 145" \
        "delete ok" \
        "delete again failed 2" \
        "delete folder failed 5" \
        "folder exists yes, file exists yes"
    [ "$(tr -d '\r' <"$log" | grep -c '^posted call ran$')" -eq 1 ] ||
        fail "the posted call did not run exactly once"

    robot window class=TProbeForm \
        :: post-click BtnOpen :: dialog title="Probe open" \
        :: expect-text '#0x470' "All files (*.*)" :: expect-visible '#0x410' 0 \
        :: type '#0x47c' notes.txt :: press OK \
        :: expect-contains LogView 'file dialog chose C:\Probe\notes.txt filter 2'

    # The save dialog proposes the given name and adds the default extension.
    robot window class=TProbeForm \
        :: key focus F5 :: dialog title="Probe save" :: expect-text '#0x47c/Edit' report \
        :: press OK :: expect-contains LogView 'save dialog chose C:\Probe\report.txt'

    # The callback centred the dialog through the seam's window rectangle.
    local rect
    rect=$(robot window class=TProbeForm :: post-click BtnBrowse :: dialog title="Probe folder" \
        :: dump . | head -n1 | sed -E 's/.* rect=//')
    local left top width height
    IFS=, read -r left top width height <<<"$rect"
    if [ "$left" -ne $(((SCREEN_WIDTH - width) / 2)) ] || [ "$top" -ne $(((SCREEN_HEIGHT - height) / 2)) ]; then
        fail "the browse dialog is not centred: $rect"
    fi

    robot window class=TProbeForm :: dialog title="Probe folder" \
        :: expect-text '#0x3742' "Pick a folder for the probe" \
        :: expect-text '#0x3743' "Status: Grüße" \
        :: press OK \
        :: expect-contains LogView 'browse selection C:\windows' \
        :: expect-contains LogView 'browse chose C:\windows'

    robot window class=TProbeForm :: click CheckAllowClose :: close :: wait-exit
    wait "$PROGRAM_PID" || fail "the probe ended with exit code $?"

    reg_expect 'HKCU\Software\Ostrell\Probe\Written' Text 'Grüße, "Schließen" C:\X (written)'
    reg_expect 'HKCU\Software\Ostrell\Probe\Written' Count 0x7
    reg_expect_missing 'HKCU\Software\Ostrell\Probe\Tree'
    file_expect 'C:\Probe\Out\written.txt' $'Grüße\r'
    file_expect_missing 'C:\Probe\Out\copy.txt'
}
