#!/usr/bin/env bash
# Gives a Windows test a Wine session: the one it runs in already (scripts/with-wine.sh marks its
# sessions), or else one of its own, so that a test run alone by ctest needs no set-up by hand and
# never touches ~/.wine or the caller's display.
set -euo pipefail

usage="Usage: scripts/wine-session.sh [--emulator] STATE_DIR COMMAND [ARGS...]
Runs COMMAND (with --emulator: wine COMMAND, as CTest's emulator) at once inside a session of
scripts/with-wine.sh, or else inside a new session of its own: the Wine prefix in STATE_DIR (made
on first use in about 15 s, some 600 MB) on a virtual display of its own. Runs that share
STATE_DIR wait for each other. The Windows tests run through it. Writes only below STATE_DIR."
case ${1:-} in -h | --help) echo "$usage"; exit 0 ;; esac
prefix_command=()
if [ "${1:-}" = "--emulator" ]; then
  prefix_command=(wine)
  shift
fi
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
state=$1
shift

if [ -n "${VORNIX_WINE_SESSION:-}" ]; then
  exec "${prefix_command[@]}" "$@"
fi
# One session at a time in a state folder: its prefix, its server and its display file are one.
mkdir -p "$(dirname "$state")"
exec 9>"$state.lock"
flock 9
exec bash "$(dirname "${BASH_SOURCE[0]}")/with-wine.sh" "$state" "${prefix_command[@]}" "$@"
