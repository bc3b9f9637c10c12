#!/usr/bin/env bash
# Measures the processor time that `Vornix.scr /s` costs per second of running, at 1024x768 on a
# virtual display under Wine, for each shape in opaque and wireframe mode (the default speed and
# 3D rotation), and for a still picture (speed 0, no 3D rotation). Reports the saver's own
# process, the X server (which receives every copied frame) and the Wine server.
# Usage: scripts/measure-cpu.sh [SECONDS_PER_RUN]   (default 10)
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"
cd "$root"

if [ "${1:-}" != "--inside" ]; then
  seconds=${1:-10}
  bash scripts/setup.sh
  build_preset win32 --target Vornix
  VORNIX_SCREEN=1024x768x24 exec scripts/with-wine.sh "$build/wine-cpu" \
    bash scripts/measure-cpu.sh --inside "$build/win32/shell/Vornix.scr" "$seconds"
fi

saver=$2
seconds=$3
key='HKCU\Software\Lumasave\Vornix'
ticks_per_second=$(getconf CLK_TCK)
xvfb=$(pgrep -P "$PPID" Xvfb | head -1 || true)
# The Wine server of this prefix works in a folder named after the prefix's device and inode.
server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
server=""
for p in $(pgrep -x wineserver64; pgrep -x wineserver); do
  [ "$(basename "$(readlink "/proc/$p/cwd")")" = "$server_dir" ] && server=$p
done

# utime + stime of a process in clock ticks (0 when it is gone).
cpu_ticks() {
  [ -n "$1" ] && [ -r "/proc/$1/stat" ] || { echo 0; return; }
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

percent() {
  awk -v d="$1" -v t="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%6.1f", 100 * d / t / s }'
}

store() {
  wine reg delete "$key" /f >/dev/null 2>&1 || true
  while [ $# -gt 0 ]; do
    wine reg add "$key" /v "$1" /t "$2" /d "$3" /f >/dev/null
    shift 3
  done
}

measure() {
  local label=$1
  wine "$saver" /s &
  local pid=$!
  sleep 3  # start-up and the first frames are not counted
  local s0 x0 w0 s1 x1 w1
  s0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$xvfb"); w0=$(cpu_ticks "$server")
  sleep "$seconds"
  s1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$xvfb"); w1=$(cpu_ticks "$server")
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$label: the saver ended during the measurement" >&2
    return 1
  fi
  printf '%-28s %s %s %s\n' "$label" "$(percent $((s1 - s0)))" "$(percent $((x1 - x0)))" "$(percent $((w1 - w0)))"
  timeout 15 xdotool key Escape || echo "$label: xdotool did not answer" >&2
  wait "$pid" || true
}

[ -n "$xvfb" ] || echo "X server not found: its column reads 0" >&2
[ -n "$server" ] || echo "Wine server not found: its column reads 0" >&2
echo "CPU time per second of running, in percent of one core, over ${seconds} s each:"
printf '%-28s %6s %6s %6s\n' "shape, mode" "saver" "X" "wine"
for shape in cube brick simplex; do
  for opaque in 1 0; do
    mode=$([ "$opaque" = 1 ] && echo opaque || echo wireframe)
    store shape REG_SZ "$shape" opaque REG_DWORD "$opaque"
    measure "$shape, $mode"
  done
done
store speed REG_DWORD 0 3d REG_DWORD 0
measure "cube, opaque, still"
store speed REG_DWORD 0 3d REG_DWORD 0 opaque REG_DWORD 0
measure "cube, wireframe, still"
wine reg delete "$key" /f >/dev/null 2>&1 || true
