#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the later chapters' figures: the bunny, the crow
(idle and cawing views of one set of parts), the donkey with its fishing-rod rig, the elephant on
its stool (the side elephant's parts, seated) and the woodpecker.

Each figure reads at the level art scale (0.32 units per art px) once the game's own scales are
applied: skeleton units per art px = 0.32 / (loader scale x the figure's usual group scale).
Parts are drawn in character space (feet at 0,0, y down, facing right). Run by hand after a
design change.
"""
import json
import os

from make_companions import READ, ROOT, cycle, ellipse_d, eye, keys, merge, rot, write_character
from svgkit import OUT, PAL, circle_d, rrect_d

BROWN = ("#b08868", "#8a6448", "#cfa888")
CREAM = ("#f6f0e3", "#d9cebb", "#fffaf0")
PINK = ("#f5b0a8", "#d88a84")
CROW = ("#4a4058", "#342c44", "#6a5a8a")
BEAK = ("#f4a92e", "#d4801c")
GREY = ("#a39cb0", "#7b7290", "#c4bece")
RED = ("#d8453b", "#a9302d", "#ef6f5f")
WOOD = (PAL["wood"]["base"], PAL["wood"]["shade"], PAL["wood"]["highlight"])
CARROT = ("#f08a2c", "#c8641c", "#ffb060")
LEAF = ("#6fae4b", "#4f8a36", "#93cc6a")
OL = 5


def tr(*txy):
    return {"translate": keys(txy, ("x", "y"))}


# ====================================================================== bunny
def bunny():
    def body(doc):
        doc.add(doc.shape(ellipse_d(40, 34, 36, 30), BROWN[0], BROWN[1], BROWN[2], OL, depth=8, sliver=3))
        doc.add(doc.shape(ellipse_d(52, 44, 16, 16), CREAM[0], CREAM[1], None, 0, depth=3))

    def head(doc):
        doc.add(doc.shape(ellipse_d(28, 26, 24, 21), BROWN[0], BROWN[1], BROWN[2], OL, depth=6, sliver=3))
        eye(doc, 36, 20, 5)
        doc.add(f'<circle cx="50" cy="30" r="4" fill="{PINK[1]}" stroke="{OUT}" stroke-width="2.5"/>')

    def ear(doc):
        doc.add(doc.shape("M12 54Q2 28 8 6Q14 -2 20 6Q26 28 20 54Z", BROWN[0], BROWN[1], BROWN[2], OL, depth=4, sliver=2))
        doc.add(doc.shape("M13 46Q8 28 11 12Q14 8 17 12Q20 28 17 46Z", PINK[0], PINK[1], None, 0, depth=2))

    def tail(doc):
        doc.add(doc.shape(circle_d(14, 14, 11), CREAM[0], CREAM[1], CREAM[2], OL, depth=3, sliver=2))

    def foot(doc):
        doc.add(doc.shape(ellipse_d(22, 10, 19, 8), BROWN[0], BROWN[1], BROWN[2], OL, depth=3, sliver=2))

    layout = [
        ("tail", "tail", 28, 28, -44, -42, (-30, -30), "body", tail),
        ("ear_back", "ear", 28, 58, -6, -128, (4, -78), "head", ear),
        ("body", "body", 80, 68, -40, -68, (0, -20), "root", body),
        ("foot", "foot", 44, 20, -4, -18, (6, -8), "root", foot),
        ("head", "head", 56, 48, -2, -96, (10, -60), "body", head),
        ("ear", "ear", 28, 58, 4, -124, (16, -78), "head", None),
    ]
    L = 2.4
    anims = {"idle6": {"bones": merge(
        {"body": merge(rot((0, 0), (L / 2, 2), (L, 0)), {"scale": keys([(0, 1, 1), (L / 2, 1.03, 0.97), (L, 1, 1)], ("x", "y"))})},
        {"head": rot((0, 0), (0.6, -6), (0.9, 4), (1.4, 0), (L, 0))},
        {"ear": rot((0, 0), (1.0, 0), (1.1, -18), (1.2, 0), (1.3, -14), (1.45, 0), (L, 0))},
        {"ear_back": rot((0, 0), (1.6, 0), (1.7, 12), (1.85, 0), (L, 0))},
        {"tail": rot((0, 0), (0.3, 14), (0.6, 0), (L, 0))},
    )}}
    write_character("bunny", layout, READ / 0.12, "images/bunny/quillmere-kroliczek.atlas",
                    "images/bunny/quillmere-kroliczek.json", "quillmere-kroliczek.png", anims)


# ====================================================================== crow
def crow():
    def body(doc):
        doc.add(doc.shape("M66 22C66 6 44 2 30 10C14 18 8 36 20 46C34 56 62 48 66 22Z", CROW[0], CROW[1], CROW[2], OL, depth=7, sliver=3))

    def head(doc):
        doc.add(doc.shape(circle_d(22, 22, 17), CROW[0], CROW[1], CROW[2], OL, depth=5, sliver=2))
        doc.add(doc.shape("M36 14L58 20L36 25Z", BEAK[0], BEAK[1], None, 4, depth=2))
        eye(doc, 26, 18, 4.5)

    def jaw(doc):
        doc.add(doc.shape("M4 4L24 8L4 12Z", BEAK[1], BEAK[1], None, 4, depth=0))

    def wing(doc):
        doc.add(doc.shape("M52 8C36 2 16 10 4 28C20 34 40 30 54 18Z", CROW[1], CROW[1], CROW[2], OL - 1, depth=3, sliver=2))

    def tail(doc):
        doc.add(doc.shape("M56 16L20 4Q8 6 6 14Q8 24 20 26L56 28Z", CROW[1], CROW[1], None, OL, depth=3))

    def legs(doc):
        doc.add(f'<path d="M12 4V26M22 4V26M6 28H16M16 28H28" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M12 4V26M22 4V26" stroke="{BEAK[1]}" stroke-width="1.5" stroke-linecap="round"/>')

    layout = [
        ("tail", "tail", 60, 32, -72, -62, (-30, -46), "body", tail),
        ("legs", "legs", 34, 32, -16, -30, (0, -26), "root", legs),
        ("body", "body", 72, 58, -36, -80, (0, -30), "root", body),
        ("wing", "wing", 58, 38, -28, -70, (0, -62), "body", wing),
        ("jaw", "jaw", 28, 16, 30, -96, (32, -90), "head", jaw),
        ("head", "head", 62, 42, 4, -116, (18, -74), "body", head),
    ]
    L = 2.0
    idle = {"bones": {"head": rot((0, 0), (0.5, 6), (1.0, -4), (1.5, 0), (L, 0)),
                      "tail": rot((0, 0), (0.8, 0), (0.9, 10), (1.0, 0), (L, 0)),
                      "body": rot((0, 0), (1.0, 2), (L, 0))}}
    peck = {"bones": {"body": rot((0, 0), (0.15, 34), (0.25, 10), (0.35, 34), (0.6, 0), (1.0, 0)),
                      "head": rot((0, 0), (0.15, 30), (0.25, 8), (0.35, 30), (0.6, 0), (1.0, 0)),
                      "tail": rot((0, 0), (0.15, -16), (0.6, 0), (1.0, 0))}}
    caw = {"bones": {"head": rot((0, 0), (0.12, -24), (0.3, -20), (0.45, 0), (0.8, 0)),
                     "jaw": rot((0, 0), (0.12, 30), (0.3, 30), (0.45, 0), (0.8, 0)),
                     "wing": rot((0, 0), (0.12, -30), (0.3, -10), (0.45, 0), (0.8, 0)),
                     "body": rot((0, 0), (0.12, -8), (0.45, 0), (0.8, 0))}}
    write_character("kruki", layout, READ / 0.1, "images/kruki_export/kruki.atlas", "images/kruki_export/kruki.json",
                    "kruki.png", {"idle": idle, "dziobanie": peck})
    write_character("Kruki_M", layout, READ / 0.1, "images/kruki_export/Kruki_M.atlas",
                    "images/kruki_export/Kruki_M.json", "Kruki_M.png", {"Kruk_wiekszy_kracze": caw}, parts_dir="kruki")


# ====================================================================== donkey
def donkey():
    def body(doc):
        doc.add(doc.shape("M20 30Q20 4 60 6H160Q196 8 196 40Q196 80 160 84H54Q20 82 20 30Z", GREY[0], GREY[1], GREY[2], OL, depth=10, sliver=4))
        doc.add(doc.shape(ellipse_d(110, 70, 50, 14), CREAM[0], CREAM[1], None, 0, depth=3))

    def head(doc):
        doc.add(doc.shape("M10 30Q4 6 30 6Q52 8 70 40Q84 64 70 76Q54 84 40 70Z", GREY[0], GREY[1], GREY[2], OL, depth=8, sliver=3))
        doc.add(doc.shape(ellipse_d(68, 68, 14, 11), CREAM[0], CREAM[1], None, 4, depth=2))
        eye(doc, 36, 26, 5)
        doc.add(f'<path d="M10 8Q0 20 10 30" fill="none" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>')

    def ear(doc):
        doc.add(doc.shape("M8 56Q2 20 14 4Q26 20 22 56Z", GREY[0], GREY[1], GREY[2], OL, depth=3, sliver=2))
        doc.add(doc.shape("M11 48Q8 24 14 12Q20 24 19 48Z", PINK[0], PINK[1], None, 0, depth=2))

    def leg(doc):
        doc.add(doc.shape(rrect_d(4, 2, 22, 80, 10), GREY[1], GREY[1], GREY[0], OL, depth=3, sliver=2))
        doc.add(doc.shape(rrect_d(2, 72, 26, 14, 4), CROW[0], CROW[1], None, 4, depth=2))

    def tail(doc):
        doc.add(f'<path d="M4 4Q14 30 8 52" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M4 4Q14 30 8 52" fill="none" stroke="{GREY[1]}" stroke-width="4" stroke-linecap="round"/>')
        doc.add(doc.shape(ellipse_d(9, 54, 7, 10), CROW[0], CROW[1], None, 3, depth=2))

    def rod(doc):
        doc.add(f'<path d="M4 4L150 6" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M4 4L150 6" stroke="{WOOD[0]}" stroke-width="4.5" stroke-linecap="round"/>')

    def line(doc):
        doc.add(f'<path d="M3 2V70" stroke="{OUT}" stroke-width="2.5"/>')

    def carrot(doc):
        doc.add(doc.shape("M10 12Q20 4 30 12L22 66Q20 70 18 66Z", CARROT[0], CARROT[1], CARROT[2], 4, depth=3, sliver=1.5))
        doc.add(f'<path d="M20 11Q14 2 10 0M20 11Q24 2 30 1" fill="none" stroke="{LEAF[1]}" stroke-width="4" stroke-linecap="round"/>')

    layout = [
        ("tail", "tail", 22, 66, 92, -200, (94, -196), "body", tail),
        ("leg_far_back", "leg", 30, 90, 56, -110, (68, -106), "body", leg),
        ("leg_far_front", "leg", 30, 90, -58, -110, (-46, -106), "body", None),
        ("body", "body", 200, 90, -100, -190, (0, -140), "root", body),
        ("leg_back", "leg", 30, 90, 40, -108, (52, -104), "body", None),
        ("leg_front", "leg", 30, 90, -74, -108, (-62, -104), "body", None),
        ("ear", "ear", 30, 60, -90, -270, (-76, -220), "head", ear),
        ("head", "head", 88, 88, -150, -250, (-86, -176), "body", head),
        ("wedka1", "rod", 154, 12, -100, -236, (-96, -232), "body", rod),
        ("wedka2", "rod", 154, 12, -250, -238, (-100, -232), "wedka1", None),
        ("zylka-markewka", "line", 8, 74, -252, -236, (-248, -232), "wedka2", line),
        ("marchewka", "carrot", 40, 72, -268, -170, (-248, -166), "zylka-markewka", carrot),
    ]
    R = 0.5
    legs = {n: cycle(R, a, phase) for n, a, phase in
            (("leg_front", 28, 0), ("leg_back", 28, 0.5), ("leg_far_front", 24, 0.5), ("leg_far_back", 24, 0))}
    run = {"bones": merge(legs, {"body": tr((0, 0, 0), (R / 4, 0, 6), (R / 2, 0, 0), (3 * R / 4, 0, 6), (R, 0, 0)),
                                 "head": rot((0, 0), (R / 2, 6), (R, 0)),
                                 "ear": rot((0, 0), (R / 2, -14), (R, 0)),
                                 "tail": rot((0, 0), (R / 2, 20), (R, 0)),
                                 "marchewka": rot((0, 0), (R / 2, 8), (R, 0))})}
    stop_back = {"bones": {"body": rot((0, 0), (0.25, -14), (0.6, -18)),
                           "head": rot((0, 0), (0.25, -20), (0.6, -12)),
                           "leg_front": rot((0, 0), (0.25, -30), (0.6, -34)),
                           "leg_far_front": rot((0, 0), (0.25, -26), (0.6, -30)),
                           "ear": rot((0, 0), (0.25, 30), (0.6, 20))}}
    stop_front = {"bones": {"body": rot((0, 0), (0.3, 10), (0.7, 6)),
                            "head": rot((0, 0), (0.3, 16), (0.7, 8)),
                            "leg_back": rot((0, 0), (0.3, 30), (0.7, 20)),
                            "leg_far_back": rot((0, 0), (0.3, 26), (0.7, 18)),
                            "tail": rot((0, 0), (0.3, 40), (0.7, 10))}}
    # Loader scale 1 at the group's own scale (about 0.32): one skeleton unit per art px.
    write_character("osiolek", layout, 1.0, "images/osiol/osiolek.atlas", "images/osiol/osiolek.json", "osiolek.png",
                    {"run-bieznia": run, "run-bieznia-stop-back": stop_back, "run-bieznia-stop-front": stop_front})


# ====================================================================== elephant on the stool
def seated_elephant():
    """The side elephant's parts and bones, seated: body upright on the stool, legs forward."""
    src = os.path.join(ROOT, "art", "characters", "elephant", "character.json")
    with open(src, encoding="utf-8") as f:
        desc = json.load(f)
    desc.update({"atlas": "images/elephant/slon-krzeslo.atlas", "skeleton": "images/elephant/slon-krzeslo.json",
                 "page": "slon-krzeslo.png", "partsDir": "../elephant", "origin": [26, 166]})
    T = 1.2
    shiver = {"body": merge(rot((0, -8), (0.1, -5), (0.2, -8), (0.3, -5), (0.4, -8)),
                            {"translate": keys([(0, 0, 0), (0.1, 2, 0), (0.2, 0, 0), (0.3, -2, 0), (0.4, 0, 0)], ("x", "y"))}),
              "trunk": rot((0, -50), (0.2, -60), (0.4, -50)),
              "ear": rot((0, 0), (0.1, -14), (0.2, 0), (0.3, -14), (0.4, 0)),
              "ear_back": rot((0, 0), (0.1, 10), (0.2, 0), (0.3, 10), (0.4, 0)),
              "leg_front": rot((0, -60), (0.4, -60)), "leg_far_front": rot((0, -56), (0.4, -56)),
              "leg_back": rot((0, -30), (0.4, -30)), "leg_far_back": rot((0, -26), (0.4, -26))}
    down = {"root": {"translate": keys([(0, 0, 0), (0.4, -60, -20), (T, -140, 100)], ("x", "y"))},
            "body": rot((0, -8), (0.4, -20), (T, 0)),
            "trunk": rot((0, -50), (0.6, -20), (T, 0)),
            "leg_front": rot((0, -60), (0.6, -20), (T, 0)), "leg_far_front": rot((0, -56), (0.6, -16), (T, 0)),
            "leg_back": rot((0, -30), (0.8, 10), (T, 0)), "leg_far_back": rot((0, -26), (0.8, 10), (T, 0))}
    desc["animations"] = {"micefobia": {"bones": shiver}, "zejscie": {"bones": down}}
    dst = os.path.join(ROOT, "art", "characters", "slon-krzeslo", "character.json")
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with open(dst, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


# ====================================================================== woodpecker
def woodpecker():
    def body(doc):
        doc.add(doc.shape("M30 4Q54 8 52 40Q50 70 30 76Q10 70 8 40Q8 8 30 4Z", "#3a3a4a", "#2a2a38", "#5a5a6e", OL, depth=6, sliver=3))
        doc.add(doc.shape("M30 24Q44 30 42 52Q38 68 30 70Q22 66 20 50Q20 28 30 24Z", CREAM[0], CREAM[1], None, 0, depth=2))

    def head(doc):
        doc.add(doc.shape(circle_d(20, 22, 17), "#3a3a4a", "#2a2a38", "#5a5a6e", OL, depth=4, sliver=2))
        doc.add(doc.shape("M8 12Q18 0 30 8L24 16Z", RED[0], RED[1], RED[2], 4, depth=2))
        doc.add(doc.shape("M34 18L64 24L34 28Z", "#8a8a98", "#6a6a78", None, 4, depth=2))
        eye(doc, 24, 20, 4.5)

    def wing(doc):
        doc.add(doc.shape("M10 4Q34 6 40 40Q26 50 8 40Q2 20 10 4Z", "#2a2a38", "#2a2a38", "#5a5a6e", OL - 1, depth=2, sliver=2))
        doc.add(f'<path d="M14 16H30M12 26H34" stroke="#fffaf0" stroke-width="3" stroke-linecap="round"/>')

    def tail(doc):
        doc.add(doc.shape("M14 4L26 4L22 46L18 46Z", "#2a2a38", "#2a2a38", None, OL, depth=2))

    def legs(doc):
        doc.add(f'<path d="M10 4V20M20 4V20M4 22H14M14 22H26" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    layout = [
        ("tail", "tail", 40, 50, -30, -40, (-20, -36), "body", tail),
        ("legs", "legs", 30, 26, -14, -24, (0, -20), "root", legs),
        ("body", "body", 60, 80, -30, -96, (0, -30), "root", body),
        ("wing", "wing", 44, 52, -28, -90, (-16, -86), "body", wing),
        ("head", "head", 68, 40, -14, -128, (4, -96), "body", head),
    ]
    typing = {"bones": {"head": rot((0, 0), (0.08, 24), (0.16, 0), (0.24, 24), (0.32, 0), (0.48, 0)),
                        "body": rot((0, 0), (0.08, 6), (0.16, 0), (0.24, 6), (0.32, 0), (0.48, 0)),
                        "tail": rot((0, 0), (0.24, 6), (0.48, 0))}}
    fly = {"bones": {"wing": rot((0, 0), (0.12, -70), (0.24, 20), (0.36, 0)),
                     "body": rot((0, 30), (0.36, 30)),
                     "legs": rot((0, 40), (0.36, 40)),
                     "head": rot((0, -24), (0.36, -24))}}
    write_character("dzieciol", layout, READ / 0.1, "images/woodpeker/dzieciol.atlas", "images/woodpeker/dzieciol.json",
                    "dzieciol.png", {"typing": typing, "fly-cycle": fly})


if __name__ == "__main__":
    bunny()
    crow()
    donkey()
    seated_elephant()
    woodpecker()
