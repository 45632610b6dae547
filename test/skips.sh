#!/bin/sh
# After the tests of a build (make check, and each machine of make cross):
# each test that was skipped, and why, from the list the configure made
# (cmake/tests.cmake, skip_test: a line of name, why and packages, a tab
# between), since CTest shows only that it was; the packages, in one
# apt-get line. The list must be what CTest skipped, as its report says
# (ctest.xml): a test that skipped itself missing from the list, or a test
# in the list that ran, fails. A test not run because the test it stands on
# failed is that test's failure, which CTest reports.
#   skips.sh BUILD
set -u
list=$1/skips report=$1/ctest.xml
tab=$(printf '\t')
if [ -s "$list" ]; then
    echo "skipped in $1, and why:"
    awk -F "$tab" '{ print "  " $1 ": " $2 }' "$list"
    packages=$(awk -F "$tab" '{ print $3 }' "$list" | tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' ')
    [ -z "$packages" ] || echo "to run them, as root: apt-get install ${packages% }"
fi
[ -f "$report" ] || exit 0
# The report's tests, each as "NAME STATE": ran, or skipped by its own
# status, or not run for a failed dependency.
states=$(tr '>' '\n' <"$report" | awk '
    /<testcase name="/ { if (name != "") print name, state; sub(/.*<testcase name="/, ""); sub(/".*/, ""); name = $0; state = "ran" }
    /<skipped message="SKIP_RETURN_CODE/ { state = "skipped" }
    /<skipped message="Fixture dependency failed/ { state = "dependency" }
    END { if (name != "") print name, state }')
faults=$({
    awk -F "$tab" '{ print "listed", $1 }' "$list"
    echo "$states"
} | awk '
    $1 == "listed" { listed[$2] = 1; next }
    { state[$1] = $2 }
    END {
        for (t in state) if (state[t] == "skipped" && !(t in listed)) print "FAIL: " t " was skipped, and the list does not say why"
        for (t in listed) if (state[t] == "ran") print "FAIL: the list says " t " is skipped, but it ran"
    }' | sort)
[ -z "$faults" ] || { echo "$faults"; exit 1; }
