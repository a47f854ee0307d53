"""Checks of the third level's art tools: the committed room SVGs and the red bird's descriptions
are the tools' output, the bird's animations carry the names the game plays and loop where they
loop, the scales' pans hang from the ends of the turned beam, and every piece of glassware holds
its body polygon."""
import json
import math
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_redbird  # noqa: E402
import make_room  # noqa: E402
import svgkit  # noqa: E402
from check_sizes import svg_size  # noqa: E402


class CommittedSources(unittest.TestCase):
    def test_room_svgs_are_the_tools_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            saved = svgkit.ROOT
            svgkit.ROOT = tmp
            try:
                make_room.main()
            finally:
                svgkit.ROOT = saved
            made = os.path.join(tmp, "art", "pictures")
            self.assertTrue(os.path.isdir(os.path.join(made, "images", "new_scene4", "window")), "the tool wrote nothing")
            for folder, _, files in os.walk(made):
                for name in files:
                    rel = os.path.relpath(os.path.join(folder, name), made)
                    with self.subTest(rel=rel):
                        with open(os.path.join(folder, name)) as a, open(os.path.join(ROOT, "art", "pictures", rel)) as b:
                            self.assertEqual(a.read(), b.read(), f"{rel} is stale: run tools/art/make_room.py")

    def test_bird_descriptions_are_the_tools_output(self):
        for folder, anims in (("redbird_idle", make_redbird.perched()), ("redbird_fly", make_redbird.flying())):
            with self.subTest(folder=folder):
                with open(os.path.join(ROOT, "art", "characters", folder, "character.json")) as f:
                    desc = json.load(f)
                self.assertEqual(desc["animations"], json.loads(json.dumps(anims)), "run tools/art/make_redbird.py")
                for part in make_redbird.LAYOUT:
                    self.assertTrue(os.path.isfile(os.path.join(ROOT, "art", "characters", make_redbird.PARTS, part + ".svg")))


class RedBird(unittest.TestCase):
    # view folder: (atlas and skeleton base, skeleton scale the game reads it at, animations it plays)
    VIEWS = {"redbird_idle": ("images/redBird/ptak-w-klatce-front-idle", 0.04, {"idle"}),
             "redbird_fly": ("images/redBird/ptak-w-klatce-frrr", 0.06, {"frrrr", "wall"})}
    LOOPING = {"idle", "frrrr"}

    def desc(self, folder):
        with open(os.path.join(ROOT, "art", "characters", folder, "character.json")) as f:
            return json.load(f)

    def test_views_have_the_paths_scales_and_animations_the_game_loads(self):
        for folder, (base, read, names) in self.VIEWS.items():
            with self.subTest(folder=folder):
                d = self.desc(folder)
                self.assertEqual(d["atlas"], base + ".atlas")
                self.assertEqual(d["skeleton"], base + ".json")
                self.assertEqual(set(d["animations"]), names)
                # both views show the bird at art size: skeleton units per art px times the read scale
                self.assertAlmostEqual(d["scale"] * read, 0.32, places=3)

    def test_animations_name_real_bones_and_loops_close(self):
        bones = set(make_redbird.LAYOUT)
        for folder in self.VIEWS:
            for name, anim in self.desc(folder)["animations"].items():
                for bone, timelines in anim["bones"].items():
                    self.assertIn(bone, bones)
                    for kind, keys in timelines.items():
                        with self.subTest(anim=name, bone=bone, kind=kind):
                            times = [k["time"] for k in keys]
                            self.assertEqual(times, sorted(times))
                            if name in self.LOOPING:
                                first, last = dict(keys[0]), dict(keys[-1])
                                first.pop("time"), last.pop("time")
                                self.assertEqual(first, last, "a loop must end in the pose it starts in")


class Scales(unittest.TestCase):
    """The beam turns 14 degrees about its middle at local (0, -60); each pan's picture, centred at
    its place, must reach up to the beam's end above it (hooks within a few px)."""
    BEAM_Y, TURN, ARM = -60, 14, 83
    PANS = {"waga1": (-83, -14), "waga2": (80, 30)}

    def test_pans_hang_from_the_beam_ends(self):
        for name, (x, y) in self.PANS.items():
            with self.subTest(pan=name):
                w, h = svg_size(os.path.join(ROOT, "art", "pictures", "images", "new_scene4", "weight", name + ".svg"))
                end_y = self.BEAM_Y + math.copysign(self.ARM, x) * math.sin(math.radians(self.TURN))
                hook_y = y - h / 2 + 8
                self.assertLess(abs(hook_y - end_y), 6, f"{name}'s hook at {hook_y:.1f}, beam end at {end_y:.1f}")


class Glassware(unittest.TestCase):
    def test_each_picture_holds_its_body_polygon(self):
        for path, ((x0, x1, y0, y1), _kind, _liquid) in make_room.TUBES.items():
            with self.subTest(path=path):
                w, h = svg_size(os.path.join(ROOT, "art", "pictures", path + ".svg"))
                # drawn at 0.3, centred on the body's origin
                self.assertGreaterEqual(w * 0.3 / 2, max(abs(x0), abs(x1)))
                self.assertGreaterEqual(h * 0.3 / 2, max(abs(y0), abs(y1)))


if __name__ == "__main__":
    unittest.main()
