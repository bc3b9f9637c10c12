"""One start of a saver build, with nothing but Wine and the X display: /s must show a
full-screen window that draws, and a key must end it with exit status 0.

Usage (inside scripts/with-wine.sh): smoke_start.py PATH/TO/SAVER.scr
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


def root_size():
    out = e2e.xdotool("getdisplaygeometry")
    width, height = out.split()
    return int(width), int(height)


def saver_x_windows(exe):
    """Visible X windows that Wine made for the program: (width, height) of each."""
    # No match is exit status 1; a window that has just gone fails getwindowgeometry.
    found = e2e.run(["xdotool", "search", "--onlyvisible", "--classname", "^%s$" % os.path.basename(exe).lower()],
                    timeout=15, check=False).stdout.decode("latin-1")
    sizes = []
    for window in found.split():
        geometry = e2e.run(["xdotool", "getwindowgeometry", window], timeout=15, check=False).stdout.decode("latin-1")
        for line in geometry.splitlines():
            if "Geometry:" in line:
                w, h = line.split()[-1].split("x")
                sizes.append((int(w), int(h)))
    return sizes


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = sys.argv[1]
    screen = root_size()
    s.park_mouse(5, 5)
    run = s.SaverRun("/s", exe=exe)
    try:
        if not e2e.wait_until(lambda: screen in saver_x_windows(exe) or not run.running(), timeout=30):
            print("FAIL: no full-screen window of %s (windows: %s)" % (exe, saver_x_windows(exe)))
            return 1
        if not run.running():
            print("FAIL: %s ended at once with status %s" % (exe, run.process.poll()))
            return 1
        image = s.wait_for_picture(timeout=10)
        if s.colours(image) == {s.BLACK}:
            print("FAIL: the saver drew nothing")
            return 1
        time.sleep(0.3)
        e2e.key("Escape")
        status = run.wait_exit(timeout=20)
        if status != 0:
            print("FAIL: exit status %s after a key (traces: %s)" % (status, run.traces()))
            return 1
        if "WM_DESTROY." not in run.traces():
            print("FAIL: the window was not destroyed (traces: %s)" % run.traces())
            return 1
        print("OK: %s showed a %dx%d window, drew, and ended on a key with status 0" % ((exe,) + screen))
        return 0
    finally:
        run.stop()


if __name__ == "__main__":
    sys.exit(main())
