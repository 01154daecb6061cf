#!/usr/bin/env python3
"""Runs lochos-bench several times and prints the medians, with the ratios that the game holds
itself to, as a Markdown table. Exits with 1 when a bound is broken.

    bench/table.py                        # build/lochos-bench, five repetitions
    bench/table.py --repetitions 3 --json run.json   # keeps the raw figures too
    bench/table.py --from run.json        # the table of an earlier run
"""

import argparse
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent

# (benchmark, what it is compared with, bound). A number as the second is a bound in milliseconds;
# a per-soldier row divides both times by the soldiers.
RATIOS = [
    ("BattleStep/60", "BarePhysicsStep/60", 3),
    ("BattleStep/300", "BarePhysicsStep/300", 3),
    ("BattleStep/3000", "BarePhysicsStep/3000", 3),
    ("BattleStep/3000 per soldier", "BattleStep/300 per soldier", 1.5),
    ("MeleeWithDamageNumbers/480", "MeleeWithoutDamageNumbers/480", 1.5),
    ("Frame/2", "BareFrame", 2),
    ("Frame/10", "Frame/2", 1.5),
    ("FrameWithHopelessOrders/10", "Frame/10", 1.1),
    ("PathSearchAcrossTenByTenBlocks/1", None, 5),
    ("PathSearchAcrossTenByTenBlocks/2", None, 5),
    ("PathSearchAcrossTenByTenBlocks/3", None, 5),
]

SCALES = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}


def short_name(run_name):
    """`Frame/2/iterations:600/process_time/real_time` is `Frame/2`."""
    return "/".join(part for part in run_name.split("/") if not re.match(r"[a-z_]+(:\d+)?$", part))


def medians(report):
    """Median processor and wall times in milliseconds, by short name."""
    found = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            scale = SCALES[entry["time_unit"]]
            found[short_name(entry["run_name"])] = (entry["cpu_time"] * scale,
                                                    entry["real_time"] * scale)
    return found


def cpu_of(times, name):
    """The processor time of a row; "X/N per soldier" is that of X/N over N."""
    if name.endswith(" per soldier"):
        base = name.removesuffix(" per soldier")
        return times[base][0] / int(base.split("/")[-1])
    return times[name][0]


def table(report):
    times = medians(report)
    context = report["context"]
    repetitions = max((entry.get("repetitions", 1) for entry in report["benchmarks"]), default=1)
    loads = " / ".join(f"{load:.1f}" for load in context.get("load_avg", []))
    if "load_avg_after" in context:
        loads += " before, " + " / ".join(f"{load:.1f}" for load in context["load_avg_after"])
        loads += " after"
    lines = [
        f"Run of {context['date']} on {context['num_cpus']} processors, load average {loads}; "
        f"medians of {repetitions} repetitions.",
        "",
        "| Benchmark | Processor time | Wall time | Compared with | Ratio | Bound | |",
        "|---|---:|---:|---|---:|---:|---|",
    ]
    broken = False
    bounded = {row[0] for row in RATIOS}
    for name, (cpu, wall) in times.items():
        if name not in bounded:
            lines.append(f"| {name} | {cpu:.3f} ms | {wall:.3f} ms | | | | |")
    for name, against, bound in RATIOS:
        try:
            cpu = cpu_of(times, name)
        except KeyError:
            continue
        wall = "" if name.endswith(" per soldier") else f"{times[name][1]:.3f} ms"
        if against is None:
            holds = cpu < bound
            ratio, limit = "", f"< {bound} ms"
        else:
            share = cpu / cpu_of(times, against)
            holds = share <= bound
            ratio, limit = f"{share:.2f}", f"≤ {bound}"
        unit = "µs" if name.endswith(" per soldier") else "ms"
        shown = cpu * 1e3 if unit == "µs" else cpu
        lines.append(f"| {name} | {shown:.3f} {unit} | {wall} | {against or ''} | {ratio} | "
                     f"{limit} | {'holds' if holds else '**broken**'} |")
        broken |= not holds
    return "\n".join(lines), broken


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default=ROOT / "build" / "lochos-bench")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--filter", default="", help="passed on as --benchmark_filter")
    parser.add_argument("--json", help="where to keep the raw figures")
    parser.add_argument("--from", dest="source", help="a report written by an earlier run")
    options = parser.parse_args()

    if options.source:
        report = json.loads(pathlib.Path(options.source).read_text())
    else:
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(options.json or pathlib.Path(folder) / "run.json")
            subprocess.run([str(options.bench), f"--benchmark_repetitions={options.repetitions}",
                            "--benchmark_report_aggregates_only=true",
                            f"--benchmark_filter={options.filter}",
                            f"--benchmark_out={out}", "--benchmark_out_format=json"],
                           check=True, stdout=sys.stderr)
            report = json.loads(out.read_text())
        report["context"]["load_avg_after"] = list(os.getloadavg())
        if options.json:
            pathlib.Path(options.json).write_text(json.dumps(report, indent=1))
    text, broken = table(report)
    print(text)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
