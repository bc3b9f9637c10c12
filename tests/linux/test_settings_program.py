"""vornix in the preview of Debian's real settings program, xscreensaver-settings: with a settings
file whose program list holds only `vornix -root`, the settings program runs vornix with
` --window-id 0x…` appended, and vornix draws the polytope into that window.

The settings program refuses to run as root: a test run as root runs it as the user nobody, on a
private Xvfb that lets any local client in. Without a window manager it leaves a black rectangle
of its own over part of the preview (stock programs show it too), so the test looks for the
polytope's colours, not for a whole picture."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402
import xscreensaver_user as xu  # noqa: E402
from test_daemon import SETTINGS, hypercube_colour  # noqa: E402


def preview_runs(settings_pid, program):
    """The vornix processes below the settings program with the window id they were given."""
    found = []
    for pid in xu.running_program(settings_pid, program):
        try:
            words = pathlib.Path(f"/proc/{pid}/cmdline").read_bytes().decode().split("\0")
        except OSError:
            continue
        if "--window-id" in words[:-2]:
            found.append((pid, words))
    return found


# Waits follow what they wait for: the settings program starting its preview, the preview drawing.
# They end when that is seen or when the process that would show it has gone; the limit below
# (under ctest's) only keeps a hung program from holding the run.
HANG_LIMIT = 240


def wait_while_running(process_alive, seen):
    """Polls seen() until it gives something or process_alive() fails; its last value."""
    last = [None]

    def done():
        last[0] = seen()
        return last[0] or not process_alive()
    xs.wait_until(done, HANG_LIMIT, interval=0.1)
    return last[0]


@unittest.skipUnless(shutil.which("xscreensaver-settings"), "xscreensaver-settings is not installed")
class SettingsProgramTest(xs.ServerTest):
    server_args = ("-ac",)

    def test_the_preview_runs_vornix_with_the_window_id_and_it_draws_there(self):
        # The settings program may leave helpers of the desktop behind, with a folder of theirs
        # mounted in the home: the clean-up ends and unmounts them, and never fails the test.
        with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as folder:
            bin_folder = pathlib.Path(folder) / "bin"
            bin_folder.mkdir()
            program = str(bin_folder / "vornix")
            shutil.copy(os.path.realpath(xs.VORNIX), program)
            os.chmod(bin_folder, 0o755)
            home, as_nobody = xu.home_of_nobody(folder, SETTINGS.format(command="vornix -root"))
            environment = {"DISPLAY": self.server.name, "HOME": str(home), "LANG": "C.UTF-8",
                           "PATH": f"{bin_folder}:{os.environ['PATH']}"}
            log = tempfile.TemporaryFile()
            settings = subprocess.Popen(["xscreensaver-settings"], env=environment, cwd=home,
                                        stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, **as_nobody)
            runs = []
            try:
                runs = wait_while_running(lambda: settings.poll() is None, lambda: preview_runs(settings.pid, program))
                log.seek(0)
                self.assertTrue(runs, "no vornix ... --window-id in the preview: " + log.read().decode(errors="replace"))
                pid, words = runs[0]
                self.assertIn(words[1], ("-root", "--root"))
                window = self.server.x.create_resource_object("window", int(words[words.index("--window-id") + 1], 0))
                geometry = window.get_geometry()
                problem = ["nothing yet"]

                def shows_polytope():
                    try:
                        shown = self.server.picture(window, geometry.width, geometry.height)
                    except Exception as error:  # the window went with its preview
                        problem[0] = f"the preview's window is gone: {error!r}"
                        return False
                    lit = [c for c in xs.colours(shown) if c]
                    wrong = [c for c in lit if not hypercube_colour(c >> 16, c >> 8 & 255, c & 255)]
                    problem[0] = f"colours {wrong[:5]} are no face's" if wrong else f"lit colours: {lit}"
                    return not wrong and len(lit) >= 2
                self.assertTrue(wait_while_running(lambda: xu.alive(pid), shows_polytope), problem[0])
                shot = os.environ.get("VORNIX_PREVIEW_SHOT")
                if shot:  # for a look at it
                    subprocess.run(["import", "-display", self.server.name, "-window", hex(window.id), shot], check=True)
            finally:
                xu.end_processes([settings.pid, *xu.descendants(settings.pid)])
                settings.wait()
                xu.clean_up_home(home)
                log.close()


if __name__ == "__main__":
    unittest.main()
