"""The harness's own guards, without Wine or a display: a program that hangs ends the test with a
message naming it, the time-out scale stretches every wait, a prefix the tests did not make is
left alone, and resource_ids reads the header.
"""

import os
import sys
import tempfile
import time
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import resource_ids  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


class HarnessTest(unittest.TestCase):
    def test_a_program_that_hangs_is_killed_and_named(self):
        start = time.monotonic()
        with self.assertRaises(e2e.ProgramTimeout) as raised:
            e2e.run(["sleep", "30"], timeout=0.3)
        self.assertLess(time.monotonic() - start, 10)
        self.assertEqual(str(raised.exception), "sleep 30 did not end within 0.3 s")
        # A failing program fails the test too, with its status and error output.
        with self.assertRaises(AssertionError) as failed:
            e2e.run(["sh", "-c", "echo broken >&2; exit 3"])
        self.assertEqual(str(failed.exception), "sh -c echo broken >&2; exit 3 failed with status 3: broken")

    def test_the_scale_stretches_every_time_out(self):
        cases = (("", 1.0), ("2.5", 2.5), (" 3 ", 3.0))
        for text, scale in cases:
            with self.subTest(text=text), mock.patch.dict(os.environ, {"VORNIX_TIMEOUT_SCALE": text}):
                self.assertEqual(e2e._timeout_scale(), scale)
        for text in ("0", "-1", "fast", "nan", "inf"):
            with self.subTest(text=text), mock.patch.dict(os.environ, {"VORNIX_TIMEOUT_SCALE": text}):
                with self.assertRaises(SystemExit):
                    e2e._timeout_scale()
        with mock.patch.object(e2e, "TIMEOUT_SCALE", 4.0):
            self.assertEqual(e2e.scaled(2.5), 10.0)
            start = time.monotonic()
            self.assertFalse(e2e.wait_until(lambda: False, timeout=0.1, interval=0.01))
            self.assertGreaterEqual(time.monotonic() - start, 0.4)
            with self.assertRaises(e2e.ProgramTimeout) as raised:
                e2e.run(["sleep", "30"], timeout=0.1)
            self.assertIn("within 0.4 s", str(raised.exception))

    def test_wait_until_gives_the_first_true_value(self):
        values = iter([None, 0, "found", "later"])
        self.assertEqual(e2e.wait_until(lambda: next(values), timeout=5, interval=0), "found")

    def test_a_prefix_these_tests_did_not_make_is_left_alone(self):
        from own_prefix import MARKER, OwnPrefix
        with tempfile.TemporaryDirectory() as build:
            foreign = os.path.join(build, "theirs", "prefix")
            os.makedirs(foreign)
            with open(os.path.join(foreign, "user.reg"), "w") as f:
                f.write("someone's settings")
            other_arch = os.path.join(build, "other-arch", "prefix")
            os.makedirs(other_arch)
            with open(os.path.join(other_arch, MARKER), "w") as f:
                f.write("win64\n")
            with mock.patch.dict(os.environ, {"VORNIX_BUILD": build, "WINEARCH": "win32", "WINEPREFIX": "/mine"}):
                for name, says in (("theirs", "was not made by these tests"), ("other-arch", "win64 prefix")):
                    with self.subTest(name=name):
                        with self.assertRaises(AssertionError) as refused:
                            OwnPrefix(name).__enter__()
                        self.assertIn(says, str(refused.exception))
                        self.assertEqual(os.environ["WINEPREFIX"], "/mine")
            self.assertEqual(sorted(os.listdir(foreign)), ["user.reg"])
        with mock.patch.dict(os.environ, {"VORNIX_BUILD": ""}):
            with self.assertRaises(AssertionError):
                OwnPrefix("anywhere")

    def test_resource_ids_come_from_the_header(self):
        self.assertEqual(resource_ids.IDC_SPEED, 1002)
        self.assertEqual(resource_ids.SAVER_WINDOW_CLASS, "ScrClass")
        with tempfile.TemporaryDirectory() as folder:
            bad = os.path.join(folder, "resource.h")
            with open(bad, "w") as f:
                f.write("#define GOOD 1\n#define BAD (1 + 2)\n")
            with self.assertRaises(ValueError) as raised:
                resource_ids.read(bad)
        self.assertIn(":2: not a plain #define", str(raised.exception))


if __name__ == "__main__":
    unittest.main(verbosity=2)
