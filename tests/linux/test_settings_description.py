"""The settings description that xscreensaver's settings program reads (linux/vornix.xml) against
the program itself: every command line the description can make draws and ends cleanly on
SIGTERM, also with the settings program's ` --window-id 0x…` appended (then into that window and
not on the root), its defaults are the program's own, the speed slider spans exactly the speed
indices that vornix takes, and it has what the settings program looks for in every stock one.
And against Debian's settings program, xscreensaver-settings: each of those command lines, written
into a settings file, is what the program previews and what it saves again, with the options the
line holds."""

import atexit
import contextlib
import itertools
import os
import pathlib
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import settings_window as sw  # noqa: E402
import x11_session as xs  # noqa: E402
import xscreensaver_user as xu  # noqa: E402
from test_daemon import SETTINGS  # noqa: E402

DESCRIPTION = pathlib.Path(__file__).resolve().parents[2] / "linux" / "vornix.xml"
SIZE = (320, 240)
# The largest shapes take a second or two to build, and several seconds on a loaded machine: the
# waits end as soon as the picture is there, so a long limit costs a passing run nothing.
FIRST_FRAME = 40


def shape_file():
    """A shape file that anyone may read, for the description's file chooser: the 24-cell's
    corners, the permutations of (+-1, +-1, 0, 0)."""
    folder = tempfile.mkdtemp(prefix="vornix-shape-file-")
    os.chmod(folder, 0o755)
    path = pathlib.Path(folder) / "24-cell.txt"
    corners = {tuple(a * b for a, b in zip(p, s)) for p in itertools.permutations((1, 1, 0, 0))
               for s in itertools.product((1, -1), repeat=4)}
    path.write_text("".join(" ".join(map(str, c)) + "\n" for c in sorted(corners)))
    path.chmod(0o644)
    return str(path)


SHAPE_FILE = shape_file()
atexit.register(shutil.rmtree, os.path.dirname(SHAPE_FILE), True)


def read_description(path):
    """(the base arguments, each control's id with its list of argument choices, default first,
    the speed slider's element). A number's choices are its ends other than its default (which
    the settings program leaves off the line); a file chooser's, a shape file."""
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
            if element.get("id") == "speed":
                slider = element
            low, default, high = (int(element.get(k)) for k in ("low", "default", "high"))
            assert low <= default <= high, "the slider's default lies outside its range"
            choices = [[]] + [slider_arguments(element, v) for v in (low, high) if v != default]
        elif element.tag == "file":
            choices = [[], shlex.split(element.get("arg").replace("%", SHAPE_FILE))]
        else:
            continue
        controls[element.get("id")] = choices
    assert slider is not None, "no speed slider"
    controls["shape"] = sampled_shapes(controls["shape"])
    return base, controls, slider


def sampled_shapes(choices):
    """The seed's seven shapes and a sample of the rest, the largest (the omnitruncated 120-cell)
    among them: every choice runs here through the real programs, and the description test
    (DescriptionFilesTest.cpp) reads every one of them against the shape table."""
    sample = choices[:7] + choices[7::24]
    largest = ["--shape", "omnitruncated-120-cell"]
    return sample + ([largest] if largest in choices and largest not in sample else [])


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
                        lambda: not run.running() or any(server.picture(server.root, *SIZE)), FIRST_FRAME)
                    self.assertTrue(run.running(), run.errors())
                    self.assertTrue(drawn, "nothing drawn on the root window")
                    run.signal(signal.SIGTERM)
                    self.assertEqual(run.wait_exit(), 0)
                    self.assertEqual(run.errors(), "")

    def test_each_choice_with_the_previews_window_id_draws_into_that_window_only(self):
        # Each shape, opaque on and off, 3D rotation on and off, at one speed; then " --window-id"
        # as the settings program appends it to the line that holds -root.
        speed = slider_arguments(self.slider, 13)
        width, height = 200, 150
        with xs.Xvfb(size=f"{SIZE[0]}x{SIZE[1]}x24") as server:
            choices = (self.controls[name] for name in ("shape", "opaque", "rotate3d"))
            for shape, opaque, still3d in itertools.product(*choices):
                arguments = self.base + shape + opaque + still3d + speed
                with self.subTest(arguments=arguments):
                    host = server.host_window(width, height, x=SIZE[0] - width, y=SIZE[1] - height)
                    with xs.Vornix(server, arguments + ["--window-id", hex(host.id)]) as run:
                        drawn = xs.wait_until(lambda: not run.running() or len(
                            xs.colours(server.picture(host, width, height)) - {0xFFFFFF, 0}) > 1, FIRST_FRAME)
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
        ours = {"shape": shape, "3d": "off" if rotate3d.get("arg-set") else "on"}
        for number in root.iter("number"):
            ours[number.get("arg").split()[0][2:]] = number.get("default")
        self.assertEqual({name: programs.get(name) for name in ours}, ours)

    def test_one_step_beyond_either_end_of_each_slider_is_refused(self):
        root = ElementTree.parse(DESCRIPTION).getroot()
        with xs.Xvfb(size=f"{SIZE[0]}x{SIZE[1]}x24") as server:
            for slider in root.iter("number"):
                low, high = int(slider.get("low")), int(slider.get("high"))
                for value in (low - 1, high + 1):
                    with self.subTest(slider=slider.get("id"), value=value):
                        status, errors = xs.run_once(server, self.base + slider_arguments(slider, value))
                        self.assertEqual(status, 1)
                        self.assertIn(slider.get("arg").split()[0], errors)


def options(words):
    """A command line's options, each with its value, in a fixed order."""
    grouped = []
    for word in words or []:
        if word.startswith("-") or not grouped:
            grouped.append([word])
        else:
            grouped[-1].append(word)
    return sorted(map(tuple, grouped))


def flipped(words, check_box):
    """The command line with the check box's arguments taken out, or added when it has none."""
    chosen = options(words)
    kept = [option for option in chosen if option != tuple(check_box)]
    return [word for option in kept + ([] if len(kept) < len(chosen) else [tuple(check_box)]) for word in option]


@unittest.skipUnless(shutil.which("xscreensaver-settings") and os.path.isdir(sw.DESCRIPTIONS) and os.getuid() == 0,
                     "needs xscreensaver-settings, its descriptions folder and root (for a mount namespace)")
class SettingsProgramRoundTripTest(xs.ServerTest):
    """A user opens the settings of the line, ticks or unticks a check box and saves, then does it
    once more: the preview and the saved line hold the options of the line with the box
    flipped, then those of the line again. The settings program reads the word after an option as
    its value when it looks like a number, which is how a description can lose settings."""

    server_args = ("-ac",)

    @classmethod
    def setUpClass(cls):
        cls.base, cls.controls, _ = read_description(DESCRIPTION)
        cls.folder = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        folder = pathlib.Path(cls.folder.name)
        for name in ("bin", "config"):
            (folder / name).mkdir(mode=0o755)
        shutil.copy(os.path.realpath(xs.VORNIX), folder / "bin" / "vornix")
        cls.taken_back = contextlib.ExitStack()
        cls.prefix = cls.taken_back.enter_context(sw.reading_description(DESCRIPTION, folder / "config"))
        super().setUpClass()
        cls.home, as_nobody = xu.home_of_nobody(folder, SETTINGS.format(command="vornix --root"))
        cls.settings_file = cls.home / ".xscreensaver"
        cls.environment = {"DISPLAY": cls.server.name, "HOME": str(cls.home), "LANG": "C.UTF-8",
                           "PATH": f"{folder / 'bin'}:{os.environ['PATH']}"}
        # The daemon runs, as on a user's desktop: without it the settings program soon asks in a
        # dialog whether to start it, and that dialog holds the input of its other windows.
        subprocess.Popen(["xscreensaver", "--no-splash"], env=cls.environment, cwd=cls.home,
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         **as_nobody)
        up = xs.wait_until(lambda: subprocess.run(["xscreensaver-command", "-display", cls.server.name, "-version"],
                                                  capture_output=True).returncode == 0, 20)
        if not up:
            cls.tearDownClass()
            raise AssertionError("the daemon does not answer")

    @classmethod
    def tearDownClass(cls):
        xu.clean_up_home(cls.home)
        cls.taken_back.close()
        cls.folder.cleanup()
        super().tearDownClass()

    def test_every_command_line_it_makes_comes_back_with_its_options(self):
        # The dialog's focus starts on its first control; the one after it is a check box.
        check_box = list(self.controls.values())[1][1]
        for line in command_lines(self.base, self.controls):
            with self.subTest(line=shlex.join(line)):
                self.round_trip(line, check_box)

    def round_trip(self, line, check_box):
        self.settings_file.write_text(SETTINGS.format(command=shlex.join(["vornix", *line])))
        os.chown(self.settings_file, xu.NOBODY, xu.NOBODY)
        log = tempfile.TemporaryFile()
        settings = sw.start(self.prefix, self.home, self.environment, log)
        windows = sw.SettingsWindows(self.server)
        try:
            main = windows.main_window()
            log.seek(0)
            self.assertTrue(main, "no settings window: " + log.read().decode(errors="replace"))
            shown = xs.wait_until(lambda: sw.preview(settings.pid), 20)
            self.assertEqual(shown and shown[1], line, "the first preview is not the line as written")
            for expected in (flipped(line, check_box), line):
                dialog = windows.open_dialog(main)
                self.assertTrue(dialog, f"no settings dialog; windows: {windows.visible()}")
                windows.flip_check_box_after_first_control(dialog)
                # The settings program starts the preview anew for the changed line.
                shown = xs.wait_until(lambda: self.preview_after(settings, shown[0]), 10) or shown
                self.assertEqual(options(shown[1]), options(expected), "preview")
                self.assertTrue(windows.save(dialog), "the dialog stayed open")
                xs.wait_until(lambda: self.saved() == [options(expected)], 10)
                self.assertEqual(self.saved(), [options(expected)], "saved")
        finally:
            xu.end_processes([settings.pid, *xu.descendants(settings.pid)])
            settings.wait()
            log.close()

    def preview_after(self, settings, earlier):
        """The preview that the settings program runs, if it started after the process earlier."""
        now = sw.preview(settings.pid)
        return now if now and now[0] != earlier else None

    def saved(self):
        """The options of each vornix line in the settings file."""
        return [options(words[1:]) for words in sw.saved_programs(self.settings_file.read_text())
                if words[0] == "vornix"]

if __name__ == "__main__":
    unittest.main()
