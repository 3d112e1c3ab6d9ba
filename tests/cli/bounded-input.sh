#!/usr/bin/env bash
# Runs sekvar-trace or the simulator once on input that must be refused
# without waiting and within bounded memory: a FIFO or a device where a file
# is named, an endless line, endless lines. Each run is bounded by `ulimit -v`
# (not under the sanitizers, which reserve far more address space) and, as a
# safety net, by `timeout`; it must end with status 2 and one line on
# standard error, and print nothing. A FIFO on standard input stays a session
# like any other.
#
#   bounded-input.sh TRACE SIMULATOR CASE SANITIZED
set -u
trace=$1 simulator=$2 case=$3 sanitized=$4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY
# Should the simulator get as far as its window, it opens it offscreen and waits there until the timeout.
export QT_QPA_PLATFORM=offscreen
mkfifo fifo
mkdir exercise && mkfifo exercise/start.json
printf 'sekvar-exercise 1\ntitle T\ninstruction I\nstart file start.json\ntime 60 s\n' > exercise/ex.txt
printf 'tick\n' > session.in

fail() { echo "FAIL ($case): $*" >&2; echo "--- standard error:" >&2; head -c 2000 err >&2; exit 1; }

# refused TEXT COMMAND...: COMMAND (with its input already redirected by the caller) ends with status 2,
# nothing on standard output and exactly "PROGRAM: TEXT" on standard error.
refused() {
    local text=$1
    shift
    (
        [ "$sanitized" = 1 ] || ulimit -v 200000
        exec timeout 20 "$@" > out 2> err
    )
    local status=$?
    [ "$status" -ne 124 ] || fail "still running after 20 s"
    [ "$status" -eq 2 ] || fail "exit status $status, expected 2"
    [ ! -s out ] || fail "standard output is not empty"
    [ "$(wc -l < err)" -eq 1 ] || fail "not one line on standard error"
    [ "$(cat err)" = "$(basename "$1"): $text" ] || fail "standard error is not: $(basename "$1"): $text"
}

long_line='line 1: a line is longer than 4096 bytes'
case $case in
trace-state-fifo)         refused "\"fifo\": cannot read the file: not a regular file" "$trace" --state fifo < /dev/null ;;
simulator-state-fifo)     refused "\"fifo\": cannot read the file: not a regular file" "$simulator" --state fifo ;;
simulator-play-fifo)      refused "cannot read \"fifo\": not a regular file" "$simulator" --play fifo ;;
simulator-play-zero)      refused "cannot read \"/dev/zero\": not a regular file" "$simulator" --play /dev/zero ;;
trace-exercise-start-fifo)
    refused "\"exercise/ex.txt\": line 4: start file \"start.json\": cannot read the file: not a regular file" \
        "$trace" --exercise exercise/ex.txt < session.in ;;
simulator-exercise-start-fifo)
    refused "\"exercise/ex.txt\": line 4: start file \"start.json\": cannot read the file: not a regular file" \
        "$simulator" --play session.in --exercise exercise/ex.txt ;;
trace-zero)               refused "$long_line" "$trace" < /dev/zero ;;
trace-exercise-zero)      refused "$long_line" "$trace" --exercise zanik-u1 < /dev/zero ;;
trace-endless-line)       refused "$long_line" "$trace" < <(tr '\0' x < /dev/zero) ;;
trace-endless-lines)      refused "the scenario is longer than 64 MiB" "$trace" < <(yes '# komentarz') ;;
trace-exercise-endless-lines)
    refused "the session is longer than 64 MiB" "$trace" --exercise zanik-u1 < <(yes '# komentarz') ;;
simulator-play-too-large)
    truncate -s 64M large.in && echo >> large.in
    refused "\"large.in\": the scenario is longer than 64 MiB" "$simulator" --play large.in ;;
trace-stdin-fifo)
    printf 'tick 3\nstate\n' > fifo &
    timeout 20 "$trace" < fifo > out 2> err
    status=$?
    wait
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    grep -q '^{"ticks":3,' out || fail "no state after three ticks on standard output"
    ;;
*) echo "unknown case $case" >&2; exit 1 ;;
esac
exit 0
