#!/bin/sh
# make install and make uninstall.
#
# install: cmake --install into PREFIX, under DESTDIR when it is set, each
# made absolute against the folder make runs in. A ; in either is refused
# before anything is written: CMake would read it as a list, and its
# manifest would name files that are not the ones it put.
#
# uninstall: what the last make install put, as the build folder's
# install_manifest.txt lists it (cmake/install.cmake). Every line must name
# a place under the folder installed into, its first line, with no . or ..
# in it, or nothing is removed. The files go, then maxgap's own folders, each
# only when it is empty (rmdir), so that whatever else is in them stays.
# What cannot be removed is named, the status is 1 and the manifest stays,
# for a run that may (as root, say); else the manifest goes too.
#
#   install.sh install BUILD      (PREFIX and DESTDIR from the environment)
#   install.sh uninstall BUILD
set -u
verb=$1 build=$2
manifest=$build/install_manifest.txt

# physical PATH: the folder PATH, made if it is not there, as the system
# finds it from the current folder: absolute, with no symbolic link and no
# . or .., so that the manifest names each file as make uninstall must
# find it.
physical() {
    case $1 in
    /*) p=$1 ;;
    *) p=$PWD/$1 ;;
    esac
    mkdir -p -- "$p" && (cd -P "$p" && pwd -P)
}

install() {
    case ${PREFIX:-}${DESTDIR:-} in
    *\;*)
        echo "make install: PREFIX '${PREFIX:-}' or DESTDIR '${DESTDIR:-}' holds a ';', which CMake takes for a list: nothing installed" >&2
        exit 1
        ;;
    esac
    [ -n "${PREFIX:-}" ] || { echo "make install: PREFIX is empty: nothing installed" >&2; exit 1; }
    if [ -z "${DESTDIR:-}" ]; then
        prefix=$(physical "$PREFIX") || exit 1
        exec cmake --install "$build" --prefix "$prefix"
    fi
    # The prefix is a folder under DESTDIR, the same absolute path as without.
    destdir=$(physical "$DESTDIR") || exit 1
    case $PREFIX in
    /*) ;;
    *) PREFIX=$PWD/$PREFIX ;;
    esac
    root=$(physical "$destdir$PREFIX") || exit 1
    case $root in
    "$destdir"/*) ;;
    *) echo "make install: PREFIX '$PREFIX' leads out of DESTDIR '$DESTDIR': nothing installed" >&2; exit 1 ;;
    esac
    DESTDIR=$destdir exec cmake --install "$build" --prefix "${root#"$destdir"}"
}

uninstall() {
    if [ ! -f "$manifest" ]; then
        echo "nothing to uninstall: no $manifest (make install writes it)"
        exit 0
    fi
    # The lines after the first, the last one also when no newline ends it,
    # as CMake writes it.
    lines=$(awk 'NR > 1' "$manifest")
    root=$(sed -n 1p "$manifest")
    case $root in
    /*/ | /) root=${root%/} ;;
    *)
        echo "make uninstall: $manifest does not begin with the folder installed into: nothing removed" >&2
        exit 1
        ;;
    esac
    refused=
    while IFS= read -r f; do
        [ -n "$f" ] || continue
        case $f in
        "$root"/*) ;;
        *) refused="$refused
$f (not under $root/)" ;;
        esac
        case /$f/ in
        */../* | */./*) refused="$refused
$f (a . or .. in it)" ;;
        esac
    done <<EOF
$lines
EOF
    if [ -n "$refused" ]; then
        echo "make uninstall: $manifest lists places that make install does not put, and nothing is removed:$refused" >&2
        exit 1
    fi
    failed=
    while IFS= read -r f; do
        case $f in
        */) ;;
        *)
            if [ -e "$f" ] || [ -L "$f" ]; then
                if rm -f -- "$f" 2>/dev/null; then
                    echo "removed $f"
                else
                    failed="$failed
$f"
                fi
            fi
            ;;
        esac
    done <<EOF
$lines
EOF
    while IFS= read -r d; do
        case $d in
        */)
            if [ -d "$d" ] && ! rmdir -- "$d" 2>/dev/null && [ -z "$(ls -A -- "$d")" ]; then
                failed="$failed
$d"
            fi
            ;;
        esac
    done <<EOF
$lines
EOF
    if [ -n "$failed" ]; then
        echo "make uninstall: not removed, for want of the right to; $manifest stays, for a run that may:$failed" >&2
        exit 1
    fi
    rm -f -- "$manifest"
}

case $verb in
install) install ;;
uninstall) uninstall ;;
*) echo "install.sh: install or uninstall, not '$verb'" >&2; exit 2 ;;
esac
