#!/usr/bin/env bash
# Measures the simulator's window against an empty Qt window of the same size:
# how long each takes to appear (start to mapped, median of several runs), and
# what each costs while idle (CPU over a stretch of seconds, resident memory).
# Runs under its own Xvfb. Needs a build with -DSEKVAR_BUILD_BENCHMARKS=ON and
# the packages xvfb, xauth and x11-utils.
#
# usage: tools/measure-window.sh BUILD_DIR [IDLE_SECONDS] [RUNS]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "usage: tools/measure-window.sh BUILD_DIR [IDLE_SECONDS] [RUNS]" >&2
    exit 2
fi
build=$1
idle=${2:-10}
runs=${3:-5}
simulator=$build/window/sekvar-simulator
empty=$build/tools/benchmarks/sekvar-empty-window
for exe in "$simulator" "$empty"; do
    [ -x "$exe" ] || { echo "error: $exe not built (configure with -DSEKVAR_BUILD_BENCHMARKS=ON)" >&2; exit 2; }
done
[[ "$idle" =~ ^[1-9][0-9]*$ ]] || { echo "error: IDLE_SECONDS \"$idle\" is not a whole number of seconds" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "error: RUNS \"$runs\" is not a whole number" >&2; exit 2; }
for tool in xvfb-run xwininfo; do
    command -v "$tool" >/dev/null || { echo "error: $tool is missing (apt-get install xvfb xauth x11-utils)" >&2; exit 2; }
done

# Each program is measured under an X server of its own.
if [ -z "${SEKVAR_MEASURE:-}" ]; then
    for which in simulator empty; do
        SEKVAR_MEASURE=$which xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    done
    exit 0
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts the program and waits until a window with the title is mapped: sets
# pid, and appeared to the milliseconds that took. The program goes on running.
start_and_wait() {
    local exe=$1 title=$2 start
    start=$(now_ms)
    "$exe" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q 'IsViewable'; do sleep 0.002; done
    appeared=$(( $(now_ms) - start ))
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

measure() {
    local name=$1 exe=$2 title=$3 times=() t0 t1 rss
    for _ in $(seq "$runs"); do
        start_and_wait "$exe" "$title"
        times+=("$appeared")
        kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
    done
    start_and_wait "$exe" "$title"
    sleep 1
    t0=$(cpu_ticks "$pid")
    sleep "$idle"
    t1=$(cpu_ticks "$pid")
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
    printf '%-10s appear median %4d ms (runs: %s)  idle CPU %5.2f %%  RSS %6d KiB\n' "$name" \
        "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}" \
        "$(awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$idle" 'BEGIN { print 100 * d / hz / s }')" "$rss"
}

case $SEKVAR_MEASURE in
    simulator) measure simulator "$simulator" "Symulator Sekvar [Q7]" ;;
    empty) measure empty "$empty" "Empty window" ;;
esac
