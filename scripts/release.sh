#!/usr/bin/env bash
# Builds the release from the committed tree and writes its five files and their
# checksums into dist/.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/release.sh [--allow-dirty] [--keep-build]
Builds the shipped files from scratch (scripts/build.sh in $ship) and writes into dist/:
  Vornix-VERSION-windows.zip   Vornix.scr, Vornix64.scr (stripped), README.txt, LICENSE.txt
  Vornix-VERSION.msi           the Windows installer of the same savers (packaging/windows)
  vornix_VERSION_amd64.deb     the X11 program for xscreensaver (cpack -G DEB), checked by lintian
  Vornix-VERSION-source.tar.gz git archive of the committed tree (HEAD)
  Vornix-VERSION-web.zip       the web page in a folder Vornix-VERSION-web/: opened as a file, on any
                               static host, or in the programs that show a page (README.txt)
  SHA256SUMS                   the checksums of the five
  winget/                      the installer's winget manifests, when the release files' address
                               is known (VORNIX_RELEASE_ADDRESS, or a GitHub origin)
VERSION is the CMake project version. The build folder keeps the savers unstripped, for debugging. Installs what it needs first (scripts/setup.sh --release).
About 30 s on 15 cores. Stops when the working tree has changes that are not committed,
because the source archive holds only what is.
  --allow-dirty  build the working tree as it is (the source archive is still HEAD)
  --keep-build   build on what $ship holds instead of starting afresh"
script_help "$usage" "$@"
allow_dirty=0
keep_build=0
for arg in "$@"; do
  case $arg in
    --allow-dirty) allow_dirty=1 ;;
    --keep-build) keep_build=1 ;;
    *) bad_usage "$usage" "unknown argument: $arg" ;;
  esac
done

cd "$root"
bash scripts/setup.sh --release
if [ "$allow_dirty" = 0 ] && [ -n "$(git status --porcelain)" ]; then
  echo "release.sh: the working tree has changes that are not committed; commit them or pass --allow-dirty" >&2
  exit 1
fi
version=$(sed -n 's/^project(Vornix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Dates inside the files (the package's changelog) are the last commit's, not today's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

[ "$keep_build" = 1 ] || rm -rf "$ship"
bash scripts/build.sh
dist=$root/dist
rm -rf "$dist"
mkdir -p "$dist"

# The Windows zip: the savers without their symbols and debugging information (the build folder
# keeps both), the texts with CRLF line ends, as Notepad wants them.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
i686-w64-mingw32-strip -o "$stage/Vornix.scr" "${ship_files[0]}"
x86_64-w64-mingw32-strip -o "$stage/Vornix64.scr" "${ship_files[1]}"
sed 's/$/\r/' docs/README-windows.txt >"$stage/README.txt"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
zip_name=Vornix-$version-windows.zip
(cd "$stage" && zip -q -X -9 "$dist/$zip_name" Vornix.scr Vornix64.scr README.txt LICENSE.txt)
msi_name=Vornix-$version.msi
bash packaging/windows/make-msi.sh "$version" "$stage/Vornix.scr" "$stage/Vornix64.scr" "$dist/$msi_name"

# The Debian package, from the install rules of the X11 program.
rm -rf "$ship/native/package"
cpack --config "$ship/native/CPackConfig.cmake" -B "$ship/native/package" >/dev/null
deb_name=vornix_${version}_amd64.deb
cp "$ship/native/package/$deb_name" "$dist/"
echo "lintian $deb_name:"
lintian --allow-root --display-info "$dist/$deb_name" | sed 's/^/  /'
# lintian's own status is 1 when it finds an error.
lintian --allow-root --fail-on error "$dist/$deb_name" >/dev/null

source_name=Vornix-$version-source.tar.gz
git archive --format=tar --prefix="vornix-$version/" HEAD | gzip -9n >"$dist/$source_name"

# The web page: its files in one folder, opened as they are or served by any static host.
web_name=Vornix-$version-web
build_web_site >/dev/null
mkdir -p "$stage/$web_name"
cp "$web_site"/* "$stage/$web_name/"
sed 's/$/\r/' docs/README-web.txt >"$stage/$web_name/README.txt"
sed 's/$/\r/' LICENSE >"$stage/$web_name/LICENSE.txt"
touch -d "@$SOURCE_DATE_EPOCH" "$stage/$web_name" "$stage/$web_name"/*
(cd "$stage" && zip -q -X -9 -r "$dist/$web_name.zip" "$web_name")

# The winget manifests of the installer, for a pull request to winget-pkgs: with the release
# files' address from VORNIX_RELEASE_ADDRESS ({version} in it stands for the version), or else
# from a GitHub origin, whose releases are tagged v<version>.
address=${VORNIX_RELEASE_ADDRESS:-}
origin=$(git remote get-url origin 2>/dev/null || true)
if [ -z "$address" ] && [[ $origin =~ github\.com[:/]([^/]+/[^/]+)$ ]]; then
  address="https://github.com/${BASH_REMATCH[1]%.git}/releases/download/v{version}/"
fi
if [ -n "$address" ]; then
  product_code=$(msiinfo export "$dist/$msi_name" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r')
  python3 packaging/winget/write_manifests.py "$version" "$dist/$msi_name" "$product_code" "$address" "$dist/winget" >/dev/null
else
  echo "release.sh: no winget manifests: set VORNIX_RELEASE_ADDRESS to the release files' address, with {version}"
fi

(cd "$dist" && sha256sum "$zip_name" "$msi_name" "$deb_name" "$source_name" "$web_name.zip" >SHA256SUMS)
echo "Release $version in $dist:"
(cd "$dist" && ls -l "$zip_name" "$msi_name" "$deb_name" "$source_name" "$web_name.zip" SHA256SUMS | awk '{ printf "  %9d  %s\n", $5, $9 }')
