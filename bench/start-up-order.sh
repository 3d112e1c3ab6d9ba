#!/usr/bin/env bash
# Writes app/start-up.order: the functions of sekvar-simulator that run while
# it starts and while it stands idle, as callgrind saw them in one run under
# an X server of its own. The link lays these out together at the front of
# the program's code (app/CMakeLists.txt), so that a start maps a few pages
# of it instead of most of them. The names are sorted, so that a change of
# the list shows as lines added and removed; a name that is gone does no
# harm, and a function missing from the list only costs a page. Run it after
# a change that moves what runs at start, then look at the difference.
#
# usage: bench/start-up-order.sh [SECONDS]   (how long the simulator runs; default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "error: SECONDS \"$seconds\" is not a whole number of seconds" >&2; exit 2; }

if [ -z "${SEKVAR_ORDER_OUT:-}" ]; then
    source tools/setup.sh
    SEKVAR_PACKAGES+=(valgrind xvfb xauth python3)
    sekvar_install_packages
    sekvar_configure build-order -DSEKVAR_BUILD_TESTS=OFF
    cmake --build build-order -j"$(nproc)" --target sekvar-simulator >/dev/null
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    SEKVAR_ORDER_OUT=$out xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$seconds"
    program=$PWD/build-order/app/sekvar-simulator
    {
        echo "# The functions that run as sekvar-simulator starts and stands idle, made by"
        echo "# bench/start-up-order.sh; the link lays them out first (app/CMakeLists.txt)."
        python3 - "$out/callgrind.out" "$program" <<'PY'
import re, sys
# In callgrind's output a "fn=" line names a function of the object of the
# last "ob=" line; names and objects are given once, then referred to by number.
names, objects, object, found = {}, {}, None, set()
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    match = re.match(r"(c?)(ob|fn)=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
    if not match:
        continue
    called, kind, number, name = match.groups()
    table = objects if kind == "ob" else names
    if name:
        table[number] = name
    if called:
        continue
    if kind == "ob":
        object = objects.get(number)
    elif object == sys.argv[2]:
        found.add(names[number].split("'")[0])
# Only names of symbols: not callgrind's "(below main)" nor bare addresses.
symbols = (name for name in found if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_.$]*", name))
print("\n".join(sorted(symbols)))
PY
    } >app/start-up.order
    git --no-pager diff --stat -- app/start-up.order
    exit 0
fi

valgrind --tool=callgrind --demangle=no --callgrind-out-file="$SEKVAR_ORDER_OUT/callgrind.out" \
    build-order/app/sekvar-simulator >/dev/null 2>&1 &
pid=$!
sleep "$seconds"
kill -TERM "$pid"
wait "$pid" || true
