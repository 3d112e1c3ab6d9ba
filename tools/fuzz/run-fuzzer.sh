#!/usr/bin/env bash
# Fuzzes sekvar-trace's scenario player with libFuzzer for a bounded time.
# Builds the target with clang in build-fuzz/ (installing clang and its
# runtime if missing), starts from the golden scenarios and the kept
# regressions, and grows its own corpus in build-fuzz/corpus. A finding is
# written to build-fuzz/findings/ and fails the run: fix it, then keep the
# input in tools/fuzz/regressions/.
#
# usage: tools/fuzz/run-fuzzer.sh SECONDS [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: tools/fuzz/run-fuzzer.sh SECONDS [JOBS]" >&2
    exit 2
fi
seconds=$1
jobs=${2:-1}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "error: SECONDS \"$seconds\" is not a whole number of seconds" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]?$ ]] || { echo "error: JOBS \"$jobs\" is not a number from 1 to 99" >&2; exit 2; }

source tools/setup.sh
SEKVAR_PACKAGES+=(clang libclang-rt-14-dev)
sekvar_install_packages
CC=clang CXX=clang++ sekvar_configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSEKVAR_BUILD_FUZZER=ON -DSEKVAR_BUILD_TESTS=OFF
cmake --build build-fuzz -j"$(nproc)" --target trace-fuzzer

mkdir -p build-fuzz/corpus build-fuzz/findings
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# With JOBS above 1 each worker runs for the whole time and writes fuzz-N.log.
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
exec build-fuzz/tools/fuzz/trace-fuzzer build-fuzz/corpus tests/scenarios/cases tools/fuzz/regressions \
    -dict=tools/fuzz/scenario.dict -max_total_time="$seconds" -timeout=10 -max_len=2048 \
    -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "${parallel[@]}"
