"""Checks of the fourth level's art tools: the committed cloakroom SVGs and cat descriptions are
the tools' output, the pictures are drawn to the places the scene puts them, and the cat's loops
end in the pose they start in."""
import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import make_cat  # noqa: E402
import make_cloakroom as room  # noqa: E402
import svgkit  # noqa: E402
from check_sizes import svg_size  # noqa: E402

PICTURES = os.path.join(ROOT, "art", "pictures")


class CommittedSources(unittest.TestCase):
    def test_cloakroom_svgs_are_the_tools_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            saved = svgkit.ROOT
            svgkit.ROOT = tmp
            try:
                room.main()
            finally:
                svgkit.ROOT = saved
            made = os.path.join(tmp, "art", "pictures")
            self.assertTrue(os.path.isdir(os.path.join(made, "images", "new_scene5")), "the tool wrote nothing")
            for folder, _, files in os.walk(made):
                for name in files:
                    rel = os.path.relpath(os.path.join(folder, name), made)
                    with self.subTest(rel=rel):
                        with open(os.path.join(folder, name)) as a, open(os.path.join(PICTURES, rel)) as b:
                            self.assertEqual(a.read(), b.read(), f"{rel} is stale: run tools/art/make_cloakroom.py")

    def test_cat_descriptions_are_the_tools_output(self):
        cases = [("cat-kotek", make_cat.kotek_animations, 0.112, "images/cat/quillmere-kotek.atlas"),
                 ("cat-atak", make_cat.kot_animations, 0.8 * 0.112, "images/cat/Kot.atlas")]
        for folder, anims, read, atlas in cases:
            with self.subTest(folder=folder):
                with open(os.path.join(ROOT, "art", "characters", folder, "character.json")) as f:
                    desc = json.load(f)
                units = make_cat.ART_S * make_cat.SIZE / read
                self.assertEqual(desc["animations"], json.loads(json.dumps(anims(lambda px: px * units))))
                self.assertEqual(desc["atlas"], atlas)
                self.assertAlmostEqual(desc["scale"], units, places=4)


class CatLoops(unittest.TestCase):
    LOOPS = {"idle", "walk", "Skradanie_K"}
    ONCE = {"jump", "Skok_K"}   # played once; they land back in the standing pose

    def test_animations_end_in_the_pose_they_start_in_and_name_real_bones(self):
        bones = set(make_cat.LAYOUT) | {"cat"}
        anims = {**make_cat.kotek_animations(lambda v: v), **make_cat.kot_animations(lambda v: v)}
        self.assertEqual(set(anims), self.LOOPS | self.ONCE)
        for name, anim in anims.items():
            for bone, timelines in anim["bones"].items():
                self.assertIn(bone, bones)
                for kind, keys in timelines.items():
                    with self.subTest(anim=name, bone=bone, kind=kind):
                        times = [k["time"] for k in keys]
                        self.assertEqual(times, sorted(times))
                        first, last = dict(keys[0]), dict(keys[-1])
                        first.pop("time"), last.pop("time")
                        for field in first:
                            self.assertAlmostEqual(first[field], last[field], places=1)


class Placement(unittest.TestCase):
    """Scene places in units from the content centre; pictures at s = 0.32 unless said."""

    def size(self, rel):
        return svg_size(os.path.join(PICTURES, rel))

    def test_the_tail_peeks_out_over_the_pocket_edge(self):
        # the tail at 0.4 is centred on the pocket; the pocket picture 12 units below it at s
        _, th = self.size("images/Scene5/ogon.svg")
        _, ph = self.size("images/new_scene5/kieszen1.svg")
        tail_top = -th / 2 * 0.4
        opening = 12 + (room.PK_OPEN - ph / 2) * room.S
        self.assertLess(tail_top + 6, opening, "at least 6 units of tail show")
        self.assertGreater(opening, tail_top + 0.3 * th * 0.4, "the tail's root stays in the pocket")
        # hidden, it sinks 10 units: its top is then at most a sliver over the edge
        self.assertGreater(tail_top + 10, opening - 4)

    def test_the_open_suitcase_and_the_open_cage_line_up_with_the_shut_ones(self):
        cw, ch = self.size("images/new_scene5/walizka.svg")
        ow, oh = self.size("images/new_scene5/walizka_otwarta.svg")
        s = room.S
        # the open one at (-12, -25) from the shut one: common bottom and right edges
        self.assertAlmostEqual(-12 + ow / 2 * s, cw / 2 * s, delta=0.5)
        self.assertAlmostEqual(-25 + oh / 2 * s, ch / 2 * s, delta=0.5)
        kw, kh = self.size("images/new_scene5/klatka_bez_drzwi.svg")
        aw, ah = self.size("images/new_scene5/klatka_otwarta.svg")
        self.assertAlmostEqual(room.OPEN_CX - aw / 2 * s, room.CAGE_CX - kw / 2 * s, delta=0.5, msg="left sides meet")
        self.assertEqual(kh, ah)

    def test_the_legs_stand_on_the_floor_and_reach_the_end_of_the_climb(self):
        _, h = self.size("images/new_scene5/prawa_noga_stojaka.svg")
        bottom, top = room.LEG_Y + h / 2 * room.S, room.LEG_Y - h / 2 * room.S
        self.assertAlmostEqual(bottom, 170, delta=4)
        self.assertLessEqual(top, -75, "the leg's top is as high as its climbing area")

    def test_the_clock_hands_turn_about_the_face(self):
        w, h = self.size("images/new_scene5/zegar/zegar.svg")
        self.assertEqual((room.FACE[0] - w / 2, room.FACE[1] - h / 2), (-10, 15))

    def test_the_tubes_fill_their_body_polygons(self):
        cases = [("probowka1", (-4, -14, 3, 13)), ("probowka2", (-4, -14, 3, 13)), ("probowka3", (-12, -14, 4, 8))]
        for name, (x0, y0, x1, y1) in cases:
            with self.subTest(name=name):
                w, h = self.size(f"images/new_scene5/{name}.svg")
                self.assertGreaterEqual(w / 2 * 0.3, max(-x0, x1))
                self.assertGreaterEqual(h / 2 * 0.3, max(-y0, y1))
                self.assertLess(h / 2 * 0.3, max(-y0, y1) + 4, "no more than a margin round the glass")

    def test_the_cage_cat_fits_between_the_cage_sides(self):
        k = make_cat.ART_S * make_cat.SIZE
        xs = []
        for name, (w, _h, left, *_rest) in make_cat.LAYOUT.items():
            xs += [-(left + w), -left]      # mirrored to face left
        self.assertGreater(145 + (min(xs) - make_cat.ORIGIN_X) * k, room.CAGE_L)
        self.assertLess(145 + (max(xs) - make_cat.ORIGIN_X) * k, room.CAGE_R)


if __name__ == "__main__":
    unittest.main()
