#!/usr/bin/env python3
"""Writes the SVG sources of level 4, the professor's cloakroom (images/new_scene5/): the room
background with its shelves, the frame, the coat stand with two coats and its two legs, the four
pockets and their plugged pictures (one per tube colour), the hats, gloves, shoes, the can, the
suitcase (shut and open) with its tools, the cat's cage and its door, the three test tubes and the
wall clock with its hands and cords; and the gecko's pictures and the fight cloud (images/Scene5/).

The background is 1920 by 1200 px centred on the content centre at 0.32 units a px, so its width
sets the camera bounds round the walls at cx -/+ 317.2. PX and PY turn scene offsets from the
centre into background px; every object picture is drawn to the place and scale the scene gives
it, so the shelves, the stand's legs, the pockets and the cage line up with the hidden platforms
and the items on them. Key light from the upper left (the night window); the room glows warm.
Run by hand after a design change; the SVGs are the committed sources.
"""
import math

from svgkit import OUT, PAL, Doc, circle_d, rrect_d, soft_shadow

S = 0.32
W, H = 1920, 1200
WOOD_PAL = PAL["wood"]
WOOD = (WOOD_PAL["base"], WOOD_PAL["shade"], WOOD_PAL["highlight"])
FLOOR_Y = 165           # the floor's top: the hero's feet
BACK_Y = 128            # where the floor meets the skirting board

WALL = "#dcc29c"
WALL_STRIPE = "#d2b48c"
WALL_DOT = "#c8a57e"
PANEL = ("#a27a5a", "#8a644a", "#b8906c")
PANEL_LINE = "#6e4e3a"
BOARD = ("#b48658", "#9a6e46", "#c89a6a")
BOARD_LINE = "#7c5536"
SHELF = ("#8a5a36", "#6a4128", "#a8754a")
SHELF_LINE = "#4e3020"
RUG = ("#a8524a", "#8a3e3a", "#c0705e")
COAT_A = ("#3f7180", "#2d5462", "#5e909c")
COAT_B = ("#b88a50", "#95683a", "#d4aa70")
COAT_A_LINE = "#1f3a44"
COAT_B_LINE = "#5e4024"
STEEL = ("#c9cfdb", "#9aa2b4", "#e8ecf2")
BRASS = ("#e2b24a", "#b8862c", "#f6d47a")
LEATHER = ("#9a5a34", "#76402a", "#b8784a")
GLASS = ("#e8f4fa", "#c4dbe8")
CORK = ("#c9a06a", "#a07a48", "#e2c090")
NIGHT = PAL["night"]
# test tube liquids by the `coloring` they give their pocket: 3 yellow (sc5_1), 2 blue (sc5_2),
# 4 green (sc5_3), the colours of their inventory icons
LIQUID = {3: ("#ffd84a", "#e0a82a", "#fff0a0"), 2: ("#5aa8e8", "#3a7ac4", "#9ad0f8"), 4: ("#9ad84a", "#6aae3a", "#c8f08a")}
CAT = ("#b9b6c0", "#8e8a9a", "#d6d4dc")
CAT_LIGHT = ("#f4f0ea", "#d8d2d8")
GECKO = ("#8cc84a", "#5f9a2e", "#b6e07a")


def PX(dx):
    return W / 2 + dx / S


def PY(dy):
    return H / 2 + dy / S


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx:.1f} {cy:.1f}a{rx:.1f} {ry:.1f} 0 1 0 {2 * rx:.1f} 0a{rx:.1f} {ry:.1f} 0 1 0 {-2 * rx:.1f} 0Z"


def sh(doc, d, col, outline=5, depth=10, sliver=4, stroke=OUT):
    base, shade = col[0], col[1]
    light = col[2] if len(col) > 2 else None
    return doc.shape(d, base, shade, light, outline, depth=depth, sliver=sliver, stroke=stroke)


def line(d, width, colour=OUT, opacity=1):
    op = f' opacity="{opacity}"' if opacity != 1 else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{op}/>')


# ====================================================================== background
SHELVES = ((155, -3, 200), (-255, -28, 100), (175, -63, 150))   # centre x, top y, width (units)


def shelf(doc, cx, top, width):
    x0, x1, y = PX(cx - width / 2), PX(cx + width / 2), PY(top) - 6
    # the board's shadow on the wall, then two brackets and the board
    doc.add(f'<path d="M{x0 + 14:.0f} {y + 26:.0f}H{x1 + 14:.0f}V{y + 40:.0f}H{x0 + 14:.0f}Z" fill="{OUT}" opacity="0.18"/>')
    for bx in (x0 + 40, x1 - 60):
        br = f"M{bx:.0f} {y + 20:.0f}H{bx + 22:.0f}V{y + 34:.0f}Q{bx + 18:.0f} {y + 74:.0f} {bx:.0f} {y + 92:.0f}Z"
        doc.add(sh(doc, br, SHELF, 4, depth=6, sliver=0, stroke=SHELF_LINE))
    doc.add(sh(doc, rrect_d(x0 - 6, y, x1 - x0 + 12, 24, 4), SHELF, 4, depth=8, sliver=3, stroke=SHELF_LINE))


def wall(doc):
    doc.add(f'<rect width="{W}" height="{H}" fill="{WALL}"/>')
    for x in range(0, W, 96):
        doc.add(f'<rect x="{x + 30}" y="0" width="36" height="{PY(60):.0f}" fill="{WALL_STRIPE}"/>')
        for y in range(40, int(PY(50)), 120):
            doc.add(f'<path d="{circle_d(x + 78 + (y // 120 % 2) * -48 + 48, y + 60, 6)}" fill="{WALL_DOT}"/>')
    # the ceiling's shadow and a crown moulding along the top
    doc.add(f'<rect width="{W}" height="26" fill="#b08e6c"/><rect y="26" width="{W}" height="10" fill="#c8a880"/>')
    # warm lamp light over the middle of the room
    glow = doc.radial([(0, "#fff2c8", 0.55), (1, "#fff2c8", 0)])
    doc.add(f'<ellipse cx="{PX(-40):.0f}" cy="{PY(-150):.0f}" rx="900" ry="560" fill="{glow}"/>')


def wainscot(doc):
    top, bottom = PY(60), PY(BACK_Y)
    doc.add(f'<rect y="{top:.0f}" width="{W}" height="{bottom - top:.0f}" fill="{PANEL[0]}"/>')
    doc.add(f'<rect y="{top - 16:.0f}" width="{W}" height="22" fill="{PANEL[2]}" stroke="{PANEL_LINE}" stroke-width="4"/>')
    for x in range(20, W, 240):
        doc.add(f'<rect x="{x}" y="{top + 30:.0f}" width="200" height="{bottom - top - 80:.0f}" rx="6" fill="{PANEL[1]}" '
                f'stroke="{PANEL_LINE}" stroke-width="3"/>'
                f'<path d="M{x + 6} {bottom - 52:.0f}V{top + 36:.0f}H{x + 194}" fill="none" stroke="{PANEL[2]}" stroke-width="4"/>')
    doc.add(f'<rect y="{bottom - 30:.0f}" width="{W}" height="34" fill="#7a5640" stroke="{PANEL_LINE}" stroke-width="4"/>')


def floor(doc):
    top = PY(BACK_Y)
    doc.add(f'<rect y="{top:.0f}" width="{W}" height="{H - top:.0f}" fill="{BOARD[0]}"/>')
    # boards run across the room, widening towards the viewer
    y, k = top, 0
    while y < H:
        hgt = 26 + k * 9
        doc.add(f'<path d="M0 {y:.0f}H{W}" stroke="{BOARD_LINE}" stroke-width="3"/>')
        off = (k * 370) % 600
        for x in range(off, W, 600):
            doc.add(f'<path d="M{x} {y:.0f}v{hgt}" stroke="{BOARD_LINE}" stroke-width="3"/>')
        doc.add(f'<path d="M0 {y + 5:.0f}H{W}" stroke="{BOARD[2]}" stroke-width="3" opacity="0.6"/>')
        y += hgt
        k += 1
    # a shadow along the skirting and a runner rug under the walk line
    doc.add(f'<rect y="{top:.0f}" width="{W}" height="18" fill="{OUT}" opacity="0.15"/>')
    ry = PY(FLOOR_Y) - 50
    rug = f"M{PX(-290):.0f} {ry:.0f}H{PX(120):.0f}L{PX(140):.0f} {ry + 100:.0f}H{PX(-310):.0f}Z"
    doc.add(sh(doc, rug, RUG, 4, depth=10, sliver=0, stroke="#6a2e2e"))
    doc.add(f'<path d="M{PX(-284):.0f} {ry + 18:.0f}H{PX(116):.0f}M{PX(-300):.0f} {ry + 82:.0f}H{PX(132):.0f}" '
            f'stroke="#e0a070" stroke-width="6" stroke-dasharray="26 14"/>')
    for i in range(24):
        x = PX(-300) + i * 56
        doc.add(line(f"M{x:.0f} {ry + 100:.0f}v12", 4, "#8a3e3a"))


def window(doc):
    """A night window on the upper left: the room's key light."""
    x0, y0, w, h = 60, 70, 300, 330
    doc.add(f'<rect x="{x0 - 24}" y="{y0 - 24}" width="{w + 48}" height="{h + 48}" rx="10" fill="{WOOD[1]}" stroke="{SHELF_LINE}" stroke-width="4"/>')
    sky = doc.linear([(0, NIGHT["sky_top"]), (1, NIGHT["sky_bottom"])])
    doc.add(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{sky}"/>')
    doc.add(f'<path d="{circle_d(x0 + 90, y0 + 90, 34)}" fill="{NIGHT["moon"]}"/>')
    for sx, sy in ((220, 60), (260, 150), (150, 200), (40, 40), (280, 250)):
        doc.add(f'<path d="{circle_d(x0 + sx, y0 + sy, 3)}" fill="#fffaf0"/>')
    doc.add(f'<path d="M{x0} {y0 + h}V{y0 + 230}Q{x0 + 60} {y0 + 190} {x0 + 120} {y0 + 240}Q{x0 + 200} {y0 + 180} {x0 + w} '
            f'{y0 + 220}V{y0 + h}Z" fill="{NIGHT["mid"]}"/>')
    doc.add(f'<path d="M{x0 + w / 2} {y0}V{y0 + h}M{x0} {y0 + h / 2}H{x0 + w}" stroke="{WOOD[1]}" stroke-width="14"/>')
    doc.add(f'<rect x="{x0 - 34}" y="{y0 + h + 14}" width="{w + 68}" height="22" rx="4" fill="{WOOD[0]}" stroke="{SHELF_LINE}" stroke-width="4"/>')
    # the curtains, gathered to the sides
    for side in (-1, 1):
        cx = x0 - 20 if side < 0 else x0 + w + 20
        d = (f"M{cx - 50 * side:.0f} 40Q{cx + 40 * side:.0f} 40 {cx + 20 * side:.0f} 200Q{cx + 10 * side:.0f} 300 {cx + 50 * side:.0f} {y0 + h + 60}"
             f"H{cx - 40 * side:.0f}Q{cx - 60 * side:.0f} 200 {cx - 50 * side:.0f} 40Z")
        doc.add(sh(doc, d, ("#9a5a6a", "#7a4254", "#b87888"), 4, depth=10, sliver=0, stroke="#5a3040"))
    doc.add(f'<rect x="{x0 - 90}" y="30" width="{w + 180}" height="14" rx="7" fill="{BRASS[1]}" stroke="{SHELF_LINE}" stroke-width="3"/>')
    # moonlight falling into the room
    doc.add(f'<path d="M{x0} {y0 + h}L{x0 + w} {y0 + h}L{x0 + w + 420} {PY(BACK_Y) + 40:.0f}L{x0 + 180} {PY(BACK_Y) + 40:.0f}Z" '
            f'fill="#f0f4ff" opacity="0.07"/>')


def doorway(doc):
    """The way out to the right: an open doorway into the dim hall."""
    x0 = PX(284)
    doc.add(f'<rect x="{x0:.0f}" y="60" width="{W - x0 + 10:.0f}" height="{PY(BACK_Y) - 60:.0f}" fill="#5a4656"/>')
    doc.add(f'<path d="M{x0 + 40:.0f} {PY(BACK_Y):.0f}L{x0 + 10:.0f} {PY(FLOOR_Y) + 40:.0f}H{W + 10}V{PY(BACK_Y):.0f}Z" fill="#6a5060"/>')
    doc.add(sh(doc, f"M{x0 - 40:.0f} 40H{x0 + 6:.0f}V{PY(BACK_Y) + 6:.0f}H{x0 - 40:.0f}Z", WOOD, 4, depth=10, sliver=4, stroke=SHELF_LINE))
    doc.add(sh(doc, f"M{x0 - 60:.0f} 14H{W + 10}V60H{x0 - 60:.0f}Z", WOOD, 4, depth=10, sliver=4, stroke=SHELF_LINE))


def decorations(doc):
    # a framed picture of a mountain above the upper shelf
    fx, fy = PX(175) - 130, 90
    doc.add(f'<rect x="{fx + 14}" y="{fy + 14}" width="260" height="190" fill="{OUT}" opacity="0.18"/>')
    doc.add(f'<rect x="{fx}" y="{fy}" width="260" height="190" rx="6" fill="{BRASS[1]}" stroke="{SHELF_LINE}" stroke-width="4"/>')
    doc.add(f'<rect x="{fx + 20}" y="{fy + 20}" width="220" height="150" fill="#b8d4d8"/>')
    doc.add(f'<path d="M{fx + 20} {fy + 170}L{fx + 100} {fy + 60}L{fx + 150} {fy + 120}L{fx + 190} {fy + 80}L{fx + 240} {fy + 150}V{fy + 170}Z" fill="#7a9a8a"/>'
            f'<path d="M{fx + 84} {fy + 82}L{fx + 100} {fy + 60}L{fx + 116} {fy + 82}Z" fill="#f4f0ea"/>')
    # books and a little plant on the left shelf
    sx, sy = PX(-255), PY(-28) - 6
    for i, (w, h, c) in enumerate(((22, 80, "#6a7a9a"), (18, 92, "#8e5a6a"), (26, 74, "#7a8a5a"), (20, 86, "#a0804a"))):
        x = sx - 130 + i * 30
        doc.add(f'<rect x="{x:.0f}" y="{sy - h:.0f}" width="{w}" height="{h}" rx="3" fill="{c}" stroke="{SHELF_LINE}" stroke-width="3"/>')
    doc.add(f'<path d="M{sx + 40:.0f} {sy:.0f}l6 -44h52l6 44Z" fill="#b8664a" stroke="{SHELF_LINE}" stroke-width="3"/>')
    for a in (-40, -10, 20, 50):
        r = math.radians(a - 90)
        doc.add(f'<path d="M{sx + 70:.0f} {sy - 44:.0f}q{math.cos(r) * 30:.0f} {math.sin(r) * 60 - 10:.0f} {math.cos(r) * 56:.0f} '
                f'{math.sin(r) * 70:.0f}" fill="none" stroke="#5e8a4a" stroke-width="10" stroke-linecap="round"/>')
    # hooks for the stand's shadow side: a mat by the door and an umbrella stand by the wall
    ux = PX(262)
    doc.add(f'<path d="M{ux - 36:.0f} {PY(BACK_Y) + 14:.0f}V{PY(BACK_Y) - 110:.0f}H{ux + 36:.0f}V{PY(BACK_Y) + 14:.0f}Z" fill="#7a8a9a" stroke="{SHELF_LINE}" stroke-width="4"/>'
            f'<path d="M{ux - 10:.0f} {PY(BACK_Y) - 110:.0f}V{PY(BACK_Y) - 220:.0f}q0 -24 20 -24" fill="none" stroke="#3a2e3e" stroke-width="8" stroke-linecap="round"/>')


def background():
    doc = Doc(W, H)
    wall(doc)
    wainscot(doc)
    window(doc)
    doorway(doc)
    decorations(doc)
    floor(doc)
    for cx, top, width in SHELVES:
        shelf(doc, cx, top, width)
    # hidden guides: the walk line, the shelves' tops and the pockets
    g = [f'<path d="M0 {PY(FLOOR_Y):.0f}H{W}" stroke="#ff00aa" stroke-width="3"/>']
    for cx, top, width in SHELVES:
        g.append(f'<path d="M{PX(cx - width / 2):.0f} {PY(top):.0f}H{PX(cx + width / 2):.0f}" stroke="#ff00aa" stroke-width="3"/>')
    for x, y in POCKETS:
        g.append(f'<path d="{circle_d(PX(x), PY(y), 8)}" fill="#ff00aa"/>')
    doc.add('<g id="guides" display="none">' + "".join(g) + "</g>")
    doc.write("images/new_scene5/tlo.jpg.svg")


def frame():
    doc = Doc(W, H)
    v = "#24141c"
    # shown at 1.5 s, so a screen of 480 by 320 units sees about the middle half of it: the
    # darkening starts inside that part and reaches the screen's corners
    vig = doc.radial([(0, v, 0), (0.45, v, 0), (0.75, v, 0.3), (1, v, 0.7)], r=0.5)
    doc.add(f'<rect width="{W}" height="{H}" fill="{vig}"/>')
    doc.write("images/new_scene5/ramka.svg")


# ====================================================================== coat stand, coats, pockets
STAND_X, STAND_Y = -62, 38
LEG_Y = 47
LEG_W, LEG_H = 130, 770
STAND_W, STAND_H = 800, 760
POCKETS = ((-122, 75), (-77, 75), (-37, 75), (5, 73))
RAIL_Y = PY(-68)


def stand():
    """stojak_z_wieszakami.png: the top rail between the legs, two hangers and their coats, a
    scarf; drawn in background px and moved onto the picture's canvas."""
    doc = Doc(STAND_W, STAND_H)
    ox, oy = PX(STAND_X) - STAND_W / 2, PY(STAND_Y) - STAND_H / 2
    doc.add(f'<g transform="translate({-ox:.1f} {-oy:.1f})">')
    lx, rx = PX(-166), PX(47)
    doc.add(sh(doc, rrect_d(lx - 10, RAIL_Y - 14, rx - lx + 20, 28, 12), WOOD, 4, depth=8, sliver=3, stroke=SHELF_LINE))
    # the low rail for the shoes' shadow and stiffness
    doc.add(sh(doc, rrect_d(lx, PY(150) - 8, rx - lx, 18, 8), WOOD, 4, depth=6, sliver=0, stroke=SHELF_LINE))
    coat(doc, PX(-100), COAT_A, COAT_A_LINE, 990, collar="#2a4a56")
    coat(doc, PX(-16), COAT_B, COAT_B_LINE, 1004, collar="#7a5430")
    # a striped scarf over the rail next to the left leg
    sx = lx + 52
    sc = f"M{sx - 18:.0f} {RAIL_Y - 16:.0f}H{sx + 18:.0f}L{sx + 22:.0f} {RAIL_Y + 250:.0f}H{sx - 14:.0f}Z"
    doc.add(sh(doc, sc, ("#d8453b", "#a9302d", "#ef6f5f"), 4, depth=8, sliver=0, stroke="#6a2020"))
    for k in range(1, 6):
        y = RAIL_Y + k * 44
        doc.add(f'<path d="M{sx - 17 + k * 0.6:.1f} {y:.0f}h{35:.0f}v14h-35z" fill="#f6f0e3"/>')
    doc.add(line(f"M{sx - 12:.0f} {RAIL_Y + 252:.0f}v20M{sx:.0f} {RAIL_Y + 252:.0f}v24M{sx + 14:.0f} {RAIL_Y + 252:.0f}v20", 5, "#a9302d"))
    doc.add("</g>")
    doc.write("images/new_scene5/stojak_z_wieszakami.svg")


def coat(doc, cx, col, dark, hem, collar):
    top = RAIL_Y + 10
    # the hanger's hook over the rail
    doc.add(line(f"M{cx:.0f} {top + 24:.0f}V{top - 6:.0f}Q{cx:.0f} {top - 30:.0f} {cx - 20:.0f} {top - 26:.0f}", 6, "#5a5a6e"))
    body = (f"M{cx - 70:.0f} {top + 30:.0f}Q{cx:.0f} {top + 6:.0f} {cx + 70:.0f} {top + 30:.0f}"
            f"L{cx + 118:.0f} {top + 90:.0f}L{cx + 132:.0f} {hem:.0f}Q{cx:.0f} {hem + 18:.0f} {cx - 132:.0f} {hem:.0f}"
            f"L{cx - 118:.0f} {top + 90:.0f}Z")
    doc.add(sh(doc, body, col, 4, depth=18, sliver=5, stroke=dark))
    # the opening, the buttons and a belt
    doc.add(line(f"M{cx + 6:.0f} {top + 40:.0f}L{cx + 10:.0f} {hem + 6:.0f}", 5, dark))
    for k in range(4):
        doc.add(f'<path d="{circle_d(cx - 12, top + 130 + k * 90, 8)}" fill="{dark}"/>')
    doc.add(f'<path d="M{cx - 122:.0f} {top + 250:.0f}Q{cx:.0f} {top + 262:.0f} {cx + 124:.0f} {top + 250:.0f}V{top + 276:.0f}'
            f'Q{cx:.0f} {top + 288:.0f} {cx - 122:.0f} {top + 276:.0f}Z" fill="{col[1]}" stroke="{dark}" stroke-width="4"/>')
    # collar and lapels
    lap = (f"M{cx - 70:.0f} {top + 30:.0f}Q{cx:.0f} {top + 6:.0f} {cx + 70:.0f} {top + 30:.0f}L{cx + 40:.0f} {top + 150:.0f}"
           f"L{cx + 6:.0f} {top + 60:.0f}L{cx - 34:.0f} {top + 150:.0f}Z")
    doc.add(sh(doc, lap, (collar, dark, col[2]), 4, depth=8, sliver=3, stroke=dark))
    # the sleeves hang down the sides to the pockets
    for side in (-1, 1):
        x = cx + 112 * side
        sl = (f"M{x - 14 * side:.0f} {top + 80:.0f}Q{x + 26 * side:.0f} {top + 200:.0f} {x + 18 * side:.0f} {top + 380:.0f}"
              f"H{x - 26 * side:.0f}Q{x - 30 * side:.0f} {top + 220:.0f} {x - 38 * side:.0f} {top + 120:.0f}Z")
        doc.add(sh(doc, sl, col, 4, depth=10, sliver=0, stroke=dark))
        doc.add(line(f"M{x + 18 * side:.0f} {top + 352:.0f}H{x - 26 * side:.0f}", 5, dark))


def leg(name, outline, stroke):
    doc = Doc(LEG_W, LEG_H)
    c = LEG_W / 2
    foot = f"M{c - 60} {LEG_H - 6}Q{c - 58} {LEG_H - 40} {c - 14} {LEG_H - 56}H{c + 14}Q{c + 58} {LEG_H - 40} {c + 60} {LEG_H - 6}Z"
    doc.add(soft_shadow(doc, c + 6, LEG_H - 8, 62, 7))
    # a slim pole: the floor tube at cx + 40 stands just left of the right leg and must show
    pole = f"M{c - 10} 40H{c + 10}V{LEG_H - 40}H{c - 10}Z"
    doc.add(sh(doc, pole, WOOD, outline, depth=7, sliver=3, stroke=stroke))
    for y in (220, 480):
        doc.add(sh(doc, rrect_d(c - 18, y, 36, 22, 9), WOOD, outline, depth=6, sliver=3, stroke=stroke))
    doc.add(sh(doc, foot, WOOD, outline, depth=10, sliver=4, stroke=stroke))
    doc.add(sh(doc, circle_d(c, 30, 26), WOOD, outline, depth=10, sliver=4, stroke=stroke))
    doc.write(f"images/new_scene5/{name}.svg")


# pocket picture: 124 x 172 px, its centre 12 units (37.5 px) below the pocket's centre
PK_W, PK_H = 124, 172
PK_OPEN = PK_H / 2 - 12 / S - 3     # the opening's y on the canvas: just below the pocket centre


def pocket_shape(doc, col, dark, tilt):
    c = PK_W / 2
    t = PK_OPEN
    d = (f"M{c - 52} {t + tilt}Q{c} {t + 10} {c + 52} {t - tilt}L{c + 46} {t + 70}Q{c} {t + 86} {c - 46} {t + 70}Z")
    doc.add(sh(doc, d, col, 5, depth=10, sliver=4))
    doc.add(line(f"M{c - 44} {t + 12 + tilt}Q{c} {t + 20} {c + 44} {t + 12 - tilt}", 3, dark, 0.8))
    doc.add(f'<path d="M{c - 40} {t + 64}Q{c} {t + 78} {c + 40} {t + 64}" fill="none" stroke="{dark}" stroke-width="3" '
            f'stroke-dasharray="8 6" opacity="0.8"/>')


def tube_in_pocket(doc, coloring):
    c = PK_W / 2
    base, shade, hi = LIQUID[coloring]
    top, bottom = 4, PK_OPEN + 16
    glass = f"M{c - 16} {top + 10}H{c + 16}V{bottom}H{c - 16}Z"
    doc.add(doc.shape(glass, GLASS[0], GLASS[1], None, 0, depth=5))
    doc.add(doc.shape(f"M{c - 16} {top + 22}H{c + 16}V{bottom}H{c - 16}Z", base, shade, hi, 0, depth=6, sliver=3))
    doc.add(line(f"M{c - 7} {top + 18}V{bottom - 6}", 4, "#ffffff", 0.8))
    doc.add(f'<path d="{glass}" fill="none" stroke="{OUT}" stroke-width="5"/>')
    doc.add(sh(doc, rrect_d(c - 20, top, 40, 18, 6), CORK, 5, depth=4, sliver=2))


def pockets():
    for n, (x, y) in enumerate(POCKETS, start=1):
        col, dark = (COAT_A, COAT_A_LINE) if n <= 2 else (COAT_B, COAT_B_LINE)
        pcol = (col[2], col[0], col[2]) if n <= 2 else (col[2], col[0], "#e8c48a")
        tilt = 4 if n % 2 else -4
        doc = Doc(PK_W, PK_H)
        pocket_shape(doc, pcol, dark, tilt)
        doc.write(f"images/new_scene5/kieszen{n}.svg")
        for coloring in LIQUID:
            doc = Doc(PK_W, PK_H)
            tube_in_pocket(doc, coloring)
            pocket_shape(doc, pcol, dark, tilt)
            doc.write(f"images/new_scene5/kieszen{n}_{coloring}.svg")


# ====================================================================== small things
def hat():
    """kapelusz.png: the professor's bowler on the upper shelf (the close-up item)."""
    doc = Doc(170, 84)
    doc.add(soft_shadow(doc, 88, 76, 74, 6))
    crown = "M40 60C38 20 58 6 86 6C114 6 132 20 130 60Z"
    brim = "M8 62Q10 50 40 52H130Q160 50 162 62Q160 76 85 76Q10 76 8 62Z"
    col = ("#5a4a6e", "#42365a", "#7a6a90")
    doc.add(sh(doc, brim, col, 5, depth=6, sliver=3))
    doc.add(sh(doc, crown, col, 5, depth=12, sliver=5))
    doc.add(f'<path d="M40 44H130V58H40Z" fill="#a9302d" stroke="{OUT}" stroke-width="4"/>')
    # a white card peeks out of the band: something is written inside
    doc.add(f'<path d="M112 44l10 -20l14 6l-8 16Z" fill="#fffaf0" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    doc.write("images/new_scene5/kapelusz.svg")


def hat2():
    """kapelusz2.png: a straw boater on the middle shelf."""
    doc = Doc(168, 66)
    doc.add(soft_shadow(doc, 86, 58, 74, 6))
    col = ("#e8c878", "#c8a050", "#f6e2a0")
    doc.add(sh(doc, "M6 48Q10 38 40 40H128Q158 38 162 48Q158 60 84 60Q10 60 6 48Z", col, 4, depth=6, sliver=3, stroke="#7a5a28"))
    doc.add(sh(doc, "M42 44V14Q84 4 126 14V44Z", col, 4, depth=10, sliver=4, stroke="#7a5a28"))
    doc.add(f'<path d="M42 28Q84 20 126 28V40Q84 34 42 40Z" fill="#4d8fc4" stroke="#7a5a28" stroke-width="3"/>')
    doc.write("images/new_scene5/kapelusz2.svg")


def gloves():
    """rekawiczki.png: a pair of knitted gloves laid over the middle shelf's front edge (the shelf's
    top 11 px above the picture's middle): the cuffs on the board, the fingers hanging down."""
    doc = Doc(130, 76)
    col = ("#b04a6a", "#8a3452", "#cc6e88")
    line_c = "#5a1e34"
    for dx, tilt in ((8, -8), (58, 6)):
        d = (f"M6 4H46V30Q50 36 46 44L44 66Q44 72 39 72Q34 72 34 66V52L32 70Q31 75 26 75Q21 74 22 68V52L19 68Q18 73 13 72"
             f"Q8 71 9 65L10 48Q2 46 2 38L6 30Z")
        g = f'<g transform="translate({dx} 0) rotate({tilt} 26 20)">'
        doc.add(g + sh(doc, d, col, 4, depth=6, sliver=2, stroke=line_c) + "</g>")
        doc.add(g + f'<path d="M6 18H46" stroke="#f6f0e3" stroke-width="6"/><path d="M6 12H46" stroke="{line_c}" '
                f'stroke-width="2" opacity="0.6"/></g>')
    doc.write("images/new_scene5/rekawiczki.svg")


def shoes():
    """buty.png: the professor's low shoes on the floor, drawn in the lower half of the picture so
    the tube standing in one (at the picture's centre) shows above them."""
    doc = Doc(180, 64)
    doc.add(soft_shadow(doc, 92, 58, 84, 6))
    col = ("#6a4330", "#4e2f24", "#8a5a40")
    for dx, k in ((34, 0.92), (0, 1.0)):
        d = (f"M{20 + dx} 54V40Q{22 + dx} 32 {36 + dx} 32H{66 + dx}Q{76 + dx} 38 {98 + dx} 40Q{136 + dx * k} 42 {140 + dx * k} 52"
             f"Q{140 + dx * k} 58 {128 + dx * k} 58H{26 + dx}Q{20 + dx} 58 {20 + dx} 54Z")
        doc.add(sh(doc, d, col, 4, depth=6, sliver=3, stroke="#2e1a14"))
        doc.add(f'<path d="M{22 + dx} 56H{138 + dx * k}" stroke="#2e1a14" stroke-width="4"/>')
        doc.add(line(f"M{68 + dx} 36Q{78 + dx} 42 {94 + dx} 42M{78 + dx} 38l5 -5M{86 + dx} 40l5 -5", 3, "#f4e8d0"))
    doc.write("images/new_scene5/buty.svg")


def can():
    """puszka.png: a tin of food on the middle shelf."""
    doc = Doc(72, 82)
    doc.add(soft_shadow(doc, 38, 74, 32, 5))
    doc.add(sh(doc, "M8 14H64V66A28 9 0 0 1 8 66Z", STEEL, 5, depth=8, sliver=3))
    doc.add(doc.shape("M8 28H64V58H8Z", "#d8453b", "#a9302d", None, 4, depth=8))
    doc.add(f'<path d="M28 44l8 -9 8 9 -8 9z" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="3"/>')
    doc.add(doc.shape(ellipse_d(36, 14, 28, 9), "#dfe4ec", "#a8b0c0", None, 5, depth=3))
    doc.add(f'<ellipse cx="36" cy="14" rx="18" ry="5" fill="none" stroke="#8a92a4" stroke-width="3"/>')
    doc.write("images/new_scene5/puszka.svg")


# ====================================================================== suitcase and tools
CASE_W, CASE_H = 281, 156     # the shut suitcase; the open one shares its bottom and right edges
OPEN_W, OPEN_H = 356, 312


def case_body(doc, x, y):
    """The lower half of the suitcase, its front; (x, y) its top left."""
    doc.add(sh(doc, rrect_d(x, y, CASE_W - 10, 70, 12), LEATHER, 5, depth=12, sliver=4))
    for cx in (x + 14, x + CASE_W - 24):
        doc.add(sh(doc, rrect_d(cx - 10, y + 40, 20, 30, 5), BRASS, 4, depth=4, sliver=2))


def suitcase():
    """walizka.png: shut, the handle on top and the three-wheel lock on the front."""
    doc = Doc(CASE_W, CASE_H)
    doc.add(soft_shadow(doc, CASE_W / 2 + 6, CASE_H - 8, CASE_W / 2 - 10, 8))
    doc.add(sh(doc, "M104 40V22Q104 8 118 8H162Q176 8 176 22V40H162V24H118V40Z", ("#5a3420", "#3e2416", "#7a4a30"), 5, depth=4, sliver=2))
    doc.add(sh(doc, rrect_d(6, 34, CASE_W - 12, CASE_H - 46, 16), LEATHER, 5, depth=14, sliver=5))
    doc.add(f'<path d="M8 78H{CASE_W - 8}" stroke="{OUT}" stroke-width="4"/>')
    doc.add(line(f"M20 48H{CASE_W - 20}M20 {CASE_H - 24}H{CASE_W - 20}", 3, "#c98a5a", 0.7))
    for cx in (60, CASE_W - 60):
        doc.add(sh(doc, rrect_d(cx - 12, 30, 24, 40, 5), BRASS, 4, depth=4, sliver=2))
    # the combination lock: a brass plate with three wheels
    doc.add(sh(doc, rrect_d(CASE_W / 2 - 38, 62, 76, 34, 7), BRASS, 4, depth=5, sliver=2))
    for k in range(3):
        doc.add(f'<rect x="{CASE_W / 2 - 30 + k * 22:.0f}" y="68" width="16" height="22" rx="3" fill="#fffaf0" stroke="{OUT}" stroke-width="3"/>')
    for cx in (16, CASE_W - 16):
        doc.add(sh(doc, rrect_d(cx - 12, CASE_H - 36, 24, 26, 6), BRASS, 4, depth=4, sliver=2))
    doc.write("images/new_scene5/walizka.svg")


def suitcase_open():
    """walizka_otwarta.png: the lid up against the wall behind, the tray open (the tools lie on it).
    Drawn at (-12, -25) units from the shut one, so their bottom and right edges meet."""
    doc = Doc(OPEN_W, OPEN_H)
    x0, y0 = OPEN_W - CASE_W, OPEN_H - CASE_H      # the shut suitcase's top left on this canvas
    doc.add(soft_shadow(doc, x0 + CASE_W / 2 + 6, OPEN_H - 8, CASE_W / 2 - 10, 8))
    # the lid, tipped back and leaning left, its lining showing
    lid = f"M{x0 + 8} {y0 + 44}L{x0 - 60} 14Q{x0 - 62} 4 {x0 - 50} 4H{x0 + CASE_W - 90}Q{x0 + CASE_W - 78} 4 {x0 + CASE_W - 72} 14L{x0 + CASE_W - 8} {y0 + 44}Z"
    doc.add(sh(doc, lid, LEATHER, 5, depth=12, sliver=4))
    lining = f"M{x0 + 30} {y0 + 34}L{x0 - 30} 24H{x0 + CASE_W - 96}L{x0 + CASE_W - 30} {y0 + 34}Z"
    doc.add(sh(doc, lining, ("#c97a6a", "#a85e52", "#e09a88"), 4, depth=8, sliver=0))
    doc.add(line(f"M{x0 - 10} 64H{x0 + CASE_W - 86}", 4, "#a85e52"))
    # the tray's inside and its front
    doc.add(f'<path d="M{x0 + 10} {y0 + 60}L{x0 + 30} {y0 + 40}H{x0 + CASE_W - 30}L{x0 + CASE_W - 10} {y0 + 60}Z" fill="#6a3428" stroke="{OUT}" stroke-width="4"/>')
    case_body(doc, x0 + 5, y0 + 60)
    doc.add(sh(doc, rrect_d(x0 + CASE_W / 2 - 38, y0 + 66, 76, 24, 6), BRASS, 4, depth=4, sliver=2))
    doc.write("images/new_scene5/walizka_otwarta.svg")


def tools():
    """narzedzia.png: the can opener and a screwdriver lying across the open tray (shown at 0.55 s)."""
    doc = Doc(260, 130)
    red = ("#d8453b", "#a9302d", "#ef6f5f")
    blue = ("#4d8fc4", "#3a6a9e", "#7ab4de")
    doc.add('<g transform="rotate(-12 130 65)">')
    doc.add(sh(doc, rrect_d(20, 70, 120, 34, 16), red, 8, depth=8, sliver=3))
    doc.add(sh(doc, "M136 76H200Q226 62 238 74Q240 88 222 94Q206 98 200 92H136Z", STEEL, 8, depth=6, sliver=3))
    doc.add(f'<path d="{circle_d(214, 80, 7)}" fill="{OUT}"/><path d="{circle_d(44, 87, 6)}" fill="{OUT}"/>')
    doc.add("</g>")
    doc.add('<g transform="rotate(14 130 65)">')
    doc.add(sh(doc, "M120 32H236V44H120Z", STEEL, 8, depth=4, sliver=2))
    doc.add(sh(doc, rrect_d(30, 20, 100, 36, 16), blue, 8, depth=8, sliver=3))
    doc.add(line("M52 30V46M74 30V46M96 30V46", 4, "#3a6a9e"))
    doc.add("</g>")
    doc.write("images/new_scene5/narzedzia.svg")


# ====================================================================== cat cage
CAGE_L, CAGE_R = 110, 250      # units from the centre
CAGE_T, CAGE_B = 45, 155
CAGE_CX, CAGE_CY = 180, 100
OPEN_CX = 205
DOOR_CX, DOOR_CY = 185, 106
DOOR_W, DOOR_H = 130 / S, 90 / S
BAR = ("#8a92a4", "#5e6478", "#c9cfdb")


def cage_frame(doc, ox, oy):
    """The cage without its door, in background px moved by (ox, oy)."""
    l, r, t, b = PX(CAGE_L) - ox, PX(CAGE_R) - ox, PY(CAGE_T) - oy, PY(CAGE_B) - oy
    doc.add(soft_shadow(doc, (l + r) / 2 + 10, b - 4, (r - l) / 2, 10))
    # the back: bars on a soft shadow, then the base tray, the posts and the roof
    doc.add(f'<rect x="{l + 20:.0f}" y="{t + 40:.0f}" width="{r - l - 40:.0f}" height="{b - t - 80:.0f}" fill="{OUT}" opacity="0.12"/>')
    for k in range(1, 12):
        x = l + k * (r - l) / 12
        doc.add(line(f"M{x:.0f} {t + 30:.0f}V{b - 40:.0f}", 6, BAR[1]))
    doc.add(line(f"M{l + 20:.0f} {(t + b) / 2:.0f}H{r - 20:.0f}", 6, BAR[1]))
    doc.add(sh(doc, rrect_d(l - 6, b - 56, r - l + 12, 52, 10), ("#4d8fc4", "#3a6a9e", "#7ab4de"), 5, depth=10, sliver=4))
    doc.add(f'<path d="M{l + 10:.0f} {b - 40:.0f}H{r - 10:.0f}" stroke="{OUT}" stroke-width="3" opacity="0.5"/>')
    for x in (l + 4, r - 24):
        doc.add(sh(doc, rrect_d(x, t + 20, 20, b - t - 70, 8), BAR, 5, depth=5, sliver=2))
    doc.add(sh(doc, f"M{l - 10:.0f} {t + 40:.0f}Q{(l + r) / 2:.0f} {t - 10:.0f} {r + 10:.0f} {t + 40:.0f}V{t + 56:.0f}H{l - 10:.0f}Z",
               ("#4d8fc4", "#3a6a9e", "#7ab4de"), 5, depth=8, sliver=4))
    doc.add(sh(doc, f"M{(l + r) / 2 - 40:.0f} {t + 18:.0f}V{t:.0f}Q{(l + r) / 2:.0f} {t - 20:.0f} {(l + r) / 2 + 40:.0f} {t:.0f}V{t + 18:.0f}H{(l + r) / 2 + 26:.0f}V{t + 6:.0f}"
               f"Q{(l + r) / 2:.0f} {t - 6:.0f} {(l + r) / 2 - 26:.0f} {t + 6:.0f}V{t + 18:.0f}Z", BAR, 4, depth=4, sliver=2))


def door_drawing(doc, x, y, w, h):
    """The door's front: a frame with bars and a latch; (x, y) its top left."""
    frame = rrect_d(x, y, w, h, 14) + rrect_d(x + 18, y + 18, w - 36, h - 36, 8)
    doc.add(f'<path d="{frame}" fill-rule="evenodd" fill="{BAR[0]}" stroke="{OUT}" stroke-width="5"/>')
    n = max(2, int(w // 42))
    for k in range(1, n):
        bx = x + k * w / n
        doc.add(line(f"M{bx:.0f} {y + 16:.0f}V{y + h - 16:.0f}", 12, OUT))
        doc.add(line(f"M{bx:.0f} {y + 16:.0f}V{y + h - 16:.0f}", 6, BAR[2]))
    doc.add(f'<path d="M{x + 12:.0f} {y + 10:.0f}H{x + w - 24:.0f}" stroke="{BAR[2]}" stroke-width="4" stroke-linecap="round"/>')


def cage():
    w, h = (CAGE_R - CAGE_L) / S + 40, (CAGE_B - CAGE_T) / S + 40
    # the closed cage's canvas is centred at (CAGE_CX, CAGE_CY)
    doc = Doc(round(w), round(h))
    cage_frame(doc, PX(CAGE_CX) - w / 2, PY(CAGE_CY) - h / 2)
    doc.write("images/new_scene5/klatka_bez_drzwi.svg")
    # the open cage: the same cage, its door swung out to the right
    ow = 2 * (PX(OPEN_CX) - (PX(CAGE_CX) - w / 2))
    doc = Doc(round(ow), round(h))
    ox, oy = PX(OPEN_CX) - ow / 2, PY(CAGE_CY) - h / 2
    cage_frame(doc, ox, oy)
    dx, dy = PX(DOOR_CX) - ox + DOOR_W / 2, PY(DOOR_CY) - oy - DOOR_H / 2
    doc.add(f'<g transform="translate({dx:.1f} {dy:.1f}) skewY(14) scale(0.4 1)">')
    door_drawing(doc, 0, 0, DOOR_W, DOOR_H)
    doc.add("</g>")
    doc.write("images/new_scene5/klatka_otwarta.svg")
    # the door itself: a frame with bars and a latch
    doc = Doc(round(DOOR_W) + 10, round(DOOR_H) + 10)
    door_drawing(doc, 5, 5, DOOR_W, DOOR_H)
    doc.add(sh(doc, rrect_d(18, DOOR_H / 2 - 16, 30, 40, 8), BRASS, 5, depth=4, sliver=2))
    doc.write("images/new_scene5/drzwiczki.svg")


# ====================================================================== test tubes (scale 0.3)
T = 0.3


def test_tube(name, coloring, box):
    """A tube drawn on the body polygon's box (units, about the picture's centre)."""
    x0, y0, x1, y1 = box
    m = 8
    w = 2 * (max(-x0, x1) / T + m)
    h = 2 * (max(-y0, y1) / T + m)
    doc = Doc(round(w), round(h))
    l, r, t, b = w / 2 + x0 / T, w / 2 + x1 / T, h / 2 + y0 / T, h / 2 + y1 / T
    base, shade, hi = LIQUID[coloring]
    rad = (r - l) / 2
    if r - l > 40:
        # the wide flask: a round belly under a neck
        neck = (r - l) * 0.36
        c = (l + r) / 2
        glass = (f"M{c - neck / 2:.1f} {t + 12:.1f}V{t + (b - t) * 0.38:.1f}Q{l:.1f} {t + (b - t) * 0.5:.1f} {l:.1f} {b - rad:.1f}"
                 f"A{rad:.1f} {rad * 0.8:.1f} 0 0 0 {r:.1f} {b - rad:.1f}Q{r:.1f} {t + (b - t) * 0.5:.1f} {c + neck / 2:.1f} {t + (b - t) * 0.38:.1f}"
                 f"V{t + 12:.1f}Z")
        liquid = f"M{l:.1f} {b - rad:.1f}Q{c:.1f} {b - rad - 14:.1f} {r:.1f} {b - rad:.1f}A{rad:.1f} {rad * 0.8:.1f} 0 0 1 {l:.1f} {b - rad:.1f}Z"
        cork = rrect_d(c - neck / 2 - 4, t, neck + 8, 16, 5)
    else:
        glass = f"M{l:.1f} {t + 10:.1f}H{r:.1f}V{b - rad:.1f}A{rad:.1f} {rad:.1f} 0 0 1 {l:.1f} {b - rad:.1f}Z"
        liquid = f"M{l:.1f} {t + (b - t) * 0.42:.1f}H{r:.1f}V{b - rad:.1f}A{rad:.1f} {rad:.1f} 0 0 1 {l:.1f} {b - rad:.1f}Z"
        cork = rrect_d(l - 3, t, r - l + 6, 16, 5)
    doc.add(doc.shape(glass, GLASS[0], GLASS[1], None, 0, depth=5))
    doc.add(doc.shape(liquid, base, shade, hi, 0, depth=5, sliver=2))
    doc.add(line(f"M{l + 6:.1f} {t + 22:.1f}V{b - rad - 4:.1f}", 4, "#ffffff", 0.8))
    doc.add(f'<path d="{glass}" fill="none" stroke="{OUT}" stroke-width="4.5" stroke-linejoin="round"/>')
    doc.add(sh(doc, cork, CORK, 4.5, depth=3, sliver=2))
    doc.write(f"images/new_scene5/{name}.svg")


def tubes():
    test_tube("probowka1", 3, (-4, -14, 3, 13))
    test_tube("probowka2", 2, (-4, -14, 3, 13))
    test_tube("probowka3", 4, (-12, -14, 4, 8))


# ====================================================================== wall clock (scale s)
CLOCK_W, CLOCK_H = 240, 330
FACE = (CLOCK_W / 2 - 10, CLOCK_H / 2 + 15)   # the hands' pivot: (-10, 15) from the centre


def clock():
    doc = Doc(CLOCK_W, CLOCK_H)
    fx, fy = FACE
    # the clock's shadow on the wall, down and right of it
    body = (f"M{fx - 84} {fy + 120}V{fy - 60}L{fx} {fy - 160}L{fx + 84} {fy - 60}V{fy + 120}Q{fx} {fy + 140} {fx - 84} {fy + 120}Z")
    doc.add(f'<path d="{body}" transform="translate(16 12)" fill="{OUT}" opacity="0.2"/>')
    doc.add(sh(doc, body, WOOD, 5, depth=14, sliver=5))
    doc.add(sh(doc, f"M{fx - 100} {fy - 52}L{fx} {fy - 170}L{fx + 100} {fy - 52}L{fx + 88} {fy - 40}L{fx} {fy - 142}L{fx - 88} {fy - 40}Z",
               ("#7a3b45", "#5a2a36", "#9a5058"), 5, depth=6, sliver=3))
    doc.add(f'<path d="{circle_d(fx, fy - 110, 14)}" fill="#3a2a30" stroke="{OUT}" stroke-width="4"/>')
    doc.add(sh(doc, circle_d(fx, fy, 72), BRASS, 5, depth=8, sliver=3))
    doc.add(doc.shape(circle_d(fx, fy, 58), "#fbf4e2", "#e8dcc0", None, 4, depth=6))
    for k in range(12):
        a = math.radians(k * 30)
        r0, r1 = (42, 54) if k % 3 == 0 else (47, 54)
        doc.add(line(f"M{fx + r0 * math.sin(a):.1f} {fy - r0 * math.cos(a):.1f}L{fx + r1 * math.sin(a):.1f} {fy - r1 * math.cos(a):.1f}",
                     6 if k % 3 == 0 else 4))
    # a little door under the dial for the weights' chains
    doc.add(f'<rect x="{fx - 30}" y="{fy + 84}" width="60" height="34" rx="6" fill="{WOOD[1]}" stroke="{OUT}" stroke-width="4"/>')
    doc.write("images/new_scene5/zegar/zegar.svg")
    # the hands: the long one points up with its pivot at (0.5, 0.9); the short one is drawn
    # turned 30 degrees right, pivot at (0.29, 0.79), which its angle offset of -30 turns back up
    doc = Doc(16, 72)
    doc.add(f'<path d="M8 2L13 58V66H3V58Z" fill="{OUT}" stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{circle_d(8, 64.8, 6)}" fill="{BRASS[1]}" stroke="{OUT}" stroke-width="2.5"/>')
    doc.write("images/new_scene5/zegar/wskazowka2.svg")
    doc = Doc(40, 56)
    px, py = 0.29 * 40, 0.79 * 56
    doc.add(f'<g transform="rotate(30 {px:.2f} {py:.2f})"><path d="M{px:.2f} {py - 42:.2f}l7 32v14h-14v-14Z" fill="{OUT}" '
            f'stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/></g>'
            f'<path d="{circle_d(px, py, 7)}" fill="{BRASS[1]}" stroke="{OUT}" stroke-width="2.5"/>')
    doc.write("images/new_scene5/zegar/wskazowka1.svg")
    # the cords: a chain from the top at (0.28, 0) with a brass pine-cone weight
    for name, length in (("sznurek1", 250), ("sznurek2", 220)):
        cw = 72
        doc = Doc(cw, length + 90)
        x = 0.28 * cw
        doc.add(f'<path d="M{x:.1f} 0V{length + 4}" stroke="{OUT}" stroke-width="7"/>'
                f'<path d="M{x:.1f} 0V{length + 4}" stroke="#c9a040" stroke-width="3" stroke-dasharray="6 4"/>')
        cone = f"M{x - 14:.1f} {length}H{x + 14:.1f}Q{x + 18:.1f} {length + 60} {x:.1f} {length + 84}Q{x - 18:.1f} {length + 60} {x - 14:.1f} {length}Z"
        doc.add(sh(doc, cone, BRASS, 4, depth=6, sliver=3))
        for k in range(3):
            doc.add(line(f"M{x - 10:.1f} {length + 18 + k * 18}L{x:.1f} {length + 26 + k * 18}L{x + 10:.1f} {length + 18 + k * 18}", 3, BRASS[1]))
        doc.write(f"images/new_scene5/zegar/{name}.svg")


# ====================================================================== the gecko and the fight cloud
def tail():
    """Scene5/ogon.png (scale 0.4): the gecko's tail curling up out of a pocket."""
    doc = Doc(60, 64)
    ol = 5 * S / 0.4
    d = "M22 64V30Q20 8 38 6Q54 6 52 22Q50 32 40 30Q34 28 36 20Q30 22 32 32V64Z"
    doc.add(sh(doc, d, GECKO, ol, depth=5, sliver=2))
    for x, y, r in ((27, 50, 3), (28, 36, 2.6), (42, 12, 2.4)):
        doc.add(f'<path d="{circle_d(x, y, r)}" fill="#f2c94c"/>')
    doc.write("images/Scene5/ogon.svg")


def gecko_drawing(doc, ol):
    """The gecko seen from the side, facing left, in a 200 x 100 design box."""
    for x, k in ((58, -1), (128, 1)):      # far legs
        doc.add(sh(doc, f"M{x} 56L{x - 10 + 6 * k} 78Q{x - 16 + 6 * k} 86 {x - 6 + 6 * k} 86L{x + 8} 82L{x + 10} 58Z",
                   (GECKO[1], "#4a7a24"), ol, depth=3, sliver=0))
    body = "M40 52Q42 34 70 32Q110 28 142 40Q164 48 186 40Q198 36 196 46Q192 58 164 62Q130 70 96 70Q56 72 44 64Z"
    doc.add(sh(doc, body, GECKO, ol, depth=8, sliver=3))
    head = "M4 48Q6 26 30 24Q52 24 60 40Q62 58 40 62Q12 64 4 48Z"
    doc.add(sh(doc, head, GECKO, ol, depth=6, sliver=3))
    for x, y, r in ((90, 44, 5), (118, 46, 4), (72, 52, 3.5), (150, 50, 3.5), (104, 58, 3)):
        doc.add(f'<path d="{circle_d(x, y, r)}" fill="#f2c94c"/>')
    doc.add(f'<path d="{circle_d(30, 34, 11)}" fill="#fffaf0" stroke="{OUT}" stroke-width="{ol * 0.8:.1f}"/>'
            f'<path d="{circle_d(28, 34, 7)}" fill="#f4a92e"/><path d="M26 28Q29 34 26 40" stroke="{OUT}" stroke-width="3" fill="none"/>')
    doc.add(line("M6 50Q20 56 36 52", ol * 0.6))
    for x, k in ((50, -1), (118, 1)):      # near legs
        doc.add(sh(doc, f"M{x} 58L{x - 8 + 6 * k} 82Q{x - 14 + 6 * k} 92 {x - 2 + 6 * k} 92L{x + 12} 86L{x + 14} 60Z", GECKO, ol, depth=3, sliver=0))


def gecko():
    """Scene5/jaszczurka.png: a large picture, shown at 0.012 by the pockets and 0.04 x 0.3 in the
    fight cloud; drawn in a 200 x 100 box and enlarged nine times, its lines thick enough to
    read at about 24 units long."""
    k = 9
    doc = Doc(200 * k, 100 * k)
    doc.add(f'<g transform="scale({k})">')
    gecko_drawing(doc, 12)
    doc.add("</g>")
    doc.write("images/Scene5/jaszczurka.svg")


def cat_flat():
    """Scene5/kot.png: the cat stretched in a pounce for the fight cloud, facing left."""
    doc = Doc(230, 130)
    ol = 5
    for x, y, a in ((150, 82, 30), (60, 80, -30)):
        doc.add(f'<g transform="rotate({a} {x} {y})">' + sh(doc, rrect_d(x - 10, y, 20, 44, 10), (CAT[1], "#76728a"), ol, depth=4, sliver=0) + "</g>")
    doc.add(sh(doc, "M170 60Q200 40 206 14Q212 6 220 12Q222 40 192 72Z", CAT, ol, depth=5, sliver=2))
    doc.add(sh(doc, "M46 56Q60 34 110 36Q160 36 178 56Q180 80 150 86H76Q48 84 46 56Z", CAT, ol, depth=10, sliver=4))
    for x in (100, 124, 148):
        doc.add(line(f"M{x} 40Q{x + 4} 50 {x - 2} 58", 5, CAT[1]))
    doc.add(sh(doc, "M16 40L14 8L36 26Z", CAT, ol, depth=3, sliver=0))
    doc.add(sh(doc, "M46 30L58 4L66 32Z", CAT, ol, depth=3, sliver=0))
    doc.add(sh(doc, ellipse_d(40, 50, 32, 26), CAT, ol, depth=8, sliver=3))
    doc.add(doc.shape(ellipse_d(26, 60, 16, 11), CAT_LIGHT[0], CAT_LIGHT[1], None, 0, depth=3))
    doc.add(f'<path d="M12 52Q18 48 22 54Q18 58 12 52Z" fill="#d46a78" stroke="{OUT}" stroke-width="3"/>')
    doc.add(f'<path d="M28 40Q36 34 44 42" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
    doc.add(line("M20 64Q28 72 36 64", 3))
    for x, y, a in ((56, 88, 50), (128, 88, -40)):
        doc.add(f'<g transform="rotate({a} {x} {y})">' + sh(doc, rrect_d(x - 11, y - 4, 22, 44, 11), CAT, ol, depth=4, sliver=0) + "</g>")
    doc.write("images/Scene5/kot.svg")


def cloud():
    """Scene5/cloud1.png: a ring of dust puffs with stars, open in the middle so the spinning
    fighters show through; shown twice (the second at 0.75) turning opposite ways."""
    n = 320
    doc = Doc(n, n)
    c = n / 2
    puffs = []
    for k in range(9):
        a = math.radians(k * 40 + (12 if k % 2 else 0))
        r = 104 + (8 if k % 3 == 0 else -4)
        puffs.append((c + r * math.cos(a), c + r * math.sin(a), 40 + (k % 3) * 6))
    d = "".join(circle_d(x, y, r) for x, y, r in puffs)
    doc.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="10"/>')
    doc.add(doc.shape(d, "#f4ecf0", "#d4c6d6", "#fffaf8", 0, depth=14, sliver=5))
    for k, (x, y) in enumerate(((c - 10, c - 80), (c + 84, c + 10), (c - 60, c + 70))):
        s = 14 + k * 3
        star = f"M{x} {y - s}L{x + s * 0.3} {y - s * 0.3}L{x + s} {y}L{x + s * 0.3} {y + s * 0.3}L{x} {y + s}L{x - s * 0.3} {y + s * 0.3}L{x - s} {y}L{x - s * 0.3} {y - s * 0.3}Z"
        doc.add(f'<path d="{star}" fill="{PAL["star"]["base"]}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    for a in (200, 290, 20, 110):
        r = math.radians(a)
        doc.add(line(f"M{c + 56 * math.cos(r):.0f} {c + 56 * math.sin(r):.0f}L{c + 76 * math.cos(r):.0f} {c + 76 * math.sin(r):.0f}", 5))
    doc.write("images/Scene5/cloud1.svg")


def main():
    background()
    frame()
    stand()
    leg("lewa_noga_stojaka", 4, SHELF_LINE)
    leg("prawa_noga_stojaka", 5, OUT)
    pockets()
    hat()
    hat2()
    gloves()
    shoes()
    can()
    suitcase()
    suitcase_open()
    tools()
    cage()
    tubes()
    clock()
    tail()
    gecko()
    cat_flat()
    cloud()


if __name__ == "__main__":
    main()
