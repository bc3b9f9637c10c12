"""/a: the password change through MPR.DLL's PwdChangePasswordA, from the system directory only."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import platform_fixtures as pf  # noqa: E402
import vornix_e2e as e2e  # noqa: E402

NOT_FOUND = "MPR.DLL not found: cannot change password."
NO_EXPORT = "PwdChangeProc not found: cannot change password"
CALLED = "PwdChangePasswordA(SCRSAVE, 42, 0, 0)"


def overrides(extra):
    base = os.environ.get("WINEDLLOVERRIDES", "mscoree,mshtml=")
    return {"WINEDLLOVERRIDES": base + ";" + extra}


class PasswordChangeTest(unittest.TestCase):
    def change(self, *args, **options):
        """Runs the saver with /a and the arguments to its end; its trace lines."""
        run = e2e.Saver("/a", *args, **options)
        self.addCleanup(run.kill)
        self.assertEqual(run.wait_exit(timeout=30), 0, run.traces())
        return run.traces()

    def test_the_platform_library_is_called_with_the_key_name_and_the_parent(self):
        pf.install_system_file(self, pf.fixture("mpr-traced", "MPR.DLL"), "mpr.dll")
        traces = self.change("42", env=overrides("mpr=n"))
        self.assertEqual(traces, [CALLED])

    def test_a_library_without_the_export_only_traces(self):
        pf.install_system_file(self, pf.fixture("mpr-without-export", "MPR.DLL"), "mpr.dll")
        self.assertEqual(self.change("42", env=overrides("mpr=n")), [NO_EXPORT])

    def test_without_the_library_the_program_only_traces(self):
        self.assertEqual(self.change("42", env=overrides("mpr=")), [NOT_FOUND])

    def test_wines_own_library_takes_the_call(self):
        traces = self.change("42")
        self.assertNotIn(NOT_FOUND, traces)
        self.assertNotIn(NO_EXPORT, traces)

    def test_copies_beside_the_saver_or_in_the_current_directory_are_not_taken(self):
        traced = pf.fixture("mpr-traced", "MPR.DLL")
        saver = pf.saver_copy(self, (traced, "MPR.DLL"))
        current = pf.planted_folder(self, (traced, "MPR.DLL"))
        traces = self.change("42", exe=saver, cwd=current, env=overrides("mpr=n"))
        self.assertFalse([t for t in traces if t.startswith("PwdChangePasswordA(")], traces)


if __name__ == "__main__":
    unittest.main()
