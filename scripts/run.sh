#!/usr/bin/env bash
# Builds the 32-bit saver and runs it under Wine: `Vornix.scr /s` by default, or with the
# arguments given (for example /c for the settings, /sm for three simulated monitors).
# On the real display when DISPLAY names one that answers; otherwise on a virtual display, where
# a screenshot is saved to build/run-screenshot.png after the first frame and Ctrl+C ends the run.
# Either way in a Wine prefix of its own below the build folder.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$root"
bash scripts/setup.sh

build_preset win32 --target Vornix
saver=$build/win32/shell/Vornix.scr
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(/s)

if [ -n "${DISPLAY:-}" ] && timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
  exec scripts/with-wine.sh --real-display "$build/wine-display" wine "$saver" "${args[@]}"
fi

echo "No reachable display: running on a virtual display; Ctrl+C ends the run." >&2
exec scripts/with-wine.sh "$build/wine-run" \
  python3 scripts/shoot-when-drawn.py "$build/run-screenshot.png" "$saver" "${args[@]}"
