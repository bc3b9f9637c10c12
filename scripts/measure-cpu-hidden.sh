#!/usr/bin/env bash
# Measures the processor time that the native program `vornix` costs per second of wall time while
# nothing of it can be seen: its own 800x600 window on a virtual display of 1024x768, first shown
# (for comparison), then unmapped, then mapped again but covered whole by another window. Reports
# the program, the X server and their total in CPU milliseconds per second (100 ms/s is a tenth of
# one core). The picture turns at the default speed with 3D rotation, the costliest case to rest.
#
# Figures are noisy on a shared machine: run it several times and compare ranges.
#
# Usage: scripts/measure-cpu-hidden.sh [SECONDS_PER_STATE] [-- VORNIX_OPTIONS...]
#   SECONDS_PER_STATE defaults to 10. VORNIX_PROGRAM=path/to/vornix measures that program instead
#   of building one. -h or --help prints this text.
set -euo pipefail

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
seconds=10
options=()
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) usage; exit 0 ;;
    --) shift; options=("$@"); break ;;
    *)
      if ! [[ "$1" =~ ^[1-9][0-9]*$ ]]; then
        echo "measure-cpu-hidden.sh: unknown argument \"$1\" (see --help)" >&2
        exit 2
      fi
      seconds=$1
      ;;
  esac
  shift
done

# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
# shellcheck source=scripts/cpu-time.sh
source "$(dirname "$0")/cpu-time.sh"
cd "$root"

bash scripts/setup.sh
[ -n "${VORNIX_PROGRAM:-}" ] || build_preset native --target vornix >/dev/null
program=$(realpath "${VORNIX_PROGRAM:-$build/native/linux/vornix}")

state=$(mktemp -d)
started=()  # the processes of this script, ended last first
cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
    wait_gone "${started[i]}"
  done
  rm -rf "$state"
}
trap cleanup EXIT

start_xvfb "$state" 1024x768x24 || { echo "Xvfb did not start" >&2; exit 1; }
started+=("$xvfb_pid")
export DISPLAY=$xvfb_display

"$program" --geometry 800x600 "${options[@]}" 2>"$state/stderr" &
program_pid=$!
started+=("$program_pid")
window=$(timeout 10 xdotool search --sync --name '^Vornix$' | head -n 1) ||
  { echo "vornix opened no window: $(cat "$state/stderr")" >&2; exit 1; }

# measure LABEL: one row over $seconds after a second to settle.
measure() {
  sleep 1
  local p0 x0 p1 x1
  p0=$(cpu_ticks "$program_pid"); x0=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  p1=$(cpu_ticks "$program_pid"); x1=$(cpu_ticks "$xvfb_pid")
  alive "$program_pid" || { echo "$1: vornix ended: $(cat "$state/stderr")" >&2; exit 1; }
  local p=$((p1 - p0)) x=$((x1 - x0))
  printf '%-24s %s %s %s\n' "$1" "$(ms_per_second $p)" "$(ms_per_second $x)" "$(ms_per_second $((p + x)))"
}

echo "vornix: CPU milliseconds per second, own 800x600 window, over ${seconds} s each:"
printf '%-24s %7s %7s %7s\n' "window" "vornix" "X" "total"
sleep 2  # start-up is not counted
measure "shown"
xdotool windowunmap "$window"
measure "unmapped"
xdotool windowmap "$window"
# A plain window over the whole screen, left to the server (no window manager runs).
/usr/bin/python3 - "$DISPLAY" <<'EOF' &
import sys
import time
from Xlib import X, display
d = display.Display(sys.argv[1])
s = d.screen()
s.root.create_window(0, 0, s.width_in_pixels, s.height_in_pixels, 0, s.root_depth, X.InputOutput,
                     X.CopyFromParent, background_pixel=s.white_pixel, override_redirect=True).map()
d.sync()
time.sleep(3600)
EOF
started+=($!)
measure "covered"
