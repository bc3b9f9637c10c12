"""The Windows zip's README.txt (docs/README-windows.txt), the only page a Windows user gets, kept
in step with what it describes: every control of the Visual page (resources/Dialogs.rc), every
steering key (input/SteeringKeys.cpp, and the README's table of them, as the web zip's README.txt,
the page's key line and the manual page list them too), the installer and the
ways it is used, in plain ASCII lines that Notepad shows whole.

Usage: test_windows_readme.py [unittest options]"""

import pathlib
import re
import sys
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
TEXT = (SOURCE / "docs" / "README-windows.txt").read_text()


def section(title):
    """The lines of TEXT under an upper-case title, up to the next one."""
    m = re.search(rf"^{title}\n(.*?)(?=^[A-Z][A-Z ]+\n|\Z)", TEXT, re.M | re.S)
    if not m:
        raise AssertionError(f"README.txt has no section {title}")
    return m.group(1)


def words(text):
    return " ".join(text.split())


def visual_page_labels():
    rc = (SOURCE / "resources" / "Dialogs.rc").read_text()
    page = re.search(r"^DLG_OPTIONS .*?^BEGIN\n(.*?)^END", rc, re.M | re.S).group(1)
    return [t for t in re.findall(r'^\s*(?:GROUPBOX|AUTOCHECKBOX|AUTORADIOBUTTON|LTEXT)\s+"([^"]*)"', page, re.M) if t]


def keys_listed(keys_section):
    """The keys at the start of the lines of the key list: "F / S   faster" gives F and S."""
    keys = set()
    for line in keys_section.splitlines():
        if not line.startswith("  ") or line.startswith("   "):
            continue
        for token in line.split():
            if token != "/" and not re.fullmatch(r"[A-Z0-9]", token):
                break
            keys.add(token)
    return keys - {"/"}


class WindowsReadmeTest(unittest.TestCase):
    def test_it_names_every_control_of_the_visual_page(self):
        configure = words(section("CONFIGURE"))
        labels = visual_page_labels()
        self.assertGreater(len(labels), 10, "the Visual page's controls were not found")
        for label in labels:
            self.assertIn(label, configure, f"the Visual page's \"{label}\" is not described")
        self.assertIn("drag", configure)

    def test_it_lists_the_steering_keys_of_the_saver_and_of_the_readme(self):
        listed = keys_listed(section("KEYS WHILE IT RUNS"))
        code = (SOURCE / "input" / "SteeringKeys.cpp").read_text()
        # The keys of the motion (case 'B':) and those that turn a setting over ({'G', SettingRow(...)}).
        steering = set(re.findall(r"case '(.)':", code)) | set(re.findall(r"\{'(.)', SettingRow", code))
        self.assertTrue(steering, "no steering keys found")
        self.assertEqual(listed, steering)
        readme = (SOURCE / "README.md").read_text()
        table = readme[readme.index("| key | does |"):]
        table = table[:table.index("\n\n")]
        self.assertEqual(set(re.findall(r"`(.)`", table)), steering)
        # The other lists of them: the web zip's README.txt, the page's own line and the manual page.
        web_readme = (SOURCE / "docs" / "README-web.txt").read_text()
        web_keys = re.search(r"^KEYS\n(.*?)(?=^[A-Z][A-Z ]+\n|\Z)", web_readme, re.M | re.S).group(1)
        self.assertEqual(keys_listed(web_keys), steering, "README-web.txt")
        page = (SOURCE / "web" / "index.html").read_text()
        self.assertEqual(set(re.findall(r"<kbd>(.)</kbd>", page)), steering, "web/index.html")
        manual = (SOURCE / "linux" / "vornix.6").read_text()
        keys_line = words(manual[manual.index("steering keys work too"):].split("\n.", 1)[0])
        self.assertEqual({k for k in steering if not re.search(rf"(^|[ ,:]){k}( |,|$)", keys_line)}, set(), "vornix.6")

    def test_it_says_which_keys_end_the_saver(self):
        keys = words(section("KEYS WHILE IT RUNS"))
        self.assertIn("Any other key", keys)
        # System keys arrive as WM_SYSKEYDOWN, which the saver leaves alone.
        self.assertIn("Alt, the Alt combinations and F10 do not end it", keys)

    def test_it_leads_with_the_installer_and_says_where_right_click_install_runs_from(self):
        install = words(section("INSTALL"))
        self.assertTrue(install.startswith("To keep it: run the installer, Vornix-<version>.msi"), install)
        for words_of_it in ("msiexec /i Vornix-<version>.msi /qn", "SETSAVER=1",
                            "runs the saver from where the file lies"):
            self.assertIn(words_of_it, install)
        self.assertIn("REMOVESETTINGS=1", words(section("UNINSTALL")))
        self.assertLess(TEXT.index("\nINSTALL\n"), TEXT.index("\nFILES\n"))

    def test_it_is_ascii_in_lines_notepad_shows_whole(self):
        TEXT.encode("ascii")
        for number, line in enumerate(TEXT.splitlines(), 1):
            self.assertLessEqual(len(line), 76, f"line {number} is too long")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
