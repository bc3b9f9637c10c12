#!/usr/bin/env python3
"""vornix run by Debian's screen-saver daemon, xscreensaver.

The daemon gets a home of its own whose settings file lists one program, `vornix -root`, runs on
a virtual display of the test's own and is switched on and off with xscreensaver-command. While
it is on, the screen shows the Hypercube's shaded faces; once it is off, vornix has ended
without a word on its error output.

The daemon starts no programs for root, so run as root the test runs it as the user nobody.
It ends only the processes it started: the display, the daemon, and vornix should it outlive
the daemon.

Usage: test_daemon.py PATH_TO_VORNIX
"""
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

from private_display import alive, private_display, screenshot, wait_until

NOBODY = 65534
SCREEN = "1024x768"

SETTINGS = """\
mode:		one
selected:	0
lock:		False
splash:		False
fade:		False
unfade:		False
dpmsEnabled:	False
timeout:	0:30:00
cycle:		0:00:00
programs:	{command} \\n
"""


def hypercube_colour(r, g, b):
    """Whether a pixel can be a shaded face of the Hypercube: a facet's hue (its red, green and
    blue weights are 0 or 1, or all 0.4 or all 0.9) times an intensity from 32 to 255."""
    levels = {v for v in (r, g, b) if v}
    if len(levels) != 1:
        return False
    level = levels.pop()
    if r and g and b:
        return 12 <= level <= 229
    return level >= 32


def polytope_problem(width, height, rgb):
    """Why the picture is not the opaque Hypercube at the middle of the screen (None if it is)."""
    lit, colours = 0, set()
    left, top, right, bottom = width, height, -1, -1
    for i in range(0, len(rgb), 3):
        pixel = rgb[i], rgb[i + 1], rgb[i + 2]
        if pixel == (0, 0, 0):
            continue
        if not hypercube_colour(*pixel):
            return f"colour {pixel} at {(i // 3) % width},{(i // 3) // width} is no face's"
        lit += 1
        colours.add(pixel)
        x, y = (i // 3) % width, (i // 3) // width
        left, right, top, bottom = min(left, x), max(right, x), min(top, y), max(bottom, y)
    if lit < width * height // 100:
        return f"only {lit} pixels are lit"
    if len(colours) < 2:
        return f"one colour only: {colours}"
    if not (left < width // 2 < right and top < height // 2 < bottom):
        return f"the drawing ({left},{top})-({right},{bottom}) misses the middle"
    return None


def descendants(pid):
    """Every process below pid."""
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                parent = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
            except (FileNotFoundError, ProcessLookupError):
                continue
            children.setdefault(parent, []).append(int(entry.name))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def running_program(daemon_pid, program):
    """The processes below the daemon that run the program."""
    found = []
    for pid in descendants(daemon_pid):
        try:
            if os.path.realpath(f"/proc/{pid}/exe") == program and alive(pid):
                found.append(pid)
        except OSError:
            continue
    return found


def command(display, *words):
    return subprocess.run(["xscreensaver-command", "-display", display, *words],
                          capture_output=True, text=True, timeout=30)


def main():
    program = os.path.realpath(sys.argv[1])
    as_nobody = os.getuid() == 0
    with tempfile.TemporaryDirectory() as temp, private_display(SCREEN) as display:
        home = pathlib.Path(temp) / "home"
        home.mkdir()
        (home / ".xscreensaver").write_text(SETTINGS.format(command=shlex.join([program, "-root"])))
        if as_nobody:
            os.chmod(temp, 0o711)  # the daemon's user passes through to its home
            for path in (home, home / ".xscreensaver"):
                os.chown(path, NOBODY, NOBODY)
        log_path = pathlib.Path(temp) / "daemon.log"
        environment = {"DISPLAY": display, "HOME": str(home), "PATH": os.environ["PATH"],
                       "LANG": "C.UTF-8"}
        with open(log_path, "w") as log:
            daemon = subprocess.Popen(
                ["xscreensaver", "--no-splash", "--verbose"], env=environment, stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT, cwd=home,
                **({"user": NOBODY, "group": NOBODY, "extra_groups": []} if as_nobody else {}))
        started = []
        try:
            # The daemon answers commands once it has set itself up.
            wait_until(lambda: command(display, "-activate").returncode == 0, 20, "the daemon to answer")
            started = wait_until(lambda: running_program(daemon.pid, program), 20,
                                 "the daemon to start vornix")

            last = ["no picture yet"]

            def shows_polytope():
                last[0] = polytope_problem(*screenshot(display))
                return last[0] is None
            try:
                wait_until(shows_polytope, 20, "the Hypercube on the screen")
            except AssertionError as error:
                raise AssertionError(f"{error}: {last[0]}") from None
            assert running_program(daemon.pid, program) == started, "vornix was started again"

            assert command(display, "-deactivate").returncode == 0, "the daemon refused to deactivate"
            wait_until(lambda: not any(alive(pid) for pid in started), 20, "vornix to end")
            assert daemon.poll() is None, "the daemon ended"
            # vornix writes to the daemon's output: nothing, unless something failed.
            complaints = [line for line in log_path.read_text().splitlines()
                          if line.startswith("vornix") or "X Error" in line]
            assert not complaints, f"vornix complained: {complaints}"
        except BaseException:
            print(log_path.read_text(), file=sys.stderr)
            raise
        finally:
            command(display, "-exit")
            try:
                daemon.wait(timeout=10)
            except subprocess.TimeoutExpired:
                daemon.terminate()
                daemon.wait(timeout=10)
            for pid in started:
                if alive(pid):
                    os.kill(pid, 15)
    print("vornix ran under the screen-saver daemon and ended with it")


if __name__ == "__main__":
    main()
