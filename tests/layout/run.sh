#!/usr/bin/env bash
# The real simulator with the station (--instructor) under a real window
# manager (openbox) on a private X server of each size given: both windows
# lie wholly on the screen and do not overlap, or the station is the one
# window, holding the device. On the first size, the station moved and
# resized by the user is remembered: closing it writes exactly one file, the
# station's settings, and opening it again puts it where it was left; a run
# in which the user changed nothing writes no file.
#
#   run.sh SIMULATOR WIDTHxHEIGHT...
#
# Exits 77 (skipped) with the reason when a tool it needs is not installed.
set -u
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED ($size): $*"; failed=1; }

if [ "${1-}" != --inside ]; then
    [ $# -ge 2 ] || { echo "usage: run.sh SIMULATOR WIDTHxHEIGHT..." >&2; exit 2; }
    for tool in xvfb-run openbox xdotool xwininfo xprop; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    simulator=$1
    shift
    status=0
    first=yes
    for size in "$@"; do
        xvfb-run -a -s "-screen 0 ${size}x24" bash "$0" --inside "$simulator" "$size" "$first" || status=1
        first=no
    done
    exit $status
fi
simulator=$2 size=$3 first=$4
width=${size%x*} height=${size#*x}
failed=0
home=$(mktemp -d)
cleanup() {
    [ -n "${program-}" ] && kill "$program" 2>/dev/null
    [ -n "${wm-}" ] && kill "$wm" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config"

openbox --config-file /dev/null >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

start() {
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR='' "$simulator" --instructor --paused 2>/dev/null &
    program=$!
    station=
    for _ in $(seq 100); do
        station=$(xdotool search --onlyvisible --name '^Stanowisko instruktora$' 2>/dev/null | head -1)
        [ -n "$station" ] && break
        sleep 0.1
    done
    sleep 1  # the station settles once the window manager has framed it
    device=$(xdotool search --onlyvisible --name '^Symulator Sekvar' 2>/dev/null | head -1)
}

# A window's frame as "left top right bottom", the window manager's border
# (_NET_FRAME_EXTENTS: left, right, top, bottom) included.
frame() {
    local el er et eb x y w h
    read -r el er et eb <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')"
    read -r x y w h <<<"$(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print x, y, w, h }')"
    echo $((x - ${el:-0})) $((y - ${et:-0})) $((x + w - 1 + ${er:-0})) $((y + h - 1 + ${eb:-0}))
}

on_screen() {
    read -r l t r b <<<"$2"
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -lt "$width" ] && [ "$b" -lt "$height" ] ||
        fail "the $1 ($2) is not wholly on the ${width}x${height} screen"
}

# Checks the windows as they stand and prints the station's frame.
check_windows() {
    [ -n "$station" ] || { fail "the station did not open"; return; }
    local s d
    s=$(frame "$station")
    on_screen station "$s"
    if [ -z "$device" ]; then
        echo "$size: one window, the station holding the device: $s"
        return
    fi
    d=$(frame "$device")
    on_screen "device window" "$d"
    read -r sl st sr sb <<<"$s"
    read -r dl dt dr db <<<"$d"
    if [ "$sl" -le "$dr" ] && [ "$dl" -le "$sr" ] && [ "$st" -le "$db" ] && [ "$dt" -le "$sb" ]; then
        fail "the station ($s) overlaps the device window ($d)"
    fi
    echo "$size: device $d, station $s"
}

written() { (cd "$home" && find . -mindepth 1 -not -type d | sort); }

start
check_windows
if [ -z "$device" ]; then
    # Closing the one window gives the device its own window back.
    timeout 30 xdotool windowactivate --sync "$station" key --clearmodifiers ctrl+w
    for _ in $(seq 50); do
        device=$(xdotool search --onlyvisible --name '^Symulator Sekvar' 2>/dev/null | head -1)
        [ -n "$device" ] && break
        sleep 0.1
    done
    [ -n "$device" ] || fail "closing the station did not give the device its window back"
fi
# Closing the device window ends the program; nothing was changed, so nothing
# is written. On a loaded machine the key may come before the window manager
# has made the window active, so it is sent again until the program ends,
# for a minute at most.
for _ in $(seq 12); do
    timeout 10 xdotool windowactivate --sync "$device" key --clearmodifiers alt+F4 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$program" 2>/dev/null || break 2
        sleep 0.1
    done
done
if kill -0 "$program" 2>/dev/null; then
    fail "closing the device window did not end the program"
    kill "$program"
fi
wait "$program" 2>/dev/null
program=
[ -z "$(written)" ] || fail "a run with nothing changed wrote: $(written)"

if [ "$first" = yes ] && [ "$failed" = 0 ]; then
    start
    # The user makes the station smaller and moves it below the device's top.
    timeout 30 xdotool windowsize --sync "$station" 420 620 windowmove --sync "$station" $((width - 440)) 100
    sleep 0.5
    moved=$(frame "$station")
    timeout 30 xdotool windowactivate --sync "$station" key --clearmodifiers ctrl+w
    sleep 0.5
    [ "$(written)" = "./config/sekvar/station.conf" ] || fail "closing the station wrote: $(written)"
    timeout 30 xdotool windowactivate --sync "$device" key --clearmodifiers F2
    sleep 1
    station=$(xdotool search --onlyvisible --name '^Stanowisko instruktora$' | head -1)
    [ "$(frame "$station")" = "$moved" ] || fail "the station opened at $(frame "$station"), not where it was left ($moved)"
    check_windows
fi
exit $failed
