#!/usr/bin/env bash
# Runs a command with one virtual display and one Wine server kept alive for its whole duration,
# then stops both. Usage: with-wine.sh STATE_DIR COMMAND [ARGS...]
# STATE_DIR holds the Wine prefix (made on first use) and the display's number. Exports DISPLAY,
# WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES for the command.
set -euo pipefail

state=$1
shift
mkdir -p "$state"
state=$(cd "$state" && pwd)

export WINEPREFIX=${WINEPREFIX:-$state/prefix}
export WINEARCH=${WINEARCH:-win32}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
screen=${VORNIX_SCREEN:-1024x768x24}
# More Xvfb arguments, as words: e.g. a second screen for a run on two monitors.
read -r -a xvfb_extra <<<"${VORNIX_XVFB_ARGS:-}"

xvfb_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" >/dev/null 2>&1 || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells its number through a pipe; -noreset keeps the
# server (and the pointer position) as it is when its last client disconnects between programs.
rm -f "$state/display"
Xvfb -displayfd 3 -screen 0 "$screen" "${xvfb_extra[@]}" -nolisten tcp -noreset 3>"$state/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$state/display" ] && break
  sleep 0.1
done
[ -s "$state/display" ] || { echo "with-wine: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$state/display")"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
mkdir -p "$WINEPREFIX/drive_c/temp"
wineserver -p
# Start Wine's background services now, detached from our output: started later by a test, they
# would inherit its output pipe and keep the test runner waiting after the test has ended.
wineboot </dev/null >/dev/null 2>&1 || true
# There is no window manager on the virtual display: Wine then draws its own window frames, and
# destroying a window does not wait for a manager's answer (seconds per window otherwise).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 || true
"$@"
