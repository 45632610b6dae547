#!/bin/sh
# Whether make install may build before it installs. Root builds nothing in
# a clone that another user owns: it would leave root's files there, which
# the user could neither build over nor clean, and git will not read that
# user's repository. There, the build must be up to date: made whole (make)
# after the last change to any file of the tree (but .git/ and build
# folders, those holding a CMakeCache.txt) and to git's HEAD and its log,
# which date the texts (BUILD/texts.depends), with the SOURCE_DATE_EPOCH
# given now, and no CMAKE_FLAGS to configure it again. The mark of a whole
# build is BUILD/installed.stamp, which the target installed touches last.
# Status 1: the clone is the user's own, or root's (build, then install);
# 0: it is another user's, and up to date (install, building nothing);
# 2: it is another user's, and not, said in one line.
#   theirs.sh BUILD   (SOURCE_DATE_EPOCH and CMAKE_FLAGS from the environment)
set -u
build=$1 stamp=$1/installed.stamp
[ "$(id -u)" = 0 ] || exit 1
[ "$(stat -c %u .)" != 0 ] || exit 1
owner=$(stat -c %U .)
# stop WHY [MAKE]: says why, and the make that builds it.
stop() {
    printf '%s\n' "this clone is $owner's, and $1: build it as $owner first (${2:-make}), then make install" >&2
    exit 2
}
[ -f "$stamp" ] && [ -f "$build/texts.depends" ] || stop "make has not built it"
[ -z "${CMAKE_FLAGS:-}" ] || stop "CMAKE_FLAGS would configure it again"
e=${SOURCE_DATE_EPOCH:-}
[ "$(cat "$build/epoch")" = "$e" ] ||
    stop "its texts were not dated with SOURCE_DATE_EPOCH='$e'" "make SOURCE_DATE_EPOCH='$e'"
newer=$(find . \( -name .git -o -type d -exec test -f {}/CMakeCache.txt \; \) -prune \
    -o -newer "$stamp" -print | head -n 1)
[ -n "$newer" ] || while IFS= read -r f; do
    [ ! -e "$f" ] || [ -z "$(find "$f" -newer "$stamp")" ] || { newer=$f; break; }
done <"$build/texts.depends"
[ -z "$newer" ] || stop "${newer#./} changed after its build"
exit 0
