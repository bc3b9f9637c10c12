"""The configuration sheet of `Vornix.scr /c`: its frame, its live preview and what OK and Cancel store."""

import re
import sys
import unittest

import resource_ids as rid
import vornix_e2e as vx
import vornix_dialogs as dlg

# Wine's menu channel: "InsertMenuW hMenu 00010058, pos -1, flags 00000c00, id 0001, str ..."
INSERTED_ITEM = re.compile(r"InsertMenuW hMenu (\w+), pos -1, flags (\w+), id (\w+), str (.*)$")
MF_SEPARATOR = 0x800
SHAPE_BUTTONS = (rid.IDC_HYPERCUBE, rid.IDC_BRICK, rid.IDC_SIMPLEX, rid.IDC_16CELL, rid.IDC_24CELL,
                 rid.IDC_600CELL, rid.IDC_120CELL)

FRAMEWORK_SENTINELS = {"Password Delay": 77, "Password Delay Index": 0, "Mouse Threshold": 123,
                       "Mouse Threshold Index": 2}


def visual_settings():
    return {name: vx.reg_query(vx.SAVER_KEY, name) for name in ("opaque", "shape", "3d", "speed")}


# The ways of looking: each check box and its stored value, in the order the test clicks them.
LOOK_BOXES = (("IDC_TRANSPARENT", "transparent"), ("IDC_DEPTH_COLOURS", "colours"),
              ("IDC_KEEP_PROPORTIONS", "proportions"), ("IDC_PARALLEL4D", "parallel4d"),
              ("IDC_PARALLEL3D", "parallel3d"), ("IDC_SCALED_LINES", "lineweight"), ("IDC_SMOOTH", "smooth"),
              ("IDC_STEREOGRAPHIC", "stereographic"), ("IDC_SECTION", "section"),
              ("IDC_SECTION_FRAME", "sectionframe"))

WM_COMMAND, CB_SETCURSEL, CBN_SELCHANGE = 0x0111, 0x014E, 1


class ConfigSheetTest(unittest.TestCase):
    def setUp(self):
        vx.clean_saver_settings()
        # Wine's own frames: a closing sheet then need not wait for a window manager.
        dlg.use_wine_frames(self)

    def start(self, env=None):
        saver = vx.Saver("/c", env=env)
        self.addCleanup(saver.kill)
        return saver, dlg.Sheet(saver)

    def test_sheet_opens_on_the_visual_page_with_about_in_its_system_menu(self):
        # The menu channel shows the items the sheet adds to its system menu.
        saver, sheet = self.start(env={"WINEDEBUG": "-all,+debugstr,+menu"})
        self.assertEqual(sheet.window["text"], "Options for Vornix")
        self.assertEqual(sheet.current_tab(), 1)
        visual = sheet.visual()
        self.assertTrue(visual["visible"])
        # Pages are made when first shown: the General page does not exist yet.
        self.assertEqual([p for p in sheet.pages() if any(c["id"] == rid.IDC_SENSITIVITY_LIST for c in dlg.children(p["hwnd"]))], [])
        buttons = {w["id"]: w for w in dlg.children(sheet.hwnd) if w["class"] == "Button"}
        self.assertEqual(buttons[dlg.IDOK]["text"], "OK")
        self.assertEqual(buttons[dlg.IDCANCEL]["text"], "Cancel")
        self.assertFalse(any(w["visible"] and w["text"] == "&Apply" for w in buttons.values()))

        # Every item put into a menu, as (menu, flags, id, text); the system menu is the one with Close.
        inserted = [m.groups() for m in map(INSERTED_ITEM.search, saver.stderr_text().splitlines()) if m]
        system_menu = [item for item in inserted if item[3].startswith('L"&Close')][-1][0]
        items = [item for item in inserted if item[0] == system_menu]
        self.assertEqual(items[-1][2:], ("%04x" % rid.IDM_ABOUT, 'L"About..."'), items)
        self.assertTrue(int(items[-2][1], 16) & MF_SEPARATOR, "no separator before About...: %s" % items)
        self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)
        self.assertEqual([t for t in saver.traces() if t.startswith("Config")], ["Config...", "Config done."])

    def test_preview_follows_every_change_at_once_and_ok_stores_the_visual_settings(self):
        saver, sheet = self.start()
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        self.assertTrue(dlg.is_checked(controls[rid.IDC_OPAQUE]))  # opaque by default
        self.assertTrue(dlg.is_checked(controls[rid.IDC_HYPERCUBE]))  # the Hypercube
        self.assertTrue(dlg.is_checked(controls[rid.IDC_ROTATE3D]))  # 3D rotation
        self.assertEqual(dlg.send(controls[rid.IDC_SPEED]["hwnd"], dlg.TBM_GETPOS), 6)

        # The preview lies inside the monitor picture and animates.
        rect = dlg.preview_rect()
        monitor = controls[rid.IDC_MONITOR]["rect"]
        self.assertTrue(monitor[0] < rect[0] and monitor[1] < rect[1] and rect[2] < monitor[2] and
                        rect[3] < monitor[3], "%s not inside %s" % (rect, monitor))
        first, second = dlg.preview_shots(rect)
        self.assertTrue(first.region_differs(second, *rect), "the preview does not move")

        # No 3D rotation and the slider at 0: the preview comes to rest.
        dlg.click_control(controls[rid.IDC_ROTATE3D])
        self.assertTrue(vx.wait_until(lambda: not dlg.is_checked(controls[rid.IDC_ROTATE3D]), 5))
        dlg.set_slider(page, 0)
        still_cube = dlg.settle(rect)

        # The Brick appears at once, still with opaque faces.
        dlg.click_control(controls[rid.IDC_BRICK])
        self.assertTrue(vx.wait_until(lambda: dlg.is_checked(controls[rid.IDC_BRICK]), 5))
        brick = dlg.settle(rect)
        self.assertTrue(brick.region_differs(still_cube, *rect), "the Brick did not replace the Hypercube")
        area = (rect[2] - rect[0]) * (rect[3] - rect[1])
        self.assertGreater(dlg.lit_pixels(brick, rect), area // 10)

        # Wireframe: the faces go, only lines remain.
        dlg.click_control(controls[rid.IDC_OPAQUE])
        self.assertTrue(vx.wait_until(lambda: not dlg.is_checked(controls[rid.IDC_OPAQUE]), 5))
        wireframe = dlg.settle(rect)
        self.assertLess(dlg.lit_pixels(wireframe, rect), dlg.lit_pixels(brick, rect) / 2)

        # Moving the slider makes it turn again.
        dlg.set_slider(page, 20)
        moving = dlg.preview_shots(rect, interval=0.1)
        self.assertTrue(moving[0].region_differs(moving[1], *rect), "the slider did not restart the motion")
        dlg.set_slider(page, 3)

        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        self.assertEqual(visual_settings(), {"opaque": ("REG_DWORD", "0x0"), "shape": ("REG_SZ", "brick"),
                                             "3d": ("REG_DWORD", "0x0"), "speed": ("REG_DWORD", "0x3")})

    def test_each_new_shape_shows_at_once_and_ok_stores_its_word(self):
        for button, word in ((rid.IDC_16CELL, "16-cell"), (rid.IDC_24CELL, "24-cell"),
                             (rid.IDC_600CELL, "600-cell"), (rid.IDC_120CELL, "120-cell")):
            with self.subTest(word=word):
                vx.clean_saver_settings()
                vx.reg_add(vx.SAVER_KEY, "speed", "REG_DWORD", 0)
                vx.reg_add(vx.SAVER_KEY, "3d", "REG_DWORD", 0)
                saver, sheet = self.start()
                page = sheet.visual()
                controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
                self.assertFalse(dlg.is_checked(controls[button]))
                rect = dlg.preview_rect()
                still_cube = dlg.settle(rect)
                dlg.click_control(controls[button])
                self.assertTrue(vx.wait_until(lambda: dlg.is_checked(controls[button]), 5))
                self.assertFalse(dlg.is_checked(controls[rid.IDC_HYPERCUBE]))
                shown = dlg.settle(rect)
                self.assertTrue(shown.region_differs(still_cube, *rect), "the %s did not replace the Hypercube" % word)
                area = (rect[2] - rect[0]) * (rect[3] - rect[1])
                self.assertGreater(dlg.lit_pixels(shown, rect), area // 10)
                self.assertEqual(sheet.finish(dlg.IDOK), 0)
                self.assertEqual(vx.reg_query(vx.SAVER_KEY, "shape"), ("REG_SZ", word))

    def test_the_shape_list_holds_every_shape_by_family_and_the_shape_chosen_shows_and_is_stored(self):
        vx.reg_add(vx.SAVER_KEY, "speed", "REG_DWORD", 0)
        vx.reg_add(vx.SAVER_KEY, "3d", "REG_DWORD", 0)
        saver, sheet = self.start()
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        shapes = controls[rid.IDC_SHAPE_LIST]
        selected, items = dlg.combo(shapes["hwnd"])
        # 128 shapes under eight headings, each shape indented below its family's.
        self.assertEqual(len(items), 128 + 8)
        self.assertEqual([item for item in items if not item.startswith("    ")],
                         ["5-cell family", "tesseract family", "24-cell family", "120-cell family",
                          "snub 24-cell and grand antiprism", "polyhedral prisms", "duoprisms", "antiprismatic prisms"])
        self.assertEqual(items[selected], "    Hypercube")
        self.assertEqual(items[items.index("tesseract family") + 1:][:3], ["    Hypercube", "    16-cell", "    rectified tesseract"])
        rect = dlg.preview_rect()
        still_cube = dlg.settle(rect)

        # Real input: a click on the Hypercube's button, the Tab key to the list after the buttons,
        # and the down arrow choose the shape below the Hypercube, which checks its radio button.
        dlg.click_control(controls[rid.IDC_HYPERCUBE])
        vx.key("Tab")
        vx.key("Down")
        self.assertTrue(vx.wait_until(lambda: dlg.is_checked(controls[rid.IDC_16CELL]), 5),
                        "chosen: %r" % items[dlg.combo(shapes["hwnd"])[0]])
        self.assertFalse(dlg.is_checked(controls[rid.IDC_HYPERCUBE]))

        # A heading below the shape shown gives its family's first shape; a shape with no radio
        # button checks none, and the preview shows it.
        for item, button in ((items.index("24-cell family"), rid.IDC_24CELL), (items.index("    grand antiprism"), None)):
            dlg.send(shapes["hwnd"], CB_SETCURSEL, item)
            dlg.send(page["hwnd"], dlg.WM_COMMAND, CBN_SELCHANGE << 16 | rid.IDC_SHAPE_LIST, shapes["hwnd"])
            if button is None:
                self.assertEqual(dlg.combo(shapes["hwnd"])[0], item)
                self.assertFalse(any(dlg.is_checked(controls[b]) for b in SHAPE_BUTTONS))
                shown = dlg.settle(rect)
                self.assertTrue(shown.region_differs(still_cube, *rect), "the grand antiprism did not replace the Hypercube")
                area = (rect[2] - rect[0]) * (rect[3] - rect[1])
                self.assertGreater(dlg.lit_pixels(shown, rect), area // 10)
            else:
                self.assertEqual(dlg.combo(shapes["hwnd"])[0], item + 1)
                self.assertTrue(dlg.is_checked(controls[button]))
        dlg.send(shapes["hwnd"], CB_SETCURSEL, items.index("    5-7 duoprism"))
        dlg.send(page["hwnd"], dlg.WM_COMMAND, CBN_SELCHANGE << 16 | rid.IDC_SHAPE_LIST, shapes["hwnd"])
        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "shape"), ("REG_SZ", "5-7-duoprism"))

        # Opened again, the list shows the stored shape.
        saver, sheet = self.start()
        page = sheet.visual()
        selected, items = dlg.combo(dlg.child(page["hwnd"], rid.IDC_SHAPE_LIST)["hwnd"])
        self.assertEqual(items[selected], "    5-7 duoprism")
        self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)

    def test_stored_settings_open_the_page_and_cancel_stores_nothing(self):
        vx.reg_add(vx.SAVER_KEY, "shape", "REG_SZ", "SIMPLEX")
        vx.reg_add(vx.SAVER_KEY, "speed", "REG_DWORD", 25)  # out of range: the default 6
        vx.reg_add(vx.SAVER_KEY, "3d", "REG_DWORD", 0)
        before = visual_settings()
        saver, sheet = self.start()
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        self.assertTrue(dlg.is_checked(controls[rid.IDC_SIMPLEX]))
        self.assertFalse(dlg.is_checked(controls[rid.IDC_HYPERCUBE]) or dlg.is_checked(controls[rid.IDC_BRICK]))
        self.assertFalse(dlg.is_checked(controls[rid.IDC_ROTATE3D]))
        self.assertEqual(dlg.send(controls[rid.IDC_SPEED]["hwnd"], dlg.TBM_GETPOS), 6)

        dlg.click_control(controls[rid.IDC_HYPERCUBE])
        dlg.click_control(controls[rid.IDC_OPAQUE])
        dlg.set_slider(page, 12)
        self.assertTrue(vx.wait_until(lambda: dlg.is_checked(controls[rid.IDC_HYPERCUBE]) and not dlg.is_checked(controls[rid.IDC_OPAQUE]), 5))
        self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)
        self.assertEqual(visual_settings(), before)

    def test_each_look_shows_in_the_preview_at_once_a_drag_turns_it_and_ok_stores_them(self):
        vx.reg_add(vx.SAVER_KEY, "speed", "REG_DWORD", 0)
        vx.reg_add(vx.SAVER_KEY, "3d", "REG_DWORD", 0)
        saver, sheet = self.start()
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        rect = dlg.preview_rect()
        shown = dlg.settle(rect)
        for name, stored in LOOK_BOXES:
            with self.subTest(look=name):
                box = controls[getattr(rid, name)]
                self.assertFalse(dlg.is_checked(box))
                dlg.click_control(box)
                self.assertTrue(vx.wait_until(lambda: dlg.is_checked(box), 5))
                before, shown = shown, dlg.settle(rect)
                # Lines scaled to a screen as small as the preview keep their width.
                if stored != "lineweight":
                    self.assertTrue(shown.region_differs(before, *rect), "%s did not change the preview" % name)

        # Each box says its setting's name; see-through, which needs faces, is greyed in wireframe.
        self.assertEqual([dlg.text_of(controls[getattr(rid, name)]["hwnd"]) for name, stored in LOOK_BOXES],
                         ["See-through faces", "Colours by 4D depth", "Keep proportions", "Parallel from 4D",
                          "Parallel from 3D", "Lines scaled to the screen", "Smooth lines", "Stereographic",
                          "Cross-section", "Shape around the section"])
        see_through = controls[rid.IDC_TRANSPARENT]["hwnd"]
        x, y = dlg.centre(controls[rid.IDC_OPAQUE])
        for step, opaque in enumerate((False, True)):
            dlg.click_at(x + 2 * step, y)  # a pointer already there would not move for the click
            self.assertTrue(vx.wait_until(lambda: dlg.is_checked(controls[rid.IDC_OPAQUE]) == opaque, 5))
            enabled = [w["enabled"] for w in dlg.children(page["hwnd"]) if w["hwnd"] == see_through]
            self.assertEqual(enabled, [opaque])
        shown = dlg.settle(rect)

        # A drag with the left button turns the still shape, which stays where it was left.
        x, y = (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2
        vx.mouse_move(x, y)
        vx.xdotool("mousedown", "1")
        vx.mouse_move(x + 25, y + 10)
        vx.xdotool("mouseup", "1")
        turned = dlg.settle(rect)
        self.assertTrue(turned.region_differs(shown, *rect), "the drag did not turn the shape")

        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        for name, stored in LOOK_BOXES:
            self.assertEqual(vx.reg_query(vx.SAVER_KEY, stored), ("REG_DWORD", "0x1"), stored)

    def test_stored_looks_check_their_boxes_and_cancel_keeps_them(self):
        vx.reg_add(vx.SAVER_KEY, "transparent", "REG_DWORD", 1)
        vx.reg_add(vx.SAVER_KEY, "colours", "REG_DWORD", 7)  # out of range: colours by kind
        vx.reg_add(vx.SAVER_KEY, "parallel3d", "REG_DWORD", 1)
        saver, sheet = self.start()
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        checked = {stored for name, stored in LOOK_BOXES if dlg.is_checked(controls[getattr(rid, name)])}
        self.assertEqual(checked, {"transparent", "parallel3d"})
        dlg.click_control(controls[rid.IDC_TRANSPARENT])
        dlg.click_control(controls[rid.IDC_SCALED_LINES])
        self.assertTrue(vx.wait_until(lambda: dlg.is_checked(controls[rid.IDC_SCALED_LINES]), 5))
        self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "transparent"), ("REG_DWORD", "0x1"))
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "colours"), ("REG_DWORD", "0x7"))
        self.assertIsNone(vx.reg_query(vx.SAVER_KEY, "lineweight"))

    def test_the_motion_and_stereo_menus_show_the_stored_values_change_the_preview_and_ok_stores_them(self):
        vx.reg_add(vx.SAVER_KEY, "motion", "REG_DWORD", 9)  # out of range: one plane
        vx.reg_add(vx.SAVER_KEY, "stereo", "REG_DWORD", 3)
        vx.reg_add(vx.SAVER_KEY, "speed", "REG_DWORD", 0)
        vx.reg_add(vx.SAVER_KEY, "3d", "REG_DWORD", 0)
        saver, sheet = self.start()
        page = sheet.visual()
        controls = {w["id"]: w for w in dlg.children(page["hwnd"])}
        motion, stereo = controls[rid.IDC_MOTION]["hwnd"], controls[rid.IDC_STEREO]["hwnd"]
        self.assertEqual(dlg.combo(motion), (0, ["One plane at a time", "Two planes at once (double rotation)",
                                                 "All six planes (tumble)"]))
        self.assertEqual(dlg.combo(stereo), (3, ["One picture", "Red-cyan glasses", "Side by side",
                                                 "Side by side, crossed eyes"]))
        rect = dlg.preview_rect()
        shown = dlg.settle(rect)
        # A choice as the user makes it: the selection, then the menu's notice to the page.
        for hwnd, rid_name, index in ((stereo, "IDC_STEREO", 1), (motion, "IDC_MOTION", 2)):
            dlg.send(hwnd, CB_SETCURSEL, index)
            dlg.send(page["hwnd"], WM_COMMAND, (CBN_SELCHANGE << 16) | getattr(rid, rid_name), hwnd)
        before, shown = shown, dlg.settle(rect)
        self.assertTrue(shown.region_differs(before, *rect), "the anaglyph did not change the preview")
        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "stereo"), ("REG_DWORD", "0x1"))
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "motion"), ("REG_DWORD", "0x2"))

    def test_the_sheet_belongs_to_the_window_named_or_else_to_the_foreground_window(self):
        with vx.Host(10, 10, 200, 150) as named, vx.Host(400, 10, 200, 150) as front:
            for args, owner in ((["/c:%d" % named.hwnd], named), (["/c", named.hwnd], named), (["/c"], front)):
                with self.subTest(args=args):
                    # The other host is brought to the front each time: a sheet takes it away.
                    vx.driver("activate", front.hwnd)
                    self.assertEqual(vx.parse_window(vx.driver("foreground"))["hwnd"], front.hwnd)
                    saver = vx.Saver(*args)
                    self.addCleanup(saver.kill)
                    sheet = dlg.Sheet(saver)
                    self.assertEqual(sheet.window["owner"], owner.hwnd)
                    self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)

    def test_ok_without_the_general_page_leaves_the_framework_settings_alone(self):
        for name, value in FRAMEWORK_SENTINELS.items():
            vx.reg_add(vx.SCREEN_SAVERS_KEY, name, "REG_DWORD", value)
        saver, sheet = self.start()
        sheet.visual()
        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        for name, value in FRAMEWORK_SENTINELS.items():
            self.assertEqual(vx.reg_query(vx.SCREEN_SAVERS_KEY, name), ("REG_DWORD", hex(value)), name)
        # The visual settings are stored all the same, as they were shown.
        self.assertEqual(visual_settings(), {"opaque": ("REG_DWORD", "0x1"), "shape": ("REG_SZ", "cube"),
                                             "3d": ("REG_DWORD", "0x1"), "speed": ("REG_DWORD", "0x6")})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
