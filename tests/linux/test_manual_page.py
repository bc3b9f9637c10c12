#!/usr/bin/env python3
"""The manual page vornix.6: groff formats it without a warning, it has the sections a manual
page of a screen-saver program needs, and it describes every option that `vornix --help` lists.

Usage: test_manual_page.py PATH_TO_vornix.6 PATH_TO_VORNIX
"""
import re
import subprocess
import sys

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "EXIT STATUS", "SEE ALSO"]


def main():
    page, program = sys.argv[1], sys.argv[2]
    checked = subprocess.run(["groff", "-man", "-ww", "-z", page], capture_output=True, text=True)
    assert checked.returncode == 0 and not checked.stderr, f"groff: {checked.stderr}"

    source = open(page).read()
    headings = re.findall(r"^\.SH (.+)$", source, re.MULTILINE)
    assert headings == SECTIONS, f"sections {headings}"
    # Only the options section counts: an option that the synopsis alone names is not described.
    options = source.split(".SH OPTIONS", 1)[1].split(".SH ", 1)[0].replace("\\-", "-")
    assert "XSCREENSAVER_WINDOW" in source.split(".SH ENVIRONMENT", 1)[1]

    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=10)
    assert help_text.returncode == 0, f"--help: status {help_text.returncode}"
    listed = set(re.findall(r"(?<![\w-])--?([a-z0-9][a-z0-9-]*)", help_text.stdout))
    assert listed, f"--help lists no option: {help_text.stdout!r}"
    described = set(re.findall(r"^\.(?:B|BI|BR) +--?([a-z0-9][a-z0-9-]*)", options, re.MULTILINE))
    missing = sorted(listed - described)
    assert not missing, f"options that --help lists and the manual page does not describe: {missing}"
    print(f"the manual page describes all {len(listed)} options")


if __name__ == "__main__":
    main()
