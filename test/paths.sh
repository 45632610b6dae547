#!/bin/sh
# A clone in a folder whose path holds a character that the build cannot
# take: the first configure stops, saying so in its one message, with CMake
# (cmake -B build) and with the Makefile (make), which says it again at the
# next make, and at make install, rather than what a configure that never
# finished leaves; nothing is installed. A [ that a ] closes is no such
# character (CI builds in such a folder).
#   paths.sh SOURCE
set -u
src=$1
. "$(dirname "$0")/harness.sh"
said="holds a character that the build cannot take"
# stops DIR COMMAND...: COMMAND, in the copy in DIR, fails, giving the
# message for DIR or its build folder.
stops() {
    d=$1
    shift
    (cd "$d" && $typed "$@") </dev/null >"$tmp/log" 2>&1 && { echo "FAIL $d: $*: status 0"; fails=$((fails + 1)); return; }
    # As CMake wraps it.
    tr '\n' ' ' <"$tmp/log" | tr -s ' ' >"$tmp/said"
    grep -qF "the path '$d" "$tmp/said" && grep -qF "$said" "$tmp/said" ||
        { echo "FAIL $d: $*: not the message for its path:"; sed 's/^/  | /' "$tmp/log"; fails=$((fails + 1)); }
}
for c in '$' '"' ';' '#' '<' '>' ':' '|' "$(printf '\t')" '`' '[' '\'; do
    d=$tmp/a${c}b/maxgap
    copy "$src" "$d" || exit 1
    [ "$c" = '\' ] || stops "$d" cmake -S . -B build
    stops "$d" make
    stops "$d" make
    stops "$d" make install PREFIX="$tmp/p"
    rm -rf "$tmp/a${c}b"
done
[ ! -e "$tmp/p" ] || { echo "FAIL: make install put $tmp/p"; fails=$((fails + 1)); }
verdict
