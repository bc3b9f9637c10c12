#!/usr/bin/env bash
# Makes the README's pictures from the real program under Wine on a virtual display: the
# configuration sheet's two pages in the visual style of Wine's "Light" theme (the saver asks for
# common controls 6), and the full-screen saver with opaque faces and as a wireframe.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

usage="Usage: scripts/screenshots.sh
Takes the README's pictures from the real program under Wine on a virtual display of its own:
the configuration sheet's two pages and the full-screen saver opaque and as a wireframe. Rewrites
docs/config-sheet.png, docs/config-general.png, docs/saver-opaque.png and
docs/saver-wireframe.png (tracked files). About a minute after the win32 build; its Wine prefix
is build/wine32-screenshots. VORNIX_BUILD names another build folder."
script_help "$usage" "$@"
[ $# -eq 0 ] || bad_usage "$usage" "unknown argument: $1"
cd "$root"
bash scripts/setup.sh

build_preset win32 --target Vornix vxdriver >/dev/null
mkdir -p docs

export VORNIX_SCR="$build/win32/shell/Vornix.scr"
export VXDRIVER="$build/win32/tests/driver/vxdriver.exe"
export VORNIX_DOCS="$root/docs"
export PYTHONPATH="$root/tests/e2e"
# A prefix of its own, so that the pictures show the default settings whatever the tests left.
scripts/with-wine.sh "$build/wine32-screenshots" python3 - <<'PYEOF'
import os
import time

import resource_ids as rid
import saver_session as s
import vornix_e2e as vx
import vornix_dialogs as dlg

docs = os.environ["VORNIX_DOCS"]
# How long the saver turns from its first frame before its picture is taken: a pose, not a wait.
TURNING_SECONDS = 3.7


def save(image_path, crop=None, scale=None):
    shot = vx.screenshot(image_path + ".full.png")
    args = ["convert", shot.path]
    if crop:
        left, top, right, bottom = crop
        args += ["-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top), "+repage"]
    if scale:
        args += ["-resize", scale]
    args += ["-strip", "-colors", "128", image_path]
    vx.run(args)
    os.unlink(shot.path)


vx.reg_add(dlg.X11_DRIVER_KEY, "Managed", "REG_SZ", "N")
# Visual styles: Wine's own theme, switched on in this script's prefix only.
THEME_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager"
for name, value in (("ThemeActive", "1"), ("DllName", r"C:\windows\resources\themes\light\light.msstyles"),
                    ("ColorName", "Blue"), ("SizeName", "NormalSize")):
    vx.reg_add(THEME_KEY, name, "REG_SZ", value)
try:
    vx.clean_saver_settings()
    vx.mouse_move(1000, 740)
    with vx.Saver("/c") as saver:
        sheet = dlg.Sheet(saver)
        sheet.visual()
        # The sheet is ready once its preview has drawn the shape.
        preview = dlg.preview_rect()
        vx.wait_for_screenshot(lambda shot: dlg.lit_pixels(shot, preview) > 0)
        save(os.path.join(docs, "config-sheet.png"), crop=sheet.window["rect"])
        general = sheet.open_general()
        vx.wait_until(lambda: any(p["hwnd"] == general["hwnd"] and p["visible"] for p in sheet.pages()))
        save(os.path.join(docs, "config-general.png"), crop=sheet.window["rect"])
        sheet.finish(dlg.IDCANCEL)

    for name, opaque in (("saver-opaque.png", 1), ("saver-wireframe.png", 0)):
        vx.reg_add(vx.SAVER_KEY, "opaque", "REG_DWORD", opaque)
        with vx.Saver("/s") as saver:
            if not vx.wait_windows(rid.SAVER_WINDOW_CLASS, 1):
                raise SystemExit("the saver did not start")
            s.wait_for_picture()
            time.sleep(TURNING_SECONDS)
            save(os.path.join(docs, name), scale="50%")
    vx.clean_saver_settings()
finally:
    vx.reg_delete(dlg.X11_DRIVER_KEY, "Managed")
print("Pictures written to", docs)
PYEOF
ls -l docs/*.png
