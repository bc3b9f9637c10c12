#!/usr/bin/env bash
# Gives a Windows test a Wine session: the one it runs in already (scripts/with-wine.sh marks its
# sessions), or else one of its own, so that a test run alone by ctest needs no set-up by hand and
# never touches ~/.wine or the caller's display.
set -euo pipefail

usage="Usage: scripts/wine-session.sh STATE_DIR COMMAND [ARGS...]
       scripts/wine-session.sh --emulator STATE_BASE PROGRAM.exe [ARGS...]
Runs COMMAND (with --emulator: wine PROGRAM.exe) at once inside a session of
scripts/with-wine.sh, or else inside a new session of its own: a Wine prefix in STATE_DIR (with
--emulator: STATE_BASE/PROGRAM), made on first use in about 15 s, on a virtual display of its
own. The Windows tests run through it (CTest's emulator, and the end-to-end tests' command).
Writes only below STATE_DIR."
case ${1:-} in -h | --help) echo "$usage"; exit 0 ;; esac
if [ "${1:-}" = "--emulator" ]; then
  [ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
  state=$2/$(basename "$3" .exe)
  shift 2
  set -- wine "$@"
else
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  state=$1
  shift
fi

if [ -n "${VORNIX_WINE_SESSION:-}" ]; then
  exec "$@"
fi
exec bash "$(dirname "${BASH_SOURCE[0]}")/with-wine.sh" "$state" "$@"
