"""The release files in dist/ (scripts/release.sh), checked as a user gets them: the checksums
hold; the web zip's folder, opened as a file and served as it is by a static server, runs the
page in headless Chromium, and its manifests for the wallpaper programs name its files; the zip holds the two savers, stripped (the build folder keeps them whole), and the two
texts with CRLF line ends, and its own Vornix.scr draws the start picture under Wine; the Debian
package holds the files where xscreensaver and Debian look, depends on the shared libraries the
program links, and its program is hardened and, unpacked into a scratch root, passes the daemon
test.

Usage: test_release.py [unittest options]
  DIST     the folder of the release files (default dist/ in the source tree)
  VXDRIVER the window driver of the win32 test build, for the end-to-end test under Wine
  VORNIX_BUILD  the build folder (default build/ in the source tree), whose wine32 prefix it uses
Run as root, like the daemon test it runs (scripts/test.sh does)."""

import gzip
import json
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]
DIST = pathlib.Path(os.environ.get("DIST", SOURCE / "dist"))
BUILD = pathlib.Path(os.environ.get("VORNIX_BUILD", SOURCE / "build"))


def version():
    text = (SOURCE / "CMakeLists.txt").read_text()
    return re.search(r"^project\(Vornix VERSION ([0-9.]+)", text, re.M).group(1)


def run(*args, **kwargs):
    return subprocess.run(list(args), check=True, capture_output=True, text=True, timeout=600, **kwargs)


def symbols_and_debugging(data):
    """The number of COFF symbols of a PE file and the names of its debugging sections (.debug_*).
    A name longer than eight characters is "/" and its offset in the string table, which follows
    the symbols."""
    pe = int.from_bytes(data[0x3C:0x40], "little")
    _, sections, _, symbol_table, symbols, optional = struct.unpack_from("<HHIIIH", data, pe + 4)
    strings = symbol_table + 18 * symbols
    table = pe + 24 + optional
    names = []
    for i in range(sections):
        name = data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("latin-1")
        if name.startswith("/"):
            at = strings + int(name[1:])
            name = data[at:data.index(b"\0", at)].decode("latin-1")
        names.append(name)
    return symbols, [n for n in names if n.startswith(".debug")]


class ReleaseTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        v = version()
        cls.zip = DIST / f"Vornix-{v}-windows.zip"
        cls.msi = DIST / f"Vornix-{v}.msi"
        cls.deb = DIST / f"vornix_{v}_amd64.deb"
        cls.source = DIST / f"Vornix-{v}-source.tar.gz"
        cls.web = DIST / f"Vornix-{v}-web.zip"

    def test_the_checksums_hold_for_the_five_files(self):
        listed = (DIST / "SHA256SUMS").read_text().split()[1::2]
        self.assertEqual(sorted(listed), sorted(p.name for p in (self.zip, self.msi, self.deb, self.source, self.web)))
        run("sha256sum", "-c", "--strict", "SHA256SUMS", cwd=DIST)

    def test_the_source_archive_is_the_tree_under_one_folder(self):
        names = run("tar", "-tzf", str(self.source)).stdout.split()
        top = f"vornix-{version()}/"
        self.assertTrue(all(n.startswith(top) for n in names))
        for path in ("LICENSE", "CMakeLists.txt", "scripts/release.sh"):
            self.assertTrue(top + path in names, f"{top + path} is not in the archive")

    def test_the_zip_holds_the_savers_and_texts_for_notepad(self):
        with zipfile.ZipFile(self.zip) as z:
            self.assertEqual(sorted(z.namelist()), ["LICENSE.txt", "README.txt", "Vornix.scr", "Vornix64.scr"])
            for text in ("README.txt", "LICENSE.txt"):
                data = z.read(text)
                self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), f"{text} has a bare line feed")
                data.decode("ascii")
            self.assertIn(b"MIT License", z.read("LICENSE.txt"))
            for scr, machine in (("Vornix.scr", 0x14C), ("Vornix64.scr", 0x8664)):
                data = z.read(scr)
                pe = int.from_bytes(data[0x3C:0x40], "little")
                self.assertEqual(data[pe:pe + 4], b"PE\0\0", scr)
                self.assertEqual(int.from_bytes(data[pe + 4:pe + 6], "little"), machine, scr)

    def test_the_zips_savers_are_stripped_and_the_builds_are_kept_whole(self):
        built = {"Vornix.scr": BUILD / "ship" / "win32" / "shell" / "Vornix.scr",
                 "Vornix64.scr": BUILD / "ship" / "win64" / "shell" / "Vornix64.scr"}
        with zipfile.ZipFile(self.zip) as z:
            for scr, path in built.items():
                with self.subTest(scr=scr):
                    self.assertEqual(symbols_and_debugging(z.read(scr)), (0, []))
                    symbols, _ = symbols_and_debugging(path.read_bytes())
                    self.assertGreater(symbols, 0, f"{path} lost its symbols")

    def test_the_zips_saver_draws_the_start_picture_under_wine(self):
        driver = os.environ.get("VXDRIVER", str(BUILD / "win32" / "tests" / "driver" / "vxdriver.exe"))
        self.assertTrue(os.path.isfile(driver), f"{driver} is missing: build the win32 tree first")
        with tempfile.TemporaryDirectory() as folder:
            with zipfile.ZipFile(self.zip) as z:
                z.extract("Vornix.scr", folder)
            test = SOURCE / "tests" / "e2e" / "test_saver_fullscreen.py"
            result = subprocess.run(
                # The Wine state of the win32 tests, so that no second prefix is made.
                ["bash", str(SOURCE / "scripts" / "with-wine.sh"), str(BUILD / "wine32"),
                 sys.executable, str(test), "FullScreenTest.test_opaque_start_position_shows_three_lit_faces"],
                env={**os.environ, "VORNIX_SCR": os.path.join(folder, "Vornix.scr"), "VXDRIVER": driver,
                     "VORNIX_BUILD": str(BUILD)},
                capture_output=True, text=True, timeout=600)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_web_zips_folder_runs_as_a_file_and_served_with_what_wallpaper_programs_read(self):
        folder_name = f"Vornix-{version()}-web"
        with zipfile.ZipFile(self.web) as z:
            self.assertEqual(sorted(z.namelist()), sorted(f"{folder_name}/{name}" for name in (
                "", "index.html", "vornix-page.js", "vornix-panel.js", "vornix-wake.js", "vornix-offline.js",
                "vornix-shape-file.js",
                "vornix.css", "vornix.js", "manifest.webmanifest", "vornix-192.png", "vornix-512.png",
                "project.json", "LivelyInfo.json", "preview.gif", "README.txt", "LICENSE.txt")))
            for text in ("README.txt", "LICENSE.txt"):
                self.assertIn(b"\r\n", z.read(f"{folder_name}/{text}"), text)
            # The fields the wallpaper programs document: a title, the page, its kind and a preview.
            engine = json.loads(z.read(f"{folder_name}/project.json"))
            self.assertEqual((engine["title"], engine["type"], engine["file"]), ("Vornix", "web", "index.html"))
            lively = json.loads(z.read(f"{folder_name}/LivelyInfo.json"))
            self.assertEqual((lively["Title"], lively["Type"], lively["FileName"], lively["AppVersion"]),
                             ("Vornix", 1, "index.html", version()))
            for picture in (engine["preview"], lively["Preview"], lively["Thumbnail"]):
                self.assertTrue(z.read(f"{folder_name}/{picture}").startswith(b"GIF8"), picture)
            with tempfile.TemporaryDirectory() as folder:
                z.extractall(folder)
                site = pathlib.Path(folder, folder_name)
                sys.path.insert(0, str(SOURCE / "tests" / "web"))
                import chromium
                with chromium.StaticServer(site) as server, chromium.Browser(320, 240) as browser:
                    for address in (server.url, (site / "index.html").as_uri()):
                        browser.open(address)
                        browser.wait_for("vornixPage.ticks > 10")
                    self.assertEqual(browser.console, [])

    def test_no_made_up_address_ships(self):
        with tempfile.TemporaryDirectory() as scratch:
            run("dpkg", "-x", str(self.deb), scratch)
            shipped = {str(p): p.read_bytes() for p in pathlib.Path(scratch).rglob("*") if p.is_file()}
        for archive in (self.zip, self.web):
            with zipfile.ZipFile(archive) as z:
                shipped.update({f"{archive.name}/{n}": z.read(n) for n in z.namelist() if not n.endswith("/")})
        shipped[self.msi.name] = self.msi.read_bytes()
        for name, data in shipped.items():
            if name.endswith(".gz"):
                data = gzip.decompress(data)
            for made_up in (b"example.org", b"example.com", b"lumasave.example"):
                self.assertNotIn(made_up, data.lower(), name)

    def test_the_package_holds_the_files_and_depends_on_the_libraries(self):
        files = {line.split()[-1].lstrip(".") for line in run("dpkg-deb", "-c", str(self.deb)).stdout.splitlines()
                 if not line.startswith("d")}
        self.assertEqual(files, {
            "/usr/libexec/xscreensaver/vornix",
            "/usr/share/xscreensaver/config/vornix.xml",
            "/usr/share/man/man6/vornix.6.gz",
            "/usr/share/applications/screensavers/vornix.desktop",
            "/usr/share/doc/vornix/copyright",
            "/usr/share/doc/vornix/changelog.gz",
        })
        field = lambda name: run("dpkg-deb", "-f", str(self.deb), name).stdout.strip()  # noqa: E731
        self.assertEqual(field("Package"), "vornix")
        self.assertEqual(field("Version"), version())
        self.assertEqual(field("Recommends"), "xscreensaver | mate-screensaver")
        # The maintainer is who builds the release, unless the build names one.
        git = lambda key: run("git", "-C", str(SOURCE), "config", key).stdout.strip()  # noqa: E731
        maintainer = os.environ.get("VORNIX_MAINTAINER") or f"{git('user.name')} <{git('user.email')}>"
        self.assertEqual(field("Maintainer"), maintainer)
        depends = {d.split()[0] for d in field("Depends").split(", ")}
        self.assertTrue({"libc6", "libstdc++6", "libx11-6", "libxext6"} <= depends, depends)

    def test_the_packages_program_is_hardened(self):
        with tempfile.TemporaryDirectory() as scratch:
            run("dpkg", "-x", str(self.deb), scratch)
            program = str(pathlib.Path(scratch, "usr/libexec/xscreensaver/vornix"))
            # A program gets the control-flow property note only when every object linked into it
            # has one, and Debian 12's C start files have none: there the check of the note is
            # left out, and the instructions that the protection puts in the code are counted.
            start_files = run("readelf", "-n", "/usr/lib/x86_64-linux-gnu/Scrt1.o").stdout
            note_possible = "IBT, SHSTK" in start_files
            checked = subprocess.run(["hardening-check", *([] if note_possible else ["--nocfprotection"]), program],
                                     capture_output=True, text=True, timeout=60)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            for feature in ("Position Independent Executable", "Stack protected", "Fortify Source functions",
                            "Read-only relocations", "Immediate binding"):
                self.assertRegex(checked.stdout, rf"{feature}: yes", checked.stdout)
            landing_pads = run("objdump", "-d", program).stdout.count("endbr64")
            self.assertGreater(landing_pads, 100, "no control-flow protection in the code")

    def test_the_unpacked_program_runs_under_the_daemon(self):
        with tempfile.TemporaryDirectory() as scratch:
            run("dpkg", "-x", str(self.deb), scratch)
            program = pathlib.Path(scratch, "usr/libexec/xscreensaver/vornix")
            result = subprocess.run(["/usr/bin/python3", str(SOURCE / "tests" / "linux" / "test_daemon.py")],
                                    env={**os.environ, "VORNIX": str(program)}, capture_output=True, text=True,
                                    timeout=300)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
