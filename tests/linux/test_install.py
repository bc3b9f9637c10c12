#!/usr/bin/env python3
"""`cmake --install` of the Linux program: into a staging folder (DESTDIR) with the prefix /usr,
the program lands where Debian's xscreensaver looks for the programs it runs, its settings
description where the daemon's settings program reads them, and the manual page in section 6,
and nothing else is installed.

Usage: test_install.py BUILD_FOLDER SOURCE_FOLDER
"""
import filecmp
import os
import pathlib
import subprocess
import sys
import tempfile

EXPECTED = {
    "usr/libexec/xscreensaver/vornix": None,
    "usr/share/xscreensaver/config/vornix.xml": "linux/vornix.xml",
    "usr/share/man/man6/vornix.6": "linux/vornix.6",
}


def main():
    build, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as stage:
        subprocess.run(["cmake", "--install", str(build), "--prefix", "/usr", "--component", "vornix"],
                       check=True, stdout=subprocess.DEVNULL, env={**os.environ, "DESTDIR": stage})
        installed = {str(p.relative_to(stage)) for p in pathlib.Path(stage).rglob("*") if not p.is_dir()}
        assert installed == set(EXPECTED), f"installed {sorted(installed)}"
        for path, original in EXPECTED.items():
            target = pathlib.Path(stage, path)
            if original is None:
                assert os.access(target, os.X_OK), f"{path} is not executable"
            else:
                assert filecmp.cmp(target, source / original, shallow=False), f"{path} differs"
    print("installed:", ", ".join(sorted(EXPECTED)))


if __name__ == "__main__":
    main()
