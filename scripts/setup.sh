#!/usr/bin/env bash
# Installs everything the native and the Windows builds and their tests need on a fresh Debian machine.
# Idempotent: packages already present are not touched and nothing is downloaded twice.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
  wine wine32:i386 wine64
  xvfb xauth xdotool imagemagick
  # Monitors that come, go and change size: Xorg's dummy driver with RandR, and the 32-bit X
  # libraries through which Wine sees them.
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils libxrandr2:i386 libxinerama1:i386
  libboost-dev googletest libgtest-dev libbenchmark-dev libpng-dev
  # The native X11 program (Xlib, MIT-SHM) and the windows its tests make.
  libx11-dev libxext-dev python3-xlib
  # Debian's screen-saver daemon runs that program in its tests; groff checks its manual page.
  xscreensaver groff-base
  python3
)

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
