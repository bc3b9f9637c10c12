#!/usr/bin/env bash
# Builds the native tree and renders frames of the saver to PNG files with vornix-render.
# Usage: scripts/render.sh [vornix-render options]   (see scripts/render.sh --help)
# Frames go to out/frames below the current folder unless --out names another.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

bash "$root/scripts/setup.sh"
build_preset native --target vornix-render >/dev/null
exec "$build/native/tools/render/vornix-render" "$@"
