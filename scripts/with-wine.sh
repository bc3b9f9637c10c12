#!/usr/bin/env bash
# Runs a command with a Wine prefix of its own and one Wine server kept alive for the command's whole
# duration, on a virtual display of its own (or, with --real-display, on $DISPLAY), then ends the
# server and the display it started, and nothing else.
# Usage: with-wine.sh [--arch win32|win64] [--real-display] STATE_DIR COMMAND [ARGS...]
# STATE_DIR holds the prefix (STATE_DIR/prefix, made on first use and marked as made here) and the
# display's number. An inherited WINEPREFIX or WINEARCH is ignored: the command gets DISPLAY,
# WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES from here. A prefix that this script did not
# make is never touched: the run stops with a message instead.
set -euo pipefail
# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

usage="Usage: scripts/with-wine.sh [--arch win32|win64] [--real-display] STATE_DIR COMMAND [ARGS...]
Runs COMMAND with a Wine prefix of its own (STATE_DIR/prefix, made on first use in about 15 s)
and one Wine server for its whole run, on a virtual display of its own (VORNIX_SCREEN, default
1024x768x24) or, with --real-display, on \$DISPLAY. Ends the server and the display it started
afterwards, and nothing else. Writes only below STATE_DIR."
arch=win32
real_display=0
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) echo "$usage"; exit 0 ;;
    --arch) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; arch=$2; shift 2 ;;
    --real-display) real_display=1; shift ;;
    -*) echo "with-wine: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
case $arch in win32 | win64) ;; *) echo "with-wine: --arch is win32 or win64, not $arch" >&2; exit 2 ;; esac
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }

state=$1
shift
mkdir -p "$state"
state=$(cd "$state" && pwd)

export WINEPREFIX=$state/prefix
# Tells the tests' wrapper (scripts/wine-session.sh) that they run inside this session.
export VORNIX_WINE_SESSION=$state
export WINEARCH=$arch
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
screen=${VORNIX_SCREEN:-1024x768x24}
# More Xvfb arguments, as words: e.g. a second screen for a run on two monitors.
read -r -a xvfb_extra <<<"${VORNIX_XVFB_ARGS:-}"
# Written into every prefix made here; a prefix without it belongs to someone else.
marker=$WINEPREFIX/.made-by-vornix-with-wine

if [ -e "$WINEPREFIX" ] && [ ! -f "$marker" ]; then
  echo "with-wine: $WINEPREFIX was not made by this script; it stays as it is." >&2
  echo "with-wine: remove it or name another state folder." >&2
  exit 1
fi
if [ -f "$marker" ] && [ "$(cat "$marker")" != "$arch" ]; then
  echo "with-wine: $WINEPREFIX is a $(cat "$marker") prefix, not $arch; name another state folder." >&2
  exit 1
fi

xvfb_pid=""
own_server=0
cleanup() {
  # WINEPREFIX scopes -k to this prefix's server, which this script started.
  if [ "$own_server" = 1 ]; then
    wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" >/dev/null 2>&1 || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

if [ "$real_display" = 0 ]; then
  start_xvfb "$state" "$screen" "${xvfb_extra[@]}" ||
    { echo "with-wine: the virtual display (Xvfb) did not start; bash scripts/setup.sh --run installs it" >&2; exit 1; }
  export DISPLAY=$xvfb_display
elif [ -z "${DISPLAY:-}" ]; then
  echo "with-wine: --real-display needs DISPLAY" >&2
  exit 1
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Any server of a prefix that is being made here is this script's own.
  own_server=1
  mkdir -p "$WINEPREFIX"
  echo "$arch" >"$marker"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
mkdir -p "$WINEPREFIX/drive_c/temp"
# -p fails when a server of this prefix runs already (another run of the same state folder): that
# server is left alone at the end.
if wineserver -p >/dev/null 2>&1; then
  own_server=1
else
  own_server=0
  echo "with-wine: a Wine server of $WINEPREFIX runs already; it is left running." >&2
fi
# Start Wine's background services now, detached from our output: started later by a test, they
# would inherit its output pipe and keep the test runner waiting after the test has ended.
wineboot </dev/null >/dev/null 2>&1 || true
if [ "$real_display" = 0 ]; then
  # There is no window manager on the virtual display: Wine then draws its own window frames, and
  # destroying a window does not wait for a manager's answer (seconds per window otherwise).
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 || true
else
  wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f </dev/null >/dev/null 2>&1 || true
fi
"$@"
