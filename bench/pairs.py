"""Times programs against each other in turn, for the benchmark's ratios.

  pairs.py RUNS OUT.json PROGRAM...

Each PROGRAM is NAME=COMMAND, a shell command that reads its input and writes
to a pipe. For each comparison below, the two programs run one after the
other, A B A B ..., RUNS times each after a run of each to warm the caches:
on a shared machine the load drifts, and a pair of runs side by side sees
the same load. Each pair gives a ratio; the median of the ratios is the
figure, and the lowest and highest show its spread. OUT.json holds, for each
comparison, its ratios and the times of each side.
"""
import json
import statistics
import subprocess
import sys
import time

runs, out = int(sys.argv[1]), sys.argv[2]
commands = dict(a.split("=", 1) for a in sys.argv[3:])

# (A, B): how many times A takes B's time. Peers are compared with maxgap the
# other way round, as how many times maxgap's speed theirs is.
comparisons = [("maxgap", "floor"), ("maxgap pipe", "floor pipe"),
               ("maxgap mixed", "maxgap")]
comparisons += [(peer, "maxgap") for peer in commands
                if peer not in {n for pair in comparisons for n in pair}]


def once(name):
    start = time.perf_counter()
    subprocess.run(commands[name], shell=True, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


ratios = {}
for a, b in comparisons:
    print(f"timing {a} against {b}", file=sys.stderr)
    once(a), once(b)
    ta, tb = [], []
    for _ in range(runs):
        ta.append(once(a))
        tb.append(once(b))
    pairs = [x / y for x, y in zip(ta, tb)]
    ratios[f"{a} / {b}"] = {"median": statistics.median(pairs), "low": min(pairs),
                            "high": max(pairs), "runs": runs, "a": ta, "b": tb}
with open(out, "w") as f:
    json.dump({"ratios": ratios}, f, indent=1)
