#!/usr/bin/env bash
# Fuzzes one reader of what users give the programs with libFuzzer for a
# bounded time. TARGET is one of
#   trace     a scenario, played by sekvar-trace's scenario player
#   state     a state file's text
#   exercise  an exercise file's text
#   session   a session: a scenario with an exercise's hint, answer and start lines
# Builds the target with clang in build-fuzz/ (installing clang and its
# runtime if missing), starts from the target's seeds and its kept
# regressions, and grows its own corpus in build-fuzz/corpus/TARGET. A
# finding (a crash, a timeout of 5 s, more than 512 MB) is written to
# build-fuzz/findings/TARGET/ and fails the run: fix it, then keep the input
# in tools/fuzz/regressions/TARGET/.
#
# usage: tools/fuzz/run-fuzzer.sh TARGET SECONDS [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
usage="usage: tools/fuzz/run-fuzzer.sh trace|state|exercise|session SECONDS [JOBS]"
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "$usage" >&2
    exit 2
fi
target=$1
seconds=$2
jobs=${3:-1}
# The seeds are those tools/fuzz/CMakeLists.txt gives ctest: keep the two lists alike.
case "$target" in
    trace) seeds=(tests/scenarios/cases) max_len=2048 ;;
    state) seeds=(resources/states) max_len=4096 ;;
    exercise) seeds=(resources/exercises tests/exercises/data) max_len=8192 ;;
    session) seeds=(tests/exercises/sessions resources/exercises/solutions examples tools/fuzz/seeds) max_len=4096 ;;
    *) echo "error: unknown target \"$target\"; $usage" >&2; exit 2 ;;
esac
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "error: SECONDS \"$seconds\" is not a whole number of seconds" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]?$ ]] || { echo "error: JOBS \"$jobs\" is not a number from 1 to 99" >&2; exit 2; }

source tools/setup.sh
SEKVAR_PACKAGES+=(clang libclang-rt-14-dev)
sekvar_install_packages
CC=clang CXX=clang++ sekvar_configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSEKVAR_BUILD_FUZZER=ON -DSEKVAR_BUILD_TESTS=OFF
cmake --build build-fuzz -j"$(nproc)" --target "$target-fuzzer"

corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
regressions=tools/fuzz/regressions/$target
mkdir -p "$corpus" "$findings" "$regressions"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# With JOBS above 1 each worker runs for the whole time and writes fuzz-N.log.
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
exec "build-fuzz/tools/fuzz/$target-fuzzer" "$corpus" "${seeds[@]}" "$regressions" \
    -dict="tools/fuzz/$target.dict" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=512 \
    -max_len="$max_len" -artifact_prefix="$findings/" -print_final_stats=1 "${parallel[@]}"
