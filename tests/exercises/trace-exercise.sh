#!/usr/bin/env bash
# sekvar-trace --exercise grades a session: passed exits 0, failed 1, and a
# bad session or exercise 2 with one line on standard error; the review
# tells the verdict.
#
#   trace-exercise.sh SEKVAR-TRACE DATA-FOLDER STATES-FOLDER
set -u
trace=$1 data=$2 states=$3
status=0
errors=$(mktemp)
# The exercise that starts from a state file, in a folder of its own with the
# state it names, within that folder.
from_file=$(mktemp -d)
trap 'rm -f "$errors"; rm -rf "$from_file"' EXIT
mkdir "$from_file/stany" && cp "$states/praca-normalna.json" "$from_file/stany/" \
    && cp "$data/zanik-u2-z-pliku.txt" "$from_file/" || exit 1

# expect NAME STATUS EXERCISE SESSION [TEXT]: the run exits with STATUS and
# prints TEXT (on standard output for 0 and 1, standard error for 2).
expect() {
    local name=$1 want=$2 exercise=$3 session=$4 text=${5:-}
    local out err got
    out=$("$trace" --exercise "$exercise" <<< "$session" 2>"$errors")
    got=$?
    err=$(cat "$errors")
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: exit status $got, not $want"; echo "$err" | head -5; status=1; return
    fi
    local where=$out
    [ "$want" = 2 ] && where=$err
    if [ -n "$text" ] && [[ "$where" != *"$text"* ]]; then
        echo "FAIL $name: no \"$text\" in"; echo "$where" | head -40; status=1
    fi
    if [ "$want" = 2 ] && [ "$(echo "$err" | wc -l)" != 1 ]; then
        echo "FAIL $name: not one line on standard error"; echo "$err"; status=1
    fi
}

fault=$'tick 10\nclick Button14'
for exercise in "$data/zanik-u2.txt" "$from_file/zanik-u2-z-pliku.txt"; do
    expect "passed $(basename "$exercise")" 0 "$exercise" "$fault"$'\nanswer W2\ntick 50' \
        "Wynik: zaliczone, 100 z 100 punktów (próg 60)"
done
# The session ends before the goal: the run goes on alone to it.
expect "played on to the goal" 0 "$data/zanik-u2.txt" "$fault"$'\nanswer W2' "Zakończenie: cel osiągnięty"
# Manual operation: the automat does nothing (so the right answer is "brak")
# and the deadline passes.
expect "failed" 1 "$data/zanik-u2.txt" $'click Button17\n'"$fault"$'\nanswer W2\nhint\ntick 100' \
    "Wynik: niezaliczone, 70 z 100 punktów (próg 60)"
expect "no answer" 0 "$data/zanik-u2.txt" "$fault"$'\ntick 50' "bez odpowiedzi; poprawna W2"
expect "answer with no question" 2 "$data/zanik-u2.txt" $'tick 3\nanswer W2' "line 2: no question is open"
expect "fault not clicked" 2 "$data/zanik-u2.txt" $'tick 30' \
    "line 1: the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 10 was not clicked"
# A fault at 0 s is left to the grader by an empty session, as a later one
# is, and missed by a session that ticks on without its click.
expect "fault at the start left to the grader" 0 "$data/zanik-u2-od-startu.txt" "" \
    "Wynik: zaliczone, 100 z 100 punktów (próg 60)"
expect "fault at the start clicked" 0 "$data/zanik-u2-od-startu.txt" $'click Button14\ntick 50' "Zakończenie: cel osiągnięty"
expect "fault at the start not clicked" 2 "$data/zanik-u2-od-startu.txt" $'tick 30' \
    "line 1: the session does not follow the exercise: \"Wył. U2\" (Button14) due at tick 0 was not clicked"
expect "bad line" 2 "$data/zanik-u2.txt" $'tick 3\nclick Button99' "line 2: "
expect "bad answer" 2 "$data/zanik-u2.txt" "$fault"$'\nanswer W2 W3' "answer takes one word"
expect "bad line after the end" 2 "$data/zanik-u2.txt" "$fault"$'\nanswer W2\ntick 50\nclick Button99' "unknown control"
# A question opens after its tick and every fault due then, and stands open
# until answered: the device takes no click then, not even a key or a page.
loss_u1=$'tick 50\nclick Button12'
expect "answer before the fault" 2 zanik-u1 $'tick 50\nanswer brak\nanswer brak\nanswer brak\nclick Button12\ntick 100' \
    "line 2: no question is open"
expect "answer between the faults" 2 powrot-po-zaniku-calkowitym $'tick 30\nclick Button11\nanswer W1' \
    "line 3: no question is open"
expect "answer after the faults" 1 powrot-po-zaniku-calkowitym $'tick 30\nclick Button11\nclick Button15\nanswer W1' \
    "odpowiedź W1; poprawna W1"
for control in Button17 Button4 BitBtn1 BitBtn2 SpeedButton3; do
    expect "click $control while a question is open" 2 zanik-u1 "$loss_u1"$'\nanswer W1\nclick '"$control" \
        "line 4: a question is open"
done
expect "click after the last answer" 0 zanik-u1 "$loss_u1"$'\nanswer W1\nanswer 19\nanswer 700\nclick BitBtn2\ntick 7' \
    "odpowiedź 700; poprawna 700"
# The answers are those of the moment asked: the return of U1 after the long
# dip, before anything is clicked.
dips=$'tick 50\nclick Button12\ntick 3\nclick Button11\ntick 7\nanswer brak\ntick 90\nclick Button12\ntick 10\nclick Button11'
expect "answers fixed when asked" 1 zapady-napiecia "$dips"$'\nanswer brak\nanswer brak\nanswer brak\ntick 40' \
    "Wynik: niezaliczone, 45 z 100 punktów (próg 60)"
expect "manual operation while asked" 2 zapady-napiecia "$dips"$'\nclick Button17\nanswer brak' \
    "line 11: a question is open"
# A session that ends with a question open: the question costs its points.
expect "ends with a question open" 0 "$data/zanik-u2.txt" "$fault" \
    "Wynik: zaliczone, 80 z 100 punktów (próg 60)"
expect "unknown exercise" 2 "$data/nie-ma.txt" "" "nie-ma.txt"
"$trace" --exercise "$data/zanik-u2.txt" --timeline < /dev/null 2>/dev/null
[ $? = 2 ] || { echo "FAIL --exercise with --timeline is not refused"; status=1; }
"$trace" --list-exercises > /dev/null || { echo "FAIL --list-exercises exited with $?"; status=1; }
exit $status
