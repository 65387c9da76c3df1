# The backend's file copy through the seam, made on its worker thread: a large
# copy succeeds and the window answers while it runs; a second copy asked for
# meanwhile is made on the window's thread and neither waits for the other; a
# copy overwrites, refuses an existing target when asked to, and fails with
# the system's error for a missing source and for one another process holds.
# A message handler that fails during a copy does not cut the copy short: the
# copy reports its own outcome, and the error comes after it. A copy in one
# step (the install's) replaces its target, or, when another process holds
# the target, fails (access denied under Wine, a sharing violation on
# Windows) and leaves it and no temporary file.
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
    last=$(robot window class=TCopyProbeForm :: settext Source 'C:\Copy\copy.bin' :: click BtnCopy \
        :: text LogView | tr -d '\r' | tail -n1)
    [[ $last == 'copy failed 32 in '* ]] || fail "a copy onto itself ended with '$last'"
    cmp -s "$big" "$(unix_path 'C:\Copy\copy.bin')" || fail "a copy onto itself changed the file"

    note "a click handler that fails while a copy runs"
    robot window class=TCopyProbeForm :: settext Source 'C:\Copy\big.bin' \
        :: settext Target 'C:\Copy\copy2.bin' :: post-click BtnCopy :: post-click BtnFail \
        :: expect-contains LogView 'error: the click handler failed'
    log=$(robot window class=TCopyProbeForm :: text LogView | tr -d '\r')
    echo "$log" | tail -n3
    grep -qx 'fail clicked during a copy' <<<"$log" ||
        fail "the failing click did not come while the copy ran: the check proves nothing"
    sed -n '/^fail clicked during a copy$/,$p' <<<"$log" | sed 's/ in [0-9]* ms$//' >"$SCENARIO_DIR/order.txt"
    printf '%s\n' 'fail clicked during a copy' 'copy ok' 'error: the click handler failed' |
        diff -u - "$SCENARIO_DIR/order.txt" >&2 || fail "the copy did not end with its own line before the error"
    cmp -s "$big" "$(unix_path 'C:\Copy\copy2.bin')" || fail "the copy differs from its source"

    note "a copy in one step"
    local folder last
    folder=$(unix_path 'C:\Copy')
    printf 'the earlier copy\r\n' >"$folder/copy2.bin"
    robot window class=TCopyProbeForm :: click CheckInOneStep :: expect-check CheckInOneStep 1
    hold_open 'C:\Copy\copy2.bin' 60000
    last=$(robot window class=TCopyProbeForm :: click BtnCopy :: text LogView | tr -d '\r' | tail -n1)
    # Wine's server refuses to move over a file held open: access denied.
    [[ $last =~ ^copy\ failed\ (5|32)\ in ]] || fail "a copy in one step onto a held file ended with '$last'"
    release_holds
    file_expect 'C:\Copy\copy2.bin' $'the earlier copy\r'
    [ -z "$(ls "$folder" | grep '^~')" ] || fail "a temporary file is left: $(ls "$folder")"
    last=$(robot window class=TCopyProbeForm :: click BtnCopy :: text LogView | tr -d '\r' | tail -n1)
    [[ $last == 'copy ok in '* ]] || fail "a copy in one step ended with '$last'"
    cmp -s "$big" "$folder/copy2.bin" || fail "the copy in one step did not replace its target"
    [ -z "$(ls "$folder" | grep '^~')" ] || fail "a temporary file is left: $(ls "$folder")"
    robot window class=TCopyProbeForm :: click CheckInOneStep :: expect-check CheckInOneStep 0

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
