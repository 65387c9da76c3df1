# The backend's file copy through the seam, made on its worker thread: a large
# copy succeeds and the window answers while it runs; a second copy asked for
# meanwhile is made on the window's thread and neither waits for the other; a
# copy overwrites, refuses an existing target when asked to, and fails with
# the system's error for a missing source and for one another process holds.
NEEDS=(CopyProbe.exe)

scenario() {
    make_distribution 'C:\Copy' CopyProbe.exe
    local big
    big=$(unix_path 'C:\Copy\big.bin')
    head -c $((64 << 20)) /dev/urandom >"$big"
    printf 'an older copy\r\n' >"$(unix_path 'C:\Copy\copy.bin')"
    start_program 'C:\Copy' CopyProbe.exe

    local stall=$SCENARIO_DIR/stall.txt
    robot window class=TCopyProbeForm exe=CopyProbe.exe \
        :: settext Source 'C:\Copy\big.bin' :: settext Target 'C:\Copy\copy.bin' \
        :: post-click BtnCopy :: measure-stall 4000 >"$stall"
    cat "$stall"
    robot window class=TCopyProbeForm :: expect-contains LogView 'copy ok in '
    cmp -s "$big" "$(unix_path 'C:\Copy\copy.bin')" || fail "the copy differs from its source"
    # The title marks the copy; at least one answer came while it ran.
    local during
    during=$(tr -d '\r' <"$stall" | sed -n 's/^while "Copy probe: copying": \([0-9]*\) answers.*/\1/p')
    [ "${during:-0}" -ge 1 ] || fail "the window did not answer during the copy"

    # The second click comes through the messages let through during the
    # first copy, whose worker then holds the target: the second copy fails
    # with a sharing violation, or succeeds when the first was done already.
    robot window class=TCopyProbeForm :: post-click BtnCopy :: post-click BtnCopy
    local log="" i
    for i in $(seq 1 200); do
        log=$(robot window class=TCopyProbeForm :: text LogView | tr -d '\r')
        [ "$(grep -c '^copy ' <<<"$log")" -lt 3 ] || break
        sleep 0.05
    done
    echo "$log"
    [ "$(grep -c '^copy ' <<<"$log")" -eq 3 ] || fail "the two copies did not both end"
    [ "$(grep -c -E '^copy (ok|failed 32) in ' <<<"$log")" -eq 3 ] || fail "a copy ended unexpectedly"
    cmp -s "$big" "$(unix_path 'C:\Copy\copy.bin')" || fail "the copy differs from its source"

    printf 'changed\r\n' >"$(unix_path 'C:\Copy\copy.bin')"
    robot window class=TCopyProbeForm :: click BtnCopy :: expect-contains LogView 'copy ok in ' \
        :: click CheckFailIfExists :: click BtnCopy :: expect-contains LogView 'copy failed 80 in ' \
        :: click CheckFailIfExists :: settext Source 'C:\Copy\missing.bin' :: click BtnCopy \
        :: expect-contains LogView 'copy failed 2 in '
    cmp -s "$big" "$(unix_path 'C:\Copy\copy.bin')" || fail "the copy did not overwrite its target"

    # A copy onto its own source fails and leaves it whole.
    local last
    last=$(robot window class=TCopyProbeForm :: settext Source 'C:\Copy\copy.bin' :: click BtnCopy \
        :: text LogView | tr -d '\r' | tail -n1)
    [[ $last == 'copy failed 32 in '* ]] || fail "a copy onto itself ended with '$last'"
    cmp -s "$big" "$(unix_path 'C:\Copy\copy.bin')" || fail "a copy onto itself changed the file"

    local held=$SCENARIO_DIR/held.txt
    robot hold-open 'C:\Copy\big.bin' 5000 >"$held" &
    local locker=$!
    local i
    for i in $(seq 1 100); do
        grep -q held "$held" 2>/dev/null && break
        sleep 0.05
    done
    grep -q held "$held" || fail "the locker did not open the file"
    robot window class=TCopyProbeForm :: settext Source 'C:\Copy\big.bin' :: click BtnCopy \
        :: expect-contains LogView 'copy failed 32 in ' :: close :: wait-exit
    wait "$locker" || fail "the locker failed"
    wait "$PROGRAM_PID" || fail "the probe ended with exit code $?"
}
