"""The character tool's shared parts, per-slot placement, alternate regions and events, and the
hero's five views as the game loads them: paths, animations, footsteps, head bone, loops that
close, and a figure that stands in the hero's 28 by 70 body."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "art", "character.py")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_intro_placement import world_boxes  # noqa: E402

HERO_SCALE = 0.037  # skeleton scale the game reads every hero view with
# folder, skeleton, atlas page, animations (looping ones marked)
VIEWS = {
    "gnome": ("images/gnome/skeleton.json", "skeleton.png",
              {"stand": True, "walk": True, "jump1": False, "jump2": False, "jump2,5": False, "fall": False,
               "push": True, "scared": False, "slip": True, "fall2": False, "pose": True}),
    "gnome_back": ("images/gnome/back/skeleton.json", "skeleton.png", {"doing": True, "climb": True}),
    "gnome_front": ("images/gnome/front/skeleton.json", "skrzat.png", {"animation": False}),
    "gnome_front2": ("images/gnome/front2/skeleton.json", "skeleton.png", {"animation": True}),
    "gnome_happy": ("images/gnome/frontHappy/skrzat.json", "skrzat.png", {"happy": True}),
}


def square(w, h):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><rect width="{w}" height="{h}" fill="#f00"/></svg>'


@unittest.skipIf(shutil.which("rsvg-convert") is None, "rsvg-convert missing")
class CharacterTool(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        base = self.tmp.name
        os.makedirs(os.path.join(base, "shared"))
        os.makedirs(os.path.join(base, "view"))
        for name, (w, h) in {"arm": (10, 40), "head": (30, 30), "head_shut": (30, 30)}.items():
            with open(os.path.join(base, "shared", name + ".svg"), "w") as f:
                f.write(square(w, h))
        self.desc = {
            "atlas": "out/v.atlas", "skeleton": "out/v.json", "page": "v.png", "scale": 2, "partsDir": "../shared",
            "parts": {"arm": {"left": -30, "top": -100}, "head": {"left": -15, "top": -140}, "head_shut": {"left": -15, "top": -140}},
            "bones": [{"name": "root"}, {"name": "arm_l", "parent": "root", "joint": [-25, -100]},
                      {"name": "arm_r", "parent": "root", "joint": [25, -100]}, {"name": "head", "parent": "root", "joint": [0, -110]}],
            "slots": [{"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
                      {"name": "arm_r", "bone": "arm_r", "attachment": "arm", "at": [20, -100]},
                      {"name": "head", "bone": "head", "attachment": "head", "alternates": ["head_shut"]}],
            "events": {"step": {"int": 0}},
            "animations": {"a": {"slots": {"head": {"attachment": [{"time": 0, "name": "head_shut"}]}},
                                 "events": [{"time": 0.1, "name": "step", "int": 2}]}},
        }

    def tearDown(self):
        self.tmp.cleanup()

    def build(self):
        with open(os.path.join(self.tmp.name, "view", "character.json"), "w") as f:
            json.dump(self.desc, f)
        subprocess.run([sys.executable, TOOL, os.path.join(self.tmp.name, "view"), self.tmp.name], check=True,
                       capture_output=True)
        with open(os.path.join(self.tmp.name, "out", "v.json")) as f:
            return json.load(f)

    def test_one_region_serves_two_slots_at_their_own_places(self):
        skin = self.build()["skins"][0]["attachments"]
        # canvas centres: left arm (-25, -80) on its joint (-25, -100); right arm (25, -80) on (25, -100)
        self.assertEqual((skin["arm_l"]["arm"]["x"], skin["arm_l"]["arm"]["y"]), (0, -40))
        self.assertEqual((skin["arm_r"]["arm"]["x"], skin["arm_r"]["arm"]["y"]), (0, -40))
        with open(os.path.join(self.tmp.name, "out", "v.atlas")) as f:
            self.assertEqual([ln for ln in f.read().splitlines() if ln == "arm"], ["arm"], "the shared region is packed once")

    def test_alternates_join_the_slot_skin_and_events_are_declared(self):
        sk = self.build()
        self.assertEqual(set(sk["skins"][0]["attachments"]["head"]), {"head", "head_shut"})
        self.assertEqual(sk["events"], {"step": {"int": 0}})

    def test_an_alternate_that_is_not_a_part_fails(self):
        self.desc["slots"][2]["alternates"] = ["nothing"]
        with self.assertRaises(subprocess.CalledProcessError):
            self.build()


@unittest.skipIf(shutil.which("rsvg-convert") is None, "rsvg-convert missing")
class HeroViews(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.sk = {}
        for folder, (path, _page, _anims) in VIEWS.items():
            subprocess.run([sys.executable, TOOL, os.path.join(ROOT, "art", "characters", folder), cls.tmp.name], check=True)
            with open(os.path.join(cls.tmp.name, path)) as f:
                cls.sk[folder] = json.load(f)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_files_pages_and_animations_are_the_ones_the_game_names(self):
        for folder, (path, page, anims) in VIEWS.items():
            with self.subTest(view=folder):
                atlas = os.path.join(self.tmp.name, path[:-5] + ".atlas")
                with open(atlas) as f:
                    self.assertEqual(f.read().splitlines()[1], page)
                self.assertTrue(os.path.exists(os.path.join(os.path.dirname(atlas), page)))
                self.assertEqual(set(self.sk[folder]["animations"]), set(anims))

    def test_side_view_has_the_head_bone_unrotated(self):
        glowa = [b for b in self.sk["gnome"]["bones"] if b["name"] == "glowa"]
        self.assertEqual(len(glowa), 1)
        self.assertEqual(glowa[0].get("rotation", 0), 0)

    def test_walk_steps_once_on_each_foot(self):
        sk = self.sk["gnome"]
        self.assertIn("footstep", sk["events"])
        walk = sk["animations"]["walk"]
        steps = sorted((e["time"], e["int"]) for e in walk["events"] if e["name"] == "footstep")
        self.assertEqual([v for _, v in steps], [1, 2])
        end = max(k["time"] for tl in walk["bones"].values() for keys in tl.values() for k in keys)
        for t, _ in steps:
            self.assertTrue(0 < t < end, f"footstep at {t} outside the cycle 0..{end}")

    def test_keys_name_bones_slots_and_regions_of_their_view(self):
        for folder, sk in self.sk.items():
            bones = {b["name"] for b in sk["bones"]}
            skin = sk["skins"][0]["attachments"]
            for name, a in sk["animations"].items():
                with self.subTest(view=folder, animation=name):
                    self.assertLessEqual(set(a.get("bones", {})), bones)
                    for slot, tl in a.get("slots", {}).items():
                        for k in tl["attachment"]:
                            self.assertIn(k["name"], skin[slot])

    def test_looping_animations_end_where_they_start(self):
        for folder, (_path, _page, anims) in VIEWS.items():
            for name, loops in anims.items():
                if not loops:
                    continue
                a = self.sk[folder]["animations"][name]
                end = max(k["time"] for tl in a["bones"].values() for keys in tl.values() for k in keys)
                for bone, tl in a["bones"].items():
                    for kind, keys in tl.items():
                        with self.subTest(view=folder, animation=name, bone=bone, timeline=kind):
                            self.assertAlmostEqual(keys[-1]["time"], end, places=3, msg="a timeline stops before the loop ends")
                            first = {f: v for f, v in keys[0].items() if f not in ("time", "curve")}
                            last = {f: v for f, v in keys[-1].items() if f not in ("time", "curve")}
                            self.assertEqual(first, last, "the loop jumps at its seam")

    def test_setup_pose_stands_in_the_body(self):
        # content units, y down, feet on the skeleton origin: the body spans x -14..14, y -70..0
        for folder, sk in self.sk.items():
            boxes = world_boxes(sk, (0, 0), HERO_SCALE).values()
            left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
            right, bottom = max(b[2] for b in boxes), max(b[3] for b in boxes)
            with self.subTest(view=folder):
                self.assertAlmostEqual(bottom, 0, delta=2, msg="the soles are not on the body's bottom edge")
                self.assertGreater(top, -74, "taller than the body")
                self.assertLess(top, -64, "much shorter than the body")
                self.assertGreater(left, -16)
                self.assertLess(right, 16)


@unittest.skipIf(shutil.which("rsvg-convert") is None, "rsvg-convert missing")
class Professor(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        subprocess.run([sys.executable, TOOL, os.path.join(ROOT, "art", "characters", "profesor"), cls.tmp.name], check=True)
        with open(os.path.join(cls.tmp.name, "images/profesor/quillmere-profesor.json")) as f:
            cls.sk = json.load(f)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_animations_and_head_bone_the_callers_name(self):
        self.assertLessEqual({"idle1", "enter", "idle4", "walk", "idle-push-the-button"}, set(self.sk["animations"]))
        self.assertIn("glowa", {b["name"] for b in self.sk["bones"]})
        with open(os.path.join(self.tmp.name, "images/profesor/quillmere-profesor.atlas")) as f:
            self.assertEqual(f.read().splitlines()[1], "quillmere-profesor.png")

    def test_stands_on_his_origin_facing_left_and_towers_over_the_hero(self):
        # the caught overlay reads him at 0.25 and slides him in from the right towards the hero
        boxes = world_boxes(self.sk, (0, 0), 0.25)
        self.assertAlmostEqual(max(b[3] for b in boxes.values()), 0, delta=2)
        height = -min(b[1] for b in boxes.values())
        self.assertTrue(200 < height < 290, f"{height} units tall")
        head, hair = boxes["glowa"], boxes["hair"]
        self.assertLess(head[0], hair[0], "the face is not on the left")


if __name__ == "__main__":
    unittest.main()
