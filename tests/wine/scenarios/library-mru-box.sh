# The history combo box on the real backend (FormProbe.exe): Enter in its
# field accepts the text without pressing the default button, Escape puts the
# accepted text back without pressing the cancel button.
NEEDS=(FormProbe.exe)

scenario() {
    make_distribution 'C:\Probe' FormProbe.exe
    start_program 'C:\Probe' FormProbe.exe
    local log=$SCENARIO_DIR/log.txt

    robot window class=TForm title="Form probe" exe=FormProbe.exe \
        :: expect-text FolderSelect/ComboBox 'C:\One' \
        :: settext FolderSelect/ComboBox '' :: type FolderSelect/ComboBox ' C:\New ' \
        :: key FolderSelect/ComboBox RETURN \
        :: expect-text FolderSelect/ComboBox 'C:\New' :: no-dialog title=Setup \
        :: type FolderSelect/ComboBox 'X' :: key FolderSelect/ComboBox ESCAPE \
        :: expect-text FolderSelect/ComboBox 'C:\New' :: idle \
        :: text LogView :: items FolderSelect/ComboBox >"$log"
    lines_in_order "$log" 'history value C:\New' 'C:\New' 'C:\One' 'C:\Two'
    if grep -q -e "close refused" -e "completed" "$log"; then
        fail "Enter or Escape in the history box reached the form's buttons"
    fi
    robot window class=TForm title="Form probe" \
        :: click CheckAllowClose :: key focus ESCAPE :: wait-exit
    wait "$PROGRAM_PID" || fail "the form probe ended with exit code $?"
}
