#!/usr/bin/env python3
"""Writes the SVG sources of the companions' controls and bubbles: the animal selector's strip and
avatars (also the switch pads' pictures), the empty pad's item, the speech bubbles, the joystick
arrow, the old inventory's mask and the drawer.

Sizes follow the code's scales: avatars are fitted to 32 units (the selector) and about 67 units
(the pads), so they are drawn at 256 px; the strip is shown at 0.3, the bubbles at 0.2 (0.32 for
the typing bubble), the arrow at 0.2 and the drawer at 0.35.

Run by hand after a design change: python3 tools/art/make_companion_ui.py
"""
from svgkit import OUT, PAL, Doc, circle_d, glyph, rrect_d, soft_shadow

LEAF = PAL["ui_leaf"]
AMBER = PAL["ui_amber"]
CREAM = "#fff4d8"


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx:.2f} {cy:.2f}a{rx:.2f} {ry:.2f} 0 1 0 {2 * rx:.2f} 0a{rx:.2f} {ry:.2f} 0 1 0 {-2 * rx:.2f} 0Z"


def eye(doc, cx, cy, r):
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#fffaf0" stroke="{OUT}" stroke-width="{max(4, r * 0.4):.1f}"/>'
            f'<circle cx="{cx - r * 0.15:.1f}" cy="{cy:.1f}" r="{r * 0.5:.1f}" fill="{OUT}"/>')


def badge(path, head):
    """A round badge with a character's head looking left, as the avatar of the selector."""
    doc = Doc(256, 256)
    doc.add(soft_shadow(doc, 128, 236, 90, 14))
    doc.add(doc.shape(circle_d(128, 122, 108), LEAF["top"], LEAF["bottom"], LEAF["highlight"], outline=9, depth=12, sliver=5))
    doc.add(f'<path d="{circle_d(128, 122, 88)}" fill="{CREAM}" stroke="{LEAF["rim"]}" stroke-width="5"/>')
    head(doc)
    doc.write(path)


def gecko_head(doc):
    g = {"base": "#8fc43a", "shade": "#5e9a2a", "highlight": "#b9e06a"}
    doc.add(doc.shape("M206 150Q200 90 140 84Q70 80 44 120Q40 150 70 166Q130 186 206 170Z", g["base"], g["shade"], g["highlight"], 8, depth=12))
    eye(doc, 112, 110, 18)
    doc.add(f'<path d="M54 142Q84 156 120 150" fill="none" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>')
    for x, y in ((160, 118), (178, 140), (150, 150)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="7" fill="{g["shade"]}"/>')


def racoon_head(doc):
    r = PAL["raccoon"]
    doc.add(doc.shape("M170 60L196 28L204 84Z", r["base"], r["shade"], None, 8, depth=5))
    doc.add(doc.shape("M206 130Q206 70 140 66Q70 66 46 124Q40 140 50 150Q90 186 150 184Q206 176 206 130Z", r["base"], r["shade"], r["highlight"], 8, depth=12))
    doc.add(f'<path d="M60 118Q100 90 160 110Q150 140 110 140Q76 140 60 118Z" fill="{r["mask"]}"/>')
    eye(doc, 106, 118, 14)
    doc.add(f'<path d="M50 138Q70 166 110 166" fill="none" stroke="{r["light"]}" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="48" cy="140" r="11" fill="{OUT}"/>')


def rat_head(doc):
    grey = {"base": "#9a8f98", "shade": "#736877", "highlight": "#bdb4bc"}
    doc.add(doc.shape(circle_d(156, 76, 30), "#f2a7a0", "#d88078", None, 8, depth=6))
    doc.add(doc.shape("M204 140Q200 84 140 86Q80 90 40 138Q60 170 140 176Q204 172 204 140Z", grey["base"], grey["shade"], grey["highlight"], 8, depth=12))
    doc.add(f'<circle cx="42" cy="138" r="10" fill="#d88078" stroke="{OUT}" stroke-width="5"/>')
    eye(doc, 108, 124, 13)
    doc.add(f'<path d="M58 150L20 160M58 156L24 176" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')


def elephant_head(doc):
    e = {"base": "#a7b3c6", "shade": "#7d8aa3", "highlight": "#c8d1de"}
    doc.add(doc.shape("M150 48Q214 44 214 120Q214 186 150 190Q130 150 134 110Z", e["base"], e["shade"], None, 8, depth=10))
    doc.add(f'<path d="{ellipse_d(174, 120, 22, 40)}" fill="#e8a08a" opacity="0.7"/>')
    doc.add(doc.shape(circle_d(112, 112, 58), e["base"], e["shade"], e["highlight"], 8, depth=10))
    doc.add(doc.shape("M70 130Q50 170 40 196Q36 210 52 210Q70 196 94 150Z", e["base"], e["shade"], None, 8, depth=6))
    eye(doc, 96, 98, 13)


def gnome_head(doc):
    skin, beard, hat = PAL["skin"], PAL["beard"], PAL["hat"]
    doc.add(doc.shape(circle_d(128, 128, 50), skin["base"], skin["shade"], None, 8, depth=10))
    doc.add(doc.shape("M70 134Q128 124 186 140Q184 196 130 210Q76 196 70 134Z", beard["base"], beard["shade"], None, 8, depth=10))
    doc.add(doc.shape(circle_d(92, 132, 15), "#f29a7e", "#e07a62", None, 7, depth=4))
    eye(doc, 110, 112, 10)
    doc.add(doc.shape("M62 108Q80 30 150 20Q196 18 204 40Q170 48 190 110Q130 90 62 108Z", hat["base"], hat["shade"], hat["highlight"], 8, depth=10))


def strip():
    """The selector's strip: a long rounded plate that ends under the avatars at the right."""
    doc = Doc(720, 180)
    doc.add(soft_shadow(doc, 360, 166, 320, 10))
    d = rrect_d(14, 18, 692, 136, 68)
    doc.add(doc.shape(d, AMBER["top"], AMBER["bottom"], AMBER["highlight"], outline=9, depth=10, sliver=5))
    doc.add(f'<path d="{rrect_d(34, 36, 652, 100, 50)}" fill="{CREAM}" opacity="0.55" stroke="{AMBER["rim"]}" stroke-width="5"/>')
    doc.write("images/UI/switch.svg")


def item():
    """The placeholder item: a little parcel with a question mark."""
    doc = Doc(128, 128)
    wood = PAL["wood"]
    doc.add(soft_shadow(doc, 64, 116, 44, 8))
    doc.add(doc.shape(rrect_d(18, 26, 92, 84, 12), wood["base"], wood["shade"], wood["highlight"], outline=5, depth=8, sliver=3))
    doc.add(f'<path d="M64 26V110M18 62H110" stroke="{PAL["belt"]["base"]}" stroke-width="8"/>')
    doc.add(f'<path d="M50 52Q50 36 64 36Q80 36 80 50Q80 60 66 66V76" fill="none" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M50 52Q50 36 64 36Q80 36 80 50Q80 60 66 66V76" fill="none" stroke="{CREAM}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="66" cy="92" r="7" fill="{CREAM}" stroke="{OUT}" stroke-width="4"/>')
    doc.write("images/item.svg")


def bubble(path, w, h, tail_x):
    """A white comic bubble with a tail at the lower left, filling the canvas."""
    doc = Doc(w, h)
    body_h = h * 0.82
    tail = f"M{tail_x + 10:.1f} {body_h - 40:.1f}L{tail_x - 10:.1f} {h - 8:.1f}L{tail_x + 60:.1f} {body_h - 20:.1f}Z"
    doc.add(f'<path d="{tail}" fill="#ffffff" stroke="{OUT}" stroke-width="8" stroke-linejoin="round"/>')
    doc.add(doc.shape(ellipse_d(w / 2, body_h / 2 + 4, w / 2 - 8, body_h / 2 - 6), "#ffffff", "#e6e0ea", None, outline=8, depth=10))
    doc.add(f'<path d="{tail}" fill="#ffffff" transform="translate(4 -12) scale(0.98)"/>')
    doc.write(path)


def arrow():
    doc = Doc(150, 150)
    doc.add(glyph("arrow_right", 75, 75, 130, outline=10))
    doc.write("images/arrow.svg")


def inventory_mask():
    doc = Doc(200, 40)
    doc.add(f'<rect width="200" height="40" fill="#000000"/><path d="{rrect_d(0, 0, 200, 40, 5)}" fill="#ffffff"/>')
    doc.write("images/inventorymask.svg")


def drawer():
    wood = PAL["wood"]
    doc = Doc(1000, 600)
    doc.add(doc.shape(rrect_d(20, 20, 960, 560, 30), wood["base"], wood["shade"], wood["highlight"], outline=9, depth=24, sliver=8))
    doc.add(f'<path d="{rrect_d(70, 60, 860, 440, 20)}" fill="{wood["shade"]}" stroke="{OUT}" stroke-width="7"/>')
    doc.add(f'<path d="{rrect_d(90, 80, 820, 400, 14)}" fill="#5a3a22"/>')
    doc.add(doc.shape(rrect_d(420, 520, 160, 36, 18), PAL["buckle"]["base"], "#c9a23a", None, outline=7, depth=6))
    doc.write("images/scene11/szuflada.svg")


def main():
    badge("images/UI/charSwitch/gekon.svg", gecko_head)
    badge("images/UI/charSwitch/szop.svg", racoon_head)
    badge("images/UI/charSwitch/szczut.svg", rat_head)
    badge("images/UI/charSwitch/slon.svg", elephant_head)
    badge("images/UI/charSwitch/skrzat.svg", gnome_head)
    strip()
    item()
    bubble("images/dymel.svg", 300, 240, 40)
    bubble("images/dymel2.svg", 300, 200, 40)
    arrow()
    inventory_mask()
    drawer()


if __name__ == "__main__":
    main()
