#!/usr/bin/env bash
# Runs the built saver under Wine for MINUTES (default 60) on a virtual display of two monitors
# and fails if its GDI objects, windows or private memory grow (tests/soak/soak.py says how).
# Uses a display and a Wine prefix of its own (scripts/with-wine.sh) and ends only what it started.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/soak.sh [MINUTES]
Runs the built saver under Wine for MINUTES (default 60; scripts/test.sh runs 2) on a virtual
display of two monitors: full screen with the steering keys pressed at random, then the
configuration sheet opened and closed again and again. Fails if its GDI objects, windows or
private memory grow. Needs the win32 build (scripts/test.sh or cmake --build build/win32).
Takes MINUTES and about 30 s more; writes the figures to build/soak/soak.csv and its Wine
prefix to build/soak/wine. VORNIX_BUILD names another build folder."
script_help "$usage" "$@"
[ $# -le 1 ] && [[ "${1:-60}" =~ ^[0-9]+$ ]] || bad_usage "$usage" "unknown argument: $1"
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
