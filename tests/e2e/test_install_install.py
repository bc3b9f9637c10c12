"""Installing: Vornix.scr started without arguments from a copy whose name holds ".exe"."""

import filecmp
import os
import sys
import unittest

import vornix_e2e as vx
import vornix_dialogs as dlg

QUESTION = "Do you want to install 'Vornix' ?"
REPLACE = "\r\n\r\n(This will replace the version that you have currently)"
TARGET = r"C:\windows\Vornix.scr"
HELP_ADDRESS = os.environ.get("VORNIX_HELP_ADDRESS", "")


class InstallTest(unittest.TestCase):
    def setUp(self):
        dlg.clear_install_state()
        self.addCleanup(dlg.clear_install_state)
        # What the shell started from the installed copy runs on its own: close it by hand.
        self.addCleanup(dlg.close_sheets)
        self.setup = dlg.setup_copy()
        self.addCleanup(os.unlink, self.setup)

    def start(self, **kwargs):
        saver = vx.Saver(exe=self.setup, **kwargs)
        self.addCleanup(saver.kill)
        return saver

    def ask(self, saver, answer):
        box = dlg.message_box(dlg.INSTALL_CAPTION, answer)
        self.assertIsNotNone(box, "no question; traces: %s" % saver.traces())
        return box

    def test_no_or_cancel_leaves_everything_as_it_was(self):
        for answer in ("no", "cancel"):
            with self.subTest(answer=answer):
                saver = self.start()
                text, buttons = self.ask(saver, answer)
                self.assertEqual(text, QUESTION)
                self.assertEqual(sorted(buttons), [2, 6, 7])  # Cancel, Yes, No
                self.assertEqual(saver.wait_exit(), 0)
                self.assertFalse(os.path.exists(dlg.installed_copy()))
                self.assertIsNone(dlg.uninstall_values())
                self.assertFalse([n for n in os.listdir(dlg.windows_dir()) if n.lower().startswith("pst")])

    def test_yes_copies_the_saver_writes_the_uninstall_entry_and_opens_the_copy(self):
        saver = self.start()
        self.assertEqual(self.ask(saver, "yes")[0], QUESTION)
        self.assertEqual(saver.wait_exit(), 0)

        self.assertTrue(filecmp.cmp(dlg.installed_copy(), vx.SCR, shallow=False))
        # "HelpLink" only when the build was given a help page's address (string resource 2).
        help_link = {"HelpLink": HELP_ADDRESS} if HELP_ADDRESS else {}
        self.assertEqual(dlg.uninstall_values(), {
            "DisplayName": "Vornix saver",
            "UninstallString": '"%s" /u' % TARGET,
            "UninstallPath": '"%s" /u' % TARGET,
            "ModifyPath": '"%s"' % TARGET,
            "DisplayIcon": TARGET,
            **help_link,
        })
        # The probe file that tested the Windows directory is gone again.
        self.assertFalse([n for n in os.listdir(dlg.windows_dir()) if n.lower().startswith("pst")])
        # Wine's shell carries out any verb on a program by running it: the installed copy,
        # started without arguments, shows its configuration sheet. The shell accepted the
        # request, so no confirmation follows.
        self.assertTrue(vx.wait_windows("#32770", 1, caption="Options for Vornix"))
        self.assertIsNone(dlg.message_box("Vornix", timeout=2))

    def test_a_second_install_asks_to_replace_the_copy_and_does(self):
        with open(dlg.installed_copy(), "wb") as f:
            f.write(b"old version")
        saver = self.start()
        self.assertEqual(self.ask(saver, "yes")[0], QUESTION + REPLACE)
        self.assertEqual(saver.wait_exit(), 0)
        self.assertTrue(filecmp.cmp(dlg.installed_copy(), vx.SCR, shallow=False))

    def test_a_failed_copy_reports_the_system_text(self):
        # A directory in the way of the copy, so that the copy fails.
        os.mkdir(dlg.installed_copy())
        saver = self.start()
        self.assertEqual(self.ask(saver, "yes")[0], QUESTION + REPLACE)
        box = dlg.message_box(dlg.INSTALL_CAPTION, "ok")
        self.assertIsNotNone(box)
        text = box[0]
        prefix = "There was an error installing the saver.\r\n\r\n\""
        self.assertTrue(text.startswith(prefix) and text.endswith('"'), repr(text))
        self.assertGreater(len(text), len(prefix) + 1, "no system text")
        self.assertEqual(saver.wait_exit(), 0)
        self.assertIsNone(dlg.uninstall_values())

    def test_an_unwritable_windows_directory_asks_for_an_administrator(self):
        # Root may write anywhere whatever the file modes say, and Wine's server (which opens the
        # files) runs as root: the immutable attribute is what stops every writer.
        windows = dlg.windows_dir()
        if vx.run(["chattr", "+i", windows], check=False).returncode != 0:
            self.skipTest("the Windows directory cannot be made immutable here")
        self.addCleanup(vx.run, ["chattr", "-i", windows])
        saver = self.start()
        box = dlg.message_box(dlg.INSTALL_CAPTION, "ok")
        self.assertIsNotNone(box)
        self.assertEqual(box, ("You must be logged on as system administrator to install screen savers", {1: "OK"}))
        self.assertEqual(saver.wait_exit(), 0)
        self.assertFalse(os.path.exists(dlg.installed_copy()))
        self.assertIsNone(dlg.uninstall_values())

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
