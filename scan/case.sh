#!/bin/sh
# One row of the end-to-end cases (scan/testdata/cases): NAME.in on standard
# input must give exactly NAME.out, the status, and nothing on standard error.
#   case.sh BIN DIR/NAME STATUS
set -u
bin=$1 data=$2 status=$3
. "$(dirname "$0")/../test/harness.sh"
run "$bin" <"$data.in" >"$tmp/out" 2>"$tmp/err"
expect "$(basename "$data")" "$tmp/out" "$data.out" $? "$status" "$tmp/err"
verdict
