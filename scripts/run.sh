#!/usr/bin/env bash
# Builds the 32-bit saver as it ships and runs it under Wine, on the real display or a virtual one.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/run.sh [SWITCH...]
       scripts/run.sh --web
Builds Vornix.scr as it ships (in $ship/win32; a minute the first time) and runs it under
Wine in a prefix of its own (build/wine-display or build/wine-run): Vornix.scr /s by default, or
with the saver's switches given, for example
  /c   the settings     /sm  full screen on three simulated monitors     /p N, /a, /u, ...
On the display that DISPLAY names when it answers: the saver ends as on Windows (a key or the
mouse for /s, Escape or Cancel for /c). Otherwise on a virtual display, where a screenshot of
each mode is saved (build/run-s.png, build/run-c.png, ...) once something is drawn, and
Ctrl+C ends the run. Installs what it needs first (scripts/setup.sh --run).
With --web it builds the web page as it ships instead (in $ship/web, with emscripten)
and serves it on this machine with python3's static server at http://127.0.0.1:8029/
(VORNIX_WEB_PORT names another port); Ctrl+C ends it."
script_help "$usage" "$@"
if [ "${1:-}" = --web ]; then
  [ $# -eq 1 ] || bad_usage "$usage" "--web takes no switches"
  cd "$root"
  bash scripts/setup.sh --release
  mkdir -p "$build"
  build_web_site >"$build/run-web-build.log" 2>&1 || {
    tail -20 "$build/run-web-build.log" >&2
    echo "run.sh: the web build failed; the whole log is $build/run-web-build.log" >&2
    exit 1
  }
  port=${VORNIX_WEB_PORT:-8029}  # another port: VORNIX_WEB_PORT=N
  echo "The Vornix page: http://127.0.0.1:$port/ (serving $web_site; Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web_site"
fi
for arg in "$@"; do
  [[ "$arg" =~ ^/[A-Za-z]+(:[0-9]+)?$ || "$arg" =~ ^[0-9]+$ ]] || bad_usage "$usage" "not a saver switch: $arg"
done
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(/s)
cd "$root"
bash scripts/setup.sh --run

real_display=0
if [ -n "${DISPLAY:-}" ]; then
  if timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
    real_display=1
  else
    echo "run.sh: the display DISPLAY=$DISPLAY does not answer. Start its X server, or let this user" \
      "reach it (for example: xhost +SI:localuser:$(id -un)), or unset DISPLAY to run on a virtual display." >&2
    exit 1
  fi
fi
case ${args[0],,} in
  /c*) ends="Escape, Cancel or OK in the sheet ends it" ;;
  /s* | /p*) ends="a key, a mouse button or moving the mouse ends it" ;;
  *) ends="it ends by itself once it has done its work" ;;
esac
mode=$(printf '%s' "${args[*]}" | tr -c 'A-Za-z0-9' '-' | tr 'A-Z' 'a-z' | sed 's/^-*//; s/-*$//')
shot=$build/run-$mode.png
if [ "$real_display" = 1 ]; then
  echo "Vornix.scr ${args[*]} on $DISPLAY: $ends."
else
  echo "Vornix.scr ${args[*]} on a virtual display (no DISPLAY is set): Ctrl+C ends it; a screenshot goes to $shot."
fi

log=$build/run-build.log
mkdir -p "$build"
if ! { configure_ship win32 && cmake --build "$ship/win32" --target Vornix; } >"$log" 2>&1; then
  tail -20 "$log" >&2
  echo "run.sh: the build failed; the whole log is $log" >&2
  exit 1
fi
saver=${ship_files[0]}

if [ "$real_display" = 1 ]; then
  exec scripts/with-wine.sh --real-display "$build/wine-display" wine "$saver" "${args[@]}"
fi
exec scripts/with-wine.sh "$build/wine-run" \
  python3 scripts/shoot-when-drawn.py "$shot" "$saver" "${args[@]}"
