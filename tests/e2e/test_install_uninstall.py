"""Uninstalling with /u: the uninstall entry goes at once, the file at the next restart."""

import os
import shutil
import stat
import sys
import unittest

import resource_ids as rid
import vornix_e2e as vx
import vornix_dialogs as dlg

DONE = "Uninstall completed. The saver will be removed next time you reboot."


class UninstallTest(unittest.TestCase):
    def setUp(self):
        dlg.clear_install_state()
        self.addCleanup(dlg.clear_install_state)

    def install_by_hand(self):
        """The state an install leaves: the copy (read-only here) and an uninstall entry."""
        shutil.copyfile(vx.SCR, dlg.installed_copy())
        os.chmod(dlg.installed_copy(), 0o444)
        vx.reg_add(vx.UNINSTALL_KEY, "DisplayName", "REG_SZ", "Vornix saver")
        vx.reg_add(vx.UNINSTALL_KEY, "UninstallString", "REG_SZ", r'"C:\windows\Vornix.scr" /u')

    def test_the_installed_copy_removes_its_entry_and_schedules_its_deletion(self):
        self.install_by_hand()
        saver = vx.Saver("/u", exe=dlg.installed_copy())
        self.addCleanup(saver.kill)
        box = dlg.message_box(dlg.UNINSTALLER_CAPTION, "ok")
        self.assertIsNotNone(box, "no message; traces: %s" % saver.traces())
        text, buttons = box
        self.assertEqual(text, DONE)
        self.assertEqual(list(buttons.values()), ["OK"])
        self.assertEqual(saver.wait_exit(), 0)

        self.assertFalse(vx.reg_key_exists(vx.UNINSTALL_KEY))
        self.assertIn(r"C:\windows\Vornix.scr".lower(), dlg.pending_deletions().lower())
        # The file stays until the restart, with its read-only attribute cleared.
        self.assertTrue(os.path.exists(dlg.installed_copy()))
        self.assertTrue(os.stat(dlg.installed_copy()).st_mode & stat.S_IWUSR)
        # No window class was registered: nothing but the message box was shown.
        self.assertFalse(vx.windows(rid.SAVER_WINDOW_CLASS))

    def test_without_an_entry_it_still_schedules_the_file(self):
        shutil.copyfile(vx.SCR, dlg.installed_copy())
        saver = vx.Saver("/U", exe=dlg.installed_copy())
        self.addCleanup(saver.kill)
        self.assertEqual(dlg.message_box(dlg.UNINSTALLER_CAPTION, "ok")[0], DONE)
        self.assertEqual(saver.wait_exit(), 0)
        self.assertIn(r"C:\windows\Vornix.scr".lower(), dlg.pending_deletions().lower())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
