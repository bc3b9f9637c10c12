"""xscreensaver's own programs under test: the daemon and the settings program refuse to run as
root, so a test run as root runs them as the user nobody with a home of their own; and the
processes they start, found below them."""

import os
import pathlib
import shutil
import signal
import subprocess
import time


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


def started_with_home(home):
    """The running processes whose environment holds HOME=home: what xscreensaver's programs run
    with that home started, also the helpers of the desktop (an accessibility bus, a document
    portal) that a session bus started for them, which leave the tree of processes."""
    wanted = b"HOME=" + os.fsencode(home)
    found = []
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit() and int(entry.name) != os.getpid():
            try:
                if wanted in (entry / "environ").read_bytes().split(b"\0") and alive(int(entry.name)):
                    found.append(int(entry.name))
            except OSError:
                continue
    return found


def end_processes(pids, timeout=5.0):
    """SIGTERM to each process, SIGKILL to those still running after timeout seconds."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in pids:
            try:
                os.kill(pid, sig)
            except OSError:
                pass
        deadline = time.monotonic() + timeout
        while any(alive(pid) for pid in pids) and time.monotonic() < deadline:
            time.sleep(0.05)


def unmount_below(folder):
    """Unmounts whatever is mounted at or below folder (a document portal mounts its FUSE folder
    under ~/.cache/doc, which the user root may not even look into), deepest first."""
    folder = os.path.realpath(folder)
    with open("/proc/self/mounts") as mounts:
        points = [line.split()[1].encode().decode("unicode_escape") for line in mounts]
    for point in sorted((p for p in points if p == folder or p.startswith(folder + "/")), reverse=True):
        for command in (["umount", "-l", point], ["fusermount3", "-u", "-z", point], ["fusermount", "-u", "-z", point]):
            if shutil.which(command[0]) and subprocess.run(command, capture_output=True).returncode == 0:
                break


def clean_up_home(home):
    """Ends every process started with the home and unmounts what they left below it. Never
    raises: clean-up must not fail a run whose checks passed."""
    try:
        end_processes(started_with_home(home))
        unmount_below(home)
    except OSError:
        pass
