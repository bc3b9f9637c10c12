"""vornix on a Wayland desktop: through Xwayland, under Debian's weston with its headless back end
(a compositor of its own, in a runtime folder of its own). In its own window it shows the same
pixels as vornix-render, and again at the output's size once the window is made full screen; the
compositor's own screenshot of its output shows the shape (kept as wayland-vornix.png in the
working folder, or where VORNIX_WAYLAND_SHOT says)."""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

OUTPUT = (800, 600)
SHOT = pathlib.Path(os.environ.get("VORNIX_WAYLAND_SHOT", "wayland-vornix.png"))


class Weston(xs.Xvfb):
    """weston --backend=headless-backend.so --xwayland, and an X connection to its Xwayland."""

    def __init__(self):
        self.x = None
        self.runtime = tempfile.mkdtemp(prefix="vornix-wayland-")
        self.socket = f"vornix-{os.getpid()}"
        self.log = pathlib.Path(self.runtime, "weston.log")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        self.weston_env = env
        # --use-pixman: a picture of the output at all (the headless back end draws none without a
        # renderer); --debug: the screenshot protocol, which weston offers to no client without it.
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--xwayland", f"--socket={self.socket}",
             f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}", "--no-config", "--idle-time=0", "--debug",
             f"--log={self.log}"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = xs.wait_until(self._listening, 15)
        if not found:
            self.stop()
            raise AssertionError("weston's Xwayland did not listen: " + self._log_text())
        self.name = found
        # The first X client makes weston start Xwayland.
        self.x = xs.wait_until(self._connect, 15)
        if not self.x:
            self.stop()
            raise AssertionError("no connection to Xwayland: " + self._log_text())
        self.screen = self.x.screen()
        self.root = self.screen.root

    def _log_text(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def _listening(self):
        m = re.search(r"xserver listening on display (:\d+)", self._log_text())
        return m and m.group(1)

    def _connect(self):
        try:
            return xs.xdisplay.Display(self.name)
        except Exception:
            return None

    def stop(self):
        if self.x:
            self.x.close()
            self.x = None
        xs.display_fd.stop(self.process)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def find_window(self, title, timeout=10.0):
        """The client window with this title, inside the frame that weston's window manager gives it."""
        def look():
            for frame in self.root.query_tree().children:
                try:
                    for window in [frame, *frame.query_tree().children]:
                        if window.get_wm_name() == title and window.get_attributes().map_state == xs.X.IsViewable:
                            return window
                except Exception:  # a window that went while it was looked at
                    pass
            return None
        return xs.wait_until(look, timeout)

    def make_full_screen(self, window):
        """What a desktop's full-screen command asks for: _NET_WM_STATE_FULLSCREEN."""
        state = self.x.intern_atom("_NET_WM_STATE")
        full = self.x.intern_atom("_NET_WM_STATE_FULLSCREEN")
        message = xs.xevent.ClientMessage(window=window, client_type=state, data=(32, [1, full, 0, 1, 0]))
        self.root.send_event(message, event_mask=xs.X.SubstructureRedirectMask | xs.X.SubstructureNotifyMask)
        self.x.sync()

    def screenshot(self, path):
        """The compositor's output as weston-screenshooter saves it."""
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["weston-screenshooter"], cwd=folder, timeout=30, check=True,
                           env={**self.weston_env, "WAYLAND_DISPLAY": self.socket},
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            [shot] = pathlib.Path(folder).glob("*.png")
            shutil.copy(shot, path)
        return subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], check=True, capture_output=True,
                              timeout=60).stdout


def colour_counts(rgb):
    counts = {}
    for i in range(0, len(rgb), 3):
        colour = rgb[i:i + 3]
        counts[colour] = counts.get(colour, 0) + 1
    return counts


class WaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Weston()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def assert_shows(self, window, width, height, reference, run):
        shown = xs.wait_until(lambda: self.server.picture(window, width, height) == reference, 10)
        if not shown:
            now = self.server.picture(window, width, height)
            self.fail(f"at {width}x{height}, {xs.differing_pixels(now, reference)} pixels differ from "
                      f"vornix-render's; stderr: {run.errors()!r}")

    def test_its_own_window_and_full_screen_show_the_shape_through_xwayland(self):
        width, height = 480, 360
        reference = xs.render_reference(width, height, xs.STILL)
        with xs.Vornix(self.server, xs.STILL + ["--geometry", f"{width}x{height}"]) as run:
            window = self.server.find_window("Vornix")
            self.assertIsNotNone(window, run.errors())
            self.assert_shows(window, width, height, reference, run)

            # The compositor shows it: its screenshot holds the lit faces' pixels, all but a few, and
            # its picture is kept to be looked at.
            time.sleep(0.5)
            shot = colour_counts(self.server.screenshot(SHOT))
            lit = {c: n for c, n in colour_counts(reference).items() if c != b"\0\0\0" and n > 500}
            self.assertEqual(len(lit), 3, "the start picture's three lit faces")
            for colour, count in lit.items():
                # The screenshot's greys come a few steps off the window's.
                near = sum(n for c, n in shot.items() if max(abs(a - b) for a, b in zip(c, colour)) <= 4)
                self.assertGreater(near, count * 0.95, f"colour {colour.hex()} in {SHOT}")

            self.server.make_full_screen(window)
            full = xs.wait_until(lambda: (window.get_geometry().width, window.get_geometry().height) == OUTPUT, 10)
            self.assertTrue(full, "the window did not become full screen")
            self.assert_shows(window, *OUTPUT, xs.render_reference(*OUTPUT, xs.STILL), run)

            run.signal(xs.signal.SIGTERM)
            self.assertEqual(run.wait_exit(), 0)
            self.assertEqual(run.errors(), "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
