#!/usr/bin/env bash
# sekvar-simulator --play SESSION --exercise NAME --save-review FILE, offscreen:
# the review of a long run as a PDF on A4 whose every word is 9 pt or more
# (the text 10 pt or more) and inside its page, the diagram cut into parts a
# page each, every page numbered; the same review as a well-formed HTML page;
# bad combinations refused with one line and exit status 2 before any window.
#
#   review-document.sh SEKVAR-SIMULATOR SESSIONS-FOLDER STATES-FOLDER WORK-FOLDER SOLUTIONS-FOLDER
set -u
simulator=$1 sessions=$2 states=$3 work=$4 solutions=$5
export QT_QPA_PLATFORM=offscreen
rm -rf "$work" && mkdir -p "$work"
status=0
fail() { echo "FAIL $*"; status=1; }

for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || { echo "FAIL no $tool (package poppler-utils)"; exit 1; }
done

long=$sessions/nastawy-zwlok.fail.in  # 40 s: three parts of the diagram
"$simulator" --play "$long" --exercise nastawy-zwlok --trainee "Jan Kowalski" --speed max --quit \
    --save-review "$work/review.pdf" 2>"$work/err.txt"
got=$?
[ "$got" = 0 ] || { fail "the PDF: exit status $got"; cat "$work/err.txt"; exit 1; }

info=$(pdfinfo "$work/review.pdf")
pages=$(sed -n 's/^Pages: *//p' <<< "$info")
grep -q '^Page size: *595 x 842 pts (A4)' <<< "$info" || fail "not A4: $(grep 'Page size' <<< "$info")"
[ "${pages:-0}" -ge 4 ] || fail "$pages pages, not the text and three parts of the diagram"

# The run's diagram in three parts, then both runs, the trainee's over the
# model solution's, in three parts too.
diagramPages=0 bothPages=0
for ((page = 1; page <= pages; page++)); do
    text=$(pdftotext -layout -f "$page" -l "$page" "$work/review.pdf" -)
    grep -q "strona $page z $pages" <<< "$text" || fail "page $page has no \"strona $page z $pages\""
    if grep -q "Wykres czasowy, część" <<< "$text"; then
        diagramPages=$((diagramPages + 1))
        grep -q "część $diagramPages z 3" <<< "$text" || fail "page $page is not part $diagramPages of 3"
    fi
    if grep -q "Uczeń na tle wzorca, część" <<< "$text"; then
        bothPages=$((bothPages + 1))
        [ "$diagramPages" = 3 ] || fail "page $page: both runs before the run's own diagram"
        grep -q "część $bothPages z 3" <<< "$text" || fail "page $page is not part $bothPages of 3 of both runs"
    fi
done
[ "$diagramPages" = 3 ] || fail "the diagram on $diagramPages pages, not 3"
[ "$bothPages" = 3 ] || fail "both runs on $bothPages pages, not 3"

all=$(pdftotext -layout "$work/review.pdf" -)
for said in "Uczeń" "Jan Kowalski" "nastawy-zwlok — Nastawy zwłok" "sekvar-simulator 1.0" "takt 200" \
    "dlaczego: reguła 24" "Zakończenie" "Przebieg ucznia i rozwiązanie wzorcowe" "Pierwsza rozbieżność" \
    "W2: u ucznia zamknięty, we wzorcu otwarty"; do
    grep -qF "$said" <<< "$all" || fail "no \"$said\" in the PDF"
done
grep -qE "Data +[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}" <<< "$all" || fail "no date in the heading"
grep -q "Button" <<< "$all" && fail "a control's name in the PDF"

# A session with a heading is reviewed as its heading tells: who sat it and when, not today.
headed=$sessions/../../class/group/kowalski-zanik-u1.txt
"$simulator" --play "$headed" --exercise zanik-u1 --speed max --quit --save-review "$work/headed.html" \
    2>"$work/err.txt" || fail "the headed session: exit status $?"
for said in 'Kowalski, Jan &quot;Kuba&quot;' '2027-01-04 10:00'; do
    grep -qF "$said" "$work/headed.html" || fail "no \"$said\" in the headed session's review"
done

# Each word's size from its box: the boxes of one font are its size times
# one factor, taken from the page number, drawn at 10 pt. Text pages (those
# with no part of the diagram) are held to 10 pt, the diagram to 9 pt.
pdftotext -bbox "$work/review.pdf" "$work/words.html"
awk '
    function attr(name,   v) { v = $0; sub(".*" name "=\"", "", v); sub("\".*", "", v); return v + 0 }
    /<page / { page++; width = attr("width"); height = attr("height") }
    /<word / {
        n++; p[n] = page; w[n] = $0; h[n] = attr("yMax") - attr("yMin")
        if (attr("xMin") < 0 || attr("yMin") < 0 || attr("xMax") > width || attr("yMax") > height)
            { print "outside page " page ": " $0; bad = 1 }
        if ($0 ~ />strona</) factor = h[n] / 10
        if ($0 ~ />czasowy,</ || $0 ~ />wzorca,</) diagram[page] = 1
    }
    END {
        if (!factor) { print "no page number"; exit 1 }
        for (i = 1; i <= n; i++) {
            least = diagram[p[i]] ? 9 : 10
            if (h[i] / factor < least - 0.05) { printf "%.1f pt on page %d: %s\n", h[i] / factor, p[i], w[i]; bad = 1 }
        }
        exit bad
    }' "$work/words.html" > "$work/small.txt" || { fail "words too small or outside the page:"; head -5 "$work/small.txt"; }

# The same review as an HTML page: no XML declaration inside, well-formed, the six parts as SVG.
"$simulator" --play "$long" --exercise nastawy-zwlok --speed max --quit --save-review "$work/review.html" 2>/dev/null ||
    fail "the HTML page: exit status $?"
grep -q "<?xml" "$work/review.html" && fail "an XML declaration in the HTML page"
[ "$(grep -c "<svg " "$work/review.html")" = 6 ] || fail "not six parts of the diagrams in the HTML page"
for said in "<h2>Przebieg ucznia i rozwiązanie wzorcowe</h2>" "<th>wzorzec</th>" "<h2>Pierwsza rozbieżność</h2>"; do
    grep -qF "$said" "$work/review.html" || fail "no \"$said\" in the HTML page"
done
if command -v xmllint >/dev/null; then
    xmllint --noout "$work/review.html" 2>"$work/xml.txt" || { fail "the HTML page is not well-formed:"; head -3 "$work/xml.txt"; }
fi

# refused NAME ARGS...: exit status 2, one line of the program's, nothing saved.
refused() {
    local name=$1
    shift
    rm -f "$work/refused.pdf"
    "$simulator" "$@" 2>"$work/err.txt"
    local got=$? said
    said=$(grep -c '^sekvar-simulator: ' "$work/err.txt")
    [ "$got" = 2 ] || fail "$name: exit status $got, not 2"
    [ "$said" = 1 ] || { fail "$name: $said lines, not one:"; cat "$work/err.txt"; }
    [ -e "$work/refused.pdf" ] && fail "$name: a review was saved"
}
out=(--save-review "$work/refused.pdf")
refused "exercise without a session" --exercise zanik-u1 --quit
refused "trainee without an exercise" --play "$long" --trainee X --quit
refused "review without an exercise" --play "$long" --quit "${out[@]}"
refused "review of another kind" --play "$long" --exercise nastawy-zwlok --quit --save-review "$work/review.txt"
refused "unknown exercise" --play "$long" --exercise no-such-exercise --quit "${out[@]}"
refused "state and exercise" --play "$long" --exercise nastawy-zwlok --state "$states/praca-normalna.json" --quit \
    "${out[@]}"
grep -q "with --exercise" "$work/err.txt" || fail "state and exercise: not told so"
# A session of another exercise: its line that does not fit this one is named.
refused "session of another exercise" --play "$solutions/zanik-u2.txt" --exercise zanik-u1 --quit "${out[@]}"
# (A long path is cut from its start, with a note of its length.)
grep -qE 'zanik-u2\.txt"( \(cut; [0-9]+ bytes in all\))?: line 7: no question is open' "$work/err.txt" ||
    fail "not told where the session was refused"

# A review that cannot be written ends the run with status 1.
"$simulator" --play "$long" --exercise nastawy-zwlok --speed max --quit --save-review "$work/missing/review.pdf" \
    2>/dev/null
got=$?
[ "$got" = 1 ] || fail "unwritable review: exit status $got, not 1"
exit $status
