"""Helpers of the configuration and installer tests: the property sheet, its pages and controls,
message boxes, the installed copy and the registry values that installing leaves behind.

Builds on vornix_e2e; every function works on the real windows of a running Vornix.scr through
vxdriver, or on the Wine prefix.
"""

import os
import re
import shutil
import time

import resource_ids as rid
import vornix_e2e as vx

SHEET_CAPTION = "Options for Vornix"
ABOUT_CAPTION = "About Vornix"
INSTALL_CAPTION = "Saver Install"
UNINSTALLER_CAPTION = "Vornix uninstaller"
SESSION_MANAGER_KEY = r"HKLM\System\CurrentControlSet\Control\Session Manager"

WM_COMMAND = 0x0111
WM_SYSCOMMAND = 0x0112
WM_HSCROLL = 0x0114
WM_KEYDOWN = 0x0100
BM_GETCHECK = 0x00F0
BM_CLICK = 0x00F5
TBM_GETPOS = 0x0400
TBM_SETPOS = 0x0405
TCM_GETCURSEL = 0x130B
PSM_SETCURSEL = 0x0465
SB_THUMBPOSITION = 4
SC_CLOSE = 0xF060
VK_ESCAPE = 0x1B
IDOK, IDCANCEL = 1, 2


X11_DRIVER_KEY = r"HKCU\Software\Wine\X11 Driver"


def use_wine_frames(test):
    """Programs started from now on get Wine's own window frames (title bars with their buttons)
    instead of waiting for a window manager that is not there; undone when the test ends."""
    previous = vx.reg_query(X11_DRIVER_KEY, "Managed")
    vx.reg_add(X11_DRIVER_KEY, "Managed", "REG_SZ", "N")
    if previous is None:
        test.addCleanup(vx.reg_delete, X11_DRIVER_KEY, "Managed")
    else:
        test.addCleanup(vx.reg_add, X11_DRIVER_KEY, "Managed", previous[0], previous[1])


def children(hwnd):
    return [vx.parse_window(line) for line in vx.driver("children", hwnd).splitlines() if line.strip()]


def child(hwnd, control_id):
    for w in children(hwnd):
        if w["id"] == control_id:
            return w
    raise AssertionError("window %d has no control %d" % (hwnd, control_id))


def send(hwnd, message, wparam=0, lparam=0):
    return int(vx.driver("send", hwnd, message, wparam, lparam).strip())


def post(hwnd, message, wparam=0, lparam=0):
    vx.driver("post", hwnd, message, wparam, lparam)


def text_of(hwnd):
    return vx.driver("gettext", hwnd).rstrip("\r\n")


def combo(hwnd):
    """(selected index, [item texts]) of a combo box."""
    lines = vx.driver("combo", hwnd).splitlines()
    return int(lines[0].split("=")[1]), lines[1:]


def centre(w):
    left, top, right, bottom = w["rect"]
    return (left + right) // 2, (top + bottom) // 2


def click_at(x, y):
    vx.mouse_move(x, y)
    vx.click()


def click_control(w):
    """A real mouse click in the middle of the control."""
    click_at(*centre(w))


def is_checked(w):
    return send(w["hwnd"], BM_GETCHECK) == 1


# --- the property sheet -----------------------------------------------------------------------

class Sheet:
    """The property sheet of a running `Vornix.scr /c`."""

    def __init__(self, saver, timeout=20.0):
        self.saver = saver
        found = vx.wait_windows("#32770", 1, timeout=timeout, caption=SHEET_CAPTION)
        if not found:
            raise AssertionError("no window \"%s\"; traces: %s" % (SHEET_CAPTION, saver.traces()))
        self.window = found[0]
        self.hwnd = self.window["hwnd"]

    def pages(self):
        return [w for w in children(self.hwnd) if w["class"] == "#32770"]

    def page_with(self, control_id, timeout=10.0):
        """The page that holds the control, once it exists."""
        def holding():
            for page in self.pages():
                if any(w["id"] == control_id for w in children(page["hwnd"])):
                    return page
            return None

        page = vx.wait_until(holding, timeout)
        if page is None:
            raise AssertionError("no page with control %d" % control_id)
        return page

    def visual(self):
        return self.page_with(rid.IDC_SPEED)

    def open_general(self):
        send(self.hwnd, PSM_SETCURSEL, 0, 0)
        return self.page_with(rid.IDC_SENSITIVITY_LIST)

    def current_tab(self):
        tabs = [w for w in children(self.hwnd) if w["class"] == "SysTabControl32"]
        return send(tabs[0]["hwnd"], TCM_GETCURSEL)

    def press(self, button_id):
        """OK or Cancel, as a click on the button."""
        send(child(self.hwnd, button_id)["hwnd"], BM_CLICK)

    def finish(self, button_id):
        """Presses OK or Cancel and returns the program's exit status."""
        self.press(button_id)
        status = self.saver.wait_exit(15)
        if status is None:
            raise AssertionError("the sheet did not close")
        return status


def close_sheets():
    """Cancels every configuration sheet still open (of programs that no test started itself)."""
    for sheet in vx.windows("#32770", SHEET_CAPTION):
        try:
            send(child(sheet["hwnd"], IDCANCEL)["hwnd"], BM_CLICK)
        except AssertionError:
            continue
        vx.wait_gone(sheet["hwnd"])


def set_slider(page, position):
    """Moves the Visual page's speed slider as a drag would: new position, then WM_HSCROLL."""
    slider = child(page["hwnd"], rid.IDC_SPEED)["hwnd"]
    send(slider, TBM_SETPOS, 1, position)
    send(page["hwnd"], WM_HSCROLL, SB_THUMBPOSITION | (position << 16), slider)
    return slider


def preview_rect(timeout=10.0):
    """Screen rectangle (left, top, right, bottom) of the preview saver window inside the sheet."""
    found = vx.wait_windows(rid.SAVER_WINDOW_CLASS, 1, timeout=timeout)
    if not found:
        raise AssertionError("no preview window")
    return found[0]["rect"]


def preview_shots(rect, count=2, interval=0.3):
    shots = []
    for i in range(count):
        if i:
            time.sleep(interval)
        shots.append(vx.screenshot())
    return shots


def lit_pixels(image, rect):
    """Pixels in the rectangle that are not black."""
    left, top, right, bottom = rect
    return sum(1 for y in range(top, bottom) for x in range(left, right) if image.pixel(x, y) != (0, 0, 0))


def settle(rect, timeout=5.0):
    """Waits until two screenshots of the rectangle agree (a still preview); returns the last one."""
    shots = [vx.screenshot()]

    def resting():
        time.sleep(0.2)
        shots.append(vx.screenshot())
        del shots[:-2]
        return not shots[1].region_differs(shots[0], *rect)

    if not vx.wait_until(resting, timeout, interval=0):
        raise AssertionError("the preview did not come to rest")
    return shots[-1]


# --- message boxes ----------------------------------------------------------------------------

def message_box(caption, answer=None, timeout=15.0):
    """Waits for a message box; returns (text, {button id: label}), or None when none came.

    With `answer` (ok, yes, no, cancel or an id) it presses that button and waits until the box
    has gone, so that a box shown next is not mistaken for this one.
    """
    args = ["msgbox", caption, int(vx.scaled(timeout) * 1000)]
    if answer:
        args.append(answer)
    result = vx.run_windows_program([vx.DRIVER] + args, timeout=timeout + 30)
    if result.returncode != 0:
        return None
    line = result.stdout.strip()
    head, text = line.split(" text=", 1)
    hwnd_part, buttons_part = head.split(" buttons=", 1)
    buttons = {}
    for item in buttons_part.split(","):
        if item:
            number, label = item.split(":", 1)
            buttons[int(number)] = label
    if answer:
        vx.wait_gone(hwnd_part.split("=", 1)[1])
    return _unescape_line(text), buttons


def _unescape_line(text):
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"r": "\r", "n": "\n", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


# --- install and uninstall --------------------------------------------------------------------

def windows_dir():
    return os.path.join(vx.drive_c(), "windows")


def installed_copy():
    return os.path.join(windows_dir(), "Vornix.scr")


def remove_installed_copy():
    path = installed_copy()
    if os.path.isdir(path):
        shutil.rmtree(path)
    elif os.path.exists(path):
        os.chmod(path, 0o644)
        os.unlink(path)


def setup_copy(name="VornixSetup.exe"):
    """Vornix.scr copied under a name with ".exe" in c:\\temp (the Unix path)."""
    path = os.path.join(vx.drive_c(), "temp", name)
    shutil.copyfile(vx.SCR, path)
    return path


_VALUE_RE = re.compile(r"^    (.+?)    (REG_\w+)    ?(.*)$")


def reg_values(key):
    """{value name: (type, data text)} of a key (names may hold blanks), or None when it is missing."""
    result = vx.run_windows_program(["reg", "query", key])
    if result.returncode != 0:
        return None
    values = {}
    keys_seen = 0
    for line in result.stdout.splitlines():
        if line.startswith("HKEY_"):
            keys_seen += 1
            if keys_seen > 1:
                break  # the sub-keys follow the key's own values
            continue
        m = _VALUE_RE.match(line.rstrip("\r"))
        if m:
            values[m.group(1)] = (m.group(2), m.group(3))
    return values


def uninstall_values():
    """{value name: text} of the uninstall entry, or None when the key does not exist."""
    values = reg_values(vx.UNINSTALL_KEY)
    return None if values is None else {name: data for name, (kind, data) in values.items() if kind == "REG_SZ"}


def pending_deletions():
    """The entries of PendingFileRenameOperations as one text ('' when there are none)."""
    found = vx.reg_query(SESSION_MANAGER_KEY, "PendingFileRenameOperations")
    return found[1] if found else ""


def clear_install_state():
    remove_installed_copy()
    vx.reg_delete(vx.UNINSTALL_KEY)
    vx.reg_delete(SESSION_MANAGER_KEY, "PendingFileRenameOperations")


def default_value(key):
    """The text of a key's default value, or None."""
    result = vx.run_windows_program(["reg", "query", key, "/ve"])
    for line in result.stdout.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[0] == "(Default)":
            return parts[2]
    return None


def set_default_value(key, data):
    if vx.run_windows_program(["reg", "add", key, "/ve", "/d", data, "/f"]).returncode != 0:
        raise AssertionError("could not set the default value of " + key)


def wait_file(path, timeout=10.0):
    return vx.wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, timeout)
