"""vornix run by Debian's screen-saver daemon, xscreensaver.

The daemon gets a home of its own whose settings file lists one program, `vornix -root`, runs on
a private Xvfb and is switched on and off with xscreensaver-command. While it is on, the screen
shows the Hypercube's shaded faces; once it is off, vornix has ended without a word on its error
output (which is the daemon's).

The daemon starts no programs for root, so a test run as root runs it as the user nobody. The
test ends only what it started: the daemon, and vornix should it outlive the daemon."""

import os
import pathlib
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402
import xscreensaver_user as xu  # noqa: E402

WIDTH, HEIGHT = 1024, 768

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
    blue weights are each 0 or 1, or all 0.4 or all 0.9) times an intensity from 32 to 255."""
    levels = {v for v in (r, g, b) if v}
    if len(levels) != 1:
        return False
    level = levels.pop()
    if r and g and b:
        return 12 <= level <= 229
    return level >= 32


def polytope_problem(rgb):
    """Why the picture is not the opaque Hypercube around the middle of the screen (None if it is)."""
    lit, colours = 0, set()
    left, top, right, bottom = WIDTH, HEIGHT, -1, -1
    for i, pixel in enumerate(zip(rgb[0::3], rgb[1::3], rgb[2::3])):
        if pixel == (0, 0, 0):
            continue
        x, y = i % WIDTH, i // WIDTH
        if not hypercube_colour(*pixel):
            return f"colour {pixel} at {x},{y} is no face's"
        lit += 1
        colours.add(pixel)
        left, right, top, bottom = min(left, x), max(right, x), min(top, y), max(bottom, y)
    if lit < WIDTH * HEIGHT // 100:
        return f"only {lit} pixels are lit"
    if len(colours) < 2:
        return f"one colour only: {colours}"
    if not (left < WIDTH // 2 < right and top < HEIGHT // 2 < bottom):
        return f"the drawing ({left},{top})-({right},{bottom}) misses the middle"
    return None


class DaemonTest(xs.ServerTest):
    def command(self, *words):
        return subprocess.run(["xscreensaver-command", "-display", self.server.name, *words],
                              capture_output=True, text=True, timeout=30)

    def start_daemon(self, folder, program):
        home, as_nobody = xu.home_of_nobody(folder, SETTINGS.format(command=shlex.join([program, "-root"])))
        self.log_path = pathlib.Path(folder) / "daemon.log"
        environment = {"DISPLAY": self.server.name, "HOME": str(home), "PATH": os.environ["PATH"],
                       "LANG": "C.UTF-8"}
        with open(self.log_path, "w") as log:
            return subprocess.Popen(["xscreensaver", "--no-splash", "--verbose"], env=environment, cwd=home,
                                    stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, **as_nobody)

    def stop_daemon(self, daemon, started):
        self.command("-exit")
        try:
            daemon.wait(10)
        except subprocess.TimeoutExpired:
            daemon.terminate()
            daemon.wait(10)
        for pid in started:
            if xu.alive(pid):
                os.kill(pid, 15)

    def test_the_daemon_shows_the_polytope_and_ends_vornix(self):
        with tempfile.TemporaryDirectory() as folder:
            # A copy beside the daemon's home: the build folder may be closed to the daemon's user.
            program = str(pathlib.Path(folder) / "vornix")
            shutil.copy(os.path.realpath(xs.VORNIX), program)
            daemon = self.start_daemon(folder, program)
            started = []
            try:
                # The daemon takes commands once it has set itself up.
                self.assertTrue(xs.wait_until(lambda: self.command("-activate").returncode == 0, 20),
                                "the daemon does not answer")
                started = xs.wait_until(lambda: xu.running_program(daemon.pid, program), 20)
                self.assertTrue(started, "the daemon did not start vornix")

                problem = ["no picture yet"]

                def shows_polytope():
                    problem[0] = polytope_problem(self.server.picture(self.server.root, WIDTH, HEIGHT))
                    return problem[0] is None
                self.assertTrue(xs.wait_until(shows_polytope, 20), problem[0])
                self.assertEqual(xu.running_program(daemon.pid, program), started, "vornix was started again")

                self.assertEqual(self.command("-deactivate").returncode, 0)
                self.assertTrue(xs.wait_until(lambda: not any(xu.alive(pid) for pid in started), 20),
                                "vornix is still running")
                self.assertIsNone(daemon.poll(), "the daemon ended")
                complaints = [line for line in self.log_path.read_text().splitlines()
                              if line.startswith("vornix") or "X Error" in line]
                self.assertEqual(complaints, [])
            except BaseException:
                print(self.log_path.read_text(), file=sys.stderr)
                raise
            finally:
                self.stop_daemon(daemon, started)


if __name__ == "__main__":
    unittest.main()
