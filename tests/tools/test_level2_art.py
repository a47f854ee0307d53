"""Checks of the second level's art tools: the committed scene SVGs are the tools' output, the
wipe masks cover the screen as they slide, and the blue bird's animations loop cleanly."""
import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_bluebird  # noqa: E402
import make_dusk  # noqa: E402
import make_house  # noqa: E402
import svgkit  # noqa: E402


class CommittedSources(unittest.TestCase):
    def test_scene_svgs_are_the_tools_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            saved = svgkit.ROOT
            svgkit.ROOT = tmp
            try:
                make_dusk.main()
                make_house.main()
            finally:
                svgkit.ROOT = saved
            made = os.path.join(tmp, "art", "pictures")
            self.assertTrue(os.path.isdir(os.path.join(made, "images", "scene3")), "the tools wrote nothing")
            for folder, _, files in os.walk(made):
                for name in files:
                    rel = os.path.relpath(os.path.join(folder, name), made)
                    with self.subTest(rel=rel):
                        with open(os.path.join(folder, name)) as a, open(os.path.join(ROOT, "art", "pictures", rel)) as b:
                            self.assertEqual(a.read(), b.read(), f"{rel} is stale: run its tool in tools/art")


class WipeMasks(unittest.TestCase):
    """The masks stand at y = cy at one unit a px; x is their centre. The dusk mask is opaque left
    of the shared edge, the dark mask right of it; outside a mask picture nothing shows."""
    CX = 240
    # the widest screens we support (21:9) and the layers' parallax shift while the forest is dark
    SCREEN = (-200, 680)
    SHIFT = 300

    def covered(self, centre, dark):
        half = make_dusk.MASK_W / 2
        edge = centre + make_dusk.EDGE
        fade = make_dusk.FADE / 2
        return (edge + fade, centre + half) if dark else (centre - half, edge - fade)

    def test_masks_swap_the_forests_over_the_whole_screen(self):
        lo, hi = self.SCREEN
        cases = [  # (mask centre, dark mask?, screen must be fully covered?)
            (self.CX + 1000, False, True),
            (self.CX + 1000, True, False),
            (-1600, True, True),
            (-1600, False, False),
        ]
        for centre, dark, full in cases:
            with self.subTest(centre=centre, dark=dark):
                a, b = self.covered(centre, dark)
                if full:
                    self.assertLessEqual(a, lo)
                    self.assertGreaterEqual(b, hi + self.SHIFT)
                else:
                    self.assertTrue(b <= lo or a >= hi, f"mask shows on screen over {a}..{b}")

    def test_masks_are_as_tall_as_the_screen(self):
        self.assertGreaterEqual(make_dusk.MASK_H / 2, 160 + 40)


class BlueBird(unittest.TestCase):
    def test_animations_loop_and_name_real_bones(self):
        anims = make_bluebird.animations()
        self.assertEqual(set(anims), {"idle", "sit"})
        bones = set(make_bluebird.LAYOUT)
        for name, anim in anims.items():
            for bone, timelines in anim["bones"].items():
                self.assertIn(bone, bones)
                for kind, keys in timelines.items():
                    with self.subTest(anim=name, bone=bone, kind=kind):
                        times = [k["time"] for k in keys]
                        self.assertEqual(times, sorted(times))
                        first, last = dict(keys[0]), dict(keys[-1])
                        first.pop("time"), last.pop("time")
                        self.assertEqual(first, last, "a loop must end in the pose it starts in")

    def test_committed_description_is_the_tools_output(self):
        with open(os.path.join(ROOT, "art", "characters", "bluebird", "character.json")) as f:
            desc = json.load(f)
        self.assertEqual(desc["animations"], json.loads(json.dumps(make_bluebird.animations())))
        self.assertEqual(desc["atlas"], "images/birds/quillmere-ptak-1.atlas")
        self.assertEqual(desc["skeleton"], "images/birds/quillmere-ptak-1.json")


if __name__ == "__main__":
    unittest.main()
