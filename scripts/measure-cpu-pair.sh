#!/usr/bin/env bash
# Measures two builds of `vornix` side by side in one run: the processor time that each costs per
# second of wall time, drawing on the root window of a virtual display of the given size, with the
# X server's time, for each shape asked for in wireframe and opaque. The two programs take turns
# row by row (which one goes first alternates from run to run), RUNS times, and the medians of the
# runs are printed with the ratio of the totals, new against old, and each shape's total against
# the Hypercube's of the same program and mode. CPU milliseconds per second: 100 ms/s is a tenth
# of one core. The machine may be shared: read the load average printed at the end.
#
# With VORNIX_DISPLAY=tcp the display is reached over TCP and offers no MIT-SHM, as a display on
# another machine is: every frame's pixels travel through the socket. The share of the screen
# that one frame sends is then read from the server's image requests (scripts/count-x-frames.py)
# after each row, in a window of its own. With VORNIX_FPS=1 the frames per second that reach the
# server are read the same way on any display, and printed beside the totals.
#
# Usage: scripts/measure-cpu-pair.sh OLD_VORNIX NEW_VORNIX [WIDTHxHEIGHT] [SECONDS] [SHAPES] [RUNS] [MODES]
#   defaults 1024x768, 10, cube,600-cell,120-cell, 3 and wireframe,opaque; SHAPES are shape
#   words separated by commas (the Hypercube is measured whether named or not); MODES are
#   wireframe, opaque and transparent (faces seen through).
set -euo pipefail
case ${1:-} in -h | --help) sed -n '2,/^set -e/s/^# \{0,1\}//p' "$0"; echo "About RUNS x 2 x shapes x modes x (SECONDS + 4) seconds; writes only a temporary folder."; exit 0 ;; esac
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
# shellcheck source=scripts/cpu-time.sh
source "$(dirname "$0")/cpu-time.sh"
cd "$root"

[ $# -ge 2 ] || { echo "usage: $0 OLD_VORNIX NEW_VORNIX [WIDTHxHEIGHT] [SECONDS] [SHAPES] [RUNS] [MODES]" >&2; exit 2; }
programs=("$(realpath "$1")" "$(realpath "$2")")
size=${3:-1024x768}
seconds=${4:-10}
shapes=${5:-cube,600-cell,120-cell}
runs=${6:-3}
modes=${7:-wireframe,opaque}
[[ "$size" =~ ^[0-9]+x[0-9]+$ && "$seconds" =~ ^[0-9]+$ && "$runs" =~ ^[0-9]+$ && "$shapes" =~ ^[a-z0-9,-]+$ ]] ||
  { echo "usage: $0 OLD_VORNIX NEW_VORNIX [WIDTHxHEIGHT] [SECONDS] [SHAPES] [RUNS] [MODES]" >&2; exit 2; }
for p in "${programs[@]}"; do [ -x "$p" ] || { echo "$p: not a program" >&2; exit 2; }; done
shapes=$(echo "cube,$shapes" | tr ',' '\n' | awk 'NF && !seen[$0]++' | paste -sd,)

state=$(mktemp -d)
xvfb_pid=""
program_pid=""
trap end_run EXIT

if [ "${VORNIX_DISPLAY:-}" = tcp ]; then
  # A display number of its own, free of sockets and locks.
  number=$((200 + $$ % 500))
  while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 "${size}x24" -listen tcp -extension MIT-SHM -ac -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do xdpyinfo -display "localhost:$number" >/dev/null 2>&1 && break; sleep 0.1; done
  display="localhost:$number"
else
  start_xvfb "$state" "${size}x24" || { echo "Xvfb did not start" >&2; exit 1; }
  display=$xvfb_display
fi

# measure WHICH LABEL OPTIONS...: one row of `vornix -root OPTIONS...` for program WHICH (0 old,
# 1 new); appends "WHICH LABEL PROGRAM X TOTAL [SHARE]" to $state/rows.
measure() {
  local which=$1 label=$2
  shift 2
  DISPLAY=$display "${programs[$which]}" -root "$@" 2>"$state/stderr" &
  program_pid=$!
  if ! sample_run "$program_pid" "$xvfb_pid"; then
    echo "$label: ${programs[$which]} ended during the measurement: $(cat "$state/stderr")" >&2
    return 1
  fi
  local share="" fps=""
  if [ "${VORNIX_DISPLAY:-}" = tcp ] || [ "${VORNIX_FPS:-}" = 1 ]; then
    read -r fps share < <(/usr/bin/python3 scripts/count-x-frames.py "$display" 3 "$size")
  fi
  [ "${VORNIX_DISPLAY:-}" = tcp ] || share=""
  [ "${VORNIX_FPS:-}" = 1 ] || fps=
  kill -TERM "$program_pid"
  wait_gone "$program_pid"
  program_pid=""
  local p=$sampled_own x=$sampled_server
  echo "$which ${label// /_} $(ms_per_second $p) $(ms_per_second $x) $(ms_per_second $((p + x))) ${share:--} ${fps:--}" | tr -s ' ' >>"$state/rows"
}

: >"$state/rows"
for run in $(seq "$runs"); do
  for shape in ${shapes//,/ }; do
    for mode in ${modes//,/ }; do
      for turn in 0 1; do
        which=$(((run + turn) % 2))
        case $mode in
          wireframe) measure "$which" "$shape $mode" --shape "$shape" --wireframe ;;
          transparent) measure "$which" "$shape $mode" --shape "$shape" --transparent ;;
          *) measure "$which" "$shape $mode" --shape "$shape" ;;
        esac
      done
    done
  done
  echo "run $run of $runs done (load average $(cut -d' ' -f1-3 /proc/loadavg))" >&2
done

echo "vornix at $size, CPU ms per second over $seconds s, medians of $runs runs (program / X server / total):"
echo "old: ${programs[0]}"
echo "new: ${programs[1]}"
awk -v tcp="${VORNIX_DISPLAY:-}" -v fps="${VORNIX_FPS:-}" '
  function median(list,    n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { key = $1 " " $2; if (!(key in p)) order[++rows] = $2
    p[key] = p[key] " " $3; x[key] = x[key] " " $4; t[key] = t[key] " " $5; s[key] = s[key] " " $6; f[key] = f[key] " " $7 }
  END {
    printf "%-22s %17s %17s %7s%s%s\n", "shape, mode", "old", "new", "new/old", tcp == "tcp" ? "   sent % old / new" : "",
      fps == "1" ? "   fps old / new" : ""
    for (r = 1; r <= rows; r++) {
      if (seen[order[r]]++) continue
      o = "0 " order[r]; n = "1 " order[r]
      label = order[r]; gsub("_", " ", label)
      total[o] = median(t[o]); total[n] = median(t[n])
      printf "%-22s %5d %5d %5d %5d %5d %5d %6.2fx", label, median(p[o]), median(x[o]), total[o],
        median(p[n]), median(x[n]), total[n], (total[o] > 0 ? total[n] / total[o] : 0)
      if (tcp == "tcp") printf "   %5.1f / %5.1f", median(s[o]), median(s[n])
      if (fps == "1") printf "   %5.1f / %5.1f", median(f[o]), median(f[n])
      printf "\n"
    }
    printf "\nEach shape against the Hypercube of the same program and mode (old, new):\n"
    for (r = 1; r <= rows; r++) {
      if (done[order[r]]++ || order[r] ~ /^cube_/) continue
      mode = order[r]; sub(/^[^_]*_/, "", mode)
      label = order[r]; gsub("_", " ", label)
      if (total["0 cube_" mode] > 0 && total["1 cube_" mode] > 0)
        printf "%-22s %6.2fx %6.2fx\n", label, total["0 " order[r]] / total["0 cube_" mode], total["1 " order[r]] / total["1 cube_" mode]
    }
  }' "$state/rows"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
