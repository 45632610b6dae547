#!/bin/sh
# MAXGAP.COM in too little memory. LEAVE.COM stays resident in all but a few
# paragraphs, so that MAXGAP gets a block of that size: with one paragraph
# less than it needs, and with 170 paragraphs (2720 bytes: its image fits,
# its data and stack do not), it must end with status 3 having written
# nothing; with exactly what it needs it must give the right answer. The
# emulator always puts the stack at the top of the segment, whatever the
# block: what is tested is the start-up's check, not a crash it prevents.
# Nor does the emulator load a .COM into a block smaller than its image, its
# program segment prefix and 256 bytes; it then runs nothing and leaves
# ERRORLEVEL 0. BLOCKS.COM, which gets the same block as MAXGAP, says how
# large the block is. What MAXGAP.COM asks for must be at most CEILING
# paragraphs.
#   memory.sh DIR-OF-COMS MAXGAP.ELF TESTDATA CEILING
set -u
coms=$1 elf=$2 data=$3 ceiling=$4
. "$(dirname "$0")/../test/harness.sh"
. "$(dirname "$0")/session.sh"

# The paragraphs MAXGAP.COM asks for, from its linker script.
need=$(nm "$elf" | sed -n 's/^0*\([0-9a-f]*\) A __paragraphs$/\1/p')
need=$((0x$need))
if [ "$need" -gt "$ceiling" ]; then
    echo "FAIL: MAXGAP.COM asks for $need paragraphs, above the ceiling of $ceiling"
    fails=$((fails + 1))
fi

# blocks FILE: the count that BLOCKS.COM wrote.
blocks() {
    od -An -t u2 "$1" | tr -d ' '
}

# squeeze NAME LEAVE...: a session of its own, LEAVE.COM for each size in turn,
# then BLOCKS.COM and MAXGAP on the sample, the status in NAME.ST.
squeeze() {
    name=$1
    shift
    rm -rf "$tmp/$name"
    mkdir "$tmp/$name"
    cp "$coms/MAXGAP.COM" "$coms/LEAVE.COM" "$coms/BLOCKS.COM" "$tmp/$name"
    cp "$data/sample.in" "$tmp/$name/IN.TXT"
    {
        printf '@ECHO OFF\r\n'
        k=0
        for n; do
            k=$((k + 1))
            printf 'LEAVE %s\r\nBLOCKS > B%s.BIN\r\nMAXGAP < IN.TXT > M%s.OUT\r\n' $n $k $k
            status M$k
        done
    } >"$tmp/$name/TEST.BAT"
    session "$tmp/$name"
}

# What the system takes out of the paragraphs left for a program's
# environment and its memory control blocks.
squeeze calibrate 300
extra=$((300 - $(blocks "$tmp/calibrate/B1.BIN")))

# check NAME K BLOCK STATUS WANT: the K-th run of session NAME.
check() {
    got=$(blocks "$tmp/$1/B$2.BIN")
    if [ "$got" != "$3" ]; then
        echo "FAIL $1: MAXGAP got $got paragraphs, not $3"
        fails=$((fails + 1))
    fi
    [ -e "$tmp/$1/M$2.OUT" ] || : >"$tmp/$1/M$2.OUT"
    expect "$1-$3" "$tmp/$1/M$2.OUT" "$5" "$(errorlevel "$tmp/$1/M$2.ST")" "$4"
}
squeeze enough $((need + extra)) $((170 + extra))
check enough 1 $need 0 "$data/sample.out"
check enough 2 170 3 /dev/null
squeeze short $((need - 1 + extra))
check short 1 $((need - 1)) 3 /dev/null
echo "MAXGAP.COM needs $need paragraphs; the system takes $extra of what is left"
verdict
