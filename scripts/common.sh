# shellcheck shell=bash
# Sourced by the scripts: where the sources and the build folder are, and one configure-and-build
# step that uses the presets of CMakePresets.json. VORNIX_BUILD names another build folder (the
# default is build/ in the source tree); each preset builds in a folder of its name below it.
# Run on its own, it only says what it is.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  echo "scripts/common.sh is sourced by the other scripts: where the sources and build folders are, the preset builds and the help of every script. It does nothing on its own."
  case ${1:-} in "" | -h | --help) exit 0 ;; *) exit 2 ;; esac
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${VORNIX_BUILD:-$root/build}")

# build_preset PRESET [ARGS...]: configures $build/PRESET and builds it; ARGS go to `cmake --build`
# (for example --target Vornix, or -j 2).
build_preset() {
  local preset=$1
  shift
  cmake -S "$root" --preset "$preset" -B "$build/$preset" >/dev/null && cmake --build "$build/$preset" "$@"
}

# The shipped files, as scripts/build.sh makes them: builds without tests, in folders of their own.
ship=$build/ship
# shellcheck disable=SC2034  # for the scripts that source this
ship_files=("$ship/win32/shell/Vornix.scr" "$ship/win64/shell/Vornix64.scr" "$ship/native/linux/vornix")

# configure_ship PRESET [CMAKE_ARGS...]: configures $ship/PRESET without tests (the Windows
# presets then build with the win32 thread model throughout).
configure_ship() {
  local preset=$1
  shift
  cmake -S "$root" --preset "$preset" -B "$ship/$preset" -DVORNIX_TESTS=OFF "$@" >/dev/null
}

# The web page as it ships: the page's files and the module emscripten builds, in one folder that
# any static web server can serve. build_web_site builds it in $ship/web (setup.sh --release
# installs emscripten).
# shellcheck disable=SC2034  # for the scripts that source this
web_site=$ship/web/site
build_web_site() {
  configure_ship web && cmake --build "$ship/web" -j "$(nproc)"
}

# script_help USAGE_TEXT "$@": prints the usage and exits 0 for --help or -h anywhere in the
# arguments, so that asking for help never starts the script's work.
script_help() {
  local text=$1
  shift
  for arg in "$@"; do
    case $arg in -h | --help) printf '%s\n' "$text"; exit 0 ;; esac
  done
}

# bad_usage USAGE_TEXT MESSAGE: an argument the script does not take; exit status 2.
bad_usage() {
  printf '%s: %s\n%s\n' "$(basename "$0")" "$2" "$1" >&2
  exit 2
}
