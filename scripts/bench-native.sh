#!/usr/bin/env bash
# Prints how long the readers of outside input take at 1 KB, 100 KB and 1 MB
# (tests/bench/HostileBench.cpp): ShortPath on a path of many components,
# the form-description reader on many components and references and freeing
# the form it read, a configuration pass over an entry that keeps a property
# of each item of a large collection, a huge history string written into a
# history combo box, and the INI store writing many values and deleting a key
# that stands many times. Each should grow about linearly (the history not at
# all): compare the ms/KB column across the sizes.
# A benchmark, not a test. It builds in its own folder, build-bench, without
# sanitizers and optimised, so that its figures mean something.
#
#   bash scripts/bench-native.sh [path] [reader] [entries] [history] [ini]
#                                   (the parts named, or all)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DSANITIZE=OFF -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build" -j2 --target hostile_bench >/dev/null
"$build/hostile_bench" "$@"
