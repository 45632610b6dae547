#!/bin/sh
# The built program against hostile input and broken standard streams. Each
# case, a label of the case statement below, is a test of its own, and must
# give its status and output, with nothing on standard error, and, when
# MAXKIB is not 0, a peak resident size of at most MAXKIB KiB.
#   hostile.sh CASE BIN TESTDATA MAXKIB
set -u
what=$1 bin=$2 data=$3 maxkib=$4
. "$(dirname "$0")/../test/harness.sh"

# With a standard stream closed, /usr/bin/time would hand its own file the
# program's descriptor: those cases run without it. Under an emulator the
# peak would be the emulator's.
case $what in *-closed) maxkib=0 ;; esac
if [ -n "${MAXGAP_RUN:-}" ] && [ "$maxkib" != 0 ]; then
    echo "peak memory not measured under an emulator"
    maxkib=0
fi

# check WANTSTATUS WANTFILE REDIRECTIONS: runs the program under
# /usr/bin/time, when memory is measured, with the redirections (a shell
# string, which names its files by their variables, so that a space in a
# path stays in it; the output goes to $tmp/out).
check() {
    time=
    [ "$maxkib" != 0 ] && time='/usr/bin/time -o "$tmp/kib" -f %M'
    eval "$time \${MAXGAP_RUN:-} \"\$bin\" $3" 2>"$tmp/err"
    st=$?
    [ -e "$tmp/out" ] || : >"$tmp/out"
    expect "$what" "$tmp/out" "$2" "$st" "$1" "$tmp/err"
    if [ "$maxkib" != 0 ] && [ "$(tail -n 1 "$tmp/kib")" -gt "$maxkib" ]; then
        echo "FAIL $what: peak of $(tail -n 1 "$tmp/kib") KiB"
        fails=$((fails + 1))
    fi
}

case $what in
stdin-closed)
    check 1 /dev/null '<&- >"$tmp/out"'
    ;;
stdin-directory) # needs: /usr/bin/time
    check 1 /dev/null '</ >"$tmp/out"'
    ;;
stdin-null) # needs: /usr/bin/time
    check 1 /dev/null '</dev/null >"$tmp/out"'
    ;;
stdout-closed)
    check 2 /dev/null '<"$data/sample.in" >&-'
    ;;
broken-pipe) # needs: python3
    # Standard output is a pipe whose reading end is already closed: SIGPIPE
    # ends the program (a shell would report 128 + 13).
    brokenpipe broken-pipe "$data/sample.in" -13 ${MAXGAP_RUN:-} "$bin"
    ;;
cr-flood) # needs: /usr/bin/time
    # 100 MB of carriage returns, then the sample.
    { head -c 100000000 /dev/zero | tr '\0' '\r'; cat "$data/sample.in"; } >"$tmp/in"
    made "$tmp/in" 2c7c1813abb98f85582146168ed05d6dcc0231efec8a95e603cbeec0bd2e483d
    check 0 "$data/sample.out" '<"$tmp/in" >"$tmp/out"'
    ;;
random) # needs: python3 /usr/bin/time
    # 100 MB of random bytes, the same every time: nothing like a terminating pair.
    python3 -c 'import random, sys; random.seed(7); sys.stdout.buffer.write(random.randbytes(10**8))' >"$tmp/in"
    made "$tmp/in" b945f858138f003591b413d6d9758226c7fd3f95f1880771a1afdce487ce11d7
    check 1 /dev/null '<"$tmp/in" >"$tmp/out"'
    ;;
million-digits) # needs: /usr/bin/time
    # 1, a million 0s and 7 is 7 modulo 65536, since 65536 divides 10^16:
    # the pair (7, 1) gives the sample's answer.
    { printf '3 1'; head -c 1000000 /dev/zero | tr '\0' 0; printf '7 1 0 0\n'; } >"$tmp/in"
    made "$tmp/in" bfde21e2c607c1d4b4b5131ae95a42aac1795307b865d708f478cb007bb06d03
    check 0 "$data/sample.out" '<"$tmp/in" >"$tmp/out"'
    ;;
*)
    echo "no case $what"
    exit 2
    ;;
esac
verdict
