#!/bin/sh
# maxgap.exe under wine, headless and one program at a time (wine itself
# sometimes fails a launch when several run at once), in a wine prefix of its
# own made once for the whole run:
# - every end-to-end case, and random inputs on which it must agree with the
#   POSIX build byte for byte and in status, run by one batch file in cmd;
# - "type IN.TXT | maxgap", output to NUL (status 0) and input from NUL
#   (status 1);
# - one write to a file or a pipe, two on a console (wine adds escapes that
#   hide and show the cursor around a write to a terminal: they are taken out);
# - a full, a closed and a broken output: status 2 (Windows has no SIGPIPE).
# The fault table stays on the POSIX build and the fake platform: failing
# kernel32's calls would want a wrapper of its own.
#   e2e.sh MAXGAP.EXE POSIX-MAXGAP TESTDATA NAME:STATUS...
set -u
exe=$1 posix=$2 data=$3
shift 3
. "$(dirname "$0")/../test/harness.sh"
. "$(dirname "$0")/prefix.sh"
c="$WINEPREFIX/drive_c"
cp "$exe" "$c/maxgap.exe"

# Random inputs (inputs.py).
python3 "$(dirname "$0")/inputs.py" "$c" || { echo "FAIL: inputs.py did not make the inputs"; exit 1; }
# Its seed fixes them: R1.IN to R100.IN, these bytes in turn.
for k in $(seq 1 100); do cat "$c/R$k.IN"; done >"$tmp/all"
made "$tmp/all" 78de239a898fd4513675c06cf643186c92d39a1fa5c0cba532a99d11624a8132
[ "$(ls "$c" | grep -c '^R[0-9]*\.IN$')" -eq 100 ] || { echo "FAIL: inputs.py made no 100 inputs"; exit 1; }

# The launches, one a line: the name of its files, then the command.
{
    k=0
    for t; do
        k=$((k + 1))
        cp "$data/${t%:*}.in" "$c/C$k.IN"
        echo "C$k maxgap < C$k.IN > C$k.OUT"
    done
    for k in $(seq 1 100); do
        echo "R$k maxgap < R$k.IN > R$k.OUT"
    done
    echo "TYPE type C1.IN | maxgap > TYPE.OUT"
    echo "NULOUT maxgap < C1.IN > NUL"
    echo "NULIN maxgap < NUL > NULIN.OUT"
} >"$tmp/launches"

# st FILE: the ERRORLEVEL that the batch file wrote.
st() {
    tr -d '\r\n ' <"$1" 2>/dev/null || echo none
}
# batch LAUNCHES: runs them in one cmd, each writing its ERRORLEVEL to NAME.ST.
batch() {
    {
        printf '@ECHO OFF\r\n'
        while read -r name cmd; do
            printf '%s\r\n> %s.ST echo %%ERRORLEVEL%%\r\n' "$cmd" "$name"
        done <"$1"
    } >"$c/TEST.BAT"
    (cd "$c" && $wine cmd /c TEST.BAT) >>"$tmp/cmd.log" 2>&1 </dev/null
}
# Now and then, most often on a busy machine, wine fails to start a program
# and cmd says it found none (9009): maxgap never ran, so that launch is made
# again, at most twice, and said so.
batch "$tmp/launches"
for round in 1 2; do
    while read -r name cmd; do
        [ "$(st "$c/$name.ST")" = 9009 ] && echo "$name $cmd"
    done <"$tmp/launches" >"$tmp/again"
    [ -s "$tmp/again" ] || break
    echo "wine started no program for $(cut -d' ' -f1 "$tmp/again" | tr '\n' ' ')(9009): again"
    batch "$tmp/again"
done

k=0
for t; do
    k=$((k + 1))
    expect "${t%:*}" "$c/C$k.OUT" "$data/${t%:*}.out" "$(st "$c/C$k.ST")" "${t#*:}"
done
for k in $(seq 1 100); do
    run "$posix" <"$c/R$k.IN" >"$tmp/want" 2>/dev/null
    expect "random-$k" "$c/R$k.OUT" "$tmp/want" "$(st "$c/R$k.ST")" $?
done
expect type "$c/TYPE.OUT" "$data/sample.out" "$(st "$c/TYPE.ST")" 0
expect nul-out /dev/null /dev/null "$(st "$c/NULOUT.ST")" 0
expect nul-in "$c/NULIN.OUT" /dev/null "$(st "$c/NULIN.ST")" 1

# The write calls: wine writes through processes of its own, to descriptors
# of its own, so they are found by what they hold, with the escapes that hide
# and show the cursor taken out.
winecalls() {
    cat "$1".* | sed -n 's/^write([0-9]*, "\(.*\)", [0-9]*) *= [0-9]*$/\1/p' |
        sed 's/\\x1b\\x5b\\x3f\\x32\\x35\\x6c//g; s/\\x1b\\x5b\\x3f\\x32\\x35\\x68//g' |
        grep -E "^($(wantcalls "$data/sample.out" | sed 's/\\x\(..\)/\1|/g; s/|$//; s/^/\\\\x(/; s/$/)/'))+\$"
}
wantcalls "$data/sample.out" >"$tmp/one"
wantsplit "$data/sample.out" >"$tmp/two"
strace -f -ff -o "$tmp/file" -e trace=write -xx $wine "$c/maxgap.exe" \
    <"$data/sample.in" >"$tmp/out"
expect file-writes "$tmp/out" "$data/sample.out" $? 0
winecalls "$tmp/file" >"$tmp/calls"
same file-calls "$tmp/calls" "$tmp/one"
strace -f -ff -o "$tmp/pipe" -e trace=write -xx $wine "$c/maxgap.exe" \
    <"$data/sample.in" | cat >"$tmp/out"
winecalls "$tmp/pipe" >"$tmp/calls"
same pipe-calls "$tmp/calls" "$tmp/one"
SHELL=/bin/sh tmp=$tmp c=$c data=$data wine=$wine script -qec 'stty -onlcr
    strace -f -ff -o "$tmp/tty" -e trace=write -xx $wine "$c/maxgap.exe" <"$data/sample.in"' \
    /dev/null </dev/null >"$tmp/screen"
status=$?
sed 's/\x1b\[?25[lh]//g' "$tmp/screen" >"$tmp/text"
expect console "$tmp/text" "$data/sample.out" $status 0
winecalls "$tmp/tty" >"$tmp/calls"
same console-calls "$tmp/calls" "$tmp/two"

$wine "$c/maxgap.exe" <"$data/sample.in" >/dev/full 2>/dev/null
expect full /dev/null /dev/null $? 2
$wine "$c/maxgap.exe" <"$data/sample.in" >&- 2>/dev/null
expect closed /dev/null /dev/null $? 2
brokenpipe broken-pipe "$data/sample.in" 2 $wine "$c/maxgap.exe"
echo "maxgap.exe: $(wc -c <"$exe") bytes, $# cases and 100 random inputs"
verdict
