#!/usr/bin/env bash
# Checks one program's --help, --version or a bad option, with no display at
# all: the command line is read before the platform starts. The simulator's
# bad speed is checked the same way, and a refused state file (--state) of
# the simulator and sekvar-trace: refused before the platform starts.
#
#   programs.sh PROGRAM NAME CASE     CASE: help, version, bad-option, bad-speed or bad-state
set -u
program=$1 name=$2 case=$3
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp) state=$(mktemp)
trap 'rm -f "$out" "$err" "$state"' EXIT
fail() { echo "FAIL ($name $case): $*" >&2; echo "--- standard output:" >&2; cat "$out" >&2; echo "--- standard error:" >&2; cat "$err" >&2; exit 1; }

case $case in
help)       arg=--help expected=0 ;;
version)    arg=--version expected=0 ;;
bad-option) arg=--no-such-option expected=2 ;;
bad-speed)  arg=--speed=3 expected=2 ;;
bad-state)  arg=--state=$state expected=2
            printf '{\n  "format": "sekvar-state",\n  "version": 2\n}\n' > "$state" ;;
*) echo "unknown case $case" >&2; exit 1 ;;
esac
"$program" "$arg" > "$out" 2> "$err" < /dev/null
status=$?
[ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"

case $case in
help)
    [ ! -s "$err" ] || fail "standard error is not empty"
    head -1 "$out" | grep -q "^usage: $name " || fail "the help does not start with the usage line"
    grep -q -- '--version' "$out" || fail "the help does not list --version"
    grep -q '^Exit status' "$out" || fail "the help does not give the exit statuses"
    ;;
version)
    [ ! -s "$err" ] || fail "standard error is not empty"
    grep -qx "$name [0-9][0-9.]*" "$out" || fail "not \"$name VERSION\""
    ;;
bad-option)
    [ ! -s "$out" ] || fail "standard output is not empty"
    [ "$(sed -n 1p "$err")" = "$name: unknown option \"--no-such-option\"" ] || fail "no error line naming the option"
    sed -n 2p "$err" | grep -q "^usage: $name " || fail "no usage line after the error"
    [ "$(wc -l < "$err")" -eq 2 ] || fail "more than the error and the usage line"
    ;;
bad-speed)
    [ ! -s "$out" ] || fail "standard output is not empty"
    [ "$(sed -n 1p "$err")" = "$name: --speed \"3\" is not one of 0.1, 0.25, 0.5, 1, 2, 5, 10, max" ] || fail "no error line naming the speed"
    ;;
bad-state)
    [ ! -s "$out" ] || fail "standard output is not empty"
    [ "$(cat "$err")" = "$name: \"$state\": field \"version\": 2 is not 1, the version this program reads" ] || fail "no error line naming the file and the field"
    ;;
esac
exit 0
