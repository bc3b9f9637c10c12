"""An X server whose monitors really change, with a Wine prefix of its own on it.

Xvfb offers only its start size through RandR; Xorg with the dummy video driver switches modes
and turns its outputs on and off for real, and Wine's EnumDisplayMonitors and
ChangeDisplaySettingsExA follow it. The Wine desktop process belongs to one display, so the
session gets its own prefix (kept under VORNIX_BUILD between runs) and its own wineserver.

    with XorgSession() as x:     sets DISPLAY and WINEPREFIX for the harness; restores them after
        x.xrandr("--output", "DUMMY1", "--mode", "800x600", "--right-of", "DUMMY0")

The screen starts at 1024x768 on DUMMY0, every other output off; DUMMY1 has been given the mode
800x600 (the dummy driver's extra outputs start with none) and been on once.
"""

import os
import pathlib
import shutil
import subprocess
import sys

import vornix_e2e as e2e
from own_prefix import OwnPrefix

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))

import display_fd  # noqa: E402

CONFIG = """
Section "Monitor"
  Identifier "Monitor0"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1024x768" 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
  Modeline "800x600" 38.25 800 832 912 1024 600 603 607 624 -hsync +vsync
EndSection
Section "Device"
  Identifier "Card0"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Screen"
  Identifier "Screen0"
  Device "Card0"
  Monitor "Monitor0"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
    Virtual 2048 768
  EndSubSection
EndSection
"""


def available():
    """Why the session cannot run here, or None."""
    if not shutil.which("Xorg") or not shutil.which("xrandr"):
        return "Xorg or xrandr is not installed (scripts/setup.sh installs them)"
    if not os.path.exists("/usr/lib/xorg/modules/drivers/dummy_drv.so"):
        return "the Xorg dummy video driver is not installed"
    return None


class XorgSession(OwnPrefix):
    def __init__(self):
        super().__init__("wine32-xorg")
        self.state = os.path.dirname(self.path)
        self.saved_display = os.environ.get("DISPLAY")
        self.server = None

    def before_wine(self):
        os.makedirs(self.state, exist_ok=True)
        config = os.path.join(self.state, "xorg.conf")
        with open(config, "w") as f:
            f.write(CONFIG)
        self.server, display = display_fd.start(
            ["Xorg"], ["-config", config, "-noreset", "-nolisten", "tcp",
                       "-logfile", os.path.join(self.state, "xorg.log")],
            hint="see %s/xorg.log" % self.state, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        os.environ["DISPLAY"] = display

    def after_wine(self):
        self.xrandr("--addmode", "DUMMY1", "800x600")
        self.xrandr("--output", "DUMMY1", "--mode", "800x600", "--right-of", "DUMMY0")
        self.xrandr("--output", "DUMMY1", "--off")
        if not self.wait_monitors(1):
            raise AssertionError("Wine does not see one monitor: %s" % e2e.driver("screen"))

    def monitors(self):
        """How many monitors a new Windows program sees."""
        return int(e2e.driver("screen").split("monitors=")[1])

    def wait_monitors(self, count, timeout=15.0):
        return e2e.wait_until(lambda: self.monitors() == count, timeout, interval=0.2)

    def xrandr(self, *args):
        """Changes the screen; then a full query, which has the server probe its outputs again
        (Wine asks only for the current state, which a change alone leaves stale)."""
        e2e.run(["xrandr"] + list(args))
        e2e.run(["xrandr", "--query"])

    def close(self):
        super().close()
        if self.server:
            display_fd.stop(self.server, e2e.scaled(10))
        if self.saved_display is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved_display
