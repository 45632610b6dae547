#!/bin/sh
# Debian's way of packaging a CMake project, as its packagers take it: a
# copy of the tree (a clone, as git-buildpackage works in one, or the
# release unpacked), with a debian/ of three files written into it (control, changelog, and rules holding
# dh $@ --buildsystem=cmake: never shipped, since Debian keeps a package's
# debian/ apart from the source), built by dpkg-buildpackage -us -uc -b
# with its tests on, as dh runs them (make test, in obj-ARCH/, with
# SOURCE_DATE_EPOCH from the changelog, CMAKE_BUILD_TYPE=None and Debian's
# flags). In a tree with a debian/ of its own, a package's build, there is
# no such test: it would build the package again inside itself.
#   debian.sh package BUILD SOURCE VERSION
#   (the package it makes holds every file of make package's, which it
#   makes, with its mode, each of the same bytes but the program, which
#   Debian's flags compile; it is left in BUILD/debian/)
#   debian.sh lint BUILD
#   (lintian finds no error or warning in it)
set -u
what=$1 build=$2
. "$(dirname "$0")/harness.sh"
out=$build/debian

case $what in
package)
    src=$3 version=$4
    # make package, as a user types it, in this build.
    deb=$( (cd "$src" && $typed make package BUILD="$build") </dev/null 2>&1) ||
        { echo "FAIL: make package:"; printf '%s\n' "$deb"; exit 1; }
    deb=$(printf '%s\n' "$deb" | sed -n 's/^made //p')
    [ -f "$deb" ] || { echo "FAIL: make package named no package it made"; exit 1; }
    # With dpkg-deb gone since the configure (a PATH of links to all but
    # it), make package stops, naming it, and makes nothing.
    mkdir "$tmp/bin"
    for d in $(printf '%s\n' "$PATH" | tr ':' ' '); do
        for f in "$d"/*; do
            n=${f##*/}
            [ "$n" = dpkg-deb ] || [ -e "$tmp/bin/$n" ] || ln -s "$f" "$tmp/bin/$n"
        done
    done
    (cd "$src" && $typed PATH="$tmp/bin" make package BUILD="$build") </dev/null >"$tmp/log" 2>&1 &&
        fail "make package without dpkg-deb: status 0"
    grep -q 'no dpkg-deb (Debian: dpkg)' "$tmp/log" && ! grep -q '^made ' "$tmp/log" ||
        { echo "FAIL: make package without dpkg-deb did not say so, or said it made the package:"
          sed 's/^/  | /' "$tmp/log"; fails=$((fails + 1)); }
    rm -rf "$out"
    top=$out/maxgap-$version
    copy "$src" "$top" && mkdir "$top/debian" || { echo "FAIL: no copy"; exit 1; }
    # The package's own texts, dated as make package's are.
    epoch=$(sh "$src/dist/epoch.sh" "$src") || exit 1
    maintainer=$(sed -n 's/^Maintainer: //p' "$build/deb.control")
    cat >"$top/debian/control" <<EOF
Source: maxgap
Section: utils
Priority: optional
Maintainer: $maintainer
Build-Depends: debhelper-compat (= 13), cmake
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: maxgap
Architecture: any
Depends: \${shlibs:Depends}, \${misc:Depends}
$(sed -n '/^Description:/,$p' "$build/deb.control")
EOF
    cat >"$top/debian/changelog" <<EOF
maxgap ($version-1) unstable; urgency=medium

  * Packaged as Debian packages a CMake project.

 -- $maintainer  $(LC_ALL=C date -u -R -d "@$epoch")
EOF
    printf '#!/usr/bin/make -f\n%%:\n\tdh $@ --buildsystem=cmake\n' >"$top/debian/rules"
    chmod 755 "$top/debian/rules"
    # As the packager's shell has it: none of the make that runs the tests.
    (cd "$top" && $typed env -u DEB_BUILD_OPTIONS TMPDIR="$tmp" dpkg-buildpackage -us -uc -b) </dev/null \
        >"$out/log" 2>&1 ||
        { echo "FAIL: dpkg-buildpackage failed, in $out/log:"; tail -n 40 "$out/log"; exit 1; }
    grep -q '^100% tests passed' "$out/log" || fail "dh ran no tests, or not all passed ($out/log)"
    got=$out/maxgap_${version}-1_$(dpkg --print-architecture).deb
    # Every file of make package's, with its mode.
    dpkg-deb --fsys-tarfile "$deb" | tar -tvf - | awk '{ print $1, $6 }' | LC_ALL=C sort >"$tmp/want"
    dpkg-deb --fsys-tarfile "$got" | tar -tvf - | awk '{ print $1, $6 }' | LC_ALL=C sort >"$tmp/got"
    grep -v -x -F -f "$tmp/got" "$tmp/want" >"$tmp/lost" && {
        echo "FAIL: the Debian build's package lacks what make package's holds:"
        sed 's/^/  | /' "$tmp/lost"
        fails=$((fails + 1))
    }
    mkdir "$tmp/want.d" "$tmp/got.d"
    dpkg-deb -x "$deb" "$tmp/want.d" && dpkg-deb -x "$got" "$tmp/got.d" || exit 1
    (cd "$tmp/want.d" && find . -type f ! -path ./usr/bin/maxgap) | while IFS= read -r f; do
        cmp -s "$tmp/want.d/$f" "$tmp/got.d/$f" || echo "FAIL: ${f#./} is not make package's"
    done | grep FAIL && fails=$((fails + 1))
    run "$tmp/got.d/usr/bin/maxgap" <"$src/scan/testdata/sample.in" >"$tmp/out" 2>"$tmp/err"
    expect "the Debian build's program" "$tmp/out" "$src/scan/testdata/sample.out" $? 0 "$tmp/err"
    rm -rf "$top"
    ;;
lint)
    # Errors and warnings, as CI lints make package's, but the one that any
    # first upload gets, which closes no bug; in a TMPDIR of the test's own,
    # since lintian leaves files in it.
    TMPDIR=$tmp lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
        "$out"/maxgap_*.deb >"$tmp/log" 2>&1 ||
        { echo "FAIL: lintian:"; sed 's/^/  | /' "$tmp/log"; fails=$((fails + 1)); }
    ;;
*)
    echo "debian.sh: package or lint, not '$what'"
    exit 2
    ;;
esac
verdict
