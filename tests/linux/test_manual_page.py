"""The manual page linux/vornix.6: groff formats it without a warning, it has the sections of a
screen-saver program's manual page, it describes every option that `vornix --help` lists, and its
synopsis never breaks an option's name across lines, however narrow the page."""

import os
import pathlib
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

PAGE = pathlib.Path(__file__).resolve().parents[2] / "linux" / "vornix.6"
SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "EXIT STATUS", "SEE ALSO"]


def section(source, name):
    return source.split(f".SH {name}\n", 1)[1].split(".SH ", 1)[0]


class ManualPageTest(unittest.TestCase):
    source = PAGE.read_text()

    def test_groff_formats_it_without_a_warning(self):
        checked = subprocess.run(["groff", "-man", "-ww", "-z", str(PAGE)], capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stderr), (0, ""))

    def test_it_has_the_sections_of_a_manual_page(self):
        self.assertEqual(re.findall(r"^\.SH (.+)$", self.source, re.MULTILINE), SECTIONS)
        self.assertIn("XSCREENSAVER_WINDOW", section(self.source, "ENVIRONMENT"))
        self.assertIn("xscreensaver (1)", section(self.source, "SEE ALSO"))

    def test_it_describes_every_option_that_help_lists(self):
        shown = subprocess.run([xs.VORNIX, "--help"], capture_output=True, text=True, timeout=10)
        self.assertEqual(shown.returncode, 0)
        listed = set(re.findall(r"(?<![\w-])--?([a-z0-9][a-z0-9-]*)", shown.stdout))
        self.assertIn("root", listed)
        # Only the options section counts: an option that the synopsis alone names is not described.
        options = section(self.source, "OPTIONS").replace("\\-", "-")
        described = set(re.findall(r"^\.(?:B|BI|BR) +--?([a-z0-9][a-z0-9-]*)", options, re.MULTILINE))
        self.assertEqual(sorted(listed - described), [])

    def test_the_synopsis_breaks_no_option_name_at_any_width(self):
        shown = subprocess.run([xs.VORNIX, "--help"], capture_output=True, text=True, timeout=10).stdout
        names = set(re.findall(r"(?<![\w-])(--?[a-z0-9][a-z0-9-]*)", shown)) - {"-"}
        for width in (30, 45, 80):
            with self.subTest(width=width):
                page = subprocess.run(["groff", "-man", "-Tutf8", "-P-cbou", f"-rLL={width}n", str(PAGE)],
                                      capture_output=True, text=True, check=True).stdout
                synopsis = page.split("SYNOPSIS\n", 1)[1].split("\nDESCRIPTION", 1)[0]
                lines = [line.strip() for line in synopsis.splitlines() if line.strip()]
                self.assertFalse([line for line in lines if line.endswith("-")], "a name broken at a hyphen")
                # Every option of the synopsis stands whole on one of its lines.
                words = set(re.findall(r"--?[a-z0-9][a-z0-9-]*", " ".join(lines)))
                self.assertEqual(sorted(n for n in names if n.lstrip("-") not in {w.lstrip("-") for w in words}), [])


if __name__ == "__main__":
    unittest.main()
