#!/usr/bin/env bash
# Builds the Windows installer from Vornix.wxs with wixl, then sets what this wixl cannot write
# from the source: the components' conditions, which choose the saver for the Windows, and the
# secure properties.
set -euo pipefail

usage="Usage: packaging/windows/make-msi.sh VERSION VORNIX_SCR VORNIX64_SCR OUTPUT_MSI
Builds OUTPUT_MSI (Vornix-VERSION.msi in a release) holding the two savers, with Debian's wixl and
msibuild (scripts/setup.sh --release installs them). VORNIX_HELP_ADDRESS, when set, becomes the
installed programs' help link."
case ${1:-} in -h | --help) echo "$usage"; exit 0 ;; esac
[ $# -eq 4 ] || { echo "$usage" >&2; exit 2; }
version=$1
here=$(cd "$(dirname "$0")" && pwd)
output=$(realpath -m "$4")

# wixl finds the files by names relative to where it runs.
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
cp "$2" "$files/Vornix.scr"
cp "$3" "$files/Vornix64.scr"
defines=(-D "Version=$version" -D "Scr32=Vornix.scr" -D "Scr64=Vornix64.scr")
[ -z "${VORNIX_HELP_ADDRESS:-}" ] || defines+=(-D "HelpAddress=$VORNIX_HELP_ADDRESS")
(cd "$files" && wixl "${defines[@]}" -o "$output" "$here/Vornix.wxs")

sql() { msibuild "$output" -q "$1"; }
sql "UPDATE \`Component\` SET \`Condition\` = 'NOT VersionNT64' WHERE \`Component\` = 'Saver32'"
sql "UPDATE \`Component\` SET \`Condition\` = 'VersionNT64' WHERE \`Component\` = 'Saver64'"
secure=$(msiinfo export "$output" Property | sed -n 's/^SecureCustomProperties\t//p' | tr -d '\r')
sql "UPDATE \`Property\` SET \`Value\` = '${secure:+$secure;}SETSAVER;REMOVESETTINGS' WHERE \`Property\` = 'SecureCustomProperties'"
