#!/bin/sh
# One row of the fault table (platform/faults): the program, built with
# platform/faults.cpp between it and the system, runs with the row's faults.
#   faults.sh MAXGAP-FAULTS TESTDATA NAME FAULTS INPUT OUTPUT STATUS
set -u
bin=$1 data=$2 name=$3 faults=$4 in=$5 out=$6 status=$7
. "$(dirname "$0")/../test/harness.sh"

MAXGAP_FAULTS=$(printf '%s' "$faults" | tr + ' ') run "$bin" <"$data/$in.in" >"$tmp/out" 2>"$tmp/err"
expect "$name" "$tmp/out" "$data/$out.out" $? "$status" "$tmp/err"
verdict
