"""Takes the examples out of the README and the manual page, as files in OUT
for doc/examples.sh: K.session (a command, a line "--", then the lines it
prints), K.row (a row of the README's table of examples: input, output,
status) or K.script (a block that reads pairs.txt). With --archive, takes
the sessions out of an archive's README (dist/check.sh): each a block of
lines indented by two spaces whose first begins with PROMPT, into
OUT/commands (the lines after PROMPT) and OUT/said (the others, what the
commands print).

  examples.py README MANUAL OUT
  examples.py --archive PROMPT README OUT
"""
import re
import sys

if sys.argv[1] == "--archive":
    prompt, readme, out = sys.argv[2:]
    commands, said, on = [], [], False
    with open(readme, encoding="utf-8", newline="") as f:
        for line in f.read().replace("\r", "").splitlines():
            if line.startswith("  " + prompt):
                on = True
                commands.append(line[2 + len(prompt):])
            elif on and line.startswith("  ") and len(line) > 2:
                said.append(line[2:])
            else:
                on = False
    for name, lines in (("commands", commands), ("said", said)):
        with open(f"{out}/{name}", "w") as f:
            f.write("".join(line + "\n" for line in lines))
    sys.exit(0 if commands else f"examples.py: no session in {readme}")

readme, manual, out = sys.argv[1:]
k = 0


def put(kind, text):
    """The next example, of kind session, row or script."""
    global k
    k += 1
    with open(f"{out}/{k}.{kind}", "w") as f:
        f.write(text)


blocks = []
with open(readme, encoding="utf-8") as f:
    text = f.read()
blocks += [("README", b) for b in re.findall(r"^```\n(.*?)^```$", text, re.M | re.S)]
with open(manual, encoding="utf-8") as f:
    page = f.read()
for b in re.findall(r"^\.Bd -literal[^\n]*\n(.*?)^\.Ed$", page, re.M | re.S):
    b = b.replace("\\e", "\\").replace("\\&", "").replace("\\(dq", '"')
    blocks.append(("manual", b))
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
            put("session", f"# {where}\n{cmd}\n--\n" + "".join(line + "\n" for line in said))
    elif "pairs.txt" in b:
        put("script", f"# {where}\n{b}")
rows = re.search(r"^## Examples\n(.*?)^## ", text, re.M | re.S)
for m in re.finditer(r"^\| `([^`]*)` \| (.*?) \|$", rows[1] if rows else "", re.M):
    said = re.match(r"`([^`]*)`", m[2])
    status = re.search(r"status (\d+)", m[2])
    put("row", f"{m[1]}\n{said[1] if said else ''}\n{status[1] if status else 0}\n")
if k < 3:
    sys.exit(f"examples.py: only {k} examples found: has the docs' layout changed?")
