"""Debian's xscreensaver-settings driven as a user would with the mouse and the keyboard, on a
private Xvfb without a window manager: open the chosen program's settings dialog, tick or untick
the check box after its first control, save; and the program lines of a settings file read back.

The settings program reads the settings descriptions only from one folder of the system; it runs
here in a mount namespace of its own, where a folder of the test's is mounted over that one, so
nothing outside the test's own processes sees another description. Where no namespace can be
made (a container without the right to mount), the description is put into the system's folder
for the test's time, unless a file of its name is there already."""

import contextlib
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402
import xscreensaver_user as xu  # noqa: E402

DESCRIPTIONS = "/usr/share/xscreensaver/config"
# Where the buttons sit in Debian 12's xscreensaver-settings 6.06, from the window's bottom right
# corner, to which GTK anchors them: "Settings..." under the preview and the dialog's "Save".
SETTINGS_BUTTON = (211, 116)
SAVE_BUTTON = (45, 20)


def in_own_mount_namespace(folder):
    """The words that run a command in a mount namespace where folder covers the descriptions'
    folder, or None where no such namespace can be made."""
    script = 'mount --bind "$1" "$2" && shift 2 && exec "$@"'
    words = ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh", str(folder), DESCRIPTIONS]
    return words if subprocess.run([*words, "true"], capture_output=True).returncode == 0 else None


@contextlib.contextmanager
def reading_description(description, folder):
    """Makes the settings program that start() runs read the description file as its own (by
    its file name); yields the words to put before its command line. Skips the test where
    another description of that name is installed and no namespace can be made. Needs root."""
    description = pathlib.Path(description)
    shutil.copy(description, folder)
    os.chmod(folder, 0o755)
    words = in_own_mount_namespace(folder)
    if words:
        yield words
        return
    installed = pathlib.Path(DESCRIPTIONS) / description.name
    if installed.exists():
        if installed.read_bytes() != description.read_bytes():
            raise unittest.SkipTest(f"another {installed} is installed and no mount namespace can be made")
        yield []
        return
    shutil.copy(description, installed)
    try:
        yield []
    finally:
        installed.unlink(missing_ok=True)


def start(prefix, home, environment, log):
    """xscreensaver-settings as the user nobody, after the words of reading_description."""
    as_nobody = ["setpriv", f"--reuid={xu.NOBODY}", f"--regid={xu.NOBODY}", "--clear-groups", "--"]
    return subprocess.Popen([*prefix, *as_nobody, "xscreensaver-settings"], env=environment, cwd=home,
                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)


def preview(settings_pid):
    """The newest preview of vornix below the settings program: its process id and its options
    (the command line without the program's name and the " --window-id 0x…" appended), or None.
    The settings program runs the bare name, from its own program folder first on the path."""
    newest = None
    for pid in sorted(xu.descendants(settings_pid)):
        try:
            words = open(f"/proc/{pid}/cmdline", "rb").read().decode().split("\0")[:-1]
        except OSError:
            continue
        if words[:1] == ["vornix"] and words[-2:-1] == ["--window-id"] and xu.alive(pid):
            newest = pid, words[1:-2]
    return newest


def saved_programs(text):
    """The command lines of a settings file's "programs:" entries, each a list of words, without
    the "-" of a disabled entry and the visual written before one ("GL:")."""
    joined = text.replace("\\\n", " ")
    found = re.search(r"^programs:(.*)$", joined, re.MULTILINE)
    lines = []
    for entry in (found.group(1).split("\\n") if found else []):
        words = shlex.split(entry)
        if words[:1] == ["-"]:
            words = words[1:]
        if words and words[0].endswith(":"):
            words = words[1:]
        if words:
            lines.append(words)
    return lines


class SettingsWindows:
    """The windows of one xscreensaver-settings on a server."""

    def __init__(self, server):
        self.display = server.name

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env={"DISPLAY": self.display, "PATH": os.environ["PATH"]},
                              capture_output=True, text=True, timeout=20).stdout

    def visible(self):
        """The shown windows that are the settings program's own, id to name."""
        found = {}
        for window in self.xdotool("search", "--onlyvisible", "--name", "^XScreenSaver").split():
            found[window] = self.xdotool("getwindowname", window).strip()
        return found

    def size(self, window):
        shown = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        return int(shown["WIDTH"]), int(shown["HEIGHT"])

    def click_from_corner(self, window, offset):
        width, height = self.size(window)
        self.xdotool("mousemove", "--window", window, str(width - offset[0]), str(height - offset[1]),
                     "click", "1")

    def main_window(self, timeout=20):
        return xs.wait_until(lambda: next((w for w, name in self.visible().items() if name.endswith(" Settings")),
                                          None), timeout)

    def open_dialog(self, main):
        """Clicks "Settings..." and returns the dialog that it opens, moved on to the screen."""
        self.click_from_corner(main, SETTINGS_BUTTON)
        dialog = xs.wait_until(lambda: next((w for w, name in self.visible().items()
                                             if w != main and name.endswith(" Settings")), None), 10)
        if dialog:
            self.xdotool("windowmove", "--sync", dialog, "0", "0")
        return dialog

    def flip_check_box_after_first_control(self, dialog):
        """The keyboard's way: the focus starts on the dialog's first control, Tab takes it to the
        next one and the space bar ticks or unticks it."""
        self.xdotool("windowfocus", "--sync", dialog)
        self.xdotool("key", "--delay", "100", "Tab", "space")

    def save(self, dialog):
        self.click_from_corner(dialog, SAVE_BUTTON)
        return xs.wait_until(lambda: dialog not in self.visible(), 10)
