#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the blue bird of level 2 (images/birds/quillmere-ptak-1.*,
animations "idle" and "sit"): the chained bird that hovers on its chain in front of the professor's
house ("idle", wings beating) and waits perched beside the tree ("sit", wings folded).

Parts are drawn at level art scale (0.32 units a px) in character space (feet at 0,0, y down,
facing right); the skeleton is read at 0.16, so one art px is 2 skeleton units. Run by hand after
a design change.
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, circle_d

BLUE = ("#3f8fd8", "#2a64a8", "#74b8f0")
DEEP = ("#2a64a8", "#1f4a86", "#4f8fd0")
BELLY = ("#fbefe2", "#e0cdc4")
BEAK = ("#f4a92e", "#d4801c")
CREST = ("#2a64a8", "#1f4a86")
OL = 5
READ = 0.16

# name: (canvas w, h, left, top, joint x, y, parent)
LAYOUT = {
    "wing_back": (74, 46, -50, -112, -8, -92, "body"),
    "tail": (80, 50, -96, -80, -36, -58, "body"),
    "legs": (44, 40, -20, -38, 0, -32, "root"),
    "body": (100, 80, -52, -108, 0, -38, "root"),
    "head": (76, 78, 0, -156, 20, -96, "body"),
    "wing": (74, 46, -54, -102, -10, -84, "body"),
}
ORDER = ["wing_back", "tail", "legs", "body", "head", "wing"]


def draw_tail(doc):
    base, shade, light = DEEP
    doc.add(doc.shape("M76 14L40 8Q24 8 14 18Q4 24 6 34Q12 44 26 40L76 32Z", base, shade, light, OL, depth=6, sliver=3))
    doc.add(f'<path d="M66 18L24 22M66 28L22 34" stroke="{shade}" stroke-width="3" stroke-linecap="round"/>')


def draw_legs(doc):
    doc.add(f'<path d="M16 4V30M28 4V30M8 34H20M22 34H36" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M16 4V30M28 4V30" stroke="{BEAK[1]}" stroke-width="2" stroke-linecap="round"/>')


def draw_body(doc):
    base, shade, light = BLUE
    doc.add(doc.shape("M92 30C92 10 66 4 48 12C24 20 12 42 24 60C38 76 84 72 92 30Z", base, shade, light, OL, depth=9, sliver=4))
    doc.add(doc.shape("M90 40C82 58 62 68 42 66C56 76 84 70 90 40Z", BELLY[0], BELLY[1], None, 0, depth=3))


def wing_shape(doc, colours):
    base, shade, light = colours
    doc.add(doc.shape("M62 10C46 4 24 10 6 30C22 42 46 38 68 22Q72 14 62 10Z", base, shade, light, OL - 1, depth=5, sliver=3))
    doc.add(f'<path d="M18 30L30 22M30 34L42 24M44 32L54 22" stroke="{shade}" stroke-width="3" stroke-linecap="round"/>')


def draw_wing(doc):
    wing_shape(doc, DEEP)


def draw_wing_back(doc):
    wing_shape(doc, ("#245896", "#1a3f72", None))


def draw_head(doc):
    base, shade, light = BLUE
    doc.add(doc.shape("M18 22Q14 6 24 4Q26 14 30 16Q34 2 44 4Q38 14 40 20Z", CREST[0], CREST[1], None, OL - 1, depth=3))
    doc.add(doc.shape(circle_d(34, 42, 22), base, shade, light, OL, depth=6, sliver=3))
    doc.add(doc.shape("M52 36L72 44L52 52Z", BEAK[0], BEAK[1], None, 4, depth=3))
    doc.add(f'<circle cx="42" cy="37" r="6" fill="#fffaf0" stroke="{OUT}" stroke-width="2"/>'
            f'<circle cx="44" cy="37" r="3.4" fill="{OUT}"/><circle cx="45.2" cy="35.6" r="1.2" fill="#fffaf0"/>'
            f'<path d="M26 52Q30 56 36 54" stroke="#f4a0a0" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')


DRAW = {"tail": draw_tail, "legs": draw_legs, "body": draw_body, "wing": draw_wing, "wing_back": draw_wing_back,
        "head": draw_head}


def rot(pairs):
    return {"rotate": [{"time": t, "angle": a} for t, a in pairs]}


def move(pairs):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in pairs]}


def animations():
    # idle: hovering, the wings beat four times a second and the body bobs; 1.0 s loop
    beat = []
    for k in range(4):
        t = k * 0.25
        beat += [(t, 0), (t + 0.12, 62), (t + 0.25, 0)]
    beat = sorted(set(beat))
    idle = {"bones": {
        "wing": rot(beat),
        "wing_back": rot([(t, a * 0.85) for t, a in beat]),
        "body": {**move([(0, 0, 0), (0.5, 0, 8), (1.0, 0, 0)]), **rot([(0, -6), (0.5, -2), (1.0, -6)])},
        "legs": rot([(0, 14), (0.5, 20), (1.0, 14)]),
        "tail": rot([(0, -6), (0.5, 6), (1.0, -6)]),
        "head": rot([(0, 4), (0.5, -4), (1.0, 4)]),
    }}
    # sit: perched, wings folded; breathing, a look round and a tail flick; 2.4 s loop
    sit = {"bones": {
        "wing": rot([(0, -8), (2.4, -8)]),
        "wing_back": rot([(0, -8), (2.4, -8)]),
        "body": move([(0, 0, 0), (0.6, 0, -2), (1.2, 0, 0), (1.8, 0, -2), (2.4, 0, 0)]),
        "head": rot([(0, 0), (0.7, 0), (0.85, 18), (1.3, 18), (1.45, -8), (1.9, -8), (2.05, 0), (2.4, 0)]),
        "tail": rot([(0, 0), (1.6, 0), (1.7, 14), (1.8, 0), (1.9, 10), (2.0, 0), (2.4, 0)]),
    }}
    return {"idle": idle, "sit": sit}


def main():
    folder = "bluebird"
    for name, (w, h, *_rest) in LAYOUT.items():
        part(folder, name, w, h, DRAW[name])
    parts, bones = {}, [{"name": "root"}]
    for name, (w, h, left, top, jx, jy, parent) in LAYOUT.items():
        parts[name] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": [jx, jy]})
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": "images/birds/quillmere-ptak-1.atlas", "skeleton": "images/birds/quillmere-ptak-1.json",
            "page": "quillmere-ptak-1.png", "scale": round(0.32 / READ, 4), "parts": parts, "bones": bones,
            "slots": [{"name": n, "bone": n, "attachment": n} for n in ORDER], "animations": animations()}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "characters", folder, "character.json")
    with open(path, "w") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
