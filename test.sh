#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest.
#   ./test.sh             the Release build, in build/
#   ./test.sh --sanitize  the same suite built with AddressSanitizer and
#                         UndefinedBehaviorSanitizer, in build-sanitize/; any
#                         report, a leak included, fails the test it came from
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
case "${1-}" in
    "") build=build ;;
    --sanitize) build=build-sanitize ;;
    *) echo "usage: ./test.sh [--sanitize] (unknown option \"$1\")" >&2; exit 2 ;;
esac
# The screen-reader test runs the simulator on a private X server under a
# private D-Bus session with the accessibility bus, read by a Python client.
SEKVAR_PACKAGES+=(xvfb xauth dbus at-spi2-core python3-pyatspi)
# The windows' layout test runs it under a real window manager, measured and
# driven as a user would: openbox, xdotool, and xwininfo and xprop (x11-utils).
SEKVAR_PACKAGES+=(openbox xdotool x11-utils)
sekvar_install_packages
if [ "$build" = build-sanitize ]; then
    sekvar_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEKVAR_SANITIZE=ON
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
else
    sekvar_configure "$build"
fi
cmake --build "$build" -j"$(nproc)"
exec ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
