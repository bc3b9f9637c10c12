#!/usr/bin/env bash
# Measures the processor time that the native program `vornix` costs per second of wall time,
# drawing on the root window of a virtual display of the given size, for the Hypercube opaque, in
# wireframe and as a still picture (speed 0, no 3D rotation); then, in the same run, the Windows
# saver under Wine on a display of the same size (scripts/measure-cpu.sh, the Hypercube opaque and
# wireframe), and the ratio of the two totals. Reports the program, the X server (which receives
# every copied frame) and their total in CPU milliseconds per second (100 ms/s is a tenth of one
# core), and the frames per second that reached the X server with the mean share of the screen
# that one such frame copied.
#
# Frames are counted from the image requests the X server receives (scripts/count-x-frames.py,
# through the RECORD extension), in a window of their own after the processor time, because
# recording costs the X server time. The share is the sum of one frame's copied rectangles, where
# the Windows rows give the rectangle around the change. The machine may be shared: run it several
# times and compare ranges, not single figures.
#
# Usage: scripts/measure-cpu-linux.sh [WIDTHxHEIGHT] [SECONDS_PER_RUN]
#   defaults 1024x768 and 10. VORNIX_PROGRAM=path/to/vornix measures that program instead of
#   building one; VORNIX_SAVER is passed on to scripts/measure-cpu.sh.
set -euo pipefail
case ${1:-} in -h | --help) sed -n '2,/^set -e/s/^# \{0,1\}//p' "$0"; echo "About 2 minutes at the defaults, with the Windows rows; writes only below the build folder."; exit 0 ;; esac
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
# shellcheck source=scripts/cpu-time.sh
source "$(dirname "$0")/cpu-time.sh"
cd "$root"

size=${1:-1024x768}
seconds=${2:-10}
[[ "$size" =~ ^[0-9]+x[0-9]+$ && "$seconds" =~ ^[0-9]+$ ]] ||
  { echo "usage: $0 [WIDTHxHEIGHT] [SECONDS]" >&2; exit 2; }
frame_seconds=3
bash scripts/setup.sh
if [ -z "${VORNIX_PROGRAM:-}" ]; then
  build_preset native --target vornix >/dev/null
fi
program=$(realpath "${VORNIX_PROGRAM:-$build/native/linux/vornix}")

state=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait_gone "$program_pid"
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$state"
}
trap cleanup EXIT

start_xvfb "$state" "${size}x24" || { echo "Xvfb did not start" >&2; exit 1; }
display=$xvfb_display

# measure LABEL OPTIONS...: one row for `vornix -root OPTIONS...`; prints "LABEL TOTAL" to fd 3.
measure() {
  local label=$1
  shift
  DISPLAY=$display "$program" -root "$@" 2>"$state/stderr" &
  program_pid=$!
  sleep 3  # start-up and the first frames are not counted
  local p0 x0 p1 x1
  p0=$(cpu_ticks "$program_pid"); x0=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  p1=$(cpu_ticks "$program_pid"); x1=$(cpu_ticks "$xvfb_pid")
  if ! alive "$program_pid"; then
    echo "$label: vornix ended during the measurement: $(cat "$state/stderr")" >&2
    return 1
  fi
  local frames
  frames=$(/usr/bin/python3 scripts/count-x-frames.py "$display" "$frame_seconds" "$size")
  kill -TERM "$program_pid"
  wait_gone "$program_pid"
  program_pid=""
  local p=$((p1 - p0)) x=$((x1 - x0))
  printf '%-34s %s %s %s %s\n' "$label" "$(ms_per_second $p)" "$(ms_per_second $x)" \
    "$(ms_per_second $((p + x)))" "$frames"
  echo "$label $(ms_per_second $((p + x)) | tr -d ' ')" >&3
}

echo "vornix: CPU milliseconds per second of running at $size, over ${seconds} s each:"
printf '%-34s %7s %7s %7s %6s %7s\n' "shape, mode" "vornix" "X" "total" "fps" "copied"
{
  measure "cube, opaque"
  measure "cube, wireframe" --wireframe
  measure "cube, opaque, still" --speed-index 0 --3d off
} 3>"$state/native"
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

echo
echo "The Windows saver under Wine:"
# Its build step's output is left out; its table starts at its heading.
bash scripts/measure-cpu.sh "$size" "$seconds" '^cube, (opaque|wireframe)$' |
  sed -n '/^CPU milliseconds/,$p' | tee "$state/windows"

echo
echo "Total of vornix against the Windows saver's total:"
for label in "cube, opaque" "cube, wireframe"; do
  native=$(awk -v l="$label" '$0 ~ "^" l " [0-9]+$" { print $NF }' "$state/native")
  # A Windows row is the label padded to 34 characters, then saver, X, wine, total, fps, updated.
  windows=$(awk -v l="$label" 'substr($0, 1, 34) ~ "^" l " *$" { split(substr($0, 36), f, " "); print f[4] }' \
    "$state/windows")
  if [ -n "$native" ] && [ -n "$windows" ] && [ "$windows" -gt 0 ]; then
    awk -v l="$label" -v n="$native" -v w="$windows" \
      'BEGIN { printf "%-34s %7d %7d %6.2fx\n", l, n, w, n / w }'
  else
    echo "$label: no figure to compare" >&2
  fi
done
