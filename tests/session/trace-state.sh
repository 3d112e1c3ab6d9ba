#!/usr/bin/env bash
# sekvar-trace --state starts where the state file's scenario left off: a
# scenario played from each ready state prints what the state's own scenario
# followed by it prints, tick number included.
#
#   trace-state.sh SEKVAR-TRACE STATES-FOLDER
set -u
trace=$1 states=$2
more=$'state\nclick Button12\ntick 30\nclick BitBtn2\nclick BitBtn1\ntick 3\nclick Button11\ntick 30\nstate'
status=0
for json in "$states"/*.json; do
    name=$(basename "$json" .json)
    from_state=$("$trace" --state "$json" <<< "$more") || { echo "FAIL $name: sekvar-trace --state exited with $?"; status=1; continue; }
    whole=$( { cat "$states/$name.in"; echo "$more"; } | "$trace" | tail -n 2) || { echo "FAIL $name: sekvar-trace exited with $?"; status=1; continue; }
    if [ "$from_state" != "$whole" ]; then
        echo "FAIL $name: the run from the state file differs from the whole run"
        diff <(echo "$whole") <(echo "$from_state") | head -20
        status=1
    fi
done
exit $status
