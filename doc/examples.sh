#!/bin/sh
# The examples of the README and of the manual page, taken from the files
# themselves and run against the built program, so that neither the docs nor
# the program can change a result alone:
# - a session, a block whose lines begin with "$ ": each command, run by sh,
#   must print the lines under it (the program's CR LF read as a line end,
#   as a terminal shows it) and end with status 0;
# - a row of the README's table of examples: the input, one line, must give
#   the output in CR LF, or nothing and the status it names;
# - a script, a block that reads pairs.txt: with the sample there it must
#   print the one line "the greatest gap is N", N the sample's result with no
#   carriage return, and with input that gives no result nothing on standard
#   output.
#   examples.sh BIN README MANUAL SAMPLE.in SAMPLE.out
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") readme=$2 manual=$3 sample=$4 sampleout=$5
. "$(dirname "$0")/../test/harness.sh"
# maxgap, on the PATH of the examples, is the built program.
mkdir "$tmp/bin" "$tmp/ex" "$tmp/run"
printf '#!/bin/sh\nexec %s "%s" "$@"\n' "${MAXGAP_RUN:-}" "$bin" >"$tmp/bin/maxgap"
chmod +x "$tmp/bin/maxgap"
PATH=$tmp/bin:$PATH

# Each example as files in $tmp/ex (examples.py).
python3 "$(dirname "$0")/examples.py" "$readme" "$manual" "$tmp/ex" || exit 1

for f in "$tmp"/ex/*; do
    name=$(basename "$f")
    case $name in
    *.session)
        cmd=$(sed -n 2p "$f")
        sed '1,/^--$/d' "$f" >"$tmp/want"
        (cd "$tmp/run" && sh -c "$cmd") >"$tmp/said" 2>"$tmp/err"
        st=$?
        sed 's/\r$//' "$tmp/said" >"$tmp/got"
        expect "$(sed -n 1p "$f" | tr -d '# ') session $name" "$tmp/got" "$tmp/want" "$st" 0 "$tmp/err"
        ;;
    *.row)
        input=$(sed -n 1p "$f") said=$(sed -n 2p "$f") status=$(sed -n 3p "$f")
        if [ -n "$said" ]; then printf '%s\r\n' "$said"; fi >"$tmp/want"
        echo "$input" | maxgap >"$tmp/got" 2>"$tmp/err"
        expect "README row $input" "$tmp/got" "$tmp/want" $? "$status" "$tmp/err"
        ;;
    *.script)
        sed 1d "$f" >"$tmp/run/script.sh"
        cp "$sample" "$tmp/run/pairs.txt"
        (cd "$tmp/run" && sh script.sh) >"$tmp/got" 2>"$tmp/err"
        printf 'the greatest gap is %s\n' "$(tr -d '\r' <"$sampleout")" >"$tmp/want"
        same "$(sed -n 1p "$f" | tr -d '# ') script $name, on the sample" "$tmp/got" "$tmp/want"
        echo 1 2 3 >"$tmp/run/pairs.txt"
        (cd "$tmp/run" && sh script.sh) >"$tmp/got" 2>"$tmp/err"
        same "$(sed -n 1p "$f" | tr -d '# ') script $name, with no result" "$tmp/got" /dev/null
        ;;
    esac
done
echo "$(ls "$tmp/ex" | wc -l) examples"
verdict
