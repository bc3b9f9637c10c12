#!/usr/bin/env bash
# Measures the processor time that the running saver costs per second of wall time, on a virtual
# display of the given size under Wine: for each shape in opaque and wireframe mode (the default
# speed and 3D rotation), for a still picture (speed 0, no 3D rotation), and for the Hypercube
# wireframe on three simulated monitors (/sm) and as a preview (/p) in a host window of the screen's
# size. Reports the saver's own process, the X server (which receives every copied frame), the Wine
# server and their total in CPU milliseconds per second (100 ms/s is a tenth of one core), and the
# frames per second per window that reached the X server, with the mean share of the window that
# one such frame updated.
#
# Frames are counted from Wine's own trace of its window-surface flushes (the bitblt channel, on
# for the saver alone), so the saver runs unchanged. The machine may be shared: run it several
# times and compare ranges, not single figures.
#
# Usage: scripts/measure-cpu.sh [WIDTHxHEIGHT] [SECONDS_PER_RUN] [ROW_PATTERN] [SHAPES]
#   defaults 1024x768 and 10; ROW_PATTERN (an extended regular expression) picks rows by label;
#   SHAPES, the stored shape words separated by commas, are the shapes of the opaque and wireframe
#   rows (default cube,brick,simplex; e.g. cube,600-cell,120-cell).
#   VORNIX_SAVER=path/to/Vornix.scr measures that binary instead of building one.
set -euo pipefail
case ${1:-} in -h | --help) sed -n '2,/^set -e/s/^# \{0,1\}//p' "$0"; echo "About 3 minutes at the defaults (nine rows of SECONDS each); writes only below the build folder."; exit 0 ;; esac
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=scripts/cpu-time.sh
source "$(dirname "$0")/cpu-time.sh"
cd "$root"

if [ "${1:-}" != "--inside" ]; then
  size=${1:-1024x768}
  seconds=${2:-10}
  pattern=${3:-.}
  shapes=${4:-cube,brick,simplex}
  [[ "$size" =~ ^[0-9]+x[0-9]+$ && "$shapes" =~ ^[a-z0-9,-]+$ ]] ||
    { echo "usage: $0 [WIDTHxHEIGHT] [SECONDS] [ROW_PATTERN] [SHAPES]" >&2; exit 2; }
  bash scripts/setup.sh
  build_preset win32 --target Vornix vxdriver
  saver=$(realpath "${VORNIX_SAVER:-$build/win32/shell/Vornix.scr}")
  VORNIX_SCREEN=${size}x24 exec scripts/with-wine.sh "$build/wine-cpu" \
    bash scripts/measure-cpu.sh --inside "$saver" "$build/win32/tests/driver/vxdriver.exe" \
    "$size" "$seconds" "$pattern" "$shapes"
fi

saver=$2
driver=$3
size=$4
seconds=$5
pattern=$6
shapes=$7
key='HKCU\Software\Lumasave\Vornix'
trace=$(mktemp)
host_out=$(mktemp)
trap 'rm -f "$trace" "$host_out"' EXIT
xvfb=$(pgrep -P "$PPID" Xvfb | head -1 || true)
# The Wine server of this prefix works in a folder named after the prefix's device and inode.
server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
server=""
for p in $(pgrep -x wineserver64; pgrep -x wineserver); do
  [ "$(basename "$(readlink "/proc/$p/cwd")")" = "$server_dir" ] && server=$p
done

# Frames per second per window and the mean updated share of a window, from the trace lines
# after line $1 up to line $2. A top-level window reaches X through its window surface, one flush
# ("flushing SURFACE WxH bounds (L,T)-(R,B) ...") per frame; a child of another process's window
# (the preview) has no surface, and its frames are the copies (SRCCOPY) to the window
# ("NtGdiStretchBlt src ... dst ... vis=(L,T)-(R,B) rop=cc0020").
frames() {
  sed -n "$(($1 + 1)),$2p" "$trace" >"$trace.part"
  if grep -q 'x11drv_surface_flush flushing' "$trace.part"; then
    grep 'x11drv_surface_flush flushing' "$trace.part" |
      sed -E 's/.*flushing ([^ ]+) ([0-9]+)x([0-9]+) bounds \((-?[0-9]+),(-?[0-9]+)\)-\((-?[0-9]+),(-?[0-9]+)\).*/\1 \2 \3 \4 \5 \6 \7/'
  else
    grep 'NtGdiStretchBlt src.*rop=cc0020' "$trace.part" |
      sed -E 's/.* dst ([^ ]+) .*vis=\((-?[0-9]+),(-?[0-9]+)\)-\((-?[0-9]+),(-?[0-9]+)\).*/\1 '"${size%x*} ${size#*x}"' \2 \3 \4 \5/'
  fi | awk -v s="$seconds" '
      { surfaces[$1] = 1; n++; share += ($6 - $4) * ($7 - $5) / ($2 * $3) }
      END {
        w = length(surfaces); if (w == 0) w = 1
        if (n == 0) printf "%6.1f %7s", 0, "-"; else printf "%6.1f %6.1f%%", n / s / w, 100 * share / n
      }'
  rm -f "$trace.part"
}

store() {
  wine reg delete "$key" /f >/dev/null 2>&1 || true
  while [ $# -gt 0 ]; do
    wine reg add "$key" /v "$1" /t "$2" /d "$3" /f >/dev/null
    shift 3
  done
}

# measure LABEL SAVER_ARGUMENTS...: the saver's arguments may name the host window as HOST.
measure() {
  local label=$1
  shift
  [[ "$label" =~ $pattern ]] || return 0
  local host_pid="" args=("$@")
  if [ "${args[0]}" = /p ]; then
    # The host closes itself (and so ends the preview) soon after the measurement.
    wine "$driver" host 0 0 "${size%x*}" "${size#*x}" $((seconds + 5)) >"$host_out" 2>/dev/null &
    host_pid=$!
    for _ in $(seq 100); do [ -s "$host_out" ] && break; sleep 0.1; done
    args[1]=$(tr -d '[:space:]' <"$host_out")
  fi
  : >"$trace"
  WINEDEBUG=-all,+bitblt wine "$saver" "${args[@]}" 2>"$trace" &
  local pid=$!
  sleep 3  # start-up and the first frames are not counted
  local s0 x0 w0 l0 s1 x1 w1 l1
  s0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$xvfb"); w0=$(cpu_ticks "$server"); l0=$(wc -l <"$trace")
  sleep "$seconds"
  s1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$xvfb"); w1=$(cpu_ticks "$server"); l1=$(wc -l <"$trace")
  if ! alive "$pid"; then
    echo "$label: the saver ended during the measurement" >&2
    return 1
  fi
  local s=$((s1 - s0)) x=$((x1 - x0)) w=$((w1 - w0))
  printf '%-34s %s %s %s %s %s\n' "$label" "$(ms_per_second $s)" "$(ms_per_second $x)" \
    "$(ms_per_second $w)" "$(ms_per_second $((s + x + w)))" "$(frames "$l0" "$l1")"
  if [ -n "$host_pid" ]; then
    wait_gone "$host_pid"
  else
    timeout 15 xdotool key Escape || echo "$label: xdotool did not answer" >&2
  fi
  wait_gone "$pid"
}

[ -n "$xvfb" ] || echo "X server not found: its column reads 0" >&2
[ -n "$server" ] || echo "Wine server not found: its column reads 0" >&2
echo "CPU milliseconds per second of running at $size, over ${seconds} s each:"
printf '%-34s %7s %7s %7s %7s %6s %7s\n' "shape, mode" "saver" "X" "wine" "total" "fps" "updated"
for shape in ${shapes//,/ }; do
  for opaque in 1 0; do
    mode=$([ "$opaque" = 1 ] && echo opaque || echo wireframe)
    store shape REG_SZ "$shape" opaque REG_DWORD "$opaque"
    measure "$shape, $mode" /s
  done
done
store speed REG_DWORD 0 3d REG_DWORD 0
measure "cube, opaque, still" /s
store speed REG_DWORD 0 3d REG_DWORD 0 opaque REG_DWORD 0
measure "cube, wireframe, still" /s
store opaque REG_DWORD 0
measure "cube, wireframe, /sm (3 windows)" /sm
measure "cube, wireframe, /p (screen-size host)" /p HOST
wine reg delete "$key" /f >/dev/null 2>&1 || true
