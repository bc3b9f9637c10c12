"""The soak's reading of the program's tables (tables.py) against what else shows them: the
README's table of steering keys and the resource IDs."""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import resource_ids as rid  # noqa: E402
import tables  # noqa: E402


class TablesTest(unittest.TestCase):
    def test_the_steering_keys_are_the_readmes(self):
        with open(os.path.join(tables.ROOT, "README.md"), encoding="utf-8") as f:
            rows = [line for line in f if re.match(r"\| `[0-9A-Z]`", line)]
        listed = {key.lower() for row in rows for key in re.findall(r"`([0-9A-Z])`", row)}
        self.assertEqual(set(tables.steering_keys()), listed)

    def test_the_pages_controls_are_resources(self):
        for name in tables.setting_boxes() + tables.setting_lists() + tables.shape_buttons():
            self.assertTrue(hasattr(rid, name), name)
        self.assertIn("IDC_TRANSPARENT", tables.setting_boxes())
        self.assertIn("IDC_DEPTH_COLOURS", tables.setting_boxes())


if __name__ == "__main__":
    unittest.main()
