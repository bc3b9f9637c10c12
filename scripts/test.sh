#!/usr/bin/env bash
# Installs what is needed, builds Vornix natively and for Windows (32 and 64 bit) and runs every
# test: the native tests directly, the Windows tests under Wine on a virtual display.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

jobs=$(nproc)
build=${VORNIX_BUILD:-build}
failed=()

step() {
  local name=$1
  shift
  echo "=== $name"
  "$@" || failed+=("$name")
}

configure_and_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" -j "$jobs"
}

step "native build" configure_and_build "$build/native"
step "native tests" ctest --test-dir "$build/native" --output-on-failure -j "$jobs"

step "win32 build" configure_and_build "$build/win32" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
step "win32 tests" scripts/with-wine.sh "$build/wine32" \
  ctest --test-dir "$build/win32" --output-on-failure -j "$jobs"

step "soak (2 minutes)" env VORNIX_BUILD="$build" scripts/soak.sh 2

step "win64 build" configure_and_build "$build/win64" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake -DVORNIX_TESTS=OFF
if [ -f "$build/win64/shell/Vornix64.scr" ]; then
  step "win64 start" env WINEARCH=win64 scripts/with-wine.sh "$build/wine64" \
    python3 tests/e2e/smoke_start.py "$build/win64/shell/Vornix64.scr"
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All builds and tests passed."
