"""The story intro places its figures at fixed points; the figures' own data must make them stand
inside the screen, on the rug and clear of the caption box. Builds the real characters with our
character tool and measures every attachment of the setup pose."""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "art", "character.py")

# The intro's placement (content units, 480 x 320, y down): skeleton origin and read scale.
GNOMES = ("skrzaty", (88, 332), 0.3)
BOOK = ("ksiazka", (290, 320), 0.25)
CAPTION = (230 - 345 / 2, 210 - 71 / 2, 230 + 345 / 2, 210 + 71 / 2)  # left, top, right, bottom
SCREEN = (0, 0, 480, 320)


def world_boxes(skeleton, at, read):
    """Content-space boxes of every region attachment in the setup pose, by slot name."""
    bones = {}
    for b in skeleton["bones"]:
        a = math.radians(b.get("rotation", 0))
        sx, sy = b.get("scaleX", 1), b.get("scaleY", 1)
        local = (math.cos(a) * sx, -math.sin(a) * sy, math.sin(a) * sx, math.cos(a) * sy, b.get("x", 0), b.get("y", 0))
        if "parent" in b:
            pa, pb, pc, pd, px, py = bones[b["parent"]]
            la, lb, lc, ld, lx, ly = local
            bones[b["name"]] = (pa * la + pb * lc, pa * lb + pb * ld, pc * la + pd * lc, pc * lb + pd * ld,
                                pa * lx + pb * ly + px, pc * lx + pd * ly + py)
        else:
            bones[b["name"]] = local
    boxes = {}
    skin = skeleton["skins"][0]["attachments"]
    for slot in skeleton["slots"]:
        att = skin[slot["name"]][slot["attachment"]]
        ba, bb, bc, bd, bx, by = bones[slot["bone"]]
        hw, hh = att["width"] * att["scaleX"] / 2, att["height"] * att["scaleY"] / 2
        xs, ys = [], []
        for cx, cy in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)):
            lx, ly = att["x"] + cx, att["y"] + cy
            wx, wy = ba * lx + bb * ly + bx, bc * lx + bd * ly + by
            xs.append(at[0] + wx * read)
            ys.append(at[1] - wy * read)
        boxes[slot["name"]] = (min(xs), min(ys), max(xs), max(ys))
    return boxes


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


@unittest.skipIf(shutil.which("rsvg-convert") is None, "rsvg-convert missing")
class IntroPlacement(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.boxes = {}
        for folder, at, read in (GNOMES, BOOK):
            src = os.path.join(ROOT, "art", "characters", folder)
            subprocess.run([sys.executable, TOOL, src, cls.tmp.name], check=True)
            with open(os.path.join(src, "character.json"), encoding="utf-8") as f:
                out = json.load(f)["skeleton"]
            with open(os.path.join(cls.tmp.name, out), encoding="utf-8") as f:
                cls.boxes[folder] = world_boxes(json.load(f), at, read)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def figures(self):
        for folder in ("skrzaty", "ksiazka"):
            for slot, box in self.boxes[folder].items():
                yield folder, slot, box

    def test_every_part_is_on_screen(self):
        for folder, slot, box in self.figures():
            with self.subTest(figure=folder, slot=slot):
                self.assertTrue(SCREEN[0] <= box[0] and box[2] <= SCREEN[2] and SCREEN[1] <= box[1] and box[3] <= SCREEN[3],
                                f"{box} leaves the screen")

    def test_no_part_hides_under_the_caption_box(self):
        for folder, slot, box in self.figures():
            with self.subTest(figure=folder, slot=slot):
                # the animations lift a hat tip by a few units: keep that much air
                grown = (box[0], box[1] - 4, box[2], box[3])
                self.assertFalse(overlaps(grown, CAPTION), f"{box} meets the caption box {CAPTION}")

    def test_figures_rest_on_the_rug_above_the_bottom_edge(self):
        for folder in ("skrzaty", "ksiazka"):
            bottom = max(box[3] for slot, box in self.boxes[folder].items() if "shadow" not in slot)
            with self.subTest(figure=folder):
                self.assertGreaterEqual(bottom, 296, "floats above the rug")
                self.assertLessEqual(bottom, 316, "touches the bottom edge")

    def test_the_two_gnomes_stand_apart(self):
        g = self.boxes["skrzaty"]
        self.assertLess(g["g1_body"][2], g["g2_body"][0], "the gnomes' bodies overlap")


if __name__ == "__main__":
    unittest.main()
