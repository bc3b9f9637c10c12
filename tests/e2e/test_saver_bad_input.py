"""Hostile command lines and malformed stored settings: no crash, exit status 0, nothing written."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402

SAVER_SUBKEY = r"Software\Lumasave\Vornix"
DISMISS_SUBKEY = r"Software\Microsoft\Windows\CurrentVersion\Screen Savers"
VISUAL_NAMES = ("opaque", "shape", "cube", "3d", "speed")

REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ, REG_QWORD = 0, 1, 2, 3, 4, 7, 11

# Command lines that must end at once without a window. None of them names a mode that shows
# something (s, c, a, u, or no argument).
HOSTILE_COMMAND_LINES = [
    ["/x"],
    ["-"],
    ["/"],
    ["//s"],
    ["/ s"],
    ["/p"],
    ["/p", "0"],
    ["/p", "-1"],
    ["/p", "-2147483648"],
    ["/p", "4294967297"],
    ["/p", "99999999999999999999999999999999"],
    ["/l:::::::", "12abc"],
    ["/p", "scrprev2"],
    ["/P:", "\t\t7"],
    ["/p", "\u00e9\u00e8"],
    ["/x" + "y" * 30000],
    ["/p", "9" * 20000],
    ["/p", ":" * 20000],
    ["/" * 20000],
]

# Malformed values for the visual settings: every type, with lengths around and far beyond the
# four bytes of a number.
BAD_VALUES = [
    (REG_DWORD, b""),
    (REG_DWORD, b"\xff"),
    (REG_DWORD, b"\xff\xff"),
    (REG_DWORD, b"\x05\x00\x00\x00\x07\x00\x00\x00"),
    (REG_DWORD, b"\xff\xff\xff\xff"),
    (REG_QWORD, b"\x01\x00\x00\x00\x00\x00\x00\x80"),
    (REG_SZ, b""),
    (REG_SZ, b"simplex"),  # no terminating zero
    (REG_SZ, b"brick" * 1000 + b"\x00"),
    (REG_BINARY, bytes(range(256)) * 20),
    (REG_MULTI_SZ, b"brick\x00cube\x00\x00"),
    (REG_EXPAND_SZ, b"%PATH%\x00"),
    (REG_NONE, b"\x01\x00\x00\x00"),
]


def reg_set(subkey, name, kind, data):
    e2e.driver("regset", subkey, name, kind, data.hex() or "-")


def reg_dump(subkey):
    """The values of a key as {name: (type, hex)}, or None when the key does not exist."""
    result = e2e.run_windows_program([e2e.DRIVER, "regdump", subkey])
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.splitlines():
        name, kind, data = line.rsplit(" ", 2)
        values[name] = (int(kind), data)
    return values


class BadInputTest(unittest.TestCase):
    def setUp(self):
        e2e.clean_saver_settings()
        s.park_mouse(5, 5)

    def snapshot(self):
        return {k: reg_dump(k) for k in (SAVER_SUBKEY, DISMISS_SUBKEY)}

    def test_hostile_command_lines_end_quietly(self):
        s.store_visual_settings(opaque=0, speed=3, rotate3d=1)
        s.store_dismissal(threshold=7, delay=30)
        before = self.snapshot()
        for args in HOSTILE_COMMAND_LINES:
            label = " ".join(a if len(a) < 40 else a[:20] + "...(%d)" % len(a) for a in args)
            with self.subTest(label):
                run = s.SaverRun(*args)
                with run:
                    self.assertEqual(run.wait_exit(timeout=20), 0)
                    self.assertEqual(s.list_windows(), [])
        self.assertEqual(self.snapshot(), before)

    def test_malformed_visual_settings_still_show_a_picture(self):
        # Each run gives the five values five different malformed values, so that over the runs
        # every value meets every malformation.
        for run_number in range(len(BAD_VALUES)):
            chosen = {name: BAD_VALUES[(run_number + i) % len(BAD_VALUES)] for i, name in enumerate(VISUAL_NAMES)}
            label = ", ".join("%s=%d:%d bytes" % (n, k, len(d)) for n, (k, d) in chosen.items())
            with self.subTest(label):
                e2e.reg_delete(e2e.SAVER_KEY)
                for name, (kind, data) in chosen.items():
                    reg_set(SAVER_SUBKEY, name, kind, data)
                before = self.snapshot()
                run, _ = s.start_saver("/s")
                with run:
                    s.wait_for_picture(timeout=10)
                    self.assertNotEqual(s.colours(e2e.screenshot()), {s.BLACK})
                    self.assertTrue(run.stays_running(0.5))
                    e2e.key("Escape")
                    self.assertEqual(run.wait_exit(), 0)
                self.assertEqual(self.snapshot(), before)


if __name__ == "__main__":
    unittest.main()
