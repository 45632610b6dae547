#!/bin/sh
# After the tests of a build (make check, and each machine of make cross):
# each test that was skipped, and why, from the folder the configure made
# (cmake/tests.cmake, skip_test: a file for each, named for the test, that
# holds the reason), since CTest shows only that it was; the packages that
# the reasons name ("(Debian: PACKAGE...)"), in one apt-get line. The
# list must be what CTest skipped, as its report says (ctest.xml): a test
# that skipped itself missing from the list, or a test in the list that
# ran, fails. A test not run because the test it stands on failed is that
# test's failure, which CTest reports. With MAXGAP_SKIPS set, as CI sets it
# for each build it makes on a machine that has every package of
# test/packages, the tests skipped must be exactly those it names (none, in
# a native build): what that build's kind leaves out (another machine's
# tests, the other flavours, in a build for another machine; those of the
# optimised or static program, under the sanitizers) and what its hidden
# tools take away; any other skip fails, and so does a test named that ran.
#   skips.sh BUILD
set -u
skips=$1/why/test report=$1/ctest.xml
names=$(ls "$skips" 2>/dev/null)
if [ -n "$names" ]; then
    echo "skipped in $1, and why:"
    for t in $names; do
        printf '  %s: ' "$t"
        sed '1!s/^/    /' "$skips/$t"
    done
    packages=$(cd "$skips" && cat $names | grep -o '(Debian: [^)]*)' | sed 's/^(Debian: //; s/)$//' | tr ' ' '\n' | sort -u | tr '\n' ' ')
    [ -z "$packages" ] || echo "to run them, as root: apt-get install ${packages% }"
fi
if [ -n "${MAXGAP_SKIPS+set}" ]; then
    # Names, a word each: no name of a test holds a space.
    faults=$({
        for t in $MAXGAP_SKIPS; do echo "allowed $t"; done
        for t in $names; do echo "skipped $t"; done
    } | awk '
        { seen[$2] = seen[$2] " " $1 }
        END {
            for (t in seen) {
                if (seen[t] == " skipped") print "FAIL: " t " was skipped, which this build may not skip (MAXGAP_SKIPS)"
                if (seen[t] == " allowed") print "FAIL: " t " ran, where this build skips it (MAXGAP_SKIPS)"
            }
        }' | sort)
    [ -z "$faults" ] || { echo "$faults"; exit 1; }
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
    for t in $names; do echo "listed $t"; done
    echo "$states"
} | awk '
    $1 == "listed" { listed[$2] = 1; next }
    { state[$1] = $2 }
    END {
        for (t in state) if (state[t] == "skipped" && !(t in listed)) print "FAIL: " t " was skipped, and the list does not say why"
        for (t in listed) if (state[t] == "ran") print "FAIL: the list says " t " is skipped, but it ran"
    }' | sort)
[ -z "$faults" ] || { echo "$faults"; exit 1; }
