"""Checks of the first level's art tools: the polygon-sheet size rule, the firefly sheets and the
fox's skeleton descriptions."""
import json
import math
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import check_sizes  # noqa: E402
import make_fireflies  # noqa: E402
from test_art_tools import write_png  # noqa: E402


def sheet(size="{64,32}", texture="t.png", frames=None):
    frames = frames if frames is not None else {
        "f.png": {"vertices": "0 0 64 0 64 32", "verticesUV": "0 0 64 0 64 32", "triangles": "0 1 2"}}
    body = "".join(f"<key>{n}</key><dict>" + "".join(f"<key>{k}</key><string>{v}</string>" for k, v in f.items()) + "</dict>"
                   for n, f in frames.items())
    meta = (f"<key>size</key><string>{size}</string>" if size is not None else "") + \
           (f"<key>textureFileName</key><string>{texture}</string>" if texture is not None else "")
    return f'<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>{body}</dict>' \
           f"<key>metadata</key><dict>{meta}</dict></dict></plist>"


class PolygonSheetRule(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.res = self.tmp.name
        os.makedirs(os.path.join(self.res, "images"))
        write_png(os.path.join(self.res, "images", "t.png"), 64, 32)

    def tearDown(self):
        self.tmp.cleanup()

    def check(self, text):
        with open(os.path.join(self.res, "images", "s.plist"), "w") as f:
            f.write(text)
        return check_sizes.check_rule(self.res, "images/s.plist", "plist")

    def test_sheets(self):
        cases = [
            ("matching size, texture beside the sheet", sheet(), True),
            ("declared size is not the texture's", sheet(size="{128,32}"), False),
            ("size without braces reads its digit runs", sheet(size="{ 64 , 32 }"), True),
            ("no size", sheet(size=None), False),
            ("no texture name", sheet(texture=None), False),
            ("triangle names a missing vertex", sheet(frames={"f": {"vertices": "0 0 1 0 1 1", "verticesUV": "0 0 1 0 1 1",
                                                                   "triangles": "0 1 3"}}), False),
            ("uv outside the texture", sheet(frames={"f": {"vertices": "0 0 1 0 1 1", "verticesUV": "0 0 65 0 1 1",
                                                          "triangles": "0 1 2"}}), False),
            ("uvs and vertices of different counts", sheet(frames={"f": {"vertices": "0 0 1 0 1 1", "verticesUV": "0 0 1 0",
                                                                        "triangles": "0 1 2"}}), False),
            ("frame without triangles", sheet(frames={"f": {"vertices": "0 0", "verticesUV": "0 0"}}), False),
        ]
        for what, text, ok in cases:
            with self.subTest(what):
                self.assertEqual(self.check(text) is None, ok, self.check(text))

    def test_missing_texture_is_an_error(self):
        with self.assertRaises(OSError):
            self.check(sheet(texture="gone.png"))


class FireflySheets(unittest.TestCase):
    """The committed sheets are what the tool makes, and each cuts its texture cleanly."""

    def test_committed_sheets_are_the_tools_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name in make_fireflies.LAYERS:
                with self.subTest(name=name):
                    svg, plist = make_fireflies.build(name, tmp)
                    for made, rel in ((svg, f"art/pictures/images/scene1/{name}.svg"), (plist, f"assets/images/scene1/{name}.plist")):
                        with open(made) as a, open(os.path.join(ROOT, rel)) as b:
                            self.assertEqual(a.read(), b.read(), f"{rel} is stale: run tools/art/make_fireflies.py")

    def test_octagons_hold_their_glows_inside_the_texture_and_never_overlap(self):
        for name, (w, h, count, radii, seed, _) in make_fireflies.LAYERS.items():
            with self.subTest(name=name):
                glows = make_fireflies.place(w, h, count, radii, seed)
                verts, tris = make_fireflies.mesh(glows, w, h)
                self.assertEqual(len(glows), count)
                self.assertEqual(len(verts), 2 + 8 * count)
                self.assertEqual(len(tris), 6 * count)
                self.assertTrue(all(0 <= x <= w and 0 <= y <= h for x, y in verts))
                # the vertex box is the texture, and its two corners draw nothing
                self.assertEqual(verts[:2], [(0, 0), (w, h)])
                self.assertNotIn(0, {i for t in tris for i in t})
                self.assertNotIn(1, {i for t in tris for i in t})
                for i, (x, y, r) in enumerate(glows):
                    # the octagon's inner radius covers the whole glow
                    ring = verts[2 + 8 * i:2 + 8 * i + 8]
                    inner = min(math.hypot(vx - x, vy - y) for vx, vy in ring) * math.cos(math.pi / 8)
                    self.assertGreaterEqual(inner, r)
                    for x2, y2, r2 in glows[i + 1:]:
                        self.assertGreater(math.hypot(x - x2, y - y2), (r + r2) * make_fireflies.GROW + 2)

    def test_frame_names_and_texture_names(self):
        for name, frame in make_fireflies.FRAMES.items():
            with self.subTest(name=name):
                text = make_fireflies.plist(frame, name + ".png", 10, 10, [(0, 0), (10, 0), (10, 10)], [(0, 1, 2)])
                self.assertIn(f"<key>{frame}</key>", text)
                self.assertIn(f"<string>{name}.png</string>", text)
                self.assertIn("<string>{10,10}</string>", text)


class FoxDescriptions(unittest.TestCase):
    """The names the fox's code plays and the bones the build turns into the skeletons."""

    def load(self, folder):
        with open(os.path.join(ROOT, "art", "characters", folder, "character.json")) as f:
            return json.load(f)

    def test_animations_and_paths(self):
        cases = [("lis-spiacy", "images/fox/lis-spiacy.atlas", {"idle-sleep3"}),
                 ("lisek-biegajacy", "images/fox/lisek-biegajacy.atlas", {"jump", "happy", "walk"})]
        for folder, atlas, anims in cases:
            with self.subTest(folder=folder):
                d = self.load(folder)
                self.assertEqual(d["atlas"], atlas)
                self.assertEqual(d["skeleton"], atlas.replace(".atlas", ".json"))
                self.assertEqual(set(d["animations"]), anims)
                bones = {b["name"] for b in d["bones"]}
                for anim in d["animations"].values():
                    self.assertLessEqual(set(anim["bones"]), bones)
                for s in d["slots"]:
                    self.assertIn(s["bone"], bones)
                    self.assertIn(s["attachment"], d["parts"])
                    self.assertTrue(os.path.exists(os.path.join(ROOT, "art", "characters", folder, s["attachment"] + ".svg")))

    def test_the_fox_faces_left_and_its_shadow_stays_on_the_ground(self):
        for folder in ("lis-spiacy", "lisek-biegajacy"):
            with self.subTest(folder=folder):
                d = self.load(folder)
                by = {b["name"]: b for b in d["bones"]}
                self.assertEqual(by["fox"].get("scaleX"), -1)
                self.assertEqual(by["fox"]["parent"], "root")
                shadow = next(s for s in d["slots"] if s["attachment"] == "shadow")
                self.assertEqual(shadow["bone"], "root")
                self.assertEqual(d["slots"][0], shadow, "the shadow is drawn first")

    def test_loops_end_where_they_start(self):
        for folder, anim in (("lis-spiacy", "idle-sleep3"), ("lisek-biegajacy", "walk")):
            for bone, lines in self.load(folder)["animations"][anim]["bones"].items():
                for kind, keys in lines.items():
                    with self.subTest(folder=folder, bone=bone, kind=kind):
                        first, last = dict(keys[0]), dict(keys[-1])
                        first.pop("time"), last.pop("time")
                        for k in first:
                            self.assertAlmostEqual(first[k], last[k], places=1)


if __name__ == "__main__":
    unittest.main()
