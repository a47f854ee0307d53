#!/usr/bin/env python3
"""Writes the SVG sources of the play HUD into art/pictures/: the noise meter, the inventory
pocket and item icons, the hint bar with its inline icons, the on-screen control buttons and the
picture bubble backgrounds.

Sizes follow the scale the game shows each picture at (noted at each function), so outlines come
out about 1 to 2 screen units thick at play size.
"""
import math

from svgkit import GLYPH, OUT, PAL, Doc, circle_d, glyph, rrect_d, soft_shadow

AMBER = PAL["ui_amber"]
PLUM = PAL["ui_plum"]
SKIN, HAT, BEARD = PAL["skin"], PAL["hat"], PAL["beard"]
WOOD = PAL["wood"]


def ellipse_d(cx, cy, rx, ry):
    return (f"M{cx - rx:.2f} {cy:.2f}a{rx:.2f} {ry:.2f} 0 1 0 {2 * rx:.2f} 0"
            f"a{rx:.2f} {ry:.2f} 0 1 0 {-2 * rx:.2f} 0Z")


def stroke(d, colour, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


def outlined_stroke(d, colour, width, outline=5):
    """A thick line drawn as a plum stroke with the colour inside it (sticks, wires, handles)."""
    return stroke(d, OUT, width + 2 * outline) + stroke(d, colour, width)


# ====================================================================== noise meter
# The meter group: frame at (0, 10) scale 0.25; the bar is a 152.75 x 23.5 unit quad at (-2, 5)
# cropped from the right between factors 0.036 and 0.9624; the end cap (scale 0.25) rides the
# crop edge from x -73 to 68.5 at y 5; the faces (scale 0.08) sit at x 105, y 8 (face 1) and
# y 2 (faces 2 and 3, 150 px taller so their heads line up with face 1 and the extra room on top
# holds the alarm marks). The meter hides at y -30, so everything stays above y 20 units.

FRAME_W, FRAME_H = 1000, 160      # 250 x 40 units, centred on (0, 10)


def u2f(x, y):
    """Meter units to frame pixels."""
    return (x + 125) * 4, (y + 10) * 4


def noise_frame():
    doc = Doc(FRAME_W, FRAME_H)
    # trough around the bar: bar spans x -78.4..74.4, y -6.75..16.75 units
    x0, y0 = u2f(-84, -9)
    x1, y1 = u2f(84, 22.5)
    plate = rrect_d(x0, y0, x1 - x0, y1 - y0, (y1 - y0) / 2)
    doc.add(soft_shadow(doc, FRAME_W / 2, y1 + 2, (x1 - x0) / 2 - 20, 8, 0.3))
    doc.add(doc.shape(plate, doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]), AMBER["rim"],
                      AMBER["highlight"], outline=9, depth=8, sliver=4))
    # the dark well the bar fills
    bx0, by0 = u2f(-80, -7.5)
    bx1, by1 = u2f(76, 18)
    well = rrect_d(bx0, by0, bx1 - bx0, by1 - by0, (by1 - by0) / 2)
    doc.add(doc.shape(well, PLUM["bottom"], PLUM["rim"], None, outline=6, depth=-8))
    # quiet-to-loud ticks in the well (the bar covers them as it fills)
    for i in range(1, 8):
        tx, _ = u2f(-72 + i * 141.5 / 8, 0)
        doc.add(stroke(f"M{tx:.1f} {by0 + 22:.1f}V{by1 - 22:.1f}", PLUM["top"], 5))
    # the socket the faces sit in, on the right
    fx, fy = u2f(105, 8)
    doc.add(doc.shape(circle_d(fx, fy, 70), doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]),
                      AMBER["rim"], AMBER["highlight"], outline=9, depth=9, sliver=4))
    doc.add(f'<path d="{circle_d(fx, fy, 56)}" fill="{PLUM["bottom"]}" stroke="{AMBER["rim"]}" stroke-width="5"/>')
    # a little footprint plate on the left: the meter is about treading softly
    lx, ly = u2f(-105, 8)
    doc.add(doc.shape(circle_d(lx, ly, 56), doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]),
                      AMBER["rim"], AMBER["highlight"], outline=9, depth=8, sliver=4))
    sole = (f"M{lx - 4:.1f} {ly - 34:.1f}C{lx + 18:.1f} {ly - 36:.1f} {lx + 22:.1f} {ly - 6:.1f} {lx + 14:.1f} {ly + 10:.1f}"
            f"C{lx + 8:.1f} {ly + 22:.1f} {lx + 14:.1f} {ly + 34:.1f} {lx:.1f} {ly + 36:.1f}"
            f"C{lx - 16:.1f} {ly + 38:.1f} {lx - 16:.1f} {ly + 20:.1f} {lx - 14:.1f} {ly + 6:.1f}"
            f"C{lx - 12:.1f} {ly - 10:.1f} {lx - 24:.1f} {ly - 32:.1f} {lx - 4:.1f} {ly - 34:.1f}Z")
    doc.add(f'<path d="{sole}" fill="{GLYPH}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round" '
            f'transform="rotate(18 {lx} {ly})"/>')
    for dx, dy, r in ((-16, -48, 7), (-2, -52, 6.5), (11, -50, 6), (22, -44, 5)):
        doc.add(f'<circle cx="{lx + dx:.1f}" cy="{ly + dy + 4:.1f}" r="{r}" fill="{GLYPH}" stroke="{OUT}" '
                f'stroke-width="4" transform="rotate(18 {lx} {ly})"/>')
    doc.write("images/UI/noiseMeter/miernik.svg")


def noise_bar():
    """The filling: green (quiet) through yellow to red (loud) along the width. The picture is
    stretched over 152.75 x 23.5 units; drawn at 4 px per unit, rounded on the left only, since
    the right end is never shown (the cap covers the crop edge)."""
    w, h = 611, 94
    doc = Doc(w, h)
    fill = doc.linear([(0, "#7fd35a"), (0.4, "#ffd84a"), (0.66, "#f79a34"), (0.9, "#e0453a")], x2=1, y2=0)
    body = f"M{h / 2:.1f} 4H{w + 40}V{h - 4}H{h / 2:.1f}A{h / 2 - 4:.1f} {h / 2 - 4:.1f} 0 0 1 {h / 2:.1f} 4Z"
    cid = doc.uid("c")
    doc.define(f'<clipPath id="{cid}"><path d="{body}"/></clipPath>')
    doc.add(f'<path d="{body}" fill="{fill}"/>')
    doc.add(f'<g clip-path="url(#{cid})">'
            f'<rect x="0" y="{h * 0.62:.1f}" width="{w + 40}" height="{h}" fill="{PLUM["bottom"]}" opacity="0.28"/>'
            f'<rect x="{h / 2:.1f}" y="{h * 0.16:.1f}" width="{w}" height="{h * 0.14:.1f}" rx="6" fill="#ffffff" opacity="0.55"/>'
            "</g>")
    doc.add(f'<path d="{body}" fill="none" stroke="{OUT}" stroke-width="6"/>')
    doc.write("images/UI/noiseMeter/parekZ.svg")


def noise_cap():
    """The end cap riding the crop edge: a round cream knob a little taller than the bar."""
    s = 120
    doc = Doc(s, s)
    c = s / 2
    doc.add(doc.shape(circle_d(c, c, 50), "#fff4d8", "#e8c89a", "#ffffff", outline=9, depth=12, sliver=5))
    for dx in (-14, 0, 14):
        doc.add(stroke(f"M{c + dx:.1f} {c - 18:.1f}V{c + 18:.1f}", AMBER["rim"], 6))
    doc.write("images/UI/noiseMeter/koncZ.svg")


def gnome_head(doc, cx, cy, mood):
    """The hero's head, about 330 px across, centred on (cx, cy); mood 1 calm, 2 uneasy, 3 caught."""
    r = 118
    doc.add(doc.shape(circle_d(cx, cy + 10, r), SKIN["base"], SKIN["shade"], "#fbd3b0", outline=12, depth=22, sliver=8))
    # beard
    beard = (f"M{cx - r + 8:.1f} {cy + 18:.1f}C{cx - r + 10:.1f} {cy + 150:.1f} {cx - 30:.1f} {cy + 178:.1f} {cx:.1f} {cy + 182:.1f}"
             f"C{cx + 30:.1f} {cy + 178:.1f} {cx + r - 10:.1f} {cy + 150:.1f} {cx + r - 8:.1f} {cy + 18:.1f}"
             f"C{cx + 70:.1f} {cy + 70:.1f} {cx - 70:.1f} {cy + 70:.1f} {cx - r + 8:.1f} {cy + 18:.1f}Z")
    doc.add(doc.shape(beard, BEARD["base"], BEARD["shade"], "#ffffff", outline=12, depth=20, sliver=6))
    # hat: floppy cone bending to the right
    hat = (f"M{cx - r - 14:.1f} {cy - 10:.1f}C{cx - 90:.1f} {cy - 120:.1f} {cx + 10:.1f} {cy - 190:.1f} {cx + 120:.1f} {cy - 150:.1f}"
           f"C{cx + 150:.1f} {cy - 140:.1f} {cx + 160:.1f} {cy - 110:.1f} {cx + 150:.1f} {cy - 96:.1f}"
           f"C{cx + 110:.1f} {cy - 110:.1f} {cx + 100:.1f} {cy - 60:.1f} {cx + r + 14:.1f} {cy - 10:.1f}"
           f"C{cx + 50:.1f} {cy - 30:.1f} {cx - 50:.1f} {cy - 30:.1f} {cx - r - 14:.1f} {cy - 10:.1f}Z")
    doc.add(doc.shape(hat, HAT["base"], HAT["shade"], HAT["highlight"], outline=12, depth=20, sliver=8))
    # nose
    doc.add(doc.shape(circle_d(cx + 6, cy + 38, 26), "#f29a86", "#d97a6a", "#ffc0a8", outline=9, depth=8, sliver=4))
    ey = cy + 8
    if mood == 1:
        # content, eyes shut in happy arcs, small smile in the beard
        for ex in (cx - 48, cx + 52):
            doc.add(stroke(f"M{ex - 18} {ey + 4}Q{ex} {ey - 16} {ex + 18} {ey + 4}", OUT, 10))
        doc.add(stroke(f"M{cx - 24} {cy + 80}Q{cx + 4} {cy + 98} {cx + 30} {cy + 80}", OUT, 9))
    elif mood == 2:
        # uneasy: round eyes glancing aside, tilted brows, a wavy mouth
        for ex in (cx - 48, cx + 52):
            doc.add(f'<ellipse cx="{ex}" cy="{ey}" rx="19" ry="23" fill="#ffffff" stroke="{OUT}" stroke-width="8"/>')
            doc.add(f'<circle cx="{ex + 7}" cy="{ey + 3}" r="10" fill="{OUT}"/>')
        doc.add(stroke(f"M{cx - 72} {ey - 30}L{cx - 30} {ey - 38}", OUT, 9))
        doc.add(stroke(f"M{cx + 30} {ey - 38}L{cx + 74} {ey - 30}", OUT, 9))
        doc.add(stroke(f"M{cx - 30} {cy + 86}q12 -10 20 0t20 0t20 0", OUT, 9))
        drop = f"M{cx + 118} {cy - 66}C{cx + 132} {cy - 44} {cx + 138} {cy - 30} {cx + 126} {cy - 22}C{cx + 112} {cy - 14} {cx + 100} {cy - 32} {cx + 118} {cy - 66}Z"
        doc.add(doc.shape(drop, "#9fd8f4", "#6aaed8", "#e0f6ff", outline=7, depth=5, sliver=3))
    else:
        # caught: wide eyes, raised brows, open mouth
        for ex in (cx - 48, cx + 52):
            doc.add(f'<ellipse cx="{ex}" cy="{ey}" rx="24" ry="29" fill="#ffffff" stroke="{OUT}" stroke-width="8"/>')
            doc.add(f'<circle cx="{ex}" cy="{ey}" r="8" fill="{OUT}"/>')
        doc.add(stroke(f"M{cx - 74} {ey - 46}Q{cx - 50} {ey - 62} {cx - 26} {ey - 48}", OUT, 9))
        doc.add(stroke(f"M{cx + 28} {ey - 48}Q{cx + 52} {ey - 62} {cx + 76} {ey - 46}", OUT, 9))
        doc.add(f'<ellipse cx="{cx + 3}" cy="{cy + 92}" rx="22" ry="26" fill="#7a2a3a" stroke="{OUT}" stroke-width="9"/>')


def noise_faces():
    s = 400
    doc = Doc(s, s)
    gnome_head(doc, 190, 175, 1)
    doc.write("images/UI/noiseMeter/1.svg")
    for mood in (2, 3):
        doc = Doc(s, s + 150)
        gnome_head(doc, 190, 175 + 150, mood)
        if mood == 3:
            # alarm marks above the hat
            for a in (-50, -20, 10, 40):
                rad = math.radians(a - 90)
                x0, y0 = 205 + 150 * math.cos(rad), 175 + 150 * math.sin(rad)
                x1, y1 = 205 + 205 * math.cos(rad), 175 + 205 * math.sin(rad)
                doc.add(outlined_stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", "#ffd84a", 14, 6))
        else:
            for a in (-30, 20):
                rad = math.radians(a - 90)
                x0, y0 = 205 + 160 * math.cos(rad), 190 + 160 * math.sin(rad)
                x1, y1 = 205 + 200 * math.cos(rad), 190 + 200 * math.sin(rad)
                doc.add(outlined_stroke(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}", "#fff4d8", 12, 6))
        doc.write(f"images/UI/noiseMeter/{mood}.svg")


def noise_meter():
    noise_frame()
    noise_bar()
    noise_cap()
    noise_faces()


def main():
    noise_meter()


if __name__ == "__main__":
    main()
