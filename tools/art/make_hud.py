#!/usr/bin/env python3
"""Writes the SVG sources of the play HUD into art/pictures/: the noise meter, the inventory
pocket and item icons, the hint bar with its inline icons, the on-screen control buttons and the
picture bubble backgrounds.

Sizes follow the scale the game shows each picture at (noted at each function), so outlines come
out about 1 to 2 screen units thick at play size.
"""
import math

from svgkit import GLYPH, OUT, PAL, Doc, circle_d, glyph, rrect_d, soft_shadow, star_d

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


# ====================================================================== inventory
# Pocket: scale 0.26 at x -152 of the bar, so its 1520 px span x -349.6..45.6 units; slot 0 (the
# larger first slot, 37.5 units) sits at x 20 = 1421 px, further slots every 30 units (115 px)
# to the left from x -18 = 1275 px.

def pocket():
    w, h = 1520, 200
    doc = Doc(w, h)
    leather = {"base": "#a8683e", "shade": "#7e4a2c", "highlight": "#cf9462"}
    sx = 1421
    body = (f"M40 34H{sx - 60}A92 92 0 1 1 {sx - 60} 166H40A20 20 0 0 1 20 146V54A20 20 0 0 1 40 34Z")
    doc.add(soft_shadow(doc, w / 2, 186, w / 2 - 40, 10, 0.3))
    doc.add(doc.shape(body, leather["base"], leather["shade"], leather["highlight"], outline=9, depth=12, sliver=5))
    # stitching just inside the edge
    doc.add(stroke(f"M46 50H{sx - 70}M46 150H{sx - 70}", "#f2d6a8", 5, 'stroke-dasharray="16 12" opacity="0.9"'))
    # slot wells
    for k in range(1, 13):
        x = 1275 - 115 * (k - 1)
        if x < 60:
            break
        doc.add(f'<path d="{circle_d(x, 100, 52)}" fill="{leather["shade"]}" opacity="0.55"/>')
    # the first slot: an amber ring where the chosen item sits
    doc.add(doc.shape(circle_d(sx, 100, 80), doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]), AMBER["rim"],
                      AMBER["highlight"], outline=8, depth=8, sliver=4))
    doc.add(f'<path d="{circle_d(sx, 100, 64)}" fill="#7e4a2c" stroke="{AMBER["rim"]}" stroke-width="5"/>')
    doc.write("images/UI/inventory/kieszen.svg")


def icon(path, draw, shadow=True):
    """A 128 x 128 item icon; draw(doc) fills about 80 % of it."""
    doc = Doc(128, 128)
    if shadow:
        doc.add(soft_shadow(doc, 64, 114, 38, 7, 0.3))
    draw(doc)
    doc.write(path)


def sh(doc, d, colours, outline=5, depth=7, transform=""):
    base, shade, hi = colours
    return doc.shape(d, base, shade, hi, outline=outline, depth=depth, sliver=3, transform=transform)


BRASS = ("#f2c94c", "#c9962a", "#fff0a0")
GOLD = ("#ffd23f", "#e39a1c", "#fff2a8")
STEEL = ("#b8c0cc", "#8a92a4", "#e4e8f0")
IRON = ("#6a6478", "#4a4458", "#8e88a0")
GLASS = ("#e8f4fa", "#c4dbe8", "#ffffff")
RED = ("#d8453b", "#a9302d", "#ef6f5f")
WOODC = (WOOD["base"], WOOD["shade"], WOOD["highlight"])


def draw_key(doc):
    t = "translate(64 60) rotate(-40) translate(-64 -60)"
    stem = "M44 54H110V66H102V82H91V66H83V78H72V66H44Z"
    doc.add(f'<g transform="{t}">' + sh(doc, stem, BRASS) + "</g>")
    doc.add(f'<g transform="{t}">' + sh(doc, circle_d(30, 60, 22), BRASS) +
            f'<circle cx="30" cy="60" r="9" fill="{PLUM["bottom"]}" stroke="{OUT}" stroke-width="5"/></g>')


def draw_small_key(doc):
    t = "translate(64 62) rotate(-40) scale(0.8) translate(-64 -60)"
    stem = "M44 54H110V66H102V82H91V66H83V78H72V66H44Z"
    doc.add(f'<g transform="{t}">' + sh(doc, stem, GOLD) + "</g>")
    doc.add(f'<g transform="{t}">' + sh(doc, rrect_d(6, 36, 46, 48, 16), GOLD) +
            f'<path d="M29 48l5 10l-5 12l-5 -12z" fill="{OUT}"/></g>')


def draw_stick(doc):
    d = "M22 104L100 20"
    doc.add(outlined_stroke(d, WOOD["base"], 12))
    doc.add(stroke("M26 98L96 24", WOOD["highlight"], 3, 'opacity="0.8"'))
    doc.add(outlined_stroke("M66 60L88 66", WOOD["base"], 7))
    leaf = "M88 66C96 56 112 58 116 66C108 76 96 76 88 66Z"
    doc.add(sh(doc, leaf, (PAL["leaf"]["base"], PAL["leaf"]["shade"], "#a6d86e"), depth=4))


def draw_weight(doc):
    doc.add(outlined_stroke("M48 40A16 16 0 0 1 80 40", IRON[0], 10))
    body = "M40 44H88L106 104Q108 110 100 110H28Q20 110 22 104Z"
    doc.add(sh(doc, body, IRON, depth=10))
    doc.add(f'<path d="{rrect_d(46, 70, 36, 18, 6)}" fill="{IRON[2]}" stroke="{OUT}" stroke-width="4"/>')


def tube(colour):
    base, shade, hi = colour

    def draw(doc):
        t = "rotate(20 64 64)"
        glass = "M50 10H78V96A14 14 0 0 1 50 96Z"
        liquid = "M50 52H78V96A14 14 0 0 1 50 96Z"
        doc.add(f'<g transform="{t}">')
        doc.add(doc.shape(glass, GLASS[0], GLASS[1], None, outline=0, depth=6))
        doc.add(doc.shape(liquid, base, shade, hi, outline=0, depth=6, sliver=3))
        doc.add(f'<path d="M50 52H78" stroke="{OUT}" stroke-width="3"/>')
        doc.add(f'<path d="M56 22V90" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
        doc.add(f'<path d="{glass}" fill="none" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
        doc.add(sh(doc, rrect_d(44, 4, 40, 12, 5), ("#b8b0c8", "#8a82a0", "#e4e0ee"), depth=3))
        doc.add("</g>")
    return draw


def draw_can(doc):
    body = "M34 26H94V100A30 10 0 0 1 34 100Z"
    doc.add(sh(doc, body, STEEL, depth=10))
    doc.add(doc.shape("M34 44H94V84H34Z", "#d8453b", "#a9302d", None, outline=4, depth=8))
    doc.add(f'<path d="M52 64l8-10 8 10-8 10z" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="3"/>')
    doc.add(doc.shape(ellipse_d(64, 26, 30, 10), "#dfe4ec", "#a8b0c0", None, outline=5, depth=3))
    doc.add(f'<ellipse cx="64" cy="26" rx="20" ry="6" fill="none" stroke="#8a92a4" stroke-width="3"/>')


def draw_opener(doc):
    t = "rotate(-35 64 64)"
    handle = rrect_d(56, 52, 16, 64, 8)
    head = "M54 54V30Q54 12 70 12Q86 12 84 30L74 34L74 54Z"
    doc.add(f'<g transform="{t}">' + sh(doc, head, STEEL, depth=5) + sh(doc, handle, RED, depth=5) +
            f'<circle cx="64" cy="104" r="4" fill="{OUT}"/>'
            f'<circle cx="69" cy="26" r="5" fill="{OUT}"/></g>')
    # a screwdriver crossing it: the suitcase's tools
    t2 = "rotate(35 64 64)"
    doc.add(f'<g transform="{t2}">' + sh(doc, "M61 10H67V60H61Z", STEEL, depth=3) +
            sh(doc, rrect_d(54, 58, 20, 56, 9), ("#4d8fc4", "#3a6a9e", "#7ab4de"), depth=5) + "</g>")


def draw_food(doc):
    bowl = "M18 64H110Q106 108 64 110Q22 108 18 64Z"
    pieces = [(34, 56, 12), (52, 48, 13), (72, 50, 12), (90, 58, 11), (62, 36, 11), (44, 34, 9), (82, 38, 9)]
    for x, y, r in pieces:
        doc.add(sh(doc, circle_d(x, y, r), ("#e8a84a", "#c47e2a", "#ffd38a"), depth=4))
    doc.add(sh(doc, bowl, ("#4d8fc4", "#3a6a9e", "#7ab4de"), depth=10))
    doc.add(f'<path d="M30 80H98" stroke="#ffffff" stroke-width="5" stroke-dasharray="8 8" stroke-linecap="round" opacity="0.8"/>')


def draw_potato_battery(doc):
    potato = "M22 70C18 40 50 26 76 30C104 34 112 60 104 82C96 104 60 108 40 100C28 96 24 86 22 70Z"
    doc.add(sh(doc, potato, ("#d9a760", "#b07e3e", "#f0c888"), depth=10))
    for x, y in ((44, 60), (74, 80), (84, 52)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="3" fill="#8a5a2c"/>')
    doc.add(sh(doc, "M44 36L50 12H58L54 38Z", ("#e08a50", "#b0643a", "#ffb080"), depth=3))
    doc.add(sh(doc, "M78 34L86 10H94L86 38Z", STEEL, depth=3))
    doc.add(stroke("M54 14Q70 2 88 12", "#d8453b", 4))
    doc.add(outlined_stroke("M56 70l6 -10h-8l8 -12", "#ffd84a", 4, 3))


def draw_mask(doc):
    mask = "M20 50Q64 30 108 50L104 84Q64 110 24 84Z"
    doc.add(outlined_stroke("M22 54Q6 66 24 80", "#e4e0ea", 4, 3))
    doc.add(outlined_stroke("M106 54Q122 66 104 80", "#e4e0ea", 4, 3))
    doc.add(sh(doc, mask, ("#9ad0e8", "#6aa4c4", "#cdeefa"), depth=10))
    for y in (58, 68, 78):
        doc.add(stroke(f"M30 {y}Q64 {y - 10 + (y - 58) * 0.6} 98 {y}", "#6aa4c4", 3))


def draw_calipers(doc):
    doc.add(outlined_stroke("M64 26L34 108", STEEL[0], 6))
    doc.add(outlined_stroke("M64 26L94 108", STEEL[0], 6))
    doc.add(outlined_stroke("M46 76Q64 84 82 76", "#f2c94c", 5, 3))
    doc.add(sh(doc, circle_d(64, 26, 11), BRASS, depth=4))
    doc.add(outlined_stroke("M64 14V6", STEEL[0], 5))
    gem = "M94 98L104 108L94 122L84 108Z"
    doc.add(sh(doc, gem, ("#a8e8f8", "#6ac0e0", "#ffffff"), depth=4))


def draw_rod_carrot(doc):
    doc.add(outlined_stroke("M14 112L96 16", WOOD["base"], 7))
    doc.add(stroke("M96 16Q114 30 108 62", OUT, 3))
    carrot = "M98 70Q108 62 116 70L110 112Q107 118 104 112Z"
    doc.add(sh(doc, carrot, ("#f49a3a", "#d0702a", "#ffc070"), depth=5))
    doc.add(sh(doc, "M104 68C96 54 104 50 108 62C110 50 118 54 112 68Z", (PAL["leaf"]["base"], PAL["leaf"]["shade"], "#a6d86e"), depth=3))
    # harness loop on the rod
    doc.add(outlined_stroke("M30 70Q18 96 44 100Q64 98 50 78", "#7a4a2a", 6, 3))
    doc.add(f'<rect x="40" y="84" width="12" height="10" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="3"/>')


def draw_paint(doc):
    body = "M26 40H102V100A38 12 0 0 1 26 100Z"
    doc.add(outlined_stroke("M28 42Q64 -6 100 42", STEEL[0], 4, 3))
    doc.add(sh(doc, body, STEEL, depth=10))
    doc.add(doc.shape(ellipse_d(64, 40, 38, 12), "#8e8a98", "#6e6a78", None, outline=5, depth=3))
    drip = "M40 42Q44 60 46 64Q50 70 54 64Q56 56 60 44Z"
    doc.add(doc.shape(drip, "#8e8a98", None, None, outline=4))
    doc.add(doc.shape("M26 62H102V86H26Z", "#f7ecd2", "#dccaa4", None, outline=4, depth=5))
    doc.add(f'<circle cx="56" cy="74" r="7" fill="#2a1e33"/><circle cx="72" cy="74" r="7" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>')


def draw_sucker(doc):
    doc.add(outlined_stroke("M64 24V84", WOOD["base"], 10))
    doc.add(sh(doc, rrect_d(54, 12, 20, 18, 7), RED, depth=4))
    cup = "M30 108Q30 82 64 80Q98 82 98 108Z"
    doc.add(sh(doc, cup, ("#d8453b", "#a9302d", "#ef6f5f"), depth=8))


def draw_microphone(doc):
    t = "rotate(-25 64 64)"
    doc.add(f'<g transform="{t}">' + sh(doc, "M54 60H74L70 116H58Z", IRON, depth=5) +
            sh(doc, rrect_d(48, 56, 32, 10, 4), STEEL, depth=3) +
            sh(doc, circle_d(64, 34, 26), STEEL, depth=8) + "</g>")
    doc.add(f'<g transform="{t}">' + "".join(
        stroke(f"M{44 + i * 8} {18 + abs(i - 2.5) * 3}V{52 - abs(i - 2.5) * 3}", "#8a92a4", 2.5) for i in range(6)) + "</g>")


def draw_floppy(doc):
    body = "M18 18H98L110 30V110H18Z"
    doc.add(sh(doc, body, ("#4d8fc4", "#3a6a9e", "#7ab4de"), depth=10))
    doc.add(sh(doc, "M38 18H86V50H38Z", STEEL, depth=4))
    doc.add(f'<rect x="70" y="24" width="10" height="20" fill="{PLUM["bottom"]}"/>')
    doc.add(doc.shape("M30 68H98V110H30Z", "#f7ecd2", "#dccaa4", None, outline=4, depth=5))
    doc.add(stroke("M40 82H88M40 96H76", "#d8453b", 4))


def draw_cheese(doc):
    wedge = "M14 92L74 28L116 60V100H14Z"
    doc.add(sh(doc, wedge, ("#ffd24a", "#e0a82a", "#fff0a0"), depth=10))
    doc.add(stroke("M14 92L116 60", "#e0a82a", 4))
    for x, y, r in ((40, 80, 7), (66, 88, 5), (90, 78, 8), (60, 56, 5)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d4961f" stroke="{OUT}" stroke-width="3"/>')


def draw_grain(doc):
    sack = "M30 44Q24 96 34 108H94Q104 96 98 44Q84 34 64 36Q44 34 30 44Z"
    doc.add(sh(doc, sack, ("#d8c08a", "#b09a64", "#f0e0b0"), depth=10))
    doc.add(doc.shape(ellipse_d(64, 44, 34, 10), "#f2d46a", "#d4a84a", None, outline=5, depth=3))
    for x, y in ((50, 38), (62, 34), (76, 38), (56, 26), (70, 28), (64, 20)):
        doc.add(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="4" fill="#f2d46a" stroke="{OUT}" stroke-width="3" transform="rotate(-20 {x} {y})"/>')
    doc.add(stroke("M40 54Q64 62 88 54", OUT, 4))


def draw_sheep(doc):
    fleece = ("M30 64C18 58 22 40 36 42C38 28 56 26 62 36C70 24 90 28 90 42C104 40 110 58 98 66"
              "C106 78 94 92 82 86C76 98 56 98 50 88C38 94 24 82 30 64Z")
    for x in (44, 56, 74, 86):
        doc.add(outlined_stroke(f"M{x} 84V104", "#4a3d63", 6, 3))
    doc.add(sh(doc, fleece, ("#f6f0e3", "#d9cebb", "#ffffff"), depth=8))
    doc.add(sh(doc, ellipse_d(100, 56, 14, 12), ("#5a4a6a", "#43365c", "#7a6a8a"), depth=4))
    doc.add(f'<circle cx="104" cy="53" r="3" fill="#ffffff"/>')


def ball(colours, bands=None, spot=None):
    def draw(doc):
        d = circle_d(64, 62, 46)
        cid = doc.uid("b")
        doc.define(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        doc.add(doc.shape(d, colours[0], colours[1], colours[2], outline=0, depth=14, sliver=5))
        if bands:
            doc.add(f'<g clip-path="url(#{cid})">' + "".join(
                f'<path d="M0 {y}Q64 {y + 12} 128 {y}" stroke="{c}" stroke-width="{w}" fill="none"/>'
                for y, c, w in bands) + "</g>")
        if spot:
            doc.add(spot)
        doc.add(f'<path d="M34 44Q40 30 54 24" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.75"/>')
        doc.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="5"/>')
    return draw


def draw_palette(doc):
    pal = ("M64 16C100 16 118 40 116 66C114 86 96 84 88 90C80 98 92 112 72 112C38 112 12 92 12 64"
           "C12 36 34 16 64 16ZM34 78A9 9 0 1 0 34.1 78Z")
    doc.add(doc.shape(pal, WOOD["highlight"], WOOD["base"], "#e2be8a", outline=5, depth=8, sliver=3).replace(
        "<use ", '<use fill-rule="evenodd" ', 1))
    for x, y, c in ((42, 40, "#d8453b"), (66, 32, "#ffd23f"), (90, 42, "#4d8fc4"), (96, 66, "#6fae4b"), (58, 90, "#f6f0e3")):
        doc.add(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" stroke="{OUT}" stroke-width="4"/>')


def items():
    icon("images/UI/INV/klucz.svg", draw_key)
    icon("images/UI/INV/kluczyk.svg", draw_small_key)
    icon("images/UI/INV/kijek.svg", draw_stick)
    icon("images/UI/INV/odwaznk.svg", draw_weight)
    icon("images/UI/INV/probowka1.svg", tube(("#5aa8e8", "#3a7ac4", "#9ad0f8")))
    icon("images/UI/INV/probowka2.svg", tube(("#ffd84a", "#e0a82a", "#fff0a0")))
    icon("images/UI/INV/probowka3.svg", tube(("#9ad84a", "#6aae3a", "#c8f08a")))
    icon("images/UI/INV/puszka.svg", draw_can)
    icon("images/UI/INV/otwieracz.svg", draw_opener)
    icon("images/UI/INV/chrupki.svg", draw_food)
    icon("images/UI/INV/ziemniak2.svg", draw_potato_battery)
    icon("images/UI/INV/maska.svg", draw_mask)
    icon("images/UI/INV/cyrkiel_tasma_diament.svg", draw_calipers)
    icon("images/UI/INV/wedka+uprzaz+marchewka.svg", draw_rod_carrot)
    icon("images/UI/INV/farba.svg", draw_paint)
    icon("images/UI/INV/chwytak.svg", draw_sucker)
    icon("images/UI/INV/mikrofon.svg", draw_microphone)
    icon("images/UI/INV/dyskietka.svg", draw_floppy)
    icon("images/UI/INV/ser.svg", draw_cheese)
    icon("images/UI/INV/ZIARNA.svg", draw_grain)
    icon("images/UI/INV/owieczka.svg", draw_sheep)
    icon("images/UI/INV/pilka.svg", ball(("#e8b27a", "#c48a5a", "#f8d0a0"),
                                         [(36, "#c46a3a", 7), (56, "#f6e0c0", 8), (76, "#b0583a", 10), (94, "#e0a070", 6)]))
    icon("images/UI/INV/bila.svg", ball(("#d8453b", "#a9302d", "#ef6f5f"),
                                        spot=f'<circle cx="60" cy="58" r="15" fill="#fffaf0" stroke="{OUT}" stroke-width="3"/>'
                                             f'<circle cx="60" cy="58" r="5" fill="#a9302d"/>'))
    icon("images/UI/INV/kula2.svg", ball(("#b8b0c8", "#8a82a0", "#e4e0ee"),
                                         spot='<circle cx="80" cy="76" r="6" fill="#8a82a0"/><circle cx="50" cy="84" r="4" fill="#8a82a0"/>'
                                              '<circle cx="76" cy="46" r="4" fill="#8a82a0"/>'))
    icon("images/UI/INV/kula.svg", ball(("#ffb838", "#f07a2a", "#fff0a0"),
                                        spot='<circle cx="64" cy="62" r="26" fill="#ffd84a" opacity="0.7"/>'))
    icon("images/new_scene11/paleta.svg", draw_palette)


def inventory():
    pocket()
    items()


# ====================================================================== hint bar and its icons
# The bar: group scale 0.25, bottom edge on the screen's bottom, centred; the text starts at
# x -470 and its line sits 35 px above the bottom. A parrot badge sits left of the text.

def parrot_head(doc, cx, cy, r):
    green = ("#6fc24a", "#4f9a36", "#a6e07a")
    doc.add(doc.shape(circle_d(cx, cy, r), green[0], green[1], green[2], outline=7, depth=r * 0.18, sliver=3))
    doc.add(f'<path d="{ellipse_d(cx - r * 0.1, cy + r * 0.15, r * 0.42, r * 0.36)}" fill="#fff4d8"/>')
    beak = f"M{cx + r * 0.3:.1f} {cy - r * 0.2:.1f}Q{cx + r * 1.15:.1f} {cy - r * 0.1:.1f} {cx + r * 0.55:.1f} {cy + r * 0.6:.1f}Q{cx + r * 0.45:.1f} {cy + r * 0.2:.1f} {cx + r * 0.2:.1f} {cy + r * 0.2:.1f}Z"
    doc.add(doc.shape(beak, "#ffd23f", "#e39a1c", None, outline=6, depth=5))
    doc.add(f'<circle cx="{cx - r * 0.05:.1f}" cy="{cy - r * 0.2:.1f}" r="{r * 0.18:.1f}" fill="#ffffff" stroke="{OUT}" stroke-width="5"/>'
            f'<circle cx="{cx + r * 0.0:.1f}" cy="{cy - r * 0.2:.1f}" r="{r * 0.08:.1f}" fill="{OUT}"/>')
    crest = f"M{cx - r * 0.5:.1f} {cy - r * 0.8:.1f}Q{cx - r * 0.7:.1f} {cy - r * 1.4:.1f} {cx - r * 0.1:.1f} {cy - r * 1.2:.1f}Q{cx - r * 0.2:.1f} {cy - r * 0.95:.1f} {cx:.1f} {cy - r * 0.95:.1f}Z"
    doc.add(doc.shape(crest, "#d8453b", "#a9302d", None, outline=6, depth=4))


def hint_bar():
    w, h = 1220, 130
    doc = Doc(w, h)
    plate = rrect_d(60, 30, w - 70, h - 38, (h - 38) / 2)
    doc.add(doc.shape(plate, "#fff4d8", "#ecd6a8", "#ffffff", outline=8, depth=8, sliver=4))
    doc.add(f'<path d="{rrect_d(74, 42, w - 98, h - 62, (h - 62) / 2)}" fill="none" stroke="{AMBER["rim"]}" '
            f'stroke-width="4" stroke-dasharray="18 12" opacity="0.55"/>')
    doc.add(doc.shape(circle_d(66, 72, 56), doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]), AMBER["rim"],
                      AMBER["highlight"], outline=8, depth=8, sliver=4))
    parrot_head(doc, 62, 80, 36)
    doc.write("images/UI/WDialog/parot_dialog.svg")


def control_button(path, draw, size=200):
    """On-screen control (scale 0.3, half transparent; also 0.1 in the hint bar): a round amber
    button with a white glyph, like the rest of the kit."""
    from svgkit import round_button
    doc = Doc(size, size)
    round_button(doc, None, "ui_amber")
    draw(doc, size / 2, size / 2 - size * 0.04, size)
    doc.write(path)


def arrow(direction):
    def draw(doc, cx, cy, size):
        doc.add(glyph("arrow_left" if direction < 0 else "arrow_right", cx, cy, size * 0.5, outline=size * 0.04))
    return draw


def draw_jump(doc, cx, cy, size):
    s = size / 100
    d = (f"M{cx:.1f} {cy - 30 * s:.1f}L{cx + 26 * s:.1f} {cy - 2 * s:.1f}H{cx + 11 * s:.1f}V{cy + 26 * s:.1f}"
         f"H{cx - 11 * s:.1f}V{cy - 2 * s:.1f}H{cx - 26 * s:.1f}Z")
    doc.add(f'<path d="{d}" fill="{OUT}" stroke="{OUT}" stroke-width="{size * 0.08:.1f}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{GLYPH}"/>')


def draw_hand(doc, cx, cy, size, fill=GLYPH):
    s = size / 100
    palm = (f"M{cx - 20 * s:.1f} {cy + 26 * s:.1f}C{cx - 28 * s:.1f} {cy + 10 * s:.1f} {cx - 32 * s:.1f} {cy - 2 * s:.1f} {cx - 24 * s:.1f} {cy - 4 * s:.1f}"
            f"L{cx - 16 * s:.1f} {cy + 4 * s:.1f}V{cy - 22 * s:.1f}A5 5 0 0 1 {cx - 6 * s:.1f} {cy - 22 * s:.1f}V{cy - 4 * s:.1f}"
            f"V{cy - 28 * s:.1f}A5 5 0 0 1 {cx + 4 * s:.1f} {cy - 28 * s:.1f}V{cy - 4 * s:.1f}"
            f"V{cy - 24 * s:.1f}A5 5 0 0 1 {cx + 14 * s:.1f} {cy - 24 * s:.1f}V{cy:.1f}"
            f"V{cy - 16 * s:.1f}A5 5 0 0 1 {cx + 24 * s:.1f} {cy - 16 * s:.1f}V{cy + 12 * s:.1f}"
            f"Q{cx + 22 * s:.1f} {cy + 26 * s:.1f} {cx + 14 * s:.1f} {cy + 30 * s:.1f}H{cx - 14 * s:.1f}Z")
    doc.add(f'<path d="{palm}" fill="{OUT}" stroke="{OUT}" stroke-width="{size * 0.07:.1f}" stroke-linejoin="round"/>'
            f'<path d="{palm}" fill="{fill}"/>')


def controls():
    control_button("images/interfejs/left.svg", arrow(-1))
    control_button("images/interfejs/right.svg", arrow(1))
    control_button("images/interfejs/jump.svg", draw_jump)
    control_button("images/interfejs/action_unactive.svg", draw_hand)


def action_icon(path, draw, size=144):
    """Hint bar action icons (0.145 at play size, about 21 units): the context bubble's look, a
    plum disc with an amber ring and a white glyph."""
    doc = Doc(size, size)
    c = size / 2
    doc.add(soft_shadow(doc, c, size * 0.9, size * 0.32, size * 0.05))
    doc.add(doc.shape(circle_d(c, c - 3, c - 10), doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]),
                      AMBER["rim"], AMBER["highlight"], outline=7, depth=6, sliver=3))
    doc.add(doc.shape(circle_d(c, c - 4, c - 22), PLUM["top"], PLUM["bottom"], PLUM["highlight"], outline=4, depth=6, sliver=3))
    draw(doc, c, c - 4, size)
    doc.write(path)


def icon_pickup(doc, cx, cy, size):
    draw_hand(doc, cx, cy + size * 0.06, size * 0.5)
    s = size / 100
    d = f"M{cx:.1f} {cy - 34 * s:.1f}l{10 * s:.1f} {10 * s:.1f}h{-6 * s:.1f}v{6 * s:.1f}h{-8 * s:.1f}v{-6 * s:.1f}h{-6 * s:.1f}Z"
    doc.add(f'<path d="{d}" fill="#ffd84a" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')


def icon_push(doc, cx, cy, size):
    s = size / 100
    box = rrect_d(cx + 2 * s, cy - 14 * s, 22 * s, 28 * s, 3)
    doc.add(f'<path d="{box}" fill="{WOOD["highlight"]}" stroke="{OUT}" stroke-width="4"/>')
    d = f"M{cx - 26 * s:.1f} {cy - 5 * s:.1f}H{cx - 12 * s:.1f}V{cy - 13 * s:.1f}L{cx - 1 * s:.1f} {cy:.1f}L{cx - 12 * s:.1f} {cy + 13 * s:.1f}V{cy + 5 * s:.1f}H{cx - 26 * s:.1f}Z"
    doc.add(f'<path d="{d}" fill="{GLYPH}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')


def icon_use(doc, cx, cy, size):
    s = size / 100
    teeth = []
    for k in range(8):
        a = math.radians(k * 45)
        teeth.append(f'<rect x="{-4 * s:.1f}" y="{-26 * s:.1f}" width="{8 * s:.1f}" height="{10 * s:.1f}" '
                     f'transform="translate({cx:.1f} {cy:.1f}) rotate({k * 45})" fill="{GLYPH}" stroke="{OUT}" stroke-width="3"/>')
    doc.add("".join(teeth))
    doc.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{19 * s:.1f}" fill="{GLYPH}" stroke="{OUT}" stroke-width="4"/>'
            f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{7 * s:.1f}" fill="{PLUM["bottom"]}" stroke="{OUT}" stroke-width="3"/>')


def icon_climb(doc, cx, cy, size):
    s = size / 100
    d = (f"M{cx - 12 * s:.1f} {cy + 28 * s:.1f}V{cy - 28 * s:.1f}M{cx + 12 * s:.1f} {cy + 28 * s:.1f}V{cy - 28 * s:.1f}"
         + "".join(f"M{cx - 12 * s:.1f} {cy + k * s:.1f}H{cx + 12 * s:.1f}" for k in (-18, -4, 10, 24)))
    doc.add(stroke(d, OUT, 10 * s) + stroke(d, GLYPH, 5 * s))
    doc.add(f'<path d="M{cx + 20 * s:.1f} {cy - 10 * s:.1f}l{8 * s:.1f} {-10 * s:.1f}l{8 * s:.1f} {10 * s:.1f}Z" '
            f'fill="#ffd84a" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')


def action_icons():
    action_icon("images/UI/action/iconsBG/pickup.svg", icon_pickup)
    action_icon("images/UI/action/iconsBG/push.svg", icon_push)
    action_icon("images/UI/action/iconsBG/use.svg", icon_use)
    action_icon("images/UI/action/iconsBG/climb.svg", icon_climb)


# ====================================================================== context bubble
# The bubble floats over the object on offer: background and icons at 0.42 in the bubble,
# which is shown at 0.8, so one pixel is about a third of a unit. The background's horizontal
# anchor is 0.53: the disc is centred there and the tail leans to the lower left.

BUBBLE_W, BUBBLE_H = 128, 128
BUBBLE_CX, BUBBLE_CY, BUBBLE_R = 68, 62, 50


def context_background():
    doc = Doc(BUBBLE_W, BUBBLE_H)
    cx, cy, r = BUBBLE_CX, BUBBLE_CY, BUBBLE_R
    doc.add(soft_shadow(doc, cx, cy + r + 4, r * 0.6, 5, 0.25))
    tail = f"M{cx - 26} {cy + 38}L{cx - 34} {cy + 62}L{cx - 6} {cy + 46}Z"
    doc.add(doc.shape(circle_d(cx, cy, r) + tail, doc.linear([(0, AMBER["top"]), (1, AMBER["bottom"])]),
                      AMBER["rim"], AMBER["highlight"], outline=7, depth=5, sliver=3))
    doc.add(doc.shape(circle_d(cx, cy, r - 12), PLUM["top"], PLUM["bottom"], PLUM["highlight"], outline=4,
                      depth=5, sliver=2))
    doc.write("images/UI/action/action.svg")


def context_icon(name, draw, size=72):
    doc = Doc(size, size)
    draw(doc, size / 2, size / 2, size * 1.0)
    doc.write(f"images/UI/action/icons/{name}.svg")


def icon_preview(doc, cx, cy, size):
    s = size / 100
    lens_x, lens_y, r = cx - 6 * s, cy - 6 * s, 20 * s
    handle = f"M{lens_x + r * 0.7:.1f} {lens_y + r * 0.7:.1f}L{cx + 28 * s:.1f} {cy + 28 * s:.1f}"
    doc.add(stroke(handle, OUT, 18 * s) + stroke(handle, WOOD["highlight"], 10 * s))
    doc.add(f'<circle cx="{lens_x:.1f}" cy="{lens_y:.1f}" r="{r:.1f}" fill="#bfe6f2" stroke="{OUT}" stroke-width="{7 * s:.1f}"/>'
            f'<circle cx="{lens_x:.1f}" cy="{lens_y:.1f}" r="{r - 3 * s:.1f}" fill="none" stroke="{GLYPH}" stroke-width="{4 * s:.1f}"/>'
            f'<path d="M{lens_x - 10 * s:.1f} {lens_y - 4 * s:.1f}A{11 * s:.1f} {11 * s:.1f} 0 0 1 {lens_x - 2 * s:.1f} {lens_y - 11 * s:.1f}" '
            f'fill="none" stroke="{GLYPH}" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')


def push_arrow():
    """The swaying half of the push icon (left of the block)."""
    w, h = 44, 44
    doc = Doc(w, h)
    d = f"M4 16H22V6L40 22L22 38V28H4Z"
    doc.add(f'<path d="{d}" fill="{OUT}" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{GLYPH}"/>')
    doc.write("images/UI/action/icons/Push.svg")


def push_block():
    w, h = 40, 48
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(5, 5, 30, 38, 4), WOOD["highlight"], WOOD["shade"], "#e3bd86", outline=5, depth=4,
                      sliver=2))
    doc.add(stroke("M10 18H30M10 30H30", WOOD["shade"], 3))
    doc.write("images/UI/action/icons/Push2.svg")


def hint_star():
    """One star of the hint sparkle: a soft four-pointed glint, light on transparent, for the
    sparkle's own blend."""
    size = 48
    doc = Doc(size, size)
    c = size / 2
    glow = doc.radial([(0, "#fffbe6"), (0.35, "#ffe9a0"), (1, "#ffd86a")])
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="{glow}" opacity="0.35"/>')
    d = star_d(c, c, c - 1, c * 0.22, points=4)
    doc.add(f'<path d="{d}" fill="{glow}"/>')
    doc.add(f'<circle cx="{c}" cy="{c}" r="{c * 0.18:.1f}" fill="#ffffff"/>')
    doc.write("images/UI/hints/blask.svg")


def context_bubble():
    context_background()
    context_icon("Use", icon_use)
    context_icon("PickUp", icon_pickup)
    context_icon("Climb", icon_climb)
    context_icon("Preview", icon_preview)
    push_arrow()
    push_block()
    hint_star()


# ====================================================================== picture bubbles
# Shown at 0.224; the item sits at (-40, -20) in a 120 box, the question mark at (75, -20), the
# close cue at (150, -100) (-150 for style 1). Canvas 420 x 340 centred, so the body's centre
# (0, -20) is at (210, 150).

def cloud_d(cx, cy, rx, ry, bumps=9):
    pts = []
    for k in range(bumps):
        a = 2 * math.pi * k / bumps
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for k in range(bumps):
        x0, y0 = pts[k]
        x1, y1 = pts[(k + 1) % bumps]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ox, oy = mx - cx, my - cy
        n = math.hypot(ox / rx, oy / ry) or 1
        bx, by = cx + ox / n * 1.32, cy + oy / n * 1.32
        d += f"Q{bx:.1f} {by:.1f} {x1:.1f} {y1:.1f}"
    return d + "Z"


def bubble(path, mirror=False, kind="thought"):
    w, h = 420, 340
    doc = Doc(w, h)
    cx, cy = 210, 150
    paper = PAL["paper"]
    g = f'<g transform="translate({w} 0) scale(-1 1)">' if mirror else "<g>"
    doc.add(g)
    if kind == "thought":
        body = cloud_d(cx, cy, 150, 108, 10)
        for x, y, r in ((70, 292, 14), (44, 322, 9)):
            doc.add(doc.shape(circle_d(x, y, r), "#ffffff", paper["shade"], None, outline=6, depth=4))
    elif kind == "speech":
        body = rrect_d(cx - 180, cy - 120, 360, 240, 60) + f"M{cx - 110} {cy + 110}L{cx - 150} {h - 6}L{cx - 50} {cy + 110}Z"
    else:
        body = rrect_d(cx - 185, cy - 128, 370, 256, 40)
    doc.add(doc.shape(body, "#ffffff", paper["shade"], None, outline=8, depth=12))
    doc.add("</g>")
    doc.write(path)


def question_mark():
    s = 110
    doc = Doc(s, int(s * 1.3))
    d = ("M30 46Q30 14 56 14Q84 14 84 40Q84 58 66 66Q60 70 60 82V88H46V78Q46 60 60 54Q70 50 70 40Q70 28 56 28"
         "Q44 28 44 46ZM53 100A9 9 0 1 1 52.9 100Z")
    doc.add(f'<path d="{d}" transform="translate(0 8)" fill="{OUT}" stroke="{OUT}" stroke-width="14" stroke-linejoin="round"/>')
    doc.add(f'<path d="{d}" transform="translate(0 8)" fill="{AMBER["bottom"]}"/>')
    doc.add(f'<path d="{d}" fill="{AMBER["top"]}" transform="translate(-1 6)" opacity="1"/>')
    doc.write("images/UI/dialog/qm.svg")


def bubbles():
    bubble("images/UI/dialog/tlo1.svg", mirror=True)
    bubble("images/UI/dialog/tlo2.svg")
    bubble("images/UI/dialog/tlo3.svg", kind="speech")
    bubble("images/UI/dialog/tlo4.svg", kind="card")
    question_mark()


def main():
    noise_meter()
    inventory()
    hint_bar()
    controls()
    action_icons()
    context_bubble()
    bubbles()


if __name__ == "__main__":
    main()
