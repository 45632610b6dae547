#!/bin/sh
# Runs the end-to-end cases on MAXGAP.COM in the DOS emulator, headless, in
# one session: each case's input on standard input, its output to a file, and
# its ERRORLEVEL; then the sample once more onto the console, and once into
# the NUL device, both character devices.
#   e2e.sh MAXGAP.COM SCREEN.COM TESTDATA
set -u
com=$1 screen=$2 data=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$com" "$tmp/MAXGAP.COM"
cp "$screen" "$tmp/SCREEN.COM"

# DOS names have eight characters: case k becomes Ck.IN, Ck.OUT and Ck.ST,
# which gets one line for each ERRORLEVEL that the status reaches.
status() {
    printf 'IF ERRORLEVEL %s ECHO %s>> %s.ST\r\n' 1 1 "$1" 2 2 "$1" 3 3 "$1"
}
{
    printf '@ECHO OFF\r\n'
    k=0
    grep -v '^#' "$data/cases" | while read -r name want rest; do
        k=$((k + 1))
        cp "$data/$name.in" "$tmp/C$k.IN"
        printf 'MAXGAP < C%s.IN > C%s.OUT\r\n' $k $k
        status C$k
    done
    printf 'MAXGAP < C1.IN > NUL\r\n'
    status NUL
    printf 'CLS\r\nMAXGAP < C1.IN\r\n'
    status CON
    printf 'SCREEN > SCREEN.TXT\r\n'
} >"$tmp/TEST.BAT"

cat >"$tmp/dosbox.conf" <<CONF
[sdl]
fullscreen=false
[cpu]
cycles=max
[mixer]
nosound=true
[midi]
mpu401=none
mididevice=none
[autoexec]
mount c "$tmp"
c:
CALL TEST.BAT
exit
CONF

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 dosbox -conf "$tmp/dosbox.conf" \
    >"$tmp/log" 2>&1 </dev/null || { echo "the emulator failed or timed out:"; cat "$tmp/log"; exit 1; }

passed=0 failed=0
# check NAME GOT WANT STFILE WANTSTATUS
check() {
    got=0
    [ -s "$4" ] && got=$(tail -n 1 "$4" | tr -d '\r ')
    if ! cmp -s "$2" "$3"; then
        echo "FAIL $1: output differs"
        echo "expected:"; od -An -c "$3" | head -10
        echo "got:"; od -An -c "$2" 2>/dev/null | head -10
        failed=$((failed + 1))
    elif [ "$got" != "$5" ]; then
        echo "FAIL $1: ERRORLEVEL $got, expected $5"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}
k=0
for name in $(grep -v '^#' "$data/cases" | cut -d' ' -f1); do
    k=$((k + 1))
    want=$(grep "^$name " "$data/cases" | cut -d' ' -f2)
    check "$name" "$tmp/C$k.OUT" "$data/$name.out" "$tmp/C$k.ST" "$want"
done
: >"$tmp/empty"
check nul "$tmp/empty" "$tmp/empty" "$tmp/NUL.ST" 0
# On the console the sample's result is the first row of the screen, and the
# cursor is on the next one; the rest of the screen stays blank.
printf '6\r\n' >"$tmp/want"
sed '/^\r$/d' "$tmp/SCREEN.TXT" >"$tmp/screen"
check console "$tmp/screen" "$tmp/want" "$tmp/CON.ST" 0
echo "MAXGAP.COM: $(wc -c <"$com") bytes"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
