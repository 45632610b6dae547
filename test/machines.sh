#!/bin/sh
# The README's table of machines, against the build: a row for x86_64, CI's
# own, and one for each machine of cmake/machines/, no other, each once; and
# this build's row names the Debian architecture of its compiler's triple,
# the decimal lane it picked and the program its Linux archive holds (a
# static PIE where the C library has the start-up for one). A build on a
# machine that is not in the table says so.
#   machines.sh SOURCE MACHINE TRIPLE LANE PIE
set -u
src=$1 machine=$2 triple=$3 lane=$4 pie=$5
. "$(dirname "$0")/harness.sh"
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}
# The table's rows, "MACHINE|DEBIAN|LANE|PROGRAM", from its header on to the
# first line that is not a row.
awk -F ' *[|] *' '/^[|] machine [|] Debian [|]/ { on = 1; getline; next }
    on && !/^[|]/ { exit }
    on { print $2 "|" $3 "|" $4 "|" $5 }' "$src/README.md" >"$tmp/rows"
cut -d '|' -f 1 "$tmp/rows" | LC_ALL=C sort >"$tmp/got"
{
    echo x86_64
    for f in "$src"/cmake/machines/*.cmake; do
        basename "$f" .cmake
    done
} | LC_ALL=C sort -u >"$tmp/want"
sametree "the README's machines, each once (this one and cmake/machines/)" "$tmp/got" "$tmp/want"
if ! grep -qx "$machine" "$tmp/want"; then
    echo "$machine is not a machine of the README's table: no row to check"
    verdict
    exit 0
fi
debian=$(dpkg-architecture -t "$triple" -qDEB_HOST_ARCH 2>/dev/null) || fail "dpkg-architecture knows no $triple"
program="static, at a fixed address"
[ "$pie" = ON ] && program="static PIE"
row=$(awk -F '|' -v m="$machine" '$1 == m' "$tmp/rows")
[ "$row" = "$machine|$debian|$lane|$program" ] ||
    fail "the README's row of $machine is '$row', not '$machine|$debian|$lane|$program'"
verdict
