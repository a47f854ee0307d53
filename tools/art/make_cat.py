#!/usr/bin/env python3
"""Writes the part SVGs and character.json of level 4's cat, a grey tabby like its conversation
portrait: the cage cat (images/cat/quillmere-kotek: "idle", "walk", "jump") and the stalking
attack figure that shares its drawings (images/cat/Kot: "Skradanie_K", "Skok_K").

Parts are drawn at level art scale (0.32 units a px) in character space (feet at 0,0, y down,
facing right) with round ends on their joints, and built by character.py. The cat walks off to
the left out of its cage without being mirrored, so each skeleton turns its figure round with a
"cat" bone of horizontal scale -1 under the root; the layout below is written facing right.
The cage cat is read at skeleton scale 0.112 (0.35 s), the attack figure at 0.8 of that, so their
attachments are 0.85 x 0.32 / 0.112 and 0.85 x 0.32 / 0.0896 skeleton units a px (SIZE below);
both stand on their feet at the skeleton origin.
Run by hand after a design change.
"""
import json
import math
import os

from make_characters import depth, part, shadow_part
from svgkit import OUT, ROOT, Doc, circle_d, rrect_d

FUR = ("#b9b6c0", "#8e8a9a", "#d6d4dc")
FAR = ("#9a96a6", "#7a7688")
LIGHT = ("#f4f0ea", "#d8d2d8")
STRIPE = "#8e8a9a"
EAR = "#e8a08a"
NOSE = "#d46a78"
EYE = "#a6c84a"
OL = 5
ART_S = 0.32
FOLDER = "cat-kotek"
# The cage cat stands at cx + 145, 35 units inside the cage's left side: the figure is drawn
# 0.85 of art size and its origin lies under the chest (ORIGIN_X px, facing left), so the head
# stays 30 units left of the origin and the tail ends 61 units right of it, both in the cage.
SIZE = 0.85
ORIGIN_X = -64


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx:.1f} {cy:.1f}a{rx:.1f} {ry:.1f} 0 1 0 {2 * rx:.1f} 0a{rx:.1f} {ry:.1f} 0 1 0 {-2 * rx:.1f} 0Z"


def shaded(doc, d, col=FUR, depth=10, sliver=4, outline=OL):
    doc.add(doc.shape(d, col[0], col[1], col[2] if len(col) > 2 else None, outline, depth=depth, sliver=sliver))


def stroke(doc, d, w, colour=OUT):
    doc.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')


# name: (canvas w, h, left, top, joint x, y, parent), facing right, feet at 0,0
LAYOUT = {
    "tail": (92, 140, -160, -214, -78, -104, "body"),
    "leg_hind_far": (44, 98, -62, -94, -40, -78, "body"),
    "leg_front_far": (36, 94, 34, -90, 52, -76, "body"),
    "body": (196, 86, -98, -134, 0, -92, "cat"),
    "leg_hind_near": (44, 98, -76, -94, -54, -78, "body"),
    "leg_front_near": (36, 94, 48, -90, 66, -76, "body"),
    "head": (118, 108, 56, -196, 82, -118, "body"),
}
ORDER = ["tail", "leg_hind_far", "leg_front_far", "body", "leg_hind_near", "leg_front_near", "head"]


def leg(far, hind):
    def draw(doc):
        w = 44 if hind else 36
        col = FAR if far else FUR
        if hind:
            d = f"M6 20C6 4 38 4 38 20C38 40 30 52 28 84H14C14 56 6 40 6 20Z"
        else:
            d = rrect_d(6, 4, w - 12, 80, 12)
        shaded(doc, d, col, depth=6, sliver=0 if far else 3)
        paw = ellipse_d(w / 2 + 2, 86, w / 2 - 2, 8)
        doc.add(doc.shape(paw, LIGHT[0] if not far else "#d8d2d8", LIGHT[1], None, OL, depth=3))
        if not far:
            stroke(doc, f"M{w / 2 - 4} 82v6M{w / 2 + 6} 82v6", 2.5)
    return draw


def body(doc):
    d = "M14 50C10 18 50 8 100 10C150 10 186 18 190 46C192 70 170 80 140 78C104 80 64 80 40 76C22 72 14 64 14 50Z"
    shaded(doc, d, depth=14, sliver=5)
    bib = "M160 30C178 32 192 44 188 60C184 74 168 78 152 76C146 60 148 42 160 30Z"
    doc.add(doc.shape(bib, LIGHT[0], LIGHT[1], None, 4, depth=6))
    for x in (60, 88, 116, 140):
        stroke(doc, f"M{x} 12Q{x + 8} 24 {x + 2} 38", 6, STRIPE)


def head(doc):
    # canvas = character + (-56, 196); ears on top, muzzle to the right
    for outer, inner in (("M22 44L24 4L56 28Z", "M30 34L31 16L46 28Z"), ("M62 26L92 4L94 46Z", "M70 26L86 14L87 36Z")):
        shaded(doc, outer, depth=5, sliver=2)
        doc.add(f'<path d="{inner}" fill="{EAR}"/>')
    d = "M10 60C8 30 34 18 60 18C90 18 112 36 112 62C112 88 90 102 60 102C30 102 12 86 10 60Z"
    shaded(doc, d, depth=12, sliver=5)
    for s in ("M48 22Q52 32 46 40", "M64 20Q66 30 62 38", "M16 56Q26 60 32 56"):
        stroke(doc, s, 5, STRIPE)
    doc.add(doc.shape(ellipse_d(88, 78, 22, 16), LIGHT[0], LIGHT[1], None, 0, depth=4))
    doc.add(f'<path d="M96 68Q104 64 110 70Q104 78 96 68Z" fill="{NOSE}" stroke="{OUT}" stroke-width="3.5" stroke-linejoin="round"/>')
    stroke(doc, "M102 74V80M92 86Q102 90 102 80Q104 90 112 86", 3.5)
    for w in ("M84 80L56 76", "M84 86L58 92", "M112 80L118 78"):
        stroke(doc, w, 2.5)
    # the eye: green with a slit pupil and a glint
    doc.add(f'<path d="{ellipse_d(80, 54, 10, 12)}" fill="#fffaf0" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="{ellipse_d(82, 54, 7, 9)}" fill="{EYE}"/>'
            f'<path d="M82 46Q85 54 82 62Q79 54 82 46Z" fill="{OUT}"/><circle cx="78" cy="49" r="2.4" fill="#fffaf0"/>')


def tail(doc):
    # canvas = character + (160, 214): from the rump (right, low) curling up to the tip (left, top)
    d = "M86 118C72 114 50 96 36 72C24 50 22 24 34 12C42 4 54 6 56 16C58 26 48 30 46 42C46 62 62 86 90 100Z"
    shaded(doc, d, depth=8, sliver=3)
    for y in (26, 48, 70):
        stroke(doc, f"M{28 + y * 0.1:.0f} {y}Q{38 + y * 0.2:.0f} {y + 4} {48 + y * 0.2:.0f} {y - 2}", 5, STRIPE)


DRAW = {"tail": tail, "leg_hind_far": leg(True, True), "leg_front_far": leg(True, False), "body": body,
        "leg_hind_near": leg(False, True), "leg_front_near": leg(False, False), "head": head}


def keys(kind, pairs):
    if kind == "rotate":
        return [{"time": round(t, 3), "angle": round(a, 2)} for t, a in pairs]
    return [{"time": round(t, 3), "x": round(x, 2), "y": round(y, 2)} for t, (x, y) in pairs]


def cycle(period, phase, amp, n=8):
    return [(period * i / n, amp * math.sin(2 * math.pi * (i / n + phase))) for i in range(n + 1)]


def walk_bones(u, period, swing, bob, crouch=0.0):
    legs = {"leg_front_near": (0, swing), "leg_hind_far": (0, swing * 0.9),
            "leg_front_far": (0.5, swing), "leg_hind_near": (0.5, swing * 0.9)}
    bones = {n: {"rotate": keys("rotate", cycle(period, ph, amp))} for n, (ph, amp) in legs.items()}
    bones["cat"] = {"translate": keys("translate", [(period * i / 8, (0, u(-crouch) + u(bob) * abs(math.sin(2 * math.pi * i / 8))))
                                                    for i in range(9)])}
    bones["head"] = {"rotate": keys("rotate", cycle(period, 0.25, 3))}
    bones["tail"] = {"rotate": keys("rotate", cycle(period * 2, 0.1, 8, 16))}
    bones["body"] = {"rotate": keys("rotate", cycle(period, 0.25, 1.5))}
    return bones


def pounce(u, length, height):
    L = length
    return {"bones": {
        "cat": {"translate": keys("translate", [(0, (0, 0)), (0.2 * L, (0, u(-12))), (0.5 * L, (0, u(height))), (0.8 * L, (0, 0)),
                                                (0.9 * L, (0, u(-6))), (L, (0, 0))])},
        "body": {"rotate": keys("rotate", [(0, 0), (0.2 * L, -5), (0.5 * L, 10), (0.8 * L, -4), (L, 0)])},
        "leg_front_near": {"rotate": keys("rotate", [(0, 0), (0.2 * L, -14), (0.5 * L, 48), (0.8 * L, 6), (L, 0)])},
        "leg_front_far": {"rotate": keys("rotate", [(0, 0), (0.2 * L, -14), (0.5 * L, 40), (0.8 * L, 4), (L, 0)])},
        "leg_hind_near": {"rotate": keys("rotate", [(0, 0), (0.2 * L, 18), (0.5 * L, -44), (0.8 * L, -4), (L, 0)])},
        "leg_hind_far": {"rotate": keys("rotate", [(0, 0), (0.2 * L, 18), (0.5 * L, -38), (0.8 * L, -4), (L, 0)])},
        "tail": {"rotate": keys("rotate", [(0, 0), (0.2 * L, -12), (0.5 * L, -30), (0.8 * L, 10), (L, 0)])},
        "head": {"rotate": keys("rotate", [(0, 0), (0.2 * L, 8), (0.5 * L, -10), (0.8 * L, 4), (L, 0)])},
    }}


def kotek_animations(u):
    L = 2.4
    breath = [(0, (1, 1)), (L / 2, (1.0, 1.04)), (L, (1, 1))]
    idle = {"bones": {
        "body": {"scale": keys("scale", breath)},
        "tail": {"rotate": keys("rotate", [(0, 0), (0.6, 10), (1.2, -4), (1.8, 8), (L, 0)])},
        "head": {"rotate": keys("rotate", [(0, 0), (0.8, 4), (1.4, 4), (2.0, -2), (L, 0)])},
    }}
    return {"idle": idle, "walk": {"bones": walk_bones(u, 0.5, 26, 5)}, "jump": pounce(u, 0.8, 90)}


def kot_animations(u):
    sneak = walk_bones(u, 0.9, 18, 2)
    sneak["head"] = {"rotate": keys("rotate", [(0, -6), (0.45, -4), (0.9, -6)])}
    sneak["tail"] = {"rotate": keys("rotate", [(t, -18 + a) for t, a in cycle(1.8, 0, 6, 16)])}
    return {"Skradanie_K": {"bones": sneak}, "Skok_K": pounce(u, 0.7, 120)}


def describe(folder, atlas, page, read_scale, anims, parts_dir=None):
    units = ART_S * SIZE / read_scale

    def u(px):
        return px * units
    if parts_dir is None:
        for name, (w, h, *_rest) in LAYOUT.items():
            part(folder, name, w, h, DRAW[name])
        shadow_part(folder, "shadow", 220, 26)
    parts = {"shadow": {"left": -110, "top": -13}}
    bones = [{"name": "root"}, {"name": "cat", "parent": "root", "joint": [0, 0], "scaleX": -1}]
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow"}]
    for name, (w, h, left, top, jx, jy, parent) in LAYOUT.items():
        parts[name] = {"left": -(left + w), "top": top}
        bones.append({"name": name, "parent": parent, "joint": [-jx, jy]})
    for name in ORDER:
        slots.append({"name": name, "bone": name, "attachment": name})
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": atlas, "skeleton": atlas[:-len(".atlas")] + ".json", "page": page, "scale": round(units, 5),
            "origin": [ORIGIN_X, 0], "parts": parts, "bones": bones, "slots": slots, "animations": anims(u)}
    if parts_dir:
        desc["partsDir"] = parts_dir
    path = os.path.join(ROOT, "art", "characters", folder, "character.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def main():
    describe(FOLDER, "images/cat/quillmere-kotek.atlas", "quillmere-kotek.png", 0.112, kotek_animations)
    describe("cat-atak", "images/cat/Kot.atlas", "Kot.png", 0.8 * 0.112, kot_animations, parts_dir="../" + FOLDER)


if __name__ == "__main__":
    main()
