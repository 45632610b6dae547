#!/bin/sh
# Every object linked into the programs of a Linux build (maxgap, and
# maxgap-static where it is built) is compiled with the canary
# (-fstack-protector-strong), as its compile line in compile_commands.json
# says: in this build, and in one configured beside it with the core linked
# as a library (MAXGAP_ONE_UNIT off), whose objects are the library's too.
# The configure alone writes the lines: nothing is compiled.
#   hardened.sh SOURCE BUILD
set -u
src=$1 build=$2
. "$(dirname "$0")/harness.sh"
# objects BUILD TARGET: the compile lines of TARGET's objects in BUILD; at
# least one, or the target is not there.
objects() {
    grep '"command":' "$1/compile_commands.json" | grep -F -e "-o CMakeFiles/$2.dir/"
}
# hardened BUILD TARGET...: each TARGET's every object has the canary.
hardened() {
    b=$1
    shift
    for t; do
        lines=$(objects "$b" "$t") || { echo "FAIL: no compile line of $t in $b"; fails=$((fails + 1)); continue; }
        printf '%s\n' "$lines" | grep -v -e '-fstack-protector-strong' >"$tmp/bare" &&
            { echo "FAIL: $t's objects without the canary, in $b:"; sed 's/^/  | /' "$tmp/bare"; fails=$((fails + 1)); }
    done
}
programs=maxgap
! objects "$build" maxgap-static >/dev/null || programs="maxgap maxgap-static"
lane=$(cached MAXGAP_LANE "$build")
if [ "$(cached MAXGAP_ONE_UNIT "$build")" = OFF ]; then
    hardened "$build" $programs "core-$lane"
else
    hardened "$build" $programs
fi
# The split build for the same machine, configured as this one.
split=$tmp/split
alike "$build" "$split" -DMAXGAP_ONE_UNIT=OFF -DBUILD_TESTING=OFF -DWITH_DOS=OFF -DWITH_WINDOWS=OFF ||
    { echo "FAIL: the split build does not configure:"; sed 's/^/  | /' "$tmp/log"; exit 1; }
hardened "$split" $programs "core-$lane"
verdict
