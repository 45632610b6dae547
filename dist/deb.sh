#!/bin/sh
# The Debian package: make install's files under /usr, staged in BUILD/deb/, with
# the program stripped and the manual page and the changelog compressed, as
# Debian's policy asks, packed by dpkg-deb. The same bytes from any build of
# the same commit: under a fixed umask, every file dated by dist/epoch.sh,
# owned by root, and Installed-Size counted as dpkg-gencontrol counts it
# (the KiB of each file, one for each folder), never from the sizes of the
# build's folders, which differ from one filesystem to another.
#   deb.sh BUILD SOURCE CONTROL PACKAGE
#   (CONTROL: the control file but for Installed-Size and Depends, which this
#   adds; PACKAGE: the .deb it makes)
set -u
build=$1 src=$2 control=$3 package=$4
umask 022
# The tools it runs, looked for first: one removed since the build was
# configured stops it in one line, naming its Debian package
# (test/packages).
for t in dpkg-deb dpkg-shlibdeps strip gzip md5sum; do
    command -v "$t" >/dev/null && continue
    p=$(awk -v t="$t" '!/^#/ && $3 == t { print " (Debian: " $1 ")"; exit }' "$src/test/packages")
    echo "make package: no $t$p" >&2
    exit 1
done
# What epoch.sh says of a date of 1980 the build said when it dated the texts.
epoch=$(sh "$src/dist/epoch.sh" "$src" 2>"$build/deb.log") || { cat "$build/deb.log" >&2; exit 1; }
stage=$build/deb
rm -rf "$stage" "$package"
mkdir -p "$stage/DEBIAN" "$stage/debian"
# Debian's folders, whatever the build's (/dev/null: GNUInstallDirs'
# defaults).
PREFIX=/usr DESTDIR=$stage sh "$src/cmake/install.sh" install "$build" /dev/null >"$build/deb.log" 2>&1 ||
    { cat "$build/deb.log" >&2; exit 1; }
strip --remove-section=.comment --remove-section=.note "$stage/usr/bin/maxgap" &&
    gzip -9n "$stage/usr/share/man/man1/maxgap.1" "$stage/usr/share/doc/maxgap/changelog" || exit 1

# dpkg-shlibdeps reads a debian/control, which may be empty, in the folder
# it runs in.
: >"$stage/debian/control"
depends=$(cd "$stage" && dpkg-shlibdeps -O -e usr/bin/maxgap 2>"$build/deb.log") ||
    { cat "$build/deb.log" >&2; exit 1; }
rm -r "$stage/debian"
kib=$(cd "$stage" && find . -path ./DEBIAN -prune -o -print | while IFS= read -r f; do
    if [ -f "$f" ]; then echo $((($(wc -c <"$f") + 1023) / 1024)); else echo 1; fi
done | awk '{ k += $1 } END { print k }')
{
    cat "$control"
    echo "Installed-Size: $kib"
    echo "Depends: ${depends#shlibs:Depends=}"
} >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums" || exit 1
find "$stage" -exec touch -h -d "@$epoch" {} +
SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -Zgzip --build "$stage" "$package" >/dev/null || exit 1
echo "made $package"
