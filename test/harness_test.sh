#!/bin/sh
# The harness's own checks (test/harness.sh), each given what it must refuse
# and what it must take: a check that passes whatever it is given would let
# every test that uses it pass without testing. Each runs in a subshell of
# its own, with a count of its own.
#   harness_test.sh CHECK   (checks: all but brokenpipe; brokenpipe)
set -u
what=$1
. "$(dirname "$0")/harness.sh"
printf 'a\r\n' >"$tmp/a"
printf 'a\n' >"$tmp/b"
: >"$tmp/empty"
printf 'x\n' >"$tmp/err"
printf 'bin/\nbin/maxgap\n' >"$tmp/tree1"
printf 'bin/\n' >"$tmp/tree2"

# takes WHAT COMMAND...: COMMAND, a check of the harness, counts no failure;
# refuses WHAT COMMAND...: it counts one, or stops the script with status 1.
takes() {
    what=$1
    shift
    (fails=0 && "$@" >"$tmp/said" 2>&1 && [ "$fails" -eq 0 ]) ||
        { echo "FAIL: $what was refused"; cat "$tmp/said"; fails=$((fails + 1)); }
}
refuses() {
    what=$1
    shift
    (fails=0 && "$@" >"$tmp/said" 2>&1 && [ "$fails" -eq 0 ]) &&
        { echo "FAIL: $what was taken"; fails=$((fails + 1)); }
}

case $what in
checks)
    takes "same, the same bytes" same x "$tmp/a" "$tmp/a"
    refuses "same, bytes that differ by a carriage return" same x "$tmp/a" "$tmp/b"
    refuses "same, an empty file for one that is not" same x "$tmp/empty" "$tmp/a"
    takes "expect, all as wanted" expect x "$tmp/a" "$tmp/a" 0 0 "$tmp/empty"
    refuses "expect, other bytes" expect x "$tmp/b" "$tmp/a" 0 0 "$tmp/empty"
    refuses "expect, another status" expect x "$tmp/a" "$tmp/a" 1 0 "$tmp/empty"
    refuses "expect, something on standard error" expect x "$tmp/a" "$tmp/a" 0 0 "$tmp/err"
    takes "sametree, the same listing" sametree x "$tmp/tree1" "$tmp/tree1"
    refuses "sametree, a file missing" sametree x "$tmp/tree2" "$tmp/tree1"
    refuses "sametree, a file too many" sametree x "$tmp/tree1" "$tmp/tree2"
    takes "made, the bytes of its sum" made "$tmp/b" "$(sha256sum <"$tmp/b" | cut -d ' ' -f 1)"
    refuses "made, other bytes" made "$tmp/a" "$(sha256sum <"$tmp/b" | cut -d ' ' -f 1)"
    refuses "made, no file" made "$tmp/none" "$(sha256sum <"$tmp/b" | cut -d ' ' -f 1)"
    # made stops the script: no check runs on input it refused.
    (made "$tmp/a" "$(sha256sum <"$tmp/b" | cut -d ' ' -f 1)" >/dev/null; echo went on) | grep -q 'went on' &&
        { echo "FAIL: made refused the input, and the script went on"; fails=$((fails + 1)); }
    # verdict: the script's status is its count's.
    (fails=0 && verdict) || { echo "FAIL: verdict, no failure: status not 0"; fails=$((fails + 1)); }
    (fails=1 && verdict) >/dev/null && { echo "FAIL: verdict, one failure: status 0"; fails=$((fails + 1)); }
    (fails=3 && verdict) | grep -qx '3 failed' || { echo "FAIL: verdict does not say the count"; fails=$((fails + 1)); }
    ;;
brokenpipe) # needs: python3
    takes "brokenpipe, SIGPIPE and nothing on standard error" brokenpipe x "$tmp/a" -13 yes
    refuses "brokenpipe, another status" brokenpipe x "$tmp/a" 0 yes
    refuses "brokenpipe, something on standard error" brokenpipe x "$tmp/a" -13 sh -c 'echo oops >&2; exec yes'
    ;;
esac
# The script's own verdict, not the harness's, which it tests.
[ "$fails" -eq 0 ] || { echo "$fails failed"; exit 1; }
