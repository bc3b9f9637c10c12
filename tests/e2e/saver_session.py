"""Running the full-screen or preview saver in a test and looking at its picture.

Builds on vornix_e2e.

    SaverRun(*args)          a running saver (context manager); .stop() ends it if still running
    start_saver(*args)       starts the saver and waits for its windows
    store_visual_settings()  replaces the saver's key; store_dismissal() sets the threshold, delay
    park_mouse(x, y)         puts the pointer somewhere before a start
    wait_for_picture()       the first screenshot with something drawn
    wait_for_still_picture() one that has stopped changing
    start_view(w, h)         where the start position of the Hypercube lands on a w x h window
    registry_snapshot()      every value of the saver's key and of the dismissal key, as text
"""

import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import resource_ids as rid  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


def _hold_display():
    """Keeps one connection to the X server for the life of the test. Xvfb resets itself, and
    puts the pointer back in the middle of the screen, whenever its last client disconnects, as
    happens between two Wine programs or two xdotool calls."""
    import ctypes
    import ctypes.util
    try:
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError:
        return None
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    return xlib.XOpenDisplay(None)


_display_connection = _hold_display() if os.environ.get("DISPLAY") else None

BLACK = (0, 0, 0)
# The wireframe's pens.
PEN_VISIBLE = (255, 255, 255)
PEN_BACK = (255, 0, 0)
PEN_HIDDEN = (0, 0, 180)
PEN_FRONT = (200, 200, 160)


class SaverRun(e2e.Saver):
    """A saver whose clean-up ends only its own process."""

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            try:
                self.process.wait(timeout=e2e.scaled(10))
            except Exception:
                pass
        self.kill()  # only removes the trace file now that the process has ended

    def __exit__(self, *exc):
        self.stop()
        return False

    def stays_running(self, seconds):
        """True when the saver is still running after `seconds`."""
        return self.wait_exit(timeout=seconds) is None

    def close_traces(self):
        return [t for t in self.traces() if "sending close" in t]


def screen_size():
    out = e2e.driver("screen")
    size = out.split()[0].split("=")[1]
    w, h = size.split("x")
    return int(w), int(h)


def store_visual_settings(**values):
    """Replaces the saver's key with the given REG_DWORD values (opaque=0, speed=0, ...)."""
    e2e.reg_delete(e2e.SAVER_KEY)
    for name, value in values.items():
        e2e.reg_add(e2e.SAVER_KEY, "3d" if name == "rotate3d" else name, "REG_DWORD", value)


def store_dismissal(threshold=None, delay=None):
    for name, value in (("Mouse Threshold", threshold), ("Password Delay", delay)):
        if value is None:
            e2e.reg_delete(e2e.SCREEN_SAVERS_KEY, name)
        else:
            e2e.reg_add(e2e.SCREEN_SAVERS_KEY, name, "REG_DWORD", value)


def pointer():
    """Where X has the pointer."""
    out = e2e.xdotool("getmouselocation")
    fields = dict(f.split(":") for f in out.split())
    return int(fields["x"]), int(fields["y"])


def mouse_move(x, y):
    """Moves the pointer; a move to where it already is sends nothing (xdotool would wait for a
    motion that never comes)."""
    if pointer() != (x, y):
        e2e.mouse_move(x, y)


def park_mouse(x=5, y=5):
    """Puts the pointer at (x, y) before a saver starts."""
    mouse_move(x, y)
    if pointer() != (x, y):
        raise AssertionError("pointer not parked at (%d, %d): %s" % (x, y, pointer()))


def list_windows(cls=rid.SAVER_WINDOW_CLASS):
    """The windows of a class; a driver call that does not answer within 10 s is retried."""
    for _ in range(3):
        try:
            out = e2e.driver("list", cls, "-", timeout=10)
        except e2e.ProgramTimeout:
            continue
        return [e2e.parse_window(line) for line in out.splitlines() if line.strip()]
    raise AssertionError("vxdriver list %s never answered" % cls)


def wait_saver_windows(run, count=1, timeout=20.0):
    """The saver windows once `count` exist, or what exists when the saver ends or time runs out."""
    found = []

    def enough():
        found[:] = list_windows()
        return len(found) >= count or not run.running()

    e2e.wait_until(enough, timeout, interval=0.1)
    return found


def wait_no_saver_windows(timeout=15.0):
    return e2e.wait_until(lambda: not list_windows(), timeout, interval=0.1)


def start_saver(*args, windows=1):
    """Starts the saver and waits for `windows` saver windows; fails the test's assert if none."""
    run = SaverRun(*args)
    try:
        found = wait_saver_windows(run, windows)
    except BaseException:
        run.stop()
        raise
    if len(found) < windows:
        status = run.process.poll()
        run.stop()
        raise AssertionError("saver %s showed %d of %d windows (exit status %s)" %
                             (" ".join(map(str, args)), len(found), windows, status))
    return run, found


def colours(image, left=0, top=0, right=None, bottom=None):
    """The set of colours in a region of a screenshot."""
    right = image.width if right is None else right
    bottom = image.height if bottom is None else bottom
    found = set()
    for y in range(top, bottom):
        row = image.rgb[(y * image.width + left) * 3:(y * image.width + right) * 3]
        found.update(zip(row[0::3], row[1::3], row[2::3]))
    return found


def wait_for_picture(predicate=None, timeout=10.0, path=None):
    """Screenshots until one satisfies `predicate` (default: anything but black is drawn)."""
    image = e2e.wait_for_screenshot(predicate or (lambda image: colours(image) != {BLACK}), timeout)
    if path:
        e2e.screenshot(path)
    return image


def wait_for_still_picture(timeout=10.0):
    """A screenshot with something drawn that equals the one taken 0.3 s later."""
    shots = [wait_for_picture(timeout=timeout)]

    def still():
        time.sleep(0.3)
        shots.append(e2e.screenshot())
        del shots[:-2]
        return shots[0].rgb == shots[1].rgb

    if not e2e.wait_until(still, timeout, interval=0):
        raise AssertionError("the picture never stood still")
    return shots[-1]


def picture_moves(seconds=1.0):
    """True when the screen changes within `seconds` (scaled)."""
    first = e2e.screenshot()
    return e2e.wait_until(lambda: e2e.screenshot().rgb != first.rgb, seconds, interval=0.1)


def registry_snapshot():
    """The text of every value under the saver's key and the dismissal key (None when absent)."""
    out = {}
    for key in (e2e.SAVER_KEY, e2e.SCREEN_SAVERS_KEY):
        result = e2e._reg("query", key, check=False)
        out[key] = result.stdout if result.returncode == 0 else None
    return out


# --- the start position -----------------------------------------------------------------------
# The Hypercube unturned, seen from the 4D eye (0, 0, 0, 3) and the camera at (2, 3, 5) looking
# at the origin with focal factor 5, the image square (-1, -1)-(1, 1) stretched over the window.

def _sub(a, b):
    return tuple(p - q for p, q in zip(a, b))


def _dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _unit(a):
    length = math.sqrt(_dot(a, a))
    return tuple(p / length for p in a)


class StartView:
    """Projection of 4D points in the start position onto a width x height client area."""

    EYE4_W = 3.0
    CAMERA = (2.0, 3.0, 5.0)
    FOCAL = 5.0

    def __init__(self, width, height):
        self.width = width
        self.height = height
        n = _unit(self.CAMERA)
        u = _unit(_cross((0.0, 1.0, 0.0), n))
        v = _cross(n, u)
        self.axes = (u, v, n)

    def camera_point(self, p4):
        x, y, z, w = p4
        q = tuple(c / (self.EYE4_W - w) for c in (x, y, z))
        rel = _sub(q, self.CAMERA)
        return tuple(_dot(axis, rel) for axis in self.axes)

    def device(self, p4, rounded=True):
        """Device pixel (x right, y down) of a 4D point."""
        cx, cy, cz = self.camera_point(p4)
        sx, sy = self.width / 2.0, self.height / 2.0
        X = sx - sx * (self.FOCAL * cx / cz)
        Y = sy - sy * (self.FOCAL * cy / cz)
        if rounded:
            X, Y = math.floor(X + 0.5), math.floor(Y + 0.5)
        return X, self.height - Y

    def pixel(self, p4):
        x, y = self.device(p4, rounded=False)
        return int(math.floor(x)), int(math.floor(y))


def start_view(width, height):
    return StartView(width, height)


# The facet nearest the 4D eye (w = +1) is the only front facet at the start; its faces at
# x = +1, y = +1 and z = +1 face the camera, lit from (3, 8, 5).
LIGHT = (3.0, 8.0, 5.0)
FACET7_WEIGHT = 0.9


def face_grey(view, axis, light=LIGHT):
    """The grey level of the face of facet 7 at coordinate `axis` = +1: its outward normal turned
    into camera coordinates, where the light direction is fixed."""
    normal = tuple(1.0 if i == axis else 0.0 for i in range(3))
    n = tuple(_dot(row, normal) for row in view.axes)
    d = max(-1.0, min(1.0, _dot(n, _unit(light))))
    return int(FACET7_WEIGHT * ((d + 1) * 111.5 + 32))


def face_samples(axis, spread=(-0.3, 0.0, 0.3)):
    """Points inside the face of facet 7 whose coordinate `axis` is +1."""
    points = []
    for a in spread:
        for b in spread:
            p = [0.0, 0.0, 0.0, 1.0]
            others = [i for i in range(3) if i != axis]
            p[axis] = 1.0
            p[others[0]], p[others[1]] = a, b
            points.append(tuple(p))
    return points


def visible_edges():
    """The 4D end points of the nine edges bounding the three visible faces of facet 7."""
    edges = []
    corners = [(x, y, z, 1.0) for x in (-1.0, 1.0) for y in (-1.0, 1.0) for z in (-1.0, 1.0)]
    for i, a in enumerate(corners):
        for b in corners[i + 1:]:
            differing = [k for k in range(3) if a[k] != b[k]]
            if len(differing) != 1:
                continue
            shared = [k for k in range(3) if k != differing[0]]
            if any(a[k] == 1.0 for k in shared):
                edges.append((a, b))
    return edges
