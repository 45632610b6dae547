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
#   print the sample's result without a carriage return, and with input that
#   gives no result it must print nothing on standard output.
#   examples.sh BIN README MANUAL SAMPLE.in SAMPLE.out
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") readme=$2 manual=$3 sample=$4 sampleout=$5
. "$(dirname "$0")/../test/harness.sh"
# maxgap, on the PATH of the examples, is the built program.
mkdir "$tmp/bin" "$tmp/ex" "$tmp/run"
printf '#!/bin/sh\nexec %s "%s" "$@"\n' "${MAXGAP_RUN:-}" "$bin" >"$tmp/bin/maxgap"
chmod +x "$tmp/bin/maxgap"
PATH=$tmp/bin:$PATH

# Each example as files in $tmp/ex: K.session (the commands, then the lines
# they print, after a line "--"), K.row (input, output, status) or K.script.
python3 - "$readme" "$manual" "$tmp/ex" <<'PY' || exit 1
import re, sys
readme, manual, out = sys.argv[1:]
blocks = []
text = open(readme, encoding="utf-8").read()
blocks += [("README", b) for b in re.findall(r"^```\n(.*?)^```$", text, re.M | re.S)]
page = open(manual, encoding="utf-8").read()
for b in re.findall(r"^\.Bd -literal[^\n]*\n(.*?)^\.Ed$", page, re.M | re.S):
    b = b.replace("\\e", "\\").replace("\\&", "").replace("\\(dq", '"')
    blocks.append(("manual", b))
k = 0
for where, b in blocks:
    lines = b.splitlines()
    if lines and lines[0].startswith("$ "):
        # A session: each "$ " line and the lines under it.
        at = 0
        while at < len(lines):
            cmd, at = lines[at][2:], at + 1
            said = []
            while at < len(lines) and not lines[at].startswith("$ "):
                said.append(lines[at])
                at += 1
            k += 1
            open(f"{out}/{k}.session", "w").write(f"# {where}\n{cmd}\n--\n" + "".join(l + "\n" for l in said))
    elif "pairs.txt" in b:
        k += 1
        open(f"{out}/{k}.script", "w").write(f"# {where}\n{b}")
rows = re.search(r"^## Examples\n(.*?)^## ", text, re.M | re.S)
for m in re.finditer(r"^\| `([^`]*)` \| (.*?) \|$", rows[1] if rows else "", re.M):
    said = re.match(r"`([^`]*)`", m[2])
    status = re.search(r"status (\d+)", m[2])
    k += 1
    open(f"{out}/{k}.row", "w").write(f"{m[1]}\n{said[1] if said else ''}\n{status[1] if status else 0}\n")
if k < 3:
    sys.exit(f"examples.sh: only {k} examples found: has the docs' layout changed?")
PY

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
        want=$(tr -d '\r' <"$sampleout")
        if ! grep -q "$want" "$tmp/got" || grep -q "$(printf '\r')" "$tmp/got"; then
            echo "FAIL $(sed -n 1p "$f" | tr -d '# ') script $name: on the sample, not the result $want alone"
            dump got "$tmp/got"
            fails=$((fails + 1))
        fi
        echo 1 2 3 >"$tmp/run/pairs.txt"
        (cd "$tmp/run" && sh script.sh) >"$tmp/got" 2>"$tmp/err"
        same "$(sed -n 1p "$f" | tr -d '# ') script $name, with no result" "$tmp/got" /dev/null
        ;;
    esac
done
echo "$(ls "$tmp/ex" | wc -l) examples"
verdict
