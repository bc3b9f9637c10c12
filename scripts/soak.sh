#!/usr/bin/env bash
# Runs the built saver under Wine for MINUTES (default 60) on a virtual display of two monitors
# and fails if its GDI objects, windows or private memory grow (tests/soak/soak.py says how).
# Uses a display and a Wine prefix of its own (scripts/with-wine.sh) and ends only what it started.
# Usage: soak.sh [MINUTES]; the figures go to the build folder's soak/soak.csv.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$root"

minutes=${1:-60}
scr=$build/win32/shell/Vornix.scr
driver=$build/win32/tests/driver/vxdriver.exe
for file in "$scr" "$driver"; do
  [ -f "$file" ] || { echo "soak: $file is missing; build the win32 tree first" >&2; exit 1; }
done
mkdir -p "$build/soak"

# Two screens side by side in Xinerama; with RANDR on, Wine would see only one monitor.
VORNIX_SCREEN=800x600x24 VORNIX_XVFB_ARGS="-extension RANDR +xinerama -screen 1 640x480x24" \
  scripts/with-wine.sh "$build/soak/wine" \
  env VORNIX_SCR="$scr" VXDRIVER="$driver" \
  python3 tests/soak/soak.py "$minutes" "$build/soak/soak.csv"
