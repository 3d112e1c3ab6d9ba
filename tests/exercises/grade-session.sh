#!/usr/bin/env bash
# Grades a trainee's session of a built-in exercise with sekvar-trace and
# checks the verdict by the exit status: 0 passed, 1 failed (2 is bad input,
# never what a session here expects). On a wrong verdict it shows the review
# and whatever went to standard error, so the failing ctest says why.
#
#   grade-session.sh SEKVAR-TRACE NAME SESSION EXPECTED-STATUS
set -u
trace=$1 name=$2 session=$3 expected=$4
review=$(QT_QPA_PLATFORM=offscreen "$trace" --exercise "$name" < "$session" 2>&1)
status=$?
if [ "$status" -ne "$expected" ]; then
    echo "FAIL $name with $(basename "$session"): sekvar-trace --exercise exited with $status, expected $expected"
    echo "$review"
    exit 1
fi
exit 0
