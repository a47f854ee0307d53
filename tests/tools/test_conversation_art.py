"""Checks of the conversation screen's picture sources: every portrait the game's table names has
a source, portraits share one size, and the frame's measures keep the text inside its body."""
import os
import re
import sys
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import check_sizes  # noqa: E402
import make_conversation as mc  # noqa: E402

PICTURES = os.path.join(ROOT, "art", "pictures", "images", "UI", "WDialog")
LINE_PITCH = 65 * 27 / 8        # px between two line slots inside a line group
TEXT_X0, TEXT_X1 = -400, -400 + 785
FRAME_X, ANCHOR_Y = 60, 0.47


def table_portraits():
    with open(os.path.join(ROOT, "sources", "ui", "NewDialog", "Tables.cpp"), encoding="utf-8") as f:
        text = f.read()
    return sorted(set(re.findall(r'"([a-z0-9_]+)\.png"', text)))


class ConversationSources(unittest.TestCase):
    def test_every_portrait_of_the_table_has_a_square_source_of_one_size(self):
        names = table_portraits()
        self.assertGreaterEqual(len(names), 23)  # the table parsed whole
        for name in names:
            with self.subTest(name=name):
                svg = os.path.join(PICTURES, name + ".svg")
                self.assertTrue(os.path.exists(svg), f"no source for {name}.png")
                self.assertEqual(check_sizes.svg_size(svg), (mc.PORTRAIT, mc.PORTRAIT))

    def test_frame_body_holds_the_text_on_both_sides_and_lines_keep_apart(self):
        w, h = check_sizes.svg_size(os.path.join(PICTURES, "ramka.svg"))
        self.assertEqual((w, h), (mc.FRAME_W, mc.FRAME_H))
        # body edges in line px: the left line's frame centre at -FRAME_X, the right line's mirrored at +FRAME_X
        left = (-FRAME_X + mc.BODY_X0 - w / 2, -FRAME_X + mc.BODY_X1 - w / 2)
        right = (FRAME_X - (mc.BODY_X1 - w / 2), FRAME_X - (mc.BODY_X0 - w / 2))
        for side, (x0, x1) in (("left", left), ("right", right)):
            with self.subTest(side=side):
                self.assertLess(x0, TEXT_X0 - 15)
                self.assertGreater(x1, TEXT_X1 + 15)
        self.assertLess(mc.FRAME_H, LINE_PITCH, "frames of neighbouring lines would overlap")
        # the anchor puts the body's middle on the line's (text's) middle
        self.assertAlmostEqual(mc.BODY_H / 2, ANCHOR_Y * h, delta=2)

    def test_buttons_stay_inside_the_corner_at_their_scale(self):
        for name in ("dalej", "przewin"):
            with self.subTest(name=name):
                w, h = check_sizes.svg_size(os.path.join(PICTURES, name + ".svg"))
                self.assertLessEqual(w * 0.25 / 2, 30, "the button, 30 units in from the corner, would leave the screen")


if __name__ == "__main__":
    unittest.main()
