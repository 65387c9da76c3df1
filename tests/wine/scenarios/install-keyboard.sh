# The installer window used from the keyboard alone, with real key presses
# (SendInput): Tab walks the focusable controls in tab order and wraps
# around, Shift+Tab walks them backwards; disabled controls and the
# unchecked radio button are passed over. The arrow keys move between the
# radio buttons, Space toggles a check box and Escape presses "Close".
NEEDS=(Install.exe)

# The controls that take the focus, in tab order, with Delphi 5 alone
# detected: the button bar, then the options panel group by group.
TAB_ORDER=(Button0 Button1 BtnInstall LangComboBox BtnFolder FolderSelect/ComboBox FolderSelect/Button
    BtnWindows BtnD5Dir BtnD5)

# tab_walk KEY CONTROL...: from the first control, KEY once per step; the
# focus must reach each following control in turn.
tab_walk() {
    local key=$1
    shift
    local steps=(expect-focus "$1") control
    shift
    for control in "$@"; do
        steps+=(:: send-key "$key" :: expect-focus "$control")
    done
    robot --timeout 5 window class=TVocalithInstallForm :: "${steps[@]}"
}

scenario() {
    seed_delphi 5
    reg_apply
    make_distribution 'C:\Dist' Install.exe "${FULL_DISTRIBUTION[@]}"
    start_program 'C:\Dist' Install.exe
    robot window class=TVocalithInstallForm exe=Install.exe :: expect-enabled BtnD5 1 \
        :: expect-enabled BtnD4Dir 0 :: foreground :: expect-focus "${TAB_ORDER[0]}"

    local reversed=() i
    for ((i = ${#TAB_ORDER[@]} - 1; i >= 0; i--)); do reversed+=("${TAB_ORDER[i]}"); done
    note "Tab: ${TAB_ORDER[*]}, around to ${TAB_ORDER[0]}"
    tab_walk Tab "${TAB_ORDER[@]}" "${TAB_ORDER[0]}"
    note "Shift+Tab: ${TAB_ORDER[0]} ${reversed[*]}"
    tab_walk Shift+Tab "${TAB_ORDER[0]}" "${reversed[@]}"

    # Space toggles the focused check box, and the option rules hear it:
    # without its Bin folder Delphi 5 cannot be registered, and Tab then
    # passes over the disabled registration box.
    robot --timeout 5 window class=TVocalithInstallForm \
        :: send-key Shift+Tab :: expect-focus BtnD5 :: send-key Shift+Tab :: expect-focus BtnD5Dir \
        :: send-key Space :: expect-check BtnD5Dir 0 :: expect-enabled BtnD5 0 \
        :: send-key Tab :: expect-focus "${TAB_ORDER[0]}" :: send-key Shift+Tab :: expect-focus BtnD5Dir \
        :: send-key Space :: expect-check BtnD5Dir 1 :: expect-enabled BtnD5 1 :: expect-check BtnD5 1

    # The arrow keys move within the mode group and check what they reach.
    robot --timeout 5 window class=TVocalithInstallForm \
        :: click-focus BtnInstall \
        :: send-key Down :: expect-focus BtnUninstall :: expect-check BtnUninstall 1 \
        :: expect-check BtnInstall 0 :: expect-enabled GroupReg 0 \
        :: send-key Up :: expect-focus BtnInstall :: expect-check BtnInstall 1 \
        :: expect-check BtnUninstall 0 :: expect-enabled GroupReg 1

    # Escape presses "Close", the cancel button, wherever the focus is.
    robot window class=TVocalithInstallForm :: send-key Escape :: wait-exit
    wait "$PROGRAM_PID" || fail "the program ended with exit code $?"
}
