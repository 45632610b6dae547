#!/bin/sh
# make install under a scratch prefix puts the files the README lists, and
# make uninstall takes them away again and leaves the prefix empty. The
# installation is CMake's default component, so that it writes a manifest of
# its own, not the build's install_manifest.txt of the user's last install.
#   install.sh BUILD SOURCE [FILE...]   (FILE: what is installed besides the four)
set -u
build=$1 src=$2
shift 2
. "$(dirname "$0")/harness.sh"
manifest=$build/install_manifest_Unspecified.txt
cmake --install "$build" --prefix "$tmp/p" --component Unspecified >"$tmp/log" || { cat "$tmp/log"; exit 1; }
(cd "$tmp/p" && find . -type f | sed 's|^\./||' | sort) >"$tmp/got"
printf '%s\n' bin/maxgap share/man/man1/maxgap.1 share/doc/maxgap/copyright \
    share/doc/maxgap/changelog "$@" | sort >"$tmp/want"
same installed "$tmp/got" "$tmp/want"
cmake -DMANIFEST="$manifest" -P "$src/cmake/uninstall.cmake" >"$tmp/log" || { cat "$tmp/log"; exit 1; }
(cd "$tmp/p" && find . -mindepth 1) >"$tmp/left"
same uninstalled "$tmp/left" /dev/null
[ ! -e "$manifest" ] || { echo "FAIL: the manifest is left"; fails=$((fails + 1)); }
verdict
