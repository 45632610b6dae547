#!/bin/sh
# make install and make uninstall, under scratch prefixes. Over a prefix with
# folders of its own, empty and not, the installation puts the files the
# README lists, its program runs and man reads its manual page; installed
# twice and then uninstalled, every file it put is gone, and so is every
# folder it made, and the folders that were there stay as they were. Over a
# prefix that is not there, nothing is left, nor under DESTDIR. The
# installation is CMake's default component, so that it writes a manifest of
# its own, not the build's install_manifest.txt of the user's last install.
#   install.sh BUILD SOURCE TESTDATA [FILE...]   (FILE: what is installed besides the four)
set -u
build=$1 src=$2 data=$3
shift 3
. "$(dirname "$0")/harness.sh"
manifest=$build/install_manifest_Unspecified.txt

# put PREFIX, unput: make install and make uninstall, as their
# targets run them.
put() {
    cmake --install "$build" --prefix "$1" --component Unspecified >"$tmp/log" || { cat "$tmp/log"; exit 1; }
}
unput() {
    cmake -DMANIFEST="$manifest" -P "$src/cmake/uninstall.cmake" >"$tmp/log" || { cat "$tmp/log"; exit 1; }
}
# tree DIR: what DIR holds, folders with a / at the end.
tree() {
    (cd "$1" && find . ! -name . \( -type d -exec printf '%s/\n' {} \; -o -print \) | sort)
}

p=$tmp/p
mkdir -p "$p/bin" "$p/share/man" "$p/share/doc/other"
echo theirs >"$p/share/doc/other/README"
tree "$p" >"$tmp/before"
put "$p"
(cd "$p" && find . -type f | sed 's|^\./||' | sort) >"$tmp/got"
printf '%s\n' bin/maxgap share/man/man1/maxgap.1 share/doc/maxgap/copyright \
    share/doc/maxgap/changelog share/doc/other/README "$@" | sort >"$tmp/want"
same installed "$tmp/got" "$tmp/want"
run "$p/bin/maxgap" <"$data/sample.in" >"$tmp/out" 2>"$tmp/err"
expect installed-program "$tmp/out" "$data/sample.out" $? 0 "$tmp/err"
MANWIDTH=80 man -l "$p/share/man/man1/maxgap.1" >"$tmp/page" 2>"$tmp/err"
grep -q '^NAME' "$tmp/page" && [ ! -s "$tmp/err" ] ||
    { echo "FAIL: man does not read the manual page"; cat "$tmp/err"; fails=$((fails + 1)); }
put "$p"
unput
tree "$p" >"$tmp/after"
same uninstalled "$tmp/after" "$tmp/before"
[ ! -e "$manifest" ] || { echo "FAIL: the manifest is left"; fails=$((fails + 1)); }

put "$tmp/new/p"
unput
[ ! -e "$tmp/new" ] || { echo "FAIL: a prefix that was not there is left:"; tree "$tmp/new"; fails=$((fails + 1)); }

# Under DESTDIR the manifest names the files where they were put, so that
# make uninstall, given it or not, removes those and nothing of the system's.
DESTDIR=$tmp/dest put /usr/local
# (Not uninstalled then: that would remove the system's.)
grep -v "^$tmp/dest/" "$manifest" && { echo "FAIL: the manifest names files outside DESTDIR"; exit 1; }
unput
[ ! -e "$tmp/dest" ] || { echo "FAIL: DESTDIR is left:"; tree "$tmp/dest"; fails=$((fails + 1)); }
verdict
