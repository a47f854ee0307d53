#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the story intro's two gnomes and their book.

Parts are drawn in character space (feet at 0,0, y down, facing right) with round ends on their
joints; bones and animations are data in character.json. Run by hand after a design change.
"""
import json
import math
import os

from svgkit import OUT, PAL, ROOT, Doc, circle_d, rrect_d

# Outlines are 5 px at the level art scale (0.32 units per px); these figures are shown smaller
# (gnomes 0.156, book 0.2 units per px), so their parts carry thicker lines to read the same.
GOL = 9
BOL = 7


def part(folder, name, w, h, draw, scale=1.0):
    """Writes one part SVG of w by h drawing px; a scale other than 1 shrinks the drawing and its
    canvas (rounded up to whole px) so shared drawings serve figures of another size."""
    doc = Doc(w, h)
    draw(doc)
    path = os.path.join(ROOT, "art", "characters", folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    body = "\n".join(doc.body)
    if scale != 1.0:
        w, h = math.ceil(w * scale), math.ceil(h * scale)
        body = f'<g transform="scale({scale:g})">\n{body}\n</g>'
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'<defs>{"".join(doc.defs)}</defs>\n' + body + "\n</svg>\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


# Local layout of one gnome facing right (character px, feet at 0,0, y down):
# name: (canvas w, h, canvas left, top, joint x, y, parent bone)
GNOME = {
    "leg_back": (46, 96, -36, -92, -13, -80, "hip"),
    "leg_front": (46, 96, -4, -92, 19, -80, "hip"),
    "body": (130, 130, -65, -200, 0, -86, "hip"),
    "arm_back": (40, 96, -62, -182, -42, -164, "body"),
    "arm_front": (40, 96, 22, -182, 42, -164, "body"),
    "head": (120, 110, -52, -280, 0, -196, "body"),
    "beard": (100, 92, -34, -232, 14, -222, "head"),
    "hat": (120, 160, -64, -400, -4, -268, "head"),
}


def gnome_drawings(tunic):
    """The drawing of each part of the gnome of GNOME, by part name; the hero shares them."""
    skin, beard, hat = PAL["skin"], PAL["beard"], PAL["hat"]
    boots, trousers, belt, buckle = PAL["boots"], PAL["trousers"], PAL["belt"], PAL["buckle"]

    def leg(doc):
        doc.add(doc.shape(rrect_d(8, 4, 30, 70, 15), trousers["base"], trousers["shade"], None, GOL, depth=9))
        doc.add(doc.shape("M6 66H28Q41 66 41 79V90H6Z", boots["base"], boots["shade"], None, GOL, depth=6))

    def body(doc):
        d = "M65 8C110 8 124 60 120 120H10C6 60 20 8 65 8Z"
        doc.add(doc.shape(d, tunic["base"], tunic["shade"], tunic["highlight"], GOL, depth=18, sliver=7))
        doc.add(f'<path d="M12 92H118V106H12Z" fill="{belt["base"]}" stroke="{OUT}" stroke-width="{GOL - 2}"/>'
                f'<rect x="70" y="88" width="22" height="22" rx="4" fill="{buckle["base"]}" stroke="{OUT}" stroke-width="{GOL - 2}"/>')

    def arm(doc):
        doc.add(doc.shape(rrect_d(5, 4, 30, 70, 15), tunic["base"], tunic["shade"], None, GOL, depth=9))
        doc.add(doc.shape(circle_d(20, 77, 13), skin["base"], skin["shade"], None, GOL, depth=6))

    def head(doc):
        doc.add(doc.shape(circle_d(56, 58, 44), skin["base"], skin["shade"], None, GOL, depth=12))
        doc.add(doc.shape(circle_d(98, 60, 15), "#f29a7e", "#e07a62", None, GOL, depth=5))  # nose
        doc.add(f'<ellipse cx="76" cy="44" rx="7" ry="9" fill="{OUT}"/><circle cx="78" cy="41" r="2.8" fill="#fffaf0"/>')
        doc.add(f'<path d="M66 28Q76 22 86 28" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')

    def beard_(doc):
        d = "M8 8Q50 0 92 14Q96 50 60 84Q40 92 30 70Q6 50 8 8Z"
        doc.add(doc.shape(d, beard["base"], beard["shade"], None, GOL, depth=12))
        doc.add(f'<path d="M40 30Q60 40 80 30" fill="none" stroke="{beard["shade"]}" stroke-width="7" stroke-linecap="round"/>')

    def hat_(doc):
        d = "M6 150C20 110 40 40 96 6C92 60 104 110 114 150Z"
        doc.add(doc.shape(d, hat["base"], hat["shade"], hat["highlight"], GOL, depth=18, sliver=7))

    return {"leg_back": leg, "leg_front": leg, "body": body, "arm_back": arm, "arm_front": arm,
            "head": head, "beard": beard_, "hat": hat_}


def draw_gnome_parts(folder, prefix, tunic):
    draws = gnome_drawings(tunic)
    for name, (w, h, *_rest) in GNOME.items():
        part(folder, f"{prefix}_{name}", w, h, draws[name])


def wobble(times_angles):
    return [{"time": round(t, 3), "angle": a} for t, a in times_angles]


def talk(prefix, period=0.24, length=2.4, lively=1.0):
    """Beard hinges like a jaw; the head nods and the front arm gestures."""
    n = int(round(length / period))
    jaw = [(i * period, 0 if i % 2 == 0 else -10 * lively) for i in range(n + 1)]
    return {
        f"{prefix}_beard": {"rotate": wobble(jaw)},
        f"{prefix}_head": {"rotate": wobble([(0, 0), (length * 0.25, 6 * lively), (length * 0.5, -2), (length * 0.75, 5 * lively), (length, 0)])},
        f"{prefix}_arm_front": {"rotate": wobble([(0, 0), (length * 0.3, 55 * lively), (length * 0.55, 35 * lively), (length * 0.8, 60 * lively), (length, 0)])},
        f"{prefix}_body": {"rotate": wobble([(0, 0), (length * 0.5, 3), (length, 0)])},
    }


def listen(prefix, length=2.4):
    """Breathing and a slow blink of the hat tip."""
    return {
        f"{prefix}_body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": length / 2, "x": 1.0, "y": 1.03}, {"time": length, "x": 1, "y": 1}]},
        f"{prefix}_hat": {"rotate": wobble([(0, 0), (length / 2, -4), (length, 0)])},
        f"{prefix}_head": {"rotate": wobble([(0, 0), (length / 2, -3), (length, 0)])},
    }


# Where the intro scene puts each figure, in content units (480x320): the skeleton origin and the
# scale the scene reads the skeleton with. The figures' own "origin" is chosen against these.
GNOMES_AT, GNOMES_READ = (88, 332), 0.3
BOOK_AT, BOOK_READ = (290, 320), 0.25
GNOME_SCALE = 0.52          # about the hero's height on screen (63 units)
GNOMES_CENTRE_X = 118       # content x between the two gnomes
GNOMES_FEET_Y = 312         # content y of the soles, on the rug and above the bottom edge
BOOK_SCALE = 0.82           # the open book about twice as wide as a gnome is tall
BOOK_BOTTOM_Y = 311         # content y of the cover's lower edge


def shadow_part(folder, name, w, h):
    part(folder, name, w, h, lambda doc: doc.add(
        f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="{OUT}" opacity="0.3"/>'))


def origin_for(at, read, scale, target):
    """The character-space point to put on the skeleton origin so that character (0,0) lands on target."""
    k = read * scale
    return [round((at[0] - target[0]) / k, 2), round((at[1] - target[1]) / k, 2)]


def gnomes():
    folder = "skrzaty"
    draw_gnome_parts(folder, "g1", PAL["tunic"])
    draw_gnome_parts(folder, "g2", PAL["tunic_blue"])
    shadow_part(folder, "g1_shadow", 170, 30)
    shadow_part(folder, "g2_shadow", 170, 30)
    parts, bones, slots = {}, [{"name": "root"}], []
    for prefix, root_x, flip in (("g1", -130, 1), ("g2", 130, -1)):
        bones.append({"name": f"{prefix}", "parent": "root", "joint": [root_x, 0], **({"scaleX": -1} if flip < 0 else {})})
        bones.append({"name": f"{prefix}_hip", "parent": prefix, "joint": [root_x + flip * 0, -86]})
        parts[f"{prefix}_shadow"] = {"left": root_x - 85, "top": -15}
        slots.append({"name": f"{prefix}_shadow", "bone": prefix, "attachment": f"{prefix}_shadow"})
        order = ["arm_back", "leg_back", "leg_front", "body", "head", "beard", "hat", "arm_front"]
        for name in ["leg_back", "leg_front", "body", "arm_back", "arm_front", "head", "beard", "hat"]:
            w, h, left, top, jx, jy, parent = GNOME[name]
            wx_left = root_x + left if flip > 0 else root_x - (left + w)
            parts[f"{prefix}_{name}"] = {"left": wx_left, "top": top}
            par = f"{prefix}_{parent}"
            bones.append({"name": f"{prefix}_{name}", "parent": par, "joint": [root_x + flip * jx, jy]})
        for name in order:
            slots.append({"name": f"{prefix}_{name}", "bone": f"{prefix}_{name}", "attachment": f"{prefix}_{name}"})
    # parents must come before children
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    L = 2.4
    anims = {
        "Skrzat_1_mowi": {"bones": {**listen("g2", L), **talk("g1", length=L)}},
        "Skrzat_2_mowi": {"bones": {**listen("g1", L), **talk("g2", length=L)}},
        "Skrzat_gada_test2": {"bones": {**talk("g1", 0.3, L, 0.6), **talk("g2", 0.2, L, 0.8)}},
    }
    desc = {"atlas": "images/new_scene_intro/skrzaty/skrzaty_M.atlas", "skeleton": "images/new_scene_intro/skrzaty/skrzaty_M.json",
            "page": "skrzaty_M.png", "scale": GNOME_SCALE,
            "origin": origin_for(GNOMES_AT, GNOMES_READ, GNOME_SCALE, (GNOMES_CENTRE_X, GNOMES_FEET_Y)),
            "parts": parts, "bones": bones, "slots": slots, "animations": anims}
    with open(os.path.join(ROOT, "art", "characters", folder, "character.json"), "w") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def depth(b, bones):
    by = {x["name"]: x for x in bones}
    d = 0
    while "parent" in b:
        b = by[b["parent"]]
        d += 1
    return d


def book():
    folder = "ksiazka"
    cover, paper = PAL["book_cover"], PAL["paper"]

    def base(doc):
        doc.add(doc.shape(rrect_d(6, 40, 588, 150, 22), cover["base"], cover["shade"], cover["highlight"], BOL, depth=10, sliver=4))
        left = "M300 60Q180 20 30 44V170Q180 150 300 180Z"
        right = "M300 60Q420 20 570 44V170Q420 150 300 180Z"
        doc.add(doc.shape(left, paper["base"], paper["shade"], None, BOL, depth=10))
        doc.add(doc.shape(right, paper["base"], paper["shade"], None, BOL, depth=10))
        for i in range(5):
            y = 70 + i * 18
            doc.add(f'<path d="M{70} {y + 4 - i}Q170 {y - 12} 270 {y + 8}M330 {y + 8}Q430 {y - 12} 530 {y + 4 - i}" '
                    f'fill="none" stroke="{paper["shade"]}" stroke-width="5" stroke-linecap="round"/>')
        doc.add(f'<path d="M300 60V180" stroke="{OUT}" stroke-width="{BOL}"/>')

    def page(doc):
        d = "M4 26Q120 -8 266 18V140Q120 118 4 150Z"
        doc.add(doc.shape(d, paper["highlight"], paper["shade"], None, BOL, depth=8))
        for i in range(4):
            y = 42 + i * 20
            doc.add(f'<path d="M40 {y + 6}Q130 {y - 8} 236 {y + 4}" fill="none" stroke="{paper["shade"]}" stroke-width="5" stroke-linecap="round"/>')

    part(folder, "book", 600, 200, base)
    part(folder, "page", 270, 156, page)
    shadow_part(folder, "shadow", 640, 40)
    parts = {"shadow": {"left": -320, "top": -28}, "book": {"left": -300, "top": -200}, "page": {"left": 0, "top": -174}}
    bones = [{"name": "root"}, {"name": "spine", "parent": "root", "joint": [0, -100]},
             {"name": "page", "parent": "spine", "joint": [0, -100]}]
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow"},
             {"name": "book", "bone": "root", "attachment": "book"}, {"name": "page", "bone": "page", "attachment": "page"}]
    # the page turns from right to left over the spine, then rests before the next one
    anims = {"Kartka_w_ksiazce": {"bones": {
        "page": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1, "y": 1}, {"time": 1.2, "x": 0.05, "y": 1.06},
                           {"time": 1.8, "x": -1, "y": 1}, {"time": 2.6, "x": -1, "y": 1}, {"time": 2.61, "x": 1, "y": 1},
                           {"time": 3.2, "x": 1, "y": 1}],
                 "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1.2, "x": 0, "y": round(18 * BOOK_SCALE, 1)}, {"time": 1.8, "x": 0, "y": 0}, {"time": 3.2, "x": 0, "y": 0}]}}}}
    desc = {"atlas": "images/new_scene_intro/ksiazka/skrzaty_M.atlas", "skeleton": "images/new_scene_intro/ksiazka/skrzaty_M.json",
            "page": "skrzaty_M.png", "scale": BOOK_SCALE,
            # the cover's lower edge (10 px above the canvas bottom, plus half the outline) on BOOK_BOTTOM_Y
            "origin": origin_for(BOOK_AT, BOOK_READ, BOOK_SCALE,
                                 (BOOK_AT[0], BOOK_BOTTOM_Y + (10 + BOL / 2) * BOOK_READ * BOOK_SCALE)),
            "parts": parts, "bones": bones, "slots": slots, "animations": anims}
    with open(os.path.join(ROOT, "art", "characters", folder, "character.json"), "w") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    gnomes()
    book()
