#!/bin/sh
# The README's table of what each missing tool takes away, against what the
# configure takes away: a build like BUILD is configured in a folder of the
# test's own (alike, in the harness) with nothing hidden, then with each
# command of test/packages hidden in turn (MAXGAP_HIDE, cmake/needs.cmake).
# A command that takes something away has one row, and the row names
# exactly the tests that its absence skips, each name or a glob of names
# (`debian.*`) in backticks, outside parentheses, those after "as root
# only:" skipped only as root; and what make dist leaves out, "everything" where it stops, the
# items split at commas, the cell ending at a ":", parentheses left out. A
# test or an item that this build leaves out already, for another reason
# (a Debian package's build packages nothing itself), is taken as taken
# away; a row that names what is neither fails. A command that is missing
# here already is passed over, saying so.
#   missing.sh SOURCE BUILD
set -u
src=$1 build=$2
. "$(dirname "$0")/harness.sh"
b=$tmp/build
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}
# The table's rows, a line each: the commands, the tests, the tests skipped
# only as root, each a list split by spaces, and what make dist leaves out,
# split by ;, the four split by tabs.
awk -F ' [|] ' '
    # ticked CELL: the words in backticks of CELL, split by spaces.
    function ticked(cell,   out) {
        out = ""
        while (match(cell, /`[^`]*`/)) {
            out = out (out == "" ? "" : " ") substr(cell, RSTART + 1, RLENGTH - 2)
            cell = substr(cell, RSTART + RLENGTH)
        }
        return out
    }
    /^[|] missing [(]Debian package[)] [|]/ { on = 1; getline; next }
    on && !/^[|]/ { exit }
    on {
        sub(/^[|] /, ""); sub(/ [|]$/, "")
        for (i = 1; i <= 3; i++) gsub(/[(][^)]*[)]/, "", $i)
        root = ""
        if (split($2, part, "as root only:") == 2) { root = part[2]; $2 = part[1] }
        sub(/:.*/, "", $3)
        n = split($3, item, ",")
        left = ""
        for (i = 1; i <= n; i++) {
            gsub(/^ +| +$/, "", item[i])
            if (item[i] != "") left = left (left == "" ? "" : ";") item[i]
        }
        printf "%s\t%s\t%s\t%s\n", ticked($1), ticked($2), ticked(root), left
    }' "$src/README.md" >"$tmp/rows"
[ -s "$tmp/rows" ] || fail "the README has no table of what each missing tool skips"
# The commands of test/packages, each once.
commands=$(awk '!/^#/ && NF > 2 && $3 != "-" { print $3 }' "$src/test/packages" | LC_ALL=C sort -u)
for c in $(cut -f 1 "$tmp/rows"); do
    printf '%s\n' "$commands" | grep -qxF -- "$c" || fail "the README's table has a row for $c, which test/packages does not list"
done
uid=$(id -u)
for c in "" $commands; do
    alike "$build" "$b" "-DMAXGAP_HIDE=$c" || {
        sed 's/^/  | /' "$tmp/log"
        fail "the configure with '$c' hidden failed"
        break
    }
    ls "$b/why/test" | LC_ALL=C sort >"$tmp/skipped"
    if [ -f "$b/why/make/dist" ]; then
        echo everything
    else
        cat "$b"/why/dist/* 2>/dev/null | sed 's/ (.*//'
    fi | LC_ALL=C sort >"$tmp/left"
    if [ -z "$c" ]; then
        mv "$tmp/skipped" "$tmp/skipped.all"
        mv "$tmp/left" "$tmp/left.all"
        continue
    fi
    # What hiding it takes away that the build has.
    took=$(LC_ALL=C comm -13 "$tmp/skipped.all" "$tmp/skipped")
    left=$(LC_ALL=C comm -13 "$tmp/left.all" "$tmp/left" | paste -sd ';' -)
    row=$(awk -F '\t' -v c="$c" '{ n = split($1, w, " "); for (i = 1; i <= n; i++) if (w[i] == c) print }' "$tmp/rows")
    if ! command -v "$c" >/dev/null; then
        echo "$c is missing here: its row is not checked"
        continue
    fi
    case $row in
    *'
'*) fail "the README's table has more than one row for $c"; continue ;;
    esac
    tests=$(printf '%s\n' "$row" | cut -f 2) root=$(printf '%s\n' "$row" | cut -f 3)
    [ "$uid" != 0 ] || tests="$tests $root"
    items=$(printf '%s\n' "$row" | cut -f 4 | tr ';' '\n')
    [ -n "$row$took$left" ] || continue
    [ -n "$row" ] || {
        fail "without $c, $(echo $took) skipped, and make dist leaves out '$left': the README's table has no row for it"
        continue
    }
    # Each test and each item of the row is taken away by its absence, or
    # by something else already, and all it takes away the row names; one
    # skipped only as root is not skipped as a user.
    base=$(cat "$tmp/skipped.all")
    set -f
    for g in $tests; do
        found=
        for t in $took $base; do
            case $t in $g) found=1 ;; esac
        done
        [ -n "$found" ] || fail "the README's row of $c names $g, which its absence does not skip"
    done
    for t in $took; do
        found=
        for g in $tests; do
            case $t in $g) found=1 ;; esac
        done
        [ -n "$found" ] || fail "without $c, $t is skipped, which the README's row of it does not name"
    done
    set +f
    printf '%s\n' "$items" | while IFS= read -r i; do
        [ -z "$i" ] || grep -qxF -- "$i" "$tmp/left" ||
            echo "FAIL: the README's row of $c says make dist leaves out $i, which it does not without it"
    done >"$tmp/wrong"
    printf '%s\n' "$left" | tr ';' '\n' | while IFS= read -r i; do
        [ -z "$i" ] || printf '%s\n' "$items" | grep -qxF -- "$i" ||
            echo "FAIL: without $c, make dist leaves out $i, which the README's row of it does not say"
    done >>"$tmp/wrong"
    [ ! -s "$tmp/wrong" ] || { cat "$tmp/wrong"; fails=$((fails + $(wc -l <"$tmp/wrong"))); }
done
verdict
