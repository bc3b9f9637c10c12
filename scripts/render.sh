#!/usr/bin/env bash
# Builds the native tree and renders frames of the saver to PNG files with vornix-render.
# Usage: scripts/render.sh [vornix-render options]   (see scripts/render.sh --help)
# Frames go to out/frames below the current folder unless --out names another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORNIX_BUILD:-$root/build}/native

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vornix-render >/dev/null
exec "$build/tools/render/vornix-render" "$@"
