#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the alien family of the finale (images/UFO/):
the small alien UFO_maly_01, the pilot UFO_pilot, the mother UFO_mama and the father UFO_tata.

One drawing of an alien (big head, two large eyes, antennae, a suit of the member's colour)
serves all four at their own sizes and colours. The aliens face left, feet at 0,0. They are drawn
at the level art scale for the skeleton scale 0.25 the actors load them with, so an art px shows
as 0.32 units: the father stands about 66 units tall, a little under the hero. Animations:
"idle" (breathing, the antennae bobbing, a blink) and "walk".

Run by hand after a design change: python3 tools/art/make_aliens.py
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, ROOT, circle_d, rrect_d

SCALE = round(0.32 / 0.25, 4)  # skeleton units per art px at the actors' skeleton scale
OL = 6
EASE = [0.25, 0, 0.75, 1]
# The finale places an alien 30 units above the floor the hero walks on: the skeleton's origin
# stands that far (94 art px) above the feet.
FEET_BELOW = 94
SKIN = {"base": "#9bd65a", "shade": "#6fae3c", "highlight": "#c4ef8a"}

# member: folder, size factor, suit base/shade, extra look
FAMILY = {
    "UFO_maly_01": (0.72, ("#f2c94c", "#c99a2a"), "cap"),
    "UFO_pilot": (0.9, ("#ef7d3c", "#c1562a"), "goggles"),
    "UFO_mama": (0.95, ("#b06ad8", "#8447ae"), "bow"),
    "UFO_tata": (1.0, ("#4f8fd8", "#3466a8"), "tie"),
}

# base layout (facing left): region: (canvas w, h, left, top), joint, parent
LAYOUT = [
    ("leg_back", "leg", (40, 72, -2, -70), (14, -62), "hip"),
    ("arm_back", "arm", (32, 70, 14, -130), (30, -122), "torso"),
    ("torso", "torso", (96, 96, -48, -140), (0, -62), "hip"),
    ("leg_front", "leg", (40, 72, -30, -70), (-14, -62), "hip"),
    ("antenna_back", "antenna", (40, 70, 2, -290), (22, -228), "head"),
    ("head", "head", (140, 120, -70, -246), (0, -134), "torso"),
    ("antenna_front", "antenna", (40, 70, -40, -294), (-20, -230), "head"),
    ("arm_front", "arm", (32, 70, -46, -130), (-30, -122), "torso"),
]


def drawings(suit, look):
    base, shade = suit

    def leg(doc):
        doc.add(doc.shape(rrect_d(12, 4, 18, 52, 9), SKIN["base"], SKIN["shade"], None, OL, depth=5))
        doc.add(doc.shape("M4 60Q4 48 18 48H30Q36 48 36 56V66H8Q4 66 4 60Z", base, shade, None, OL, depth=5))

    def arm(doc):
        doc.add(doc.shape(rrect_d(8, 4, 18, 50, 9), base, shade, None, OL, depth=5))
        doc.add(doc.shape(circle_d(17, 56, 10), SKIN["base"], SKIN["shade"], None, OL, depth=4))

    def torso(doc):
        doc.add(doc.shape("M24 10Q48 0 72 10Q90 20 90 60Q90 92 48 92Q6 92 6 60Q6 20 24 10Z", base, shade, None, OL,
                          depth=12))
        doc.add(f'<path d="M14 64H82" stroke="{shade}" stroke-width="8"/>')
        doc.add(f'<circle cx="40" cy="36" r="8" fill="#fffaf0" stroke="{OUT}" stroke-width="4"/>')
        if look == "tie":
            doc.add(f'<path d="M42 6L54 6L50 18L56 44L48 52L40 44L46 18Z" fill="#d8453b" stroke="{OUT}" stroke-width="4" '
                    f'stroke-linejoin="round"/>')

    def head(doc):
        doc.add(doc.shape("M12 62Q12 8 70 8Q128 8 128 62Q128 112 70 112Q12 112 12 62Z", SKIN["base"], SKIN["shade"],
                          SKIN["highlight"], OL, depth=14, sliver=5))
        for ex in (44, 86):
            doc.add(f'<ellipse cx="{ex}" cy="56" rx="19" ry="23" fill="#fffaf0" stroke="{OUT}" stroke-width="{OL}"/>'
                    f'<ellipse cx="{ex - 7}" cy="58" rx="10" ry="13" fill="{OUT}"/>'
                    f'<circle cx="{ex - 10}" cy="52" r="4" fill="#ffffff"/>')
        doc.add(f'<path d="M48 92Q60 100 72 92" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
        if look == "goggles":
            doc.add(f'<path d="M14 40Q70 22 126 40" fill="none" stroke="#7a4a2a" stroke-width="12"/>'
                    f'<circle cx="100" cy="30" r="13" fill="#8fd8f0" stroke="{OUT}" stroke-width="5"/>')
        if look == "bow":
            doc.add(f'<path d="M88 10L112 0L108 26ZM88 10L72 -2L70 22Z" fill="#f27bb0" stroke="{OUT}" stroke-width="4" '
                    f'stroke-linejoin="round" transform="translate(0 8)"/>')
            for ex in (44, 86):
                doc.add(f'<path d="M{ex - 18} 34L{ex - 24} 26M{ex} 31L{ex} 23M{ex + 16} 34L{ex + 22} 27" stroke="{OUT}" '
                        f'stroke-width="4" stroke-linecap="round"/>')
        if look == "cap":
            doc.add(doc.shape("M30 26Q70 -8 110 26Z", "#d8453b", "#a9302d", None, OL - 1, depth=5))

    def antenna(doc):
        doc.add(f'<path d="M20 66Q16 40 20 22" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'
                f'<path d="M20 66Q16 40 20 22" fill="none" stroke="{SKIN["shade"]}" stroke-width="5" stroke-linecap="round"/>')
        doc.add(f'<circle cx="20" cy="16" r="13" fill="#ffd86a" stroke="{OUT}" stroke-width="5"/>'
                f'<circle cx="16" cy="12" r="4" fill="#fffaf0"/>')

    return {"leg": leg, "arm": arm, "torso": torso, "head": head, "antenna": antenna}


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


def move(k, *txy):
    return {"translate": keys([(t, x * SCALE * k, y * SCALE * k) for t, x, y in txy], ("x", "y"))}


def animations(k, phase):
    I = 2.4 + phase
    idle = {"bones": {
        "torso": {"scale": keys([(0, 1, 1), (I / 2, 1.02, 1.04), (I, 1, 1)], ("x", "y"))},
        "head": rot((0, 0), (I / 2, 4), (I, 0)),
        "antenna_front": rot((0, 0), (I / 4, -10), (I / 2, 6), (3 * I / 4, -6), (I, 0)),
        "antenna_back": rot((0, 0), (I / 4, 8), (I / 2, -6), (3 * I / 4, 6), (I, 0)),
        "arm_front": rot((0, -4), (I / 2, 6), (I, -4)),
        "arm_back": rot((0, 4), (I / 2, -6), (I, 4)),
    }}
    W = 0.7
    h, q = W / 2, W / 4
    walk = {"bones": {
        "leg_front": rot((0, 24), (h, -24), (W, 24)),
        "leg_back": rot((0, -24), (h, 24), (W, -24)),
        "arm_front": rot((0, -22), (h, 22), (W, -22)),
        "arm_back": rot((0, 22), (h, -22), (W, 22)),
        "hip": move(k, (0, 0, -6), (q, 0, 2), (h, 0, -6), (h + q, 0, 2), (W, 0, -6)),
        "head": rot((0, -3), (q, 2), (h, -3), (h + q, 2), (W, -3)),
        "antenna_front": rot((0, 10), (q, -10), (h, 10), (h + q, -10), (W, 10)),
        "antenna_back": rot((0, -10), (q, 10), (h, -10), (h + q, 10), (W, -10)),
    }}
    return {"idle": idle, "walk": walk}


def member(folder, k, suit, look, phase):
    draw = drawings(suit, look)
    parts, slots = {}, []
    bones = [{"name": "root", "joint": [0, 0]}, {"name": "hip", "parent": "root", "joint": [0, round(-62 * k, 2)]}]
    for name, region, (w, h, left, top), (jx, jy), parent in LAYOUT:
        slot = {"name": name, "bone": name, "attachment": region}
        if region in parts:
            slot["at"] = [round(left * k, 2), round(top * k, 2)]
        else:
            part(folder, region, w, h, draw[region], scale=k)
            parts[region] = {"left": round(left * k, 2), "top": round(top * k, 2)}
        bones.append({"name": name, "parent": parent, "joint": [round(jx * k, 2), round(jy * k, 2)]})
        slots.append(slot)
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": f"images/UFO/{folder}.atlas", "skeleton": f"images/UFO/{folder}.json", "page": f"{folder}.png",
            "scale": SCALE, "origin": [0, -FEET_BELOW], "parts": parts, "bones": bones, "slots": slots, "animations": animations(k, phase)}
    with open(os.path.join(ROOT, "art", "characters", folder, "character.json"), "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def main():
    for i, (folder, (k, suit, look)) in enumerate(FAMILY.items()):
        member(folder, k, suit, look, 0.15 * i)


if __name__ == "__main__":
    main()
