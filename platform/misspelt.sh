#!/bin/sh
# A fault table row that the fault injection does not understand must fail
# loudly, not run the program as if nothing were wrong: a misspelt kind of
# call, a misspelt action, a word with no actions.
#   misspelt.sh MAXGAP-FAULTS TESTDATA
set -u
bin=$1 data=$2
. "$(dirname "$0")/../test/harness.sh"
for faults in "raed=fail" "read=fial" "write=ok,shrot" "tyy" "read=" "read=one* write"; do
    MAXGAP_FAULTS=$faults run "$bin" <"$data/sample.in" >"$tmp/out" 2>"$tmp/err"
    st=$?
    if [ "$st" != 125 ] || ! grep -q "MAXGAP_FAULTS" "$tmp/err"; then
        echo "FAIL \"$faults\": status $st, standard error:"
        cat "$tmp/err"
        fails=$((fails + 1))
    fi
done
verdict
