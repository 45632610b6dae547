#!/bin/sh
# make install and make uninstall as users type them, from the top folder of
# a copy of this tree, whose own build/ it is (the user's is never touched),
# in the orders users type them, in four parts, each a test of its own (a
# label of the case statement below, what it needs on its line;
# cmake/tests.cmake): user, what any user may do; root, what only root may;
# theirs, root's install in a clone that another user owns; clone, what
# needs this tree's git history. Every make has a time limit: none may
# hang. A failing make says why, and its status is 2, make's own.
#   install.sh PART SOURCE TESTDATA VERSION PREVIOUS CMAKE_FLAGS [FILE...]
#   (PREVIOUS: the previous release's commit; CMAKE_FLAGS: the flavours this
#   build makes, given to each copy's first configure; FILE: what they
#   install)
set -u
what=$1 src=$2 data=$3 version=$4 release=$5 flags=$6
shift 6
. "$(dirname "$0")/harness.sh"
# Every path as the system finds it, as make install says it.
tmp=$(cd -P "$tmp" && pwd -P)
top="$tmp/the b=1 [copy]"
copy "$src" "$top" || { echo "FAIL: no copy"; exit 1; }
# The path from the top folder up to /, for a relative prefix.
up=$(printf '%s\n' "$top" | sed 's|[^/][^/]*|..|g; s|^/||')
installed="bin/maxgap share/man/man1/maxgap.1 share/doc/maxgap/copyright share/doc/maxgap/changelog $*"
# Root, as a user without the right to write where the mode says not:
# without the powers that pass over a folder's mode.
noright=
[ "$(id -u)" != 0 ] || noright="setpriv --bounding-set=-dac_override,-dac_read_search,-fowner"

# want STATUS TARGET VAR=VALUE...: make TARGET in $at (the copy), as the user
# types it, under the umask $mask, run by $as when it is set (a command or a
# function that runs the rest: as a user without a right, or in a root of
# the test's own), ends with STATUS; its
# output in $tmp/log ($typed, in the harness).
# runs STATUS COMMAND...: the same for any command.
at=$top mask=$(umask) as=
umask=$mask
want() {
    w=$1
    shift
    runs "$w" make "$@"
}
runs() {
    w=$1
    shift
    (umask "$mask" && cd "$at" && $as $typed timeout 300 "$@") </dev/null >"$tmp/log" 2>&1
    s=$?
    [ "$s" = "$w" ] || fail "$*: status $s, not $w"
    [ "$s" = "$w" ]
}
fail() {
    echo "FAIL $row: $*"
    sed 's/^/  | /' "$tmp/log"
    # A tool that a configure did not find (CMAKE_AR-NOTFOUND, once in many
    # runs, in the DOS build): what each build's cache holds of its tools and
    # PATH, for the cause.
    if grep -q -e '-NOTFOUND' "$tmp/log"; then
        echo "  | PATH=$PATH"
        find "$at" -name CMakeCache.txt | while IFS= read -r c; do
            echo "  | $c:"
            grep -E '^(CMAKE_(AR|RANLIB|LINKER|CXX_COMPILER|ASM_COMPILER)|_CMAKE_TOOLCHAIN)[A-Z_]*:' "$c" | sed 's/^/  |   /'
        done
    fi
    fails=$((fails + 1))
}
said() {
    grep -qF -- "$1" "$tmp/log" || fail "make did not say '$1'"
}
# tree DIR: what DIR holds, folders with a / at the end.
tree() {
    (cd "$1" && find . ! -name . \( -type d -exec printf '%s/\n' {} \; -o -print \) | sed 's|^\./||' | LC_ALL=C sort)
}
# gone PREFIX: none of the files the install puts is in PREFIX.
gone() {
    for f in $installed; do
        [ ! -e "$1/$f" ] || fail "$1/$f is still there"
    done
}

# rootless: nothing in the clone here is root's.
rootless() {
    [ -z "$(find "$at" -user 0 | head -n 1)" ] || fail "root's make install wrote in another user's clone"
}

case $what in
user)
    # First, over each prefix of the table: installed twice, the files the
    # README lists are there, with install(1)'s modes whatever the umask,
    # and the program runs; the user adds files of their own, in the
    # folders the install made and beside them; uninstalled by the same
    # PREFIX and DESTDIR, every file the install put is gone, every file of
    # the user's stays, and so does every folder but maxgap's own when they
    # are empty (the default PREFIX among them, under DESTDIR). Then the
    # sequences: two prefixes, an install that stopped half way, links where
    # maxgap's folders were, a dangling link in a file's place, what is
    # refused, no right to remove, what the system refuses, the texts'
    # dates, CMake's own install, and make clean before make uninstall; and
    # make dos and make windows where their programs are not built, and an
    # install without them.
    # The first install of a fresh copy builds what it installs, and nothing
    # else: no test, nor the benchmark's generator, nor the helpers of the DOS
    # program's tests. A packager's CPPFLAGS (dpkg-buildflags) are compiled
    # with, as CXXFLAGS are.
    row=fresh
    want 0 install PREFIX="$tmp/fresh" CMAKE_FLAGS="$flags" CPPFLAGS=-DMAXGAP_PACKAGERS_CPPFLAG \
        CXXFLAGS=-DMAXGAP_PACKAGERS_CXXFLAG || exit 1
    for t in gen unit-word unit-byte maxgap-static dos/screen dos/leave dos/blocks dos/SCREEN.COM dos/LEAVE.COM \
        dos/BLOCKS.COM; do
        [ ! -e "$top/build/$t" ] || fail "make install built $t"
    done
    # The compile lines, where either generator keeps them.
    for f in CPPFLAG CXXFLAG; do
        cat "$top/build/CMakeFiles/maxgap.dir/flags.make" "$top/build/build.ninja" 2>/dev/null |
            grep -q -e "-DMAXGAP_PACKAGERS_$f" || fail "${f}S are not compiled with"
    done
    want 0 uninstall PREFIX="$tmp/fresh"
    # A skip's reason from an earlier configure is gone at the next.
    echo stale >"$top/build/why/test/stale"
    want 0 configured CMAKE_FLAGS="$flags"
    [ ! -e "$top/build/why/test/stale" ] || fail "the configure kept an earlier configure's skip"
    # PREFIX in the environment, as make takes it.
    row=environment
    p=$tmp/environment/p
    runs 0 env PREFIX="$p" make install && [ -f "$p/bin/maxgap" ] || fail "PREFIX from the environment is not installed into"
    runs 0 env PREFIX="$p" make uninstall && gone "$p"
    # Another build folder, BUILD, of the other lane: its program is the one
    # installed, and make clean BUILD= removes it alone.
    row=build
    p=$tmp/build/p
    want 0 install PREFIX="$p" BUILD=other CMAKE_FLAGS="-DBUILD_TESTING=OFF -DMAXGAP_LANE=byte $flags" &&
        cmp -s "$p/bin/maxgap" "$top/other/maxgap" && ! cmp -s "$p/bin/maxgap" "$top/build/maxgap" ||
        fail "make install BUILD=other did not install other's program"
    want 0 uninstall PREFIX="$p" BUILD=other && gone "$p"
    want 0 clean BUILD=other
    [ ! -e "$top/other" ] && [ -f "$top/build/maxgap" ] || fail "make clean BUILD=other did not remove other alone"

    # expand PATH: a path of the table below, in the row whose folder is $base.
    expand() {
        p=$(printf '%s\n' "$1" | sed 's/%/ /g')
        case $p in
        rel:@*) printf '%s\n' "$up$base${p#rel:@}" ;;
        @*) printf '%s\n' "$base${p#@}" ;;
        *) printf '%s\n' "$p" ;;
        esac
    }

    # ROW  PREFIX ("-" for none: the default)  DESTDIR ("-" for none)  WHAT IS
    # THERE BEFORE, or the umask. In a path, @ is $tmp/ROW, % a space, and rel:
    # makes it relative to the top folder.
    while read -r row prefix destdir there; do
        base=$tmp/$row
        mkdir -p "$base"
        set --
        if [ "$prefix" = - ]; then
            prefix=/usr/local
        else
            prefix=$(expand "$prefix")
            set -- PREFIX="$prefix"
        fi
        root=$prefix
        if [ "$destdir" != - ]; then
            destdir=$(expand "$destdir")
            set -- "$@" DESTDIR="$destdir"
            root=${destdir%/}$prefix
        fi
        case $root in /*) ;; *) root=$top/$root ;; esac
        mask=$umask
        case $there in
        folders)
            mkdir -p "$root/bin" "$root/share/man" "$root/share/doc/other"
            echo theirs >"$root/share/doc/other/README"
            ;;
        bin-link)
            mkdir -p "$root" "$base/elsewhere"
            ln -s ../elsewhere "$root/bin"
            ;;
        umask*) mask=${there#umask} ;;
        esac
        tree "$base" >"$tmp/before"

        want 0 install "$@" && want 0 install "$@" || continue
        root=$(cd -P "$root" && pwd -P)
        r=${root#"$base"/}
        for f in $installed; do
            [ -f "$root/$f" ] || fail "make install put no $f"
        done
        # What the install made: folders and the program 0755, the texts 0644.
        tree "$base" | grep -v -x -F -f "$tmp/before" | while IFS= read -r f; do
            case $f in */ | */maxgap) m=755 ;; *) m=644 ;; esac
            [ "$(stat -c %a "$base/$f")" = $m ] || echo "$f: mode $(stat -c %a "$base/$f"), not $m"
        done >"$tmp/log"
        [ ! -s "$tmp/log" ] || fail "the modes, under umask $mask"
        run "$root/bin/maxgap" <"$data/sample.in" >"$tmp/out" 2>"$tmp/err"
        expect "$row: the installed program" "$tmp/out" "$data/sample.out" $? 0 "$tmp/err"
        if [ "$row" = plain ]; then
            MANWIDTH=80 man -l "$root/share/man/man1/maxgap.1" >"$tmp/page" 2>"$tmp/err"
            grep -q '^NAME' "$tmp/page" && [ ! -s "$tmp/err" ] || fail "man does not read the manual page"
        fi

        # The user's own, in and beside the folders the install made.
        echo mine >"$root/bin/mytool"
        echo mine >"$root/share/doc/maxgap/notes"
        mkdir -p "$root/share/maxgap/mine"
        echo mine >"$base/keep.txt"
        # What the install put, as tree shows it (bin/ may be a link).
        for f in $installed; do
            d=$(cd -P "$root/${f%/*}" && pwd -P)
            echo "${d#"$base"/}/${f##*/}"
            case $f in share/maxgap/*/*) echo "$r/${f%/*}/" ;; esac
        done >"$tmp/put"
        tree "$base" | grep -v -x -F -f "$tmp/put" >"$tmp/want"
        want 0 uninstall "$@"
        tree "$base" >"$tmp/got"
        sametree "$row: uninstalled, with the user's files" "$tmp/got" "$tmp/want"

        # Without them, maxgap's own folders go too, and the rest stays.
        rm -r "$root/share/doc/maxgap/notes" "$root/share/maxgap/mine"
        printf '%s\n' "$r/share/doc/maxgap/" "$r/share/doc/maxgap/notes" "$r/share/maxgap/" \
            "$r/share/maxgap/mine/" >"$tmp/own"
        grep -v -x -F -f "$tmp/own" "$tmp/want" >"$tmp/want2"
        want 0 install "$@" && want 0 uninstall "$@"
        tree "$base" >"$tmp/got"
        cp "$tmp/want2" "$tmp/want"
        sametree "$row: uninstalled" "$tmp/got" "$tmp/want"
        grep -v -x -F -f "$tmp/got" "$tmp/before" && fail "what was there before is gone (above)"
        [ "$there" != bin-link ] || [ -L "$root/bin" ] || fail "the symlinked bin/ is gone"
        want 0 uninstall "$@" && said "nothing to uninstall under $root"
    done <<EOF
plain       @/p             -         -
there       @/p             -         folders
relative    rel:@/new/p     -         -
space       @/my%prefix     -         -
glob        @/u[1]/p*?;\q   -         -
umask       @/a/b/p         -         umask077
destdir     /usr/local      @/d[1]%x  -
default     -               @/d       -
destdir-rel /opt/maxgap     rel:@/d   -
destdir-top /               @/d       -
root-dest   @/p             /         -
symlink     @/p             -         bin-link
EOF
    mask=$umask

    # Installed in two prefixes, uninstalled from the first: the second's stay.
    row=two
    a=$tmp/two/a b=$tmp/two/b
    want 0 install PREFIX="$a" && want 0 install PREFIX="$b" && want 0 uninstall PREFIX="$a"
    gone "$a"
    [ -f "$b/bin/maxgap" ] || fail "make uninstall PREFIX=A removed B's"
    want 0 uninstall PREFIX="$b" && gone "$b"

    # A % in the prefix, which a format would take for a conversion, said as
    # it stands.
    row=percent
    p=$tmp/percent/a%sb%%
    want 0 install PREFIX="$p" && said "installed $p/bin/maxgap"
    want 0 uninstall PREFIX="$p" && said "removed $p/bin/maxgap" && gone "$p"

    # An install that stops half way, bin/ writable and share/ not: said, and
    # what it put make uninstall removes.
    row=half
    p=$tmp/half/p
    mkdir -p "$p/share"
    chmod a-w "$p/share"
    as=$noright
    want 2 install PREFIX="$p" && said "make uninstall with the same PREFIX and DESTDIR removes what was put"
    [ -f "$p/bin/maxgap" ] || fail "bin/maxgap was not put before the install stopped"
    want 0 uninstall PREFIX="$p" && gone "$p"
    as=
    chmod u+w "$p/share"


    # Links where maxgap's own folders were, after the install: named and left,
    # with what they lead to; the rest is removed, and nothing is installed
    # through them. Once they are gone, make uninstall has nothing left to do.
    row=links
    p=$tmp/links/p
    want 0 install PREFIX="$p"
    mkdir -p "$tmp/links/doc" "$tmp/links/data/dos"
    echo theirs >"$tmp/links/doc/copyright"
    echo theirs >"$tmp/links/doc/changelog"
    echo theirs >"$tmp/links/data/dos/MAXGAP.COM"
    rm -r "$p/share/doc/maxgap" "$p/share/maxgap"
    ln -s ../../../doc "$p/share/doc/maxgap"
    ln -s ../../data "$p/share/maxgap"
    tree "$tmp/links" >"$tmp/before"
    want 2 uninstall PREFIX="$p" && said "$p/share/doc/maxgap is a link, not maxgap's folder: left as it is" &&
        said "$p/share/maxgap is a link"
    [ "$(grep -c "is a link" "$tmp/log")" -eq 2 ] || fail "each link is not said once"
    grep -v -x -F -e p/bin/maxgap -e p/share/man/man1/maxgap.1 "$tmp/before" >"$tmp/want"
    tree "$tmp/links" >"$tmp/got"
    sametree "$row: uninstalled, with links where maxgap's folders were" "$tmp/got" "$tmp/want"
    want 2 install PREFIX="$p" && said "is a link, not maxgap's folder: left as it is: nothing installed"
    [ ! -e "$p/bin/maxgap" ] || fail "an install through a link began"
    rm "$p/share/doc/maxgap" "$p/share/maxgap"
    want 0 uninstall PREFIX="$p" && said "nothing to uninstall under $p"

    # A dangling link in the place of an installed file is removed, and said.
    row=dangling
    p=$tmp/dangling/p
    want 0 install PREFIX="$p"
    rm "$p/bin/maxgap"
    ln -s nowhere "$p/bin/maxgap"
    want 0 uninstall PREFIX="$p" && said "removed $p/bin/maxgap"
    [ ! -L "$p/bin/maxgap" ] || fail "the dangling link is still there"

    # What is refused is refused before anything is written, and nothing is
    # made or removed outside DESTDIR: a newline (as a crafted one would name
    # another prefix's files), a prefix that leads out by .., and links out.
    row=refused
    d=$tmp/refused/d out=$tmp/refused/out
    mkdir -p "$d" "$out/bin" "$tmp/refused/Q/bin"
    echo theirs >"$tmp/refused/Q/bin/maxgap"
    tree "$tmp/refused" >"$tmp/want"
    nl="$tmp/refused/Q/
    $tmp/refused/Q"
    want 2 install PREFIX="$nl" && said "holds a newline"
    want 2 uninstall PREFIX="$nl" && said "holds a newline"
    want 2 install DESTDIR="$d" PREFIX=/../../x
    [ ! -e "$tmp/x" ] || fail "made x outside DESTDIR"
    want 2 install DESTDIR="$d" PREFIX=/new/../../../escape &&
        said "DESTDIR and PREFIX, joined, '$d/new/../../../escape' has a . or .. below a folder that is not there"
    [ ! -e "$tmp/escape" ] || fail "made escape outside DESTDIR"
    want 2 install PREFIX= && said "PREFIX is empty"
    want 2 uninstall PREFIX= && said "PREFIX is empty"
    ln -s ../out "$d/usr"
    want 2 install DESTDIR="$d" PREFIX=/usr && said "leads out of DESTDIR"
    rm "$d/usr"
    tree "$tmp/refused" >"$tmp/got"
    sametree "$row: refused" "$tmp/got" "$tmp/want"
    want 0 install DESTDIR="$d" PREFIX=/usr
    rm -r "$d/usr/bin"
    ln -s ../../out/bin "$d/usr/bin"
    echo theirs >"$out/bin/maxgap"
    want 2 uninstall DESTDIR="$d" PREFIX=/usr && said "$d/usr/bin leads out of DESTDIR"
    [ -f "$out/bin/maxgap" ] || fail "make uninstall removed a file outside DESTDIR"
    rm "$d/usr/bin"
    want 0 uninstall DESTDIR="$d" PREFIX=/usr

    # Files the user may not remove: named, the status 2, and a run that may
    # removes them.
    row=no-right
    p=$tmp/noright/p
    want 0 install PREFIX="$p"
    chmod a-w "$p/bin"
    as=$noright
    want 2 uninstall PREFIX="$p" LC_ALL=C && said "$p/bin/maxgap not removed: Permission denied"
    as=
    [ -f "$p/bin/maxgap" ] || fail "$p/bin/maxgap is gone"
    chmod u+w "$p/bin"
    want 0 uninstall PREFIX="$p" && gone "$p"

    # What the system refuses is named with the system's reason: a folder in a
    # file's place (root's part holds a read-only prefix and a full disk).
    row=in-the-way
    p=$tmp/inway/p
    want 0 install PREFIX="$p"
    rm "$p/bin/maxgap"
    mkdir "$p/bin/maxgap"
    want 2 uninstall PREFIX="$p" LC_ALL=C && said "$p/bin/maxgap not removed: Is a directory"
    rmdir "$p/bin/maxgap"
    want 0 uninstall PREFIX="$p" && gone "$p"
    # A folder in the place of each file, as make install finds it: the install
    # stops there, saying so, and puts nothing inside it; a link to a folder
    # outside DESTDIR there is replaced by the file, and nothing is written
    # where it led.
    for f in $installed; do
        rm -rf "$p"
        mkdir -p "$p/$f"
        want 2 install PREFIX="$p" && said "stopped at $p/$f"
        [ -z "$(ls -A "$p/$f")" ] || fail "make install put $(ls -A "$p/$f") inside the folder $p/$f"
        rmdir "$p/$f"
        want 0 uninstall PREFIX="$p"
    done
    d=$tmp/inway/d
    mkdir -p "$d/usr/local/bin" "$tmp/inway/out"
    ln -s ../../../../out "$d/usr/local/bin/maxgap"
    want 0 install DESTDIR="$d"
    [ -f "$d/usr/local/bin/maxgap" ] && [ ! -L "$d/usr/local/bin/maxgap" ] || fail "the link in bin/maxgap's place is not replaced by the program"
    [ -z "$(ls -A "$tmp/inway/out")" ] || fail "make install wrote through a link to a folder outside DESTDIR"
    # What an install that was stopped left beside a file, under the name of the
    # run that wrote it or the name of 1.3.0's first builds: make uninstall takes
    # it away; a dot-file of the user's in maxgap's folder stays, and so does
    # the folder, silently.
    want 0 install PREFIX="$p"
    echo half >"$p/bin/.maxgap.new"
    echo half >"$p/share/doc/maxgap/.changelog.new.12345"
    echo mine >"$p/share/doc/maxgap/.notes"
    want 0 uninstall PREFIX="$p" && said "removed $p/bin/.maxgap.new" && said "removed $p/share/doc/maxgap/.changelog.new.12345"
    [ ! -e "$p/bin/.maxgap.new" ] && [ ! -e "$p/share/doc/maxgap/.changelog.new.12345" ] || fail "make uninstall left what a stopped install left"
    [ -f "$p/share/doc/maxgap/.notes" ] || fail "make uninstall removed the user's .notes"
    grep -q notes "$tmp/log" && fail "make uninstall spoke of the user's .notes"
    rm -r "$p/share/doc/maxgap"
    # An install interrupted as it writes the program beside its place (an
    # install(1) that stops its caller once it has written): it stops, and
    # leaves nothing written beside.
    mkdir -p "$tmp/inway/fake"
    printf '#!/bin/sh\n/usr/bin/install "$@" && kill -INT $PPID && sleep 5\n' >"$tmp/inway/fake/install"
    chmod 755 "$tmp/inway/fake/install"
    want 2 install PREFIX="$p" PATH="$tmp/inway/fake:$PATH"
    [ -z "$(find "$p" -name '.*.new*')" ] || fail "an interrupted install left $(find "$p" -name '.*.new*')"
    want 0 uninstall PREFIX="$p" && gone "$p"
    # A folder of maxgap's own that may not be removed: its reason, the
    # system's.
    want 0 install PREFIX="$p"
    chmod a-w "$p/share/doc"
    as=$noright
    want 2 uninstall PREFIX="$p" LC_ALL=C && said "$p/share/doc/maxgap not removed: Permission denied"
    as=
    chmod u+w "$p/share/doc"
    want 0 uninstall PREFIX="$p" && gone "$p"

    # The installed texts carry the date of dist/epoch.sh, with
    # SOURCE_DATE_EPOCH and without (each make here is given it, whatever the
    # environment holds, as a packager's build exports it; the clone's part
    # holds the date after a commit).
    row=dates
    p=$tmp/dates/p
    for epoch in 1700000000 ""; do
        when=$(SOURCE_DATE_EPOCH=$epoch sh "$top/dist/epoch.sh" "$top")
        want 0 install PREFIX="$p" SOURCE_DATE_EPOCH="$epoch" || continue
        why=$(texts "$when" "$version" "$p/share/man/man1/maxgap.1" "$p/share/doc/maxgap/changelog") ||
            fail "SOURCE_DATE_EPOCH='$epoch': $why"
        want 0 uninstall PREFIX="$p"
    done

    # CMake's own install, as packagers run it: cmake --install, with --prefix
    # and with DESTDIR, and the build folder's install target (make install or
    # ninja install, whichever generator made it), put the same files, modes and
    # bytes as make install for the same prefix and DESTDIR, by the same
    # installer, with its guards (a DESTDIR whose usr leads out: refused, nothing
    # written there), and make uninstall removes them; the folders are those
    # the configure is given (GNUInstallDirs': CMAKE_INSTALL_MANDIR=man), for
    # make install and make uninstall too.
    row=cmake
    c=$tmp/cmake
    want 0 install PREFIX="$c/make/usr" && image "$c/make" >"$tmp/made"
    runs 0 cmake --install build --prefix "$c/prefix/usr" && image "$c/prefix" >"$tmp/got" &&
        sametree "$row: cmake --install --prefix" "$tmp/got" "$tmp/made"
    want 0 install DESTDIR="$c/make-d" && image "$c/make-d" >"$tmp/made"
    runs 0 env DESTDIR="$c/d" cmake --install build && image "$c/d" >"$tmp/got" &&
        sametree "$row: DESTDIR=D cmake --install" "$tmp/got" "$tmp/made"
    runs 0 env DESTDIR="$c/target" cmake --build build --target install && image "$c/target" >"$tmp/got" &&
        sametree "$row: the build folder's install" "$tmp/got" "$tmp/made"
    want 0 uninstall PREFIX="$c/prefix/usr" && gone "$c/prefix/usr"
    want 0 uninstall DESTDIR="$c/d" && gone "$c/d/usr/local"
    mkdir -p "$c/out" "$c/bad"
    ln -s ../out "$c/bad/usr"
    runs 1 env DESTDIR="$c/bad" cmake --install build --prefix /usr && said "leads out of DESTDIR"
    [ -z "$(ls -A "$c/out")" ] || fail "cmake --install wrote through a link out of DESTDIR"
    p=$c/man
    want 0 install PREFIX="$p" CMAKE_FLAGS=-DCMAKE_INSTALL_MANDIR=man && [ -f "$p/man/man1/maxgap.1" ] &&
        [ ! -e "$p/share/man" ] || fail "CMAKE_INSTALL_MANDIR=man: no $p/man/man1/maxgap.1 alone"
    runs 0 cmake --install build --prefix "$c/man-cmake" && [ -f "$c/man-cmake/man/man1/maxgap.1" ] ||
        fail "CMAKE_INSTALL_MANDIR=man: cmake --install put no man/man1/maxgap.1"
    want 0 uninstall PREFIX="$p" && gone "$p" && [ ! -e "$p/man/man1/maxgap.1" ] ||
        fail "CMAKE_INSTALL_MANDIR=man: make uninstall left $p/man/man1/maxgap.1"
    want 0 configured CMAKE_FLAGS=-UCMAKE_INSTALL_MANDIR

    # make clean, then make uninstall: no build is needed, and none is made.
    row=clean
    p=$tmp/clean/p
    want 0 install PREFIX="$p" && want 0 clean && want 0 uninstall PREFIX="$p" && gone "$p"
    [ ! -e "$top/build" ] || fail "make uninstall made a build"

    # make dos and make windows where the program is not built: its reason, in
    # one line of make's (whose own words are in the user's locale), and make
    # fails.
    row=not-built
    # The flavours, each a line: FLAVOUR PROGRAM NAME (cmake/flavours), the
    # name in the C locale's capitals (tr_TR's i has a capital with a dot).
    LC_ALL=C awk '!/^#/ && NF == 3 { print $1, $3, toupper($1) }' "$src/cmake/flavours" >"$tmp/flavours"
    want 0 configured CMAKE_FLAGS="$(awk '{ printf "-DWITH_%s=OFF ", $3 }' "$tmp/flavours")-DBUILD_TESTING=OFF"
    while read -r t program name; do
        want 2 "$t" && [ "$(wc -l <"$tmp/log")" -eq 1 ] &&
            grep -qF "$program is not built: WITH_${name} is OFF" "$tmp/log" ||
            fail "make $t, not built: not its reason in one line"
    done <"$tmp/flavours"
    # Installed and removed without them: no folder of theirs is made.
    p=$tmp/not-built/p
    want 0 install PREFIX="$p" && [ -f "$p/bin/maxgap" ] && [ ! -e "$p/share/maxgap" ] ||
        fail "make install without the other flavours: not the program alone"
    want 0 uninstall PREFIX="$p" && gone "$p"
    ;;
root) # needs: root
    # Built first, with the flavours the outer build makes.
    want 0 install PREFIX="$tmp/built" CMAKE_FLAGS="$flags" && want 0 uninstall PREFIX="$tmp/built" || exit 1

    # PREFIX=/ in a root of its own: a mount namespace in which the system's
    # root is seen through an overlay, whose upper folder takes every change,
    # and the copy at its own path; make runs there as the user types it.
    # What the install put is all that is new there, and make uninstall
    # removes every file of it.
    row=slash
    r=$tmp/slash
    mkdir -p "$r/m" "$r/up" "$r/work"
    inroot() {
        unshare -m sh -c 'r=$1 at=$2
            shift 2
            mount -t overlay overlay -o "lowerdir=/,upperdir=$r/up,workdir=$r/work" "$r/m" &&
                mount --rbind /dev "$r/m/dev" && mount -t proc proc "$r/m/proc" &&
                mkdir -p "$r/m$at" && mount --bind "$at" "$r/m$at" && exec unshare --root="$r/m" --wd="$at" "$@"' \
            sh "$r" "$at" "$@"
    }
    # new: the files new in the root, but for the build's own.
    new() {
        (cd "$r/up" && find . ! -type d | sed 's|^\./||' | grep -v -F "${top#/}/" | LC_ALL=C sort)
    }
    # What the install puts, as the root finds it (bin may be a link).
    for f in $installed; do
        d=$(cd -P "/${f%/*}" 2>/dev/null && pwd -P) || d=/${f%/*}
        echo "${d#/}/${f##*/}"
    done | LC_ALL=C sort >"$tmp/want"
    as=inroot
    if want 0 install PREFIX=/; then
        new >"$tmp/got"
        sametree "$row: installed in /" "$tmp/got" "$tmp/want"
        want 0 uninstall PREFIX=/
        new >"$tmp/got"
        : >"$tmp/want"
        sametree "$row: uninstalled from /" "$tmp/got" "$tmp/want"
    fi
    as=

    # A prefix that is read-only, and a full disk, which leaves no file cut
    # off, nor the one written beside it, each in a mount namespace of the
    # test's own.
    row=read-only
    p=$tmp/ro/p
    want 0 install PREFIX="$p"
    ro() {
        unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' sh "$p" "$@"
    }
    as=ro
    want 2 uninstall PREFIX="$p" LC_ALL=C && said "$p/bin/maxgap not removed: Read-only file system"
    as=
    [ -f "$p/bin/maxgap" ] || fail "$p/bin/maxgap is gone"
    want 0 uninstall PREFIX="$p" && gone "$p"
    row=full
    p=$tmp/full/p
    mkdir -p "$p"
    full() {
        unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs "$1" && p=$1 list=$2 && shift 2 && "$@"
            s=$?
            (cd "$p" && find . ! -type d) >"$list"
            exit $s' sh "$p" "$tmp/full/list" "$@"
    }
    as=full
    want 2 install PREFIX="$p" && said "stopped at $p/bin/maxgap"
    as=
    [ ! -s "$tmp/full/list" ] || { sed 's/^/  | /' "$tmp/full/list" >"$tmp/log"; fail "a full disk left files (below)"; }
    ;;
theirs) # needs: root
    # As root, in a clone that another user owns (nobody, here) and has not
    # built, or has only run (make run, the quick start): stopped before
    # anything is written in it, saying how to build it. Built and up to
    # date: installed, with the texts that build dated, asking git nothing
    # and writing nothing there; a file changed after it (a pull), or
    # another date asked for: stopped first.
    row=theirs
    p=$tmp/theirs/p
    chown -R 65534:65534 "$top"
    want 2 install PREFIX="$p" && said "and make has not built it: build it as"
    [ ! -e "$top/build" ] || fail "root's make install wrote build/ in another user's clone"
    chown -R 0:0 "$top"
    want 0 run CMAKE_FLAGS="$flags" SOURCE_DATE_EPOCH=
    chown -R 65534:65534 "$top"
    want 2 install PREFIX="$p" SOURCE_DATE_EPOCH= && said "and make has not built it: build it as"
    rootless
    chown -R 0:0 "$top"
    want 0 install PREFIX="$p" SOURCE_DATE_EPOCH= && want 0 uninstall PREFIX="$p"
    when=$(SOURCE_DATE_EPOCH= sh "$top/dist/epoch.sh" "$top")
    chown -R 65534:65534 "$top"
    want 0 install PREFIX="$p" SOURCE_DATE_EPOCH=
    why=$(texts "$when" "$version" "$p/share/man/man1/maxgap.1" "$p/share/doc/maxgap/changelog") ||
        fail "root's install in another user's clone: $why"
    rootless
    want 0 uninstall PREFIX="$p"
    touch "$top/scan/main.cpp"
    want 2 install PREFIX="$p" SOURCE_DATE_EPOCH= &&
        said "and scan/main.cpp changed after its build: build it as nobody first (make), then make install"
    rootless
    touch -r "$top/doc/changelog.in" "$top/scan/main.cpp"
    want 2 install PREFIX="$p" SOURCE_DATE_EPOCH=1 && said "build it as nobody first (make SOURCE_DATE_EPOCH='1')"
    rootless
    gone "$p"
    chown -R 0:0 "$top"
    ;;
clone) # needs: clone
    # The previous release's install: this one's make uninstall removes it by
    # the prefix.
    row=previous
    p=$tmp/previous/p
    git clone -q "$src" "$tmp/previous/clone" && git -C "$tmp/previous/clone" checkout -q "$release"
    at=$tmp/previous/clone
    want 0 install PREFIX="$p" CMAKE_FLAGS="-DBUILD_TESTING=OFF $flags"
    at=$top
    [ -f "$p/bin/maxgap" ] || fail "the previous release installed no bin/maxgap"
    want 0 uninstall PREFIX="$p" && gone "$p"
    # That clone brought to this version, as a checkout does (the files
    # written now), its build folder the previous release's: make install
    # configures it again and installs.
    (cd "$src" && tar -cf - --exclude=./build --exclude-tag-all=CMakeCache.txt --exclude=./.git .) |
        (cd "$tmp/previous/clone" && tar -xmf -)
    at=$tmp/previous/clone
    want 0 install PREFIX="$p" && [ -f "$p/bin/maxgap" ] || fail "no install from the previous release's build folder"
    want 0 uninstall PREFIX="$p" && gone "$p"
    at=$top

    # A commit, in a build folder that dated the texts with the last: they
    # are dated again. A clone whose git cannot be read dates nothing.
    row=dates
    p=$tmp/dates/p
    want 0 install PREFIX="$p" CMAKE_FLAGS="$flags" SOURCE_DATE_EPOCH= && want 0 uninstall PREFIX="$p"
    GIT_COMMITTER_DATE=@1750000000 git -C "$top" -c user.name=maxgap -c user.email=maxgap@localhost \
        commit -q --allow-empty -m "a later commit"
    want 0 install PREFIX="$p" SOURCE_DATE_EPOCH= &&
        why=$(texts 1750000000 "$version" "$p/share/man/man1/maxgap.1" "$p/share/doc/maxgap/changelog") ||
        fail "after a commit: $why"
    want 0 uninstall PREFIX="$p"
    touch "$top/doc/changelog.in"
    want 2 install PREFIX="$p" GIT_DIR="$tmp/nowhere" SOURCE_DATE_EPOCH= && said "git cannot read the commit time"
    [ ! -e "$p/share/man/man1/maxgap.1" ] || fail "a manual page installed with no date from git"
    want 0 uninstall PREFIX="$p"
    ;;
*)
    echo "no part $what"
    exit 2
    ;;
esac
verdict
