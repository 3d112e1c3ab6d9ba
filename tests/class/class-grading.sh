#!/usr/bin/env bash
# sekvar-trace --class grades the folder group/: its exit statuses, the CSV
# (expected.csv, byte for byte), the HTML folder (well-formed, every link to
# a file written, the same on a second run) and the xAPI statements
# (xapi_check.py, which must refuse each of them broken).
#
#   class-grading.sh SEKVAR-TRACE TESTS-CLASS-FOLDER
set -u
trace=$1 here=$2
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/group" "$work/group"
group=$work/group

fail() { echo "FAIL $*"; status=1; }

# expect NAME STATUS ARGS...: the run exits with STATUS; its standard error is left in $work/err.
expect() {
    local name=$1 want=$2
    shift 2
    "$trace" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" = "$want" ] || { fail "$name: exit status $got, not $want"; head -5 "$work/err"; }
}

# ---- Some sessions cannot be graded: each listed, the rest graded ----
expect "bad sessions listed" 1 --class "$group" --csv "$work/class.csv" --exercise zanik-u2
cmp -s "$work/class.csv" "$here/expected.csv" || { fail "CSV differs from expected.csv"; diff "$work/class.csv" "$here/expected.csv"; }
printf '%s\n' 'sekvar-trace: "nowak-inny-tekst.txt": the exercise file "'"$group"'/moje-cwiczenie.txt" is not the one the session was sat with: its SHA-256 differs' \
    'sekvar-trace: "nowak-zly-wiersz.txt": line 8: unknown control "Button99"' >"$work/want-err"
cmp -s "$work/err" "$work/want-err" || { fail "the sessions not graded"; diff "$work/err" "$work/want-err"; }
expect "old session without --exercise" 1 --class "$group" --csv -
grep -qx 'sekvar-trace: "stara-sesja.txt": the session names no exercise (no "ćwiczenie" line); give one with --exercise' \
    "$work/err" || fail "the old session is not listed with its reason"
[ "$(wc -l <"$work/out")" = 6 ] || fail "not a header and five records on standard output"

# ---- Every session graded ----
mkdir "$work/good"
cp "$group"/kowalski-*.txt "$group"/zolc-*.txt "$group/żółć zanik-u1.txt" "$group/moje-cwiczenie.txt" "$work/good/"
expect "all graded" 0 --class "$work/good" --csv /dev/null
[ -s "$work/err" ] && fail "all graded: something on standard error: $(head -1 "$work/err")"

# ---- The HTML folder ----
expect "html" 1 --class "$group" --html "$work/html"
index=$work/html/index.html
[ -f "$index" ] || fail "no index.html"
for page in "$index" "$work"/html/reviews/*.html; do
    xmllint --noout "$page" 2>"$work/xml" || { fail "$(basename "$page") is not well-formed"; head -3 "$work/xml"; }
done
[ "$(ls "$work/html/reviews" | wc -l)" = 5 ] || fail "not a review page a graded session"
# Every link of the index leads to a file written, and every review is linked.
python3 - "$index" <<'PY' || fail "links of the index"
import os, re, sys, urllib.parse
index = sys.argv[1]
folder = os.path.dirname(index)
links = set(urllib.parse.unquote(h) for h in re.findall(r'href="([^"]*)"', open(index, encoding="utf-8").read()))
missing = [l for l in links if not os.path.isfile(os.path.join(folder, l))]
reviews = set("reviews/" + f for f in os.listdir(os.path.join(folder, "reviews")))
if missing or reviews - links:
    print("missing:", missing, "not linked:", reviews - links)
    sys.exit(1)
PY
# A built-in exercise's session is reviewed beside the exercise's model solution.
grep -lF 'Przebieg ucznia i rozwiązanie wzorcowe' "$work"/html/reviews/*.html | grep -q zanik-u1 \
    || fail "no review of a built-in exercise's session shows its model solution"
# The cell links the best of the trainee's attempts; the rules' table tallies rule 19:
# asked twice, once right; in two runs, one passed.
for text in '<a href="reviews/kowalski-zanik-u2-2.html">100</a> (2 podejścia)' '<h2>Reguły automatu</h2>' \
    '<tr><td data-sort="19">19</td><td data-sort="1">1</td><td data-sort="2">2</td><td data-sort="1">1</td><td data-sort="2">2</td></tr>'; do
    grep -qF "$text" "$index" || fail "no $text in the index"
done
for text in '<th scope="row">Kowalski, Jan &quot;Kuba&quot;</th>' '(2 podejścia)' \
    '<li><b>nowak-zly-wiersz.txt</b>: line 8: unknown control &quot;Button99&quot;</li>'; do
    grep -qF "$text" "$index" || fail "no $text in the index"
done
expect "html again" 1 --class "$group" --html "$work/html2"
diff -r "$work/html" "$work/html2" >/dev/null || fail "a second run writes other pages"

# ---- The xAPI statements ----
expect "xapi" 1 --class "$group" --xapi "$work/class.json" --xapi-home https://lms.szkola.example/sekvar
checker=$here/xapi_check.py
python3 "$checker" "$work/class.json" || fail "the statements break the rules"
python3 "$checker" --broken "$work/class.json" || fail "the checker let a broken statement through"
python3 - "$work/class.json" <<'PY' || fail "the statements"
import json, sys
statements = json.load(open(sys.argv[1], encoding="utf-8"))
verbs = [s["verb"]["id"].rsplit("/", 1)[1] for s in statements]
assert verbs == ["completed", "passed", "completed", "failed", "completed", "passed", "completed", "passed",
                 "completed", "failed"], verbs
passed = statements[1]
assert passed["actor"]["account"] == {"homePage": "https://lms.szkola.example/sekvar/", "name": 'Kowalski, Jan "Kuba"'}
assert passed["object"]["id"] == "https://lms.szkola.example/sekvar/exercises/zanik-u1", passed["object"]["id"]
assert passed["result"]["score"] == {"scaled": 1, "raw": 100, "min": 0, "max": 100}
assert passed["actor"]["name"] == 'Kowalski, Jan "Kuba"', passed["actor"]
assert passed["object"]["definition"]["name"] == {"pl-PL": "Zanik U1: przewidywanie przełączenia"}, passed["object"]
assert passed["timestamp"] == "2027-01-04T10:00:00+01:00", passed["timestamp"]  # the heading's offset kept
assert statements[3]["timestamp"] == "2027-01-04T09:00:00"  # a heading with no offset: local time as it is
failed = statements[3]["result"]
assert failed["score"]["scaled"] == 0.35 and failed["success"] is False, failed
PY

# ---- Bad options: status 2, nothing written ----
expect "no output" 2 --class "$group"
expect "csv without class" 2 --csv "$work/x.csv"
expect "folder missing" 2 --class "$work/missing" --csv "$work/x.csv"
expect "bad home" 2 --class "$group" --xapi "$work/x.json" --xapi-home lms.example
expect "home without xapi" 2 --class "$group" --csv "$work/x.csv" --xapi-home https://lms.example/
expect "both to standard output" 2 --class "$group" --csv - --xapi -
expect "with a timeline" 2 --class "$group" --csv "$work/x.csv" --timeline
expect "exercise refused" 2 --class "$group" --csv "$work/x.csv" --exercise brak-takiego
[ -e "$work/x.csv" ] || [ -e "$work/x.json" ] && fail "a bad command line wrote a file"

# ---- An output that cannot be written ----
mkdir "$work/folder.csv"
expect "csv into a folder" 1 --class "$work/good" --csv "$work/folder.csv"
touch "$work/a-file"
expect "html into a file" 1 --class "$work/good" --html "$work/a-file"
[ -s "$work/a-file" ] && fail "the file in the way of the HTML folder was written"

exit $status
