#!/bin/sh
# The zips for Windows and DOS users, made as make dist makes them and
# unpacked as a user would: the members and their names (8.3 in the DOS
# archive, and the archive's own), CR LF in every text, the DOS package's
# description and its date, and the programs in them, run under wine and in
# the DOS emulator on the sample.
#   check.sh VERSION TESTDATA SOURCE ARCHIVES-ARGS...   (dist/archives.py's, after OUT)
set -u
version=$1 data=$2 src=$3
shift 3
. "$(dirname "$0")/../test/harness.sh"
mkdir "$tmp/out"
python3 "$(dirname "$0")/archives.py" "$tmp/out" --no-source "$@" || exit 1
win=$tmp/out/maxgap-$version-windows-x86_64.zip dos=$tmp/out/maxgap-$version-dos/MAXGAP.ZIP
day=$(date -u -d "@$(sh "$(dirname "$0")/epoch.sh" "$src")" +%Y-%m-%d) || exit 1

# members ZIP: the names in it, in order.
members() {
    unzip -Z1 "$1"
}
printf '%s\n' maxgap-$version/maxgap.exe maxgap-$version/README.txt maxgap-$version/LICENSE.txt \
    maxgap-$version/maxgap.txt >"$tmp/want"
members "$win" >"$tmp/got"
same windows-members "$tmp/got" "$tmp/want"
printf '%s\n' APPINFO/MAXGAP.LSM BIN/MAXGAP.COM DOC/MAXGAP/README.TXT DOC/MAXGAP/LICENSE.TXT \
    DOC/MAXGAP/MAXGAP.TXT >"$tmp/want"
members "$dos" >"$tmp/got"
same dos-members "$tmp/got" "$tmp/want"
if { members "$dos"; basename "$dos"; } | tr / '\n' | grep -v -E '^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$'; then
    echo "FAIL dos-names: not 8.3"
    fails=$((fails + 1))
fi

mkdir "$tmp/win" "$tmp/dos"
(cd "$tmp/win" && unzip -q "$win") && (cd "$tmp/dos" && unzip -q "$dos") || exit 1
# Every line of every text ends in CR LF, and no CR stands alone; the DOS
# texts are ASCII.
for f in "$tmp"/win/*/*.txt "$tmp"/dos/APPINFO/* "$tmp"/dos/DOC/MAXGAP/*; do
    if ! python3 -c 'import sys; b = open(sys.argv[1], "rb").read(); sys.exit(not b.endswith(b"\r\n") or b.count(b"\n") != b.count(b"\r\n") or b.count(b"\r") != b.count(b"\r\n"))' "$f"; then
        echo "FAIL $(basename "$f"): not CR LF throughout"
        fails=$((fails + 1))
    fi
done
if LC_ALL=C grep -l '[^ -~[:cntrl:]]' "$tmp"/dos/APPINFO/* "$tmp"/dos/DOC/MAXGAP/*; then
    echo "FAIL: a DOS text that is not ASCII"
    fails=$((fails + 1))
fi
# Each README tells how to run the program on its system, and holds the
# rules of the input; none is the repository's, with its make targets.
grep -q 'IF ERRORLEVEL 1' "$tmp/dos/DOC/MAXGAP/README.TXT" &&
    grep -q '%ERRORLEVEL%' "$tmp/win/maxgap-$version/README.txt" ||
    { echo "FAIL readme: no ERRORLEVEL"; fails=$((fails + 1)); }
for f in "$tmp/dos/DOC/MAXGAP/README.TXT" "$tmp/win/maxgap-$version/README.txt"; do
    grep -q 'byte-order mark' "$f" && ! grep -q 'make ' "$f" ||
        { echo "FAIL readme: $(basename "$f") is not the archives' own"; fails=$((fails + 1)); }
done
# The description: Begin3, its fields, End.
tr -d '\r' <"$tmp/dos/APPINFO/MAXGAP.LSM" | sed 's/:  */:/' >"$tmp/lsm"
for field in "Begin3" "Title:maxgap" "Version:$version" "Entered-date:$day" "Platforms:DOS" \
    "Copying-policy:MIT" "End"; do
    grep -qx "$field" "$tmp/lsm" || { echo "FAIL lsm: no line $field"; fails=$((fails + 1)); }
done
for field in Description Keywords Author Maintained-by; do
    grep -q "^$field:." "$tmp/lsm" || { echo "FAIL lsm: no $field"; fails=$((fails + 1)); }
done
[ "$(head -n 1 "$tmp/lsm")" = Begin3 ] && [ "$(tail -n 1 "$tmp/lsm")" = End ] ||
    { echo "FAIL lsm: not between Begin3 and End"; fails=$((fails + 1)); }

# The DOS program, from the archive, in the emulator.
. "$(dirname "$0")/../dos/session.sh"
cp "$data/sample.in" "$tmp/dos/BIN/IN.TXT"
printf '@ECHO OFF\r\nMAXGAP < IN.TXT > OUT.TXT\r\n' >"$tmp/dos/BIN/TEST.BAT"
session "$tmp/dos/BIN"
[ -e "$tmp/dos/BIN/OUT.TXT" ] || : >"$tmp/dos/BIN/OUT.TXT"
same dos-run "$tmp/dos/BIN/OUT.TXT" "$data/sample.out"

# The Windows program, from the archive, under wine.
. "$(dirname "$0")/../windows/prefix.sh"
timeout 60 wine "$tmp/win/maxgap-$version/maxgap.exe" <"$data/sample.in" >"$tmp/winout" 2>"$tmp/winerr"
expect windows-run "$tmp/winout" "$data/sample.out" $? 0 "$tmp/winerr"
echo "$(basename "$win"): $(wc -c <"$win") bytes; $(basename "$dos"): $(wc -c <"$dos") bytes"
verdict
