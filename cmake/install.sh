#!/bin/sh
# The installer: make install and make uninstall, and CMake's install
# (cmake --install, and make install or ninja install in a build folder,
# cmake/install.cmake), which runs it with PREFIX set to
# CMAKE_INSTALL_PREFIX. It puts the files of the table below, under PREFIX,
# under DESTDIR when it is set, each made absolute against the folder it
# runs in, in the build's folders (DIRS: CMAKE_INSTALL_BINDIR and the
# others, as GNUInstallDirs sets them); a folder given as an absolute path
# is taken as it stands, under DESTDIR. Both take the names from the table,
# not from a record of an earlier install, so that make uninstall removes
# maxgap's files under the prefix and folders it is given, whatever build,
# clone or version put them there.
#
# Folders are made 0755, the program 0755 and the texts 0644, whatever the
# umask. maxgap's own folders (the table's) are entered only when they are
# folders: a link there is named and left, with what it leads to. The
# others (bin, share/man/man1) are shared, and may be links. Under DESTDIR
# nothing is made or removed that the system finds outside it, through a
# link or a .. . What is refused is refused before anything is written; what
# fails is named, with a status of 1.
#
#   install.sh install BUILD [DIRS]   (PREFIX and DESTDIR from the
#                                      environment; BUILD/built names the
#                                      flavours built)
#   install.sh uninstall [DIRS]
#   (DIRS: the build's folders, BUILD/dirs by default, a line NAME=FOLDER
#   each; those it does not name, or all where there is no such file, have
#   GNUInstallDirs' defaults, today's layout)
set -u
umask 022
verb=$1 build=${2:-}
src=$(dirname "$0")/..
case $verb in
install) dirs=${3:-$build/dirs} ;;
*) dirs=${2:-} ;;
esac

# echo would take a \ in a path for an escape.
out() {
    printf '%s\n' "$*"
}

# The folders, GNUInstallDirs' defaults unless DIRS names them.
bindir=bin mandir=share/man docdir=share/doc/maxgap datadir=share
if [ -n "$dirs" ] && [ -f "$dirs" ]; then
    while IFS= read -r line; do
        case $line in
        CMAKE_INSTALL_BINDIR=?*) bindir=${line#*=} ;;
        CMAKE_INSTALL_MANDIR=?*) mandir=${line#*=} ;;
        CMAKE_INSTALL_DOCDIR=?*) docdir=${line#*=} ;;
        CMAKE_INSTALL_DATADIR=?*) datadir=${line#*=} ;;
        esac
    done <"$dirs"
fi

# MODE FROM NAME, in the order both read them: make install puts the files,
# make uninstall removes them, then the folders, each after those in it.
# NAME is the rest of the line, whatever it holds. FROM is in the build
# folder, but for the licence, in the source's. The files are dist/members'
# for install, each under its folder; a flavour's program (the list:
# cmake/flavours), FROM FLAVOUR/PROGRAM, is put when the build makes it. A
# folder's NAME ends in /: one of maxgap's own, which make uninstall removes
# when nothing else is in it. The folders reach awk by the environment,
# which takes no \ for an escape, as -v would.
table=$(
    BINDIR=$bindir MANDIR=$mandir DOCDIR=$docdir awk '!/^#/ && $1 == "install" {
        i = index($4, "/")
        print $2 " " ($3 == "program" ? "maxgap" : $3) " " ENVIRON[substr($4, 1, i - 1)] substr($4, i)
    }' "$src/dist/members"
    d=$datadir/maxgap/ awk '!/^#/ && NF == 3 { print "0644 " $1 "/" $3 " " ENVIRON["d"] $1 "/" $3 }' \
        "$src/cmake/flavours"
    out "- - $docdir/"
    d=$datadir/maxgap/ awk '!/^#/ && NF == 3 { print "- - " ENVIRON["d"] $1 "/" }' "$src/cmake/flavours"
    out "- - $datadir/maxgap/"
)
# row LINE: the table's LINE as mode, from and name, the name whatever it
# holds, spaces at its ends among them.
row() {
    mode=${1%% *} rest=${1#* }
    from=${rest%% *} name=${rest#* }
}
own=$(printf '%s\n' "$table" | sed -n 's|^- - \(.*\)/$|\1|p')

say() {
    out "$verb: $*" >&2
}

# physical PATH: the absolute PATH as the system finds it, or would once it
# is made: each folder on it that is there followed, links and .. among
# them, and the rest as it stands, which may hold no . or .. (else why, with
# a status of 1). Nothing is made.
physical() {
    there=$1 rest=
    while [ ! -d "${there:-/}" ]; do
        rest=/${there##*/}$rest
        there=${there%/*}
    done
    case $rest/ in
    */./* | */../*) out "'$1' has a . or .. below a folder that is not there"; return 1 ;;
    esac
    there=$(cd -P -- "${there:-/}" && pwd -P) || return 1
    there=${there%/}$rest
    printf '%s\n' "${there:-/}"
}

# where: the folder installed into, $root, and DESTDIR as the system finds
# it, $dest, each without the / at its end (so empty for /, and $dest
# without DESTDIR): the table's names are joined to them with a /.
where() {
    case ${PREFIX:-}${DESTDIR:-} in
    *'
'*) say "PREFIX or DESTDIR holds a newline: nothing done"; exit 1 ;;
    esac
    [ -n "${PREFIX:-}" ] || { say "PREFIX is empty: nothing done"; exit 1; }
    case $PREFIX in /*) p=$PREFIX ;; *) p=$PWD/$PREFIX ;; esac
    dest=
    if [ -n "${DESTDIR:-}" ]; then
        case $DESTDIR in /*) dest=$DESTDIR ;; *) dest=$PWD/$DESTDIR ;; esac
        dest=$(physical "$dest") || { say "DESTDIR $dest: nothing done"; exit 1; }
        dest=${dest%/}
    fi
    what=PREFIX
    [ -z "$dest" ] || what="DESTDIR and PREFIX, joined,"
    root=$(physical "$dest$p") || { say "$what $root: nothing done"; exit 1; }
    root=${root%/}
    inside "$root" || { say "PREFIX '$PREFIX' leads out of DESTDIR '$DESTDIR': nothing done"; exit 1; }
}

# inside PATH: PATH is DESTDIR or under it, or there is no DESTDIR.
inside() {
    case $1/ in "$dest"/*) ;; *) return 1 ;; esac
}

# full NAME: where the table's NAME is: under the prefix, or, absolute,
# under DESTDIR.
full() {
    case $1 in
    /*) out "$dest$1" ;;
    *) out "$root/$1" ;;
    esac
}

# folder NAME: the folder of the table's NAME as the system finds it; else
# why it is not to be used, with a status of 1: one of maxgap's own folders
# on the way is a link, or under DESTDIR it leads out.
folder() {
    while IFS= read -r o; do
        case ${1%/*}/ in
        "$o"/*) [ ! -L "$(full "$o")" ] || { out "$(full "$o") is a link, not maxgap's folder: left as it is"; return 1; } ;;
        esac
    done <<EOF
$own
EOF
    d=$(full "${1%/*}")
    there=$(physical "$d") || { out "$there"; return 1; }
    inside "$there" || { out "$d leads out of DESTDIR '$DESTDIR'"; return 1; }
    out "$there"
}

# The table's files that this build makes.
files() {
    printf '%s\n' "$table" | while IFS= read -r line; do
        row "$line"
        case $from in
        -) continue ;;
        */*) grep -qxF "${from%%/*}" "$build/built" || continue ;;
        esac
        out "$line"
    done
}

put() {
    where
    list=$(files) || exit 1
    # Every folder is checked before anything is written.
    printf '%s\n' "$list" | while IFS= read -r line; do
        row "$line"
        why=$(folder "$name") || { say "$why: nothing installed"; exit 1; }
    done || exit 1
    # An interrupt takes away the file being written beside its place.
    printf '%s\n' "$list" | {
        new=
        trap 'rm -f -- ${new:+"$new"}; exit 129' HUP
        trap 'rm -f -- ${new:+"$new"}; exit 130' INT
        trap 'rm -f -- ${new:+"$new"}; exit 143' TERM
        while IFS= read -r line; do
            row "$line"
            case $from in LICENSE) from=$src/$from ;; *) from=$build/$from ;; esac
            d=$(folder "$name") && mkdir -p -- "$d" && whole "$mode" "$from" "$d/${name##*/}" ||
                { say "stopped at $(full "$name"): make uninstall with the same PREFIX and DESTDIR removes what was put"; exit 1; }
            out "installed $d/${name##*/}"
        done
    }
}

# whole MODE FROM TO: FROM put at TO whole, or TO left as it was: written
# beside it, under a name of this run's own (two installs at once do not
# meet), then renamed over it, never into it: a folder there is refused, a
# link there replaced, not followed (mv -T). A full disk, a failed write or
# an interrupt leaves no file cut off there, nor the one written beside.
whole() {
    new=${3%/*}/.${3##*/}.new.$$
    install -m "$1" -- "$2" "$new" && mv -fT -- "$new" "$3" || { rm -f -- "$new"; return 1; }
    new=
}

# left WHY: what make uninstall leaves, and why, said at its end.
left() {
    why="$why$1
"
}
# reason MESSAGE: the system's reason in the message of rm or rmdir, its
# last part ("Permission denied", "Read-only file system", "Is a
# directory", in the user's language).
reason() {
    printf '%s\n' "${1##*: }"
}

remove() {
    where
    why= any=
    while IFS= read -r line; do
        row "$line"
        d=$(folder "$name") || { left "$d"; continue; }
        case $name in
        */)
            # Only when empty, so that what the user put there stays.
            [ ! -d "$d" ] || [ -n "$(ls -A -- "$d")" ] || e=$(rmdir -- "$d" 2>&1) ||
                left "$d not removed: $(reason "$e")"
            ;;
        *)
            # The file, and what an install that was stopped left beside it.
            for f in "$d/${name##*/}" "$d/.${name##*/}.new"*; do
                [ -e "$f" ] || [ -L "$f" ] || continue
                if e=$(rm -f -- "$f" 2>&1); then
                    out "removed $f"
                    any=1
                else
                    left "$f not removed: $(reason "$e")"
                fi
            done
            ;;
        esac
    done <<EOF
$table
EOF
    # A link is met by each of its files and folders: said once.
    if [ -n "$why" ]; then
        printf '%s' "$why" | awk '!seen[$0]++' | sed 's/^/uninstall: /' >&2
        exit 1
    fi
    [ -n "$any" ] || out "nothing to uninstall under $root/"
}

case $verb in
install) put ;;
uninstall) remove ;;
*) out "install.sh: install or uninstall, not '$verb'" >&2; exit 2 ;;
esac
