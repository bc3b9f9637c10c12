"""The web page in headless Chromium, loaded from a local static server: its frames advance at
the saver's pace, a still frame is vornix-render's frame of that tick pixel for pixel, the look
chosen in the panel, in the address or with a steering key is the one drawn and is kept in the
address and in local storage, the canvas has the device's pixels, and a browser without
WebAssembly is told so. No message of any kind reaches the console.

Usage: test_page.py [unittest options]
  VORNIX_WEB_SITE  the site folder of the web build (default build/web/site)
  VORNIX_RENDER    vornix-render of the native build (default build/native/tools/render/vornix-render)
  CHROMIUM         the browser (default chromium on PATH)"""

import itertools
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import chromium  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
SITE = pathlib.Path(os.environ.get("VORNIX_WEB_SITE", SOURCE / "build" / "web" / "site"))
RENDER = pathlib.Path(os.environ.get("VORNIX_RENDER", SOURCE / "build" / "native" / "tools" / "render" / "vornix-render"))


# The page's defaults that are not the programs': true proportions, and lines that follow the
# pixel ratio (as the DPI scale of dpi_scale) where they are scaled.
# The settings' names in older addresses, which the page still reads, and the names it writes now.
NEW_NAMES = {"speed": "speed-index", "proportions": "keep-proportions", "parallel4d": "parallel-4d",
             "parallel3d": "parallel-3d", "lineweight": "line-weight", "sectionframe": "section-frame"}
PAGE_DEFAULTS = ["--keep-proportions", "--line-weight", "scaled"]


def rendered(width, height, tick, shape="cube", opaque="on", rotate3d="on", speed="6", options=(), dpi_scale=1):
    """vornix-render's frame of that tick as RGBA bytes, in the page's defaults; options are more of
    its options, which come after those."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([str(RENDER), *PAGE_DEFAULTS, "--dpi-scale", str(dpi_scale), "--shape", shape,
                        "--opaque" if opaque == "on" else "--wireframe",
                        "--3d", rotate3d, "--speed-index", speed, *options, "--size", f"{width}x{height}",
                        "--ticks", str(tick), "--write", str(tick), "--out", folder],
                       check=True, capture_output=True, timeout=60)
        return subprocess.run(["convert", f"{folder}/frame-{tick:05d}.png", "-depth", "8", "rgba:-"],
                              check=True, capture_output=True, timeout=60).stdout


def require_builds():
    for path in (SITE / "index.html", SITE / "vornix.js", RENDER):
        if not path.exists():
            raise unittest.SkipTest(f"{path} is missing: build the web and native presets first")


def differing_pixels(a, b):
    return sum(1 for i in range(0, min(len(a), len(b)), 4) if a[i:i + 3] != b[i:i + 3])


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require_builds()
        cls.server = chromium.StaticServer(SITE)
        cls.browser = chromium.Browser(320, 240)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        self.browser.console.clear()
        # Each test starts without stored settings.
        self.browser.open(self.server.url + "?still=1")
        self.browser.evaluate("localStorage.clear()")

    def tearDown(self):
        self.assertEqual(self.browser.console, [], "the page wrote to the console")

    def open(self, query=""):
        self.browser.open(self.server.url + query)

    def address(self):
        return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(self.browser.evaluate("location.href")).query))

    def assert_address_holds(self, values):
        """The page's address gives these values (and every other setting's too), each under the
        command line's name of its setting whatever name the values use: older addresses' names
        are still read, and the page writes the new ones."""
        address = self.address()
        values = {NEW_NAMES.get(name, name): value for name, value in values.items()}
        self.assertEqual({name: address.get(name) for name in values}, values, address)

    def assert_drawn(self, tick, **look):
        width, height, pixels = self.browser.canvas_pixels()
        self.assertEqual(differing_pixels(pixels, rendered(width, height, tick, **look)), 0,
                         f"tick {tick} of {look} at {width}x{height} differs from vornix-render's")

    def test_frames_advance_at_no_more_than_fifty_ticks_a_second(self):
        self.open()
        _, _, first = self.browser.canvas_pixels()
        start_ticks, start = self.browser.evaluate("vornixPage.ticks"), time.monotonic()
        self.browser.wait_for("vornixPage.ticks >= %d" % (start_ticks + 25))
        ticks, elapsed = self.browser.evaluate("vornixPage.ticks") - start_ticks, time.monotonic() - start
        self.assertLessEqual(ticks, elapsed / 0.020 + 3, f"{ticks} ticks in {elapsed:.2f} s")
        _, _, later = self.browser.canvas_pixels()
        self.assertGreater(differing_pixels(first, later), 100, "the picture did not move")
        self.assert_address_holds({"shape": "cube", "opaque": "on", "3d": "on", "speed": "6"})

    def test_a_still_frame_of_the_address_is_vornix_renders_frame_of_that_tick(self):
        looks = [
            (40, {"shape": "cube", "opaque": "on", "rotate3d": "on", "speed": "6"}),
            (30, {"shape": "120-cell", "opaque": "on", "rotate3d": "on", "speed": "6"}),
            (60, {"shape": "simplex", "opaque": "off", "rotate3d": "off", "speed": "12"}),
            (25, {"shape": "600-cell", "opaque": "off", "rotate3d": "on", "speed": "3"}),
            (45, {"shape": "16-cell", "opaque": "on", "rotate3d": "off", "speed": "9"}),
            # The fastest speed, at the last tick before two full turns bring a random new plane.
            (23, {"shape": "brick", "opaque": "on", "rotate3d": "on", "speed": "20"}),
        ]
        for tick, look in looks:
            with self.subTest(tick=tick, **look):
                query = {"shape": look["shape"], "opaque": look["opaque"], "3d": look["rotate3d"],
                         "speed": look["speed"], "still": str(tick)}
                self.open("?" + urllib.parse.urlencode(query))
                self.assert_address_holds(query)
                self.assert_drawn(tick, **look)

    def test_a_still_frame_of_the_other_looks_is_vornix_renders_too(self):
        # Each: the tick, the page's address, and vornix-render's options for the same look.
        looks = [
            (30, {"shape": "24-cell", "transparent": "on", "colours": "depth"}, ["--transparent", "--colours", "depth"]),
            (20, {"shape": "cube", "opaque": "off", "parallel4d": "on", "proportions": "off"},
             ["--wireframe", "--parallel-4d", "--stretch"]),
            (15, {"shape": "120-cell", "opaque": "off", "colours": "depth", "parallel3d": "on", "lineweight": "scaled"},
             ["--wireframe", "--colours", "depth", "--parallel-3d", "--line-weight", "scaled"]),
            (25, {"shape": "24-cell", "opaque": "off", "motion": "double", "smooth": "on"},
             ["--wireframe", "--motion", "double", "--smooth"]),
            (35, {"shape": "cube", "motion": "tumble", "stereo": "red-cyan", "smooth": "on"},
             ["--motion", "tumble", "--stereo", "red-cyan", "--smooth"]),
            (20, {"shape": "16-cell", "transparent": "on", "stereo": "side-by-side", "proportions": "on"},
             ["--transparent", "--stereo", "side-by-side", "--keep-proportions"]),
            (20, {"shape": "simplex", "opaque": "off", "stereo": "cross-eyed", "colours": "depth"},
             ["--wireframe", "--stereo", "cross-eyed", "--colours", "depth"]),
            (40, {"shape": "cube", "section": "on", "transparent": "on"}, ["--section", "--transparent"]),
            (25, {"shape": "24-cell", "opaque": "off", "section": "on", "section-frame": "on"},
             ["--wireframe", "--section", "--section-frame"]),
            (35, {"shape": "120-cell", "opaque": "off", "stereographic": "on"}, ["--wireframe", "--stereographic"]),
            (20, {"shape": "600-cell", "stereographic": "on", "colours": "depth"}, ["--stereographic", "--colours", "depth"]),
            (30, {"shape": "24-cell", "section": "on", "stereo": "red-cyan"}, ["--section", "--stereo", "red-cyan"]),
            (30, {"shape": "cube", "opaque": "off", "stereographic": "on", "stereo": "side-by-side"},
             ["--wireframe", "--stereographic", "--stereo", "side-by-side"]),
        ]
        for tick, query, options in looks:
            with self.subTest(tick=tick, **query):
                self.open("?" + urllib.parse.urlencode({**query, "still": str(tick)}))
                self.assert_address_holds(query)
                width, height, pixels = self.browser.canvas_pixels()
                self.assertEqual(differing_pixels(pixels, rendered(width, height, tick, shape=query["shape"],
                                                                   options=options)), 0,
                                 f"tick {tick} of {query} at {width}x{height} differs from vornix-render's")

    def test_the_panels_shape_list_holds_every_shape_under_its_familys_heading(self):
        self.open("?still=20")
        groups = self.browser.evaluate("""JSON.stringify([...document.querySelectorAll(
            'select[name=shape] optgroup')].map(g => [g.label, [...g.children].map(o => o.value)]))""")
        groups = json.loads(groups)
        self.assertEqual([label for label, _ in groups],
                         ["5-cell family", "tesseract family", "24-cell family", "120-cell family",
                          "snub 24-cell and grand antiprism", "polyhedral prisms", "duoprisms", "antiprismatic prisms"])
        self.assertEqual(sum(len(words) for _, words in groups), 128)
        self.assertEqual(groups[1][1][:3], ["cube", "16-cell", "rectified-tesseract"])
        self.browser.evaluate("""(() => {
            const select = document.querySelector('select[name=shape]');
            select.value = 'truncated-tesseract';
            select.dispatchEvent(new Event('change'));
        })()""")
        self.assert_drawn(20, shape="truncated-tesseract")
        self.assertEqual(self.address()["shape"], "truncated-tesseract")

    def test_the_shape_chosen_in_the_panel_is_drawn_and_kept_in_the_address_and_storage(self):
        self.open("?still=30")
        self.browser.evaluate("""(() => {
            const select = document.querySelector('select[name=shape]');
            select.value = '24-cell';
            select.dispatchEvent(new Event('change'));
        })()""")
        self.assert_drawn(30, shape="24-cell")
        self.assertEqual(self.address()["shape"], "24-cell")
        # A page opened without settings in its address takes the stored ones...
        self.open("?still=30")
        self.assertEqual(self.address()["shape"], "24-cell")
        self.assert_drawn(30, shape="24-cell")
        # ...but a link's look is its own whole, the settings it leaves out at their defaults.
        self.open("?opaque=off&still=30")
        self.assertEqual(self.address()["shape"], "cube")
        self.assert_drawn(30, opaque="off")

    def drop_file(self, name, text):
        """Drops a file of that text on the page, as a user drags one there from their files."""
        self.browser.evaluate(f"""(() => {{
            const files = new DataTransfer();
            files.items.add(new File([{json.dumps(text)}], {json.dumps(name)}));
            document.dispatchEvent(new DragEvent('drop', {{dataTransfer: files, bubbles: true, cancelable: true}}));
        }})()""")

    def test_a_shape_file_dropped_on_the_page_is_drawn_kept_and_cleared(self):
        # A 24-cell's corners (the permutations of (±1, ±1, 0, 0)), a point inside, and comments.
        corners = {tuple(v) for v in itertools.permutations((1, 1, 0, 0))}
        lines = [" ".join(str(a * b) for a, b in zip(p, signs)) for p in corners
                 for signs in itertools.product((1, -1), repeat=4)]
        text = "# a 24-cell\n" + "\n".join(sorted(set(lines))) + "\n0.1 0 0 0\n"
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "24-cell.txt"
            path.write_text(text)
            self.open("?still=30")
            self.drop_file("24-cell.txt", text)
            self.browser.wait_for("document.getElementById('shape-file-name').textContent === '24-cell.txt'")
            self.assert_drawn(30, options=["--shape-file", str(path)])
            self.assertFalse(self.browser.evaluate("document.getElementById('message').hidden === false"))
            # Kept for the next visit...
            self.open("?still=30")
            self.assertEqual(self.browser.evaluate("document.getElementById('shape-file-name').textContent"),
                             "24-cell.txt")
            self.assert_drawn(30, options=["--shape-file", str(path)])
        # ...until cleared.
        self.browser.evaluate("document.getElementById('shape-file-clear').click()")
        self.assert_drawn(30)
        self.open("?still=30")
        self.assert_drawn(30)

    def test_a_shape_file_that_makes_no_shape_is_said_so_and_the_chosen_shape_is_drawn(self):
        for name, text, reason in [
                ("flat.txt", "0 0 0 0\n1 0 0 0\n0 1 0 0\n0 0 1 0\n1 1 1 0\n", "lie in one hyperplane"),
                ("short.txt", "1 2 3 4\n5 6 7\n", "line 2: a point has four coordinates"),
                ("binary.off", "4OFF\n\u0000\u0001", "the file is not text")]:
            with self.subTest(name=name):
                self.open("?still=30&shape=16-cell")
                self.drop_file(name, text)
                message = self.browser.wait_for("!document.getElementById('message').hidden && "
                                                "document.getElementById('message').textContent")
                self.assertIn(name, message)
                self.assertIn(reason, message)
                self.assertEqual(self.browser.evaluate("document.getElementById('shape-file-name').textContent"),
                                 "none")
                self.assert_drawn(30, shape="16-cell")

    def test_steering_keys_change_the_look_and_the_panel_follows(self):
        self.open("?still=20")
        self.browser.key("KeyO", "o")
        self.assertFalse(self.browser.evaluate("document.querySelector('input[name=opaque]').checked"))
        # See-through does nothing in wireframe: its box is greyed there.
        self.assertTrue(self.browser.evaluate("document.querySelector('input[name=transparent]').disabled"))
        self.assertEqual(self.address()["opaque"], "off")
        self.assert_drawn(20, opaque="off")
        self.browser.key("KeyF", "f")
        self.assertEqual(self.browser.evaluate("document.querySelector('input[name=speed-index]').value"), "7")
        # A key that does not steer changes nothing.
        self.browser.key("KeyQ", "q")
        self.assert_address_holds({"shape": "cube", "opaque": "off", "3d": "on", "speed": "7", "still": "20"})

    def test_a_drag_turns_the_still_standing_shape_and_it_stays_turned(self):
        self.open("?speed=0&3d=off")
        self.browser.wait_for("vornixPage.ticks > 5")
        _, _, before = self.browser.canvas_pixels()
        for kind, x, y in (("mousePressed", 100, 100), ("mouseMoved", 130, 110), ("mouseMoved", 170, 140),
                           ("mouseReleased", 170, 140)):
            self.browser.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                              buttons=0 if kind == "mouseReleased" else 1, clickCount=1)
        ticks = self.browser.evaluate("vornixPage.ticks")
        self.browser.wait_for("vornixPage.ticks > %d" % (ticks + 5))
        _, _, turned = self.browser.canvas_pixels()
        self.assertGreater(differing_pixels(before, turned), 500, "the drag did not turn the shape")
        ticks = self.browser.evaluate("vornixPage.ticks")
        self.browser.wait_for("vornixPage.ticks > %d" % (ticks + 10))
        _, _, later = self.browser.canvas_pixels()
        self.assertEqual(differing_pixels(turned, later), 0, "the turn did not stay")

    def test_values_the_settings_do_not_take_give_their_defaults(self):
        self.open("?shape=dodecahedron&opaque=maybe&speed=99&still=10")
        self.assert_address_holds({"shape": "cube", "opaque": "on", "3d": "on", "speed": "6", "still": "10"})
        self.assert_drawn(10)

    def test_the_panel_shows_on_pointer_movement_and_hides_again(self):
        self.open()
        panel_shown = "document.getElementById('panel').classList.contains('shown')"
        self.assertFalse(self.browser.evaluate(panel_shown))
        # Beside the panel: a pointer that rests over it keeps it.
        self.browser.page("Input.dispatchMouseEvent", type="mouseMoved", x=10, y=100)
        self.assertTrue(self.browser.wait_for(panel_shown))
        self.browser.wait_for("!" + panel_shown, timeout=10)
        # Built from the module's description: one control per setting.
        described = self.browser.evaluate("vornixPage.settings")
        self.assertTrue({"shape", "opaque", "3d", "speed-index"} <= set(described), described)
        self.assertEqual(self.browser.evaluate("[...document.getElementById('settings').elements].map(e => e.name)"),
                         described)


class PixelRatioTest(unittest.TestCase):
    setUpClass = classmethod(lambda cls: require_builds())

    def test_the_canvas_has_the_devices_pixels_and_the_lines_follow_its_pixel_ratio(self):
        with chromium.StaticServer(SITE) as server, chromium.Browser(200, 150, scale=2) as browser:
            for query, look in (("?still=15", {}), ("?opaque=off&still=15", {"opaque": "off"}),
                                ("?opaque=off&lineweight=thin&still=15", {"opaque": "off", "options": ["--line-weight", "thin"]})):
                with self.subTest(query=query):
                    browser.open(server.url + query)
                    width, height, pixels = browser.canvas_pixels()
                    self.assertEqual((width, height), (400, 300))
                    self.assertEqual(differing_pixels(pixels, rendered(400, 300, 15, dpi_scale=2, **look)), 0)
            self.assertEqual(browser.console, [])


class WithoutWebAssemblyTest(unittest.TestCase):
    setUpClass = classmethod(lambda cls: require_builds())

    def test_the_page_says_that_webassembly_is_missing(self):
        with chromium.StaticServer(SITE) as server, chromium.Browser(320, 240) as browser:
            # As in a browser that has none, or has it turned off.
            browser.page("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly")
            # The new document is there before its body is parsed: the message may not exist yet.
            browser.open(server.url, ready="!document.getElementById('message').hidden")
            text = browser.evaluate("document.getElementById('message').textContent")
            self.assertIn("WebAssembly", text)
            self.assertFalse(browser.evaluate("window.vornixPage.ready"))


if __name__ == "__main__":
    unittest.main()
