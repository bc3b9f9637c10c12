#!/usr/bin/env bash
# Builds the 32-bit saver and runs it under Wine: `Vornix.scr /s` by default, or with the
# arguments given (for example /c for the settings, /sm for three simulated monitors).
# On the real display when DISPLAY names one that answers; otherwise on a virtual display, where
# a screenshot is saved to build/run-screenshot.png after a few seconds and Ctrl+C ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=$(realpath -m "${VORNIX_BUILD:-build}")
cmake -S . -B "$build/win32" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake >/dev/null
cmake --build "$build/win32" --target Vornix
saver=$build/win32/shell/Vornix.scr
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(/s)

if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  export WINEPREFIX=${WINEPREFIX:-$build/wine-run/prefix}
  export WINEARCH=win32
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
  export WINEDEBUG=${WINEDEBUG:--all}
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  exec wine "$saver" "${args[@]}"
fi

echo "No reachable display: running on a virtual display; Ctrl+C ends the run." >&2
shot=$build/run-screenshot.png
exec scripts/with-wine.sh "$build/wine-run" bash -c '
  wine "$1" "${@:3}" &
  saver=$!
  sleep 5
  import -window root -depth 8 "$2" && echo "Screenshot of the running saver: $2" >&2
  wait "$saver"
' run "$saver" "$shot" "${args[@]}"
