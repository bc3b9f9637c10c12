"""A private Xvfb for one test script, windows made by the test, and the vornix program run on it.

Xvfb picks a free display itself (-displayfd) and is stopped when the session ends; nothing here
touches a display or a process that the test did not start.
"""

import importlib.util
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import Xlib.error
import Xlib.ext
from Xlib import X, XK, Xatom, display as xdisplay
from Xlib.protocol import event as xevent

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "support"))

import display_fd  # noqa: E402

# The tests need no extension on their own connection, and python-xlib's set-up of some (RANDR)
# fails on servers where another extension is left out.
Xlib.ext.__extensions__ = []

VORNIX = os.environ.get("VORNIX", "vornix")
VORNIX_RENDER = os.environ.get("VORNIX_RENDER", "vornix-render")
# A still picture: no 4D turn and no camera orbit, so every frame is the start picture.
STILL = ["--speed-index", "0", "--3d", "off"]


def wait_until(predicate, timeout=10.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Xvfb:
    """An Xvfb of its own (with extra arguments, e.g. ["-extension", "MIT-SHM"]), run as user when
    one is named (the caller being root)."""

    def __init__(self, extra=(), size="1024x768x24", user=None):
        as_user = ["runuser", "-u", user, "--"] if user else []
        self.x = None
        self.process, self.name = display_fd.start(
            [*as_user, "Xvfb"], ["-screen", "0", size, "-nolisten", "tcp", *extra],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.x = xdisplay.Display(self.name)
        except Exception:
            self.stop()
            raise
        self.screen = self.x.screen()
        self.root = self.screen.root

    def stop(self):
        if self.x:
            try:
                self.x.close()
            except Xlib.error.ConnectionClosedError:  # a server that a test ended
                pass
            self.x = None
        display_fd.stop(self.process)

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items() if k != "XSCREENSAVER_WINDOW"}
        env["DISPLAY"] = self.name
        env.update(extra)
        return env

    def host_window(self, width, height, x=0, y=0, mapped=True):
        """A plain top-level window with no events selected, as a host program would make."""
        window = self.root.create_window(x, y, width, height, 0, self.screen.root_depth, X.InputOutput,
                                         X.CopyFromParent, background_pixel=self.screen.white_pixel)
        if mapped:
            window.map()
        self.x.sync()
        return window

    def resize(self, window, width, height):
        window.configure(width=width, height=height)
        self.x.sync()

    def destroy(self, window):
        window.destroy()
        self.x.sync()

    def send_delete(self, window):
        """The window manager's close request (WM_DELETE_WINDOW)."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=0)
        self.x.sync()

    def send_key(self, window, name):
        """A press and a release of the key, sent to the clients that select keys on the window."""
        keycode = self.x.keysym_to_keycode(XK.string_to_keysym(name))
        for kind, mask in ((xevent.KeyPress, X.KeyPressMask), (xevent.KeyRelease, X.KeyReleaseMask)):
            key = kind(time=X.CurrentTime, root=self.root, window=window, same_screen=1, child=X.NONE,
                       root_x=0, root_y=0, event_x=0, event_y=0, state=0, detail=keycode)
            window.send_event(key, event_mask=mask)
        self.x.sync()

    def find_window(self, title, timeout=10.0):
        """The mapped top-level window with this title."""
        def look():
            for child in self.root.query_tree().children:
                try:
                    if child.get_wm_name() == title and child.get_attributes().map_state == X.IsViewable:
                        return child
                except Exception:  # a window that went while it was looked at
                    pass
            return None
        return wait_until(look, timeout)

    def picture(self, window, width, height):
        """The window's pixels as RGB bytes, rows top to bottom."""
        data = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
        rgb = bytearray(width * height * 3)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return bytes(rgb)

    def event_masks(self, window):
        attributes = window.get_attributes()
        return attributes.all_event_masks & ~attributes.your_event_mask

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def _frame_counter():
    found = importlib.util.spec_from_file_location("count_x_frames", ROOT / "scripts" / "count-x-frames.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class ImageRequests:
    """The image requests (PutImage, ShmPutImage) that the server receives from every client while
    this records, through the RECORD extension: `requests` holds (time, width, height)."""

    def __init__(self, server):
        self.requests = []
        self.lock = threading.Lock()
        # The connections of the test process leave extensions out; these two need RECORD.
        saved, Xlib.ext.__extensions__ = Xlib.ext.__extensions__, [("RECORD", "record")]
        try:
            self.recorder = _frame_counter().ImageRequestRecorder(server.name, self._add)
        finally:
            Xlib.ext.__extensions__ = saved

    def _add(self, now, rectangles):
        with self.lock:
            self.requests += [(now, width, height) for width, height in rectangles]

    def taken(self):
        with self.lock:
            return list(self.requests)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.recorder.stop()


def render_reference(width, height, args):
    """vornix-render's first frame at this size, as RGB bytes."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([VORNIX_RENDER, *args, "--size", f"{width}x{height}", "--ticks", "1", "--write", "1",
                        "--out", folder], check=True, stdout=subprocess.DEVNULL, timeout=60)
        return subprocess.run(["convert", os.path.join(folder, "frame-00001.png"), "-depth", "8", "rgb:-"],
                              check=True, capture_output=True, timeout=60).stdout


def colours(rgb):
    return {rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2] for i in range(0, len(rgb), 3)}


def differing_pixels(a, b):
    if len(a) != len(b):
        return -1
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


class Vornix:
    """The program under test, its standard error kept in a file."""

    def __init__(self, server, args, env=None):
        self.errors_file = tempfile.TemporaryFile()
        self.process = subprocess.Popen([VORNIX, *args], env=env or server.env(), stdout=subprocess.DEVNULL,
                                        stderr=self.errors_file)

    @property
    def pid(self):
        return self.process.pid

    def errors(self):
        self.errors_file.seek(0)
        return self.errors_file.read().decode(errors="replace")

    def signal(self, number):
        if self.process.poll() is None:
            self.process.send_signal(number)

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def running(self):
        return self.process.poll() is None

    def stays_running(self, seconds):
        try:
            self.process.wait(seconds)
            return False
        except subprocess.TimeoutExpired:
            return True

    def shared_segments(self):
        """System V shared memory segments mapped into the process (MIT-SHM images)."""
        with open(f"/proc/{self.pid}/maps") as maps:
            return sum(1 for line in maps if "/SYSV" in line)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.errors_file.close()


class ServerTest(unittest.TestCase):
    """Test cases that share one private Xvfb (started with server_args)."""

    server_args = ()
    server_user = None

    @classmethod
    def setUpClass(cls):
        cls.server = Xvfb(cls.server_args, user=cls.server_user)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def assert_shows(self, window, width, height, reference, run):
        """The window comes to show exactly the reference picture (RGB bytes)."""
        shown = wait_until(lambda: self.server.picture(window, width, height) == reference, 10)
        if not shown:
            now = self.server.picture(window, width, height)
            self.fail(f"at {width}x{height}, {differing_pixels(now, reference)} pixels differ from "
                      f"vornix-render's; stderr: {run.errors()!r}")


def run_once(server, args, env=None, timeout=10.0):
    """Exit status and standard error of a run that is expected to end by itself."""
    result = subprocess.run([VORNIX, *args], env=env or server.env(), capture_output=True, timeout=timeout)
    return result.returncode, result.stderr.decode(errors="replace")
