#!/usr/bin/env bash
# Measures the simulator the way a user feels it, against an empty Qt Widgets
# window of the same size with a 100 ms timer, both built here in
# build-bench/: the time from start to the window being mapped (median of
# RUNS starts), the CPU used while idle over IDLE_SECONDS, and the resident
# memory when idle. A third program, the empty window with one line of text,
# shows what any window with text pays for its fonts. Each program runs under
# an X server of its own (Xvfb), and every figure is printed with its ratio.
# Then the simulator's own modes: time frozen (--paused), and time at ×10
# with the instructor's station, its log and its diagram shown.
#
# usage: bench/measure-window.sh [IDLE_SECONDS] [RUNS]     (default 30 and 15)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 2 ]; then
    echo "usage: bench/measure-window.sh [IDLE_SECONDS] [RUNS]" >&2
    exit 2
fi
idle=${1:-30}
runs=${2:-15}
[[ "$idle" =~ ^[1-9][0-9]*$ ]] || { echo "error: IDLE_SECONDS \"$idle\" is not a whole number of seconds" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "error: RUNS \"$runs\" is not a whole number" >&2; exit 2; }

if [ -z "${SEKVAR_MEASURE:-}" ]; then
    source tools/setup.sh
    SEKVAR_PACKAGES+=(libbenchmark-dev xvfb xauth x11-utils coreutils)
    sekvar_install_packages
    sekvar_configure build-bench -DSEKVAR_BUILD_BENCHMARKS=ON -DSEKVAR_BUILD_TESTS=OFF
    cmake --build build-bench -j"$(nproc)" --target sekvar-simulator sekvar-empty-window >/dev/null
    results=$(mktemp)
    trap 'rm -f "$results"' EXIT
    # The starts alternate between the programs over three rounds, so that a
    # passing load on the machine falls on all of them alike.
    for round in 1 2 3; do
        for which in simulator empty text; do
            SEKVAR_MEASURE=starts:$which xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$idle" $(( (runs + 2) / 3 )) >>"$results"
        done
    done
    for which in simulator empty text paused station10; do
        SEKVAR_MEASURE=idle:$which xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$idle" "$runs" >>"$results"
    done
    awk -v idle="$idle" '
        function median(list,    n, a, i, j, t) {
            n = split(list, a, " ")
            for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            count = n
            return a[int((n + 1) / 2)]
        }
        $1 == "start" { for (i = 3; i <= NF; ++i) times[$2] = times[$2] " " $i }
        $1 == "idle" { cpu[$2] = $3; rss[$2] = $4 }
        function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
        END {
            for (name in times) appear[name] = median(times[name])
            runs = count
            printf "%-30s %11s %13s %13s %9s %9s\n", "", "simulator", "empty window", "with a text", "ratio", "ratio"
            printf "%-30s %11s %13s %13s %9s %9s\n", "", "", "(E)", "(T)", "to E", "to T"
            printf "%-30s %8d ms %10d ms %10d ms %9s %9s\n", "start to mapped (median of " runs ")",
                appear["simulator"], appear["empty"], appear["text"],
                ratio(appear["simulator"], appear["empty"]), ratio(appear["simulator"], appear["text"])
            printf "%-30s %9.2f %% %11.2f %% %11.2f %% %9s %9s\n", "CPU while idle over " idle " s",
                cpu["simulator"], cpu["empty"], cpu["text"],
                ratio(cpu["simulator"], cpu["empty"]), ratio(cpu["simulator"], cpu["text"])
            printf "%-30s %7.1f MiB %9.1f MiB %9.1f MiB %9s %9s\n", "resident memory when idle",
                rss["simulator"] / 1024, rss["empty"] / 1024, rss["text"] / 1024,
                ratio(rss["simulator"], rss["empty"]), ratio(rss["simulator"], rss["text"])
            printf "\n%-30s %11s %13s %13s\n", "", "simulator", "frozen", "x10, station"
            printf "%-30s %9.2f %% %11.2f %% %11.2f %%\n", "CPU over " idle " s",
                cpu["simulator"], cpu["paused"], cpu["station10"]
            printf "%-30s %7.1f MiB %9.1f MiB %9.1f MiB\n", "resident memory",
                rss["simulator"] / 1024, rss["paused"] / 1024, rss["station10"] / 1024
        }' "$results"
    exit 0
fi

now_ns() { date +%s%N; }

# Every window mapped on this server shows up as a MapNotify of the root
# window; one watcher reports them, so the wait needs no polling.
coproc WATCH { exec stdbuf -oL xev -root -event substructure 2>/dev/null; }
sleep 0.5

# Starts the program and waits until its window is mapped: sets pid, and
# appeared to the milliseconds that took. The program goes on running.
start_and_wait() {
    local start line
    start=$(now_ns)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while IFS= read -r -t 10 line <&"${WATCH[0]}"; do
        [[ $line == MapNotify* ]] && break
    done
    [[ ${line-} == MapNotify* ]] || { echo "error: no window of $1 appeared within 10 s" >&2; exit 1; }
    appeared=$(( ($(now_ns) - start) / 1000000 ))
}

stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Prints "start NAME" and the milliseconds of each of RUNS starts.
starts() {
    local name=$1 times=()
    shift
    start_and_wait "$@"; stop  # the first start warms the caches
    for _ in $(seq "$runs"); do
        start_and_wait "$@"
        times+=("$appeared")
        stop
    done
    echo "start $name ${times[*]}"
}

# Prints "idle NAME", the CPU used while idle in %, and the RSS in KiB.
idle() {
    local name=$1 t0 t1 rss
    shift
    start_and_wait "$@"
    sleep 2
    t0=$(cpu_ticks "$pid")
    sleep "$idle"
    t1=$(cpu_ticks "$pid")
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
    stop
    echo "idle $name $(awk -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$idle" 'BEGIN { print 100 * d / hz / s }') $rss"
}

program() {
    case $1 in
        simulator) echo build-bench/app/sekvar-simulator ;;
        empty) echo build-bench/bench/sekvar-empty-window ;;
        text) echo build-bench/bench/sekvar-empty-window --text ;;
        paused) echo build-bench/app/sekvar-simulator --paused ;;
        station10) echo build-bench/app/sekvar-simulator --instructor --speed 10 ;;
    esac
}

# shellcheck disable=SC2046
case $SEKVAR_MEASURE in
    starts:*) starts "${SEKVAR_MEASURE#starts:}" $(program "${SEKVAR_MEASURE#starts:}") ;;
    idle:*) idle "${SEKVAR_MEASURE#idle:}" $(program "${SEKVAR_MEASURE#idle:}") ;;
esac
