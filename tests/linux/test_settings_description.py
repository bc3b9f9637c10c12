#!/usr/bin/env python3
"""The settings description that xscreensaver's settings program reads (vornix.xml) against
the program itself: every command line the description can make draws and ends cleanly on
SIGTERM, and the speed slider spans exactly the speed indices that vornix accepts.

Usage: test_settings_description.py PATH_TO_vornix.xml PATH_TO_VORNIX
"""
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from private_display import TIMEOUT_SCALE, private_display, screenshot, wait_until


def read_description(path):
    """(the base arguments, one list of argument choices per control, the slider's element)."""
    root = ElementTree.parse(path).getroot()
    assert root.tag == "screensaver" and root.get("name") == "vornix", "not vornix's description"
    assert root.get("_label") and root.findtext("_description", "").strip(), "label or text missing"
    base = shlex.split(root.find("command").get("arg"))
    controls, slider = [], None
    for element in root:
        if element.tag == "select":
            choices = [shlex.split(option.get("arg-set", "")) for option in element.iter("option")]
            assert choices.count([]) == 1, f"select {element.get('id')} needs one default option"
        elif element.tag == "boolean":
            set_, unset = element.get("arg-set"), element.get("arg-unset")
            assert (set_ is None) != (unset is None), f"boolean {element.get('id')}: set or unset"
            choices = [[], shlex.split(set_ or unset)]
        elif element.tag == "number":
            slider = element
            low, default, high = (int(element.get(k)) for k in ("low", "default", "high"))
            assert low <= default <= high, "the slider's default lies outside its range"
            choices = [shlex.split(element.get("arg").replace("%", str(v))) for v in (default, low, high)]
        else:
            continue
        controls.append(choices)
    assert slider is not None, "no speed slider"
    return base, controls, slider


def command_lines(base, controls):
    """The defaults, each other choice alone, and the last choice of every control at once."""
    lines = [base]
    for choices in controls:
        lines += [base + choice for choice in choices[1:]]
    lines.append(base + [word for choices in controls for word in choices[-1]])
    return lines


def check_draws_and_ends(program, display, arguments):
    process = subprocess.Popen([program, *arguments], env={"DISPLAY": display},
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        def drawn():
            if process.poll() is not None:
                raise AssertionError(f"{arguments} ended with status {process.returncode}: "
                                     f"{process.stderr.read()}")
            return any(screenshot(display)[2])
        wait_until(drawn, 10, f"{arguments} to draw")
    finally:
        process.terminate()
        _, errors = process.communicate(timeout=10 * TIMEOUT_SCALE)
    assert process.returncode == 0 and not errors, \
        f"{arguments} on SIGTERM: status {process.returncode}, {errors!r}"


def check_refused(program, display, arguments):
    result = subprocess.run([program, *arguments], capture_output=True, text=True,
                            env={"DISPLAY": display}, timeout=10 * TIMEOUT_SCALE)
    assert result.returncode == 1 and "speed" in result.stderr, \
        f"{arguments} was not refused: status {result.returncode}, {result.stderr!r}"


def main():
    description, program = sys.argv[1], sys.argv[2]
    base, controls, slider = read_description(description)
    lines = command_lines(base, controls)
    # A display for each line: the root window keeps the last program's picture.
    for arguments in lines:
        with private_display("320x240") as display:
            check_draws_and_ends(program, display, arguments)
    # One step beyond either end of the slider is a speed index that vornix refuses.
    with private_display("320x240") as display:
        for value in (int(slider.get("low")) - 1, int(slider.get("high")) + 1):
            check_refused(program, display, base + shlex.split(slider.get("arg").replace("%", str(value))))
    print(f"{len(lines)} command lines of the description ran")


if __name__ == "__main__":
    main()
