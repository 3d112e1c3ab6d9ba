#!/usr/bin/env bash
# sekvar-trace --state from states at the largest values the reader takes:
# the last tick, the supplies' counters at their type's largest, the rules'
# counters at their largest count, every delay at 10 s. Each is played on for
# a few hundred ticks, with the timeline and the diagram, and must end well:
# under the sanitizer build any overflow ends the run with a report. The
# simulator plays the same from the first, its station open, offscreen.
#
#   trace-extremes.sh SEKVAR-TRACE SEKVAR-SIMULATOR NORMAL-OPERATION-STATE WORK-FOLDER
set -u
trace=$1 simulator=$2 normal=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen
status=0
fail() { echo "FAIL $*"; status=1; }

most=2147483647
largest() {  # SUPPLIES-ON: normal operation at the largest values, with these supplies switched on
    sed -e "s/\"tick\": .*,/\"tick\": 1000000000000,/" \
        -e "s/\"SupplyOn\": .*,/\"SupplyOn\": [$1],/" \
        -e "s/\"LossTicks\": .*,/\"LossTicks\": [$most, $most, $most],/" \
        -e "s/\"ReturnTicks\": .*,/\"ReturnTicks\": [$most, $most, $most],/" \
        -e "s/\"\(Loss\|Return\|Open\|Close\)DelayMs\": .*,/\"\1DelayMs\": 10000,/" \
        -e "s/\"\(Loss\|Return\|Open\|Close\)DelayTicks\": .*,/\"\1DelayTicks\": 100,/" \
        -e "s/\"\(Loss\|Return\|Open\|Close\)DelayText\": .*,/\"\1DelayText\": \"10000\",/" \
        -e "s/\"OpenTicks\": .*,/\"OpenTicks\": 99,/" \
        -e "s/\"CloseTicks\": .*/\"CloseTicks\": 99/" "$normal"
}
largest "true, true, true" > all-on.json
largest "false, true, false" > u2-only.json
# The losses and returns of U1 make the rules count on from 99.
scenario=$'tick 3\nclick Button12\ntick 250\nstate\nclick Button11\ntick 250\nclick Button14\ntick 250\nstate'

# Every line of a timeline at or after the state's tick, as a tick and its time in ms.
lines='$1 != "takt" || $2 < 1000000000000 || $3 != $2 * 100 { bad = 1 } END { exit bad }'

for state in all-on u2-only; do
    grep -q '"OpenTicks": 99,' "$state.json" && grep -q '"tick": 1000000000000,' "$state.json" \
        || fail "$state: the state was not made from $normal"
    for mode in state timeline svg; do
        case $mode in
        state) args=() ;;
        timeline) args=(--timeline) ;;
        svg) args=(--svg "$state.svg") ;;
        esac
        "$trace" --state "$state.json" "${args[@]}" <<< "$scenario" > "$state.$mode.out" 2> "$state.$mode.err"
        got=$?
        [ "$got" = 0 ] || fail "$state with --$mode: exit status $got"
        [ ! -s "$state.$mode.err" ] || { fail "$state with --$mode: standard error:"; head -c 2000 "$state.$mode.err"; }
    done
    grep -q '^{"ticks":1000000000753,' "$state.state.out" || fail "$state: the run did not end at tick 1000000000753"
    awk "$lines" "$state.timeline.out" \
        || fail "$state: a timeline line before the state's tick or with another time"
    grep -q '</svg>' "$state.svg" || fail "$state: no diagram"
done

grep -v '^state$' <<< "$scenario" > scenario.in
"$simulator" -platform offscreen --instructor --state all-on.json --play scenario.in --speed max --save-log log.txt \
    --quit 2> simulator.err
got=$?
[ "$got" = 0 ] || { fail "the simulator: exit status $got"; head -c 2000 simulator.err; }
grep -q '^takt 1000000000503 .*Button14' log.txt || fail "the simulator's log misses the last click"
awk "$lines" log.txt || fail "the simulator's log: a line before the state's tick or with another time"
exit $status
