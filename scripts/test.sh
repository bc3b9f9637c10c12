#!/usr/bin/env bash
# Installs what is needed, builds Vornix natively and for Windows (32 and 64 bit) and runs every
# test: the native tests directly, the Windows tests under Wine on a virtual display.
set -uo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/test.sh
Runs every test, as CI does (.ci/run): installs what is needed (scripts/setup.sh), then
  the native build and its tests, again with AddressSanitizer and UndefinedBehaviorSanitizer,
  each fuzz target for 10 000 inputs, the web page (emscripten) in headless Chromium, the 32-bit
  Windows build with its unit and end-to-end tests under Wine on a virtual display, a two-minute
  soak, the 64-bit build and a start of it,
  and the release (scripts/release.sh) with the tests of the files it writes into dist/, the
  installer among them under Wine's msiexec.
About 14 minutes from a clean tree on a 15-core machine, 9 with the builds made. Writes build/
(VORNIX_BUILD names another folder) and dist/. Prints each step with its time and, at the end,
the steps that failed; exit status 1 if any did."
script_help "$usage" "$@"
[ $# -eq 0 ] || bad_usage "$usage" "unknown argument: $1"
cd "$root" || exit 1
bash scripts/setup.sh || exit 1

jobs=$(nproc)
failed=()

step() {
  local name=$1 start=$SECONDS
  shift
  echo "=== $name"
  "$@" || failed+=("$name")
  echo "=== $name: $((SECONDS - start)) s"
}

# The version in the top-level project() call, e.g. 1.0.0.
project_version() {
  sed -n 's/^project(Vornix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

step "native build" build_preset native -j "$jobs"
step "native tests" ctest --test-dir "$build/native" --output-on-failure -j "$jobs"

# The same tests again with AddressSanitizer and UndefinedBehaviorSanitizer.
step "sanitize build" build_preset sanitize -j "$jobs"
step "sanitize tests" ctest --test-dir "$build/sanitize" --output-on-failure -j "$jobs"

step "fuzz smoke" scripts/fuzz.sh --runs 10000

# The web page, built with emscripten and loaded in headless Chromium beside vornix-render.
step "web build" build_preset web -j "$jobs"
step "web tests" env VORNIX_WEB_SITE="$build/web/site" VORNIX_RENDER="$build/native/tools/render/vornix-render" \
  python3 -m unittest discover -s tests/web -p "test_*.py"

# The shipped saver comes from a sub-build of the win32 tree (shell/CMakeLists.txt), which takes
# its job count from the configure step.
cmake -S "$root" --preset win32 -B "$build/win32" -DVORNIX_RELEASE_JOBS="$jobs" >/dev/null
step "win32 build" build_preset win32 -j "$jobs"
step "win32 tests" scripts/with-wine.sh "$build/wine32" \
  ctest --test-dir "$build/win32" --output-on-failure -j "$jobs"

step "soak (2 minutes)" scripts/soak.sh 2

step "win64 build" build_preset win64 -j "$jobs"
if [ -f "$build/win64/shell/Vornix64.scr" ]; then
  scr64=$build/win64/shell/Vornix64.scr
  step "win64 resources" env VORNIX_PE_FILES="$scr64" VORNIX_VERSION="$(project_version)" \
    python3 tests/pe/test_pe_resources.py
  step "win64 imports" python3 tests/pe/check_imports.py x86_64-w64-mingw32-objdump tests/pe/floor-imports.txt "$scr64"
  step "win64 start" scripts/with-wine.sh --arch win64 "$build/wine64" \
    python3 tests/e2e/smoke_start.py "$build/win64/shell/Vornix64.scr"
fi

# What ships, as a user gets it: the builds of scripts/build.sh, packed and checked.
step "release" bash scripts/release.sh --allow-dirty --keep-build
step "release files" env VXDRIVER="$build/win32/tests/driver/vxdriver.exe" VORNIX_BUILD="$build" \
  /usr/bin/python3 tests/release/test_release.py
# The installer under Wine's msiexec, on 32-bit and on 64-bit Windows.
step "installer, 32-bit" scripts/with-wine.sh "$build/wine32" env VXDRIVER="$build/win32/tests/driver/vxdriver.exe" \
  VORNIX_BUILD="$build" python3 tests/release/test_installer.py
step "installer, 64-bit" scripts/with-wine.sh --arch win64 "$build/wine64" env VXDRIVER="$build/win32/tests/driver/vxdriver.exe" \
  VORNIX_BUILD="$build" python3 tests/release/test_installer.py

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All builds and tests passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
