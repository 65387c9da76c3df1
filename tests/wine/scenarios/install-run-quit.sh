# Another program posts the quit message (exit code 7) to the program while
# the run copies a 3 GiB Demo.zip: the window's thread does not spin while
# the copy goes on, the run completes with its completion box and its whole
# log, and then the program ends as the quit asked, with exit code 7, having
# stored its settings.
NEEDS=(Install.exe)

scenario() {
    local dist='C:\Dist' folder='C:\Programme\Ostrell Vocalith'
    seed_delphi 3 4 5
    reg_apply
    make_distribution "$dist" Install.exe "${FULL_DISTRIBUTION[@]}"
    large_file "$dist\\Demo.zip" 3
    start_program "$dist" Install.exe
    start_long_run "$folder"

    note "the quit arrives while Demo.zip is copied; the window's thread then waits"
    local times
    times=$(robot window "${INSTALL_WINDOW[@]}" :: post-quit 7 :: idle :: thread-time :: sleep 2000 \
        :: thread-time | tr -d '\r' | paste -sd ' ')
    expect_copying_demo "$folder"
    local before=${times% *} after=${times#* }
    note "processor time of the window's thread: $before ms, 2 s later $after ms"
    [ $((after - before)) -lt 50 ] ||
        fail "the window's thread used $((after - before)) ms of 2 s while the copy went on"

    note "the run completes; then the program ends with the quit's exit code"
    finish_long_run 'Installation completed.'
    install_log "$folder" 3 4 5 >"$SCENARIO_DIR/want.txt"
    run_log_expect "$SCENARIO_DIR/want.txt"
    local rc=0
    wait "$PROGRAM_PID" || rc=$?
    [ "$rc" = 7 ] || fail "the program ended with exit code $rc, not with the quit's 7"
    reg_expect "$HISTORY_KEY" FolderSelect.History \
        'C:\Programme\Ostrell Vocalith;C:\Ostrell Vocalith;C:\Programme\Vocalith;C:\Vocalith;C:\Ostrell;'
    reg_expect "$LANGUAGE_KEY" Vocalith.Language English
    rm -f "$(unix_path "$folder\\Demo.zip")" "$(unix_path "$dist\\Demo.zip")"
}
