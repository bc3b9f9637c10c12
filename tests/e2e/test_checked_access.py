"""A failed checked access ends a Windows program of this build at once and quietly: exit status 3,
no box, and never through the C runtime's abort, which on Windows can show a "Runtime Error" box
or start error reporting. The lattice stop still logs its reason and ends with status 0."""

import os
import re
import unittest

import vornix_e2e as vx
import platform_fixtures as fx

PROGRAM = fx.fixture("CheckedAccess.exe")
# Wine's C runtime channel traces every call of its abort.
RUNTIME_ABORT = "trace:msvcrt:abort"
BOX_CLASS = "#32770"


class CheckedAccessTest(unittest.TestCase):
    def run_failure(self, what):
        program = vx.Saver(what, exe=PROGRAM, env={"WINEDEBUG": "-all,+msvcrt"})
        self.addCleanup(program.kill)
        status = program.wait_exit(20)
        self.assertIsNotNone(status, "%s: still running (a box waiting for an answer?): %s" %
                             (what, vx.windows(BOX_CLASS)))
        self.assertEqual(vx.windows(BOX_CLASS), [], what)
        return status, program.stderr_text()

    def test_each_checked_access_failure_ends_quietly_with_status_3(self):
        for what in ("matrix", "lattice", "vector", "terminate"):
            with self.subTest(what):
                status, log = self.run_failure(what)
                self.assertEqual(status, 3)
                self.assertFalse(RUNTIME_ABORT in log, "the C runtime's abort was called")

    def test_the_lattice_stop_logs_its_reason_and_ends_with_status_0(self):
        path = os.path.join(vx.drive_c(), "temp", "vornix.txt")
        kept = open(path, "rb").read() if os.path.exists(path) else None
        self.addCleanup(lambda: self.restore(path, kept))
        status, log = self.run_failure("stop")
        self.assertEqual(status, 0)
        self.assertFalse(RUNTIME_ABORT in log, "the C runtime's abort was called")
        with open(path, "rb") as f:
            self.assertEqual(f.read(), b"Hypercube Check failed\r\n")

    def test_the_saver_takes_no_abort_from_the_c_runtime(self):
        # The import table, as the cross binutils list it: "<hint>  <ordinal>  <name>" per function.
        listing = vx.run(["x86_64-w64-mingw32-objdump", "-p", vx.SCR]).stdout.decode("latin-1")
        imported = re.findall(r"^\s+[0-9a-f]+\s+\d+\s+(\S+)$", listing, re.M)
        self.assertIn("_exit", imported)
        self.assertNotIn("abort", imported)

    @staticmethod
    def restore(path, kept):
        if kept is None:
            if os.path.exists(path):
                os.unlink(path)
        else:
            with open(path, "wb") as f:
                f.write(kept)


if __name__ == "__main__":
    unittest.main()
