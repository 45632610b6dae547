"""Prints the benchmark's tables, in Markdown: the programs' times, the ratios
of programs timed in turn, and each target with whether it is met.

  table.py PAIRS.json START TRUE BYTES IPB-DECIMAL IPB-MIXED MEM-1M MEM-100M
           HEAP-1M HEAP-100M MACHINE GUARD

START and TRUE are the instructions of a run of maxgap on empty input and
of /bin/true; MEM-1M and MEM-100M are KiB mapped at the peak. A goal on a
time is met when every paired ratio meets it, and missed when none does;
else it is within the spread, which is no verdict. A goal not met is a NO in
the last table, not a failure: the status is 0.
"""
import datetime
import json
import statistics
import sys

(pairs, start, true, nbytes, ipbdec, ipbmix, mem1m, mem100m, heap1m, heap100m, machine,
 guard) = sys.argv[1:]
start, true = int(start), int(true)
nbytes, ipbdec, ipbmix, guard = int(nbytes), float(ipbdec), float(ipbmix), float(guard)
mem1m, mem100m, heap1m, heap100m = int(mem1m), int(mem100m), int(heap1m), int(heap100m)

with open(pairs) as f:
    ratios = json.load(f)["ratios"]
runs = next(iter(ratios.values()))["runs"]


def ratio(a, b):
    return ratios[f"{a} / {b}"]


def shown(r, unit="×"):
    return f"{r['median']:.2f} {unit} ({r['low']:.2f} to {r['high']:.2f})"


def met(r, goal, at_most=True):
    """A goal on a paired ratio: met when every pair meets it, missed when
    none does; else the goal stands within the spread, which says no more."""
    good = [x <= goal if at_most else x >= goal for x in (r["low"], r["high"])]
    return "yes" if all(good) else "NO" if not any(good) else "within the spread"


# Each program's time is the median of its runs in the one comparison that
# gives its figure against the floor or against maxgap, so that the columns
# of a row come from the same runs.
print(f"Measured {datetime.date.today()} on {machine}: {nbytes / 1e6:.0f} MB of decimal "
      f"input read from a file, each program run {runs} times in turn with another.\n")
print("| program | median run (s) | MB/s | against, paired (spread) |")
print("|---|---:|---:|---:|")
rows = [("maxgap", ratio("maxgap", "floor"), "a", "× floor"),
        ("floor", ratio("maxgap", "floor"), "b", ""),
        ("maxgap pipe", ratio("maxgap pipe", "floor pipe"), "a", "× floor pipe"),
        ("floor pipe", ratio("maxgap pipe", "floor pipe"), "b", ""),
        ("maxgap mixed", ratio("maxgap mixed", "maxgap"), "a", "× maxgap")]
peers = [k.split(" / ")[0] for k in ratios if k.endswith(" / maxgap") and
         not k.startswith("maxgap")]
rows += [(p, ratio(p, "maxgap"), "a", "× maxgap") for p in peers]
for name, r, side, against in rows:
    m = statistics.median(r[side])
    print(f"| {name} | {m:.3f} | {nbytes / m / 1e6:.0f} | {shown(r, against) if against else ''} |")
fastest = min(peers, key=lambda p: ratio(p, "maxgap")["median"])

file, pipe = ratio("maxgap", "floor"), ratio("maxgap pipe", "floor pipe")
mixed, peer = ratio("maxgap mixed", "maxgap"), ratio(fastest, "maxgap")
targets = [
    ("wall time against the floor, from a file", shown(file), "≤ 1.3 ×", met(file, 1.3)),
    ("wall time against the floor, through a pipe", shown(pipe), "≤ 1.3 ×", met(pipe, 1.3)),
    (f"speed against the fastest peer ({fastest})", shown(peer), "≥ 2.5 ×", met(peer, 2.5, False)),
    ("instructions per input byte, decimal", f"{ipbdec:.1f}", f"≤ {guard:g}",
     "yes" if ipbdec <= guard else "NO"),
    ("instructions per input byte, mixed", f"{ipbmix:.1f}", "≤ 14", "yes" if ipbmix <= 14 else "NO"),
    ("start-up against /bin/true, in instructions", f"{start} against {true}",
     "≤ 1.05 ×", "yes" if start <= 1.05 * true else "NO"),
    ("memory mapped at the peak, 1 MB and 100 MB input", f"{mem1m} KiB and {mem100m} KiB",
     "no more for large", "yes" if mem100m <= mem1m else "NO"),
    ("heap allocations, 1 MB and 100 MB input", f"{heap1m} and {heap100m}", "no more for large",
     "yes" if heap100m <= heap1m else "NO"),
    ("mixed input against decimal", shown(mixed), "≤ 1.3 ×", met(mixed, 1.3)),
]
print("\n| target | measured | goal | met |")
print("|---|---|---|---|")
for name, got, goal, ok in targets:
    print(f"| {name} | {got} | {goal} | {ok} |")
