"""`cmake --install` of the Linux program into a staging folder (DESTDIR) with the prefix /usr:
the program lands where Debian's xscreensaver looks for the programs it runs, its settings
description where the daemon's settings program reads them, the gzipped manual page in section
6, the screensaver entry, the copyright file and changelog, and nothing else is installed."""

import filecmp
import gzip
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
EXPECTED = {
    "usr/libexec/xscreensaver/vornix": None,
    "usr/share/xscreensaver/config/vornix.xml": SOURCE / "linux" / "vornix.xml",
    "usr/share/man/man6/vornix.6.gz": SOURCE / "linux" / "vornix.6",
    "usr/share/applications/screensavers/vornix.desktop": SOURCE / "linux" / "vornix.desktop",
    "usr/share/doc/vornix/copyright": SOURCE / "linux" / "copyright",
    "usr/share/doc/vornix/changelog.gz": None,
}


def build_folder(program):
    """The build tree that made the program: the nearest folder above it with a CMake cache."""
    for folder in pathlib.Path(program).resolve().parents:
        if (folder / "CMakeCache.txt").exists():
            return folder
    raise AssertionError(f"{program} is not in a CMake build tree")


class InstallTest(unittest.TestCase):
    def test_the_files_land_where_xscreensaver_and_debian_look(self):
        with tempfile.TemporaryDirectory() as stage:
            subprocess.run(["cmake", "--install", str(build_folder(xs.VORNIX)), "--prefix", "/usr",
                            "--component", "vornix"], check=True, stdout=subprocess.DEVNULL,
                           env={**os.environ, "DESTDIR": stage})
            installed = {str(p.relative_to(stage)) for p in pathlib.Path(stage).rglob("*") if not p.is_dir()}
            self.assertEqual(installed, set(EXPECTED))
            for path, original in EXPECTED.items():
                target = pathlib.Path(stage, path)
                if path.endswith("/vornix"):
                    self.assertTrue(os.access(target, os.X_OK), f"{path} is not executable")
                elif path.endswith("changelog.gz"):
                    self.assertRegex(gzip.decompress(target.read_bytes()).decode(), r"^vornix \(\d+\.\d+\.\d+\) ")
                elif path.endswith(".gz"):
                    self.assertEqual(gzip.decompress(target.read_bytes()), original.read_bytes(), f"{path} differs")
                else:
                    self.assertTrue(filecmp.cmp(target, original, shallow=False), f"{path} differs")


if __name__ == "__main__":
    unittest.main()
