"""The About box that the sheet's system-menu command opens: name, version and year, the link to
the home page when the build was given one (VORNIX_HOME_ADDRESS), and the three ways to close it."""

import os
import re
import sys
import unittest

import resource_ids as rid
import vornix_e2e as vx
import vornix_dialogs as dlg

HTTPS_COMMAND_KEY = r"HKCR\https\shell\open\command"
HOME_ADDRESS = os.environ.get("VORNIX_HOME_ADDRESS", "")
VERSION = os.environ.get("VORNIX_VERSION", "")
CHANGELOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CHANGELOG.md")


def release_year():
    with open(CHANGELOG) as f:
        return re.search(r"^## \[%s\] - (\d{4})-" % re.escape(VERSION), f.read(), re.M).group(1)


def bluish(pixel):
    """Blue text, allowing for the smoothing of the glyphs' edges."""
    r, g, b = pixel
    return b >= 160 and r <= 110 and g <= 110


class AboutBoxTest(unittest.TestCase):
    def setUp(self):
        vx.clean_saver_settings()
        # Wine draws the title bars itself (there is no window manager), so the close button exists.
        dlg.use_wine_frames(self)
        self.saver = vx.Saver("/c")
        self.addCleanup(self.saver.kill)
        self.sheet = dlg.Sheet(self.saver)
        self.sheet.visual()

    def open_about(self):
        dlg.post(self.sheet.hwnd, dlg.WM_SYSCOMMAND, rid.IDM_ABOUT)
        found = vx.wait_windows("#32770", 1, caption=dlg.ABOUT_CAPTION)
        self.assertTrue(found, "the About box did not open")
        return found[0]

    def assert_closes(self, about):
        self.assertTrue(vx.wait_gone(about["hwnd"], 5), "the About box stayed")
        self.assertFalse(vx.windows("#32770", dlg.ABOUT_CAPTION))
        self.assertTrue(vx.windows("#32770", dlg.SHEET_CAPTION), "the sheet went with the About box")

    def test_shows_the_name_the_version_and_the_year_of_the_release(self):
        about = self.open_about()
        self.assertEqual(about["owner"], self.sheet.hwnd)
        children = dlg.children(about["hwnd"])
        controls = {w["id"]: w for w in children}
        self.assertEqual(controls[rid.IDC_ABOUT_NAME]["text"], "Vornix")
        self.assertEqual(controls[rid.IDC_ABOUT_VERSION]["text"], "Version " + VERSION)
        texts = [w["text"] for w in children]
        self.assertIn("Written by the Vornix authors, " + release_year(), texts)
        self.assertEqual(controls[dlg.IDOK]["text"], "OK")
        if not HOME_ADDRESS:
            self.assertEqual(controls[rid.IDC_ABOUT_LINK]["visible"], 0, "a link with no home page to open")
        vx.driver("command", about["hwnd"], dlg.IDOK)
        self.assert_closes(about)

    @unittest.skipUnless(HOME_ADDRESS, "the build has no home page (VORNIX_HOME_ADDRESS)")
    def test_shows_the_link_drawn_blue_and_underlined(self):
        about = self.open_about()
        controls = {w["id"]: w for w in dlg.children(about["hwnd"])}
        self.assertEqual(controls[rid.IDC_ABOUT_LINK]["text"], re.sub(r"^https?://", "", HOME_ADDRESS))

        left, top, right, bottom = controls[rid.IDC_ABOUT_LINK]["rect"]

        def blue_rows_of(shot):
            return {y: sum(1 for x in range(left, right) if bluish(shot.pixel(x, y))) for y in range(top, bottom)}

        # The box has been drawn once its link shows in blue.
        shot = vx.wait_for_screenshot(lambda shot: sum(blue_rows_of(shot).values()) > 50, 5)
        blue_rows = blue_rows_of(shot)
        self.assertGreater(sum(blue_rows.values()), 50, "the link is not blue")
        # The underline: one row of blue wider than any row of the letters above it.
        widest = max(blue_rows, key=blue_rows.get)
        self.assertGreater(blue_rows[widest], (right - left) // 3)
        self.assertGreater(widest, (top + bottom) // 2)
        # The other texts keep their own colours.
        for w in controls.values():
            if w["class"] == "Static" and w["id"] != rid.IDC_ABOUT_LINK and w["text"]:
                l, t, r, b = w["rect"]
                blue = sum(1 for y in range(t, b) for x in range(l, r) if bluish(shot.pixel(x, y)))
                self.assertEqual(blue, 0, w["text"])
        vx.driver("command", about["hwnd"], dlg.IDOK)
        self.assert_closes(about)

    @unittest.skipUnless(HOME_ADDRESS, "the build has no home page (VORNIX_HOME_ADDRESS)")
    def test_link_opens_the_home_page_and_the_box_stays(self):
        marker = os.path.join(vx.drive_c(), "temp", "link-opened.txt")
        if os.path.exists(marker):
            os.unlink(marker)
        original = dlg.default_value(HTTPS_COMMAND_KEY)
        if original is not None:
            self.addCleanup(dlg.set_default_value, HTTPS_COMMAND_KEY, original)
        # Stand in for the browser: write the address the shell was asked to open.
        dlg.set_default_value(HTTPS_COMMAND_KEY, r'C:\windows\system32\cmd.exe /c echo %1> C:\temp\link-opened.txt')

        about = self.open_about()
        link = dlg.child(about["hwnd"], rid.IDC_ABOUT_LINK)
        dlg.click_control(link)
        self.assertTrue(dlg.wait_file(marker), "the shell was not asked to open the link")
        with open(marker, "r", errors="replace") as f:
            self.assertEqual(f.read().strip(), HOME_ADDRESS)
        self.assertTrue(vx.windows("#32770", dlg.ABOUT_CAPTION), "the About box closed")
        vx.driver("command", about["hwnd"], dlg.IDCANCEL)
        self.assert_closes(about)

    def test_closes_with_ok_escape_and_the_close_button(self):
        ways = {
            "OK": lambda about: dlg.click_control(dlg.child(about["hwnd"], dlg.IDOK)),
            "Esc": lambda about: dlg.post(dlg.child(about["hwnd"], dlg.IDOK)["hwnd"], dlg.WM_KEYDOWN, dlg.VK_ESCAPE),
            "close button": lambda about: dlg.click_at(about["rect"][2] - 14, about["rect"][1] + 11),
        }
        for name, close in ways.items():
            with self.subTest(way=name):
                about = self.open_about()
                close(about)
                self.assert_closes(about)
        # The sheet still works afterwards.
        self.assertEqual(self.sheet.finish(dlg.IDCANCEL), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
