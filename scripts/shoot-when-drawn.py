"""Runs a Windows program under Wine (inside scripts/with-wine.sh), saves a screenshot once
something is drawn, and waits for the program to end. Used by scripts/run.sh on a virtual display.
Usage: shoot-when-drawn.py SCREENSHOT.png PROGRAM [ARGS...]
Runs as long as the program does; writes only the screenshot.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


def main():
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    shot, program, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    run = e2e.Saver(*args, exe=program, trace=False)
    try:
        s.wait_for_picture(timeout=30, path=shot)
        print("Screenshot of the running program: " + shot, file=sys.stderr)
        return run.process.wait()
    except KeyboardInterrupt:
        return 130
    finally:
        run.kill()


if __name__ == "__main__":
    sys.exit(main())
