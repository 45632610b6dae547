#!/bin/sh
# One row of a table of cases, the end-to-end cases (scan/testdata/cases) and
# the fault table (platform/faults, whose faults come in MAXGAP_FAULTS): IN
# on standard input must give exactly OUT, the status, and nothing on
# standard error.
#   case.sh BIN IN OUT STATUS
set -u
bin=$1 in=$2 out=$3 status=$4
. "$(dirname "$0")/../test/harness.sh"
run "$bin" <"$in" >"$tmp/out" 2>"$tmp/err"
st=$?
expect "$(basename "$in" .in)${MAXGAP_FAULTS:+ with $MAXGAP_FAULTS}" "$tmp/out" "$out" $st "$status" "$tmp/err"
verdict
