#!/bin/sh
# The decimal converter's lanes against each other: the program built with
# the word lane and built with none (a digit at a time) must do the same on
# every input, read whole or cut into short reads of varied sizes: the same
# output bytes and status, the same read calls, and the same bytes left of a
# shared input for whatever reads it next. The inputs: the fuzz corpus, the
# end-to-end inputs, and inputs made here of the lane's borders (runs of up
# to twenty digits, leading zeros, signs, carriage returns inside numbers and
# where blocks end, byte 26, bytes that are no number).
#   lanes.sh WORD BYTE INPUT...   (both built with platform/faults.cpp)
set -u
word=$1 byte=$2
shift 2
. "$(dirname "$0")/harness.sh"

mkdir "$tmp/made"
python3 - "$tmp/made" <<'PY'
import random, sys
random.seed(8)
def number():
    k = random.choice([1, 1, 2, 5, 7, 8, 8, 9, 10, 16, 20])
    digits = "".join(random.choice("0123456789") for _ in range(k))
    if random.random() < 0.6:
        digits = random.choice("123456789") + digits[1:]
    if random.random() < 0.1:
        at = random.randrange(len(digits) + 1)
        digits = digits[:at] + "\r" * random.randint(1, 3) + digits[at:]
    return random.choice(["", "", "-", "+"]) + digits
blanks = [" ", " ", " ", "\r\n", "\n", "\t", "  ", "\r", " \r "]
odd = ["0x1f", "017", "x", "-", "\x1a", "\x01", "12-3", "9:", "0"]
for k in range(60):
    parts = []
    for _ in range(random.randrange(1, 400)):
        parts.append(random.choice(odd) if random.random() < 0.01 else number())
        parts.append(random.choice(blanks))
    if random.random() < 0.7:
        parts.append("1 2 0 0\r\n")
    open(f"{sys.argv[1]}/made-{k}", "wb").write("".join(parts).encode("latin-1"))
PY
[ "$(ls "$tmp/made" | wc -l)" -eq 60 ] || { echo "FAIL: the inputs were not made"; exit 1; }

# side BIN FILE FAULTS: its output, status, read calls and what it left.
side() {
    {
        MAXGAP_FAULTS=$3 strace -o "$tmp/trace" -e trace=read -s 0 ${MAXGAP_RUN:-} "$1" \
            >"$tmp/$4.out" 2>/dev/null
        echo $? >"$tmp/$4.status"
        cat >"$tmp/$4.left"
    } <"$2"
    grep '^read(0,' "$tmp/trace" >"$tmp/$4.reads"
}
n=0
for f in "$@" "$tmp"/made/*; do
    for faults in "" "read=some*"; do
        side "$word" "$f" "$faults" w
        side "$byte" "$f" "$faults" b
        name="$(basename "$f")${faults:+ cut}"
        expect "$name" "$tmp/w.out" "$tmp/b.out" "$(cat "$tmp/w.status")" "$(cat "$tmp/b.status")"
        same "$name: reads" "$tmp/w.reads" "$tmp/b.reads"
        same "$name: left" "$tmp/w.left" "$tmp/b.left"
        n=$((n + 1))
    done
done
echo "the two lanes agree on $n runs"
verdict
