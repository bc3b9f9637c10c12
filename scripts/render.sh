#!/usr/bin/env bash
# Builds the native tree and renders frames of the saver to PNG files with vornix-render.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

render=$build/native/tools/render/vornix-render
usage="Usage: scripts/render.sh [vornix-render options]
Builds vornix-render natively (under a minute) and renders frames of the saver to PNG files,
in out/frames below the current folder unless --out names another. No Wine, no display.
The options are vornix-render's own; they are listed below once it is built."
if [ -x "$render" ]; then
  usage+=$'\n\n'$("$render" --help 2>&1 || true)
fi
script_help "$usage" "$@"

bash "$root/scripts/setup.sh"
build_preset native --target vornix-render >/dev/null
exec "$build/native/tools/render/vornix-render" "$@"
