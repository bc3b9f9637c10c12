"""The monitor picture of the configuration sheet answers its screen-area request (WM_APP, whose
lParam is where it writes a RECT) only for its own thread: sent or posted by another program, the
request gets the default processing and writes nothing."""

import unittest

import resource_ids as rid
import vornix_e2e as vx
import vornix_dialogs as dlg

WM_APP = 0x8000
# Addresses no program has mapped: a RECT written there ends the sheet with an access violation.
UNMAPPED = (0x10, 0x7FFF0000)


class MonitorMessagesTest(unittest.TestCase):
    def setUp(self):
        vx.clean_saver_settings()
        dlg.use_wine_frames(self)
        # Wine's exception channel shows a fault even where the message's caller swallows it.
        self.saver = vx.Saver("/c", env={"WINEDEBUG": "-all,+debugstr,+seh"})
        self.addCleanup(self.saver.kill)
        self.sheet = dlg.Sheet(self.saver)

    def monitor(self):
        return dlg.child(self.sheet.visual()["hwnd"], rid.IDC_MONITOR)

    def assert_sheet_alive(self):
        # A message the sheet must still answer, after every request before it has been handled.
        self.assertEqual(dlg.send(self.sheet.hwnd, 0), 0)  # WM_NULL
        self.assertTrue(self.saver.running(), "the sheet ended")
        self.assertEqual(len(vx.windows(rid.SAVER_WINDOW_CLASS)), 1, "the preview is gone")
        faults = [line for line in self.saver.stderr_text().splitlines() if "c0000005" in line]
        self.assertEqual(faults, [], "the request was answered through its lParam")

    def test_requests_sent_from_another_process_get_the_default_processing(self):
        monitor = self.monitor()
        for address in UNMAPPED:
            self.assertEqual(dlg.send(monitor["hwnd"], WM_APP, 0, address), 0)
            self.assert_sheet_alive()
        self.assertEqual(self.sheet.finish(dlg.IDCANCEL), 0)

    def test_requests_posted_by_another_process_are_dropped(self):
        monitor = self.monitor()
        for address in UNMAPPED:
            dlg.post(monitor["hwnd"], WM_APP, 0, address)
            self.assert_sheet_alive()
        self.assertEqual(self.sheet.finish(dlg.IDCANCEL), 0)


if __name__ == "__main__":
    unittest.main()
