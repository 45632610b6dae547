#!/bin/sh
# End-to-end checks of the built program, each a test of its own: the build
# takes them from the labels of the case statement below.
#   e2e.sh full BIN DIR              standard output on /dev/full gives status 2
#   e2e.sh tty BIN DIR               on a terminal: the sample's answer, in two writes
#   e2e.sh writes BIN DIR            to a file or a pipe: one write, after every read
#   e2e.sh shared BIN DIR            what the program leaves of a shared standard input
set -u
what=$1 bin=$2 data=$3
. "$(dirname "$0")/../test/harness.sh"

# writecalls TRACE: the bytes of each write to standard output in the strace
# -xx trace, one call a line; a line may begin with the process's number
# (strace -f).
writecalls() {
    sed -n 's/^\([0-9]* *\)\{0,1\}write(1, "\(.*\)", [0-9]*) *= [0-9]*$/\2/p' "$1"
}

case $what in
full)
    run "$bin" <"$data/sample.in" >/dev/full 2>"$tmp/err"
    st=$?
    expect full /dev/null /dev/null $st 2 "$tmp/err"
    ;;
tty) # needs: script strace
    # script runs the program on a terminal of its own; -onlcr keeps the
    # terminal from adding a carriage return of its own to each line feed.
    # Its command is a constant: the paths reach it in the environment.
    SHELL=/bin/sh tmp=$tmp bin=$bin data=$data script -qec 'stty -onlcr
        strace -f -o "$tmp/trace" -e trace=write -xx ${MAXGAP_RUN:-} "$bin" <"$data/sample.in" 2>"$tmp/err"' \
        /dev/null </dev/null >"$tmp/screen"
    st=$?
    expect tty "$tmp/screen" "$data/sample.out" $st 0 "$tmp/err"
    wantsplit "$data/sample.out" >"$tmp/wantcalls"
    writecalls "$tmp/trace" >"$tmp/calls"
    same tty-writes "$tmp/calls" "$tmp/wantcalls"
    ;;
writes) # needs: strace
    wantcalls "$data/sample.out" >"$tmp/wantcalls"
    for to in file pipe; do
        if [ $to = file ]; then
            strace -f -o "$tmp/trace" -e trace=read,write -xx ${MAXGAP_RUN:-} "$bin" \
                <"$data/sample.in" >"$tmp/out"
        else
            strace -f -o "$tmp/trace" -e trace=read,write -xx ${MAXGAP_RUN:-} "$bin" \
                <"$data/sample.in" | cat >"$tmp/out"
        fi
        writecalls "$tmp/trace" >"$tmp/calls"
        same "$to-writes" "$tmp/calls" "$tmp/wantcalls"
        # The one write comes after the last read of standard input.
        last=$(grep -n '^\([0-9]* *\)\{0,1\}read(0,' "$tmp/trace" | tail -1 | cut -d: -f1)
        first=$(grep -n '^\([0-9]* *\)\{0,1\}write(1,' "$tmp/trace" | head -1 | cut -d: -f1)
        if [ -z "$first" ] || [ -z "$last" ] || [ "$first" -lt "$last" ]; then
            echo "FAIL $to-writes: written while reading"
            cat "$tmp/trace"
            fails=$((fails + 1))
        fi
    done
    ;;
shared)
    # Standard input is read a block of 512 bytes at a time, and no further
    # than the block that holds the character after the terminating pair: a
    # command after the program gets the rest. Rows: the bytes ahead of the
    # sample, and the block at which the rest begins.
    for row in "0 1" "499 1" "500 2" "1100 3"; do
        set -- $row
        { head -c "$1" /dev/zero | tr '\0' ' '; cat "$data/sample.in"
          head -c 2000 /dev/zero | tr '\0' x; } >"$tmp/in"
        (run "$bin" >"$tmp/out" 2>"$tmp/err"; echo $? >"$tmp/st"; cat >"$tmp/rest") <"$tmp/in"
        tail -c +$(($2 * 512 + 1)) "$tmp/in" >"$tmp/wantrest"
        expect "shared-$1" "$tmp/out" "$data/sample.out" "$(cat "$tmp/st")" 0 "$tmp/err"
        same "shared-$1-rest" "$tmp/rest" "$tmp/wantrest"
    done
    ;;
*)
    echo "no check $what"
    exit 2
    ;;
esac
verdict
