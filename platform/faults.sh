#!/bin/sh
# Failing system calls under the real program: each row runs the program,
# built with platform/faults.cpp between it and the system, with a fault
# script (see there), and gives the exact output and the exit status.
#   faults.sh MAXGAP-FAULTS TESTDATA
set -u
bin=$1 data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0

# row NAME FAULTS INPUT OUTPUT STATUS (OUTPUT in printf form)
row() {
    MAXGAP_FAULTS=$2 "$bin" <"$data/$3" >"$tmp/out" 2>"$tmp/err"
    st=$?
    printf "$4" >"$tmp/want"
    if cmp -s "$tmp/out" "$tmp/want" && [ "$st" = "$5" ] && [ ! -s "$tmp/err" ]; then
        passed=$((passed + 1))
    else
        echo "FAIL $1: status $st (expected $5), output:"
        od -An -c "$tmp/out"
        cat "$tmp/err"
        failed=$((failed + 1))
    fi
}

#   name                    faults                       input       output     status
row read-fails-first        "read=fail"                  sample.in   ''         1
row read-fails-second       "read=ok,fail"               long.in     ''         1
row read-interrupted        "read=eintr,eintr,ok"        sample.in   '6\r\n'    0
row read-a-byte-at-a-time   "read=one*"                  sample.in   '6\r\n'    0
row read-fails-midway       "read=one,one,one,fail"      sample.in   ''         1
row write-fails             "write=fail"                 sample.in   ''         2
row write-short             "write=short,short"          sample.in   '6\r\n'    0
row write-interrupted       "write=eintr,ok"             sample.in   '6\r\n'    0
row write-takes-nothing     "write=zero"                 sample.in   ''         2
row write-short-then-fails  "write=short,fail"           sample.in   '6\r'      2
row tty                     "tty"                        sample.in   '6\r\n'    0
row tty-first-write-fails   "tty write=fail"             sample.in   ''         2
row tty-second-write-fails  "tty write=ok,fail"          sample.in   '6'        2
row tty-nothing-to-write    "tty write=fail"             empty.in    ''         1

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
