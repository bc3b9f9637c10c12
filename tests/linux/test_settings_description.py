"""The settings description that xscreensaver's settings program reads (linux/vornix.xml) against
the program itself: every command line the description can make draws and ends cleanly on
SIGTERM, also with the settings program's ` --window-id 0x…` appended (then into that window and
not on the root), its defaults are the program's own, the speed slider spans exactly the speed
indices that vornix takes, and it has what the settings program looks for in every stock one."""

import itertools
import os
import pathlib
import re
import shlex
import signal
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import x11_session as xs  # noqa: E402

DESCRIPTION = pathlib.Path(__file__).resolve().parents[2] / "linux" / "vornix.xml"
SIZE = (320, 240)


def read_description(path):
    """(the base arguments, each control's id with its list of argument choices, default first,
    the slider's element)."""
    root = ElementTree.parse(path).getroot()
    assert root.tag == "screensaver" and root.get("name") == "vornix", "not vornix's description"
    assert root.get("_label") and root.findtext("_description", "").strip(), "label or text missing"
    base = shlex.split(root.find("command").get("arg"))
    controls, slider = {}, None
    for element in root.iter():  # controls may sit in layout groups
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
            choices = [slider_arguments(element, v) for v in (default, low, high)]
        else:
            continue
        controls[element.get("id")] = choices
    assert slider is not None, "no speed slider"
    return base, controls, slider


def slider_arguments(slider, value):
    return shlex.split(slider.get("arg").replace("%", str(value)))


def command_lines(base, controls):
    """The defaults, each other choice alone, and the last choice of every control at once."""
    lines = [base]
    for choices in controls.values():
        lines += [base + choice for choice in choices[1:]]
    lines.append(base + [word for choices in controls.values() for word in choices[-1]])
    return lines


class SettingsDescriptionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.base, cls.controls, cls.slider = read_description(DESCRIPTION)

    def test_every_command_line_it_makes_draws_and_ends_cleanly(self):
        for arguments in command_lines(self.base, self.controls):
            # A server for each line: the root window keeps the last program's picture.
            with self.subTest(arguments=arguments), xs.Xvfb(size=f"{SIZE[0]}x{SIZE[1]}x24") as server:
                with xs.Vornix(server, arguments) as run:
                    drawn = xs.wait_until(
                        lambda: not run.running() or any(server.picture(server.root, *SIZE)), 10)
                    self.assertTrue(run.running(), run.errors())
                    self.assertTrue(drawn, "nothing drawn on the root window")
                    run.signal(signal.SIGTERM)
                    self.assertEqual(run.wait_exit(), 0)
                    self.assertEqual(run.errors(), "")

    def test_each_choice_with_the_previews_window_id_draws_into_that_window_only(self):
        # Each shape, wireframe on and off, 3D rotation on and off, at one speed; then " --window-id"
        # as the settings program appends it to the line that holds -root.
        speed = slider_arguments(self.slider, 13)
        width, height = 200, 150
        with xs.Xvfb(size=f"{SIZE[0]}x{SIZE[1]}x24") as server:
            choices = (self.controls[name] for name in ("shape", "wireframe", "rotate3d"))
            for shape, wireframe, still3d in itertools.product(*choices):
                arguments = self.base + shape + wireframe + still3d + speed
                with self.subTest(arguments=arguments):
                    host = server.host_window(width, height, x=SIZE[0] - width, y=SIZE[1] - height)
                    with xs.Vornix(server, arguments + ["--window-id", hex(host.id)]) as run:
                        drawn = xs.wait_until(lambda: not run.running() or len(
                            xs.colours(server.picture(host, width, height)) - {0xFFFFFF, 0}) > 1, 10)
                        self.assertTrue(run.running(), run.errors())
                        self.assertTrue(drawn, "no polytope in the window")
                        self.assertFalse(any(server.picture(server.root, SIZE[0] - width, SIZE[1])), "drawn on the root")
                        run.signal(signal.SIGTERM)
                        self.assertEqual(run.wait_exit(), 0)
                        self.assertEqual(run.errors(), "")
                    server.destroy(host)

    def test_it_has_the_frame_rate_choice_layout_and_credit_of_the_stock_descriptions(self):
        root = ElementTree.parse(DESCRIPTION).getroot()
        fps = root.find(".//boolean[@id='showfps']")
        self.assertEqual((fps.get("_label"), fps.get("arg-set")), ("Show frame rate", "--fps"))
        self.assertTrue(root.findall("hgroup") and root.findall(".//vgroup"), "no hgroup or vgroup")
        self.assertRegex(root.findtext("_description").strip().splitlines()[-1], r"^Written by .+; \d{4}\.$")

    def test_its_defaults_are_the_programs_own(self):
        # The settings program leaves a control at its default off the command line, so a default
        # here that is not vornix's own would show one setting and run another.
        shown = subprocess.run([xs.VORNIX, "--help"], capture_output=True, text=True, timeout=10).stdout
        programs = dict(re.findall(r"--([a-z0-9-]+)\b.*\(default (\w+)\)", shown))
        root = ElementTree.parse(DESCRIPTION).getroot()
        shape = next(o for o in root.iter("option") if "arg-set" not in o.attrib).get("id")
        rotate3d = root.find(".//boolean[@id='rotate3d']")
        ours = {"shape": shape, "speed-index": self.slider.get("default"),
                "3d": "off" if rotate3d.get("arg-set") else "on"}
        self.assertEqual({name: programs.get(name) for name in ours}, ours)

    def test_one_step_beyond_either_end_of_the_slider_is_refused(self):
        low, high = int(self.slider.get("low")), int(self.slider.get("high"))
        with xs.Xvfb(size=f"{SIZE[0]}x{SIZE[1]}x24") as server:
            for value in (low - 1, high + 1):
                with self.subTest(value=value):
                    status, errors = xs.run_once(server, self.base + slider_arguments(self.slider, value))
                    self.assertEqual(status, 1)
                    self.assertIn("speed", errors)


if __name__ == "__main__":
    unittest.main()
