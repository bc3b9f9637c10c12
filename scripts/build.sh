#!/usr/bin/env bash
# Builds just the files that ship and prints where they are.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/build.sh
Builds the files that ship, without tests, and prints their paths:
  Vornix.scr    the 32-bit Windows saver     $ship/win32/shell/
  Vornix64.scr  the 64-bit Windows saver     $ship/win64/shell/
  vornix        the X11 program              $ship/native/linux/
The Windows files are built with mingw-w64's win32 thread model, as they are released.
Installs what it needs first (scripts/setup.sh --run). About 30 s from a clean tree on
15 cores, seconds when nothing changed. VORNIX_BUILD names another build folder."
script_help "$usage" "$@"
[ $# -eq 0 ] || bad_usage "$usage" "unknown argument: $1"

bash "$root/scripts/setup.sh" --run
jobs=$(nproc)
# The X11 program hardened as Debian's newer defaults build a packaged program: a stack
# protector, stack-clash and control-flow protection, fortified library calls, a position
# independent executable, and full RELRO with every symbol bound at start.
configure_ship native \
  "-DCMAKE_CXX_FLAGS=-fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=2 -fPIE" \
  "-DCMAKE_EXE_LINKER_FLAGS=-pie -Wl,-z,relro,-z,now"
configure_ship win32
configure_ship win64
cmake --build "$ship/native" -j "$jobs" --target vornix vornix_install_files
cmake --build "$ship/win32" -j "$jobs" --target Vornix
cmake --build "$ship/win64" -j "$jobs" --target Vornix

echo "Built:"
for file in "${ship_files[@]}"; do
  [ -f "$file" ] || { echo "build.sh: $file was not made" >&2; exit 1; }
  echo "  $file"
done
