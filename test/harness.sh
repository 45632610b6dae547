# The harness that every script that runs a program sources: one way to run
# the built program, one way to compare what it did with what it should have
# done, the checks that more than one script makes, and a stop for a test
# whose input was not made.
#
#   run BIN ARGS...       runs a built program, through $MAXGAP_RUN when the
#                         tests run under an emulator (a cross build)
#   expect NAME GOT WANT STATUS WANTSTATUS [ERR]
#                         GOT must hold exactly the bytes of WANT, STATUS must
#                         be WANTSTATUS and ERR, when given, must be empty; on
#                         a mismatch both sides are dumped in hexadecimal
#   same NAME GOT WANT    GOT must hold exactly the bytes of WANT
#   sametree NAME GOT WANT
#                         the listing GOT of a tree, a name a line, must be
#                         the listing WANT; else the lines that differ
#   image DIR             what DIR holds, a line each, for sametree: each
#                         entry's type, mode and name, and each file's SHA-256
#   copy SOURCE DIR       the tree SOURCE, but its build folders (build/, and
#                         any holding a CMakeCache.txt: cmake -B obj's, which
#                         DIR may be in), copied into DIR, which is made
#   $typed COMMAND...     COMMAND as a user types it: none of the make that
#                         runs the tests is in its environment, neither its
#                         variables nor those it was given (make check
#                         BUILD=... CMAKE_FLAGS=...), nor PREFIX, DESTDIR or
#                         a packager's VERBOSE, which has make print every
#                         command
#   cached NAME BUILD     the value of NAME in the cache of the build in the
#                         folder BUILD
#   alike BUILD DIR ARGS...
#                         configures the source, $src, in DIR as the build in
#                         BUILD was: by its toolchain file, else its compiler,
#                         with its type, its flags and the flavours it was
#                         told to make or not, then ARGS; the output in
#                         $tmp/log
#   wantcalls FILE...     each file's bytes on a line of their own, as strace
#                         shows a write call's (-xx): the calls a test expects
#   wantsplit FILE        the calls in which a terminal gets FILE's line: its
#                         digits, then its CR LF
#   brokenpipe NAME IN STATUS CMD...
#                         CMD, reading IN, writes to a pipe whose reading end
#                         is closed: it must end with STATUS, as Python tells
#                         it (-13 for SIGPIPE), and write nothing to standard
#                         error
#   texts EPOCH VERSION PAGE LOG
#                         the manual page and the changelog as the build
#                         fills them in: the page's .Dd and the changelog's
#                         newest entry give the time EPOCH, in English
#                         whatever the locale, both give VERSION, and no
#                         @NAME@ of their templates is left; else says how not
#   made FILE SHA256      a generator made FILE of the bytes whose SHA-256 is
#                         SHA256, or the test stops there: no check runs on
#                         input that is not what its seed fixes
#   verdict               the count of failures, and the script's own status
#
# $tmp is a scratch folder of the script's own, removed when it ends, also
# when it is killed (a wine prefix in it is large).
harness=$(dirname "$0")/../test
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
fails=0

run() {
    ${MAXGAP_RUN:-} "$@"
}

# dump LABEL FILE: the bytes of FILE, sixteen a line, with their characters.
dump() {
    echo "$1 ($(wc -c <"$2") bytes):"
    od -A d -t x1z -v "$2" | head -n 16
}

expect() {
    same "$1" "$2" "$3"
    if [ "$4" != "$5" ]; then
        echo "FAIL $1: status $4, expected $5"
        fails=$((fails + 1))
    fi
    if [ -n "${6:-}" ] && [ -s "$6" ]; then
        echo "FAIL $1: wrote to standard error"
        dump stderr "$6"
        fails=$((fails + 1))
    fi
}

same() {
    if ! cmp -s "$2" "$3"; then
        echo "FAIL $1: output differs"
        dump expected "$3"
        dump got "$2"
        fails=$((fails + 1))
    fi
}

sametree() {
    diff -u "$3" "$2" >"$tmp/sametree.diff" && return 0
    echo "FAIL $1: the tree differs"
    sed 's/^/  | /' "$tmp/sametree.diff"
    fails=$((fails + 1))
}

image() {
    (cd "$1" && { find . ! -name . -printf '%y %m %P\n'; find . -type f -exec sha256sum {} +; } | LC_ALL=C sort)
}

copy() {
    mkdir -p "$2" && (cd "$1" && tar -cf - --exclude=./build --exclude-tag-all=CMakeCache.txt .) |
        (cd "$2" && tar -xf -)
}

# A command's words, not a function, so that a command that runs another
# (setpriv, unshare) can run it.
typed="env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u BUILD -u CMAKE_FLAGS -u PREFIX -u DESTDIR -u VERBOSE"

# In the C locale, whose [A-Z] holds every capital (tr_TR's holds no I).
cached() {
    LC_ALL=C sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"
}

alike() {
    ab=$1 ad=$2
    shift 2
    an=$#
    am=-DCMAKE_CXX_COMPILER=$(cached CMAKE_CXX_COMPILER "$ab")
    at=$(cached CMAKE_TOOLCHAIN_FILE "$ab")
    [ -z "$at" ] || am=-DCMAKE_TOOLCHAIN_FILE=$at
    set -- "$@" "$am" "-DCMAKE_BUILD_TYPE=$(cached CMAKE_BUILD_TYPE "$ab")" \
        "-DCMAKE_CXX_FLAGS=$(cached CMAKE_CXX_FLAGS "$ab")"
    for af in $(LC_ALL=C awk '!/^#/ && NF == 3 { print toupper($1) }' "$src/cmake/flavours"); do
        av=$(cached "WITH_$af" "$ab")
        [ -z "$av" ] || set -- "$@" "-DWITH_$af=$av"
    done
    # ARGS, which stood first, last, so that they have the last word.
    while [ "$an" -gt 0 ]; do
        set -- "$@" "$1"
        shift
        an=$((an - 1))
    done
    (cd "$src" && env -u CMAKE_GENERATOR cmake -S . -B "$ad" "$@" --log-level=NOTICE) >"$tmp/log" 2>&1
}

wantcalls() {
    for f; do od -An -v -t x1 "$f" | tr -d ' \n' | sed 's/../\\x&/g'; echo; done
}

wantsplit() {
    dd if="$1" of="$tmp/digits" bs=1 count=$(($(wc -c <"$1") - 2)) 2>/dev/null
    tail -c 2 "$1" >"$tmp/end"
    wantcalls "$tmp/digits" "$tmp/end"
}

brokenpipe() {
    name=$1 in=$2 want=$3
    shift 3
    st=$(python3 "$harness/brokenpipe.py" "$in" "$@" 2>"$tmp/brokenpipe.err")
    expect "$name" /dev/null /dev/null "$st" "$want" "$tmp/brokenpipe.err"
}

texts() {
    day=$(LC_ALL=C date -u -d "@$1" '+%B %-d, %Y') when=$(LC_ALL=C date -u -d "@$1" -R)
    grep -qxF ".Dd $day" "$3" || { echo "the manual page is dated $(sed -n 's/^\.Dd //p' "$3"), not $day"; return 1; }
    [ "$(sed -n 's/^ -- .*>  //p' "$4" | head -n 1)" = "$when" ] ||
        { echo "the changelog's newest entry is not dated $when"; return 1; }
    grep -qxF ".Os maxgap $2" "$3" || { echo "the manual page is not of maxgap $2"; return 1; }
    [ "$(head -n 1 "$4")" = "maxgap ($2) unstable; urgency=medium" ] ||
        { echo "the changelog's newest entry is not $2's"; return 1; }
    ! LC_ALL=C grep -n '@[A-Z_]*@' "$3" "$4" || { echo "a text holds what its template left to fill (above)"; return 1; }
}

made() {
    got=$(sha256sum <"$1" 2>/dev/null | cut -d ' ' -f 1)
    [ "$got" = "$2" ] && return 0
    echo "FAIL: the input $(basename "$1") is not what its generator makes: SHA-256 ${got:-none}, not $2"
    exit 1
}

verdict() {
    [ "$fails" -eq 0 ] && return 0
    echo "$fails failed"
    exit 1
}
