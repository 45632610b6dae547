#!/bin/sh
# make install and make uninstall as a user types them, from the top folder,
# with a build of their own here (so that the build's install_manifest.txt,
# the record of the user's last install, is never touched), over each prefix
# of the table below. Installed twice, the files the README lists are there
# and the program runs; the user then adds files of their own, in the
# folders the install made and beside them; uninstalled, every file the
# install put is gone, every file of the user's stays, and so does every
# folder but maxgap's own when they are empty. Then the failures: a ; in the
# prefix, a manifest that names places the install did not put, files that
# the user may not remove, and a clone whose git cannot be read, each said
# and with a status of 1; and the installed texts are dated as dist/epoch.sh
# says. Every make has a time limit: none may hang.
#   install.sh SOURCE TESTDATA CMAKE_FLAGS [FILE...]
#   (CMAKE_FLAGS: the flavours this build makes; FILE: what they install)
set -u
src=$1 data=$2 flags=$3
shift 3
. "$(dirname "$0")/harness.sh"
# Every path as the system finds it, as the manifest names it.
tmp=$(cd -P "$tmp" && pwd -P)
build=$tmp/build
# The path from the top folder up to /, for a relative prefix.
up=$(cd -P "$src" && pwd -P | sed 's|[^/][^/]*|..|g; s|^/||')
manifest=$build/install_manifest.txt
installed="bin/maxgap share/man/man1/maxgap.1 share/doc/maxgap/copyright share/doc/maxgap/changelog $*"

# mk TARGET VAR=VALUE...: make TARGET from the top folder, as the user types
# it, with none of the make that runs the tests in its environment; its
# output in $tmp/log, its status returned.
mk() {
    t=$1
    shift
    (cd "$src" && env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS \
        timeout 300 make "$t" BUILD="$build" "$@") </dev/null >"$tmp/log" 2>&1
}
fail() {
    echo "FAIL $row: $*"
    sed 's/^/  | /' "$tmp/log"
    fails=$((fails + 1))
}
# sametree WHAT: the tree in $tmp/got is the one in $tmp/want.
sametree() {
    diff -u "$tmp/want" "$tmp/got" >"$tmp/log" || fail "$1: the tree differs"
}
# tree DIR: what DIR holds, folders with a / at the end.
tree() {
    (cd "$1" && find . ! -name . \( -type d -exec printf '%s/\n' {} \; -o -print \) | sed 's|^\./||' | sort)
}

# expand PATH: a path of the table below, in the row whose folder is $base.
expand() {
    p=$(printf '%s\n' "$1" | sed 's/%/ /g')
    case $p in
    rel:@*) printf '%s\n' "$up$base${p#rel:@}" ;;
    @*) printf '%s\n' "$base${p#@}" ;;
    *) printf '%s\n' "$p" ;;
    esac
}

row=build
mk build CMAKE_FLAGS="-DBUILD_TESTING=OFF $flags" || { fail "the build"; exit 1; }

# ROW  PREFIX  DESTDIR ("-" for none)  WHAT IS THERE BEFORE. In a path, @ is
# $tmp/ROW, % a space, and rel: makes it relative to the top folder.
while read -r row prefix destdir there; do
    base=$tmp/$row
    mkdir -p "$base"
    prefix=$(expand "$prefix")
    if [ "$destdir" = - ]; then
        set -- PREFIX="$prefix"
        root=$prefix
    else
        destdir=$(expand "$destdir")
        set -- PREFIX="$prefix" DESTDIR="$destdir"
        root=$destdir$prefix
    fi
    case $root in /*) ;; *) root=$src/$root ;; esac
    case $there in
    folders)
        mkdir -p "$root/bin" "$root/share/man" "$root/share/doc/other"
        echo theirs >"$root/share/doc/other/README"
        ;;
    bin-link)
        mkdir -p "$root" "$base/elsewhere"
        ln -s ../elsewhere "$root/bin"
        ;;
    esac
    tree "$base" >"$tmp/before"

    mk install "$@" && mk install "$@" || { fail "make install"; continue; }
    root=$(cd -P "$root" && pwd -P)
    r=${root#"$base"/}
    for f in $installed; do
        [ -f "$root/$f" ] || fail "make install put no $f"
    done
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
    mk uninstall || fail "make uninstall"
    tree "$base" >"$tmp/got"
    sametree "uninstalled, with the user's files"

    # Without them, maxgap's own folders go too, and the rest stays.
    rm -r "$root/share/doc/maxgap/notes" "$root/share/maxgap/mine"
    printf '%s\n' "$r/share/doc/maxgap/" "$r/share/doc/maxgap/notes" "$r/share/maxgap/" \
        "$r/share/maxgap/mine/" >"$tmp/own"
    grep -v -x -F -f "$tmp/own" "$tmp/want" >"$tmp/want2"
    mk install "$@" && mk uninstall || fail "make install and make uninstall again"
    tree "$base" >"$tmp/got"
    cp "$tmp/want2" "$tmp/want"
    sametree uninstalled
    grep -v -x -F -f "$tmp/got" "$tmp/before" && fail "what was there before is gone (above)"
    [ "$there" != bin-link ] || [ -L "$root/bin" ] || fail "the symlinked bin/ is gone"

    mk uninstall && [ "$(cat "$tmp/log")" = "nothing to uninstall: no $manifest (make install writes it)" ] ||
        fail "make uninstall with nothing installed"
done <<EOF
plain       @/p          -         -
there       @/p          -         folders
relative    rel:@/new/p  -         -
space       @/my%prefix  -         -
glob        @/u[1]/p*?   -         -
destdir     /usr/local   @/d[1]%x  -
destdir-rel /opt/maxgap  rel:@/d   -
symlink     @/p          -         bin-link
EOF

row=semicolon
mk install PREFIX="$tmp/x;y" && fail "a ; in PREFIX installed"
grep -q "holds a ';'" "$tmp/log" || fail "no word of the ;"
[ ! -e "$tmp/x" ] && [ ! -e "$tmp/x;y" ] && [ ! -e "$manifest" ] || fail "a ; in PREFIX wrote something"

# A manifest that names a place outside the prefix, or with .. in it: nothing
# is removed, and it stays.
row=outside
p=$tmp/outside/p
echo theirs >"$tmp/theirs"
mk install PREFIX="$p" || fail "make install"
cp "$manifest" "$tmp/manifest"
for line in "$tmp/theirs" "$p/bin/../../../theirs"; do
    { cat "$tmp/manifest"; echo; echo "$line"; } >"$manifest"
    mk uninstall && fail "make uninstall followed $line"
    grep -q "nothing is removed" "$tmp/log" || fail "no word of $line"
    [ -f "$tmp/theirs" ] && [ -f "$p/bin/maxgap" ] && [ -f "$manifest" ] || fail "removed something for $line"
done
cp "$tmp/manifest" "$manifest"
mk uninstall || fail "make uninstall"

# Files the user may not remove: named, status 1, and the manifest kept for
# a run that may. Root runs it without the powers that pass over a folder's
# mode.
row=no-right
p=$tmp/noright/p
mk install PREFIX="$p" || fail "make install"
chmod a-w "$p/bin"
if [ "$(id -u)" = 0 ]; then
    (cd "$src" && env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS timeout 60 \
        setpriv --bounding-set=-dac_override,-dac_read_search,-fowner \
        make uninstall BUILD="$build") </dev/null >"$tmp/log" 2>&1
else
    mk uninstall
fi
[ $? -ne 0 ] || fail "make uninstall without the right to remove said nothing"
grep -q -x -F "$p/bin/maxgap" "$tmp/log" || fail "make uninstall did not name $p/bin/maxgap"
[ -f "$p/bin/maxgap" ] && [ -f "$manifest" ] || fail "the file or the manifest is gone"
chmod u+w "$p/bin"
mk uninstall && [ ! -e "$p/bin/maxgap" ] && [ ! -e "$manifest" ] || fail "make uninstall with the right"

# The installed texts carry the date of dist/epoch.sh, with SOURCE_DATE_EPOCH
# and without, and an unreadable clone installs nothing.
row=dates
p=$tmp/dates/p
for epoch in "" 1700000000; do
    want=$(SOURCE_DATE_EPOCH=$epoch sh "$src/dist/epoch.sh" "$src")
    mk install PREFIX="$p" SOURCE_DATE_EPOCH="$epoch" || { fail "make install"; continue; }
    python3 - "$want" "$p/share/man/man1/maxgap.1" "$p/share/doc/maxgap/changelog" <<'EOF' >"$tmp/log" 2>&1 ||
import datetime, re, sys
when = datetime.datetime.fromtimestamp(int(sys.argv[1]), datetime.timezone.utc)
page, log = (open(f).read() for f in sys.argv[2:])
dd = re.search(r"^\.Dd (.*)$", page, re.M).group(1)
date = re.search(r"^ -- .*>  (.*)$", log, re.M).group(1)
want = (f"{when:%B} {when.day}, {when.year}", f"{when:%a, %d %b %Y %H:%M:%S} +0000")
if (dd, date) != want:
    sys.exit(f"dated {dd!r} and {date!r}, not {want[0]!r} and {want[1]!r}")
EOF
        fail "the installed texts, SOURCE_DATE_EPOCH='$epoch'"
    mk uninstall || fail "make uninstall"
done
if [ -e "$src/.git" ]; then
    mk install PREFIX="$p" GIT_DIR="$tmp/nowhere" && fail "installed with no date from git"
    grep -q "git cannot read the commit time" "$tmp/log" || fail "no word of git"
    [ ! -e "$p/share/man/man1/maxgap.1" ] || fail "a manual page installed with no date from git"
fi
verdict
