"""Harness for the end-to-end tests: the real Vornix.scr under Wine on the virtual display.

The tests run inside scripts/with-wine.sh (one Xvfb display and one persistent wineserver for
the whole run); CTest passes the paths of the programs in the environment:

    VORNIX_SCR       the built Vornix.scr (a Unix path)
    VXDRIVER         the window driver tests/driver/vxdriver.exe
    VORNIX_BUILD     the cross build's folder
    VORNIX_FIXTURES  the folder of the test fixtures (tests/fixtures)

and VORNIX_TIMEOUT_SCALE (a number, default 1) stretches every time-out and wait for a slow or
busy machine.

Pieces:
    wait_until(predicate, timeout)   the one polling wait; every other wait is built on it
    run(args, timeout)   runs a Linux program (xdotool, import, ...); one that hangs fails the test
    Saver(args)          starts the saver (or any Windows program) with its debug trace captured;
                         .traces(), .wait_trace(text), .wait_exit(), .kill(); a context manager
    driver(*args)        runs vxdriver and returns its standard output
    windows(cls)         the windows of a class as dicts (hwnd, rect, client, visible, ...)
    wait_windows(cls, n) polls until n windows of the class exist; wait_gone(hwnd) until one has gone
    Host(x, y, w, h)     a host window for /p, from vxdriver's host command
    cursor()             "shown" or "none": the cursor that the window under the pointer set
    mouse_move, click, key   real X input through xdotool
    screenshot()         the whole screen as an Image with .pixel(x, y) -> (r, g, b)
    wait_for_screenshot(predicate)   the first screenshot that shows what the predicate looks for
    reg_add, reg_delete, reg_query   the prefix's registry through `wine reg`
    SAVER_KEY, SCREEN_SAVERS_KEY     the registry keys the saver uses
    clean_saver_settings()           removes the saver's key and the dismissal values

A test file is a plain unittest module named test_*.py in this folder; tests/e2e/CMakeLists.txt
registers each one as a CTest test (one at a time: they share the display and the registry).
Run one by hand:  scripts/with-wine.sh /tmp/w env VORNIX_SCR=... VXDRIVER=... python3 tests/e2e/test_x.py
"""

import os
import re
import signal
import subprocess
import tempfile
import time

SCR = os.environ.get("VORNIX_SCR", "")
DRIVER = os.environ.get("VXDRIVER", "")
BUILD = os.environ.get("VORNIX_BUILD", "")
FIXTURES = os.environ.get("VORNIX_FIXTURES", "")

SAVER_KEY = r"HKCU\Software\Lumasave\Vornix"
SCREEN_SAVERS_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Screen Savers"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vornix"
WINE_KEY = r"HKCU\Software\Wine"



def _timeout_scale():
    text = os.environ.get("VORNIX_TIMEOUT_SCALE", "").strip()
    if not text:
        return 1.0
    try:
        value = float(text)
    except ValueError:
        value = 0.0
    if not value > 0 or value == float("inf"):
        raise SystemExit("VORNIX_TIMEOUT_SCALE must be a positive number, not %r" % text)
    return value


TIMEOUT_SCALE = _timeout_scale()


def scaled(seconds):
    """A time-out in seconds stretched by VORNIX_TIMEOUT_SCALE."""
    return seconds * TIMEOUT_SCALE


def wait_until(predicate, timeout=10.0, interval=0.05):
    """Polls predicate() every `interval` seconds; returns its first true value, or its value
    at the (scaled) time-out."""
    deadline = time.monotonic() + scaled(timeout)
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class ProgramTimeout(AssertionError):
    """A program that did not end within its time-out (it has been killed)."""


def run(args, timeout=30.0, input=None, check=True):
    """Runs a Linux program with its output captured (bytes) and returns the CompletedProcess.

    A program still running after `timeout` seconds (scaled) is killed and the test fails with
    ProgramTimeout naming it; with `check`, so does a non-zero exit status.
    """
    args = [str(a) for a in args]
    limit = scaled(timeout)
    try:
        result = subprocess.run(args, input=input, stdin=None if input is not None else subprocess.DEVNULL,
                                capture_output=True, timeout=limit)
    except subprocess.TimeoutExpired:
        raise ProgramTimeout("%s did not end within %.1f s" % (" ".join(args), limit)) from None
    if check and result.returncode != 0:
        raise AssertionError("%s failed with status %d: %s" %
                             (" ".join(args), result.returncode, result.stderr.decode("latin-1").strip()))
    return result


TRACE_RE = re.compile(r'warn:debugstr:OutputDebugStringA "(.*)"\s*$')


def wine_prefix():
    return os.environ["WINEPREFIX"]


def drive_c():
    return os.path.join(wine_prefix(), "drive_c")


def _unescape(text):
    """Undoes Wine's escaping of debug strings (\\r, \\n, \\t, \\\\, \\", \\xNN, \\NNN)."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\" or i + 1 == len(text):
            out.append(c)
            i += 1
            continue
        n = text[i + 1]
        simple = {"r": "\r", "n": "\n", "t": "\t", "\\": "\\", '"': '"'}
        if n in simple:
            out.append(simple[n])
            i += 2
        elif n == "x":
            out.append(chr(int(text[i + 2:i + 4], 16)))
            i += 4
        elif n.isdigit():
            j = i + 1
            while j < len(text) and j < i + 4 and text[j].isdigit():
                j += 1
            out.append(chr(int(text[i + 1:j], 8)))
            i = j
        else:
            out.append(n)
            i += 2
    return "".join(out)


class Saver:
    """A Windows program started under Wine with its debugger output captured.

    traces() gives every OutputDebugStringA text with its trailing CR LF removed; raw_traces()
    keeps them exactly as sent.
    """

    def __init__(self, *args, exe=None, trace=True, env=None, cwd=None):
        self.exe = exe or SCR
        self.args = [str(a) for a in args]
        self._log = tempfile.NamedTemporaryFile(prefix="vornix-trace-", suffix=".txt", delete=False)
        run_env = dict(os.environ)
        run_env["WINEDEBUG"] = "-all,+debugstr" if trace else "-all"
        if env:
            run_env.update(env)
        # A process group of its own: the Windows process that the loader forks stays in it, so
        # kill() can end exactly what this started.
        self.process = subprocess.Popen(["wine", self.exe] + self.args, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=self._log, env=run_env, cwd=cwd,
                                        start_new_session=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.kill()
        return False

    def raw_traces(self):
        with open(self._log.name, "r", encoding="latin-1", errors="replace") as f:
            lines = f.read().splitlines()
        return [_unescape(m.group(1)) for m in (TRACE_RE.search(line) for line in lines) if m]

    def traces(self):
        return [t[:-2] if t.endswith("\r\n") else t for t in self.raw_traces()]

    def stderr_text(self):
        with open(self._log.name, "r", encoding="latin-1", errors="replace") as f:
            return f.read()

    def wait_trace(self, text, timeout=15.0, count=1):
        """True once `text` has been traced `count` times (exact line match)."""
        seen = lambda: self.traces().count(text) >= count  # noqa: E731
        wait_until(lambda: seen() or not self.running(), timeout)
        return seen()

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=15.0):
        """The exit status, or None if the program is still running after `timeout` seconds."""
        try:
            return self.process.wait(timeout=scaled(timeout))
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            try:
                self.process.wait(timeout=scaled(5))
            except subprocess.TimeoutExpired:
                pass
        # The Windows side may outlive the wine loader; end it too, by its process group.
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass
        try:
            os.unlink(self._log.name)
        except OSError:
            pass


class _Completed:
    def __init__(self, returncode, stdout, stderr):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr


def run_windows_program(args, timeout=30.0):
    """Runs a command under Wine and returns its status and output once the process has ended;
    one still running after `timeout` seconds (scaled) is killed and raises ProgramTimeout.

    The output goes through files, not pipes: a Wine background process started meanwhile can
    inherit a pipe and hold it open long after the program itself has ended.
    """
    args = [str(a) for a in args]
    limit = scaled(timeout)
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(["wine"] + args, stdin=subprocess.DEVNULL, stdout=out,
                                   stderr=err, env=dict(os.environ, WINEDEBUG="-all"))
        try:
            returncode = process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            raise ProgramTimeout("wine %s did not end within %.1f s" % (" ".join(args), limit)) from None
        out.seek(0)
        err.seek(0)
        return _Completed(returncode, out.read().decode("latin-1"), err.read().decode("latin-1"))


def driver(*args, timeout=30.0, check=True):
    """Runs vxdriver with the arguments; returns its standard output (raises on failure if check)."""
    result = run_windows_program([DRIVER] + list(args), timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError("vxdriver %s failed (%d): %s" % (" ".join(map(str, args)), result.returncode,
                                                              result.stdout + result.stderr))
    return result.stdout


_FIELD_RE = re.compile(r'(\w+)=("(?:[^"\\]|\\.)*"|\S+)')


def parse_window(line):
    """One line of vxdriver's window description as a dict with typed fields."""
    fields = {}
    for key, value in _FIELD_RE.findall(line):
        if value.startswith('"'):
            value = value[1:-1]
        fields[key] = value
    w = dict(fields)
    for key in ("hwnd", "parent", "owner", "id"):
        if key in w:
            w[key] = int(w[key])
    for key in ("visible", "topmost", "enabled"):
        if key in w:
            w[key] = w[key] == "1"
    if "rect" in w:
        w["rect"] = tuple(int(v) for v in w["rect"].split(","))
    if "client" in w:
        w["client"] = tuple(int(v) for v in w["client"].split("x"))
    return w


def windows(cls, caption=None):
    out = driver("list", cls, caption if caption is not None else "-")
    return [parse_window(line) for line in out.splitlines() if line.strip()]


def wait_windows(cls, count=1, timeout=15.0, caption=None):
    """The windows of the class once at least `count` exist; [] on time-out."""
    result = run_windows_program([DRIVER, "wait", cls, caption if caption is not None else "-",
                                  int(scaled(timeout) * 1000), count], timeout=timeout + 30)
    if result.returncode != 0:
        return []
    return [parse_window(line) for line in result.stdout.splitlines() if line.strip()]


def wait_gone(hwnd, timeout=10.0):
    """True once the window no longer exists; False when it is still there after the time-out."""
    result = run_windows_program([DRIVER, "wait-gone", hwnd, int(scaled(timeout) * 1000)], timeout=timeout + 30)
    return result.returncode == 0


def cursor():
    """"shown" when the window under the pointer shows a cursor, "none" when it hid it."""
    return parse_window(driver("cursor"))["cursor"]


def wait_no_windows(cls, timeout=15.0):
    return wait_until(lambda: not windows(cls), timeout, interval=0.1)


class Host:
    """vxdriver's host window (class "VxHost") at (x, y) with size w x h; .hwnd is its number."""

    def __init__(self, x, y, w, h, seconds=120):
        # The host prints its number into a file (not a pipe, which Wine's helpers could inherit).
        self._out = tempfile.NamedTemporaryFile(prefix="vornix-host-", delete=False)
        self.process = subprocess.Popen(["wine", DRIVER, "host", str(x), str(y), str(w), str(h), str(int(scaled(seconds)))],
                                        stdin=subprocess.DEVNULL, stdout=self._out,
                                        stderr=subprocess.DEVNULL, env=dict(os.environ, WINEDEBUG="-all"))
        wait_until(lambda: self._printed_hwnd() is not None or self.process.poll() is not None, 30)
        self.hwnd = self._printed_hwnd()
        if self.hwnd is None:
            raise AssertionError("host window did not start")

    def _printed_hwnd(self):
        with open(self._out.name) as f:
            line = f.readline()
        return int(line.strip()) if line.endswith("\n") else None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        if self.process.poll() is None:
            driver("close", self.hwnd, check=False)
            try:
                self.process.wait(timeout=scaled(10))
            except subprocess.TimeoutExpired:
                self.process.kill()
        self._out.close()
        try:
            os.unlink(self._out.name)
        except OSError:
            pass


# --- real input through X ---------------------------------------------------------------------

def xdotool(*args, timeout=15.0):
    """Runs xdotool and returns its standard output as text."""
    return run(["xdotool"] + list(args), timeout=timeout).stdout.decode("latin-1")


def mouse_move(x, y):
    xdotool("mousemove", "--sync", x, y)


def click(button=1):
    xdotool("click", button)


def key(name):
    xdotool("key", name)


# --- screenshots ------------------------------------------------------------------------------

class Image:
    """A screenshot held as RGB bytes."""

    def __init__(self, width, height, rgb, path=None):
        self.width = width
        self.height = height
        self.rgb = rgb
        self.path = path

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def region_differs(self, other, left, top, right, bottom):
        """True when any pixel in [left, right) x [top, bottom) differs between the two images."""
        for y in range(top, bottom):
            a = (y * self.width + left) * 3
            b = (y * self.width + right) * 3
            if self.rgb[a:b] != other.rgb[a:b]:
                return True
        return False

    def count(self, colour, left=0, top=0, right=None, bottom=None):
        right = self.width if right is None else right
        bottom = self.height if bottom is None else bottom
        target = bytes(colour)
        n = 0
        for y in range(top, bottom):
            row = self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3]
            n += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == target)
        return n


def screenshot(path=None):
    """The whole X screen; also written as PNG to `path` when given (for looking at it)."""
    # 8 bits a sample: without -depth, import writes 16-bit samples, which Image does not read.
    ppm = run(["import", "-window", "root", "-depth", "8", "ppm:-"]).stdout
    if path:
        run(["convert", "ppm:-", path], input=ppm)
    # P6 header: magic, width, height, maxval, each followed by one whitespace byte; the pixels
    # start right after it, even when their first bytes look like whitespace.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
    width, height = int(header.group(1)), int(header.group(2))
    return Image(width, height, ppm[header.end():header.end() + width * height * 3], path)


def wait_for_screenshot(predicate, timeout=10.0):
    """Screenshots until one satisfies `predicate` (for a picture that has been drawn); returns the
    last one taken, which the caller checks in full."""
    shots = []

    def drawn():
        shots[:] = [screenshot()]
        return predicate(shots[0])

    wait_until(drawn, timeout, interval=0.1)
    return shots[0]


# --- registry ---------------------------------------------------------------------------------

def _reg(*args, check=True):
    result = run_windows_program(["reg"] + list(args))
    if check and result.returncode != 0:
        raise AssertionError("wine reg %s failed: %s" % (" ".join(args), result.stdout + result.stderr))
    return result


def reg_add(key, name, kind, data):
    """kind: REG_DWORD, REG_SZ, REG_BINARY (data as hex digits), ..."""
    _reg("add", key, "/v", name, "/t", kind, "/d", str(data), "/f")


def reg_delete(key, name=None):
    """Deletes one value, or the whole key when name is None; a missing key or value is fine."""
    if name is None:
        _reg("delete", key, "/f", check=False)
    else:
        _reg("delete", key, "/v", name, "/f", check=False)


def reg_query(key, name):
    """(type, data text) of a value, or None when it does not exist."""
    result = _reg("query", key, "/v", name, check=False)
    if result.returncode != 0:
        return None
    # "    NAME    REG_TYPE    DATA": the name itself may hold blanks ("Mouse Threshold").
    for line in result.stdout.splitlines():
        m = re.match(r"^\s+(.+?)\s{2,}(REG_\w+)(?:\s+(.*))?$", line.rstrip("\r"))
        if m and m.group(1).lower() == name.lower():
            return m.group(2), m.group(3) or ""
    return None


def reg_key_exists(key):
    return _reg("query", key, check=False).returncode == 0


def clean_saver_settings():
    reg_delete(SAVER_KEY)
    for name in ("Password Delay", "Password Delay Index", "Mouse Threshold", "Mouse Threshold Index"):
        reg_delete(SCREEN_SAVERS_KEY, name)
