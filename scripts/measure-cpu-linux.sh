#!/usr/bin/env bash
# Measures the processor time that the native program `vornix` costs per second of wall time,
# drawing on the root window of a virtual display of the given size, for each shape asked for
# opaque and in wireframe, and the Hypercube as a still picture (speed 0, no 3D rotation); then, in
# the same run, the Windows saver under Wine on a display of the same size (scripts/measure-cpu.sh,
# the same shapes opaque and in wireframe), the ratio of the two totals, and each shape's total
# against the Hypercube's of the same program and mode. Reports the program, the X server (which receives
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
# Usage: scripts/measure-cpu-linux.sh [WIDTHxHEIGHT] [SECONDS_PER_RUN] [SHAPES]
#   defaults 1024x768, 10 and cube; SHAPES are shape words separated by commas (the Hypercube is
#   measured whether named or not, e.g. 600-cell,120-cell). VORNIX_PROGRAM=path/to/vornix measures that program instead of
#   building one; VORNIX_SAVER is passed on to scripts/measure-cpu.sh. VORNIX_LOOKS=1 adds rows
#   of each shape with faces seen through, in depth colours opaque and in wireframe, and in
#   wireframe with scaled lines, each beside its classic row; VORNIX_LOOKS_ONLY=1 measures just
#   those rows and their classic ones, without the Windows saver; VORNIX_NATIVE_ONLY=1 measures
#   the classic rows of vornix alone. VORNIX_VIEWS=N measures, without the Windows saver, each
#   shape N times over in turn opaque and as a cross-section, then in wireframe and in the
#   stereographic view's wireframe, alternating so that the load cancels.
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
shapes=${3:-cube}
[[ "$size" =~ ^[0-9]+x[0-9]+$ && "$seconds" =~ ^[0-9]+$ && "$shapes" =~ ^[a-z0-9,-]+$ ]] ||
  { echo "usage: $0 [WIDTHxHEIGHT] [SECONDS] [SHAPES]" >&2; exit 2; }
# The Hypercube first, once: the yardstick of the other shapes.
shapes=$(echo "cube,$shapes" | tr ',' '\n' | awk 'NF && !seen[$0]++' | paste -sd,)
frame_seconds=3
bash scripts/setup.sh
if [ -z "${VORNIX_PROGRAM:-}" ]; then
  build_preset native --target vornix >/dev/null
fi
program=$(realpath "${VORNIX_PROGRAM:-$build/native/linux/vornix}")

state=$(mktemp -d)
xvfb_pid=""
program_pid=""
trap end_run EXIT

start_xvfb "$state" "${size}x24" || { echo "Xvfb did not start" >&2; exit 1; }
display=$xvfb_display

# measure LABEL OPTIONS...: one row for `vornix -root OPTIONS...`; prints "LABEL TOTAL" to fd 3.
measure() {
  local label=$1
  shift
  DISPLAY=$display "$program" -root "$@" 2>"$state/stderr" &
  program_pid=$!
  if ! sample_run "$program_pid" "$xvfb_pid"; then
    echo "$label: vornix ended during the measurement: $(cat "$state/stderr")" >&2
    return 1
  fi
  local frames
  frames=$(/usr/bin/python3 scripts/count-x-frames.py "$display" "$frame_seconds" "$size")
  kill -TERM "$program_pid"
  wait_gone "$program_pid"
  program_pid=""
  local p=$sampled_own x=$sampled_server
  printf '%-34s %s %s %s %s\n' "$label" "$(ms_per_second $p)" "$(ms_per_second $x)" \
    "$(ms_per_second $((p + x)))" "$frames"
  echo "$label $(ms_per_second $((p + x)) | tr -d ' ')" >&3
}

echo "vornix: CPU milliseconds per second of running at $size, over ${seconds} s each:"
printf '%-34s %7s %7s %7s %6s %7s\n' "shape, mode" "vornix" "X" "total" "fps" "copied"
if [ -n "${VORNIX_VIEWS:-}" ]; then
  [[ "$VORNIX_VIEWS" =~ ^[1-9][0-9]*$ ]] || { echo "VORNIX_VIEWS is a number of rounds" >&2; exit 2; }
  for shape in ${shapes//,/ }; do
    for ((round = 1; round <= VORNIX_VIEWS; ++round)); do
      measure "$shape, opaque" --shape "$shape"
      measure "$shape, section" --shape "$shape" --section
    done
    for ((round = 1; round <= VORNIX_VIEWS; ++round)); do
      measure "$shape, wireframe" --shape "$shape" --wireframe
      measure "$shape, stereographic wireframe" --shape "$shape" --wireframe --stereographic
    done
  done 3>/dev/null
  exit 0
fi
{
  for shape in ${shapes//,/ }; do
    measure "$shape, opaque" --shape "$shape"
    measure "$shape, wireframe" --shape "$shape" --wireframe
    if [ -n "${VORNIX_LOOKS:-}${VORNIX_LOOKS_ONLY:-}" ]; then
      measure "$shape, see-through" --shape "$shape" --transparent
      measure "$shape, opaque, depth" --shape "$shape" --colours depth
      measure "$shape, wireframe, depth" --shape "$shape" --wireframe --colours depth
      measure "$shape, wireframe, scaled" --shape "$shape" --wireframe --line-weight scaled
    fi
  done
  [ -n "${VORNIX_LOOKS_ONLY:-}" ] || measure "cube, opaque, still" --speed-index 0 --3d off
} 3>"$state/native"
[ -z "${VORNIX_LOOKS_ONLY:-}${VORNIX_NATIVE_ONLY:-}" ] || exit 0
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

echo
echo "The Windows saver under Wine:"
# Its build step's output is left out; its table starts at its heading.
bash scripts/measure-cpu.sh "$size" "$seconds" "^(${shapes//,/|}), (opaque|wireframe)\$" "$shapes" |
  sed -n '/^CPU milliseconds/,$p' | tee "$state/windows"

# The total of a row: native rows as LABEL TOTAL, Windows rows as the label padded to 34
# characters, then saver, X, wine, total, fps, updated.
native_total() { awk -v l="$1" '$0 ~ "^" l " [0-9]+$" { print $NF }' "$state/native"; }
windows_total() {
  awk -v l="$1" 'substr($0, 1, 34) ~ "^" l " *$" { split(substr($0, 36), f, " "); print f[4] }' "$state/windows"
}
ratio() {
  if [ -n "$2" ] && [ -n "$3" ] && [ "$3" -gt 0 ]; then
    awk -v l="$1" -v n="$2" -v w="$3" 'BEGIN { printf "%-34s %7d %7d %6.2fx\n", l, n, w, n / w }'
  else
    echo "$1: no figure to compare" >&2
  fi
}

echo
echo "Total of vornix against the Windows saver's total:"
for shape in ${shapes//,/ }; do
  for mode in opaque wireframe; do
    ratio "$shape, $mode" "$(native_total "$shape, $mode")" "$(windows_total "$shape, $mode")"
  done
done

if [ "$shapes" != cube ]; then
  echo
  echo "Each shape's total against the Hypercube's (vornix, then the Windows saver):"
  for shape in ${shapes//,/ }; do
    [ "$shape" = cube ] && continue
    for mode in opaque wireframe; do
      ratio "vornix $shape, $mode" "$(native_total "$shape, $mode")" "$(native_total "cube, $mode")"
      ratio "Windows $shape, $mode" "$(windows_total "$shape, $mode")" "$(windows_total "cube, $mode")"
    done
  done
fi
