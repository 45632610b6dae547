#!/bin/sh
# The decimal converter's lanes against each other: the program built with
# the word lane and built with the byte lane must do the same on
# every input, read whole or cut into short reads of varied sizes: the same
# output bytes and status, the same read calls, and the same bytes left of a
# shared input for whatever reads it next. The inputs: the fuzz corpus, the
# end-to-end inputs, and those that lanes.py makes of the lanes' borders.
#   lanes.sh WORD BYTE INPUT...   (both built with platform/faults.cpp)
set -u
word=$1 byte=$2
shift 2
. "$(dirname "$0")/harness.sh"

mkdir "$tmp/made"
python3 "$(dirname "$0")/lanes.py" "$tmp/made" || { echo "FAIL: lanes.py did not make the inputs"; exit 1; }
# Its seed fixes them: 60 files, made-0 to made-59, of these bytes in turn.
[ "$(ls "$tmp/made" | wc -l)" -eq 60 ] || { echo "FAIL: lanes.py made $(ls "$tmp/made" | wc -l) inputs, not 60"; exit 1; }
for k in $(seq 0 59); do cat "$tmp/made/made-$k"; done >"$tmp/all"
made "$tmp/all" d385e9f0974dc83ff97f3deb26002437cc3777726d04a8e34e0972c69bc8e216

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
