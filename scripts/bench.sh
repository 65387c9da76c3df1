#!/usr/bin/env bash
# Prints the setup program's speed figures under Wine, beside those of a peer
# installer made with NSIS that does the same job (tests/wine/bench/PeerSetup.nsi).
# A benchmark, not a test: it prints what it measured and passes no judgement
# beyond the goals it names. Everything runs in one throw-away 32-bit prefix
# made by the Wine harness (tests/wine/lib.sh), which is removed at the end.
#
#   bash scripts/bench.sh [ROUNDS]          ROUNDS: runs per figure, default 5
#   BENCH_MIB="2 8" bash scripts/bench.sh   the file sizes of (b), in MiB
#   BENCH_PARTS="a c" bash scripts/bench.sh  only some of the figures below
#
# The robot starts each program itself (CreateProcess, its folder as the
# working directory, as a double click does) and times from that moment,
# looking every 5 ms.
# (a) start-up: Install.exe and the peer, in turns, until their window shows,
#     3 x ROUNDS times: medians, and the ratio (goal <= 0.9);
# (b) a full install (Delphi 3, 4 and 5, every target: 27 + 9 + 18 copies),
#     Continue to the completion box, against the copy floor, the same copies
#     by a bare CopyFileW loop in one process (CopyFloor.exe), side by side,
#     for files of 2 and of 8 MiB (goals <= 1.2 and <= 1.1), and whether
#     every log line, "Finished." included, is on screen when the box shows
#     (all in the view and painted, robot log-shown);
# (c) the whole job, process start to the completion box, Install.exe against
#     the peer with the files of the first size (goal <= 0.25);
# (d) the longest time the window does not answer during a run with a
#     256 MiB Demo.zip: an install into empty targets, one again over its
#     copies and an uninstall (goal <= 100 ms);
# (e) the install's copy step (in one step, through a temporary file) in the
#     copy probe: the same copies as (b) against the floor, and the longest
#     stall of one 256 MiB copy over the one of the round before.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-5}
read -r -a sizes <<<"${BENCH_MIB:-2 8}"
parts=" ${BENCH_PARTS:-a b c d e} "
part() { [[ $parts == *" $1 "* ]]; }

command -v makensis >/dev/null || { echo "makensis is not installed: run scripts/setup.sh" >&2; exit 1; }
export WINE_WINDOWS_BUILD=${WINE_WINDOWS_BUILD:-$root/build-win}
if [ ! -f "$WINE_WINDOWS_BUILD/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$WINE_WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
fi
cmake --build "$WINE_WINDOWS_BUILD" -j2 >/dev/null
WINE_RUN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/bench.XXXXXX")
export WINE_RUN_DIR
. "$root/tests/wine/lib.sh"
wine_require Install.exe CopyProbe.exe CopyFloor.exe
scenario_begin bench
AFTER_SCENARIO='rm -rf "$WINE_RUN_DIR"'

DIST='C:\Dist'
OURS=(Install.exe class=TVocalithInstallForm)
PEER=(PeerSetup.exe 'class=#32770')
RUN_LIMIT_MS=${BENCH_RUN_LIMIT_MS:-60000}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print v[int((NR + 1) / 2)] }'; }
# ms_in: the number before " ms" after "in " of the first such line.
ms_in() { sed -n 's/.* in \([0-9.]*\) ms.*/\1/p' | head -n1; }
# after LABEL: the number of "LABEL after N ms" in the robot's lines.
after() { sed -n "s/^$1 after \\([0-9.]*\\) ms.*/\\1/p" | head -n1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || a == "n/a" || b == "n/a" || b == 0) print "n/a"; else printf "%.2f", a / b }'; }
# paired NAME_A NAME_B: the median of the ratios of the two arrays, round by
# round: a slow spell of the machine then weighs on both sides of a ratio alike.
paired() {
    local -n as=$1 bs=$2
    local i
    for ((i = 0; i < ${#as[@]}; i++)); do
        [ -n "${as[i]}" ] && [ -n "${bs[i]:-}" ] && echo "$(ratio "${as[i]}" "${bs[i]}")"
    done | grep -v n/a | median
}
# fill MIB: every file of the distribution made MIB MiB of random bytes.
fill() {
    local name
    for name in "${FULL_DISTRIBUTION[@]}"; do
        head -c $(($1 << 20)) /dev/urandom >"$(unix_path "$DIST\\$name")"
    done
}

seed_delphi 3 4 5
reg_apply
make_distribution "$DIST" Install.exe "${FULL_DISTRIBUTION[@]}"
fill "${sizes[0]}"
robot launch "$DIST\\Install.exe" :: window "${OURS[1]}" :: close :: wait-exit  # warms the caches
folder=$(robot launch "$DIST\\Install.exe" :: window "${OURS[1]}" :: text FolderSelect/ComboBox \
    :: close :: wait-exit | tr -d '\r')
makensis -V1 -DOUT="$(unix_path "$DIST\\PeerSetup.exe")" "-DFOLDER=$folder" \
    "$root/tests/wine/bench/PeerSetup.nsi" >/dev/null

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "$(wine --version), $(makensis -VERSION | head -n1 | sed 's/^/NSIS /'), prefix $WINEPREFIX (32-bit, fresh)"

# ---- (a) start-up ----------------------------------------------------------------
# shown_ms PROGRAM CLASS: the program started until its window shows; then
# closed, and a pause, so that what the system does after a program ends is
# over before the next one starts.
shown_ms() {
    robot --poll 5 launch "$DIST\\$1" :: window "$2" :: elapsed shown :: close :: wait-exit |
        tr -d '\r' | after shown
    sleep 0.3
}
start_up() {
    local starts=$((3 * rounds)) r o p
    ours=()
    peers=()
    # A warming round first; then in turns which program starts first.
    for ((r = 0; r <= starts; r++)); do
        if [ $((r % 2)) -eq 0 ]; then
            o=$(shown_ms "${OURS[@]}")
            p=$(shown_ms "${PEER[@]}")
        else
            p=$(shown_ms "${PEER[@]}")
            o=$(shown_ms "${OURS[@]}")
        fi
        [ "$r" -eq 0 ] && continue
        ours+=("$o")
        peers+=("$p")
    done
    om=$(printf '%s\n' "${ours[@]}" | median)
    pm=$(printf '%s\n' "${peers[@]}" | median)
    echo "(a) start-up to the window shown, $starts rounds: Install.exe median $om ms (runs: ${ours[*]})"
    echo "    the NSIS peer: median $pm ms (runs: ${peers[*]})"
    echo "    ratio $(ratio "$om" "$pm"), round by round $(paired ours peers) (goal <= 0.9)"
}
! part a || start_up

# ---- the copies of a full install, by the group-to-target table -------------------
runtime() { case $1 in 3) echo "OstrellVocalith30.dpl OstrellVocalith30.dcp OstrellVocalith30.dcu" ;;
    *) echo "OstrellVocalith${1}0.bpl OstrellVocalith${1}0.dcp OstrellVocalith${1}0.dcu" ;; esac }
design() { case $1 in 3) echo OstrellVocalith30Design.dpl ;; *) echo "OstrellVocalith${1}0Design.bpl" ;; esac }
vcl() { case $1 in 3) echo "vcl30.dpl vcl30.de" ;; *) echo "vcl${1}0.bpl vcl${1}0.de" ;; esac }
help_files="OstrellVocalithEng.hlp OstrellVocalithGer.hlp"
extra_files=("Vocalith - History.txt" Vocalith.int Demo.zip Demo.exe Install.exe ReadMeEng.txt ReadMeGer.txt)
list=$SCENARIO_DIR/copies.txt
windows_dir='C:\windows'
{
    for v in 3 4 5; do for f in $(runtime $v) $(design $v); do echo "$DIST\\$f|$folder\\$f"; done; done
    for f in $help_files; do echo "$DIST\\$f|$folder\\$f"; done
    for f in "${extra_files[@]}"; do echo "$DIST\\$f|$folder\\$f"; done
    for v in 3 4 5; do for f in $(vcl $v); do echo "$DIST\\$f|$folder\\$f"; done; done
    for v in 3 4 5; do for f in $(runtime $v); do echo "$DIST\\$f|$windows_dir\\$f"; done; done
    for v in 3 4 5; do
        for f in $(runtime $v) $(design $v) $help_files; do echo "$DIST\\$f|$(delphi_bin $v)\\$f"; done
    done
} | sed 's/$/\r/' >"$list"
copies=$(wc -l <"$list")
# remove_copies: the copies of the last round go, and what it wrote is put on
# the disk now, so that the system's flushing of it does not fall into the
# next measured round (it made every other round twice as slow).
remove_copies() {
    local target
    while IFS='|' read -r _ target; do
        target=${target%$'\r'}
        rm -f "$(unix_path "$target")"
    done <"$list"
    sync
}
floor_ms() { remove_copies; wine "$WINE_WINDOWS_BUILD/CopyFloor.exe" "$(winepath_of "$list")" | tr -d '\r' | ms_in; }

# install_run FILE [MEASURE] [uninstall]: one install (or uninstall) of
# Install.exe, the robot pressing Continue (Alt+C) and then, until the
# completion box, either timing the run from outside without sending the
# program anything (measure-run, the default; it also tells when "Close" is
# enabled again, the end of the run before its box) or measuring how long the
# window does not answer (measure-stall, which sends it a message every
# millisecond and so adds work to the run); the robot's lines go to FILE, the
# log as it stands behind the box to FILE.log. The program is let settle
# (robot idle: it has handled its input and painted its windows) before the
# key, unless settle is empty. Fails when no completion box came within the
# limit.
settle=(:: idle)
install_run() {
    local measure=${2:-measure-run} mode=() box='Installation completed.' watch=()
    [ "${3:-}" != uninstall ] || { mode=(:: click BtnUninstall); box='Deinstallation completed.'; }
    [ "$measure" != measure-run ] || watch=(Button1)  # "Close", enabled again as the run ends
    robot --poll 5 launch "$DIST\\Install.exe" :: window "${OURS[1]}" "${settle[@]}" "${mode[@]}" \
        :: send-key Alt+C :: "$measure" "$RUN_LIMIT_MS" "${watch[@]}" :: elapsed job \
        :: log-shown "$RUN_LOG" | tr -d '\r' >"$1"
    if ! grep -q 'message box' "$1"; then
        robot window "${OURS[1]}" exe=Install.exe :: close >/dev/null 2>&1 || true
        wineserver -k 2>/dev/null || true; wineserver -w; wineserver -p
        return 1
    fi
    robot window "${OURS[1]}" exe=Install.exe :: text "$RUN_LOG" | tr -d '\r' >"$1.log"
    robot window "${OURS[1]}" exe=Install.exe :: box :: expect-text '#0xffff' "$box" :: press OK \
        :: close :: wait-exit
}
# log_complete FILE: the log was all on screen when the box showed (robot
# log-shown), and it has a line for every copy and every package and ends
# with "Finished.".
log_complete() {
    grep -qx 'log shown' "$1" &&
        [ "$(grep -c "^File '.*' copied to '" "$1.log")" = "$copies" ] &&
        [ "$(grep -c "^Package '.*' registered to Delphi\.$" "$1.log")" = 3 ] &&
        [ "$(grep . "$1.log" | tail -n1)" = Finished. ]
}

# ---- (b) the full install against the floor ---------------------------------------
run_out=$SCENARIO_DIR/run.txt
against_floor() {
    for mib in "${sizes[@]}"; do
        fill "$mib"
        installs=()
        runs=()
        floors=()
        complete=0
        if remove_copies && install_run "$run_out"; then
            landed=0
            while IFS='|' read -r source target; do
                target=${target%$'\r'}
                cmp -s "$(unix_path "$source")" "$(unix_path "$target")" && landed=$((landed + 1))
            done <"$list"
            echo "(b) $copies copies of $mib MiB, install folder $folder: the install copied $landed" \
                "of them (checked by content)"
            # The floor and the install take turns at going first in a round, so
            # that whatever the first copying of a round meets falls on both alike.
            for ((r = 0; r < rounds; r++)); do
                [ $((r % 2)) -eq 1 ] || floors+=("$(floor_ms)")
                remove_copies
                install_run "$run_out"
                installs+=("$(sed -n 's/^message box after \([0-9]*\) ms.*/\1/p' "$run_out")")
                runs+=("$(sed -n 's/^Button1 enabled after \([0-9]*\) ms.*/\1/p' "$run_out")")
                ! log_complete "$run_out" || complete=$((complete + 1))
                [ $((r % 2)) -eq 0 ] || floors+=("$(floor_ms)")
            done
            im=$(printf '%s\n' "${installs[@]}" | median)
            fm=$(printf '%s\n' "${floors[@]}" | median)
            rm=$(printf '%s\n' "${runs[@]}" | grep . | median)
            goal=1.1
            [ "$mib" -gt 4 ] || goal=1.2
            echo "    Continue to the completion box: median $im ms (runs: ${installs[*]})"
            echo "    of it the run, until \"Close\" is enabled: median $rm ms (runs: ${runs[*]})"
            echo "    copy floor, bare CopyFileW loop:  median $fm ms (runs: ${floors[*]})"
            echo "    ratio $(ratio "$im" "$fm") with the box, $(ratio "$rm" "$fm") for the run;" \
                "round by round $(paired installs floors) with the box, $(paired runs floors) for the run" \
                "(goal <= $goal)"
            echo "    every log line, \"Finished.\" included, on screen when the box showed:" \
                "$complete of $rounds rounds"
        else
            echo "(b) no completion box within $RUN_LIMIT_MS ms after Continue: this build's Continue" \
                "does not run the install; no figure"
        fi
    done
}
! part b || against_floor

# ---- (c) the whole job against the peer -------------------------------------------
# peer_job FILE: the peer started, "Install" pressed (Enter) as its window
# shows, until its box; the robot's lines go to FILE.
peer_job() {
    robot --poll 5 launch "$DIST\\PeerSetup.exe" :: window "${PEER[1]}" :: send-key Enter \
        :: measure-run "$RUN_LIMIT_MS" :: elapsed job :: box \
        :: expect-text '#0xffff' 'Installation completed.' :: press OK \
        :: main :: expect-enabled '#1' 1 :: click '#1' :: wait-exit | tr -d '\r' >"$1"
}
whole_job() {
    fill "${sizes[0]}"
    ours=()
    peers=()
    settle=()  # Continue is pressed as the window shows
    for ((r = 0; r < rounds; r++)); do
        remove_copies
        if [ $((r % 2)) -eq 0 ]; then
            install_run "$run_out" || break
            ours+=("$(after job <"$run_out")")
            remove_copies
            peer_job "$run_out"
            peers+=("$(after job <"$run_out")")
        else
            peer_job "$run_out"
            peers+=("$(after job <"$run_out")")
            remove_copies
            install_run "$run_out" || break
            ours+=("$(after job <"$run_out")")
        fi
    done
    settle=(:: idle)
    om=$(printf '%s\n' "${ours[@]}" | median)
    pm=$(printf '%s\n' "${peers[@]}" | median)
    echo "(c) the whole job, process start to the completion box ($copies copies of ${sizes[0]} MiB):"
    echo "    Install.exe median $om ms (runs: ${ours[*]})"
    echo "    the NSIS peer median $pm ms (runs: ${peers[*]})"
    echo "    ratio $(ratio "$om" "$pm"), round by round $(paired ours peers) (goal <= 0.25)"
}
! part c || whole_job

# ---- (d) the longest stall with a 256 MiB Demo.zip --------------------------------
stall_of() { sed -n 's/^longest stall \([0-9]*\) ms.*/\1/p' "$run_out"; }
stall_line() {
    local -n of=$2
    echo "    $1: median $(printf '%s\n' "${of[@]}" | median) ms," \
        "worst $(printf '%s\n' "${of[@]}" | sort -n | tail -n1) ms (runs: ${of[*]}; goal <= 100 ms)"
}
stalls_of_runs() {
    demo=$(unix_path "$DIST\\Demo.zip")
    head -c $((256 << 20)) /dev/urandom >"$demo"
    # Each round: an install into empty targets, one again over its copies,
    # and an uninstall of them.
    stalls=()
    overwrites=()
    uninstalls=()
    if remove_copies && install_run "$run_out" measure-stall; then
        for ((r = 0; r < rounds; r++)); do
            remove_copies
            install_run "$run_out" measure-stall
            stalls+=("$(stall_of)")
            install_run "$run_out" measure-stall
            overwrites+=("$(stall_of)")
            install_run "$run_out" measure-stall uninstall
            uninstalls+=("$(stall_of)")
        done
        echo "(d) longest stall with a 256 MiB Demo.zip, the window not answering"
        stall_line "install into empty targets" stalls
        stall_line "install again over them   " overwrites
        stall_line "uninstall                 " uninstalls
    else
        echo "(d) no completion box within $RUN_LIMIT_MS ms after Continue: no figure"
    fi
    head -c $((sizes[0] << 20)) /dev/urandom >"$demo"
    mkdir -p "$(unix_path "$folder")"  # the uninstalls removed it
}
! part d || stalls_of_runs

# ---- (e) the copy probe: the install's copy step through the seam -----------------
copy_probe() {
    make_distribution "$DIST" CopyProbe.exe
    start_program "$DIST" CopyProbe.exe
    probe=(class=TCopyProbeForm exe=CopyProbe.exe)
    robot window "${probe[@]}" :: click CheckInOneStep :: expect-check CheckInOneStep 1
    seams=()
    floors=()
    for ((r = 0; r < rounds + 1; r++)); do
        floor=$(floor_ms)
        remove_copies
        robot window "${probe[@]}" :: settext Source "$(winepath_of "$list")" :: click BtnCopyList \
            :: expect-contains LogView "copied $copies of $copies in"
        seam=$(robot window "${probe[@]}" :: text LogView | tr -d '\r' | tail -n1 | ms_in)
        robot window "${probe[@]}" :: settext Source "" >/dev/null
        [ "$r" -eq 0 ] && continue
        floors+=("$floor")
        seams+=("$seam")
    done
    sm=$(printf '%s\n' "${seams[@]}" | median)
    fm=$(printf '%s\n' "${floors[@]}" | median)
    echo "(e) the $copies copies of ${sizes[0]} MiB in one step (copy probe): median $sm ms (runs: ${seams[*]})"
    echo "    the same by the copy floor:                     median $fm ms (runs: ${floors[*]});" \
        "ratio $(ratio "$sm" "$fm")"
    big=$(unix_path "$DIST\\big.bin")
    head -c $((256 << 20)) /dev/urandom >"$big"
    stalls=()
    copy_ms=()
    for ((r = 0; r < rounds; r++)); do
        out=$(robot window "${probe[@]}" :: settext Source 'C:\Dist\big.bin' :: settext Target 'C:\Dist\big-copy.bin' \
            :: post-click BtnCopy :: measure-stall 3000 | tr -d '\r')
        # The 3 s of measuring hold the whole copy: its stall is the longest.
        stalls+=("$(sed -n 's/^longest stall \([0-9]*\) ms.*/\1/p' <<<"$out")")
        copy_ms+=("$(robot window "${probe[@]}" :: text LogView | tr -d '\r' | tail -n1 | ms_in)")
    done
    echo "    one 256 MiB copy in one step over the last (copy probe): $(printf '%s\n' "${copy_ms[@]}" | median) ms median" \
        "(runs: ${copy_ms[*]}); longest stall around it: median $(printf '%s\n' "${stalls[@]}" | median) ms" \
        "(runs: ${stalls[*]}; goal <= 100 ms)"
    robot window "${probe[@]}" :: close :: wait-exit
    wait "$PROGRAM_PID" || true
}
! part e || copy_probe
echo "    Install.exe: $(stat -c %s "$WINE_WINDOWS_BUILD/Install.exe") bytes (goal <= 1048576)"
