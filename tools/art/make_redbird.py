#!/usr/bin/env python3
"""Writes the part SVGs and the two character.json files of level 3's red bird: perched in its cage
(images/redBird/ptak-w-klatce-front-idle.*, animation "idle", read at skeleton scale 0.04) and
flying (images/redBird/ptak-w-klatce-frrr.*, animations "frrrr" and "wall", read at 0.06).

One set of drawings (art/characters/redbird_parts) serves both views; parts are drawn at level
art scale (0.32 units a px) in character space (feet at 0,0, y down, facing right), so both views
show the bird at the same size: about 40 units tall, a little over half the hero. The scene puts
the perched bird's feet on the cage's perch. Run by hand after a design change.
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, circle_d

RED = ("#e0483e", "#b02e34", "#f47a62")
DEEP = ("#b8323a", "#8a2430", "#d8554e")
BELLY = ("#f6b08e", "#e08a72")
BEAK = ("#f4a92e", "#d4801c")
MASK = "#4a2436"
OL = 5
PARTS = "redbird_parts"

# name: (canvas w, h, left, top, joint x, y, parent), character px (feet at 0, 0)
LAYOUT = {
    "wing_back": (62, 40, -40, -92, -6, -76, "body"),
    "tail": (70, 44, -80, -64, -28, -48, "body"),
    "legs": (36, 34, -16, -33, 0, -26, "root"),
    "body": (84, 68, -42, -90, 0, -30, "root"),
    "head": (64, 70, 0, -128, 16, -80, "body"),
    "wing": (62, 40, -44, -86, -8, -70, "body"),
}
ORDER = ["wing_back", "tail", "legs", "body", "head", "wing"]


def draw_tail(doc):
    base, shade, light = DEEP
    doc.add(doc.shape("M66 10L34 8Q20 8 12 16Q4 22 6 30Q10 38 22 36L66 28Z", base, shade, light, OL, depth=5, sliver=2))
    doc.add(f'<path d="M56 14L22 18M56 24L20 30" stroke="{shade}" stroke-width="3" stroke-linecap="round"/>')


def draw_legs(doc):
    doc.add(f'<path d="M13 4V25M23 4V25M6 29H17M18 29H30" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M13 4V25M23 4V25" stroke="{BEAK[1]}" stroke-width="2" stroke-linecap="round"/>')


def draw_body(doc):
    base, shade, light = RED
    doc.add(doc.shape("M78 26C78 8 56 4 40 10C20 17 10 36 20 51C32 64 70 61 78 26Z", base, shade, light, OL, depth=8, sliver=3))
    doc.add(doc.shape("M76 34C69 49 52 57 36 56C48 64 70 59 76 34Z", BELLY[0], BELLY[1], None, 0, depth=3))


def wing_shape(doc, colours):
    base, shade, light = colours
    doc.add(doc.shape("M52 8C38 4 20 8 5 25C19 35 38 32 57 18Q60 11 52 8Z", base, shade, light, OL - 1, depth=4, sliver=2))
    doc.add(f'<path d="M15 25L25 18M25 28L35 20M37 27L46 18" stroke="{shade}" stroke-width="3" stroke-linecap="round"/>')


def draw_wing(doc):
    wing_shape(doc, DEEP)


def draw_wing_back(doc):
    wing_shape(doc, ("#8e2632", "#6a1c28", None))


def draw_head(doc):
    base, shade, light = RED
    # the crest, the round head, a dark mask round the eye and the thick seed-cracking beak
    doc.add(doc.shape("M14 26Q8 4 22 2Q22 12 26 14Q30 0 42 4Q34 14 36 22Z", base, shade, None, OL - 1, depth=3))
    doc.add(doc.shape(circle_d(30, 40, 20), base, shade, light, OL, depth=6, sliver=3))
    doc.add(f'<path d="M32 30Q46 28 50 40Q46 52 36 50Q30 44 32 30Z" fill="{MASK}"/>')
    doc.add(doc.shape("M46 34L62 42L46 50Z", BEAK[0], BEAK[1], None, 4, depth=3))
    doc.add(f'<circle cx="39" cy="37" r="5.5" fill="#fffaf0" stroke="{OUT}" stroke-width="2"/>'
            f'<circle cx="41" cy="37" r="3.2" fill="{OUT}"/><circle cx="42" cy="35.8" r="1.1" fill="#fffaf0"/>')


DRAW = {"tail": draw_tail, "legs": draw_legs, "body": draw_body, "wing": draw_wing, "wing_back": draw_wing_back,
        "head": draw_head}


def rot(pairs):
    return {"rotate": [{"time": t, "angle": a} for t, a in pairs]}


def move(pairs):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in pairs]}


def perched():
    """idle: sitting on the perch, wings folded; breathing, looks round at the room and out of the
    cage, a hop of impatience and a tail flick; 3.0 s loop."""
    return {"idle": {"bones": {
        "wing": rot([(0, -6), (1.4, -6), (1.5, 24), (1.6, -6), (1.7, 20), (1.8, -6), (3.0, -6)]),
        "wing_back": rot([(0, -6), (1.4, -6), (1.5, 18), (1.6, -6), (1.7, 16), (1.8, -6), (3.0, -6)]),
        "body": {**move([(0, 0, 0), (0.5, 0, -1.5), (1.0, 0, 0), (1.45, 0, 0), (1.6, 0, 12), (1.75, 0, 0), (2.4, 0, -1.5), (3.0, 0, 0)]),
                 **rot([(0, 0), (1.45, 0), (1.6, 6), (1.75, 0), (3.0, 0)])},
        "head": rot([(0, 0), (0.6, 0), (0.75, 20), (1.2, 20), (1.35, -10), (2.0, -10), (2.15, 4), (3.0, 0)]),
        "tail": rot([(0, 16), (2.2, 16), (2.3, 32), (2.4, 16), (2.5, 28), (2.6, 16), (3.0, 16)]),
        "legs": rot([(0, 0), (3.0, 0)]),
    }}}


def flying():
    """frrrr: flying, body leaning forward, legs tucked, fast wing beats (five a second), 0.6 s
    loop; wall: the flight stopped by the window pane, the bird knocked back with its wings flung
    out, then hanging stunned with wings drooping; played once, 0.8 s."""
    beat = []
    for k in range(3):
        t = round(k * 0.2, 2)
        beat += [(t, -64), (round(t + 0.1, 2), 34)]
    beat += [(0.6, -64)]
    frrrr = {"bones": {
        "wing": rot(beat),
        "wing_back": rot([(t, a * 0.85) for t, a in beat]),
        "body": {**move([(0, 0, 0), (0.3, 0, 5), (0.6, 0, 0)]), **rot([(0, -16), (0.3, -12), (0.6, -16)])},
        "legs": rot([(0, 40), (0.6, 40)]),
        "tail": rot([(0, 8), (0.3, -4), (0.6, 8)]),
        "head": rot([(0, 10), (0.3, 6), (0.6, 10)]),
    }}
    wall = {"bones": {
        "wing": rot([(0, -10), (0.08, 80), (0.2, 50), (0.35, 70), (0.8, -20)]),
        "wing_back": rot([(0, -8), (0.08, 70), (0.2, 44), (0.35, 60), (0.8, -18)]),
        "body": {**move([(0, 0, 0), (0.1, -14, 4), (0.8, -10, 0)]), **rot([(0, -16), (0.1, 34), (0.3, 22), (0.8, 12)])},
        "head": rot([(0, 10), (0.1, 30), (0.25, -20), (0.4, 10), (0.55, -10), (0.8, -24)]),
        "tail": rot([(0, 8), (0.1, -20), (0.8, -10)]),
        "legs": rot([(0, 40), (0.1, -20), (0.8, 10)]),
    }}
    return {"frrrr": frrrr, "wall": wall}


def view(folder, atlas, read, anims):
    parts, bones = {}, [{"name": "root"}]
    for name, (w, h, left, top, jx, jy, parent) in LAYOUT.items():
        parts[name] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": [jx, jy]})
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": f"images/redBird/{atlas}.atlas", "skeleton": f"images/redBird/{atlas}.json", "page": f"{atlas}.png",
            "partsDir": f"../{PARTS}", "scale": round(0.32 / read, 4), "parts": parts, "bones": bones,
            "slots": [{"name": n, "bone": n, "attachment": n} for n in ORDER], "animations": anims}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "characters", folder, "character.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def main():
    for name, (w, h, *_rest) in LAYOUT.items():
        part(PARTS, name, w, h, DRAW[name])
    view("redbird_idle", "ptak-w-klatce-front-idle", 0.04, perched())
    view("redbird_fly", "ptak-w-klatce-frrr", 0.06, flying())


if __name__ == "__main__":
    main()
