#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the professor figure (images/profesor/quillmere-profesor).

The professor faces left: the caught overlay slides him in from the right towards the hero, and
the finale mirrors him to walk in from the left. He is drawn at the level art scale for the
overlay's read scale 0.25 (0.32 units per px): about 780 px, 250 units, tall, feet at 0,0.
Forward is -x, so a limb swings forward with a negative angle and the torso leans forward with a
positive one.

Run by hand after a design change: python3 tools/art/make_professor.py
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, PAL, ROOT, circle_d, rrect_d

FOLDER = "profesor"
SCALE = round(0.32 / 0.25, 4)  # skeleton units per art px at the overlay's read scale
OL = 6
EASE = [0.25, 0, 0.75, 1]
COAT, VEST, TROUSERS = PAL["lab_coat"], PAL["prof_vest"], PAL["prof_trousers"]
SHOES, HAIR, SKIN = PAL["boots"], PAL["prof_hair"], PAL["skin"]


def leg(doc):
    doc.add(doc.shape(rrect_d(14, 4, 42, 284, 21), TROUSERS["base"], TROUSERS["shade"], None, OL, depth=10))
    doc.add(doc.shape("M4 300Q4 274 32 274H56Q66 274 66 290V314H12Q4 314 4 300Z", SHOES["base"], SHOES["shade"], None, OL, depth=6))


def torso(doc):
    coat = "M62 18Q100 4 138 18Q166 28 170 80L182 330H18L30 80Q34 28 62 18Z"
    doc.add(doc.shape(coat, COAT["base"], COAT["shade"], COAT["highlight"], OL, depth=20, sliver=6))
    vest = "M44 40Q66 28 92 40L98 236Q70 248 44 236Z"
    doc.add(doc.shape(vest, VEST["base"], VEST["shade"], None, OL - 1, depth=8))
    for y in (90, 140, 190):
        doc.add(f'<circle cx="71" cy="{y}" r="5" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="3"/>')
    doc.add(f'<path d="M96 34Q110 120 104 250" fill="none" stroke="{COAT["shade"]}" stroke-width="6" stroke-linecap="round"/>')
    doc.add(f'<path d="M128 200H160V232H128Z" fill="{COAT["shade"]}" stroke="{OUT}" stroke-width="4"/>')  # pocket
    doc.add(f'<path d="M52 26L70 36L52 46ZM88 26L70 36L88 46Z" fill="{PAL["hat"]["base"]}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')


def arm(doc):
    doc.add(doc.shape(circle_d(30, 226, 19), SKIN["base"], SKIN["shade"], None, OL, depth=6))
    doc.add(doc.shape(rrect_d(9, 6, 42, 204, 21), COAT["base"], COAT["shade"], COAT["highlight"], OL, depth=10, sliver=4))
    doc.add(f'<path d="M12 190H48" stroke="{COAT["shade"]}" stroke-width="6" stroke-linecap="round"/>')


def head(doc):
    doc.add(doc.shape(circle_d(140, 100, 15), SKIN["base"], SKIN["shade"], None, OL, depth=5))  # ear
    doc.add(doc.shape("M40 96Q40 28 98 28Q156 28 154 100Q152 168 96 168Q44 168 40 96Z", SKIN["base"], SKIN["shade"], None, OL, depth=14))
    doc.add(doc.shape("M50 78Q8 92 8 116Q14 128 34 124Q50 120 58 108Z", "#f29a7e", "#e07a62", None, OL, depth=6))  # nose
    doc.add(doc.shape("M26 128Q50 112 82 124Q80 146 56 142Q36 146 26 128Z", HAIR["base"], HAIR["shade"], None, OL - 1, depth=6))  # moustache
    doc.add(f'<path d="M48 152Q62 158 76 152" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
    doc.add(f'<circle cx="70" cy="80" r="21" fill="#dff2ff" fill-opacity="0.75" stroke="{OUT}" stroke-width="{OL}"/>'
            f'<path d="M91 80H150" stroke="{OUT}" stroke-width="4"/>'
            f'<circle cx="66" cy="82" r="5" fill="{OUT}"/><path d="M60 70Q66 66 72 68" stroke="#ffffff" stroke-width="3" fill="none" stroke-linecap="round"/>')
    doc.add(doc.shape("M44 52Q70 34 100 50Q92 60 70 56Q54 58 44 52Z", HAIR["base"], HAIR["shade"], None, OL - 1, depth=5))  # eyebrow


def hair(doc):
    puffs = [(110, 70, 34), (146, 88, 28), (150, 124, 24), (72, 50, 26), (34, 64, 20), (124, 34, 24), (162, 56, 18)]
    doc.add("".join(f'<path d="{circle_d(x, y, r)}" fill="{OUT}" stroke="{OUT}" stroke-width="{2 * OL}"/>' for x, y, r in puffs))
    for x, y, r in puffs:
        doc.add(doc.shape(circle_d(x, y, r), HAIR["base"], HAIR["shade"], None, 0, depth=r * 0.28))


# slot (= bone), region, canvas w, h, left, top, joint, parent, drawing; drawing order back to front
LAYOUT = [
    ("arm_back", "arm", 60, 250, -8, -596, (22, -570), "torso", arm),
    ("leg_back", "leg", 70, 320, -21, -316, (14, -291), "hip", leg),
    ("leg_front", "leg", 70, 320, -47, -316, (-12, -291), "hip", leg),
    ("torso", "torso", 200, 340, -100, -600, (0, -291), "hip", torso),
    ("glowa", "head", 170, 180, -100, -738, (0, -570), "torso", head),
    ("hair", "hair", 180, 150, -70, -790, (20, -720), "glowa", hair),
    ("arm_front", "arm", 60, 250, -48, -596, (-18, -570), "torso", arm),
]


def keys(values, fields):
    out = []
    for i, v in enumerate(values):
        k = {"time": round(v[0], 3)}
        for f, x in zip(fields, v[1:]):
            k[f] = round(x, 3)
        if i < len(values) - 1:
            k["curve"] = EASE
        out.append(k)
    return out


def rot(*tv):
    return {"rotate": keys(tv, ("angle",))}


def move(*txy):
    return {"translate": keys([(t, x * SCALE, y * SCALE) for t, x, y in txy], ("x", "y"))}


def size(*txy):
    return {"scale": keys(txy, ("x", "y"))}


def merge(*tls):
    out = {}
    for t in tls:
        out.update(t)
    return out


def stride(t0, length, swing=22, bob=8):
    """Keys of one walk cycle (two steps) starting at t0: legs, arms, hip bob."""
    h = length / 2
    q = length / 4
    return {
        "leg_front": [(t0, -swing), (t0 + h, swing), (t0 + length, -swing)],
        "leg_back": [(t0, swing), (t0 + h, -swing), (t0 + length, swing)],
        "arm_front": [(t0, swing * 0.7), (t0 + h, -swing * 0.7), (t0 + length, swing * 0.7)],
        "arm_back": [(t0, -swing * 0.7), (t0 + h, swing * 0.7), (t0 + length, -swing * 0.7)],
        "hip": [(t0, 0, -bob), (t0 + q, 0, 2), (t0 + h, 0, -bob), (t0 + h + q, 0, 2), (t0 + length, 0, -bob)],
    }


def animations():
    I = 2.0
    idle1 = {"bones": {
        "torso": merge(size((0, 1, 1), (I / 2, 1.01, 1.02), (I, 1, 1)), rot((0, 0), (I / 2, 1.5), (I, 0))),
        "glowa": rot((0, 0), (I / 2, -3), (I, 0)),
        "hair": rot((0, 0), (I / 2, 4), (I, 0)),
        "arm_front": rot((0, 2), (I / 2, -2), (I, 2)),
        "arm_back": rot((0, -2), (I / 2, 2), (I, -2)),
    }}
    W = 1.0
    s = stride(0, W)
    walk = {"bones": {
        "leg_front": rot(*s["leg_front"]), "leg_back": rot(*s["leg_back"]),
        "arm_front": rot(*s["arm_front"]), "arm_back": rot(*s["arm_back"]),
        "hip": move(*s["hip"]),
        "torso": rot((0, 4), (W / 4, 2), (W / 2, 4), (3 * W / 4, 2), (W, 4)),
        "glowa": rot((0, -2), (W / 4, 1), (W / 2, -2), (3 * W / 4, 1), (W, -2)),
        "hair": rot((0, -4), (W / 4, 4), (W / 2, -4), (3 * W / 4, 4), (W, -4)),
    }}
    # enter: a brisk walk while the overlay slides him in (0.1 to 0.9 s), then a halt with a
    # finger levelled at the hero
    e = stride(0, 0.8, swing=26, bob=9)
    enter = {"bones": {
        "leg_front": rot(*e["leg_front"], (1.0, -4), (1.2, -4)),
        "leg_back": rot(*e["leg_back"], (1.0, 6), (1.2, 6)),
        "arm_back": rot(*e["arm_back"], (1.0, 8), (1.2, 6)),
        "arm_front": rot(*e["arm_front"], (0.95, -96), (1.05, -88), (1.2, -92)),
        "hip": move(*e["hip"], (1.0, 0, -3), (1.2, 0, 0)),
        "torso": rot((0, 6), (0.8, 6), (0.95, 10), (1.2, 7)),
        "glowa": rot((0, -2), (0.8, -2), (0.95, -8), (1.2, -5)),
        "hair": rot((0, -6), (0.4, 6), (0.8, -6), (0.95, 10), (1.2, 0)),
    }}
    # idle4: wags the finger, shakes the head, then stands over the hero, arm pointing down
    wag = [(0, -92), (0.15, -116)] + [(0.15 + 0.14 * i, -128 if i % 2 else -110) for i in range(1, 7)] + [(1.4, -70), (1.7, -62)]
    idle4 = {"bones": {
        "arm_front": rot(*wag),
        "arm_back": rot((0, 6), (0.3, 14), (1.4, 14), (1.7, 10)),
        "glowa": rot((0, -5), (0.3, 4), (0.5, -4), (0.7, 4), (0.9, -4), (1.1, 2), (1.4, -8), (1.7, -10)),
        "torso": rot((0, 7), (0.3, 2), (1.4, 8), (1.7, 9)),
        "hair": rot((0, 0), (0.3, -6), (0.6, 6), (0.9, -6), (1.2, 4), (1.7, 0)),
        "hip": move((0, 0, 0), (1.7, 0, 0)),
        "leg_front": rot((0, -4), (1.7, -4)),
        "leg_back": rot((0, 6), (1.7, 6)),
    }}
    push = {"bones": {
        "arm_front": merge(rot((0, 0), (0.35, -84), (0.55, -70), (0.7, -72), (1.2, 0)),
                           move((0, 0, 0), (0.35, 0, 0), (0.55, -10, -8), (0.7, -8, -6), (1.2, 0, 0))),
        "torso": rot((0, 0), (0.35, 6), (0.55, 10), (1.2, 0)),
        "glowa": rot((0, 0), (0.35, 6), (0.55, 10), (1.2, 0)),
        "hair": rot((0, 0), (0.55, 8), (0.8, -4), (1.2, 0)),
    }}
    return {"idle1": idle1, "enter": enter, "idle4": idle4, "walk": walk, "idle-push-the-button": push}


def main():
    parts, bones, slots = {}, [{"name": "root", "joint": [0, 0]}, {"name": "hip", "parent": "root", "joint": [0, -291]}], []
    for name, region, w, h, left, top, joint, parent, draw in LAYOUT:
        slot = {"name": name, "bone": name, "attachment": region}
        if region in parts:
            slot["at"] = [left, top]
        else:
            part(FOLDER, region, w, h, draw)
            parts[region] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": list(joint)})
        slots.append(slot)
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": "images/profesor/quillmere-profesor.atlas", "skeleton": "images/profesor/quillmere-profesor.json",
            "page": "quillmere-profesor.png", "scale": SCALE, "parts": parts, "bones": bones, "slots": slots,
            "animations": animations()}
    with open(os.path.join(ROOT, "art", "characters", FOLDER, "character.json"), "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
