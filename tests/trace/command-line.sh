#!/usr/bin/env bash
# Runs sekvar-trace once for one case of its command line and checks the exit
# status, what standard error says and what is left at the output path.
#
#   command-line.sh TRACE WORK CASE
#
# Exit 0 when the case holds, 1 when it does not, 77 when it cannot be run
# here (it needs root, or must not run as root).
set -u
trace=$1 work=$2 case=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen
printf 'click Button18\nclick Button11\ntick 3\nstate\n' > good.in
printf 'tick\nclick Button19\n' > bad.in
root=false; [ "$(id -u)" -eq 0 ] && root=true

fail() { echo "FAIL ($case): $*" >&2; echo "--- standard error:" >&2; cat err >&2; exit 1; }
skip() { echo "SKIP ($case): $*"; exit 77; }

# run [ENV=VALUE...] -- ARGS... : plays good.in unless $input names another file.
run() {
    "$trace" "$@" < "${input:-good.in}" > out 2> err
    status=$?
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_error() { [ "$(cat err)" = "$1" ] || fail "standard error is not exactly: $1"; }
expect_quiet() { [ ! -s err ] || fail "standard error is not empty"; }
expect_svg() { head -c 38 "$1" | grep -q '^<?xml version="1.0" encoding="UTF-8"?>' || fail "$1 holds no diagram"; }
expect_kind() {  # PATH test-flag description
    [ "$2" "$1" ] || fail "$1 is no longer $3"
}
no_leftovers() {
    local left
    left=$(find . -name '.sekvar-*' | head -1)
    [ -z "$left" ] || fail "temporary file left behind: $left"
}

case $case in
absent)
    run --svg new.svg
    expect_status 0; expect_quiet; expect_svg new.svg
    [ "$(stat -c %a new.svg)" = "$(umask -S >/dev/null; printf '%o' $((0666 & ~$(umask))))" ] || fail "new file's mode is $(stat -c %a new.svg)"
    ;;
regular-0640)
    echo old > run.svg; chmod 0640 run.svg
    run --svg run.svg
    expect_status 0; expect_quiet; expect_svg run.svg
    [ "$(stat -c %a run.svg)" = 640 ] || fail "mode became $(stat -c %a run.svg)"
    ;;
link)
    mkdir target; echo old > target/run.svg; ln -s target/run.svg link.svg
    run --svg link.svg
    expect_status 0; expect_quiet
    expect_kind link.svg -L "a symbolic link"; expect_svg target/run.svg
    ;;
dangling-link)
    mkdir target; ln -s target/made.svg link.svg
    run --svg link.svg
    expect_status 0; expect_quiet
    expect_kind link.svg -L "a symbolic link"; expect_svg target/made.svg
    ;;
link-loop)
    ln -s b.svg a.svg; ln -s a.svg b.svg
    run --svg a.svg
    expect_status 1; expect_error 'sekvar-trace: cannot write "a.svg": Too many levels of symbolic links'
    expect_kind a.svg -L "a symbolic link"
    ;;
fifo-with-reader)
    mkfifo pipe.svg
    timeout 20 cat pipe.svg > received &  # never waits for ever, even if the FIFO was replaced
    run --svg pipe.svg
    wait
    expect_status 0; expect_quiet
    expect_kind pipe.svg -p "a FIFO"; expect_svg received
    ;;
char-device)
    $root || skip "making a device node needs root"
    mknod null.svg c 1 3
    run --svg null.svg
    expect_status 0; expect_quiet; expect_kind null.svg -c "a character device"
    ;;
full-device)
    # A device of our own when we may make one, so a faulty build cannot replace the system's.
    device=/dev/full
    $root && { mknod full c 1 7; device=full; }
    run --svg "$device"
    expect_status 1; expect_error "sekvar-trace: cannot write \"$device\": No space left on device"
    expect_kind "$device" -c "a character device"
    ;;
directory)
    mkdir folder.svg
    run --svg folder.svg
    expect_status 1; expect_error 'sekvar-trace: cannot write "folder.svg": Is a directory'
    [ -z "$(ls -A folder.svg)" ] || fail "something was written into the folder"
    ;;
missing-folder)
    run --svg missing/run.svg
    expect_status 1; expect_error 'sekvar-trace: cannot write "missing/run.svg": No such file or directory'
    [ ! -e missing ] || fail "the missing folder was made"
    ;;
no-permission)
    as=()
    program=$trace
    if $root; then
        # Root may write anywhere; the case then runs as nobody, in a folder
        # of its own with a copy of the program. The checkout and $TMPDIR may
        # lie in folders that nobody can reach (mktemp -d makes them 0700), so
        # the folder is the first of the usual places where nobody can run
        # the copy.
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent XDG_CACHE_HOME=/nonexistent)
        public=
        trap '[ -z "$public" ] || { chmod -R u+w "$public"; rm -rf "$public"; }' EXIT
        for base in ${TMPDIR:+"$TMPDIR"} /tmp /var/tmp /dev/shm; do
            public=$(mktemp -d -p "$base" 2>/dev/null) || { public=; continue; }
            chmod 0755 "$public" && cp "$trace" "$public/sekvar-trace" && cp good.in "$public/" &&
                "${as[@]}" "$public/sekvar-trace" --version >/dev/null 2>&1 && break
            chmod -R u+w "$public"; rm -rf "$public"; public=
        done
        [ -n "$public" ] || skip "nobody can run a copy of the program in \$TMPDIR, /tmp, /var/tmp or /dev/shm"
        program=$public/sekvar-trace
        cd "$public" || fail "cannot enter $public"
    fi
    mkdir locked; echo old > locked/run.svg; chmod 0555 locked
    chmod 0644 good.in
    "${as[@]}" "$program" --svg locked/run.svg < good.in > out 2> err
    status=$?
    expect_status 1; expect_error 'sekvar-trace: cannot write "locked/run.svg": Permission denied'
    [ "$(cat locked/run.svg)" = old ] || fail "the file was changed"
    ;;
dash)
    run --svg -
    expect_status 0; expect_quiet
    [ "$(grep -c '^{"ticks":3,' out)" = 1 ] || fail "the state line is missing"
    grep -q '^<?xml version' out || fail "no diagram on standard output"
    ;;
dash-with-timeline)
    run --timeline --svg -
    expect_status 2
    expect_error $'sekvar-trace: --svg - and --timeline would both write to standard output\nusage: sekvar-trace [--timeline] [--svg FILE] [--state FILE] < SCENARIO'
    [ ! -s out ] || fail "something was played"
    ;;
failed-run-keeps-svg)
    echo old > run.svg
    input=bad.in run --svg run.svg
    expect_status 2; expect_error 'sekvar-trace: line 2: unknown control "Button19"'
    [ "$(cat run.svg)" = old ] || fail "the existing diagram was changed by a failed run"
    ;;
bad-line-in-timeline)
    input=bad.in run --timeline
    expect_status 2; expect_error 'sekvar-trace: line 2: unknown control "Button19"'
    ;;
error-quote)
    { printf 'tick\nclick \001\000'; head -c 4000 /dev/zero | tr '\0' x; printf '\n'; } > long.in
    input=long.in run
    expect_status 2
    expect_error "sekvar-trace: line 2: unknown control \"\\x01\\x00$(printf 'x%.0s' $(seq 58))\"... (cut; 4002 bytes in all)"
    ;;
stdout-full)
    "$trace" < good.in > /dev/full 2> err
    status=$?
    expect_status 1; expect_error 'sekvar-trace: cannot write standard output: No space left on device'
    ;;
timeline-stdout-full)
    "$trace" --timeline < good.in > /dev/full 2> err
    status=$?
    expect_status 1; expect_error 'sekvar-trace: cannot write standard output: No space left on device'
    ;;
closed-pipe)
    # Enough state lines to fill the pipe after the reader has gone.
    for i in $(seq 200); do echo state; done > many.in
    "$trace" < many.in 2> err | head -c 10 > /dev/null
    status=${PIPESTATUS[0]}
    expect_status 141; expect_quiet
    ;;
stdin-closed)
    "$trace" <&- > out 2> err
    status=$?
    expect_status 0; expect_quiet
    [ ! -s out ] || fail "something was played"
    ;;
stdin-directory)
    "$trace" < . > out 2> err
    status=$?
    expect_status 2; expect_error 'sekvar-trace: cannot read standard input: Is a directory'
    ;;
no-runtime-folder)
    # Without a session's runtime folder the platform would warn and make one in TMPDIR.
    mkdir tmp
    env -u XDG_RUNTIME_DIR TMPDIR="$PWD/tmp" "$trace" --svg run.svg < good.in > out 2> err
    status=$?
    expect_status 0; expect_quiet
    [ -z "$(ls -A tmp)" ] || fail "left in TMPDIR: $(ls -A tmp)"
    ;;
*)
    echo "unknown case $case" >&2; exit 1 ;;
esac
no_leftovers
exit 0
