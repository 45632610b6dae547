#!/bin/sh
# The time the package and the archives carry, in seconds since 1970, on
# standard output: SOURCE_DATE_EPOCH when it is set and not empty, as the reproducible
# builds convention asks; else the time of the commit they are made from,
# which a source archive holds in dist/commit (git archive writes it there)
# and a clone of the repository tells through git; else 1980-01-01, the
# earliest time a zip can hold, said in one line on standard error. A bad
# SOURCE_DATE_EPOCH, or a clone whose git cannot be read, is said in one
# line, and the status is 1.
#   epoch.sh SOURCE
set -u
src=$1
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    case $SOURCE_DATE_EPOCH in
    '' | *[!0-9]*)
        echo "SOURCE_DATE_EPOCH is '$SOURCE_DATE_EPOCH', not a count of seconds since 1970" >&2
        exit 1
        ;;
    esac
    echo "$SOURCE_DATE_EPOCH"
    exit 0
fi
commit=$(cat "$src/dist/commit" 2>/dev/null)
case $commit in
'' | *[!0-9]*) ;;
*) echo "$commit"; exit 0 ;;
esac
# A clone holds .git at its top (an archive unpacked inside some other
# repository is not that repository's commit); git that cannot read it (a
# repository that another user owns, say) stops the build: its texts would
# be dated 1980.
if [ -e "$src/.git" ]; then
    why=$(git -C "$src" log -1 --format=%ct 2>&1) && { echo "$why"; exit 0; }
    echo "git cannot read the commit time of $src, so no date for the manual and the changelog: $(echo "$why" | head -n 1) (SOURCE_DATE_EPOCH sets the date)" >&2
    exit 1
fi
echo "no commit time (no git, and no dist/commit from git archive): dated 1980-01-01; SOURCE_DATE_EPOCH sets the date" >&2
echo 315532800
