#!/bin/sh
# After the tests of a build (make check, and each machine of make cross):
# each test that was skipped, and why, from the list the configure made
# (cmake/tests.cmake, skip_test), since CTest shows only that it was; the
# packages the reasons name, in one apt-get line. The list must be what CTest
# skipped, as its report says (ctest.xml): a skipped test missing from it, or
# a test in it that ran, fails.
#   skips.sh BUILD
set -u
list=$1/skips report=$1/ctest.xml
if [ -s "$list" ]; then
    echo "skipped in $1, and why:"
    sed 's/^/  /' "$list"
    packages=$(sed 's/), no /\n/g' "$list" | sed -n 's/.*(Debian: \([^)]*\)).*/\1/p' | sort -u | tr '\n' ' ')
    [ -z "$packages" ] || echo "to run them, as root: apt-get install ${packages% }"
fi
[ -f "$report" ] || exit 0
tr '>' '\n' <"$report" | sed -n 's/.*<testcase name="\([^"]*\)".*status="notrun".*/\1/p' | sort >"$1/skipped"
tr '>' '\n' <"$report" | sed -n 's/.*<testcase name="\([^"]*\)".*/\1/p' | sort >"$1/reported"
sed 's/: .*//' "$list" | sort | comm -12 - "$1/reported" >"$1/listed"
st=0
for t in $(comm -23 "$1/skipped" "$1/listed"); do
    echo "FAIL: $t was skipped, and the list does not say why"
    st=1
done
for t in $(comm -13 "$1/skipped" "$1/listed"); do
    echo "FAIL: the list says $t is skipped, but it ran"
    st=1
done
exit $st
