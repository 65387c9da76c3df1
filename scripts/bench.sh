#!/usr/bin/env bash
# Prints the setup program's speed figures under Wine (a benchmark, not a
# test: it prints what it measured and passes no judgement beyond the goals
# it names). Everything runs in one throw-away 32-bit prefix made by the Wine
# harness (tests/wine/lib.sh), which is removed at the end.
#
#   bash scripts/bench.sh [ROUNDS]      ROUNDS: runs per figure, default 5
#   BENCH_MIB=N bash scripts/bench.sh   files of N MiB each in (b), default 3
#
# (a) start-up: Install.exe started until its window shows (median);
# (b) a full install (Delphi 3, 4 and 5, every target: 27 + 9 + 18 copies of
#     3 MiB files, or BENCH_MIB) against the copy floor, the same copies by a bare CopyFileW
#     loop in one process (CopyFloor.exe), side by side: ratio, goal <= 1.2;
# (c) the longest time the window does not answer during a run with a
#     256 MiB Demo.zip: an install into empty targets, one again over its
#     copies and an uninstall, goal <= 100 ms;
# (d) the install's copy step (in one step, through a temporary file) in the
#     copy probe: the same copies as (b) against the floor, and the longest
#     stall of one 256 MiB copy over the one of the round before.
# (b) and (c) need "Continue" to run the install; without it they say so.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-5}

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

WINDOW=(class=TVocalithInstallForm exe=Install.exe)
DIST='C:\Dist'
MIB=${BENCH_MIB:-3}
RUN_LIMIT_MS=${BENCH_RUN_LIMIT_MS:-30000}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print v[int((NR + 1) / 2)] }'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# ms_of 'in 123 ms' lines: the number before " ms" after "in ".
ms_in() { sed -n 's/.* in \([0-9.]*\) ms.*/\1/p' | head -n1; }
win_of() { local rest=${1#"$WINEPREFIX"/drive_c/}; echo "C:\\${rest//\//\\}"; }

seed_delphi 3 4 5
reg_apply
make_distribution "$DIST" Install.exe "${FULL_DISTRIBUTION[@]}"
for name in "${FULL_DISTRIBUTION[@]}"; do
    head -c $((MIB << 20)) /dev/urandom >"$(unix_path "$DIST\\$name")"
done

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "$(wine --version), prefix $WINEPREFIX (32-bit, fresh)"

# ---- (a) start-up ----------------------------------------------------------------
starts=()
folder=""
for ((r = 0; r < rounds + 1; r++)); do
    robot window "${WINDOW[@]}" >/dev/null &
    waiter=$!
    sleep 0.5  # the robot is up and polling (every 20 ms) before the program starts
    t0=$(now_ms)
    start_program "$DIST" Install.exe
    wait "$waiter"
    t1=$(now_ms)
    [ -n "$folder" ] || folder=$(robot window "${WINDOW[@]}" :: text FolderSelect/ComboBox | tr -d '\r')
    robot window "${WINDOW[@]}" :: close :: wait-exit
    wait "$PROGRAM_PID" || true
    [ "$r" -eq 0 ] || starts+=($((t1 - t0)))  # the first start warms the caches
done
echo "(a) start-up to window shown: median $(printf '%s\n' "${starts[@]}" | median) ms" \
    "(runs: ${starts[*]} ms; the robot polls every 20 ms)"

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
mkdir -p "$(unix_path "$folder")"
# remove_copies: the copies of the last round go, and what it wrote is put on
# the disk now, so that the system's flushing of it does not fall into the
# next measured round (it made every other round twice as slow).
remove_copies() {
    local line target
    while IFS='|' read -r _ target; do
        target=${target%$'\r'}
        rm -f "$(unix_path "$target")"
    done <"$list"
    sync
}
floor_ms() { remove_copies; wine "$WINE_WINDOWS_BUILD/CopyFloor.exe" "$(winepath_of "$list")" | tr -d '\r' | ms_in; }

# install_run FILE [MEASURE] [uninstall]: one install (or uninstall), the
# robot pressing Continue (Alt+C) and then, until the completion box, either
# timing the run from outside without sending the program anything
# (measure-run, the default; it also tells when "Close" is enabled again, the
# end of the run before its box) or
# measuring how long the window does not answer (measure-stall, which sends
# it a message every millisecond and so adds work to the run); the robot's
# lines go to FILE. Fails when no completion box came within the limit.
install_run() {
    local measure=${2:-measure-run} mode=() box='Installation completed.'
    [ "${3:-}" != uninstall ] || { mode=(:: click BtnUninstall); box='Deinstallation completed.'; }
    start_program "$DIST" Install.exe
    local watch=()
    [ "$measure" != measure-run ] || watch=(Button1)  # "Close", enabled again as the run ends
    robot window "${WINDOW[@]}" :: idle "${mode[@]}" :: send-key Alt+C \
        :: "$measure" "$RUN_LIMIT_MS" "${watch[@]}" | tr -d '\r' >"$1"
    if ! grep -q 'message box' "$1"; then
        robot window "${WINDOW[@]}" :: close >/dev/null 2>&1 || true
        wineserver -k 2>/dev/null || true; wineserver -w; wineserver -p
        return 1
    fi
    robot window "${WINDOW[@]}" :: box :: expect-text '#0xffff' "$box" :: press OK \
        :: close :: wait-exit
    wait "$PROGRAM_PID" || true
}

echo "   the copies of a full install: $copies, ${MIB} MiB each, install folder $folder"

# ---- (b) the full install against the floor ---------------------------------------
installs=()
runs=()
floors=()
run_out=$SCENARIO_DIR/run.txt
if remove_copies && install_run "$run_out"; then
    landed=0
    while IFS='|' read -r source target; do
        target=${target%$'\r'}
        cmp -s "$(unix_path "$source")" "$(unix_path "$target")" && landed=$((landed + 1))
    done <"$list"
    echo "   the install copied $landed of the $copies files (checked by content)"
    # The floor and the install take turns at going first in a round, so
    # that whatever the first copying of a round meets falls on both alike.
    for ((r = 0; r < rounds; r++)); do
        [ $((r % 2)) -eq 1 ] || floors+=("$(floor_ms)")
        remove_copies
        install_run "$run_out"
        installs+=("$(sed -n 's/^message box after \([0-9]*\) ms.*/\1/p' "$run_out")")
        runs+=("$(sed -n 's/^Button1 enabled after \([0-9]*\) ms.*/\1/p' "$run_out")")
        [ $((r % 2)) -eq 0 ] || floors+=("$(floor_ms)")
    done
    im=$(printf '%s\n' "${installs[@]}" | median)
    fm=$(printf '%s\n' "${floors[@]}" | median)
    rm=$(printf '%s\n' "${runs[@]}" | grep . | median)
    ratio() { awk -v a="$1" -v b="$fm" 'BEGIN { if (a == "n/a") print "n/a"; else printf "%.2f", a / b }'; }
    echo "(b) full install, Continue to the completion box: median $im ms (runs: ${installs[*]})"
    echo "    of it the run, Continue until \"Close\" is enabled: median $rm ms (runs: ${runs[*]})"
    echo "    copy floor, bare CopyFileW loop:               median $fm ms (runs: ${floors[*]})"
    echo "    ratio $(ratio "$im") with the box, $(ratio "$rm") for the run (goal <= 1.2)"
    # Each round's install against the floor of the same round: a slow spell
    # of the machine then weighs on both sides of a ratio alike.
    paired() {
        local -n times=$1
        for ((r = 0; r < rounds; r++)); do
            [ -n "${times[r]}" ] && awk -v a="${times[r]}" -v b="${floors[r]}" 'BEGIN { printf "%.2f\n", a / b }'
        done | median
    }
    echo "    round by round: median ratio $(paired installs) with the box, $(paired runs) for the run"
else
    echo "(b) no completion box within $RUN_LIMIT_MS ms after Continue: this build's Continue" \
        "does not run the install; no figure"
    fm=""
fi

# ---- (c) the longest stall with a 256 MiB Demo.zip --------------------------------
demo=$(unix_path "$DIST\\Demo.zip")
head -c $((256 << 20)) /dev/urandom >"$demo"
# Each round: an install into empty targets, one again over its copies, and
# an uninstall of them.
stalls=()
overwrites=()
uninstalls=()
stall_of() { sed -n 's/^longest stall \([0-9]*\) ms.*/\1/p' "$run_out"; }
stall_line() {
    local -n of=$2
    echo "    $1: median $(printf '%s\n' "${of[@]}" | median) ms," \
        "worst $(printf '%s\n' "${of[@]}" | sort -n | tail -n1) ms (runs: ${of[*]}; goal <= 100 ms)"
}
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
    echo "(c) longest stall with a 256 MiB Demo.zip, the window not answering"
    stall_line "install into empty targets" stalls
    stall_line "install again over them   " overwrites
    stall_line "uninstall                 " uninstalls
else
    echo "(c) no completion box within $RUN_LIMIT_MS ms after Continue: no figure"
fi
head -c $((MIB << 20)) /dev/urandom >"$demo"
mkdir -p "$(unix_path "$folder")"  # the uninstalls removed it

# ---- (d) the copy probe: the install's copy step through the seam -----------------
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
echo "(d) the $copies copies in one step (copy probe): median $sm ms (runs: ${seams[*]})"
echo "    the same by the copy floor:                median $fm ms (runs: ${floors[*]});" \
    "ratio $(awk -v a="$sm" -v b="$fm" 'BEGIN { printf "%.2f", a / b }')"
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
