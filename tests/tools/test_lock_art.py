"""The lock pictures' tool: it takes the lock's number from the C++ header, or refuses."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_lock  # noqa: E402


class LockNumber(unittest.TestCase):
    def read(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".h", delete=False) as f:
            f.write(text)
        try:
            return make_lock.read_combination(f.name)
        finally:
            os.unlink(f.name)

    def test_the_game_header_gives_three_digits(self):
        digits = make_lock.read_combination(
            os.path.join(ROOT, "sources", "ui", "minigames", "CombinationLock", "Combination.h"))
        self.assertEqual(len(digits), 3)
        self.assertTrue(all(1 <= d <= 9 for d in digits))

    def test_forms_of_the_line(self):
        cases = [
            ("inline constexpr std::array<int, 3> kCombination{4, 7, 2};", [4, 7, 2]),
            ("inline constexpr std::array<int, 3> kCombination{ 9,1 ,  5 };", [9, 1, 5]),
        ]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(self.read(text), want)

    def test_a_number_the_lock_cannot_show_stops_the_build(self):
        for text in ("kCombination{0, 7, 2};", "kCombination{4, 10, 2};", "kCombination{4, 7};", "// no number"):
            with self.subTest(text=text):
                with self.assertRaises(SystemExit):
                    self.read(text)

    def test_the_strip_has_nine_equal_cells_in_order(self):
        doc, digits, boxes = make_lock.strip()
        self.assertEqual(digits, list(range(1, 10)))
        self.assertEqual(doc.h, 9 * make_lock.CELL)
        for i, (left, top, right, bottom) in enumerate(boxes):
            with self.subTest(digit=i + 1):
                self.assertGreaterEqual(top, i * make_lock.CELL)
                self.assertLessEqual(bottom, (i + 1) * make_lock.CELL)
                self.assertLessEqual(right, doc.w * make_lock.STRIP_VISIBLE, "inside the part the drum shows")


if __name__ == "__main__":
    unittest.main()
