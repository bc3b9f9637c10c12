"""A 144-DPI desktop (150 %): the saver draws in physical pixels and the sheet scales its layout.

The DPI is the LogPixels value of the current user's desktop key, which Wine reads when its server
starts: the test runs in a prefix of its own and starts that server again for each setting.
Under this Wine every program is per-monitor aware, with or without a manifest (checked with one
that has none), so the awareness read here confirms the run-time state; the manifest itself is
checked in tests/pe.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import resource_ids as rid  # noqa: E402
import saver_session as s  # noqa: E402
import vornix_dialogs as dlg  # noqa: E402
import vornix_e2e as e2e  # noqa: E402
from own_prefix import OwnPrefix  # noqa: E402

DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
PER_MONITOR_AWARE = 2


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


class DpiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = OwnPrefix("wine32-dpi").__enter__()
        cls.width, cls.height = s.screen_size()

    @classmethod
    def tearDownClass(cls):
        cls.prefix.close()

    def set_dpi(self, dpi):
        e2e.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", dpi)
        self.prefix.restart()

    def start_picture(self, dpi):
        """The still start picture of /s at a DPI, after checking the window and its awareness."""
        self.set_dpi(dpi)
        e2e.clean_saver_settings()
        s.store_visual_settings(speed=0, rotate3d=0)
        s.store_dismissal(threshold=999999)
        s.park_mouse(5, 5)
        run, found = s.start_saver("/s")
        with run:
            self.assertEqual([w["rect"] for w in found], [(0, 0, self.width, self.height)])
            self.assertEqual(found[0]["client"], (self.width, self.height))
            fields = dict(f.split("=") for f in e2e.driver("dpi", found[0]["hwnd"]).split())
            self.assertEqual((int(fields["awareness"]), int(fields["dpi"])), (PER_MONITOR_AWARE, dpi))
            image = s.wait_for_still_picture()
            e2e.click(1)
            self.assertEqual(run.wait_exit(), 0)
        return image

    def test_full_screen_picture_is_the_same_at_96_and_144_dpi(self):
        at96 = self.start_picture(96)
        at144 = self.start_picture(144)
        self.assertNotEqual(s.colours(at96), {s.BLACK})
        self.assertTrue(at96.rgb == at144.rgb, "the 144-DPI start picture differs from the 96-DPI one")

    def sheet_layout(self, dpi):
        """{name: screen rectangle} of the Visual page, its monitor picture and preview, and the
        About box, after checking that every control lies inside its page or box."""
        self.set_dpi(dpi)
        e2e.clean_saver_settings()
        saver = e2e.Saver("/c")
        self.addCleanup(saver.kill)
        sheet = dlg.Sheet(saver)
        layout = {}
        for name, page in (("general", sheet.open_general()), ("visual", sheet.visual())):
            controls = dlg.children(page["hwnd"])
            self.assertTrue(controls)
            for control in controls:
                self.assertTrue(inside(control["rect"], page["rect"]), (dpi, control, page["rect"]))
            self.assertTrue(inside(page["rect"], sheet.window["rect"]), (dpi, page))
            layout[name] = page["rect"]
        layout["monitor"] = dlg.child(sheet.visual()["hwnd"], rid.IDC_MONITOR)["rect"]
        layout["preview"] = dlg.preview_rect()
        self.assertTrue(inside(layout["preview"], layout["monitor"]), (dpi, layout))

        dlg.post(sheet.hwnd, dlg.WM_SYSCOMMAND, rid.IDM_ABOUT)
        found = e2e.wait_windows("#32770", 1, caption=dlg.ABOUT_CAPTION)
        self.assertTrue(found, "the About box did not open")
        about = found[0]
        for control in dlg.children(about["hwnd"]):
            self.assertTrue(inside(control["rect"], about["rect"]), (dpi, control, about["rect"]))
        layout["about"] = about["rect"]
        saver.kill()
        return layout

    def test_sheet_and_about_box_scale_with_their_controls_inside_at_144_dpi(self):
        at96 = self.sheet_layout(96)
        at144 = self.sheet_layout(144)
        # Dialog units follow the font, which is 1.5 times as tall at 144 DPI: every part grows
        # by about that much, and the preview keeps its place in the monitor picture.
        for name in at96:
            w96, h96 = at96[name][2] - at96[name][0], at96[name][3] - at96[name][1]
            w144, h144 = at144[name][2] - at144[name][0], at144[name][3] - at144[name][1]
            self.assertTrue(1.3 < w144 / w96 < 1.7 and 1.3 < h144 / h96 < 1.7, (name, at96[name], at144[name]))


if __name__ == "__main__":
    unittest.main()
