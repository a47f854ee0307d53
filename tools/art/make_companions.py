#!/usr/bin/env python3
"""Writes the part SVGs and character.json files of the companions: the parrot and the four
animals (lizard, rat, racoon, elephant), with every animation the game plays on them.

Each figure is drawn so that it reads at the level art scale (0.32 units per px) once the game's
own scales are applied: skeleton units per art px = 0.32 / (loader scale x picture group scale).
The parrot faces right (its facing is the group's horizontal scale); the animals face left, as
their code expects of the unflipped pictures. Parts are drawn in character space (feet at 0,0,
y down) with round ends on their joints.

Run by hand after a design change: python3 tools/art/make_companions.py
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, PAL, ROOT, circle_d, rrect_d

OL = 5
EASE = [0.25, 0, 0.75, 1]
READ = 0.32  # content units per art px on screen


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx:.2f} {cy:.2f}a{rx:.2f} {ry:.2f} 0 1 0 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 0 {-2 * rx:.2f} 0Z"


def keys(values, fields, scale=1.0, curve=True):
    out = []
    for i, v in enumerate(values):
        k = {"time": round(v[0], 3)}
        for f, x in zip(fields, v[1:]):
            k[f] = round(x * scale, 3)
        if curve and i < len(values) - 1:
            k["curve"] = EASE
        out.append(k)
    return out


def rot(*tv):
    return {"rotate": keys(tv, ("angle",))}


def cycle(period, amplitude, phase=0.0, centre=0.0, steps=4):
    """Rotation keys of one smooth swing: centre + amplitude at the phase, swinging through."""
    pts = []
    for i in range(steps + 1):
        t = period * i / steps
        sign = [1, 0, -1, 0][(i + int(phase * 4)) % 4]
        pts.append((t, centre + amplitude * sign))
    return rot(*pts)


def merge(*tls):
    out = {}
    for t in tls:
        out.update(t)
    return out


def shade(colour):
    return colour["base"], colour["shade"], colour.get("highlight")


def write_character(folder, layout, scale, atlas, skeleton, page, animations, origin=(0, 0), parts_dir=None):
    """layout: (slot, region, canvas w, h, left, top, joint, parent, draw); drawing order back to front."""
    parts, slots = {}, []
    bones = [{"name": "root", "joint": [0, 0]}]
    for name, region, w, h, left, top, joint, parent, draw in layout:
        slot = {"name": name, "bone": name, "attachment": region}
        if region in parts:
            if [left, top] != [parts[region]["left"], parts[region]["top"]]:
                slot["at"] = [left, top]
        else:
            if draw is not None:
                part(parts_dir or folder, region, w, h, draw)
            parts[region] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": list(joint)})
        slots.append(slot)
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": atlas, "skeleton": skeleton, "page": page, "scale": round(scale, 4), "origin": list(origin),
            "parts": parts, "bones": bones, "slots": slots, "animations": animations}
    if parts_dir:
        desc["partsDir"] = "../" + parts_dir
    path = os.path.join(ROOT, "art", "characters", folder, "character.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def eye(doc, cx, cy, r):
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#fffaf0" stroke="{OUT}" stroke-width="{max(3, r * 0.45):.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.5:.1f}" fill="{OUT}"/>')


# ====================================================================== parrot
# Loader scale 0.25 on a group of scale 1, placed at (-32, 10): the figure's centre is drawn at
# 0,0 and the origin moved so that it lands on the parrot group's origin.
GREEN = {"base": "#6fc24a", "shade": "#4f9a36", "highlight": "#a6e07a"}
RED = {"base": "#d8453b", "shade": "#a9302d", "highlight": "#ef6f5f"}
BLUE = {"base": "#3f8ad8", "shade": "#2d62a9"}
BEAK = {"base": "#ffd23f", "shade": "#e39a1c"}


def parrot():
    def body(doc):
        doc.add(doc.shape(ellipse_d(40, 50, 30, 42), *shade(GREEN), OL, depth=9))
        doc.add(f'<path d="{ellipse_d(48, 62, 16, 24)}" fill="#fff4d8" opacity="0.85"/>')

    def head(doc):
        doc.add(doc.shape(circle_d(34, 38, 27), *shade(GREEN), OL, depth=7))
        doc.add(doc.shape("M52 30Q80 30 70 62Q64 50 52 50Z", BEAK["base"], BEAK["shade"], None, OL, depth=5))
        eye(doc, 40, 32, 8)
        doc.add(doc.shape("M16 16Q8 -2 30 6Q26 12 30 14Z", *shade(RED), OL - 1, depth=3))

    def wing(doc):
        doc.add(doc.shape("M20 86Q2 60 8 24Q12 4 26 8Q40 40 34 86Z", *shade(RED), OL, depth=6))
        doc.add(f'<path d="M14 30Q22 50 24 78M22 20Q30 44 30 80" fill="none" stroke="{RED["shade"]}" stroke-width="4" stroke-linecap="round"/>')
        doc.add(doc.shape("M10 26Q12 6 26 8Q30 18 28 26Q18 22 10 26Z", BLUE["base"], BLUE["shade"], None, OL - 1, depth=3))

    def tail(doc):
        doc.add(doc.shape("M66 8Q30 14 4 34Q24 36 68 24Z", *shade(RED), OL, depth=5))
        doc.add(doc.shape("M66 16Q36 28 14 50Q36 44 70 28Z", BLUE["base"], BLUE["shade"], None, OL, depth=4))

    def leg(doc):
        doc.add(f'<path d="M6 4V14M6 14L0 20M6 14L12 20" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    layout = [
        ("tail", "tail", 76, 56, -78, 14, (-22, 26), "body", tail),
        ("wing_back", "wing", 44, 92, -26, -96, (-4, -14), "body", wing),
        ("leg", "leg", 14, 24, 0, 34, (6, 38), "body", leg),
        ("body", "body", 80, 100, -40, -50, (0, 10), "root", body),
        ("head", "head", 84, 72, -14, -92, (14, -36), "body", head),
        ("wing_front", "wing", 44, 92, -18, -94, (4, -12), "body", wing),
    ]
    F = 0.5  # one wing beat
    fly = {"bones": {
        "wing_front": rot((0, 0), (F / 2, -70), (F, 0)),
        "wing_back": rot((0, 10), (F / 2, -55), (F, 10)),
        "body": merge(rot((0, -8), (F / 2, -4), (F, -8)),
                      {"translate": keys([(0, 0, 0), (F / 2, 0, 10), (F, 0, 0)], ("x", "y"), 1.28)}),
        "head": rot((0, 6), (F / 2, 2), (F, 6)),
        "tail": rot((0, -6), (F / 2, 8), (F, -6)),
    }}
    T = 0.8
    talk = {"bones": {
        "head": rot((0, 0), (T / 4, 12), (T / 2, -2), (3 * T / 4, 10), (T, 0)),
        "wing_front": rot((0, 60), (T / 2, 50), (T, 60)),
        "wing_back": rot((0, 55), (T / 2, 48), (T, 55)),
        "body": rot((0, 0), (T / 2, 3), (T, 0)),
    }}
    scale = READ / 0.25
    # the figure's centre lands 32 units right of and 10 above the skeleton's place
    write_character("parrot", layout, scale, "images/parrot/papuga.atlas", "images/parrot/papuga.json", "papuga.png",
                    {"fly-cycle": fly, "talk": talk}, origin=(-32 / READ, 10 / READ))


# ====================================================================== lizard
# Group scale 0.07: walk skeleton scale 1 at (0, -20), idle skeleton scale 2.7 at (0, 20).
# Feet at 0,0, about 100 px (31 units) long without the tail, facing left.
GECKO = {"base": "#8fc43a", "shade": "#5e9a2a", "highlight": "#b9e06a"}


def lizard_parts(doc_leg=None):
    def body(doc):
        doc.add(doc.shape(ellipse_d(60, 20, 54, 16), *shade(GECKO), OL, depth=6))
        for x in (40, 60, 80):
            doc.add(f'<circle cx="{x}" cy="14" r="4" fill="{GECKO["shade"]}"/>')

    def head(doc):
        doc.add(doc.shape("M50 18Q48 2 30 4Q6 6 4 18Q6 30 30 30Q48 30 50 18Z", *shade(GECKO), OL, depth=5))
        eye(doc, 24, 12, 5)
        doc.add(f'<path d="M6 22Q16 26 26 24" fill="none" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>')

    def tail(doc):
        doc.add(doc.shape("M4 6Q40 4 70 14Q96 22 112 10Q106 30 72 28Q40 26 4 26Z", *shade(GECKO), OL, depth=5))

    def leg(doc):
        doc.add(doc.shape(rrect_d(4, 2, 12, 24, 6), *shade(GECKO), OL - 1, depth=3))
        doc.add(f'<path d="M4 26H20" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    return body, head, tail, leg


def lizard():
    body, head, tail, leg = lizard_parts()
    layout = [
        ("leg_far_back", "leg", 20, 30, 18, -28, (28, -22), "body", leg),
        ("leg_far_front", "leg", 20, 30, -40, -28, (-30, -22), "body", leg),
        ("tail", "tail", 116, 34, 40, -34, (44, -22), "body", tail),
        ("body", "body", 120, 40, -60, -44, (0, -24), "root", body),
        ("leg_back", "leg", 20, 30, 26, -28, (36, -22), "body", leg),
        ("leg_front", "leg", 20, 30, -32, -28, (-22, -22), "body", leg),
        ("head", "head", 54, 34, -100, -46, (-54, -30), "body", head),
    ]
    W = 0.6
    walk = {"bones": {
        "leg_front": cycle(W, 30), "leg_far_back": cycle(W, 30),
        "leg_back": cycle(W, 30, 0.5), "leg_far_front": cycle(W, 30, 0.5),
        "tail": cycle(W, 8, 0.25), "head": cycle(W, 4),
        "body": rot((0, -2), (W / 2, 2), (W, -2)),
    }}
    # idle: lifts its head, looks about and settles; it rests on the last frame
    idle = {"bones": {
        "head": rot((0, 0), (0.4, -14), (0.9, -10), (1.3, -16), (1.8, 0)),
        "tail": rot((0, 0), (0.6, 10), (1.2, -6), (1.8, 0)),
        "body": rot((0, 0), (0.9, -2), (1.8, 0)),
    }}
    jump = {"bones": {
        "leg_front": rot((0, 0), (0.15, -50), (0.6, -40)),
        "leg_far_front": rot((0, 0), (0.15, -50), (0.6, -40)),
        "leg_back": rot((0, 0), (0.15, 50), (0.6, 40)),
        "leg_far_back": rot((0, 0), (0.15, 50), (0.6, 40)),
        "tail": rot((0, 0), (0.2, 20), (0.6, 12)),
        "head": rot((0, 0), (0.2, -12), (0.6, -8)),
        "body": rot((0, 0), (0.2, -10), (0.6, -6)),
    }}
    # the walk skeleton and the idle skeleton share the drawings
    write_character("gecko-side", layout, READ / (1 * 0.07),
                    "images/characters/lizard/animation/walk-side/gecko-side.atlas",
                    "images/characters/lizard/animation/walk-side/gecko-side.json", "gecko-side.png",
                    {"walk-side": walk}, origin=(0, -20 * 0.07 / READ), parts_dir="lizard_parts")
    write_character("mysz2_M", layout, READ / (2.7 * 0.07),
                    "images/characters/lizard/animation/mysz2_M.atlas",
                    "images/characters/lizard/animation/mysz2_M.json", "mysz2_M.png",
                    {"Jaszczurka_Idle": idle, "Jaszczurka_Jump": jump}, origin=(0, 20 * 0.07 / READ),
                    parts_dir="lizard_parts")


# ====================================================================== rat
# Group scale 0.07 x f, skeleton scale 2 at (0, 70): the skeleton's origin lies 4.9 units below
# the body's centre, near its feet. About 80 px long, facing left.
RAT = {"base": "#9a8f98", "shade": "#736877", "highlight": "#bdb4bc"}
PINK = {"base": "#f2a7a0", "shade": "#d88078"}


def rat():
    def body(doc):
        doc.add(doc.shape(ellipse_d(46, 26, 40, 21), *shade(RAT), OL, depth=7))

    def head(doc):
        doc.add(doc.shape("M46 22Q44 4 26 6Q6 10 4 22Q8 32 28 34Q44 34 46 22Z", *shade(RAT), OL, depth=5))
        doc.add(doc.shape(circle_d(34, 8, 8), PINK["base"], PINK["shade"], None, OL - 1, depth=3))
        doc.add(f'<circle cx="5" cy="21" r="3.5" fill="{PINK["shade"]}" stroke="{OUT}" stroke-width="2"/>')
        eye(doc, 20, 16, 4)

    def tail(doc):
        doc.add(f'<path d="M4 8Q30 4 46 20Q58 32 74 24" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M4 8Q30 4 46 20Q58 32 74 24" fill="none" stroke="{PINK["base"]}" stroke-width="4" stroke-linecap="round"/>')

    def leg(doc):
        doc.add(doc.shape(rrect_d(3, 2, 10, 16, 5), *shade(RAT), OL - 1, depth=3))
        doc.add(f'<path d="M2 18H16" stroke="{PINK["shade"]}" stroke-width="4" stroke-linecap="round"/>')

    layout = [
        ("leg_far_back", "leg", 18, 22, 14, -20, (22, -16), "body", leg),
        ("leg_far_front", "leg", 18, 22, -26, -20, (-18, -16), "body", leg),
        ("tail", "tail", 80, 36, 34, -30, (36, -24), "body", tail),
        ("body", "body", 92, 52, -46, -48, (0, -22), "root", body),
        ("leg_back", "leg", 18, 22, 20, -20, (28, -16), "body", leg),
        ("leg_front", "leg", 18, 22, -20, -20, (-12, -16), "body", leg),
        ("head", "head", 50, 38, -74, -48, (-36, -30), "body", head),
    ]
    I = 1.6
    idle = {"bones": {
        "head": rot((0, 0), (I / 4, -6), (I / 2, 0), (3 * I / 4, -4), (I, 0)),
        "tail": rot((0, 0), (I / 2, 8), (I, 0)),
        "body": {"scale": keys([(0, 1, 1), (I / 2, 1.02, 1.05), (I, 1, 1)], ("x", "y"))},
    }}
    W = 0.5
    walk = {"bones": {
        "leg_front": cycle(W, 32), "leg_far_back": cycle(W, 32),
        "leg_back": cycle(W, 32, 0.5), "leg_far_front": cycle(W, 32, 0.5),
        "tail": cycle(W, 10, 0.25), "head": cycle(W, 3),
    }}
    run = {"bones": {
        "leg_front": rot((0, 0), (0.15, -60), (0.5, -45)),
        "leg_far_front": rot((0, 0), (0.15, -55), (0.5, -40)),
        "leg_back": rot((0, 0), (0.15, 60), (0.5, 45)),
        "leg_far_back": rot((0, 0), (0.15, 55), (0.5, 40)),
        "body": rot((0, 0), (0.15, -8), (0.5, -4)),
        "tail": rot((0, 0), (0.2, 18), (0.5, 10)),
    }}
    write_character("rat", layout, READ / (2 * 0.07), "images/rat/skeleton.atlas", "images/rat/skeleton.json",
                    "skeleton.png", {"Rat_idle": idle, "Rat_walk": walk, "Rat_run": run},
                    origin=(0, (70 * 0.07 - 6) / READ))


# ====================================================================== racoon
# Group scale 0.15; both skeletons at (0, 140): their origin lies 21 units below the body's
# centre, at its feet. About 140 px (45 units) tall on its hind legs, facing left.
RAC = PAL["raccoon"]


def racoon_drawings():
    grey = {"base": RAC["base"], "shade": RAC["shade"], "highlight": RAC["highlight"]}

    def body(doc):
        doc.add(doc.shape(ellipse_d(34, 44, 30, 40), *shade(grey), OL, depth=8))
        doc.add(f'<path d="{ellipse_d(26, 50, 16, 26)}" fill="{RAC["light"]}"/>')

    def head(doc):
        doc.add(doc.shape("M50 16Q40 8 30 16Q34 2 44 4Z", RAC["base"], RAC["shade"], None, OL - 1, depth=3))
        doc.add(doc.shape("M60 30Q58 8 36 8Q16 10 6 28Q2 34 8 38Q20 48 40 48Q60 46 60 30Z", *shade(grey), OL, depth=6))
        doc.add(f'<path d="M12 24Q26 16 44 24Q40 34 28 34Q16 34 12 24Z" fill="{RAC["mask"]}"/>')
        eye(doc, 26, 26, 5)
        doc.add(f'<path d="M6 30Q14 40 28 40" fill="none" stroke="{RAC["light"]}" stroke-width="5" stroke-linecap="round"/>'
                f'<circle cx="5" cy="32" r="4" fill="{OUT}"/>')

    def tail(doc):
        doc.add(doc.shape("M6 16Q30 0 60 10Q76 18 70 30Q44 34 8 28Z", *shade(grey), OL, depth=5))
        for x in (26, 42, 56):
            doc.add(f'<path d="M{x} {6 + x * 0.05:.1f}Q{x + 4} 18 {x - 2} 31" fill="none" stroke="{RAC["mask"]}" stroke-width="7"/>')

    def arm(doc):
        doc.add(doc.shape(rrect_d(3, 3, 14, 38, 7), *shade(grey), OL - 1, depth=3))
        doc.add(doc.shape(circle_d(10, 40, 7), RAC["mask"], None, None, OL - 1))

    def leg(doc):
        doc.add(doc.shape(rrect_d(3, 3, 18, 40, 9), *shade(grey), OL - 1, depth=4))
        doc.add(doc.shape("M0 38H22Q26 44 22 48H2Z", RAC["mask"], None, None, OL - 1))

    def cup(doc):
        # drawn for the arm hanging down: the handle by the paw, the cup beyond it
        doc.add(doc.shape(rrect_d(22, 4, 10, 24, 4), PAL["wood"]["base"], PAL["wood"]["shade"], None, OL - 1, depth=3))
        doc.add(doc.shape("M4 26Q14 48 28 48Q44 48 52 26Z", "#e35b5b", "#b23d45", "#f48b8b", OL, depth=4, sliver=2))

    return body, head, tail, arm, leg, cup


def racoon():
    body, head, tail, arm, leg, cup = racoon_drawings()
    base = [
        ("tail", "tail", 76, 36, 10, -50, (14, -34), "body", tail),
        ("leg_back", "leg", 26, 50, -6, -48, (6, -38), "body", leg),
        ("arm_back", "arm", 20, 46, -6, -102, (4, -94), "body", arm),
        ("body", "body", 68, 88, -34, -120, (0, -48), "root", body),
        ("leg_front", "leg", 26, 50, -20, -48, (-8, -38), "body", leg),
        ("head", "head", 64, 52, -50, -160, (-8, -116), "body", head),
        ("arm_front", "arm", 20, 46, -20, -100, (-10, -92), "body", arm),
    ]
    W = 0.7
    walk = {"bones": {
        "leg_front": cycle(W, 26), "leg_back": cycle(W, 26, 0.5),
        "arm_front": cycle(W, 18, 0.5), "arm_back": cycle(W, 18),
        "tail": cycle(W, 8, 0.25),
        "body": {"translate": keys([(0, 0, 0), (W / 4, 0, 4), (W / 2, 0, 0), (3 * W / 4, 0, 4), (W, 0, 0)], ("x", "y"))},
    }}
    I = 2.0
    idle = {"bones": {
        "head": rot((0, 0), (I / 3, -6), (2 * I / 3, 4), (I, 0)),
        "tail": rot((0, 0), (I / 2, 10), (I, 0)),
        "arm_front": rot((0, 4), (I / 2, -2), (I, 4)),
        "body": {"scale": keys([(0, 1, 1), (I / 2, 1.02, 1.03), (I, 1, 1)], ("x", "y"))},
    }}
    write_character("szop-profil", base, READ / 0.15, "images/racoon/szop-profil.atlas",
                    "images/racoon/szop-profil.json", "szop-profil.png", {"walk-out1": walk, "idle": idle},
                    origin=(0, (140 * 0.15 - 22.5) / READ), parts_dir="racoon_parts")
    # holding: up on its toes, both paws up on a suction cup's handle
    hold_layout = base + [("cup", "cup", 56, 52, -38, -60, (-10, -56), "arm_front", cup)]
    H = 1.2
    hold = {"bones": {
        "arm_front": rot((0, -150), (H / 2, -158), (H, -150)),
        "arm_back": rot((0, -140), (H / 2, -148), (H, -140)),
        "head": rot((0, -10), (H / 2, -14), (H, -10)),
        "body": merge(rot((0, -6), (H / 2, -9), (H, -6)),
                      {"translate": keys([(0, 0, 0), (H / 2, 0, 6), (H, 0, 0)], ("x", "y"), READ / (0.7 * 0.15))}),
        "tail": rot((0, 6), (H / 2, -4), (H, 6)),
    }}
    write_character("Szop", hold_layout, READ / (0.7 * 0.15), "images/racoon/Szop.atlas", "images/racoon/Szop.json",
                    "Szop.png", {"Szop_przytrzymuje_przyssawke": hold},
                    origin=(0, (140 * 0.15 - 22.5) / READ), parts_dir="racoon_parts")


# ====================================================================== elephant
# Group scale 1, skeleton scale 0.32 at (-115, 50): the skeleton's origin lies 115 units left of
# the body's centre and 2.5 above its feet. About 280 by 330 px (90 by 105 units), facing left.
ELE = {"base": "#a7b3c6", "shade": "#7d8aa3", "highlight": "#c8d1de"}


def elephant():
    def body(doc):
        doc.add(doc.shape(ellipse_d(120, 96, 112, 88), *shade(ELE), OL, depth=14))

    def head(doc):
        doc.add(doc.shape(ellipse_d(70, 70, 64, 62), *shade(ELE), OL, depth=10))
        eye(doc, 44, 54, 9)
        doc.add(f'<path d="M30 36Q44 28 58 34" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M40 96Q54 110 72 102" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
        doc.add(doc.shape("M24 92Q22 110 34 116Q36 104 40 98Z", "#fffaf0", "#d9cebb", None, OL - 1, depth=3))

    def ear(doc):
        doc.add(doc.shape("M20 10Q90 0 96 60Q100 120 40 124Q10 110 14 60Z", *shade(ELE), OL, depth=10))
        doc.add(f'<path d="{ellipse_d(56, 64, 26, 40)}" fill="#e8a08a" opacity="0.7"/>')

    def trunk(doc):
        doc.add(doc.shape("M60 8Q40 30 30 70Q24 100 10 112Q4 124 16 126Q40 118 48 80Q58 40 84 18Z", *shade(ELE), OL, depth=7))
        for y in (50, 66, 82):
            doc.add(f'<path d="M{30 + (100 - y) * 0.25:.0f} {y}h16" stroke="{ELE["shade"]}" stroke-width="4" stroke-linecap="round"/>')

    def leg(doc):
        doc.add(doc.shape(rrect_d(4, 4, 48, 96, 22), *shade(ELE), OL, depth=8))
        doc.add(f'<path d="M10 92h10M26 92h10" stroke="#fffaf0" stroke-width="6" stroke-linecap="round"/>')

    def tail(doc):
        doc.add(f'<path d="M4 6Q24 18 26 46" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M4 6Q24 18 26 46" fill="none" stroke="{ELE["base"]}" stroke-width="4" stroke-linecap="round"/>')

    layout = [
        ("tail", "tail", 34, 56, 100, -240, (104, -234), "body", tail),
        ("leg_far_back", "leg", 56, 104, 36, -104, (62, -90), "body", leg),
        ("leg_far_front", "leg", 56, 104, -96, -104, (-70, -90), "body", leg),
        ("body", "body", 240, 192, -110, -270, (0, -170), "root", body),
        ("leg_back", "leg", 56, 104, 54, -100, (80, -86), "body", leg),
        ("leg_front", "leg", 56, 104, -76, -100, (-50, -86), "body", leg),
        ("ear_back", "ear", 104, 132, -96, -322, (-40, -300), "head", ear),
        ("trunk", "trunk", 92, 132, -186, -256, (-126, -248), "head", trunk),
        ("head", "head", 140, 132, -170, -340, (-100, -260), "body", head),
        ("ear", "ear", 104, 132, -120, -316, (-64, -296), "head", ear),
    ]
    H = 1.2
    happy = {"bones": {
        "trunk": rot((0, 0), (H / 4, -40), (H / 2, -20), (3 * H / 4, -44), (H, 0)),
        "ear": rot((0, 0), (H / 4, 16), (H / 2, 0), (3 * H / 4, 16), (H, 0)),
        "ear_back": rot((0, 0), (H / 4, 10), (H / 2, 0), (3 * H / 4, 10), (H, 0)),
        "head": rot((0, 0), (H / 4, -6), (H / 2, 0), (3 * H / 4, -6), (H, 0)),
        "tail": cycle(H / 2, 14),
        "body": {"translate": keys([(0, 0, 0), (H / 4, 0, 6), (H / 2, 0, 0), (3 * H / 4, 0, 6), (H, 0, 0)], ("x", "y"))},
    }}
    write_character("elephant", layout, READ / 0.32, "images/elephant/slon-bokiem.atlas",
                    "images/elephant/slon-bokiem.json", "slon-bokiem.png", {"happy": happy},
                    origin=(-115 / READ, -2.5 / READ))


if __name__ == "__main__":
    parrot()
    lizard()
    rat()
    racoon()
    elephant()
