#!/usr/bin/env bash
# A program refusing hostile input: a file name with an escape sequence, a
# newline or bytes that are no UTF-8, a huge argument, a state file with a
# huge number or field name. Whatever it echoes comes back escaped and cut:
# the error is one line of bounded length, UTF-8 with no control character,
# and it shows the input's start escaped. No display is needed: each is
# refused before the platform starts.
#
#   hostile-input.sh SEKVAR-TRACE SEKVAR-SIMULATOR SEKVAR-SCREENSHOT WORK-FOLDER CASE
set -u
trace=$1 simulator=$2 screenshot=$3 work=$4 case=$5
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAIL ($case): $*" >&2; echo "--- standard error:" >&2; head -c 3000 err >&2; exit 1; }

state() {  # TICK FIELDS: a state file with this tick and only these fields, refused at the first bad one
    printf '{"format": "sekvar-state", "version": 1, "tick": %s, "state": {%s}}\n' "$1" "$2"
}
long=$(printf 'x%.0s' $(seq 1000))
escape=$'st\e[31mate.json' newline=$'first\nsecond.in' notutf8=$'\xff\xfe\xc3.json'

case $case in
state-escape)      run=("$trace" --state "$escape") shown='"st\x1b[31mate.json"' ;;
state-newline)     run=("$trace" --state "$newline") shown='"first\x0asecond.in"' ;;
state-not-utf8)    run=("$trace" --state "$notutf8") shown='"\xff\xfe\xc3.json"' ;;
state-long-name)   run=("$trace" --state "$long") shown='..."xxxxxxxxxx' ;;
state-huge-number) state "$(head -c 60000 /dev/zero | tr '\0' 9)" '' > huge.json
                   run=("$trace" --state huge.json) shown='field "tick": 9999999999' ;;
state-long-field)  state 0 "\"$(head -c 10000 /dev/zero | tr '\0' F)\": 1" > field.json
                   run=("$trace" --state field.json) shown='field "FFFFFFFFFF' ;;
exercise-escape)   run=("$trace" --exercise "$escape") shown='"st\x1b[31mate.json"' ;;
exercise-long)     run=("$trace" --exercise "$long") shown='..."xxxxxxxxxx' ;;
simulator-state)   run=("$simulator" --state "$newline") shown='"first\x0asecond.in"' ;;
simulator-play)    run=("$simulator" --play "$escape") shown='"st\x1b[31mate.json"' ;;
simulator-play-long) run=("$simulator" --play "$long") shown='..."xxxxxxxxxx' ;;
screenshot-rewind) run=("$screenshot" --rewind "$escape$long" out.png) shown='--rewind "st\x1b[31mate.jsonxxx' ;;
*) echo "unknown case $case" >&2; exit 1 ;;
esac
"${run[@]}" < /dev/null > /dev/null 2> err
status=$?
[ "$status" -eq 2 ] || fail "exit status $status, expected 2"
[ "$(wc -l < err)" -eq 1 ] || fail "not one line"
[ "$(wc -c < err)" -le 300 ] || fail "$(wc -c < err) bytes, more than 300"
iconv -f UTF-8 -t UTF-8 err > /dev/null 2>&1 || fail "not UTF-8"
! head -c -1 err | LC_ALL=C grep -q '[[:cntrl:]]' || fail "a control character"
grep -qF -- "$shown" err || fail "does not show $shown"
exit 0
