"""Prints the benchmark's tables, in Markdown: the programs' times, the ratios
of programs timed in turn, and each target with whether it is met.

  table.py PAIRS.json START TRUE BYTES IPB-DECIMAL IPB-MIXED MEM-1M MEM-100M
           HEAP-1M HEAP-100M MACHINE GUARD

START and TRUE are the instructions of a run of maxgap on empty input and
of /bin/true; MEM-1M and MEM-100M are KiB mapped at the peak; a goal not met is a NO in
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
    data = json.load(f)
times, ratios = data["times"], data["ratios"]
runs = next(iter(ratios.values()))["runs"]


def ratio(a, b):
    return ratios[f"{a} / {b}"]


def shown(r, unit="×"):
    return f"{r['median']:.2f} {unit} ({r['low']:.2f} to {r['high']:.2f})"


print(f"Measured {datetime.date.today()} on {machine}: {nbytes / 1e6:.0f} MB of decimal "
      f"input read from a file, each program run {runs} times or more in turn with another.\n")
print("| program | median run (s) | MB/s | × floor, paired (spread) |")
print("|---|---:|---:|---:|")
for name, t in times.items():
    m = statistics.median(t)
    against = ""
    if name == "maxgap":
        against = shown(ratio("maxgap", "floor"))
    elif name == "maxgap pipe":
        against = shown(ratio("maxgap pipe", "floor pipe")) + " of floor pipe"
    elif name == "floor":
        against = "1"
    print(f"| {name} | {m:.3f} | {nbytes / m / 1e6:.0f} | {against} |")

peers = [k.split(" / ")[0] for k in ratios if k.endswith(" / maxgap") and
         not k.startswith("maxgap")]
print("\n| peer | maxgap's speed against it, paired (spread) |")
print("|---|---:|")
for p in peers:
    print(f"| {p} | {shown(ratio(p, 'maxgap'))} |")
fastest = min(peers, key=lambda p: ratio(p, "maxgap")["median"])

file, pipe = ratio("maxgap", "floor")["median"], ratio("maxgap pipe", "floor pipe")["median"]
mixed, peer = ratio("maxgap mixed", "maxgap")["median"], ratio(fastest, "maxgap")["median"]
targets = [
    ("wall time against the floor, from a file", f"{file:.2f} ×", "≤ 1.3 ×", file <= 1.3),
    ("wall time against the floor, through a pipe", f"{pipe:.2f} ×", "≤ 1.3 ×", pipe <= 1.3),
    (f"speed against the fastest peer ({fastest})", f"{peer:.1f} ×", "≥ 2.5 ×", peer >= 2.5),
    ("instructions per input byte, decimal", f"{ipbdec:.1f}", f"≤ {guard:g}", ipbdec <= guard),
    ("instructions per input byte, mixed", f"{ipbmix:.1f}", "≤ 14", ipbmix <= 14),
    ("start-up against /bin/true, in instructions", f"{start} against {true}",
     "≤ 1.05 ×", start <= 1.05 * true),
    ("memory mapped at the peak, 1 MB and 100 MB input", f"{mem1m} KiB and {mem100m} KiB",
     "no more for large", mem100m <= mem1m),
    ("heap allocations, 1 MB and 100 MB input", f"{heap1m} and {heap100m}", "no more for large",
     heap100m <= heap1m),
    ("mixed input against decimal", f"{mixed:.2f} ×", "≤ 1.3 ×", mixed <= 1.3),
]
print("\n| target | measured | goal | met |")
print("|---|---|---|---|")
for name, got, goal, ok in targets:
    print(f"| {name} | {got} | {goal} | {'yes' if ok else 'NO'} |")
