"""The winget manifests that scripts/release.sh writes (packaging/winget/write_manifests.py),
checked without the network against what the manifest schema 1.6.0 requires: the three files
and their names, each one's required fields, the patterns, lengths and enumerations of the
fields written, and the installer's address and SHA-256. With DIST set and a dist/winget folder
there, the release's own manifests are checked against its installer too.

Usage: test_winget_manifests.py [unittest options]"""

import hashlib
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

import yaml

SOURCE = pathlib.Path(__file__).resolve().parents[2]
WRITER = SOURCE / "packaging" / "winget" / "write_manifests.py"
IDENTIFIER = "VornixAuthors.Vornix"

# The required fields of each manifest type, from the schema's documentation (1.6.0).
REQUIRED = {
    "version": {"PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"},
    "defaultLocale": {"PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName",
                      "License", "ShortDescription", "ManifestType", "ManifestVersion"},
    "installer": {"PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"},
}
INSTALLER_REQUIRED = {"Architecture", "InstallerUrl", "InstallerSha256"}  # InstallerType here or at the root
# Patterns and limits of the schema for the fields written here: (pattern, max length).
FIELDS = {
    "PackageIdentifier": (r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$', 128),
    "PackageVersion": (r'^[^\\/:*?"<>|\x01-\x1f]+$', 128),
    "ManifestVersion": (r"^(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
                        r"(\.(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])){2}$", 20),
    "DefaultLocale": (r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$", 20),
    "PackageLocale": (r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$", 20),
    "Publisher": (r"^.{2,}$", 256),
    "PackageName": (r"^.{2,}$", 256),
    "License": (r"^.{3,}$", 512),
    "ShortDescription": (r"^.{3,}$", 256),
    "Moniker": (r"^\S+$", 40),
    "InstallerUrl": (r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$", 2048),
    "InstallerSha256": (r"^[A-Fa-f0-9]{64}$", 64),
    "ProductCode": (r"^.+$", 255),
}
ENUMS = {
    "InstallerType": {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable"},
    "Architecture": {"x86", "x64", "arm", "arm64", "neutral"},
    "Scope": {"user", "machine"},
    "UpgradeBehavior": {"install", "uninstallPrevious", "deny"},
}
INSTALL_MODES = {"interactive", "silent", "silentWithProgress"}


def load(folder):
    """{manifest type: fields} of the files in a manifest folder, which must be exactly the three."""
    names = sorted(p.name for p in folder.iterdir())
    assert names == sorted([f"{IDENTIFIER}.yaml", f"{IDENTIFIER}.locale.en-US.yaml", f"{IDENTIFIER}.installer.yaml"]), names
    manifests = {}
    for path in folder.iterdir():
        text = path.read_text()
        assert text.startswith("# yaml-language-server: $schema=https://aka.ms/winget-manifest."), path.name
        fields = yaml.safe_load(text)
        manifests[fields["ManifestType"]] = fields
    return manifests


class WingetManifestTest(unittest.TestCase):
    def assert_valid(self, manifests, version, installer_bytes):
        self.assertEqual(set(manifests), set(REQUIRED))
        for kind, fields in manifests.items():
            with self.subTest(manifest=kind):
                self.assertEqual(REQUIRED[kind] - set(fields), set(), "required fields missing")
                self.assertEqual((fields["PackageIdentifier"], str(fields["PackageVersion"])), (IDENTIFIER, version))
                self.assertEqual(fields["ManifestVersion"], "1.6.0")
                self.check_fields(fields)
        self.assertEqual(manifests["version"]["DefaultLocale"], manifests["defaultLocale"]["PackageLocale"])
        root = manifests["installer"]
        installers = root["Installers"]
        self.assertEqual({i["Architecture"] for i in installers}, {"x86", "x64"})
        for entry in installers:
            self.assertEqual(INSTALLER_REQUIRED - set(entry), set())
            self.assertIn("InstallerType", {**root, **entry})
            self.check_fields(entry)
            self.assertTrue(entry["InstallerUrl"].endswith(f"/Vornix-{version}.msi"), entry["InstallerUrl"])
            self.assertEqual(entry["InstallerSha256"], hashlib.sha256(installer_bytes).hexdigest().upper())
        self.assertEqual(root["InstallerType"], "msi")

    def check_fields(self, fields):
        for name, value in fields.items():
            if name in FIELDS:
                pattern, longest = FIELDS[name]
                self.assertRegex(str(value), pattern, name)
                self.assertLessEqual(len(str(value)), longest, name)
            if name in ENUMS:
                self.assertIn(value, ENUMS[name], name)
        self.assertLessEqual(set(fields.get("InstallModes", [])), INSTALL_MODES)
        tags = fields.get("Tags", [])
        self.assertLessEqual(len(tags), 16)
        self.assertTrue(all(re.fullmatch(r"\S{1,40}", t) for t in tags), tags)

    def test_the_written_manifests_hold_what_the_schema_requires(self):
        with tempfile.TemporaryDirectory() as out:
            msi = pathlib.Path(out, "Vornix-9.8.7.msi")
            msi.write_bytes(b"an installer")
            written = subprocess.run(
                [sys.executable, str(WRITER), "9.8.7", str(msi), "{11111111-2222-3333-4444-555555555555}",
                 "https://github.com/owner/vornix/releases/download/v{version}/", out],
                capture_output=True, text=True, check=True)
            folder = pathlib.Path(written.stdout.strip())
            self.assertEqual(folder, pathlib.Path(out, "manifests", "v", "VornixAuthors", "Vornix", "9.8.7"))
            manifests = load(folder)
            self.assert_valid(manifests, "9.8.7", b"an installer")
            self.assertEqual(manifests["installer"]["Installers"][0]["InstallerUrl"],
                             "https://github.com/owner/vornix/releases/download/v9.8.7/Vornix-9.8.7.msi")

    def test_an_address_that_is_not_https_is_refused(self):
        with tempfile.TemporaryDirectory() as out:
            result = subprocess.run([sys.executable, str(WRITER), "1.0.0", __file__, "{X}", "ftp://a/{version}/", out],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 2)
            self.assertEqual(list(pathlib.Path(out).iterdir()), [])

    @unittest.skipUnless(os.environ.get("DIST") and pathlib.Path(os.environ.get("DIST", "."), "winget").is_dir(),
                         "no release manifests (DIST/winget)")
    def test_the_releases_manifests_carry_its_installer(self):
        dist = pathlib.Path(os.environ["DIST"])
        [folder] = list((dist / "winget" / "manifests" / "v" / "VornixAuthors" / "Vornix").iterdir())
        version = folder.name
        self.assert_valid(load(folder), version, (dist / f"Vornix-{version}.msi").read_bytes())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
