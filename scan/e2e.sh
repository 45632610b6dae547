#!/bin/sh
# End-to-end checks of the built program.
#   e2e.sh case BIN DIR/NAME STATUS  NAME.in on standard input must give NAME.out and STATUS
#   e2e.sh full BIN DIR              standard output on /dev/full gives status 2
#   e2e.sh tty BIN DIR               on a terminal: the exact bytes, in two writes
#   e2e.sh writes BIN DIR            to a file or a pipe: one write, after every read
# Nothing may ever reach standard error. On a mismatch the bytes are dumped.
set -u
what=$1 bin=$2 data=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

dump() {
    echo "$1:"
    od -An -c "$2" | head -20
}

# expect NAME OUTFILE WANTFILE STATUS WANTSTATUS ERRFILE
expect() {
    if ! cmp -s "$2" "$3"; then
        echo "FAIL $1: output differs"
        dump expected "$3"
        dump got "$2"
        fails=$((fails + 1))
    fi
    if [ "$4" != "$5" ]; then
        echo "FAIL $1: status $4, expected $5"
        fails=$((fails + 1))
    fi
    if [ -s "$6" ]; then
        echo "FAIL $1: wrote to standard error"
        dump stderr "$6"
        fails=$((fails + 1))
    fi
}

# writecalls TRACE prints the bytes of each write to fd 1, one call a line.
writecalls() {
    sed -n 's/^write(1, "\(.*\)", [0-9]*) *= [0-9]*$/\1/p' "$1"
}

case $what in
case)
    "$bin" <"$data.in" >"$tmp/out" 2>"$tmp/err"
    expect "$(basename "$data")" "$tmp/out" "$data.out" $? "$4" "$tmp/err"
    ;;
full)
    "$bin" <"$data/sample.in" >/dev/full 2>"$tmp/err"
    st=$?
    : >"$tmp/none"
    expect full "$tmp/none" "$tmp/none" $st 2 "$tmp/err"
    ;;
tty)
    # script runs the program on a terminal of its own; -onlcr keeps the
    # terminal from adding a carriage return of its own to each line feed.
    SHELL=/bin/sh script -qec "stty -onlcr; strace -o '$tmp/trace' -e trace=write -xx \
        '$bin' <'$data/sample.in' 2>'$tmp/err'" /dev/null </dev/null >"$tmp/screen"
    st=$?
    printf '6\r\n' >"$tmp/want"
    expect tty "$tmp/screen" "$tmp/want" $st 0 "$tmp/err"
    printf '%s\n' '\x36' '\x0d\x0a' >"$tmp/wantcalls"
    writecalls "$tmp/trace" >"$tmp/calls"
    expect tty-writes "$tmp/calls" "$tmp/wantcalls" 0 0 /dev/null
    ;;
writes)
    printf '%s\n' '\x36\x0d\x0a' >"$tmp/wantcalls"
    for to in file pipe; do
        if [ $to = file ]; then
            strace -o "$tmp/trace" -e trace=read,write -xx "$bin" <"$data/sample.in" >"$tmp/out"
        else
            strace -o "$tmp/trace" -e trace=read,write -xx "$bin" <"$data/sample.in" | cat >"$tmp/out"
        fi
        writecalls "$tmp/trace" >"$tmp/calls"
        expect "$to-writes" "$tmp/calls" "$tmp/wantcalls" 0 0 /dev/null
        # The one write comes after the last read of standard input.
        last=$(grep -n '^read(0,' "$tmp/trace" | tail -1 | cut -d: -f1)
        first=$(grep -n '^write(1,' "$tmp/trace" | head -1 | cut -d: -f1)
        if [ -z "$first" ] || [ -z "$last" ] || [ "$first" -lt "$last" ]; then
            echo "FAIL $to-writes: written while reading"
            cat "$tmp/trace"
            fails=$((fails + 1))
        fi
    done
    ;;
esac
[ $fails -eq 0 ]
