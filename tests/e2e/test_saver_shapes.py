"""/s with each stored shape word: every one draws a picture of its own, whatever its letters' case."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import saver_session as s  # noqa: E402
import vornix_e2e as e2e  # noqa: E402


class StoredShapeTest(unittest.TestCase):
    def still_picture_for(self, word):
        s.store_visual_settings(speed=0, rotate3d=0, opaque=1)
        if word is not None:
            e2e.reg_add(e2e.SAVER_KEY, "shape", "REG_SZ", word)
        run, _ = s.start_saver("/s")
        with run:
            image = s.wait_for_still_picture()
            e2e.key("q")
            self.assertEqual(run.wait_exit(), 0)
            self.assertTrue(s.wait_no_saver_windows())
        return image

    def setUp(self):
        e2e.clean_saver_settings()
        s.park_mouse()

    def test_each_word_draws_its_own_shape(self):
        pictures = {"cube": self.still_picture_for(None)}
        for word in ("16-cell", "24-cell", "600-cell", "120-cell"):
            with self.subTest(word=word):
                image = self.still_picture_for(word)
                for other, seen in pictures.items():
                    self.assertNotEqual(image.rgb, seen.rgb, "%s looks like the %s" % (word, other))
                pictures[word] = image
        # Read ignoring case, as the older words are.
        self.assertEqual(self.still_picture_for("600-CELL").rgb, pictures["600-cell"].rgb)
        self.assertEqual(self.still_picture_for("120-Cell").rgb, pictures["120-cell"].rgb)


if __name__ == "__main__":
    unittest.main()
