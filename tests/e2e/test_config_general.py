"""The General page of the configuration sheet: mouse sensitivity and, on Windows 9x, the password delay."""

import sys
import unittest

import resource_ids as rid
import vornix_e2e as vx
import vornix_dialogs as dlg

SENSITIVITY = ["High", "Normal", "Low", "Keyboard only (ignore mouse movement)"]
DELAY_CONTROLS = (rid.IDC_WAIT_LABEL, rid.IDC_DELAY_EDIT, rid.IDC_DELAY_UPDOWN,
                  rid.IDC_DELAY_UNIT_LIST, rid.IDC_DELAY_LABEL)


def framework_settings():
    return {name: vx.reg_query(vx.SCREEN_SAVERS_KEY, name)
            for name in ("Password Delay", "Password Delay Index", "Mouse Threshold", "Mouse Threshold Index")}


def dword(value):
    return ("REG_DWORD", "0x%x" % (value & 0xFFFFFFFF))


class GeneralPageTest(unittest.TestCase):
    def setUp(self):
        vx.clean_saver_settings()
        self.addCleanup(vx.reg_delete, vx.WINE_KEY, "Version")
        # Wine's own frames: a closing sheet then need not wait for a window manager.
        dlg.use_wine_frames(self)

    def open_general(self):
        saver = vx.Saver("/c")
        self.addCleanup(saver.kill)
        sheet = dlg.Sheet(saver)
        page = sheet.open_general()
        return sheet, {w["id"]: w for w in dlg.children(page["hwnd"])}

    def test_each_sensitivity_stores_its_threshold_and_index(self):
        for index, threshold in ((0, 0), (1, 200), (2, 400), (3, 999999), (-1, 999999)):
            with self.subTest(index=index):
                sheet, controls = self.open_general()
                selected, items = dlg.combo(controls[rid.IDC_SENSITIVITY_LIST]["hwnd"])
                self.assertEqual(items, SENSITIVITY)
                self.assertEqual(selected, 0)  # no stored index: the first entry
                dlg.send(controls[rid.IDC_SENSITIVITY_LIST]["hwnd"], 0x014E, index & 0xFFFFFFFF)  # CB_SETCURSEL
                self.assertEqual(sheet.finish(dlg.IDOK), 0)
                stored = framework_settings()
                self.assertEqual(stored["Mouse Threshold"], dword(threshold))
                self.assertEqual(stored["Mouse Threshold Index"], dword(index))
                # The delay keeps its default, in seconds.
                self.assertEqual(stored["Password Delay"], dword(15))
                self.assertEqual(stored["Password Delay Index"], dword(0))
                vx.clean_saver_settings()

    def test_nt_family_shows_only_the_sensitivity_row(self):
        vx.reg_delete(vx.WINE_KEY, "Version")
        sheet, controls = self.open_general()
        for control_id in DELAY_CONTROLS:
            self.assertFalse(controls[control_id]["visible"], control_id)
        for control_id in (rid.IDC_DISMISS_GROUP, rid.IDC_SENSITIVITY_LABEL, rid.IDC_SENSITIVITY_LIST):
            self.assertTrue(controls[control_id]["visible"], control_id)
        self.assertEqual(controls[rid.IDC_DISMISS_GROUP]["text"], "Options for dismissing the screen saver")
        self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)
        self.assertEqual(framework_settings()["Mouse Threshold"], None)

    def test_windows_9x_shows_the_delay_in_its_unit_and_stores_seconds(self):
        vx.reg_add(vx.WINE_KEY, "Version", "REG_SZ", "win98")
        cases = (
            # stored delay, stored unit, shown number, shown unit, typed text, unit chosen, stored delay
            (90, 1, "1", 1, None, None, 60),
            (120, 1, "2", 1, None, None, 120),
            (45, 0, "45", 0, "3", 1, 180),
            (15, 0, "15", 0, "soon", None, 0),
            (15, 0, "15", 0, "150", None, 150),
        )
        for delay, unit, shown, shown_unit, typed, chosen, stored in cases:
            with self.subTest(delay=delay, unit=unit, typed=typed):
                vx.reg_add(vx.SCREEN_SAVERS_KEY, "Password Delay", "REG_DWORD", delay)
                vx.reg_add(vx.SCREEN_SAVERS_KEY, "Password Delay Index", "REG_DWORD", unit)
                sheet, controls = self.open_general()
                for control_id in DELAY_CONTROLS:
                    self.assertTrue(controls[control_id]["visible"], control_id)
                self.assertEqual(dlg.text_of(controls[rid.IDC_DELAY_EDIT]["hwnd"]), shown)
                self.assertEqual(dlg.combo(controls[rid.IDC_DELAY_UNIT_LIST]["hwnd"]), (shown_unit, ["seconds", "minutes"]))
                if typed is not None:
                    vx.driver("settext", controls[rid.IDC_DELAY_EDIT]["hwnd"], typed)
                if chosen is not None:
                    dlg.send(controls[rid.IDC_DELAY_UNIT_LIST]["hwnd"], 0x014E, chosen)  # CB_SETCURSEL
                self.assertEqual(sheet.finish(dlg.IDOK), 0)
                self.assertEqual(framework_settings()["Password Delay"], dword(stored))
                self.assertEqual(framework_settings()["Password Delay Index"],
                                 dword(chosen if chosen is not None else unit))
                vx.clean_saver_settings()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
