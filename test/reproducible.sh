#!/bin/sh
# make dist from two clones of the repository made at different times, in
# different folders, the second under umask 0002 with its build on tmpfs
# and core.autocrlf=true, and from the source archive that the first made,
# unpacked in an empty folder with no git: the package, every archive and
# SHA256SUMS must be the same bytes all three times. Then every test passes in the unpacked
# archive, with SOURCE_DATE_EPOCH set.
#   reproducible.sh REPOSITORY
set -u
repo=$1
. "$(dirname "$0")/harness.sh"
# release K FOLDER [BUILD]: make dist in FOLDER, in its build/ or in BUILD,
# its artefacts copied to $tmp/K.
release() {
    b=${3:-$2/build}
    (cd "$2" && make dist BUILD="$b" >"$tmp/log$1" 2>&1) || { cat "$tmp/log$1"; exit 1; }
    mkdir "$tmp/$1"
    (cd "$b" && cp -r maxgap_*.deb maxgap-[0-9]* SHA256SUMS "$tmp/$1")
}
git clone -q "$repo" "$tmp/clone1"
release 1 "$tmp/clone1"
sleep 2
# The second under the umask of many a user with a group of their own, in
# a build folder on tmpfs where there is one, whose folders have other sizes,
# from a clone that checks texts out with CR LF where it may, as Git for
# Windows does.
git clone -q -c core.autocrlf=true "$repo" "$tmp/clone2"
shm=
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    shm=$(mktemp -d /dev/shm/maxgap.XXXXXX)
    trap 'rm -rf "$tmp" "$shm"' EXIT
fi
(umask 0002 && release 2 "$tmp/clone2" ${shm:+"$shm/build"}) || exit 1
mkdir "$tmp/unpacked"
for f in "$tmp"/1/maxgap-*.tar.gz; do
    case ${f##*/} in
    *-linux-*) ;;
    *) (cd "$tmp/unpacked" && tar xzf "$f") || exit 1 ;;
    esac
done
src=$(echo "$tmp"/unpacked/maxgap-*)
[ ! -e "$src/.git" ] || { echo "FAIL: the source archive holds .git"; exit 1; }
release 3 "$src"
grep 'no commit time' "$tmp/log3" && { echo "FAIL: the unpacked archive has no commit time"; fails=$((fails + 1)); }

(cd "$tmp/1" && find . -type f | LC_ALL=C sort) >"$tmp/names"
for k in 2 3; do
    (cd "$tmp/$k" && find . -type f | LC_ALL=C sort) >"$tmp/names$k"
    same "names$k" "$tmp/names$k" "$tmp/names"
done
while read -r name; do
    for k in 2 3; do
        if ! cmp "$tmp/1/$name" "$tmp/$k/$name"; then
            echo "FAIL: $name differs in $k"
            case $name in
            *.deb) for j in 1 $k; do (cd "$tmp/$j" && ar tv "$name"); done ;;
            *.zip | *.ZIP) for j in 1 $k; do unzip -lv "$tmp/$j/$name"; done ;;
            *.tar.gz) for j in 1 $k; do tar tvzf "$tmp/$j/$name" | head; done ;;
            esac
            fails=$((fails + 1))
        fi
    done
    echo "$name: $(wc -c <"$tmp/1/$name") bytes"
done <"$tmp/names"

echo "== make check in the unpacked archive, SOURCE_DATE_EPOCH=1234567890"
# An archive is no clone: where the skips are held (MAXGAP_SKIPS, as CI
# sets it), the install's part that needs one is the one skipped there.
(cd "$src" && SOURCE_DATE_EPOCH=1234567890 ${MAXGAP_SKIPS+env MAXGAP_SKIPS=install.clone} make check) || { echo "FAIL: make check"; fails=$((fails + 1)); }
verdict
