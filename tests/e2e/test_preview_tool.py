"""/p scrprev: the preview inside the platform's preview tool, found running or started by name."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import platform_fixtures as pf  # noqa: E402
import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402

NOT_STARTED = "Error creating scrprev process"
NO_CHILD = "Couldn't find Scrprev child"


def tool_on_path(fault=None):
    """The environment that puts the stand-in tool on the search path (with a fault if given)."""
    env = {"WINEPATH": pf.windows_path(e2e.FIXTURES)}
    if fault:
        env["VORNIX_SCRPREV"] = fault
    return env


class PreviewToolTest(unittest.TestCase):
    def setUp(self):
        self.assertEqual(s.list_windows("Scrprev"), [], "a preview tool is already running")
        e2e.clean_saver_settings()
        s.store_visual_settings(speed=0, rotate3d=0)

    def saver(self, *args, **options):
        run = s.SaverRun(*args, **options)
        self.addCleanup(run.stop)
        return run

    def assert_preview_inside(self, run, tool):
        """The saver's one window is a child of the tool's child and fills it; the tool is in front.
        (This Wine shows nothing that a child window of another process paints, so the picture
        itself is not looked at.)"""
        hosts = s.list_windows("ScrprevHost")
        self.assertEqual(len(hosts), 1)
        host = hosts[0]
        self.assertEqual(host["parent"], tool["hwnd"])
        previews = e2e.wait_until(s.list_windows, 15)
        self.assertEqual(len(previews), 1, run.traces())
        self.assertEqual(previews[0]["parent"], host["hwnd"])
        self.assertEqual(previews[0]["client"], host["client"])
        self.assertEqual(previews[0]["rect"], host["rect"])
        self.assertEqual(e2e.parse_window(e2e.driver("foreground"))["hwnd"], tool["hwnd"])

    def test_a_tool_not_running_is_started_and_hosts_the_preview_until_it_closes(self):
        run = self.saver("/p", "scrprev", env=tool_on_path())
        tools = e2e.wait_until(lambda: s.list_windows("Scrprev"), 15)
        self.assertEqual(len(tools), 1, run.traces())
        self.assert_preview_inside(run, tools[0])
        self.assertTrue(run.running())
        # Closing the tool destroys its child and with it the preview, which ends the saver.
        e2e.driver("close", tools[0]["hwnd"])
        self.assertEqual(run.wait_exit(), 0)
        self.assertIn("WM_DESTROY.", run.traces())
        self.assertTrue(e2e.wait_until(lambda: not s.list_windows("Scrprev"), 15))

    def test_a_running_tool_is_used_as_it_is(self):
        tool_run = s.SaverRun(exe=pf.fixture("Scrprev.exe"), trace=False)
        self.addCleanup(tool_run.stop)
        self.assertTrue(e2e.wait_until(lambda: s.list_windows("ScrprevHost"), 15))
        # Another window in front, so that bringing the tool forward is seen.
        other = e2e.Host(600, 400, 120, 90, seconds=60)
        self.addCleanup(other.close)
        run = self.saver("/P:ScrPrev", env=tool_on_path())
        previews = e2e.wait_until(s.list_windows, 15)
        self.assertTrue(previews, run.traces())
        tools = s.list_windows("Scrprev")
        self.assertEqual(len(tools), 1)
        self.assert_preview_inside(run, tools[0])
        self.assertEqual(run.traces().count(NOT_STARTED), 0)
        e2e.driver("close", tools[0]["hwnd"])
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(tool_run.wait_exit(), 0)

    def test_a_tool_that_cannot_be_started_leaves_one_trace_line_and_no_window(self):
        run = self.saver("/p", "scrprev")
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(run.traces(), [NOT_STARTED])
        self.assertEqual(s.list_windows(), [])

    def test_a_tool_without_its_child_leaves_one_trace_line_and_no_window(self):
        tool_run = s.SaverRun(exe=pf.fixture("Scrprev.exe"), trace=False, env={"VORNIX_SCRPREV": "nochild"})
        self.addCleanup(tool_run.stop)
        tools = e2e.wait_until(lambda: s.list_windows("Scrprev"), 15)
        self.assertTrue(tools)
        run = self.saver("/p", "scrprev", env=tool_on_path())
        self.assertEqual(run.wait_exit(), 0)
        self.assertEqual(run.traces(), [NO_CHILD])
        self.assertEqual(s.list_windows(), [])
        self.assertEqual(len(s.list_windows("Scrprev")), 1)
        e2e.driver("close", tools[0]["hwnd"])
        self.assertEqual(tool_run.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
