#!/usr/bin/env bash
# Installs the Debian packages that Vornix needs, with apt-get (as root on a fresh Debian 12).
# Idempotent: packages already present are not touched and nothing is downloaded twice.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: scripts/setup.sh [--run | --release]
Installs, with apt-get, the Debian packages that Vornix needs:
  (no option)  everything: the builds, a run, the release and every test (compilers, Wine,
               Xvfb, GoogleTest, clang for the fuzzers, xscreensaver, lintian, ...)
  --run        only what scripts/build.sh and scripts/run.sh need (cmake, the compilers, Wine,
               Xvfb, the X11 and Boost headers)
  --release    what --run installs and what scripts/release.sh adds (zip, dpkg-dev, lintian,
               git, devscripts for hardening-check, emscripten)
Takes about a minute on a fresh machine and nothing once the packages are there. Needs root.
USAGE
}

run_packages=(
  cmake ninja-build g++ pkg-config python3
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
  wine wine32:i386 wine64
  xvfb xauth xdotool imagemagick
  libboost-dev
  # The native X11 program (Xlib, MIT-SHM).
  libx11-dev libxext-dev
)
# hardening-check (devscripts) checks the package's program; the web page's module (Debian's
# emscripten) goes into the release too.
# wixl builds the Windows installer; msitools reads it back in the tests.
release_packages=(zip unzip dpkg-dev lintian git devscripts emscripten wixl msitools)
test_packages=(
  clang libclang-rt-dev
  # Monitors that come, go and change size: Xorg's dummy driver with RandR, and the 32-bit X
  # libraries through which Wine sees them.
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils libxrandr2:i386 libxinerama1:i386
  # The tests, the benchmarks and vornix-render.
  googletest libgtest-dev libbenchmark-dev libpng-dev
  # The windows the X11 tests make; the winget manifests read back.
  python3-xlib python3-yaml
  # Debian's screen-saver daemon runs that program in its tests; groff checks its manual page.
  xscreensaver groff-base
  # The web page's tests load it in headless Chromium.
  chromium
  # vornix in its own window on a headless Wayland desktop, through Xwayland.
  weston xwayland
)

case ${1:-} in
  -h | --help) usage; exit 0 ;;
  --run) packages=("${run_packages[@]}") ;;
  --release) packages=("${run_packages[@]}" "${release_packages[@]}") ;;
  "") packages=("${run_packages[@]}" "${release_packages[@]}" "${test_packages[@]}") ;;
  *) usage >&2; exit 2 ;;
esac
[ $# -le 1 ] || { usage >&2; exit 2; }

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
