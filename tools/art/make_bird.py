#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the yellow skeletal bird (images/birds/bird.*,
animation "animation"): the little forest bird of the sprite sheets as a figure of five parts
that pecks, flicks its tail and shakes its wing.

Parts are drawn at level art scale (0.32 units a px) in character space (feet at 0,0, y down,
facing right; the scene mirrors the skeleton); the skeleton is read at 0.1, so one art px is
3.2 skeleton units. Run by hand after a design change.
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, circle_d

YELLOW = ("#f2c94c", "#cf9a2c", "#fbe38a")
BELLY = ("#fbefe2", "#e0cdc4")
BEAK = ("#f4a92e", "#d4801c")
OL = 4
READ = 0.1

# name: (canvas w, h, left, top, joint x, y, parent)
LAYOUT = {
    "tail": (52, 34, -64, -56, -26, -40, "body"),
    "legs": (30, 28, -14, -26, 0, -22, "root"),
    "body": (66, 52, -34, -70, 0, -26, "root"),
    "wing": (46, 32, -26, -60, -2, -52, "body"),
    "head": (48, 44, 2, -96, 14, -62, "body"),
}
ORDER = ["tail", "legs", "body", "wing", "head"]


def draw_tail(doc):
    base, shade, _ = YELLOW
    doc.add(doc.shape("M50 18L26 6Q18 6 14 12Q6 14 6 22Q10 30 18 28L50 28Z", shade, shade, None, OL, depth=3))


def draw_legs(doc):
    doc.add(f'<path d="M11 4V22M19 4V22M6 24H15M15 24H25" stroke="{OUT}" stroke-width="3.5" stroke-linecap="round"/>')


def draw_body(doc):
    base, shade, light = YELLOW
    doc.add(doc.shape("M60 22C60 8 42 4 30 10C16 16 10 30 20 40C30 48 56 46 60 22Z", base, shade, light, OL, depth=6, sliver=3))
    doc.add(doc.shape("M58 28C52 38 40 44 28 42C36 48 54 46 58 28Z", BELLY[0], BELLY[1], None, 0, depth=2))


def draw_wing(doc):
    _, shade, light = YELLOW
    doc.add(doc.shape("M40 8C30 4 16 10 6 22C16 28 30 26 42 16Z", shade, shade, light, OL - 1, depth=3, sliver=2))


def draw_head(doc):
    base, shade, light = YELLOW
    doc.add(doc.shape(circle_d(22, 24, 12), base, shade, light, OL, depth=4, sliver=2))
    doc.add(doc.shape("M33 20L42 24L33 28Z", BEAK[0], BEAK[1], None, 3, depth=2))
    doc.add(f'<circle cx="26" cy="21" r="2.6" fill="{OUT}"/><circle cx="26.8" cy="20.2" r="0.9" fill="#fffaf0"/>')


DRAW = {"tail": draw_tail, "legs": draw_legs, "body": draw_body, "wing": draw_wing, "head": draw_head}


def rot(pairs):
    return {"rotate": [{"time": t, "angle": a} for t, a in pairs]}


def main():
    folder = "bird"
    for name, (w, h, *_rest) in LAYOUT.items():
        part(folder, name, w, h, DRAW[name])
    parts, bones = {}, [{"name": "root"}]
    for name, (w, h, left, top, jx, jy, parent) in LAYOUT.items():
        parts[name] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": [jx, jy]})
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    L = 1.6
    anims = {"animation": {"bones": {
        "head": rot([(0, 0), (0.4, 0), (0.5, -40), (0.6, -10), (0.7, -40), (0.82, 0), (L, 0)]),
        "body": rot([(0, 0), (0.4, 0), (0.5, -14), (0.7, -14), (0.85, 0), (L, 0)]),
        "tail": rot([(0, 0), (0.9, 0), (1.0, 16), (1.1, 0), (1.2, 12), (1.3, 0), (L, 0)]),
        "wing": rot([(0, 0), (1.1, 0), (1.18, 24), (1.26, 4), (1.34, 20), (1.44, 0), (L, 0)]),
    }}}
    desc = {"atlas": "images/birds/bird.atlas", "skeleton": "images/birds/bird.json", "page": "bird.png",
            "scale": round(0.32 / READ, 4), "parts": parts, "bones": bones,
            "slots": [{"name": n, "bone": n, "attachment": n} for n in ORDER], "animations": anims}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "characters", folder, "character.json")
    with open(path, "w") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
