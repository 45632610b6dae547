"""Prints the benchmark's table, in Markdown, with each target and whether it is met."""
import datetime
import json
import sys

speed, start, nbytes, ir, mem1m, mem1g, heap1m, heap100m, cores = sys.argv[1:]
nbytes, ir = int(nbytes), int(ir)
mem1m, mem1g, heap1m, heap100m = int(mem1m), int(mem1g), int(heap1m), int(heap100m)

runs = {r["command"]: r for r in json.load(open(speed))["results"]}
boot = {r["command"]: r for r in json.load(open(start))["results"]}
floor = runs["floor"]["mean"]
peers = [n for n in runs if n not in ("maxgap", "floor", "maxgap mixed")]
fastest = min(peers, key=lambda n: runs[n]["mean"])
mine = runs["maxgap"]["mean"]

print(f"Measured {datetime.date.today()} on {cores} cores, "
      f"{nbytes / 1e6:.0f} MB of decimal input read from a file.\n")
print("| program | time (s) | MB/s | × floor |")
print("|---|---:|---:|---:|")
for name, r in runs.items():
    print(f"| {name} | {r['mean']:.3f} ± {r['stddev']:.3f} | {nbytes / r['mean'] / 1e6:.0f} "
          f"| {r['mean'] / floor:.2f} |")

targets = [
    ("wall time against the floor", f"{mine / floor:.2f} ×", "≤ 2.0 ×", mine / floor <= 2.0),
    (f"speed against the fastest peer ({fastest})", f"{runs[fastest]['mean'] / mine:.1f} ×",
     "≥ 2.5 ×", runs[fastest]["mean"] / mine >= 2.5),
    ("instructions per input byte", f"{ir / nbytes:.1f}", "≤ 16", ir / nbytes <= 16),
    ("start-up against /bin/true",
     f"{boot['maxgap']['mean'] * 1e3:.2f} ms against {boot['/bin/true']['mean'] * 1e3:.2f} ms",
     "≤ 1.15 ×", boot["maxgap"]["mean"] <= 1.15 * boot["/bin/true"]["mean"]),
    ("peak memory, 1 MB and 1 GB input", f"{mem1m} KiB and {mem1g} KiB", "within 64 KiB",
     abs(mem1g - mem1m) <= 64),
    ("heap allocations, 1 MB and 100 MB input", f"{heap1m} and {heap100m}", "no more for large",
     heap100m <= heap1m),
    ("mixed input against decimal", f"{runs['maxgap mixed']['mean'] / mine:.2f} ×", "≤ 1.3 ×",
     runs["maxgap mixed"]["mean"] <= 1.3 * mine),
]
print("\n| target | measured | goal | met |")
print("|---|---|---|---|")
for name, got, goal, ok in targets:
    print(f"| {name} | {got} | {goal} | {'yes' if ok else 'NO'} |")
sys.exit(0 if all(t[3] for t in targets) else 1)
