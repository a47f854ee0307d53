"""Checks of level 14's art tool: the committed SVGs are the tool's output (so a change to the
cable panel's layout header cannot leave cables that miss their outlets), and each cable picture
spans exactly the distance between its outlet and its socket."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_finale as finale  # noqa: E402
import svgkit  # noqa: E402
from check_sizes import svg_size  # noqa: E402

PICTURES = os.path.join(ROOT, "art", "pictures")


class FinaleArt(unittest.TestCase):
    def test_committed_svgs_are_the_tools_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            saved = svgkit.ROOT
            svgkit.ROOT = tmp
            try:
                finale.main()
            finally:
                svgkit.ROOT = saved
            made = os.path.join(tmp, "art", "pictures")
            count = 0
            for folder, _, files in os.walk(made):
                for name in files:
                    count += 1
                    rel = os.path.relpath(os.path.join(folder, name), made)
                    with self.subTest(rel=rel):
                        with open(os.path.join(folder, name)) as a, open(os.path.join(PICTURES, rel)) as b:
                            self.assertEqual(a.read(), b.read(), f"{rel} is stale: run tools/art/make_finale.py")
            self.assertGreater(count, 0, "the tool wrote nothing")

    def test_each_cable_runs_from_its_outlet_to_its_socket(self):
        lay = finale.read_layout()
        height = (lay["kCableBottomY"] - lay["kCableTopY"]) * finale.PX
        for p in range(1, 5):
            for c in range(1, 5):
                with self.subTest(plug=p, socket=c):
                    w, h = svg_size(os.path.join(PICTURES, finale.ZZK, str(p), f"{c}.svg"))
                    span = abs(lay["cols"][p - 1] - lay["cols"][c - 1]) * finale.PX
                    # the canvas is the span plus the same margin on both sides, centred on the
                    # midpoint the panel places it at
                    self.assertAlmostEqual(w - span, h - height, delta=1)


if __name__ == "__main__":
    unittest.main()
