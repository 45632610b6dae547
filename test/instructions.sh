#!/bin/sh
# The program's instructions per input byte, counted by callgrind on 1 MB of
# the benchmark's decimal input, must not exceed LIMIT. A count is the same
# from run to run, whatever else the machine is doing: this is no timing.
#   instructions.sh GEN BIN LIMIT
set -u
gen=$1 bin=$2 limit=$3
. "$(dirname "$0")/harness.sh"

"$gen" decimal 1000000 >"$tmp/in" 2>"$tmp/answer"
valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" <"$tmp/in" >"$tmp/out" 2>"$tmp/log"
st=$?
tr -d '\r' <"$tmp/out" >"$tmp/got"
expect answer "$tmp/got" "$tmp/answer" $st 0
ir=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/log")
per=$(awk -v ir="${ir:-0}" -v n="$(wc -c <"$tmp/in")" 'BEGIN { printf "%.2f", ir / n }')
echo "$per instructions per byte (at most $limit)"
if awk -v a="$per" -v b="$limit" 'BEGIN { exit !(a > b || a == 0) }'; then
    echo "FAIL: $per instructions per byte, above the limit of $limit"
    fails=$((fails + 1))
fi
verdict
