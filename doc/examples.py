"""Takes the examples out of the README and the manual page, as files in OUT
for doc/examples.sh: K.session (a command, a line "--", then the lines it
prints), K.row (a row of the README's table of examples: input, output,
status) or K.script (a block that reads pairs.txt). With --archive, takes
the sessions out of an archive's README (dist/check.sh): each a block of
lines indented by two spaces whose first begins with PROMPT, into
OUT/commands (the lines after PROMPT) and OUT/said (the others, what the
commands print); a line that begins with PROMPT in any other place stops
it.

  examples.py README MANUAL OUT
  examples.py --archive PROMPT README OUT
"""
import re
import sys


def session(lines, prompt):
    """A session's commands, the lines that begin with PROMPT, each with the
    lines under it, what it prints: (command, said) pairs."""
    pairs = []
    for line in lines:
        if line.startswith(prompt):
            pairs.append((line[len(prompt):], []))
        elif pairs:
            pairs[-1][1].append(line)
    return pairs


if sys.argv[1] == "--archive":
    # Its blocks: the runs of lines indented by two spaces.
    prompt, readme, out = sys.argv[2:]
    with open(readme, encoding="utf-8", newline="") as f:
        text = f.read().replace("\r", "")
    pairs = []
    for b in re.findall(r"(?:^  .+\n?)+", text, re.M):
        lines = [line[2:] for line in b.splitlines()]
        if lines[0].startswith(prompt):
            pairs += session(lines, prompt)
    # Every line that begins with PROMPT, however indented, is a command
    # taken: a block that changed its form must not drop its commands.
    typed = re.findall(rf"^ *{re.escape(prompt)}(.*)$", text, re.M)
    lost = [c for c in typed if c not in [cmd for cmd, _ in pairs]]
    if lost:
        sys.exit(f"examples.py: {readme}: a command in no session of two-space indented lines: {lost[0]}")
    with open(f"{out}/commands", "w") as f:
        f.write("".join(cmd + "\n" for cmd, _ in pairs))
    with open(f"{out}/said", "w") as f:
        f.write("".join(line + "\n" for _, said in pairs for line in said))
    sys.exit(0 if pairs else f"examples.py: no session in {readme}")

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
        for cmd, said in session(lines, "$ "):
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
