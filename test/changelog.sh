#!/bin/sh
# The changelog's entries, as a release leaves them (doc/hacking.md): the
# newest is this version's, its version and date filled in by the build, and
# every other is a release's, frozen, its version and date written out, the
# versions falling and the dates not rising, each below this version. In a
# clone, the previous release (PREVIOUS, a commit) has the entry under the
# newest: the version it had, dated with its commit's time, as its own
# build dated it; where that commit is not at hand (an archive, with no
# git), it says so.
#   changelog.sh SOURCE VERSION PREVIOUS
set -u
src=$1 version=$2 previous=$3
. "$(dirname "$0")/harness.sh"
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}
log=$src/doc/changelog.in
# The entries, a line each: VERSION|DATE, from each head and its trailer.
sed -n 's/^maxgap (\([^)]*\)) .*/\1/p; s/^ -- [^ ].*  \(.*\)$/\1/p' "$log" | paste -d '|' - - >"$tmp/entries"
[ "$(head -n 1 "$tmp/entries")" = "@PROJECT_VERSION@|@CHANGELOG_DATE@" ] ||
    fail "the newest entry is not this version's, filled in by the build: $(head -n 1 "$tmp/entries")"
[ "$(grep -c @ "$tmp/entries")" -le 1 ] ||
    fail "an older entry's version or date is left to the build: $(sed 1d "$tmp/entries" | grep @ | head -n 1)"
last=$version lastdate=
sed 1d "$tmp/entries" >"$tmp/frozen"
while IFS='|' read -r v d; do
    when=$(date -u -d "$d" +%s 2>/dev/null) || { fail "the entry of $v is not dated: '$d'"; continue; }
    [ "$(printf '%s\n' "$v" "$last" | sort -V | head -n 1)" = "$v" ] && [ "$v" != "$last" ] ||
        fail "the entry of $v stands below that of $last"
    [ -z "$lastdate" ] || [ "$when" -le "$lastdate" ] || fail "the entry of $v is dated after the one above it"
    last=$v lastdate=$when
done <"$tmp/frozen"
if [ -e "$src/.git" ] && git -C "$src" cat-file -e "$previous^{commit}" 2>/dev/null; then
    was=$(git -C "$src" show "$previous:CMakeLists.txt" | sed -n 's/^project(maxgap VERSION \([^ ]*\) .*/\1/p')
    at=$(git -C "$src" log -1 --format=%ct "$previous")
    [ -n "$was" ] && [ -n "$at" ] || fail "no version or time of the previous release, $previous"
    v=$(head -n 1 "$tmp/frozen" | cut -d '|' -f 1)
    d=$(head -n 1 "$tmp/frozen" | cut -d '|' -f 2)
    [ "$v" = "$was" ] && [ "$(date -u -d "$d" +%s 2>/dev/null)" = "$at" ] ||
        fail "the previous release, $was ($previous), has no entry under the newest, dated $(date -u -d "@$at" -R): the one there is $v, $d"
else
    echo "no commit $previous here: the previous release's entry is not held to it"
fi
verdict
