# The user's session is to end (wineboot --end-session) while the run copies
# a 3 GiB Demo.zip: the program refuses, wineboot returns, and the run goes
# on to its completion box with its whole log. Afterwards the program closes
# as usual, with exit code 0, and stores its settings.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith'
    seed_delphi 3 4 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    large_file "$dist\\Demo.zip" 3
    start_program "$dist" Install.exe
    start_long_run "$folder"

    note "the end of the session is refused while Demo.zip is copied"
    end_session
    [ "$END_SESSION_RC" = 1 ] ||
        fail "wineboot --end-session returned $END_SESSION_RC, not 1: the session was not refused"
    expect_copying_demo "$folder"

    note "the run completes; the program is then closed and stores its settings"
    finish_long_run 'Installation completed.'
    after_run_expect
    install_log "$folder" 3 4 5 >"$SCENARIO_DIR/want.txt"
    run_log_expect "$SCENARIO_DIR/want.txt"
    [ "$(stat -c %s "$(unix_path "$folder\\Demo.zip")")" = $((3 * 1024 * 1024 * 1024)) ] ||
        fail "the copy of Demo.zip is not whole"
    close_program
    reg_expect "$HISTORY_KEY" FolderSelect.History \
        'C:\Programme\Ostrell Vocalith;C:\Ostrell Vocalith;C:\Programme\Vocalith;C:\Vocalith;C:\Ostrell;'
    reg_expect "$LANGUAGE_KEY" Vocalith.Language English
    rm -f "$(unix_path "$folder\\Demo.zip")" "$(unix_path "$dist\\Demo.zip")"
}
