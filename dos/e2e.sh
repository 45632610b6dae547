#!/bin/sh
# Runs the end-to-end cases on MAXGAP.COM in the DOS emulator, headless, in
# one session: each case's input on standard input, its output to a file, and
# its ERRORLEVEL; then the sample once more onto the console, and once into
# the NUL device, both character devices.
#   e2e.sh MAXGAP.COM SCREEN.COM TESTDATA NAME:STATUS...
set -u
com=$1 screen=$2 data=$3
shift 3
. "$(dirname "$0")/../test/harness.sh"
cp "$com" "$tmp/MAXGAP.COM"
cp "$screen" "$tmp/SCREEN.COM"

. "$(dirname "$0")/session.sh"

# DOS names have eight characters: case k becomes Ck.IN, Ck.OUT and Ck.ST.
{
    printf '@ECHO OFF\r\n'
    k=0
    for c; do
        k=$((k + 1))
        cp "$data/${c%:*}.in" "$tmp/C$k.IN"
        printf 'MAXGAP < C%s.IN > C%s.OUT\r\n' $k $k
        status C$k
    done
    printf 'MAXGAP < C1.IN > NUL\r\n'
    status NUL
    printf 'CLS\r\nMAXGAP < C1.IN\r\n'
    status CON
    printf 'SCREEN > SCREEN.TXT\r\n'
} >"$tmp/TEST.BAT"
session "$tmp"

k=0
for c; do
    k=$((k + 1))
    [ -e "$tmp/C$k.OUT" ] || : >"$tmp/C$k.OUT"
    expect "${c%:*}" "$tmp/C$k.OUT" "$data/${c%:*}.out" "$(errorlevel "$tmp/C$k.ST")" "${c#*:}"
done
expect nul /dev/null /dev/null "$(errorlevel "$tmp/NUL.ST")" 0
# On the console the first case's answer is the first row of the screen, and
# the cursor is on the next one; the rest of the screen stays blank.
sed '/^\r$/d' "$tmp/SCREEN.TXT" >"$tmp/screen"
expect console "$tmp/screen" "$data/${1%:*}.out" "$(errorlevel "$tmp/CON.ST")" 0
echo "MAXGAP.COM: $(wc -c <"$com") bytes, $# cases"
verdict
