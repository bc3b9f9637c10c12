#!/usr/bin/env python3
"""Writes the winget manifests of one release (schema 1.6.0, the three files: version,
defaultLocale and installer) into OUTDIR/manifests/v/VornixAuthors/Vornix/VERSION/, the layout of
the winget-pkgs repository, for a pull request there.

Usage: write_manifests.py VERSION INSTALLER PRODUCT_CODE ADDRESS OUTDIR
  VERSION       the release's version, e.g. 1.2.0
  INSTALLER     the Vornix-VERSION.msi whose SHA-256 the manifest carries
  PRODUCT_CODE  the installer's ProductCode ({...}), as msiinfo reads it
  ADDRESS       the release files' address, with {version} where the version goes, e.g.
                https://github.com/OWNER/vornix/releases/download/v{version}/
Prints the folder it wrote."""

import hashlib
import pathlib
import sys

IDENTIFIER = "VornixAuthors.Vornix"
MANIFEST_VERSION = "1.6.0"
LOCALE = "en-US"
UPGRADE_CODE = "{6A3F0C2E-5B8D-4E71-9C42-1D7E8B5A0F93}"  # packaging/windows/Vornix.wxs


def header(kind, version):
    return (f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}.{MANIFEST_VERSION}.schema.json\n"
            f"PackageIdentifier: {IDENTIFIER}\n"
            f"PackageVersion: {version}\n")


def footer(kind):
    return f"ManifestType: {kind}\nManifestVersion: {MANIFEST_VERSION}\n"


def version_manifest(version):
    return header("version", version) + f"DefaultLocale: {LOCALE}\n" + footer("version")


def locale_manifest(version):
    return (header("defaultLocale", version) +
            f"PackageLocale: {LOCALE}\n"
            "Publisher: the Vornix authors\n"
            "PackageName: Vornix\n"
            "License: MIT\n"
            "ShortDescription: A screen saver of a four-dimensional polytope turning in 4-space\n"
            "Description: >-\n"
            "  Vornix shows a convex four-dimensional polytope (the hypercube, the simplex, the\n"
            "  600-cell, the 120-cell and others) turning in 4-space, drawn as a wireframe or with\n"
            "  shaded opaque faces. The installer puts it where the screen-saver settings list it.\n"
            "Moniker: vornix\n"
            "Tags:\n"
            "- screensaver\n"
            "- 4d\n"
            "- polytope\n"
            "- hypercube\n" +
            footer("defaultLocale"))


def installer_manifest(version, url, sha256, product_code):
    # One installer for both: it puts the 64-bit saver on 64-bit Windows by itself.
    installers = "".join(f"- Architecture: {arch}\n"
                         f"  InstallerUrl: {url}\n"
                         f"  InstallerSha256: {sha256}\n" for arch in ("x86", "x64"))
    return (header("installer", version) +
            "InstallerType: msi\n"
            "Scope: machine\n"
            "InstallModes:\n- interactive\n- silent\n- silentWithProgress\n"
            "UpgradeBehavior: install\n"
            f"ProductCode: '{product_code}'\n"
            "AppsAndFeaturesEntries:\n"
            "- DisplayName: Vornix\n"
            "  Publisher: the Vornix authors\n"
            f"  ProductCode: '{product_code}'\n"
            f"  UpgradeCode: '{UPGRADE_CODE}'\n"
            "Installers:\n" + installers +
            footer("installer"))


def write(version, installer, product_code, address, outdir):
    installer = pathlib.Path(installer)
    url = address.replace("{version}", version).rstrip("/") + "/" + f"Vornix-{version}.msi"
    sha256 = hashlib.sha256(installer.read_bytes()).hexdigest().upper()
    folder = pathlib.Path(outdir, "manifests", "v", *IDENTIFIER.split("."), version)
    folder.mkdir(parents=True, exist_ok=True)
    files = {
        f"{IDENTIFIER}.yaml": version_manifest(version),
        f"{IDENTIFIER}.locale.{LOCALE}.yaml": locale_manifest(version),
        f"{IDENTIFIER}.installer.yaml": installer_manifest(version, url, sha256, product_code),
    }
    for name, text in files.items():
        (folder / name).write_text(text)
    return folder


def main(args):
    if len(args) != 5 or args[0] in ("-h", "--help"):
        print(__doc__, file=sys.stderr if len(args) != 1 else sys.stdout)
        return 0 if args[:1] in (["-h"], ["--help"]) else 2
    if not args[3].startswith("https://"):
        print(f"write_manifests.py: the address must start with https://, not {args[3]}", file=sys.stderr)
        return 2
    print(write(*args))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
