"""Starts an X server (Xvfb or Xorg) on a display that it picks itself and tells through a pipe
(-displayfd), for the test sessions of both the Linux and the Windows end-to-end suites.

    process, name = display_fd.start(["Xvfb"], ["-screen", "0", "640x480x24"], stdout=...)

name is ":N". A server that tells no display within the timeout is ended and RuntimeError raised,
naming hint (for example where its log is).
"""

import os
import select
import subprocess
import time


def start(program, arguments=(), timeout=30.0, hint="", **popen):
    """Runs [*program, "-displayfd", FD, *arguments] with the Popen keywords popen; returns the
    process and the display's name."""
    read_end, write_end = os.pipe()
    try:
        process = subprocess.Popen([*program, "-displayfd", str(write_end), *arguments], pass_fds=(write_end,),
                                   **popen)
    finally:
        os.close(write_end)
    told = b""
    deadline = time.monotonic() + timeout
    try:
        while not told.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 1.0)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:  # the server ended or closed the pipe without a word
                    break
                told += chunk
    finally:
        os.close(read_end)
    if not told.strip():
        stop(process)
        raise RuntimeError(f"{program[-1]} did not report a display" + (f"; {hint}" if hint else ""))
    return process, ":" + told.decode().strip()


def stop(process, timeout=10.0):
    """Ends a server that start made: SIGTERM, then SIGKILL after timeout seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
