# The class library's form (FormProbe.exe) with real input (SendInput): a
# click into the edit combo box and typed text reach it character by
# character, Alt+C presses "&Continue" through its accelerator, Enter answers
# the message box, and Escape presses the cancel button, which closes the form.
NEEDS=(FormProbe.exe)

scenario() {
    make_distribution 'C:\Probe' FormProbe.exe
    start_program 'C:\Probe' FormProbe.exe
    robot window class=TForm title="Form probe" exe=FormProbe.exe \
        :: click-focus FolderBox :: send-key Ctrl+A \
        :: send-text 'C:\Wö' :: expect-text FolderBox 'C:\Wö' \
        :: expect-contains LogView 'folder C:\W' \
        :: send-key Alt+C :: box title=Setup :: expect-text '#0xffff' "Installation completed." \
        :: send-key Enter :: main :: expect-contains LogView "completed, answer 1" \
        :: click CheckAllowClose :: send-key Escape :: wait-exit
    wait "$PROGRAM_PID" || fail "the form probe ended with exit code $?"
}
