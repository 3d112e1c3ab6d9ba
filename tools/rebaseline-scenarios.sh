#!/usr/bin/env bash
# Regenerates the expected output of every golden scenario from a build:
# tests/scenarios/cases/NAME.out from standard output and, for a case that the
# trace refuses (exit status 2), NAME.err from its "sekvar-trace:" line.
# Review the result with `git diff tests/scenarios/cases` before committing.
#
#   tools/rebaseline-scenarios.sh BUILD_DIR
set -euo pipefail

usage="usage: tools/rebaseline-scenarios.sh BUILD_DIR (a build directory holding tools/trace/sekvar-trace)"
if [[ $# -ne 1 || -z "$1" ]]; then
    echo "$usage" >&2
    exit 2
fi
trace="$1/tools/trace/sekvar-trace"
if [[ ! -d "$1" || ! -x "$trace" ]]; then
    echo "rebaseline-scenarios: no trace executable at $trace; $usage" >&2
    exit 2
fi

cases="$(cd "$(dirname "$0")/../tests/scenarios" && pwd)/cases"
list="$cases/../CMakeLists.txt"
export QT_QPA_PLATFORM=offscreen

stderr_file="$(mktemp)"
out_file="$(mktemp)"
trap 'rm -f "$stderr_file" "$out_file"' EXIT

failed=0
for input in "$cases"/*.in; do
    name="$(basename "$input" .in)"
    if ! grep -Eq "^[[:space:]]*$name[[:space:]]*$" "$list"; then
        echo "note: $name is not listed in tests/scenarios/CMakeLists.txt" >&2
    fi

    status=0
    "$trace" <"$input" >"$out_file" 2>"$stderr_file" || status=$?
    error_lines="$(grep '^sekvar-trace:' "$stderr_file" || true)"
    case "$status" in
        0)
            if [[ -n "$error_lines" ]]; then
                echo "error: $name: exit status 0 with an error line: $error_lines" >&2
                failed=1
                continue
            fi
            cp "$out_file" "$cases/$name.out"
            if [[ -e "$cases/$name.err" ]]; then
                rm "$cases/$name.err"
                echo "note: $name is no longer refused; removed $name.err" >&2
            fi
            ;;
        2)
            if [[ -z "$error_lines" || "$error_lines" == *$'\n'* ]]; then
                echo "error: $name: exit status 2 without exactly one sekvar-trace: line" >&2
                failed=1
                continue
            fi
            cp "$out_file" "$cases/$name.out"
            [[ -e "$cases/$name.err" ]] || echo "note: $name is now refused; wrote $name.err" >&2
            printf '%s\n' "$error_lines" >"$cases/$name.err"
            ;;
        *)
            echo "error: $name: exit status $status; files left unchanged" >&2
            sed 's/^/  /' "$stderr_file" >&2
            failed=1
            continue
            ;;
    esac
    echo "$name"
done
exit "$failed"
