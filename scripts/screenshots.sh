#!/usr/bin/env bash
# Makes the README's pictures from the real program under Wine on a virtual display: the
# configuration sheet's two pages in the visual style of Wine's "Light" theme (the saver asks for
# common controls 6), and the full-screen saver with opaque faces and as a wireframe. Writes small
# PNGs into docs/. Usage: scripts/screenshots.sh  (VORNIX_BUILD picks the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup.sh

build=${VORNIX_BUILD:-build}
mkdir -p "$build"
build=$(cd "$build" && pwd)
win32="$build/win32"
cmake -S . -B "$win32" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake >/dev/null
cmake --build "$win32" --target Vornix vxdriver >/dev/null
mkdir -p docs

export VORNIX_SCR="$win32/shell/Vornix.scr"
export VXDRIVER="$win32/tests/driver/vxdriver.exe"
export VORNIX_DOCS="$root/docs"
export PYTHONPATH="$root/tests/e2e"
# A prefix of its own, so that the pictures show the default settings whatever the tests left.
scripts/with-wine.sh "$build/wine32-screenshots" python3 - <<'EOF'
import os
import subprocess
import time

import vornix_e2e as vx
import vornix_dialogs as dlg

docs = os.environ["VORNIX_DOCS"]


def save(image_path, crop=None, scale=None):
    shot = vx.screenshot(image_path + ".full.png")
    args = ["convert", shot.path]
    if crop:
        left, top, right, bottom = crop
        args += ["-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top), "+repage"]
    if scale:
        args += ["-resize", scale]
    args += ["-strip", "-colors", "128", image_path]
    subprocess.run(args, check=True)
    os.unlink(shot.path)


class Frames:
    """Wine's own window frames: there is no window manager on the virtual display."""

    def __init__(self):
        vx.reg_add(dlg.X11_DRIVER_KEY, "Managed", "REG_SZ", "N")

    def close(self):
        vx.reg_delete(dlg.X11_DRIVER_KEY, "Managed")


# Visual styles: Wine's own theme, switched on in this script's prefix only.
THEME_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager"
for name, value in (("ThemeActive", "1"), ("DllName", r"C:\windows\resources\themes\light\light.msstyles"),
                    ("ColorName", "Blue"), ("SizeName", "NormalSize")):
    vx.reg_add(THEME_KEY, name, "REG_SZ", value)

frames = Frames()
try:
    vx.clean_saver_settings()
    vx.mouse_move(1000, 740)
    with vx.Saver("/c") as saver:
        sheet = dlg.Sheet(saver)
        sheet.visual()
        time.sleep(1.5)
        save(os.path.join(docs, "config-sheet.png"), crop=sheet.window["rect"])
        sheet.open_general()
        time.sleep(0.5)
        save(os.path.join(docs, "config-general.png"), crop=sheet.window["rect"])
        sheet.finish(dlg.IDCANCEL)

    for name, opaque in (("saver-opaque.png", 1), ("saver-wireframe.png", 0)):
        vx.reg_add(vx.SAVER_KEY, "opaque", "REG_DWORD", opaque)
        with vx.Saver("/s") as saver:
            if not vx.wait_windows("ScrClass", 1):
                raise SystemExit("the saver did not start")
            time.sleep(3.7)
            save(os.path.join(docs, name), scale="50%")
    vx.clean_saver_settings()
finally:
    frames.close()
print("Pictures written to", docs)
EOF
ls -l docs/*.png
