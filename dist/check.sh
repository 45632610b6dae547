#!/bin/sh
# The checks of what make dist made in the build folder (the test dist.make
# makes it first), each a test of its own: the build takes them from the
# labels of the case statement below, and what a check needs, from a
# "# needs:" comment on its label's line (cmake/tests.cmake, script_tests).
# ARTEFACTS is what must have been made, by kind (source, dos, windows,
# linux, package), a comma between; PIE, whether the Linux archive's program
# must be a static PIE (ON: the C library has the start-up for one) or
# static at a fixed address (OFF). The members of each artefact are named
# here again, apart from dist/members, which the makers read: a check that
# read their list would pass whatever it held.
#   check.sh CHECK BUILD SOURCE VERSION MACHINE ARTEFACTS CEILING PIE TESTDATA NAME:STATUS...
set -u
what=$1 build=$2 src=$3 version=$4 machine=$5 artefacts=$6 ceiling=$7 pie=$8 data=$9
shift 9
. "$(dirname "$0")/../test/harness.sh"

source=$build/maxgap-$version.tar.gz
windows=$build/maxgap-$version-windows-x86_64.zip
dos=$build/maxgap-$version-dos/MAXGAP.ZIP
linux=$build/maxgap-$version-linux-$machine.tar.gz
package=$(ls "$build"/maxgap_"$version"_*.deb 2>/dev/null)

# readelf, whose report these checks read word for word, in the words of the
# C locale, whatever the user's (binutils translates them).
readelf() {
    LC_ALL=C command readelf "$@"
}
# wanted KIND: whether make dist had to make KIND.
wanted() {
    case ,$artefacts, in *,$1,*) return 0 ;; esac
    return 1
}
# fail TEXT: a failure of this check, said.
fail() {
    echo "FAIL $what: $*"
    fails=$((fails + 1))
}
# crlf FILE: every line ends in CR LF, and no CR stands alone.
crlf() {
    [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" = 0a ] &&
        [ "$(tr -cd '\r' <"$1" | wc -c)" -eq "$(wc -l <"$1")" ] &&
        [ "$(grep -c "$(printf '\r')\$" "$1")" -eq "$(wc -l <"$1")" ]
}
# readme README PROMPT: the sessions of the README into $tmp/commands and
# $tmp/said, as the repository's examples are read (doc/examples.py).
readme() {
    python3 "$src/doc/examples.py" --archive "$2" "$1" "$tmp" || fail "no session in $(basename "$1")"
}
# readme_lines SYSTEM README: README holds, in order, each line of
# dist/README.in for SYSTEM (its [SYSTEM] and [all] parts) that has no
# @NAME@ for the archive's maker to fill, and each part of the repository's
# README that a line @NAME@ of them names (shared).
readme_lines() {
    LC_ALL=C awk -v s="$1" '/^\[[a-z]+\]$/ { on = ($0 == "[" s "]" || $0 == "[all]"); next }
        on && !/^#/' "$src/dist/README.in" >"$tmp/all"
    grep -v @ "$tmp/all" >"$tmp/lines"
    tr -d '\r' <"$2" | awk 'NR == FNR { want[++n] = $0; next } k < n && $0 == want[k + 1] { k++ }
        END { if (k < n) { print "  from: " want[k + 1]; exit 1 } }' "$tmp/lines" - ||
        fail "$(basename "$2") does not hold dist/README.in's lines for $1"
    shared "$2" $(LC_ALL=C sed -n 's/^@\([a-z]*\)@$/\1/p' "$tmp/all")
}
# shared README PART...: README holds each PART of the repository's README,
# the text between <!-- PART --> and <!-- end -->, word for word, whatever
# its marks and its lines' ends (the words of a table's rows, but for its
# head, which the archives leave out).
shared() {
    f=$1
    shift
    words <"$f" >"$tmp/text"
    for part; do
        awk -v p="$part" '$0 == "<!-- " p " -->" { on = 1; next } /^<!-- end -->$/ { on = 0 } on' "$src/README.md" |
            awk '/^\|/ && !t { t = 1; next } !/^\|/ { t = 0 } !/^\|[-| ]*\|$/' | words >"$tmp/part"
        [ -s "$tmp/part" ] && grep -qF -f "$tmp/part" "$tmp/text" ||
            fail "$(basename "$f") does not hold the README's part $part"
    done
}
# words: the words of standard input on one line, a space between, without
# the marks of markdown (`, |).
words() {
    tr -d '`\r' | tr '|\n\t' '   ' | tr -s ' ' | sed 's/^ //; s/ $//'
}
# page TEXT: the manual page as text, that of this build's page: its last
# line gives this version and the day the page gives, and nothing of its
# template is left to fill.
page() {
    dd=$(sed -n 's/^\.Dd //p' "$build/maxgap.1")
    tr -d '\r' <"$1" | sed '/^$/d' | tail -n 1 | grep -q "^maxgap $version  *$dd  *maxgap $version\$" ||
        fail "$(basename "$1") is not the text of this build's manual page: $(tail -n 1 "$1")"
    ! LC_ALL=C grep -n '@[A-Z_]*@' "$1" || fail "$(basename "$1") holds what its template left to fill (above)"
}
# epoch: the time every artefact must carry, from a source other than
# dist/epoch.sh: SOURCE_DATE_EPOCH, else the commit's time that git archive
# wrote into the made source archive, else 1980-01-01.
epoch() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "$SOURCE_DATE_EPOCH"
        return
    fi
    t=$(tar xzOf "$source" "maxgap-$version/dist/commit")
    case $t in
    '' | *[!0-9]*) echo 315532800 ;;
    *) echo "$t" ;;
    esac
}

# path KIND: the artefact of that kind.
path() {
    case $1 in
    source) echo "$source" ;; dos) echo "$dos" ;; windows) echo "$windows" ;; linux) echo "$linux" ;;
    package) echo "$package" ;;
    esac
}
for kind in $(echo "$artefacts" | tr , ' '); do
    [ -s "$(path $kind)" ] || { fail "make dist made no $kind artefact"; verdict; }
done

case $what in
source) # needs: native
    # What git archive holds of the last commit in a clone, else every file
    # of the source folder, the same bytes; the commit's time in
    # dist/commit.
    mkdir "$tmp/x"
    (cd "$tmp/x" && tar xzf "$source") || exit 1
    top=$tmp/x/maxgap-$version
    (cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/got"
    if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$src" && pwd -P)" ]; then
        git -C "$src" ls-tree -r --name-only HEAD | LC_ALL=C sort >"$tmp/want"
        same source-files "$tmp/got" "$tmp/want"
        [ "$(cat "$top/dist/commit")" = "$(git -C "$src" log -1 --format=%ct HEAD)" ] ||
            fail "dist/commit is '$(cat "$top/dist/commit")', not the commit's time"
    else
        while read -r f; do
            cmp -s "$top/$f" "$src/$f" || fail "$f is not the source folder's"
        done <"$tmp/got"
    fi
    [ ! -e "$top/.git" ] && [ ! -e "$top/build" ] || fail "the source archive holds .git or build/"
    ;;
zips) # needs: zips unzip
    # The members and their names (8.3 in the DOS archive, and the
    # archive's own), CR LF in every text, ASCII in DOS's, the DOS
    # package's description and its date, the programs of this build, the
    # LICENSE and the README's lines. Each flavour built has its zip among
    # what make dist must make.
    for f in $(cat "$build/built"); do
        wanted "$f" || fail "the $f zip is not among what make dist must make ($artefacts)"
    done
    if wanted windows; then
        t=maxgap-$version
        printf '%s\n' $t/ $t/maxgap.exe $t/README.txt $t/LICENSE.txt $t/maxgap.txt >"$tmp/want"
        unzip -Z1 "$windows" >"$tmp/got"
        same windows-members "$tmp/got" "$tmp/want"
        mkdir "$tmp/win"
        (cd "$tmp/win" && unzip -q "$windows") || exit 1
        for f in "$tmp"/win/$t/*.txt; do
            crlf "$f" || fail "$(basename "$f") is not CR LF throughout"
        done
        cmp -s "$tmp/win/$t/maxgap.exe" "$build/windows/maxgap.exe" || fail "maxgap.exe is not this build's"
        tr -d '\r' <"$tmp/win/$t/LICENSE.txt" | cmp -s - "$src/LICENSE" || fail "LICENSE.txt is not the LICENSE"
        readme_lines windows "$tmp/win/$t/README.txt"
        page "$tmp/win/$t/maxgap.txt"
    fi
    if wanted dos; then
        printf '%s\n' APPINFO/ APPINFO/MAXGAP.LSM BIN/ BIN/MAXGAP.COM DOC/ DOC/MAXGAP/ \
            DOC/MAXGAP/README.TXT DOC/MAXGAP/LICENSE.TXT DOC/MAXGAP/MAXGAP.TXT >"$tmp/want"
        unzip -Z1 "$dos" >"$tmp/got"
        same dos-members "$tmp/got" "$tmp/want"
        if { cat "$tmp/got"; basename "$dos"; } | tr / '\n' | grep . |
            LC_ALL=C grep -v -E '^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$'; then
            fail "not 8.3"
        fi
        mkdir "$tmp/dos"
        (cd "$tmp/dos" && unzip -q "$dos") || exit 1
        for f in "$tmp"/dos/APPINFO/* "$tmp"/dos/DOC/MAXGAP/*; do
            crlf "$f" || fail "$(basename "$f") is not CR LF throughout"
        done
        if LC_ALL=C grep -l '[^ -~[:cntrl:]]' "$tmp"/dos/APPINFO/* "$tmp"/dos/DOC/MAXGAP/*; then
            fail "a DOS text that is not ASCII"
        fi
        cmp -s "$tmp/dos/BIN/MAXGAP.COM" "$build/dos/MAXGAP.COM" || fail "MAXGAP.COM is not this build's"
        tr -d '\r' <"$tmp/dos/DOC/MAXGAP/LICENSE.TXT" | cmp -s - "$src/LICENSE" || fail "LICENSE.TXT is not the LICENSE"
        readme_lines dos "$tmp/dos/DOC/MAXGAP/README.TXT"
        page "$tmp/dos/DOC/MAXGAP/MAXGAP.TXT"
        # The description: Begin3, its fields in the order DOS packages give
        # them, each value in one column, a space after the longest name, End.
        tr -d '\r' <"$tmp/dos/APPINFO/MAXGAP.LSM" >"$tmp/lsm.raw"
        sed 's/:.*//' "$tmp/lsm.raw" >"$tmp/lsm.got"
        printf '%s\n' Begin3 Title Version Entered-date Description Keywords Author Maintained-by Platforms \
            Copying-policy End >"$tmp/lsm.want"
        sametree "MAXGAP.LSM's fields, in order" "$tmp/lsm.got" "$tmp/lsm.want"
        [ "$(awk '/:/ { match($0, /^[^:]*: +/); print RLENGTH }' "$tmp/lsm.raw" | sort -u)" = 16 ] ||
            fail "MAXGAP.LSM's values do not all begin in column 17, a space after Copying-policy:"
        sed 's/:  */:/' "$tmp/lsm.raw" >"$tmp/lsm"
        day=$(date -u -d "@$(epoch)" +%Y-%m-%d)
        for field in "Title:maxgap" "Version:$version" "Entered-date:$day" "Platforms:DOS" \
            "Copying-policy:MIT"; do
            grep -qx "$field" "$tmp/lsm" || fail "MAXGAP.LSM: no line $field"
        done
        for field in Description Keywords Author Maintained-by; do
            grep -q "^$field:." "$tmp/lsm" || fail "MAXGAP.LSM: no $field"
        done
        [ "$(head -n 1 "$tmp/lsm")" = Begin3 ] && [ "$(tail -n 1 "$tmp/lsm")" = End ] ||
            fail "MAXGAP.LSM is not between Begin3 and End"
    fi
    ;;
linux) # needs: static readelf
    # Its folder and members, a program in it that is statically linked,
    # hardened as the package's (a static PIE where the C library allows,
    # its relocations read-only and bound at start-up, a stack protector)
    # and stripped, of at most CEILING bytes, and that gives every
    # end-to-end case's output and status; its texts the build's. The
    # archive of each build for another machine in it (make cross) ships as
    # that build made and checked it.
    top=maxgap-$version-linux-$machine
    mkdir "$tmp/x"
    (cd "$tmp/x" && tar xzf "$linux") || exit 1
    (cd "$tmp/x" && find . | LC_ALL=C sort) >"$tmp/got"
    printf '%s\n' . "./$top" "./$top/LICENSE" "./$top/README" "./$top/maxgap" "./$top/maxgap.1" >"$tmp/want"
    same members "$tmp/got" "$tmp/want"
    bin=$tmp/x/$top/maxgap
    cmp -s "$bin" "$build/maxgap-static" || fail "$top/maxgap is not this build's maxgap-static"
    cmp -s "$tmp/x/$top/maxgap.1" "$build/maxgap.1" || fail "$top/maxgap.1 is not this build's manual page"
    cmp -s "$tmp/x/$top/LICENSE" "$src/LICENSE" || fail "$top/LICENSE is not the LICENSE"
    readme_lines linux "$tmp/x/$top/README"
    readelf -lW "$bin" | grep -F INTERP && fail "$top/maxgap is not statically linked"
    readelf -d "$bin" | grep -F NEEDED && fail "$top/maxgap needs a shared library"
    readelf -lW "$bin" | grep -q GNU_RELRO || fail "$top/maxgap has no read-only relocations"
    type=EXEC
    if [ "$pie" = ON ]; then
        type=DYN
        readelf -d "$bin" | grep -q -E 'BIND_NOW|Flags:.* NOW' || fail "$top/maxgap is not bound at start-up"
    fi
    readelf -hW "$bin" | grep -q "Type: *$type " || fail "$top/maxgap is not of type $type (PIE $pie)"
    readelf -SW "$bin" | grep -F .symtab && fail "$top/maxgap is not stripped"
    # The stack protector, of which the stripped program keeps no name: its
    # objects call the canary's failure.
    find "$build/CMakeFiles/maxgap-static.dir" -name '*.o' -exec readelf -sW {} + |
        grep -q ' UND __stack_chk_fail' || fail "$top/maxgap has no stack protector"
    size=$(wc -c <"$bin")
    [ "$size" -le "$ceiling" ] || fail "$top/maxgap is $size bytes, above $ceiling"
    grep -qx "maxgap $version for Linux on $machine" "$tmp/x/$top/README" || fail "README: not its machine's title"
    # Every row of the table of cases, each run.
    ran=0
    for pair; do
        name=${pair%:*} status=${pair#*:}
        run "$bin" <"$data/$name.in" >"$tmp/got" 2>"$tmp/err"
        expect "$name" "$tmp/got" "$data/$name.out" $? "$status" "$tmp/err"
        ran=$((ran + 1))
    done
    rows=$(sed 's/#.*//' "$data/cases" | grep -c '[^ ]')
    [ "$ran" -eq "$rows" ] || fail "ran $ran cases, not the table's $rows"
    echo "$top.tar.gz: $(wc -c <"$linux") bytes; maxgap in it: $size bytes (at most $ceiling)"
    for shipped in "$build"/maxgap-"$version"-linux-*.tar.gz; do
        [ -f "$shipped" ] && [ "$shipped" != "$linux" ] || continue
        m=${shipped##*-linux-}
        m=${m%.tar.gz}
        cmp -s "$shipped" "$build/cross/$m/${shipped##*/}" ||
            fail "${shipped##*/} is not the one build/cross/$m made and checked"
        echo "${shipped##*/}: as build/cross/$m made it"
    done
    ;;
fixed) # needs: python3 native
    # What makes the bytes the same from build to build, in every artefact
    # and the package: every time in them, their compression's headers, the
    # members' owners, modes and order (fixed.py), and the texts' dates.
    e=$(epoch)
    set --
    for f in "$build"/maxgap-"$version"*.tar.gz "$build"/maxgap-"$version"*.zip "$dos" "$package"; do
        [ ! -f "$f" ] || set -- "$@" "$f"
    done
    python3 "$(dirname "$0")/fixed.py" "$e" "$@" || fails=$((fails + 1))
    # The texts are dated so too: the manual page and the changelog's newest
    # entry, each of this version.
    why=$(texts "$e" "$version" "$build/maxgap.1" "$build/changelog") || fail "$why"
    echo "dated $e: $(for f; do basename "$f"; done | tr '\n' ' ')"
    ;;
sums) # needs: native
    # SHA256SUMS lists each artefact once, every one that had to be made
    # among them, and sha256sum -c passes.
    sed 's/^[0-9a-f]\{64\}  //' "$build/SHA256SUMS" | LC_ALL=C sort >"$tmp/listed"
    LC_ALL=C sort -u "$tmp/listed" | cmp -s - "$tmp/listed" || fail "a name listed twice"
    for kind in $(echo "$artefacts" | tr , ' '); do
        f=$(path $kind)
        grep -qx "${f#"$build"/}" "$tmp/listed" || fail "SHA256SUMS does not list ${f#"$build"/}"
    done
    for f in "$build"/maxgap-"$version"-linux-*.tar.gz; do
        [ -f "$f" ] || continue
        grep -qx "${f#"$build"/}" "$tmp/listed" || fail "SHA256SUMS does not list ${f#"$build"/}"
    done
    (cd "$build" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c"
    ;;
package) # needs: package dpkg-deb readelf
    # What this build made, in it: its program (stripped, the same code),
    # its texts, the flavours' programs it built; its md5sums; its control
    # file, and the size that dpkg counts, a KiB for each folder and each
    # file's KiB, rounded up. The program hardened: a stack protector, and
    # every symbol bound at start-up. (Its bytes under other umasks and
    # filesystems are test/reproducible.sh's.)
    dpkg-deb -x "$package" "$tmp/p" && dpkg-deb -e "$package" "$tmp/control" || exit 1
    u=$tmp/p/usr
    readelf -x .text "$u/bin/maxgap" >"$tmp/got" && readelf -x .text "$build/maxgap" >"$tmp/want" &&
        cmp -s "$tmp/got" "$tmp/want" || fail "the package's maxgap is not this build's"
    gzip -dc "$u/share/man/man1/maxgap.1.gz" | cmp -s - "$build/maxgap.1" || fail "maxgap.1.gz is not this build's"
    gzip -dc "$u/share/doc/maxgap/changelog.gz" | cmp -s - "$build/changelog" || fail "changelog.gz is not this build's"
    cmp -s "$u/share/doc/maxgap/copyright" "$src/LICENSE" || fail "the copyright is not the LICENSE"
    # The flavours built are the lines of the build's flavours.
    (cd "$u/share/maxgap" 2>/dev/null && find . -type f | sed 's|^\./||') >"$tmp/got"
    [ "$(wc -l <"$tmp/got")" -eq "$(wc -l <"$build/built")" ] ||
        fail "the package holds $(wc -l <"$tmp/got") programs of other flavours, not one of each built"
    while read -r f; do
        grep -qxF "${f%%/*}" "$build/built" && cmp -s "$u/share/maxgap/$f" "$build/$f" ||
            fail "$f is not this build's"
    done <"$tmp/got"
    while IFS= read -r line; do
        grep -qxF -- "$line" "$tmp/control/control" || fail "the control file has no line '$line'"
    done <"$build/deb.control"
    # Its md5sums: a sum for each file, each right.
    (cd "$tmp/p" && find usr -type f | LC_ALL=C sort) >"$tmp/files"
    sed 's/^[0-9a-f]\{32\}  //' "$tmp/control/md5sums" 2>/dev/null | LC_ALL=C sort >"$tmp/summed"
    same md5sums-files "$tmp/summed" "$tmp/files"
    (cd "$tmp/p" && md5sum --quiet -c "$tmp/control/md5sums") || fail "the package's md5sums do not match its files"
    kib=$(dpkg-deb -c "$package" | awk '{ k += $1 ~ /^d/ ? 1 : int(($3 + 1023) / 1024) } END { print k }')
    grep -qx "Installed-Size: $kib" "$tmp/control/control" ||
        fail "Installed-Size is not $kib: $(grep Installed-Size "$tmp/control/control")"
    readelf --dyn-syms -W "$tmp/p/usr/bin/maxgap" | grep -q ' __stack_chk_fail' ||
        fail "the package's maxgap has no stack protector"
    readelf -d "$tmp/p/usr/bin/maxgap" | grep -q -E 'BIND_NOW|Flags:.* NOW' ||
        fail "the package's maxgap binds its symbols lazily"
    ;;
linux-readme) # needs: python3 static native
    # Every command of the Linux archive's README, as a user runs it in the
    # unpacked folder, a scratch root standing for /usr/local, with its
    # bin/ on a PATH of the system's own folders and share/man/ there and
    # empty, as on a fresh system: a maxgap installed elsewhere is not found.
    mkdir -p "$tmp/x" "$tmp/root/bin" "$tmp/root/share/man"
    (cd "$tmp/x" && tar xzf "$linux") || exit 1
    top=$tmp/x/maxgap-$version-linux-$machine
    readme "$top/README" '$ '
    sed 's|/usr/local|"$root"|g' "$tmp/commands" >"$tmp/run.sh"
    (cd "$top" && root=$tmp/root PATH=$tmp/root/bin:/usr/bin:/bin sh -e "$tmp/run.sh") >"$tmp/out" 2>"$tmp/err"
    st=$?
    tr -d '\r' <"$tmp/out" >"$tmp/got"
    expect "the README's session" "$tmp/got" "$tmp/said" $st 0 "$tmp/err"
    echo "$(wc -l <"$tmp/commands") commands of README, run"
    ;;
windows-readme) # needs: python3 windows-zip unzip wine /usr/lib/wine/wine64
    # Every command of the Windows zip's README, in cmd under wine, in the
    # unpacked folder.
    . "$(dirname "$0")/../windows/prefix.sh"
    c=$WINEPREFIX/drive_c
    (cd "$c" && unzip -q "$windows") || exit 1
    top=$c/maxgap-$version
    readme "$top/README.txt" '> '
    { printf '@ECHO OFF\r\n'; sed 's/$/\r/' "$tmp/commands"; } >"$top/TEST.BAT"
    # Now and then, most often on a busy machine, wine fails to start a
    # program and cmd says it found none (9009, as windows/e2e.sh finds it):
    # maxgap never ran, and a line of the session is missing (15 0 for
    # 15 15 0), so the session runs again, at most twice, and says so. cmd
    # says it in English, whatever the locale, so that it is read.
    round=0
    while :; do
        (cd "$top" && LC_ALL=C $wine cmd /c TEST.BAT) >"$tmp/out" 2>"$tmp/err" </dev/null
        st=$?
        grep -q "Can't recognize 'maxgap" "$tmp/err" && [ $round -lt 2 ] || break
        round=$((round + 1))
        echo "wine started no maxgap in the session (9009): again"
    done
    tr -d '\r' <"$tmp/out" >"$tmp/got"
    expect "the README's session" "$tmp/got" "$tmp/said" $st 0
    cmp -s "$tmp/got" "$tmp/said" || sed 's/^/  wine said | /' "$tmp/err"
    echo "$(wc -l <"$tmp/commands") commands of README.txt, run in cmd"
    ;;
dos-readme) # needs: python3 dos-zip unzip dosbox
    # Every command of the DOS zip's README, in the DOS emulator, the zip
    # unpacked in C:\MAXGAP; what they write to the console read back from
    # the screen.
    . "$(dirname "$0")/../dos/session.sh"
    mkdir -p "$tmp/c/MAXGAP"
    (cd "$tmp/c/MAXGAP" && unzip -q "$dos") || exit 1
    readme "$tmp/c/MAXGAP/DOC/MAXGAP/README.TXT" 'C:\>'
    cp "$build/dos/SCREEN.COM" "$tmp/c/"
    { printf '@ECHO OFF\r\nCLS\r\n'; sed 's/$/\r/' "$tmp/commands"; printf 'C:\\SCREEN > C:\\SCREEN.TXT\r\n'; } \
        >"$tmp/c/TEST.BAT"
    session "$tmp/c"
    [ -e "$tmp/c/SCREEN.TXT" ] || : >"$tmp/c/SCREEN.TXT"
    tr -d '\r' <"$tmp/c/SCREEN.TXT" | sed '/^$/d' >"$tmp/got"
    same "the README's session" "$tmp/got" "$tmp/said"
    echo "$(wc -l <"$tmp/commands") commands of README.TXT, run in the DOS emulator"
    ;;
*)
    echo "no check $what"
    exit 2
    ;;
esac
verdict
