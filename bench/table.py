"""Prints the benchmark's table, in Markdown, with each target and whether it is met."""
import datetime
import json
import sys

speed, start, nbytes, ipbdec, ipbmix, mem1m, mem1g, heap1m, heap100m, cores = sys.argv[1:]
nbytes, ipbdec, ipbmix = int(nbytes), float(ipbdec), float(ipbmix)
mem1m, mem1g, heap1m, heap100m = int(mem1m), int(mem1g), int(heap1m), int(heap100m)

# On a shared machine the noise only ever adds time: the ratios are taken
# from each program's fastest run, and the table shows the mean beside it.
runs = {r["command"]: r for r in json.load(open(speed))["results"]}
# Start-up: the median of each command's runs, which a few slow runs on a
# busy machine do not move, averaged over the rounds.
boot = {}
for r in json.load(open(start))["results"]:
    boot.setdefault(r["command"], []).append(r["median"])
boot = {n: sum(t) / len(t) for n, t in boot.items()}
best = {n: r["min"] for n, r in runs.items()}
floor = best["floor"]
peers = [n for n in runs if n not in ("maxgap", "floor", "maxgap mixed", "maxgap pipe", "floor pipe")]
fastest = min(peers, key=lambda n: best[n])
mine = best["maxgap"]

print(f"Measured {datetime.date.today()} on {cores} cores, "
      f"{nbytes / 1e6:.0f} MB of decimal input read from a file.\n")
print("| program | fastest run (s) | mean (s) | MB/s | × floor |")
print("|---|---:|---:|---:|---:|")
for name, r in runs.items():
    print(f"| {name} | {r['min']:.3f} | {r['mean']:.3f} ± {r['stddev']:.3f} "
          f"| {nbytes / r['min'] / 1e6:.0f} | {r['min'] / floor:.2f} |")

pipe = best["maxgap pipe"] / best["floor pipe"]
targets = [
    ("wall time against the floor, from a file", f"{mine / floor:.2f} ×", "≤ 1.3 ×",
     mine / floor <= 1.3),
    ("wall time against the floor, through a pipe", f"{pipe:.2f} ×", "≤ 1.3 ×", pipe <= 1.3),
    (f"speed against the fastest peer ({fastest})", f"{best[fastest] / mine:.1f} ×",
     "≥ 2.5 ×", best[fastest] / mine >= 2.5),
    ("instructions per input byte, decimal", f"{ipbdec:.1f}", "≤ 12", ipbdec <= 12),
    ("instructions per input byte, mixed", f"{ipbmix:.1f}", "≤ 14", ipbmix <= 14),
    ("start-up against /bin/true, no shell",
     f"{boot['maxgap'] * 1e3:.2f} ms against {boot['/bin/true'] * 1e3:.2f} ms",
     "≤ 1.05 ×", boot["maxgap"] <= 1.05 * boot["/bin/true"]),
    ("peak memory, 1 MB and 1 GB input", f"{mem1m} KiB and {mem1g} KiB", "within 64 KiB",
     abs(mem1g - mem1m) <= 64),
    ("heap allocations, 1 MB and 100 MB input", f"{heap1m} and {heap100m}", "no more for large",
     heap100m <= heap1m),
    ("mixed input against decimal", f"{best['maxgap mixed'] / mine:.2f} ×", "≤ 1.3 ×",
     best["maxgap mixed"] <= 1.3 * mine),
]
print("\n| target | measured | goal | met |")
print("|---|---|---|---|")
for name, got, goal, ok in targets:
    print(f"| {name} | {got} | {goal} | {'yes' if ok else 'NO'} |")
sys.exit(0 if all(t[3] for t in targets) else 1)
