"""The web page's panel used as people use it, in headless Chromium: after a click on one of its
controls the steering keys still work and the panel hides again; on a touch screen it lists no
keys; the address's names and words are read in any case, and a value the page cannot use is
named in a note that goes by itself; where the system asks for less motion the page starts at the
slowest speed that moves and says so.

Usage: test_panel.py [unittest options]; the environment of test_page.py."""

import pathlib
import sys
import unittest
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import chromium  # noqa: E402
from test_page import SITE, differing_pixels, rendered, require_builds  # noqa: E402

PANEL_SHOWN = "document.getElementById('panel').classList.contains('shown')"


def address(browser):
    return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(browser.evaluate("location.href")).query))


def mouse(browser, kind, x, y, buttons=0):
    browser.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left" if kind != "mouseMoved" else "none",
                 buttons=buttons, clickCount=1)


def click(browser, selector):
    """A real click in the middle of the element."""
    x, y = browser.evaluate(f"""(() => {{
        const r = document.querySelector({selector!r}).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }})()""")
    mouse(browser, "mouseMoved", x, y)
    mouse(browser, "mousePressed", x, y, 1)
    mouse(browser, "mouseReleased", x, y)


class PanelTest(unittest.TestCase):
    setUpClass = classmethod(lambda cls: require_builds())

    def test_after_a_control_is_clicked_keys_steer_and_the_panel_hides_again(self):
        with chromium.StaticServer(SITE) as server, chromium.Browser(480, 360) as browser:
            browser.open(server.url + "?still=5")
            mouse(browser, "mouseMoved", 20, 20)
            browser.wait_for(PANEL_SHOWN)
            for control, key in (("input[name='3d']", ("KeyO", "o")), ("select[name=shape]", ("KeyG", "g"))):
                with self.subTest(control=control):
                    before = address(browser)
                    click(browser, control)
                    if control.startswith("select"):
                        browser.key("Escape", "Escape")  # closes the list it opened
                    browser.key(*key)
                    changed = {k for k, v in address(browser).items() if before.get(k) != v}
                    self.assertEqual(changed, {"3d", "opaque"} if key[1] == "o" else {"colours"}, control)
            # The pointer goes back to the picture and rests: the panel goes, and the focus with it.
            mouse(browser, "mouseMoved", 20, 300)
            browser.wait_for("!" + PANEL_SHOWN, timeout=10)
            self.assertFalse(browser.evaluate("document.getElementById('panel').contains(document.activeElement)"))
            self.assertEqual(browser.console, [])

    def test_the_keys_are_listed_only_where_there_is_more_than_a_finger(self):
        keys_shown = "getComputedStyle(document.querySelector('#panel .keys')).display !== 'none'"
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.open(server.url + "?still=1")
            self.assertTrue(browser.evaluate(keys_shown))
            browser.page("Emulation.setTouchEmulationEnabled", enabled=True)
            self.assertFalse(browser.evaluate(keys_shown))


    def test_the_address_is_read_in_any_case_and_a_value_it_cannot_use_is_named(self):
        note = "document.getElementById('note')"
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.open(server.url + "?Shape=Simplex&OPAQUE=Off&still=10")
            self.assertEqual({k: address(browser)[k] for k in ("shape", "opaque")}, {"shape": "simplex", "opaque": "off"})
            width, height, pixels = browser.canvas_pixels()
            self.assertEqual(differing_pixels(pixels, rendered(width, height, 10, shape="simplex", opaque="off")), 0)
            self.assertTrue(browser.evaluate(f"{note}.hidden"), "a note on an address the page could use")

            # The speed by the name older addresses gave it, which the note keeps.
            browser.open(server.url + "?shape=tesseract&speed=99&3d=off&still=10")
            self.assertEqual({k: address(browser)[k] for k in ("shape", "speed-index", "3d")},
                             {"shape": "cube", "speed-index": "6", "3d": "off"})
            text = browser.evaluate(f"{note}.hidden ? '' : {note}.textContent")
            for part in ("shape=tesseract", "speed=99"):
                self.assertIn(part, text)
            self.assertNotIn("3d", text)
            browser.wait_for(f"{note}.hidden", timeout=15)
            self.assertEqual(browser.console, [])

    def test_with_less_motion_asked_for_the_page_starts_at_the_slowest_moving_speed(self):
        why = "(() => { const p = document.getElementById('less-motion'); return p ? p.textContent : null; })()"
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.open(server.url + "?still=1")
            self.assertEqual((address(browser)["speed-index"], browser.evaluate(why)), ("6", None))
            browser.page("Emulation.setEmulatedMedia", features=[{"name": "prefers-reduced-motion", "value": "reduce"}])
            browser.open(server.url + "?still=1")
            self.assertEqual(address(browser)["speed-index"], "1")
            self.assertIn("less motion", browser.evaluate(why))
            browser.open(browser.evaluate("location.href"))  # the page's own address, which names the speed
            self.assertEqual(address(browser)["speed-index"], "1")
            self.assertIn("less motion", browser.evaluate(why))
            # A link's own speed is its look.
            browser.open(server.url + "?speed-index=9&still=1")
            self.assertEqual((address(browser)["speed-index"], browser.evaluate(why)), ("9", None))


if __name__ == "__main__":
    unittest.main()
