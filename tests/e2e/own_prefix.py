"""A Wine prefix of a test's own, with its own wineserver, for settings that Wine reads only when
its server starts (the DPI) or that belong to one X display (the desktop process).

    with OwnPrefix("wine32-dpi") as prefix:   sets WINEPREFIX for the harness; restores it after
        prefix.restart()                      a new wineserver, so new settings take effect

The prefix is kept under VORNIX_BUILD between runs (made once, about 15 s) and marked as made
here, as scripts/with-wine.sh marks its own; a prefix there without the mark is left alone and the
test fails. Only a server that this started is ever stopped.
"""

import os
import subprocess

import vornix_e2e as e2e


# The mark of scripts/with-wine.sh: a prefix holding it was made by these scripts for this arch.
MARKER = ".made-by-vornix-with-wine"


class OwnPrefix:
    def __init__(self, name):
        build = os.environ.get("VORNIX_BUILD")
        if not build:
            raise AssertionError("VORNIX_BUILD names no build folder for the prefix %s" % name)
        self.path = os.path.join(build, name, "prefix")
        self.arch = os.environ.get("WINEARCH", "win32")
        self.saved = os.environ.get("WINEPREFIX")
        self.active = False
        self.own_server = False

    def _claim(self):
        """Makes the prefix folder with the mark, or checks the mark of the one there."""
        marker = os.path.join(self.path, MARKER)
        if not os.path.exists(self.path):
            os.makedirs(self.path)
            with open(marker, "w") as f:
                f.write(self.arch + "\n")
        if not os.path.isfile(marker):
            raise AssertionError("%s was not made by these tests; it is left as it is (remove it, or name "
                                 "another build folder)" % self.path)
        with open(marker) as f:
            made_for = f.read().strip()
        if made_for != self.arch:
            raise AssertionError("%s is a %s prefix, not %s" % (self.path, made_for, self.arch))

    def __enter__(self):
        try:
            self.before_wine()
            self._claim()
            os.environ["WINEPREFIX"] = self.path
            self.active = True
            if not os.path.exists(os.path.join(self.path, "system.reg")):
                self.own_server = True  # whatever server runs for a prefix being made is this one's
                self._wine("wineboot", "-i")
                self._wine("wineserver", "-w")
            self._start()
            self.after_wine()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def before_wine(self):
        """What a session needs before Wine starts (an X server of its own)."""

    def after_wine(self):
        """What a session sets up once Wine runs."""

    def _wine(self, *args):
        return subprocess.run(list(args), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, env=dict(os.environ, WINEDEBUG="-all"),
                              timeout=e2e.scaled(120)).returncode

    def _start(self):
        # -p fails when a server of this prefix runs already: that one is not this one's to stop.
        self.own_server = self._wine("wineserver", "-p") == 0
        if not self.own_server:
            raise AssertionError("a Wine server of %s runs already (another run, or one left behind: "
                                 "WINEPREFIX=%s wineserver -k ends it)" % (self.path, self.path))
        self._wine("wineboot")
        # No window manager: Wine's own frames, and no wait for a manager's answer.
        e2e.reg_add(r"HKCU\Software\Wine\X11 Driver", "Managed", "REG_SZ", "N")

    def restart(self):
        self._wine("wineserver", "-k")
        self._wine("wineserver", "-w")
        self._start()

    def close(self):
        if self.active and self.own_server:
            self._wine("wineserver", "-k")
        self.own_server = False
        self.active = False
        if self.saved is None:
            os.environ.pop("WINEPREFIX", None)
        else:
            os.environ["WINEPREFIX"] = self.saved
