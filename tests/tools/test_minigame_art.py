"""The mouse-trap and painting tools: they take the parts' places from the C++ headers, or refuse."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_mousetrap  # noqa: E402
import make_painting  # noqa: E402

FIGURE = os.path.join(ROOT, "sources", "ui", "minigames", "paintingTool", "Figure.h")
LAYOUT = os.path.join(ROOT, "sources", "ui", "minigames", "mouseTrap", "Layout.h")


def read_with(reader, text):
    with tempfile.NamedTemporaryFile("w", suffix=".h", delete=False) as f:
        f.write(text)
    try:
        return reader(f.name)
    finally:
        os.unlink(f.name)


class PlacesFromTheHeaders(unittest.TestCase):
    def test_the_figure_header_gives_every_part_its_place(self):
        parts = make_painting.read_parts(FIGURE)
        self.assertEqual(len(parts), 23)
        self.assertEqual(parts["ogon.png"], (286.0, 35.0))
        self.assertEqual(parts["pasek_dolny.png"], (307.5, 120.0))
        self.assertEqual(parts["dlon_lewa.png"], (-402.5, -144.5))

    def test_the_trap_layout_gives_every_spot(self):
        spots = make_mousetrap.read_layout(LAYOUT)
        self.assertEqual(spots["kHook"], (-159.0, 66.0))
        self.assertEqual(spots["kPivot"], (2.5, 50.5))
        self.assertEqual(spots["kClampBar"], (-80.0, 7.5))

    def test_a_header_that_lost_parts_is_refused(self):
        with open(FIGURE, encoding="utf-8") as f:
            text = f.read()
        damaged = text.replace('{"oczy.png", -118, -152, kNone, false},', "")
        with self.assertRaises(SystemExit):
            read_with(make_painting.read_parts, damaged)
        with open(LAYOUT, encoding="utf-8") as f:
            layout = f.read()
        with self.assertRaises(SystemExit):
            read_with(make_mousetrap.read_layout, layout.replace("kPivot{", "kPivotPoint{"))


if __name__ == "__main__":
    unittest.main()
