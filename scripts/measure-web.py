#!/usr/bin/env python3
"""The web page's frame times in headless Chromium at 1920x1080 beside the same frames natively.

Usage: measure-web.py SITE CANVAS_BENCH [SECONDS]
For the Hypercube and the 120-cell, opaque and wireframe: the page runs SECONDS (10) from a
static server; the page's own figures are the median and mean milliseconds of an animation
frame's ticks (the module's tick, drawing and copy into the picture) and of its copy onto the
canvas (putImageData), and the processor time of all of Chromium's processes over the same
seconds, of which the page's own time is a part; and Chromium's time with a still frame. Then vornix-canvas-bench runs the same frames
natively, paced 20 ms apart as the page's are, and back to back. scripts/measure-web.sh builds
both and runs this."""

import json
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
import chromium  # noqa: E402

LOOKS = [("cube", "on", "Hypercube opaque"), ("cube", "off", "Hypercube wireframe"),
         ("120-cell", "on", "120-cell opaque"), ("120-cell", "off", "120-cell wireframe")]
CLOCK = os.sysconf("SC_CLK_TCK")


def process_tree(root):
    """root and every process below it."""
    children = {}
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(stat.parent.name))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        total += int(fields[11]) + int(fields[12])  # utime, stime
    return total / CLOCK


def measure_page(site, seconds):
    rows = []
    with chromium.StaticServer(site) as server, chromium.Browser(1920, 1080) as browser:
        for shape, opaque, label in LOOKS:
            # The programs' proportions and lines, which the native bench draws, not the page's own.
            browser.open(f"{server.url}?shape={shape}&opaque={opaque}&proportions=off&lineweight=thin")
            browser.wait_for("vornixPage.ticks > 50")  # past the first full frame
            browser.evaluate("vornixPage.tickMs.length = 0; vornixPage.drawMs.length = 0")
            pids = process_tree(browser.process.pid)
            cpu0, wall0, ticks0 = cpu_seconds(pids), time.monotonic(), browser.evaluate("vornixPage.ticks")
            time.sleep(seconds)
            cpu1, wall1, ticks1 = cpu_seconds(pids), time.monotonic(), browser.evaluate("vornixPage.ticks")
            tick_ms, draw_ms = browser.evaluate("[vornixPage.tickMs, vornixPage.drawMs]")
            wall = wall1 - wall0
            own_ms_per_s = (sum(tick_ms) + sum(draw_ms)) / wall
            rows.append({
                "look": label, "frames": len(tick_ms), "ticks_per_s": (ticks1 - ticks0) / wall,
                "tick_median": statistics.median(tick_ms), "tick_mean": statistics.fmean(tick_ms),
                "draw_median": statistics.median(draw_ms), "draw_mean": statistics.fmean(draw_ms),
                "own_ms_per_s": own_ms_per_s, "chromium_ms_per_s": 1000 * (cpu1 - cpu0) / wall,
            })
            if browser.console:
                raise SystemExit(f"the page wrote to the console: {browser.console}")
        # The browser alone around a page that holds one still frame.
        browser.open(f"{server.url}?still=1")
        pids = process_tree(browser.process.pid)
        cpu0, wall0 = cpu_seconds(pids), time.monotonic()
        time.sleep(seconds)
        idle = 1000 * (cpu_seconds(pids) - cpu0) / (time.monotonic() - wall0)
    return rows, idle


def measure_native(bench):
    out = subprocess.run([bench, "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    native = {}
    for b in json.loads(out)["benchmarks"]:
        kind = "paced" if "Paced" in b["name"] else "warm"
        native[(b["label"], kind)] = b["real_time"] / 1000.0  # microseconds to milliseconds
    return native


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    site, bench = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) == 4 else 10.0
    page, idle = measure_page(site, seconds)
    native = measure_native(bench)
    print(f"load average {os.getloadavg()[0]:.2f}; {seconds:.0f} s per look; milliseconds")
    print("| look | page tick median (mean) | native paced | ratio | native back to back | "
          "page canvas copy median (mean) | page own ms/s | Chromium ms/s | ticks/s |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in page:
        paced = native[(r["look"], "paced")]
        print(f"| {r['look']} | {r['tick_median']:.2f} ({r['tick_mean']:.2f}) | {paced:.2f} | "
              f"{r['tick_median'] / paced:.2f} | {native[(r['look'], 'warm')]:.2f} | "
              f"{r['draw_median']:.2f} ({r['draw_mean']:.2f}) | {r['own_ms_per_s']:.0f} | "
              f"{r['chromium_ms_per_s']:.0f} | {r['ticks_per_s']:.1f} |")
    print(f"Chromium with a still frame: {idle:.0f} ms/s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
