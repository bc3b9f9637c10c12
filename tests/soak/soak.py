"""A long run of the real saver under Wine whose GDI objects, windows and private memory must stay flat.

Runs inside scripts/with-wine.sh on a display of two screens (see scripts/soak.sh). Three phases
share the minutes given:

    saver    /s on both monitors, a shape of the table; every steering key pressed at random moments
    sheet    one /c: the Visual page's shape buttons, boxes and menus switched, the About box
             opened and closed, the General page shown, over and over

The keys, the shapes and the page's controls come from the program's own tables (tables.py), so
that the soak covers whatever they hold.
    cycles   /c opened and closed again and again (Cancel or OK); each must end by itself

The first two sample their process every minute through vxdriver's `resources` command and fail
when a count has grown beyond its allowance over the sample taken one minute into the phase
(half way for a phase shorter than two minutes). The figures go to standard output and to a CSV
file. Usage: soak.py MINUTES CSV_PATH
"""

import csv
import os
import random
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import resource_ids as rid  # noqa: E402
import saver_session as s  # noqa: E402
import tables  # noqa: E402
import vornix_dialogs as dlg  # noqa: E402
import vornix_e2e as vx  # noqa: E402

# The steering keys of the full-screen saver (xdotool names), the Visual page's controls.
STEERING_KEYS = tables.steering_keys()
SHAPE_BUTTONS = [getattr(rid, name) for name in tables.shape_buttons()]
SETTING_BOXES = [getattr(rid, name) for name in tables.setting_boxes()]
SETTING_LISTS = [getattr(rid, name) for name in tables.setting_lists()] + (
    [rid.IDC_SHAPE_LIST] if hasattr(rid, "IDC_SHAPE_LIST") else [])
WM_COMMAND, CB_GETCOUNT, CB_SETCURSEL, CBN_SELCHANGE = 0x0111, 0x0146, 0x014E, 1
# Growth allowed over the first minute's figures. A sample may land inside a frame, which holds
# a memory DC and a brush for a moment; the heap may round up to a new block now and then. The
# sheet's heap, after shapes of up to a hundred megabytes have been built in it, keeps fragments
# that come and go by a few percent with what was built last: private memory may grow by 2 MB
# or by 5 % of the first figure, whichever is more.
ALLOWANCE = {"gdi": 8, "user": 0, "private": 2 * 1024 * 1024}
PRIVATE_SHARE = 0.05
SAMPLE_SECONDS = 60.0
TWO_MONITORS = sorted([(0, 0, 800, 600), (0, 0, 640, 480)])


class SoakFailure(AssertionError):
    pass


def resources(hwnd):
    line = vx.driver("resources", hwnd, timeout=60).strip()
    fields = dict(item.split("=", 1) for item in line.split())
    return {name: int(fields[name]) for name in ("pid", "gdi", "user", "private")}


class Recorder:
    """The samples of one phase and the check of their growth."""

    def __init__(self, phase, seconds, writer):
        self.phase = phase
        self.start = time.monotonic()
        self.baseline_at = self.start + min(SAMPLE_SECONDS, seconds / 2.0)
        self.next_at = self.baseline_at
        self.writer = writer
        self.baseline = None
        self.last = None

    def due(self):
        return time.monotonic() >= self.next_at

    def sample(self, hwnd, note=""):
        figures = resources(hwnd)
        minute = (time.monotonic() - self.start) / 60.0
        self.writer.writerow([self.phase, "%.2f" % minute, figures["gdi"], figures["user"], figures["private"], note])
        print("%-6s %6.2f min  gdi=%-5d user=%-4d private=%d KiB %s" % (
            self.phase, minute, figures["gdi"], figures["user"], figures["private"] // 1024, note), flush=True)
        if self.baseline is None:
            self.baseline = figures
        else:
            for name, allowed in ALLOWANCE.items():
                if name == "private":
                    allowed = max(allowed, int(self.baseline[name] * PRIVATE_SHARE))
                grown = figures[name] - self.baseline[name]
                if grown > allowed:
                    raise SoakFailure("%s: %s grew by %d (allowed %d) since minute %.2f: %s -> %s" % (
                        self.phase, name, grown, allowed, (self.baseline_at - self.start) / 60.0,
                        self.baseline, figures))
        self.last = figures
        self.next_at += SAMPLE_SECONDS
        return figures

    def summary(self):
        if not self.baseline:
            return "%s: no samples" % self.phase
        return "%s: " % self.phase + ", ".join(
            "%s %d -> %d" % (name, self.baseline[name], self.last[name]) for name in ("gdi", "user", "private"))


def shape_labels():
    """Every shape of the table as the Visual page lists it (the list's headings among them, which
    the store reads as a name that names no shape: the Hypercube)."""
    vx.clean_saver_settings()
    saver = vx.Saver("/c", trace=False)
    with saver:
        sheet = dlg.Sheet(saver)
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        if hasattr(rid, "IDC_SHAPE_LIST") and rid.IDC_SHAPE_LIST in controls:
            labels = [item.strip() for item in dlg.combo(controls[rid.IDC_SHAPE_LIST]["hwnd"])[1]]
        else:
            labels = [controls[button]["text"] for button in SHAPE_BUTTONS]
        sheet.finish(dlg.IDCANCEL)
    return labels


def saver_phase(seconds, writer):
    shape = random.choice(shape_labels())
    vx.clean_saver_settings()
    print("saver: the shape named %r" % shape, flush=True)
    vx.reg_add(vx.SAVER_KEY, "shape", "REG_SZ", shape)
    s.store_dismissal(threshold=999999)
    s.park_mouse(400, 300)
    # A new prefix's desktop may still be describing its monitors when the first program starts.
    if not vx.wait_until(lambda: "monitors=2" in vx.driver("screen"), timeout=30, interval=0.5):
        raise SoakFailure("Wine sees %s, not two monitors" % vx.driver("screen").strip())
    run, found = s.start_saver("/s", windows=2)
    with run:
        rects = sorted(w["rect"] for w in found)
        if rects != TWO_MONITORS:
            raise SoakFailure("saver windows at %s, not on the two monitors %s" % (rects, TWO_MONITORS))
        first = next(w for w in found if w["owner"] == 0)
        recorder = Recorder("saver", seconds, writer)
        presses = 0
        end = recorder.start + seconds
        while time.monotonic() < end:
            time.sleep(random.uniform(0.05, 2.0))
            vx.key(random.choice(STEERING_KEYS))
            presses += 1
            if not run.running():
                raise SoakFailure("the saver ended after %d key presses (status %s)" % (presses, run.wait_exit(1)))
            if recorder.due():
                if s.colours(vx.screenshot()) == {s.BLACK}:
                    raise SoakFailure("the saver stopped drawing after %d key presses" % presses)
                recorder.sample(first["hwnd"], "keys=%d" % presses)
        recorder.sample(first["hwnd"], "keys=%d" % presses)
        if len(s.list_windows()) != 2:
            raise SoakFailure("saver windows lost: %s" % s.list_windows())
        vx.click(1)
        status = run.wait_exit(30)
        if status != 0:
            raise SoakFailure("the saver did not end on a click (status %s)" % status)
    return recorder


def about_cycle(sheet):
    dlg.post(sheet.hwnd, dlg.WM_SYSCOMMAND, rid.IDM_ABOUT)
    found = vx.wait_windows("#32770", 1, caption=dlg.ABOUT_CAPTION)
    if not found:
        raise SoakFailure("the About box did not open")
    vx.driver("command", found[0]["hwnd"], dlg.IDOK)
    if vx.driver("wait-gone", found[0]["hwnd"], 10000, check=False) != "":
        raise SoakFailure("the About box did not close")


def select(page, menu_hwnd, menu_id, index):
    """Chooses entry INDEX of a menu of the Visual page as a click would."""
    dlg.send(menu_hwnd, CB_SETCURSEL, index)
    dlg.send(page, WM_COMMAND, CBN_SELCHANGE << 16 | menu_id, menu_hwnd)


def sample(recorder, sheet, visual, shape_list, reference, counts):
    if reference is not None:
        select(visual["hwnd"], shape_list, rid.IDC_SHAPE_LIST, reference)
    recorder.sample(sheet.hwnd, " ".join("%s=%d" % kv for kv in counts.items()))


def sheet_phase(seconds, writer):
    vx.clean_saver_settings()
    saver = vx.Saver("/c", trace=False)
    with saver:
        sheet = dlg.Sheet(saver)
        visual = sheet.visual()
        controls = {w["id"]: w["hwnd"] for w in dlg.children(visual["hwnd"])}
        # The General page's windows are made when it is first shown; show it before counting.
        sheet.open_general()
        dlg.send(sheet.hwnd, dlg.PSM_SETCURSEL, 1, 0)
        # The heap keeps what the largest shape's build needed; build every shape once before the
        # first sample, so that growth after it is a leak and not merely a larger shape than before.
        # Each sample is taken with the Hypercube shown: what the shape of the moment holds (the
        # largest ones some megabytes) is then the same in every sample.
        shape_list = controls.get(getattr(rid, "IDC_SHAPE_LIST", None))
        reference = None
        if shape_list:
            labels = [item.strip() for item in dlg.combo(shape_list)[1]]
            for index in range(len(labels)):
                select(visual["hwnd"], shape_list, rid.IDC_SHAPE_LIST, index)
            reference = labels.index("Hypercube")
        recorder = Recorder("sheet", seconds, writer)
        counts = {"about": 0, "shape": 0, "box": 0, "menu": 0, "general": 0}
        actions = ["about", "about", "box", "box", "general"] + (["shape"] if SHAPE_BUTTONS else []) + (
            ["menu", "menu"] if SETTING_LISTS else [])
        end = recorder.start + seconds
        while time.monotonic() < end:
            action = random.choice(actions)
            if action == "about":
                about_cycle(sheet)
            elif action == "shape":
                dlg.send(controls[random.choice(SHAPE_BUTTONS)], dlg.BM_CLICK)
            elif action == "box":
                dlg.send(controls[random.choice(SETTING_BOXES)], dlg.BM_CLICK)
            elif action == "menu":
                menu = random.choice(SETTING_LISTS)
                select(visual["hwnd"], controls[menu], menu,
                       random.randrange(max(1, dlg.send(controls[menu], CB_GETCOUNT))))
            else:
                sheet.open_general()
                dlg.send(sheet.hwnd, dlg.PSM_SETCURSEL, 1, 0)
            counts[action] += 1
            if not saver.running():
                raise SoakFailure("the sheet ended after %s (status %s)" % (counts, saver.wait_exit(1)))
            if recorder.due():
                sample(recorder, sheet, visual, shape_list, reference, counts)
        sample(recorder, sheet, visual, shape_list, reference, counts)
        status = sheet.finish(dlg.IDCANCEL)
        if status != 0:
            raise SoakFailure("the sheet ended with status %s" % status)
    return recorder


def cycles_phase(seconds):
    end = time.monotonic() + seconds
    cycles = 0
    while time.monotonic() < end or cycles == 0:
        saver = vx.Saver("/c", trace=False)
        with saver:
            sheet = dlg.Sheet(saver)
            sheet.visual()
            status = sheet.finish(random.choice([dlg.IDOK, dlg.IDCANCEL]))
            if status != 0:
                raise SoakFailure("sheet %d ended with status %s" % (cycles + 1, status))
        if not vx.wait_no_windows("#32770", timeout=15):
            raise SoakFailure("sheet %d left windows behind" % (cycles + 1))
        cycles += 1
    print("cycles: the sheet opened and closed %d times" % cycles, flush=True)
    return cycles


def main():
    minutes = float(sys.argv[1])
    csv_path = sys.argv[2]
    seconds = minutes * 60.0
    random.seed(os.environ.get("VORNIX_SOAK_SEED", time.time()))
    # Line-buffered: the figures so far are on disk even when a run is cut short.
    with open(csv_path, "w", newline="", buffering=1) as f:
        writer = csv.writer(f)
        writer.writerow(["phase", "minute", "gdi", "user", "private_bytes", "note"])
        try:
            saver = saver_phase(seconds * 0.5, writer)
            sheet = sheet_phase(seconds * 0.3, writer)
            cycles = cycles_phase(seconds * 0.2)
        except SoakFailure as failure:
            print("SOAK FAILED: %s" % failure, flush=True)
            return 1
    print(saver.summary())
    print(sheet.summary())
    print("cycles: %d" % cycles)
    print("soak passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
