"""The Visual page's "Shape file..." button under Wine: the common open dialog chooses a file of 4D
points, the preview shows its hull at once, OK stores its path, the next sheet opens with it, a
file that makes no shape is said so in a message box and changes nothing, and a shape of the
table clears it. The preview stands still (speed 0, no 3D rotation) so that pictures compare."""

import itertools
import os
import unittest

import resource_ids as rid
import vornix_e2e as vx
import vornix_dialogs as dlg

OPEN_CAPTION = "Shape file"
FILE_NAME_BOX = 1148  # the open dialog's file name (cmb13)


def write_shapes():
    """A file of the 24-cell's corners (the permutations of (+-1, +-1, 0, 0)) and its centre, and
    one that makes no shape; their paths as the saver sees them."""
    folder = os.path.join(vx.drive_c(), "vornix-shapes")
    os.makedirs(folder, exist_ok=True)
    corners = sorted({tuple(a * b for a, b in zip(p, s)) for p in itertools.permutations((1, 1, 0, 0))
                      for s in itertools.product((1, -1), repeat=4)})
    with open(os.path.join(folder, "24-cell.txt"), "w") as f:
        f.write("# the 24-cell's corners, and its centre, which is left out\n" +
                "".join("%d %d %d %d\n" % c for c in corners) + "0 0 0 0\n")
    with open(os.path.join(folder, "flat.txt"), "w") as f:
        f.write("0 0 0 0\n1 0 0 0\n0 1 0 0\n0 0 1 0\n1 1 1 0\n")
    return r"C:\vornix-shapes\24-cell.txt", r"C:\vornix-shapes\flat.txt"


def lit(image, rect):
    """The pixels of the rectangle that are not black."""
    left, top, right, bottom = rect
    return {(x, y) for y in range(top, bottom) for x in range(left, right) if image.pixel(x, y) != (0, 0, 0)}


class ShapeFileButtonTest(unittest.TestCase):
    def setUp(self):
        vx.clean_saver_settings()
        vx.reg_add(vx.SAVER_KEY, "speed", "REG_DWORD", 0)
        vx.reg_add(vx.SAVER_KEY, "3d", "REG_DWORD", 0)
        dlg.use_wine_frames(self)
        self.file, self.flat = write_shapes()

    def start(self):
        saver = vx.Saver("/c")
        self.addCleanup(saver.kill)
        sheet = dlg.Sheet(saver)
        return saver, sheet, sheet.visual()["hwnd"]

    def choose(self, page, path):
        """Clicks "Shape file...", types path into the open dialog and opens it."""
        dlg.post(dlg.child(page, rid.IDC_SHAPE_FILE)["hwnd"], dlg.BM_CLICK)
        found = vx.wait_windows("#32770", 1, timeout=15, caption=OPEN_CAPTION)
        self.assertTrue(found, "no open dialog")
        opener = found[0]["hwnd"]
        box = dlg.child(opener, FILE_NAME_BOX)["hwnd"]
        edits = [w for w in self.descendants(box) if w["class"] == "Edit"]
        self.assertTrue(edits, "no file name box")
        vx.driver("settext", edits[0]["hwnd"], path)
        dlg.post(dlg.child(opener, dlg.IDOK)["hwnd"], dlg.BM_CLICK)
        vx.wait_gone(opener)

    def shown(self, page):
        """The file named beside the button."""
        return vx._unescape(dlg.text_of(dlg.child(page, rid.IDC_SHAPE_FILE_NAME)["hwnd"]))

    def descendants(self, hwnd):
        found = []
        for w in dlg.children(hwnd):
            found += [w] + self.descendants(w["hwnd"])
        return found

    def test_a_file_chosen_shows_at_once_is_stored_on_ok_and_a_shape_clears_it(self):
        saver, sheet, page = self.start()
        rect = dlg.preview_rect()
        hypercube = dlg.settle(rect)
        self.assertEqual(self.shown(page), "none: the shape chosen above")
        dlg.send(dlg.child(page, rid.IDC_24CELL)["hwnd"], dlg.BM_CLICK)
        table_24_cell = dlg.settle(rect)
        dlg.send(dlg.child(page, rid.IDC_HYPERCUBE)["hwnd"], dlg.BM_CLICK)
        self.assertFalse(dlg.settle(rect).region_differs(hypercube, *rect))

        self.choose(page, self.file)
        self.assertEqual(self.shown(page), self.file)
        from_file = dlg.settle(rect)
        # The 24-cell's corners at the table's size: the 24-cell's outline, whatever its colours.
        self.assertEqual(lit(from_file, rect), lit(table_24_cell, rect))
        self.assertNotEqual(lit(from_file, rect), lit(hypercube, rect))

        # A file that makes no shape: a message, and the file before it stays.
        self.choose(page, self.flat)
        box = dlg.message_box(OPEN_CAPTION, answer="ok")
        self.assertIsNotNone(box, "no message about the flat file")
        self.assertIn(self.flat, box[0])
        self.assertIn("lie in one hyperplane", box[0])
        self.assertEqual(self.shown(page), self.file)
        self.assertFalse(dlg.settle(rect).region_differs(from_file, *rect))
        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "shapefile"), ("REG_SZ", self.file))

        # The next sheet opens with the stored file, and a shape of the table takes its place.
        saver, sheet, page = self.start()
        self.assertEqual(self.shown(page), self.file)
        self.assertFalse(dlg.settle(rect).region_differs(from_file, *rect))
        dlg.send(dlg.child(page, rid.IDC_HYPERCUBE)["hwnd"], dlg.BM_CLICK)
        self.assertFalse(dlg.settle(rect).region_differs(hypercube, *rect))
        self.assertEqual(self.shown(page), "none: the shape chosen above")
        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "shapefile"), ("REG_SZ", ""))

    def test_cancel_leaves_the_stored_file_as_it_was(self):
        saver, sheet, page = self.start()
        self.choose(page, self.file)
        self.assertEqual(sheet.finish(dlg.IDCANCEL), 0)
        self.assertIsNone(vx.reg_query(vx.SAVER_KEY, "shapefile"))

    def test_the_tours_minutes_typed_are_stored_on_ok_within_their_range(self):
        saver, sheet, page = self.start()
        edit = dlg.child(page, rid.IDC_TOUR_EDIT)["hwnd"]
        self.assertEqual(dlg.text_of(edit), "0")
        vx.driver("settext", edit, "15")
        vx.driver("settext", edit, "75")  # beyond the hour: not taken
        self.assertEqual(sheet.finish(dlg.IDOK), 0)
        self.assertEqual(vx.reg_query(vx.SAVER_KEY, "tour"), ("REG_DWORD", "0xf"))


if __name__ == "__main__":
    unittest.main()
