"""A virtual X server of a test's own, and the waits and pictures the tests read from it.

Xvfb picks a free display number itself (-displayfd), so tests can run side by side; the server
is ended when the test leaves the `with` block, and nothing else is touched. Every wait has a
deadline, longer by VORNIX_TIMEOUT_SCALE on a slow machine.
"""
import contextlib
import os
import select
import subprocess
import time

TIMEOUT_SCALE = float(os.environ.get("VORNIX_TIMEOUT_SCALE", "1"))


def wait_until(condition, seconds, what):
    """Polls condition() until it gives a true value, which it returns; fails after seconds."""
    deadline = time.monotonic() + seconds * TIMEOUT_SCALE
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


@contextlib.contextmanager
def private_display(size="1024x768"):
    """Yields the name (":N") of a new Xvfb display of that size and 24-bit depth."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        number = b""
        deadline = time.monotonic() + 10 * TIMEOUT_SCALE
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise AssertionError("Xvfb did not tell its display number")
            number += chunk
        yield ":" + number.decode().strip()
    finally:
        os.close(read_end)
        server.terminate()
        server.wait(timeout=10)


def screenshot(display):
    """The root window as (width, height, rgb bytes)."""
    size = subprocess.run(["xwininfo", "-root", "-display", display], check=True,
                          capture_output=True, text=True).stdout
    width = int(size.split("Width:")[1].split()[0])
    height = int(size.split("Height:")[1].split()[0])
    rgb = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return width, height, rgb


def alive(pid):
    """Whether a process runs (a zombie does not)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False
