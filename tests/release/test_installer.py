"""The release's Windows installer, Vornix-<version>.msi, run by Wine's msiexec as a package manager
runs it: silent install into the Windows folder (the 32-bit saver on 32-bit Windows, the 64-bit one
on 64-bit Windows), the installed saver drawing with /s, the entry in the installed programs, the
current screen saver with SETSAVER=1, an upgrade from an older version in place, and an uninstall
that leaves nothing of its own and keeps the user's settings unless REMOVESETTINGS=1.

Usage: scripts/with-wine.sh [--arch win64] STATE_DIR python3 tests/release/test_installer.py
  DIST          the folder of the release files (default dist/ in the source tree)
  VXDRIVER      the window driver of the win32 test build, for the drawing test
  VORNIX_BUILD  the build folder (default build/ in the source tree)
The prefix is left as it was found: every test uninstalls what it installed."""

import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "tests" / "e2e"))
import vornix_e2e as vx  # noqa: E402

DIST = pathlib.Path(os.environ.get("DIST", SOURCE / "dist"))
BUILD = pathlib.Path(os.environ.get("VORNIX_BUILD", SOURCE / "build"))
DESKTOP = r"HKCU\Control Panel\Desktop"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
OLDER = "1.0.0"


def version():
    text = (SOURCE / "CMakeLists.txt").read_text()
    return re.search(r"^project\(Vornix VERSION ([0-9.]+)", text, re.M).group(1)


def msiexec(*args):
    result = vx.run_windows_program(["msiexec", *args, "/qn"], timeout=120)
    if result.returncode != 0:
        raise AssertionError("msiexec %s: status %d %s" % (" ".join(args), result.returncode, result.stdout + result.stderr))


def installed_entries():
    """The installed programs named Vornix, in both registry views: {product code: values}."""
    entries = {}
    for view in ("/reg:32", "/reg:64"):
        result = vx.run_windows_program(["reg", "query", UNINSTALL, "/s", view])
        key = None
        for line in result.stdout.splitlines():
            line = line.rstrip("\r")
            if line.startswith("HKEY_"):
                key = line.rsplit("\\", 1)[-1]
            m = re.match(r"^\s+(\S+)\s+(REG_\w+)\s*(.*)$", line)
            if key and m:
                entries.setdefault(key, {})[m.group(1)] = m.group(3)
    return {k: v for k, v in entries.items() if v.get("DisplayName") == "Vornix"}


class InstallerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.msi = DIST / f"Vornix-{version()}.msi"
        cls.work = pathlib.Path(tempfile.mkdtemp())
        win64 = os.environ.get("WINEARCH") == "win64"
        with zipfile.ZipFile(DIST / f"Vornix-{version()}-windows.zip") as z:
            cls.saver = z.read("Vornix64.scr" if win64 else "Vornix.scr")
            other = cls.other = z.read("Vornix.scr" if win64 else "Vornix64.scr")
        # An older version whose saver is the other build, so that an upgrade shows in the file.
        (cls.work / "other.scr").write_bytes(other)
        (cls.work / "saver.scr").write_bytes(cls.saver)
        old32, old64 = ("saver.scr", "other.scr") if win64 else ("other.scr", "saver.scr")
        cls.older = cls.work / f"Vornix-{OLDER}.msi"
        subprocess.run(["bash", str(SOURCE / "packaging" / "windows" / "make-msi.sh"), OLDER,
                        str(cls.work / old32), str(cls.work / old64), str(cls.older)], check=True, timeout=120)
        cls.target = pathlib.Path(vx.drive_c(), "windows", "Vornix.scr")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def setUp(self):
        self.assertFalse(self.target.exists(), f"{self.target} is there before the install")
        self.assertEqual(installed_entries(), {})
        vx.reg_delete(DESKTOP, "SCRNSAVE.EXE")
        vx.reg_add(vx.SAVER_KEY, "shape", "REG_DWORD", 2)
        self.addCleanup(vx.reg_delete, vx.SAVER_KEY)
        self.addCleanup(vx.reg_delete, DESKTOP, "SCRNSAVE.EXE")

    def install(self, msi, *properties):
        msiexec("/i", str(msi), *properties)
        self.addCleanup(self.remove_leftovers)

    def remove_leftovers(self):
        for code in installed_entries():
            msiexec("/x", code)

    def assert_installed(self, saver):
        digest = lambda data: hashlib.sha256(data).hexdigest()  # noqa: E731
        self.assertEqual(digest(self.target.read_bytes()), digest(saver), "not the saver expected")

    def assert_nothing_left(self):
        self.assertFalse(self.target.exists(), "the saver is still in the Windows folder")
        self.assertEqual(installed_entries(), {})

    def test_a_silent_install_puts_a_drawing_saver_where_the_settings_look_and_the_entry_removes_it(self):
        self.install(self.msi)
        self.assert_installed(self.saver)
        [(code, entry)] = installed_entries().items()
        self.assertEqual((entry["DisplayVersion"], entry["Publisher"]), (version(), "the Vornix authors"))
        self.assertRegex(entry["UninstallString"], r"(?i)^msiexec\.exe /x\{[0-9A-F-]+\}$")
        self.assertIsNone(vx.reg_query(DESKTOP, "SCRNSAVE.EXE"), "the saver was chosen without SETSAVER")

        drawn = subprocess.run(
            [sys.executable, str(SOURCE / "tests" / "e2e" / "test_saver_fullscreen.py"),
             "FullScreenTest.test_opaque_start_position_shows_three_lit_faces"],
            env={**os.environ, "VORNIX_SCR": str(self.target), "VORNIX_BUILD": str(BUILD),
                 "VXDRIVER": os.environ.get("VXDRIVER", str(BUILD / "win32" / "tests" / "driver" / "vxdriver.exe"))},
            capture_output=True, text=True, timeout=600)
        self.assertEqual(drawn.returncode, 0, drawn.stdout + drawn.stderr)

        vx.reg_add(vx.SAVER_KEY, "shape", "REG_DWORD", 2)
        # The entry's own command, as Settings > Apps runs it.
        msiexec("/x", code)
        self.assert_nothing_left()
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "shape"), ("REG_DWORD", "0x2"), "the settings went")

    def test_setsaver_chooses_it_and_the_uninstall_clears_the_choice_only_while_it_is_vornix(self):
        chosen = ("REG_SZ", r"C:\windows\Vornix.scr")
        self.install(self.msi, "SETSAVER=1")
        self.assertEqual(vx.reg_query(DESKTOP, "SCRNSAVE.EXE"), chosen)
        msiexec("/x", str(self.msi))
        self.assert_nothing_left()
        self.assertIsNone(vx.reg_query(DESKTOP, "SCRNSAVE.EXE"))

        other = r"C:\windows\system32\other.scr"
        self.install(self.msi, "SETSAVER=1")
        vx.reg_add(DESKTOP, "SCRNSAVE.EXE", "REG_SZ", other)
        msiexec("/x", str(self.msi))
        self.assert_nothing_left()
        self.assertEqual(vx.reg_query(DESKTOP, "SCRNSAVE.EXE"), ("REG_SZ", other))

    def test_an_older_version_is_replaced_in_place_keeping_the_choice_and_the_settings(self):
        self.install(self.older, "SETSAVER=1")
        self.assert_installed(self.other)
        self.assertEqual([e["DisplayVersion"] for e in installed_entries().values()], [OLDER])
        self.install(self.msi)
        self.assert_installed(self.saver)
        self.assertEqual([e["DisplayVersion"] for e in installed_entries().values()], [version()])
        self.assertEqual(vx.reg_query(DESKTOP, "SCRNSAVE.EXE"), ("REG_SZ", r"C:\windows\Vornix.scr"))
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "shape"), ("REG_DWORD", "0x2"))
        # A newer one installed is not replaced by an older one.
        older = vx.run_windows_program(["msiexec", "/i", str(self.older), "/qn"], timeout=120)
        self.assertNotEqual(older.returncode, 0)
        self.assert_installed(self.saver)

    def test_removesettings_takes_the_settings_too(self):
        self.install(self.msi)
        msiexec("/x", str(self.msi), "REMOVESETTINGS=1")
        self.assert_nothing_left()
        self.assertFalse(vx.reg_key_exists(vx.SAVER_KEY), "the settings stayed")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
