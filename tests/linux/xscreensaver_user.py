"""xscreensaver's own programs under test: the daemon and the settings program refuse to run as
root, so a test run as root runs them as the user nobody with a home of their own; and the
processes they start, found below them."""

import os
import pathlib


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


def alive(pid):
    """Whether a process runs (a zombie does not)."""
    try:
        return pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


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


NOBODY = 65534


def home_of_nobody(folder, settings):
    """A home in folder with the xscreensaver settings file given, for the programs of
    xscreensaver, which refuse to run as root: run as the user nobody when the test runs as root.
    Returns the home and the Popen keywords that run a program as its user."""
    home = pathlib.Path(folder) / "home"
    home.mkdir()
    (home / ".xscreensaver").write_text(settings)
    if os.getuid() != 0:
        return home, {}
    os.chmod(folder, 0o711)  # the user passes through to its home
    for path in (home, home / ".xscreensaver"):
        os.chown(path, NOBODY, NOBODY)
    return home, {"user": NOBODY, "group": NOBODY, "extra_groups": []}
