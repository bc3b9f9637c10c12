"""The web page where it is used beside an ordinary web site, in headless Chromium: opened as a file
(as screen savers and wallpaper programs that show a page open it) it draws vornix-render's frame;
served, it can be installed (its manifest and icons) and once loaded it runs with the server gone;
"Keep the screen on" holds the screen's wake lock and asks for it again when the page is shown
again; a hidden page takes no ticks.

Usage: test_page_hosts.py [unittest options]; the environment of test_page.py."""

import json
import pathlib
import struct
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import chromium  # noqa: E402
from test_page import SITE, differing_pixels, rendered, require_builds  # noqa: E402

# document.hidden and visibilityState as the test sets them, for hiding and showing the page,
# which a headless browser's page never is.
FAKE_VISIBILITY = """(() => {
    window.fakeHidden = false;
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => window.fakeHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => window.fakeHidden ? 'hidden' : 'visible' });
})()"""


def assert_still_drawn(test, browser, address, tick, shape):
    """The page at address ("...?shape=S&still=N") draws vornix-render's frame, and says nothing."""
    browser.open(address)
    width, height, pixels = browser.canvas_pixels()
    test.assertEqual(differing_pixels(pixels, rendered(width, height, tick, shape=shape)), 0, address)
    test.assertEqual(browser.console, [])


def set_hidden(browser, hidden):
    browser.evaluate(f"window.fakeHidden = {json.dumps(hidden)}; document.dispatchEvent(new Event('visibilitychange'))")


class FileAddressTest(unittest.TestCase):
    setUpClass = classmethod(lambda cls: require_builds())

    def test_the_page_opened_as_a_file_draws_vornix_renders_frame(self):
        with chromium.Browser(320, 240) as browser:
            assert_still_drawn(self, browser, (SITE / "index.html").resolve().as_uri() + "?shape=simplex&still=20",
                               20, "simplex")


class InstalledPageTest(unittest.TestCase):
    setUpClass = classmethod(lambda cls: require_builds())

    def test_the_manifest_names_the_page_full_screen_with_its_icons(self):
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.open(server.url + "?still=1")
            manifest = browser.wait_for("document.querySelector('link[rel=manifest]') !== null") and \
                browser.page("Page.getAppManifest")
            self.assertEqual(manifest["errors"], [])
            parsed = manifest["manifest"]
            self.assertEqual((parsed["name"], parsed["display"], parsed["startUrl"]), ("Vornix", "kFullscreen", server.url))
            sizes = {}
            for icon in parsed["icons"]:
                with open(SITE / icon["url"].rsplit("/", 1)[1], "rb") as png:
                    header = png.read(24)
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n", icon)
                sizes[icon["sizes"]] = struct.unpack(">II", header[16:24])
            self.assertEqual(sizes, {"192x192": (192, 192), "512x512": (512, 512)})
            self.assertEqual(browser.page("Page.getInstallabilityErrors")["installabilityErrors"], [])
            self.assertEqual(browser.console, [])

    def test_once_loaded_the_page_runs_with_the_server_gone(self):
        with chromium.Browser(320, 240) as browser:
            server = chromium.StaticServer(SITE)
            try:
                browser.open(server.url + "?still=1")
                self.assertEqual(browser.evaluate("navigator.serviceWorker.ready.then(r => r.active.scriptURL)"),
                                 server.url + "vornix-offline.js")
                # Only what the service worker keeps: the browser's own cache could hold the files too.
                browser.page("Network.clearBrowserCache")
            finally:
                server.close()
            # Other settings than the first load's: the address's query is not part of what is kept.
            assert_still_drawn(self, browser, server.url + "?shape=24-cell&still=25", 25, "24-cell")


class RestTest(unittest.TestCase):
    setUpClass = classmethod(lambda cls: require_builds())

    def test_a_hidden_page_takes_no_ticks_and_owes_none_when_shown_again(self):
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.open(server.url)
            browser.wait_for("vornixPage.ticks > 5")
            browser.evaluate(FAKE_VISIBILITY)
            set_hidden(browser, True)
            hidden_at = browser.evaluate("vornixPage.ticks")
            time.sleep(1.0)
            self.assertLessEqual(browser.evaluate("vornixPage.ticks") - hidden_at, 1, "ticks while hidden")
            set_hidden(browser, False)
            shown_at = browser.evaluate("vornixPage.ticks")
            start = time.monotonic()
            browser.wait_for("vornixPage.ticks > %d" % (shown_at + 3))
            ticks, elapsed = browser.evaluate("vornixPage.ticks") - shown_at, time.monotonic() - start
            # The second hidden would be 50 ticks at once.
            self.assertLessEqual(ticks, elapsed / 0.020 + 5, f"{ticks} ticks in the {elapsed:.2f} s after showing")

    # The browser's wake lock as the page sees it, counting the requests; the browser lets a lock
    # go when the page is hidden, which the test does by hand.
    FAKE_WAKE_LOCK = """
        window.wakeRequests = 0;
        window.heldLocks = [];
        Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: { request(type) {
            wakeRequests += 1;
            const lock = new EventTarget();
            lock.type = type;
            lock.released = false;
            lock.release = () => {
                if (!lock.released) { lock.released = true; lock.dispatchEvent(new Event('release')); }
                return Promise.resolve();
            };
            heldLocks.push(lock);
            return Promise.resolve(lock);
        } } });"""

    def test_keep_the_screen_on_holds_the_wake_lock_and_asks_again_when_shown(self):
        held = "heldLocks.filter(l => !l.released).length"
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.page("Page.addScriptToEvaluateOnNewDocument", source=self.FAKE_WAKE_LOCK)
            browser.open(server.url + "?still=1")
            label = "document.getElementById('keep-screen-on')"
            self.assertEqual(browser.evaluate(f"{label}.hidden ? null : {label}.textContent.trim()"), "Keep the screen on")
            self.assertEqual(browser.evaluate("wakeRequests"), 0, "asked for the lock before the box was ticked")
            browser.evaluate(f"{label}.querySelector('input').click()")
            self.assertEqual(browser.wait_for(held), 1)
            browser.evaluate(FAKE_VISIBILITY)
            browser.evaluate("window.fakeHidden = true; heldLocks.forEach(l => l.release())")
            set_hidden(browser, True)
            self.assertEqual(browser.evaluate("wakeRequests"), 1, "asked for the lock while hidden")
            set_hidden(browser, False)
            self.assertEqual(browser.wait_for(held), 1)
            self.assertEqual(browser.evaluate("wakeRequests"), 2)
            # Kept for the next visit, which asks at once.
            browser.open(server.url + "?still=1")
            self.assertEqual(browser.wait_for(held), 1)
            browser.evaluate(f"{label}.querySelector('input').click()")
            browser.wait_for(f"{held} === 0")
            self.assertEqual(browser.console, [])

    def test_without_a_wake_lock_the_setting_is_not_offered(self):
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            browser.page("Page.addScriptToEvaluateOnNewDocument", source="delete Navigator.prototype.wakeLock")
            browser.open(server.url + "?still=1")
            self.assertTrue(browser.evaluate("document.getElementById('keep-screen-on').hidden"))


if __name__ == "__main__":
    unittest.main()
