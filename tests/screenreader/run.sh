#!/usr/bin/env bash
# Runs the screen-reader client (client.py) against the real simulator: a
# private X server, a private D-Bus session with the accessibility bus, and
# the Python AT-SPI client a screen reader is built on.
#
#   run.sh SIMULATOR RECORDING      RECORDING: where to write what was heard
#
# Exits 77 (skipped) with the reason when the accessibility bus cannot start.
set -u
skip() { echo "SKIPPED: $*"; exit 77; }

if [ "${1-}" != --inside ]; then
    [ $# -eq 2 ] || { echo "usage: run.sh SIMULATOR RECORDING" >&2; exit 2; }
    for tool in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    /usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null ||
        skip "the Python AT-SPI bindings (python3-pyatspi) are not installed"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- "$0" --inside "$@"
fi
shift

# The accessibility bus of this session, and the switch that tells
# applications a screen reader listens.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher=$!
trap 'kill "$launcher" 2>/dev/null' EXIT
# It may be slow to come on a loaded machine: polled for up to two minutes.
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
for _ in $(seq 1200); do
    bus_up && break
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
done
bus_up || skip "the accessibility bus did not start"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    skip "the accessibility bus cannot be enabled"

# The simulator's own leaks are the sanitized unit tests' business; here the
# platform's D-Bus and accessibility libraries would be counted too.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
/usr/bin/python3 "$(dirname "$0")/client.py" "$@" 2> >(grep -v -e 'dbus-daemon' -e 'SpiRegistry' >&2)
