"""A Wine prefix of a test's own, with its own wineserver, for settings that Wine reads only when
its server starts (the DPI) or that belong to one X display (the desktop process).

    with OwnPrefix("wine32-dpi") as prefix:   sets WINEPREFIX for the harness; restores it after
        prefix.restart()                      a new wineserver, so new settings take effect

The prefix is kept under VORNIX_BUILD between runs (made once, about 15 s); only its own server
is ever stopped.
"""

import os
import subprocess

import vornix_e2e as e2e


class OwnPrefix:
    def __init__(self, name):
        self.path = os.path.join(os.environ.get("VORNIX_BUILD") or "/tmp", name, "prefix")
        self.saved = os.environ.get("WINEPREFIX")
        self.active = False

    def __enter__(self):
        try:
            self.before_wine()
            os.makedirs(self.path, exist_ok=True)
            os.environ["WINEPREFIX"] = self.path
            self.active = True
            if not os.path.exists(os.path.join(self.path, "system.reg")):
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
        subprocess.run(list(args), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=dict(os.environ, WINEDEBUG="-all"), timeout=120)

    def _start(self):
        self._wine("wineserver", "-p")
        self._wine("wineboot")
        # No window manager: Wine's own frames, and no wait for a manager's answer.
        e2e.reg_add(r"HKCU\Software\Wine\X11 Driver", "Managed", "REG_SZ", "N")

    def restart(self):
        self._wine("wineserver", "-k")
        self._wine("wineserver", "-w")
        self._start()

    def close(self):
        if self.active:
            self._wine("wineserver", "-k")
            self.active = False
        if self.saved is None:
            os.environ.pop("WINEPREFIX", None)
        else:
            os.environ["WINEPREFIX"] = self.saved
