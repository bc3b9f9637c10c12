#!/usr/bin/env bash
# Measures the web page's frames in headless Chromium at 1920x1080 beside the same frames run
# natively: for the Hypercube and the 120-cell, opaque and in wireframe, the milliseconds of an
# animation frame's ticks in the page (the module's tick, drawing and copy into the picture, from
# performance.now()) and of its copy onto the canvas, the processor time of all of Chromium's
# processes per second of wall time (what the rest of the browser adds to the page's own time),
# and vornix-canvas-bench's figures for the same frames natively, paced 20 ms apart as the page's
# are, and back to back (scripts/measure-web.py prints the table).
#
# Usage: scripts/measure-web.sh [SECONDS]
#   SECONDS per look in the page (default 10). The machine may be shared: run it a few times and
#   compare ranges, not single figures.
set -euo pipefail
case ${1:-} in -h | --help) sed -n '2,/^set -e/s/^# \{0,1\}//p' "$0"; echo "About a minute at the default; builds build/native and build/web."; exit 0 ;; esac
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$root"
seconds=${1:-10}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }
bash scripts/setup.sh
build_preset native --target vornix-canvas-bench >/dev/null
build_preset web >/dev/null
python3 scripts/measure-web.py "$build/web/site" "$build/native/tools/bench/vornix-canvas-bench" "$seconds"
