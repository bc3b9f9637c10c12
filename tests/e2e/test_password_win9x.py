"""/s on Windows 9x: closing asks PASSWORD.CPL, which only the system directory may supply."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import platform_fixtures as pf  # noqa: E402
import resource_ids as rid  # noqa: E402
import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402

START = (500, 400)
MOUSE_CLOSE = "WM_MOUSEMOVE: gone beyond threshold, sending close"
MAYBE = "WM_CLOSE: maybe we need a password"
NO_LIBRARY = "Unable to load PASSWORD.CPL. Aborting"
NO_EXPORT = "Unable to get VerifyPwProc address. Aborting"
ABOUT_TO_CALL = "About to call VerifyPwProc"
FAILED = "WM_CLOSE: but failed password, so doing nothing"
DESTROY = "WM_CLOSE: doing a DestroyWindow"
REJECTED = "VerifyScreenSavePwd(%s) -> 0" % rid.SAVER_WINDOW_CLASS
ACCEPTED = "VerifyScreenSavePwd(%s) -> 1" % rid.SAVER_WINDOW_CLASS
ARROW_DURING_PROMPT = "Cursor during VerifyScreenSavePwd: shown"


def after_prompt(run):
    """The trace from the first close attempt on, without the close requests that come with it."""
    traces = run.traces()
    start = traces.index(MAYBE) if MAYBE in traces else len(traces)
    return [t for t in traces[start:] if not t.endswith("sending close")]


def fixture_calls(run):
    return [t for t in run.traces() if t.startswith("VerifyScreenSavePwd(")]


class Windows9xPasswordTest(unittest.TestCase):
    def setUp(self):
        self.assertFalse(pf.system_file_exists("PASSWORD.CPL"), "the prefix has a PASSWORD.CPL of its own")
        e2e.clean_saver_settings()
        self.addCleanup(e2e.clean_saver_settings)
        s.store_visual_settings(speed=0, rotate3d=0)
        pf.windows_98(self)
        s.park_mouse(*START)

    def start(self, *args, delay=0, **options):
        """The full-screen saver with the given password delay, once its picture shows."""
        s.store_dismissal(delay=delay)
        run = s.SaverRun("/s", *args, **options)
        self.addCleanup(run.stop)
        self.assertEqual(len(s.wait_saver_windows(run)), 1, run.traces())
        s.wait_for_picture()
        return run

    def assert_closed(self, run):
        self.assertTrue(run.wait_trace(DESTROY), run.traces())
        self.assertEqual(run.wait_exit(), 0)
        self.assertTrue(s.wait_no_saver_windows())

    def test_without_the_library_the_saver_closes_and_no_planted_copy_is_taken(self):
        # An accepting PASSWORD.CPL beside the saver and in its current directory would trace its call.
        password = pf.fixture("password", "PASSWORD.CPL")
        saver = pf.saver_copy(self, (password, "PASSWORD.CPL"))
        current = pf.planted_folder(self, (password, "PASSWORD.CPL"))
        run = self.start(exe=saver, cwd=current)
        e2e.mouse_move(START[0] + 100, START[1])
        self.assert_closed(run)
        self.assertEqual(after_prompt(run), [MAYBE, NO_LIBRARY, DESTROY, "WM_DESTROY."])
        self.assertEqual(fixture_calls(run), [])

    def test_a_library_without_the_export_lets_the_saver_close(self):
        pf.install_system_file(self, pf.fixture("mpr-without-export", "MPR.DLL"), "PASSWORD.CPL")
        run = self.start()
        e2e.mouse_move(START[0], START[1] + 100)
        self.assert_closed(run)
        self.assertEqual(after_prompt(run), [MAYBE, NO_EXPORT, DESTROY, "WM_DESTROY."])

    def test_within_the_delay_closing_asks_nothing(self):
        pf.install_system_file(self, pf.fixture("password", "PASSWORD.CPL"), "PASSWORD.CPL")
        pf.fixture_password_answer(self, accept=False)
        run = self.start(delay=15)
        e2e.mouse_move(START[0] + 100, START[1])
        self.assert_closed(run)
        self.assertNotIn(ABOUT_TO_CALL, run.traces())
        self.assertEqual(fixture_calls(run), [])

    def test_a_wrong_password_keeps_the_saver_and_the_next_move_beyond_the_threshold_asks_again(self):
        pf.install_system_file(self, pf.fixture("password", "PASSWORD.CPL"), "PASSWORD.CPL")
        pf.fixture_password_answer(self, accept=False)
        run = self.start()

        x, y = START[0] + 100, START[1]
        e2e.mouse_move(x, y)
        self.assertTrue(run.wait_trace(FAILED), run.traces())
        self.assertIn(ABOUT_TO_CALL, run.traces())
        self.assertTrue(run.stays_running(0.5))
        self.assertEqual(len(s.list_windows()), 1)
        asked = len(fixture_calls(run))
        self.assertGreaterEqual(asked, 1)
        self.assertEqual(set(fixture_calls(run)), {REJECTED})
        # The arrow shows while the prompt asks, and hides again after it.
        self.assertIn(ARROW_DURING_PROMPT, run.traces())
        self.assertTrue(e2e.wait_until(lambda: e2e.cursor() == "none", 5))

        # The threshold now counts from where the cursor was when the prompt closed.
        e2e.mouse_move(x + 50, y - 50)
        self.assertTrue(run.stays_running(0.5))
        self.assertEqual(len(fixture_calls(run)), asked)
        e2e.mouse_move(x + 51, y)
        self.assertTrue(run.wait_trace(REJECTED, count=asked + 1), run.traces())
        self.assertTrue(run.stays_running(0.5))

        # The right password closes it.
        pf.fixture_password_answer(self, accept=True)
        e2e.mouse_move(x - 100, y)
        self.assertTrue(run.wait_trace(ACCEPTED), run.traces())
        self.assert_closed(run)


if __name__ == "__main__":
    unittest.main()
