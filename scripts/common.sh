# shellcheck shell=bash
# Sourced by the scripts: where the sources and the build folder are, and one configure-and-build
# step that uses the presets of CMakePresets.json. VORNIX_BUILD names another build folder (the
# default is build/ in the source tree); each preset builds in a folder of its name below it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${VORNIX_BUILD:-$root/build}")

# build_preset PRESET [ARGS...]: configures $build/PRESET and builds it; ARGS go to `cmake --build`
# (for example --target Vornix, or -j 2).
build_preset() {
  local preset=$1
  shift
  cmake -S "$root" --preset "$preset" -B "$build/$preset" >/dev/null && cmake --build "$build/$preset" "$@"
}
