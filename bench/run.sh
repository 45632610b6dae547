#!/usr/bin/env bash
# The benchmark behind `make bench`: maxgap against the tools a user would
# reach for instead, and against the floor, a program that only reads its
# input in 512-byte blocks. The inputs are made by the build's gen
# (bench/gen.c) outside the repository (BENCH_DATA, by default under /tmp),
# once, and kept. It prints the tables (bench/table.py), and nothing else, on
# standard output, and ends with status 0 whether or not each goal is met;
# its status is 1 only when it could not run. What the tools it runs print
# goes to BUILD/bench/bench.log, and its progress to standard error. BUILD
# is the build it measures, build/ unless make is given another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
case $build in /*) ;; *) build=$root/$build ;; esac
maxgap=${MAXGAP:-$build/maxgap}
gen=$build/gen
data=${BENCH_DATA:-${TMPDIR:-/tmp}/maxgap-bench}
tools=$build/bench
runs=${RUNS:-10}
mkdir -p "$data" "$tools"

# Its tools, the group bench of test/packages: installed as root when
# missing, as make check does; else a missing one is named with its package.
[ "$(id -u)" != 0 ] || sh "$root/test/setup.sh" bench >&2
while read -r package group command _; do
    [ "$group" = bench ] || continue
    command -v "$command" >/dev/null ||
        { echo "bench: no $command (Debian: $package)" >&2; exit 1; }
done <"$root/test/packages"
log=$tools/bench.log
: >"$log"

[ -x "$gen" ] || { echo "bench: no $gen (the build makes it with its tests)" >&2; exit 1; }
cc -O2 -o "$tools/floor" "$root/bench/peers/floor.c"
cc -O2 -o "$tools/scanf" "$root/bench/peers/scanf.c"
c++ -O2 -o "$tools/cin" "$root/bench/peers/cin.cpp"
c++ -O2 -DNOSYNC -o "$tools/cin-nosync" "$root/bench/peers/cin.cpp"

# input NAME FLAVOUR BYTES: the file, made once; its answer is NAME.answer.
input() {
    if [ ! -s "$data/$1" ] || [ ! -s "$data/$1.answer" ]; then
        echo "making $1" >&2
        "$gen" "$2" "$3" >"$data/$1" 2>"$data/$1.answer"
    fi
}
input dec-1M decimal 1000000
input dec-100M decimal 100000000
input mix-100M mixed 100000000
printf '1 2 3 0 0\n' >"$data/tiny"

# The programs on the decimal input, as name and command.
names=(maxgap floor awk "cin>>short" "cin>>short nosync" "scanf %hi" python)
cmds=("$maxgap" "$tools/floor" "awk -f $root/bench/peers/maxgap.awk" "$tools/cin"
    "$tools/cin-nosync" "$tools/scanf" "python3 $root/bench/peers/maxgap.py")

# Every program must give the right answer before it is timed.
check() { # NAME COMMAND FILE
    local got want
    got=$($2 <"$3" | tr -d '\r')
    want=$(cat "$3.answer")
    if [ "$got" != "$want" ]; then
        echo "bench: $1 answered '$got' on $(basename "$3"), not '$want'" >&2
        exit 1
    fi
}
echo "checking the answers" >&2
for i in "${!names[@]}"; do
    [ "${names[$i]}" = floor ] || check "${names[$i]}" "${cmds[$i]}" "$data/dec-100M"
done
check "maxgap mixed" "$maxgap" "$data/mix-100M"

# Throughput: the programs timed in turn against each other (bench/pairs.py).
programs=()
for i in "${!names[@]}"; do
    programs+=("${names[$i]}=${cmds[$i]} < $data/dec-100M")
done
programs+=("maxgap mixed=$maxgap < $data/mix-100M")
# Through a pipe, the program and the floor side by side.
programs+=("maxgap pipe=cat $data/dec-100M | $maxgap" "floor pipe=cat $data/dec-100M | $tools/floor")
python3 "$root/bench/pairs.py" "$runs" "$tools/pairs.json" "${programs[@]}"

# Start-up: the instructions of a run on empty input against those of
# /bin/true, both counted by callgrind, which the machine's load does not
# move, as it moves a time. maxgap ends with status 1 there.
instructions() {
    { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" </dev/null 2>&1 >/dev/null || :; } |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
start=$(instructions "$maxgap")
bintrue=$(instructions /bin/true)

# Peak memory, as the pages mapped at the program's peak, counted by
# valgrind (massif, pages as heap): the same from run to run, where the
# resident size moves by a page or two with the machine's load.
peak() {
    valgrind --tool=massif --pages-as-heap=yes --massif-out-file="$tools/massif.out" "$maxgap" \
        <"$1" >/dev/null 2>>"$log"
    sed -n 's/^mem_heap_B=//p' "$tools/massif.out" | sort -n | tail -n 1 | awk '{ print int($1 / 1024) }'
}
mem1M=$(peak "$data/dec-1M")
mem100M=$(peak "$data/dec-100M")

# Heap allocations, as valgrind counts them.
allocs() {
    valgrind "$maxgap" <"$1" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,
}
heap1M=$(allocs "$data/dec-1M")
heap100M=$(allocs "$data/dec-100M")

# User-space instructions per input byte, decimal and mixed.
perbyte() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$maxgap" <"$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p' |
        awk -v n="$(stat -c %s "$1")" '{ printf "%.2f", $1 / n }'
}
ipbdec=$(perbyte "$data/dec-100M")
ipbmix=$(perbyte "$data/mix-100M")

# The goal for decimal input is the instruction guard's (cmake/tests.cmake).
guard=$(sed -n 's/^set(max_instructions_per_byte \([0-9.]*\))$/\1/p' "$root/cmake/tests.cmake")
machine="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores"
python3 "$root/bench/table.py" "$tools/pairs.json" "$start" "$bintrue" "$(stat -c %s "$data/dec-100M")" \
    "$ipbdec" "$ipbmix" "$mem1M" "$mem100M" "$heap1M" "$heap100M" "$machine" "$guard"
