#!/bin/sh
# The built program against hostile input and broken standard streams. Each
# case must give its status and output, with nothing on standard error, and,
# when MAXKIB is not 0, a peak resident size of at most MAXKIB KiB.
#   hostile.sh BIN TESTDATA CASE MAXKIB
set -u
bin=$1 data=$2 what=$3 maxkib=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# run STATUS OUTPUT [redirections as a shell string]: runs the program under
# /usr/bin/time, if there is one, for its peak memory.
run() {
    want=$1 out=$2 redir=$3
    time=
    [ "$maxkib" != 0 ] && time="/usr/bin/time -o $tmp/kib -f %M"
    eval "$time \"\$bin\" $redir" 2>"$tmp/err"
    st=$?
    fail=0
    if [ "$st" != "$want" ]; then
        echo "FAIL $what: status $st, expected $want"
        fail=1
    fi
    if [ -n "$out" ]; then
        printf "$out" >"$tmp/want"
        if ! cmp -s "$tmp/out" "$tmp/want"; then
            echo "FAIL $what: output"
            od -An -c "$tmp/out" | head -5
            fail=1
        fi
    fi
    if [ -s "$tmp/err" ]; then
        echo "FAIL $what: standard error"
        head -5 "$tmp/err"
        fail=1
    fi
    if [ "$maxkib" != 0 ] && [ "$(tail -n 1 "$tmp/kib")" -gt "$maxkib" ]; then
        echo "FAIL $what: peak of $(tail -n 1 "$tmp/kib") KiB"
        fail=1
    fi
    exit $fail
}

# With a standard stream closed, /usr/bin/time would hand its own file the
# program's descriptor: those cases run without it.
case $what in *-closed) maxkib=0 ;; esac

case $what in
stdin-closed) run 1 '' "<&- >$tmp/out" ;;
stdin-directory) run 1 '' "</ >$tmp/out" ;;
stdin-null) run 1 '' "</dev/null >$tmp/out" ;;
stdout-closed) run 2 '' "<$data/sample.in >&-" ;;
broken-pipe)
    # Standard output is a pipe whose reading end is already closed: SIGPIPE
    # ends the program (a shell would report 128 + 13).
    python3 - "$bin" "$data/sample.in" <<'PY' || exit 1
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
p = subprocess.run([sys.argv[1]], stdin=open(sys.argv[2]), stdout=w, stderr=subprocess.PIPE)
if p.returncode != -13 or p.stderr:
    sys.exit(f"FAIL broken-pipe: status {p.returncode}, standard error {p.stderr!r}")
PY
    ;;
cr-flood)
    # 100 MB of carriage returns, then a short valid input.
    { head -c 100000000 /dev/zero | tr '\0' '\r'; printf '1 2 5 0 0\r\n'; } >"$tmp/in"
    run 0 '3\r\n' "<$tmp/in >$tmp/out"
    ;;
random)
    # 100 MB of random bytes, the same every time: nothing like a terminating pair.
    python3 -c 'import random, sys; random.seed(7); sys.stdout.buffer.write(random.randbytes(10**8))' >"$tmp/in"
    run 1 '' "<$tmp/in >$tmp/out"
    ;;
million-digits)
    # 1, a million 0s and 7 is 7 modulo 65536, since 65536 divides 10^16.
    { printf '1 1'; head -c 1000000 /dev/zero | tr '\0' 0; printf '7 3 0 0\n'; } >"$tmp/in"
    run 0 '4\r\n' "<$tmp/in >$tmp/out"
    ;;
*) echo "no case $what"; exit 2 ;;
esac
