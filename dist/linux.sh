#!/bin/sh
# The Linux archive of this build, made as make dist makes it and unpacked as
# a user would: its folder and members, a program in it that is statically
# linked and stripped, of at most CEILING bytes, and that agrees with the
# build's own program on every end-to-end case (run under the emulator in a
# cross build).
#   linux.sh VERSION MACHINE STATIC CEILING PROGRAM TESTDATA NAME:STATUS... -- ARCHIVES-ARGS...
set -u
version=$1 machine=$2 static=$3 ceiling=$4 program=$5 data=$6
shift 6
. "$(dirname "$0")/../test/harness.sh"
cases=
while [ "$1" != -- ]; do
    cases="$cases $1"
    shift
done
shift
mkdir "$tmp/out" "$tmp/x"
python3 "$(dirname "$0")/archives.py" "$tmp/out" --no-source "$@" --linux "$machine=$static" || exit 1
top=maxgap-$version-linux-$machine
(cd "$tmp/x" && tar xzf "$tmp/out/$top.tar.gz") || exit 1

(cd "$tmp/x" && find . | sort) >"$tmp/got"
printf '%s\n' . "./$top" "./$top/LICENSE" "./$top/README" "./$top/maxgap" "./$top/maxgap.1" >"$tmp/want"
same members "$tmp/got" "$tmp/want"
bin=$tmp/x/$top/maxgap
[ -x "$bin" ] || { echo "FAIL: $top/maxgap is not executable"; fails=$((fails + 1)); }
# Statically linked: no program interpreter and no dynamic section; stripped:
# no symbol table.
if readelf -lW "$bin" | grep -E 'INTERP|DYNAMIC'; then
    echo "FAIL: $top/maxgap is not statically linked"
    fails=$((fails + 1))
fi
if readelf -SW "$bin" | grep -F .symtab; then
    echo "FAIL: $top/maxgap is not stripped"
    fails=$((fails + 1))
fi
size=$(wc -c <"$bin")
[ "$size" -le "$ceiling" ] || { echo "FAIL: $top/maxgap is $size bytes, above $ceiling"; fails=$((fails + 1)); }

for pair in $cases; do
    name=${pair%:*} status=${pair#*:}
    run "$program" <"$data/$name.in" >"$tmp/own" 2>/dev/null
    own=$?
    run "$bin" <"$data/$name.in" >"$tmp/got" 2>"$tmp/err"
    st=$?
    expect "$name" "$tmp/got" "$tmp/own" $st $own "$tmp/err"
    [ "$own" = "$status" ] || { echo "FAIL $name: the build's own program gave $own"; fails=$((fails + 1)); }
done
echo "$top.tar.gz: $(wc -c <"$tmp/out/$top.tar.gz") bytes; maxgap in it: $size bytes (at most $ceiling)"
verdict
