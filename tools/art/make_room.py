#!/usr/bin/env python3
"""Writes the SVG sources of level 3, the bird-cage room inside the professor's house: the room
background with its window recess, ceiling pulleys, shelf, key cabinet and chair, the frame, the
openable window (sill, sash, curtains), the table, the flower pot, the two cups, the cage with its
door and padlock, the key, the nail, the weights on the shelf and on the chain, and the weighing
scales; besides those the chain lock, the chest of drawers and the test tubes of the house.

The background is 2000 by 1200 px, centred on the content centre at 0.32 units a px (walls at
cx -/+ 317.2, floor top at cy + 165). PX and PY turn scene offsets from the centre into background
px; the room is drawn to the hidden ledges (window sill, table top, shelf, chair top). Objects
placed at the stage scale are drawn at art scale, one art px a picture px. Key light from the
upper left: the evening glow comes in through the window; a lamp warms the right of the room.
Run by hand after a design change; the SVGs are the committed sources.
"""
import math
import random

from make_house import chain_link
from make_scenes import pieces
from svgkit import OUT, PAL, Doc, circle_d, rrect_d, soft_shadow

S = 0.32
W, H = 2000, 1200
DUSK = PAL["forest_dusk"]
WOOD = (PAL["wood"]["base"], PAL["wood"]["shade"], PAL["wood"]["highlight"])
DARK_WOOD = ("#7a4e34", "#5a3426", "#9a6a48")
BRASS = ("#d8a640", "#a8742a", "#f2d27a")
IRON = ("#6a6478", "#4a4458", "#8e88a0")
GLASS = "#cfe6f4"
CHINA = ("#f6f0e6", "#d2c8d4", "#ffffff")
POT = ("#c96a3e", "#a04e2c", "#e08a5e")
LEAF = ("#6fae4b", "#4f8a36", "#93cc6a")
WALL = "#b88a88"          # dusky rose wallpaper, warmed by the lamp and the window glow, cooler than the hero
WALL_STRIPE = "#aa7c7e"
WALL_DEEP = "#946a70"
PANEL = ("#8a5a40", "#6c412f", "#a4704f")   # the wainscot
FLOOR = ("#7a4a32", "#5e3626", "#946044")
LINE = "#3e2228"          # near scenery outline: a dark tint of the room
WARM = ("#ffd86a", "#f4a92e", "#fff2b8")


def PX(dx):
    return W / 2 + dx / S


def PY(dy):
    return H / 2 + dy / S


FLOOR_TOP = PY(165)            # the shared floor's top (1115.6): the walk line
BAND_TOP = FLOOR_TOP - 24      # the floor band starts a little above it
WIN_X, WIN_Y = PX(-133), PY(-54)   # the window object's origin in the background
SILL_TOP = PY(2.5)
SHELF_TOP = PY(-30.5)
TABLE_TOP = PY(50.5)
CHAIR_TOP = PY(92.5)
PULLEYS = (PX(-30), PX(60))


def hatch(x0, x1, y0, y1, step, colour, width=3):
    return "".join(f'<path d="M{x:.0f} {y0:.0f}V{y1:.0f}" stroke="{colour}" stroke-width="{width}"/>'
                   for x in range(int(x0), int(x1), step))


# ====================================================================== background
def walls(doc):
    doc.add(f'<rect width="{W}" height="{H}" fill="{WALL}"/>')
    # wallpaper stripes with small leaf sprigs between them
    for x in range(-20, W, 90):
        doc.add(f'<rect x="{x}" y="0" width="26" height="{BAND_TOP:.0f}" fill="{WALL_STRIPE}"/>')
    rnd = random.Random(7)
    for x in range(25, W, 90):
        for y in range(90, int(PY(100)), 120):
            yy = y + (60 if (x // 90) % 2 else 0)
            doc.add(f'<path d="M{x + 20} {yy}q8 -14 0 -26q-8 12 0 26zM{x + 20} {yy}q14 -4 18 -18q-14 2 -18 18z" '
                    f'fill="{WALL_DEEP}" opacity="{rnd.uniform(0.5, 0.8):.2f}"/>')
    # the evening light from the window on the upper left, the lamp's on the right
    glow = doc.radial([(0, "#ffc080", 0.55), (0.6, "#ffb070", 0.18), (1, "#ffb070", 0)])
    doc.add(f'<ellipse cx="{WIN_X + 60:.0f}" cy="{WIN_Y + 80:.0f}" rx="760" ry="620" fill="{glow}"/>')
    shade = doc.linear([(0, "#4a2636", 0), (1, "#4a2636", 0.35)], x1=0, y1=0, x2=0, y2=1)
    doc.add(f'<rect width="{W}" height="{BAND_TOP:.0f}" fill="{shade}"/>')
    lamp = doc.radial([(0, WARM[2], 0.6), (0.35, WARM[0], 0.25), (1, WARM[0], 0)])
    doc.add(f'<circle cx="1905" cy="330" r="330" fill="{lamp}"/>')


def ceiling(doc):
    # the ceiling beam the two pulleys hang from; the chain mask cuts the chains at its foot
    doc.add(f'<rect x="-10" y="-10" width="{W + 20}" height="54" fill="{DARK_WOOD[1]}" stroke="{LINE}" stroke-width="4"/>')
    doc.add(f'<rect x="-10" y="30" width="{W + 20}" height="10" fill="{DARK_WOOD[0]}"/>')
    for x in range(60, W, 300):
        doc.add(f'<circle cx="{x}" cy="18" r="5" fill="{LINE}" opacity="0.6"/>')
    for px in PULLEYS:
        doc.add(f'<path d="M{px - 30:.0f} 40L{px - 8:.0f} 4H{px + 8:.0f}L{px + 30:.0f} 40Z" fill="{IRON[1]}" stroke="{OUT}" stroke-width="4"/>')
        doc.add(doc.shape(circle_d(px, 30, 26), BRASS[0], BRASS[1], BRASS[2], 5, depth=6, sliver=3))
        doc.add(f'<circle cx="{px:.0f}" cy="30" r="17" fill="none" stroke="{BRASS[1]}" stroke-width="4"/>'
                f'<circle cx="{px:.0f}" cy="30" r="6" fill="{IRON[1]}" stroke="{OUT}" stroke-width="3"/>')


def window_recess(doc):
    """The window opening behind the window pictures: the evening sky and garden outside, the fixed
    right casement, the mullion, the architrave and the curtain rod. The left casement is the sash
    picture; where it swings away the sky shows."""
    l, r, t, b = WIN_X - 275, WIN_X + 275, WIN_Y - 250, SILL_TOP + 4
    # the architrave round the opening
    doc.add(doc.shape(rrect_d(l - 34, t - 34, r - l + 68, b - t + 40, 10), WOOD[0], WOOD[1], WOOD[2], 4, depth=10, sliver=4,
                      stroke=LINE))
    sky = doc.linear([(0, DUSK["sky_top"]), (0.55, DUSK["sky_mid"]), (1, DUSK["sky_bottom"])])
    doc.add(f'<rect x="{l:.0f}" y="{t:.0f}" width="{r - l:.0f}" height="{b - t:.0f}" fill="{sky}"/>')
    sun = doc.radial([(0, DUSK["sun"], 0.9), (0.3, DUSK["sun"], 0.4), (1, DUSK["sun"], 0)])
    doc.add(f'<circle cx="{l + 120:.0f}" cy="{b - 120:.0f}" r="220" fill="{sun}"/>')
    doc.add(f'<circle cx="{l + 120:.0f}" cy="{b - 120:.0f}" r="46" fill="{DUSK["sun"]}"/>')
    for x, y, w in ((l + 60, t + 110, 150), (l + 300, t + 160, 190), (l + 190, t + 50, 110)):
        puffs = "".join(circle_d(x + w * fx, y - w * fr * 0.6, w * fr) for fx, fr in ((0.3, 0.16), (0.55, 0.22), (0.78, 0.14)))
        doc.add(f'<g fill="{DUSK["cloud"]}" opacity="0.85"><path d="{puffs}"/><rect x="{x:.0f}" y="{y - 14:.0f}" width="{w}" height="16" rx="8"/></g>'
                f'<rect x="{x + 16:.0f}" y="{y - 2:.0f}" width="{w - 30}" height="5" rx="2.5" fill="{DUSK["cloud_rim"]}" opacity="0.8"/>')
    # tree tops of the garden below the window
    hills = f"M{l:.0f} {b:.0f}V{b - 70:.0f}"
    x = l
    rnd = random.Random(3)
    while x < r:
        w = rnd.uniform(50, 90)
        hills += f"Q{x + w / 2:.0f} {b - 70 - rnd.uniform(40, 110):.0f} {x + w:.0f} {b - 70:.0f}"
        x += w
    hills += f"V{b:.0f}Z"
    doc.add(f'<path d="{hills}" fill="{DUSK["mid"]}"/>')
    doc.add(f'<path d="M{l:.0f} {b - 40:.0f}H{r:.0f}V{b:.0f}H{l:.0f}Z" fill="{DUSK["near"]}"/>')
    # the deep reveal of the wall inside the opening
    doc.add(f'<path d="M{l:.0f} {t:.0f}H{r:.0f}L{r - 16:.0f} {t + 16:.0f}H{l + 16:.0f}V{b:.0f}H{l:.0f}Z" fill="{WALL_DEEP}"/>')
    # the fixed right casement: frame, panes with a glass sheen, a stay
    cl, cr, ct, cb = WIN_X + 30, WIN_X + 270, WIN_Y - 245, WIN_Y + 175
    casement(doc, cl, ct, cr - cl, cb - ct, fixed=True)
    # the mullion between the casements
    doc.add(doc.shape(f"M{WIN_X - 32:.0f} {t:.0f}H{WIN_X + 32:.0f}V{b:.0f}H{WIN_X - 32:.0f}Z", WOOD[0], WOOD[1], WOOD[2], 4,
                      depth=8, sliver=3, stroke=LINE))
    # the curtain rod with its rings and finials
    ry = WIN_Y - 249   # through the curtains' rings (left at local -246, right at -252)
    doc.add(f'<path d="M{WIN_X - 430:.0f} {ry:.0f}H{WIN_X + 450:.0f}" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M{WIN_X - 430:.0f} {ry:.0f}H{WIN_X + 450:.0f}" stroke="{BRASS[0]}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M{WIN_X - 430:.0f} {ry - 2:.0f}H{WIN_X + 450:.0f}" stroke="{BRASS[2]}" stroke-width="2"/>')
    for fx in (WIN_X - 444, WIN_X + 464):
        doc.add(doc.shape(circle_d(fx, ry, 16), BRASS[0], BRASS[1], BRASS[2], 4, depth=4, sliver=2))
    for bx in (WIN_X - 360, WIN_X + 360):
        doc.add(f'<path d="M{bx:.0f} {ry:.0f}V{ry - 26:.0f}" stroke="{OUT}" stroke-width="10"/>')


def casement(doc, x, y, w, h, fixed):
    """A four-pane casement in its frame: glass lets the sky through, with a pale sheen."""
    fw = 20
    frame = (f"M{x:.1f} {y:.1f}H{x + w:.1f}V{y + h:.1f}H{x:.1f}Z"
             f"M{x + fw:.1f} {y + fw:.1f}V{y + h - fw:.1f}H{x + w - fw:.1f}V{y + fw:.1f}Z")
    glass = f"M{x + fw:.1f} {y + fw:.1f}H{x + w - fw:.1f}V{y + h - fw:.1f}H{x + fw:.1f}Z"
    doc.add(f'<path d="{glass}" fill="{GLASS}" fill-opacity="0.22"/>')
    for i in range(3):
        sx = x + fw + 20 + i * 34
        doc.add(f'<path d="M{sx:.0f} {y + fw + 70:.0f}L{sx + 60:.0f} {y + fw + 10:.0f}" stroke="#ffffff" stroke-width="{8 - 2 * i}" '
                f'stroke-linecap="round" opacity="0.35"/>')
    mx, my = x + w / 2, y + h * 0.45
    doc.add(f'<path d="M{mx:.1f} {y + fw:.1f}V{y + h - fw:.1f}M{x + fw:.1f} {my:.1f}H{x + w - fw:.1f}" stroke="{OUT}" stroke-width="14"/>'
            f'<path d="M{mx:.1f} {y + fw:.1f}V{y + h - fw:.1f}M{x + fw:.1f} {my:.1f}H{x + w - fw:.1f}" stroke="{WOOD[0]}" stroke-width="8"/>')
    doc.add(doc.shape(frame, WOOD[0], WOOD[1], WOOD[2], 4 if fixed else 5, depth=7, sliver=3, stroke=LINE if fixed else OUT))
    if not fixed:
        # the handle on the free stile
        hx, hy = x + w - fw / 2, y + h * 0.52
        doc.add(doc.shape(rrect_d(hx - 6, hy - 10, 12, 20, 4), BRASS[0], BRASS[1], None, 4, depth=3))
        doc.add(doc.shape(rrect_d(hx - 5, hy, 10, 46, 5), BRASS[0], BRASS[1], BRASS[2], 4, depth=3, sliver=2))


def shelf(doc):
    l, r, t = PX(153 - 105), PX(153 + 105), SHELF_TOP
    doc.add(soft_shadow(doc, (l + r) / 2 + 14, t + 40, (r - l) / 2, 14, 0.25))
    for bx in (l + 70, r - 70):
        doc.add(doc.shape(f"M{bx - 10:.0f} {t + 20:.0f}H{bx + 10:.0f}V{t + 90:.0f}Q{bx - 40:.0f} {t + 60:.0f} {bx - 50:.0f} {t + 20:.0f}Z",
                          DARK_WOOD[0], DARK_WOOD[1], None, 4, depth=6, stroke=LINE))
    doc.add(doc.shape(f"M{l:.0f} {t:.0f}H{r:.0f}V{t + 22:.0f}H{l:.0f}Z", WOOD[0], WOOD[1], WOOD[2], 4, depth=8, sliver=4, stroke=LINE))
    # a few books and a jar at the quiet end, clear of the landing spot, the cup and the weight
    for i, (bw, bh, c) in enumerate(((22, 70, "#7a4a8a"), (18, 62, "#4d8fc4"), (24, 76, "#a9302d"))):
        bx = l + 250 + sum((22, 18, 24)[:i]) + 2 * i
        doc.add(f'<rect x="{bx:.0f}" y="{t - bh:.0f}" width="{bw}" height="{bh}" rx="3" fill="{c}" stroke="{LINE}" stroke-width="4"/>'
                f'<path d="M{bx + 4:.0f} {t - bh + 12:.0f}H{bx + bw - 4:.0f}" stroke="#f2c94c" stroke-width="3"/>')
    jx = r - 28
    doc.add(f'<path d="M{jx - 16:.0f} {t:.0f}V{t - 40:.0f}Q{jx - 16:.0f} {t - 48:.0f} {jx - 8:.0f} {t - 50:.0f}H{jx + 8:.0f}'
            f'Q{jx + 16:.0f} {t - 48:.0f} {jx + 16:.0f} {t - 40:.0f}V{t:.0f}Z" fill="{GLASS}" fill-opacity="0.6" stroke="{LINE}" stroke-width="4"/>'
            f'<rect x="{jx - 18:.0f}" y="{t - 58:.0f}" width="36" height="10" rx="3" fill="{DARK_WOOD[0]}" stroke="{LINE}" stroke-width="3"/>'
            f'<path d="M{jx - 10:.0f} {t - 4:.0f}V{t - 22:.0f}H{jx + 10:.0f}V{t - 4:.0f}Z" fill="#f2c94c" opacity="0.8"/>')


def key_cabinet(doc):
    """The little key cabinet on the wall above the shelf; its door is a picture of its own."""
    cx, cy = PX(188), PY(-91)
    w, h = 116, 168
    doc.add(soft_shadow(doc, cx + 12, cy + h / 2 + 10, w / 2, 10, 0.25))
    doc.add(doc.shape(rrect_d(cx - w / 2, cy - h / 2, w, h, 8), DARK_WOOD[0], DARK_WOOD[1], DARK_WOOD[2], 4, depth=10, sliver=4, stroke=LINE))
    doc.add(f'<rect x="{cx - w / 2 + 14:.0f}" y="{cy - h / 2 + 14:.0f}" width="{w - 28}" height="{h - 28}" rx="4" fill="#3a2228"/>')
    # the hook the key hangs on
    hx, hy = PX(186), PY(-89) - 44
    doc.add(f'<path d="M{hx:.0f} {hy - 6:.0f}V{hy + 6:.0f}q0 8 8 6" fill="none" stroke="{BRASS[1]}" stroke-width="5" stroke-linecap="round"/>')
    doc.add(f'<path d="M{cx - w / 2 - 6:.0f} {cy - h / 2:.0f}L{cx:.0f} {cy - h / 2 - 26:.0f}L{cx + w / 2 + 6:.0f} {cy - h / 2:.0f}Z" '
            f'fill="{DARK_WOOD[1]}" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>')


def chair(doc):
    """The chair right of the table, seen from the side: its seat is the chair-top ledge."""
    l, r, t = PX(170 - 22), PX(170 + 22), CHAIR_TOP
    foot = FLOOR_TOP - 6
    c = DARK_WOOD
    doc.add(soft_shadow(doc, (l + r) / 2 + 10, foot + 4, 90, 10, 0.3))
    # the back leg rising into the back at the right (seen from the side) under a curved top rail
    doc.add(doc.shape(f"M{r - 22:.0f} {t - 250:.0f}H{r - 2:.0f}L{r + 8:.0f} {foot:.0f}H{r - 14:.0f}Z", c[0], c[1], c[2], 4, depth=5, sliver=2, stroke=LINE))
    doc.add(doc.shape(f"M{r - 30:.0f} {t - 262:.0f}Q{r - 10:.0f} {t - 276:.0f} {r + 10:.0f} {t - 262:.0f}V{t - 236:.0f}Q{r - 10:.0f} {t - 248:.0f} {r - 30:.0f} {t - 236:.0f}Z",
                      c[0], c[1], c[2], 4, depth=4, sliver=2, stroke=LINE))
    doc.add(doc.shape(f"M{l + 6:.0f} {t + 20:.0f}H{l + 26:.0f}L{l + 20:.0f} {foot:.0f}H{l - 2:.0f}Z", c[0], c[1], c[2], 4, depth=5, sliver=2, stroke=LINE))
    doc.add(f'<path d="M{l + 14:.0f} {t + 120:.0f}H{r - 4:.0f}" stroke="{LINE}" stroke-width="12"/><path d="M{l + 14:.0f} {t + 120:.0f}H{r - 4:.0f}" stroke="{c[1]}" stroke-width="6"/>')
    # the seat with a cushion
    doc.add(doc.shape(f"M{l - 20:.0f} {t + 4:.0f}H{r + 10:.0f}V{t + 24:.0f}H{l - 20:.0f}Z", c[0], c[1], c[2], 4, depth=6, sliver=3, stroke=LINE))
    doc.add(doc.shape(f"M{l - 14:.0f} {t + 6:.0f}Q{l - 14:.0f} {t - 10:.0f} {l:.0f} {t - 10:.0f}H{r - 14:.0f}Q{r:.0f} {t - 10:.0f} {r:.0f} {t + 6:.0f}Z",
                      "#b85a5a", "#8e3e48", "#d27a70", 4, depth=4, sliver=2, stroke=LINE))


def wainscot(doc):
    top = PY(95)
    doc.add(f'<rect x="-10" y="{top:.0f}" width="{W + 20}" height="{BAND_TOP - top + 10:.0f}" fill="{PANEL[0]}"/>')
    doc.add(f'<rect x="-10" y="{top - 16:.0f}" width="{W + 20}" height="22" fill="{PANEL[2]}" stroke="{LINE}" stroke-width="4"/>')
    for x in range(30, W, 200):
        doc.add(f'<rect x="{x}" y="{top + 30:.0f}" width="160" height="{BAND_TOP - top - 60:.0f}" rx="8" fill="{PANEL[1]}" opacity="0.55"/>'
                f'<path d="M{x + 4} {top + 34:.0f}H{x + 156}" stroke="{PANEL[2]}" stroke-width="3" opacity="0.7"/>')


def floor(doc):
    doc.add(f'<rect x="-10" y="{BAND_TOP:.0f}" width="{W + 20}" height="{H - BAND_TOP + 10:.0f}" fill="{FLOOR[0]}" stroke="{LINE}" stroke-width="4"/>')
    doc.add(f'<path d="M-10 {BAND_TOP + 5:.0f}H{W + 10}" stroke="{FLOOR[2]}" stroke-width="5"/>')
    for i, y in enumerate(range(int(BAND_TOP) + 28, H, 28)):
        doc.add(f'<path d="M0 {y}H{W}" stroke="{FLOOR[1]}" stroke-width="3"/>')
        for x in range(80 + (i % 3) * 130, W, 390):
            doc.add(f'<path d="M{x} {y - 28}V{y}" stroke="{FLOOR[1]}" stroke-width="3"/>')
    # a rug under the table and the warm window light lying on the boards
    doc.add(f'<path d="M760 {FLOOR_TOP + 6:.0f}H1420L1470 {H - 14}H710Z" fill="#8e3e48" stroke="{LINE}" stroke-width="4"/>'
            f'<path d="M790 {FLOOR_TOP + 22:.0f}H1390L1426 {H - 30}H752Z" fill="none" stroke="#d8a640" stroke-width="5" opacity="0.8"/>')
    light = doc.linear([(0, "#ffd08a", 0.35), (1, "#ffd08a", 0)], x1=0, y1=0, x2=1, y2=0)
    doc.add(f'<path d="M{WIN_X - 220:.0f} {BAND_TOP + 6:.0f}H{WIN_X + 320:.0f}L{WIN_X + 620:.0f} {H}H{WIN_X + 20:.0f}Z" fill="{light}"/>')


def decor(doc):
    # a framed picture of a bird on the left wall and a round clock between the chains
    x, y = 120, 430
    doc.add(doc.shape(rrect_d(x - 80, y - 100, 160, 200, 10), BRASS[0], BRASS[1], BRASS[2], 4, depth=6, sliver=3, stroke=LINE))
    doc.add(f'<rect x="{x - 62}" y="{y - 82}" width="124" height="164" rx="4" fill="#e8d8b8"/>')
    doc.add(f'<path d="M{x - 40} {y + 30}Q{x - 10} {y - 40} {x + 30} {y - 10}Q{x + 10} {y + 40} {x - 40} {y + 30}Z" fill="#d8453b"/>'
            f'<circle cx="{x + 24}" cy="{y - 22}" r="16" fill="#d8453b"/><path d="M{x + 38} {y - 26}l14 6l-14 4z" fill="#f4a92e"/>'
            f'<path d="M{x - 40} {y + 30}l-26 14l30 -2z" fill="#a9302d"/><path d="M{x - 50} {y + 48}H{x + 40}" stroke="{DARK_WOOD[0]}" stroke-width="5"/>')
    cx, cy = 1045, 250
    doc.add(doc.shape(circle_d(cx, cy, 62), DARK_WOOD[0], DARK_WOOD[1], DARK_WOOD[2], 4, depth=6, sliver=3, stroke=LINE))
    doc.add(f'<circle cx="{cx}" cy="{cy}" r="48" fill="#f6ecd8"/>')
    for i in range(12):
        a = math.radians(i * 30)
        doc.add(f'<path d="M{cx + 40 * math.sin(a):.1f} {cy - 40 * math.cos(a):.1f}L{cx + 46 * math.sin(a):.1f} {cy - 46 * math.cos(a):.1f}" '
                f'stroke="{LINE}" stroke-width="3"/>')
    doc.add(f'<path d="M{cx} {cy}L{cx + 22} {cy - 14}M{cx} {cy}L{cx - 6} {cy - 34}" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>')
    # the lamp on the right wall (the warm light of the room) above the way out
    lx, ly = 1905, 330
    doc.add(f'<path d="M{lx} {ly + 60}V{ly + 90}H{lx + 40}" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>')
    doc.add(doc.shape(f"M{lx - 36} {ly + 60}H{lx + 36}L{lx + 22} {ly}H{lx - 22}Z", WARM[2], WARM[0], None, 4, depth=8))
    doc.add(doc.shape(f"M{lx - 30} {ly}H{lx + 30}L{lx + 12} {ly - 30}H{lx - 12}Z", "#8e3e48", "#6a2a36", None, 4, depth=4))


def doorway(doc):
    """The way out at the right edge, cut through the wainscot."""
    dl = 1835
    doc.add(doc.shape(f"M{dl} {BAND_TOP + 6:.0f}V{PY(-10):.0f}Q{dl + 90} {PY(-40):.0f} {W + 40} {PY(-10):.0f}V{BAND_TOP + 6:.0f}Z",
                      WOOD[0], WOOD[1], WOOD[2], 4, depth=8, stroke=LINE))
    hall = doc.linear([(0, "#6a3a30"), (1, "#2e1a22")], x1=0, y1=0, x2=1, y2=0)
    doc.add(f'<path d="M{dl + 22} {BAND_TOP + 6:.0f}V{PY(-4):.0f}Q{dl + 100} {PY(-26):.0f} {W + 20} {PY(-4):.0f}V{BAND_TOP + 6:.0f}Z" fill="{hall}"/>')


def old_cage(doc):
    """An empty old cage standing on the floor at the far left, a hint of what the room is for."""
    bx, by = 60, FLOOR_TOP - 6
    doc.add(f'<path d="M{bx - 40} {by}V{by - 110}Q{bx} {by - 170} {bx + 40} {by - 110}V{by}" fill="none" stroke="{LINE}" stroke-width="4"/>')
    for dx in (-24, -8, 8, 24):
        doc.add(f'<path d="M{bx + dx} {by}V{by - 116 - (30 - abs(dx)) * 1.2:.0f}" stroke="{BRASS[1]}" stroke-width="3" opacity="0.8"/>')
    doc.add(f'<rect x="{bx - 46}" y="{by - 14}" width="92" height="14" rx="4" fill="{BRASS[1]}" stroke="{LINE}" stroke-width="4"/>')


def background():
    doc = Doc(W, H)
    walls(doc)
    window_recess(doc)
    ceiling(doc)
    decor(doc)
    wainscot(doc)
    doorway(doc)
    shelf(doc)
    key_cabinet(doc)
    floor(doc)
    chair(doc)
    old_cage(doc)
    doc.add(guides())
    doc.write("images/new_scene4/tlo.jpg.svg")


def guides():
    out = ['<g id="guides" display="none" stroke="#ff4aa0" stroke-width="3" fill="none">',
           f'<path d="M0 {FLOOR_TOP:.1f}H{W}"/>']
    for dx, dy, w in ((170, 95, 35), (25, 53, 205), (153, -28, 210), (-130, 5, 140)):
        out.append(f'<path d="M{PX(dx - w / 2):.1f} {PY(dy - 2.5):.1f}H{PX(dx + w / 2):.1f}"/>')
    for px in PULLEYS:
        out.append(f'<circle cx="{px:.1f}" cy="0" r="8"/>')
    out.append("</g>")
    return "".join(out)


def frame():
    """images/new_scene4/ramka.png, shown at 1.5 s over the screen: a warm dark vignette. It has the
    background's size: the camera's border layer moves it so that its edge meets the screen's
    edge at each bound, which takes a frame 1.5 times the room's scaled size."""
    w, h = 2000, 1200
    doc = Doc(w, h)
    v = "#1e1020"
    vig = doc.radial([(0, v, 0), (0.6, v, 0), (0.82, v, 0.22), (1, v, 0.6)], r=0.5)
    doc.add(f'<rect width="{w}" height="{h}" fill="{vig}"/>')
    doc.add(f'<rect width="{w}" height="135" fill="{doc.linear([(0, v, 0.45), (1, v, 0)])}"/>')
    doc.write("images/new_scene4/ramka.svg")


# ====================================================================== the window
def sill():
    """window/parapet.png at local (-25, 205): its top is the sill ledge at window-local y 177."""
    w, h = 580, 60
    doc = Doc(w, h)
    doc.add(doc.shape(f"M4 4H{w - 4}V28H4Z", "#f0e2cc", "#cdb89c", "#fff6e6", 5, depth=8, sliver=3))
    doc.add(doc.shape(f"M24 28H{w - 24}L{w - 34} 52H34Z", WOOD[0], WOOD[1], None, 4, depth=6))
    doc.write("images/new_scene4/window/parapet.svg")


def sash():
    """window/rama.png at local (-150, -35): the left casement, hinged on its left stile; opening it
    moves its right-hand corners (lower by (-50, 15), upper by (-50, -20)), so it swings into the
    room. The glass lets the sky through."""
    w, h = 248, 428
    doc = Doc(w, h)
    casement(doc, 4, 4, w - 8, h - 8, fixed=False)
    doc.write("images/new_scene4/window/rama.svg")


def curtain(name, w, h, ax, flip, folder="images/new_scene4/window"):
    """A curtain hanging from its rings at the anchor (ax of its width, at the top), gathered at the
    sill by a tie-back, folds shaded away from the window light."""
    doc = Doc(w, h)
    base, shade, light = "#4a7a86", "#345a6e", "#6a9aa2"   # cool velvet: the red bird reads in front of it
    if flip:
        doc.add(f'<g transform="translate({w} 0) scale(-1 1)">')
    body = (f"M10 12H{w - 10}Q{w - 30} {h * 0.45:.0f} {w * 0.62:.0f} {h * 0.62:.0f}Q{w * 0.74:.0f} {h * 0.8:.0f} {w - 20} {h - 8}"
            f"H30Q{w * 0.2:.0f} {h * 0.8:.0f} {w * 0.38:.0f} {h * 0.62:.0f}Q10 {h * 0.45:.0f} 10 12Z")
    doc.add(doc.shape(body, base, shade, light, 5, depth=18, sliver=6))
    for fx in (0.3, 0.5, 0.7):
        doc.add(f'<path d="M{w * fx:.0f} 20Q{w * (fx + 0.04):.0f} {h * 0.35:.0f} {w * (0.45 + fx * 0.15):.0f} {h * 0.6:.0f}" fill="none" '
                f'stroke="{shade}" stroke-width="6" stroke-linecap="round"/>')
    ty = h * 0.62
    doc.add(doc.shape(rrect_d(w * 0.3, ty - 10, w * 0.42, 20, 8), BRASS[0], BRASS[1], None, 4, depth=4))
    for i in range(5):
        rx = 22 + i * (w - 44) / 4
        doc.add(f'<circle cx="{rx:.0f}" cy="10" r="8" fill="none" stroke="{OUT}" stroke-width="6"/>'
                f'<circle cx="{rx:.0f}" cy="10" r="8" fill="none" stroke="{BRASS[0]}" stroke-width="3"/>')
    if flip:
        doc.add("</g>")
    doc.write(f"{folder}/{name}.svg")
    del ax


def open_window():
    """new_scene12/window/*: the older window that stands open, with its rod, curtains, its sash
    (jamb.png at (33, -25), drawn squeezed edge-on at the left by moving its right corners about
    580 px left) and the sign at (0, 110) that glows when the window is offered."""
    folder = "images/new_scene12/window"
    w, h = 540, 470
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(4, 4, w - 8, h - 40, 10), WOOD[0], WOOD[1], WOOD[2], 5, depth=10, sliver=4))
    sky = doc.linear([(0, DUSK["sky_top"]), (0.6, DUSK["sky_mid"]), (1, DUSK["sky_bottom"])])
    doc.add(f'<rect x="28" y="28" width="{w - 56}" height="{h - 88}" rx="4" fill="{sky}" stroke="{OUT}" stroke-width="4"/>')
    doc.add(f'<circle cx="{w - 130}" cy="120" r="34" fill="{DUSK["sun"]}" opacity="0.9"/>')
    doc.add(f'<path d="M28 {h - 100}Q120 {h - 170} 220 {h - 110}T{w - 28} {h - 120}V{h - 60}H28Z" fill="{DUSK["mid"]}"/>')
    doc.add(doc.shape(f"M0 {h - 44}H{w}V{h - 6}H0Z", "#f0e2cc", "#cdb89c", "#fff6e6", 5, depth=8, sliver=3))
    doc.write(f"{folder}/window.svg")
    doc = Doc(640, 24)
    doc.add(f'<path d="M14 12H626" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/><path d="M14 12H626" stroke="{BRASS[0]}" stroke-width="7" stroke-linecap="round"/>')
    for fx in (12, 628):
        doc.add(doc.shape(circle_d(fx, 12, 10), BRASS[0], BRASS[1], BRASS[2], 4, depth=3, sliver=1.5))
    doc.write(f"{folder}/rod.svg")
    curtain("left_curtain", 220, 470, 0.56, False, folder)
    curtain("right_curtain", 220, 470, 0.36, True, folder)
    doc = Doc(600, 440)
    casement(doc, 4, 4, 592, 432, fixed=False)
    doc.write(f"{folder}/jamb.svg")
    doc = Doc(170, 96)
    doc.add(f'<path d="M40 4L85 30L130 4" fill="none" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
    doc.add(doc.shape(rrect_d(6, 28, 158, 62, 10), WOOD[2], WOOD[0], "#e2bd84", 5, depth=8, sliver=3))
    doc.add(f'<path d="M36 48H134M36 66H110" stroke="{WOOD[1]}" stroke-width="7" stroke-linecap="round"/>')
    doc.write("images/new_scene12/tabliczka.svg")


# ====================================================================== furniture and props
def table():
    """stol.png at (cx + 23, cy + 105): its top on the table-top ledge (local y 10), feet on the floor."""
    w, h = 676, 360
    doc = Doc(w, h)
    c = WOOD
    doc.add(soft_shadow(doc, w / 2 + 10, h - 8, w / 2 - 40, 10, 0.3))
    for lx in (70, w - 110):
        doc.add(doc.shape(f"M{lx} 50H{lx + 40}L{lx + 34} {h - 20}Q{lx + 34} {h - 6} {lx + 20} {h - 6}Q{lx + 6} {h - 6} {lx + 6} {h - 20}Z",
                          c[0], c[1], c[2], 5, depth=8, sliver=3))
        doc.add(doc.shape(rrect_d(lx - 2, 150, 44, 22, 8), c[2], c[0], None, 4, depth=4))
    doc.add(doc.shape(f"M40 40H{w - 40}V100H40Z", c[0], c[1], c[2], 5, depth=10, sliver=3))
    doc.add(doc.shape(rrect_d(w / 2 - 90, 52, 180, 38, 6), c[1], "#5e3a22", None, 4, depth=4))
    doc.add(doc.shape(circle_d(w / 2, 71, 7), BRASS[0], BRASS[1], None, 3, depth=2))
    doc.add(doc.shape(f"M8 12H{w - 8}Q{w - 4} 12 {w - 4} 18V40H4V18Q4 12 8 12Z", c[2], c[0], "#e2bd84", 5, depth=10, sliver=4))
    # a lace runner hanging over the front edge
    doc.add(f'<path d="M{w * 0.36:.0f} 14H{w * 0.64:.0f}V54' + "".join(f"q-7 10 -14 0" for _ in range(int(w * 0.28 / 14))) +
            f'Z" fill="#f6f0e3" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    doc.write("images/new_scene4/stol.svg")


def flower_pot():
    """doniczka.png at the stage scale: its foot on the sill, 31 px below its centre."""
    w, h = 76, 64
    doc = Doc(w, h)
    # pointed leaves on two stalks and one geranium head of small blossoms
    doc.add(f'<path d="M38 30Q36 18 28 10M38 30Q42 16 52 12" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M38 30Q36 18 28 10M38 30Q42 16 52 12" fill="none" stroke="{LEAF[1]}" stroke-width="2.5" stroke-linecap="round"/>')
    for d in ("M36 30Q18 30 10 18Q26 14 36 30Z", "M40 30Q58 32 68 20Q50 14 40 30Z", "M38 28Q30 16 38 6Q46 16 38 28Z"):
        doc.add(doc.shape(d, LEAF[0], LEAF[1], LEAF[2], 3, depth=3, sliver=1.5))
    blossoms = "".join(circle_d(28 + dx, 9 + dy, 4.5) for dx, dy in ((0, 0), (-5, 4), (5, 4), (0, 7), (-2, -5), (4, -4)))
    doc.add(pieces(blossoms, "#f5877a", OUT, 2))
    doc.add(pieces(circle_d(53, 11, 5) + circle_d(57, 15, 4) + circle_d(49, 15, 4), "#ef6f8f", OUT, 2))
    doc.add(doc.shape("M16 36H60L54 61H22Z", POT[0], POT[1], POT[2], 4, depth=6, sliver=2))
    doc.add(doc.shape("M11 28H65V38H11Z", POT[2], POT[0], None, 4, depth=3))
    doc.write("images/new_scene4/doniczka.svg")


def cup(name, w, h, saucer):
    """A china cup (cut into nine pieces by the game); its foot at the bottom of the canvas."""
    doc = Doc(w, h)
    k = h / 54
    bottom = h - 3
    body_top = bottom - (saucer and 10 or 4) * k - 34 * k
    cl, cr = w * 0.16, w * 0.74
    doc.add(f'<path d="M{cr - 4:.1f} {body_top + 9 * k:.1f}q{15 * k:.1f} 0 {15 * k:.1f} {10 * k:.1f}t{-15 * k:.1f} {12 * k:.1f}" fill="none" '
            f'stroke="{OUT}" stroke-width="{9 * k:.1f}" stroke-linecap="round"/>'
            f'<path d="M{cr - 4:.1f} {body_top + 9 * k:.1f}q{15 * k:.1f} 0 {15 * k:.1f} {10 * k:.1f}t{-15 * k:.1f} {12 * k:.1f}" fill="none" '
            f'stroke="{CHINA[1]}" stroke-width="{4 * k:.1f}" stroke-linecap="round"/>')
    cup_d = (f"M{cl:.1f} {body_top:.1f}H{cr:.1f}Q{cr:.1f} {body_top + 30 * k:.1f} {(cl + cr) / 2 + 8 * k:.1f} {body_top + 34 * k:.1f}"
             f"H{(cl + cr) / 2 - 8 * k:.1f}Q{cl:.1f} {body_top + 30 * k:.1f} {cl:.1f} {body_top:.1f}Z")
    doc.add(doc.shape(cup_d, CHINA[0], CHINA[1], CHINA[2], 4, depth=6 * k, sliver=2))
    doc.add(f'<path d="M{cl + 4:.1f} {body_top + 8 * k:.1f}H{cr - 4:.1f}" stroke="#4d8fc4" stroke-width="{3.5 * k:.1f}"/>'
            f'<circle cx="{(cl + cr) / 2:.1f}" cy="{body_top + 18 * k:.1f}" r="{4 * k:.1f}" fill="#d8453b"/>')
    doc.add(f'<ellipse cx="{(cl + cr) / 2:.1f}" cy="{body_top:.1f}" rx="{(cr - cl) / 2:.1f}" ry="{3 * k:.1f}" fill="#7a4a2a" stroke="{OUT}" stroke-width="3"/>')
    if saucer:
        doc.add(doc.shape(f"M4 {bottom - 8 * k:.1f}H{w - 4}Q{w - 14} {bottom:.1f} {w / 2:.1f} {bottom:.1f}Q14 {bottom:.1f} 4 {bottom - 8 * k:.1f}Z",
                          CHINA[0], CHINA[1], None, 4, depth=3))
    doc.write(f"images/new_scene4/{name}.svg")


def cage_front():
    """przod_klatki.png at (-1, 8) in the cage group (0.32): a domed brass cage round the body's
    (-25, -30)..(25, 45) with its ring on top; the bird stands on the perch 94 px below the group
    origin (31 px below the picture's centre). Between the bars it is open: the bird shows."""
    w, h = 176, 256
    doc = Doc(w, h)
    ox, oy = w / 2 + 3, h / 2 - 25          # the cage group's origin in the canvas
    left, right, top, floor_y = ox - 80, ox + 80, oy - 62, oy + 118
    # ring and dome
    doc.add(f'<circle cx="{ox:.0f}" cy="{oy - 94:.0f}" r="10" fill="none" stroke="{OUT}" stroke-width="10"/>'
            f'<circle cx="{ox:.0f}" cy="{oy - 94:.0f}" r="10" fill="none" stroke="{BRASS[0]}" stroke-width="4"/>')
    for i in range(7):
        x = left + i * (right - left) / 6
        ctrl = top - 40 - (1 - abs(i - 3) / 3) * 20
        doc.add(f'<path d="M{x:.1f} {floor_y:.1f}V{top:.1f}Q{(x + ox) / 2:.1f} {ctrl:.1f} {ox:.1f} {oy - 84:.1f}" fill="none" stroke="{OUT}" stroke-width="6"/>'
                f'<path d="M{x:.1f} {floor_y:.1f}V{top:.1f}Q{(x + ox) / 2:.1f} {ctrl:.1f} {ox:.1f} {oy - 84:.1f}" fill="none" stroke="{BRASS[0]}" stroke-width="2.5"/>')
    for y in (top, oy + 40):
        doc.add(doc.shape(rrect_d(left - 6, y - 5, right - left + 12, 10, 5), BRASS[0], BRASS[1], BRASS[2], 4, depth=3, sliver=1.5))
    # the perch and the tray
    doc.add(f'<path d="M{left + 6:.0f} {oy + 96:.0f}H{right - 6:.0f}" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M{left + 6:.0f} {oy + 96:.0f}H{right - 6:.0f}" stroke="{WOOD[2]}" stroke-width="4" stroke-linecap="round"/>')
    doc.add(doc.shape(f"M{left - 10:.0f} {floor_y - 6:.0f}H{right + 10:.0f}L{right:.0f} {floor_y + 14:.0f}H{left:.0f}Z",
                      BRASS[0], BRASS[1], BRASS[2], 5, depth=6, sliver=2))
    doc.write("images/new_scene4/przod_klatki.svg")


def cage_door():
    """drzwiczki_klatki.png at (0, 10): the door in the middle of the cage front, two thin bars
    only, so the bird behind it still reads."""
    w, h = 74, 110
    doc = Doc(w, h)
    frame_d = f"M4 4H{w - 4}V{h - 4}H4ZM11 11V{h - 11}H{w - 11}V11Z"
    for x in (28, 46):
        doc.add(f'<path d="M{x} 10V{h - 10}" stroke="{OUT}" stroke-width="7"/><path d="M{x} 10V{h - 10}" stroke="{BRASS[2]}" stroke-width="3"/>')
    doc.add(doc.shape(frame_d, BRASS[0], BRASS[1], BRASS[2], 4, depth=4, sliver=2))
    doc.write("images/new_scene4/drzwiczki_klatki.svg")


def padlock():
    """klodka.png at (10, 26): the padlock on the door's latch (the cage's glowing avatar)."""
    w, h = 40, 50
    doc = Doc(w, h)
    doc.add(f'<path d="M11 22V14A9 9 0 0 1 29 14V22" fill="none" stroke="{OUT}" stroke-width="10"/>'
            f'<path d="M11 22V14A9 9 0 0 1 29 14V22" fill="none" stroke="{IRON[2]}" stroke-width="4"/>')
    doc.add(doc.shape(rrect_d(4, 20, 32, 26, 6), BRASS[0], BRASS[1], BRASS[2], 4, depth=5, sliver=2))
    doc.add(f'<circle cx="20" cy="31" r="4" fill="{OUT}"/><path d="M20 31V40" stroke="{OUT}" stroke-width="3"/>')
    doc.write("images/new_scene4/klodka.svg")


def cabinet_door():
    """drzwiczki_skrzynki.png at (cx + 188, cy - 91), 0.32: the key cabinet's door, hinged on the
    left; opening moves its right corners (lower by (-60, 15), upper by (-60, -15)), which leaves
    it a 32 px strip at the hinge, clear of the key hanging behind its middle."""
    w, h = 92, 140
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(4, 4, w - 8, h - 8, 6), DARK_WOOD[0], DARK_WOOD[1], DARK_WOOD[2], 5, depth=10, sliver=4))
    doc.add(f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="4" fill="none" stroke="{DARK_WOOD[1]}" stroke-width="5"/>')
    # a key drawn on the door says what it keeps
    doc.add(f'<circle cx="{w / 2 - 12}" cy="{h / 2}" r="8" fill="none" stroke="{BRASS[1]}" stroke-width="4.5"/>'
            f'<path d="M{w / 2 - 4} {h / 2}H{w / 2 + 16}M{w / 2 + 10} {h / 2}v7M{w / 2 + 16} {h / 2}v7" stroke="{BRASS[1]}" stroke-width="4.5"/>')
    doc.add(doc.shape(circle_d(w - 14, h / 2, 6), BRASS[0], BRASS[1], None, 3, depth=2))
    for y in (20, h - 32):
        doc.add(f'<rect x="2" y="{y}" width="10" height="12" rx="2" fill="{IRON[1]}" stroke="{OUT}" stroke-width="2.5"/>')
    doc.write("images/new_scene4/drzwiczki_skrzynki.svg")


def key():
    """kluczyk.png at 0.32: the brass key hanging on its hook, bow up (its sensor box is the picture)."""
    w, h = 34, 92
    doc = Doc(w, h)
    shank = "M13 30H21V84H13Z"
    bits = "M21 62H30V70H21ZM21 76H28V84H21Z"
    for d in (bits, shank):
        doc.add(doc.shape(d, "#f2c94c", "#c9962a", "#fff0a0", 4, depth=3, sliver=1.5))
    doc.add(doc.shape(circle_d(17, 17, 13), "#f2c94c", "#c9962a", "#fff0a0", 4, depth=5, sliver=2))
    doc.add(f'<circle cx="17" cy="17" r="5.5" fill="#3a2228" stroke="{OUT}" stroke-width="4"/>')
    doc.write("images/new_scene4/kluczyk.svg")


def nail():
    """gwozdz2.png, anchor x 0.9, turned 15 degrees: a big nail with its head at the anchor and its
    point to the left, holding the chain's end link."""
    w, h = 110, 40
    doc = Doc(w, h)
    doc.add(doc.shape(f"M4 20L20 14H{w * 0.9 - 4:.0f}V26H20Z", IRON[2], IRON[0], "#c0bccc", 4, depth=4, sliver=2))
    doc.add(doc.shape(rrect_d(w * 0.9 - 6, 3, 14, 34, 4), IRON[0], IRON[1], IRON[2], 4, depth=4, sliver=2))
    doc.write("images/new_scene4/gwozdz2.svg")


def weight_body(doc, x, y, k):
    """An iron weight like the inventory icon's: a trapezoid with a ring handle and a plate; (x, y) is
    the middle of its foot."""
    doc.add(f'<path d="M{x - 16 * k:.1f} {y - 66 * k:.1f}A{16 * k:.1f} {16 * k:.1f} 0 0 1 {x + 16 * k:.1f} {y - 66 * k:.1f}" fill="none" '
            f'stroke="{OUT}" stroke-width="{20 * k:.1f}" stroke-linecap="round"/>'
            f'<path d="M{x - 16 * k:.1f} {y - 66 * k:.1f}A{16 * k:.1f} {16 * k:.1f} 0 0 1 {x + 16 * k:.1f} {y - 66 * k:.1f}" fill="none" '
            f'stroke="{IRON[0]}" stroke-width="{10 * k:.1f}" stroke-linecap="round"/>')
    d = (f"M{x - 24 * k:.1f} {y - 62 * k:.1f}H{x + 24 * k:.1f}L{x + 42 * k:.1f} {y - 6 * k:.1f}Q{x + 44 * k:.1f} {y:.1f} {x + 36 * k:.1f} {y:.1f}"
         f"H{x - 36 * k:.1f}Q{x - 44 * k:.1f} {y:.1f} {x - 42 * k:.1f} {y - 6 * k:.1f}Z")
    doc.add(doc.shape(d, IRON[0], IRON[1], IRON[2], 4, depth=8 * k, sliver=3 * k))
    doc.add(f'<rect x="{x - 16 * k:.1f}" y="{y - 38 * k:.1f}" width="{32 * k:.1f}" height="{18 * k:.1f}" rx="{5 * k:.1f}" '
            f'fill="{IRON[2]}" stroke="{OUT}" stroke-width="3.5"/>')


def weights():
    """odwaznik.png standing on the shelf (foot 42 px below its centre) and odwaznik2.png hung on
    the chain end at its centre by a hook."""
    doc = Doc(92, 86)
    doc.add(soft_shadow(doc, 46, 82, 38, 4, 0.3))
    weight_body(doc, 46, 82, 1.0)
    doc.write("images/new_scene4/odwaznik.svg")
    w, h = 92, 170
    doc = Doc(w, h)
    doc.add(f'<path d="M46 92V{h / 2 - 14:.0f}a12 12 0 1 0 -12 -12" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M46 92V{h / 2 - 14:.0f}a12 12 0 1 0 -12 -12" fill="none" stroke="{IRON[2]}" stroke-width="4" stroke-linecap="round"/>')
    weight_body(doc, 46, h - 6, 1.0)
    doc.write("images/new_scene4/odwaznik2.svg")


# ====================================================================== the weighing scales
def write_mirrored(doc, rel):
    """The scales are drawn mirrored by the game: the sources hold the mirror image, so they show
    as drawn here, lit from the upper left."""
    doc.body = [f'<g transform="translate({doc.w} 0) scale(-1 1)">'] + doc.body + ["</g>"]
    doc.write(rel)


def scales():
    """weight/*.png, a tall brass balance standing on the floor. Local places (before the mirror):
    top (-1, -80), base (0, 80.5), column (0, 0), beam (0, -60) turned 14 degrees, pans (-83, -14)
    and (80, 30) hanging by the hooks 8 px below their tops from the beam's ends (local y -80 and -40)."""
    d = "images/new_scene4/weight/"
    # base: the lower column and the three feet, its feet on the floor 180 px below the origin
    w, h = 200, 200
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, 100, 192, 92, 7, 0.3))
    doc.add(doc.shape("M100 138L20 190H44L100 160L156 190H180Z", DARK_WOOD[0], DARK_WOOD[1], DARK_WOOD[2], 5, depth=6, sliver=2))
    doc.add(doc.shape("M88 0H112V160H88Z", DARK_WOOD[0], DARK_WOOD[1], DARK_WOOD[2], 5, depth=7, sliver=3))
    doc.add(doc.shape(rrect_d(76, 128, 48, 20, 8), BRASS[0], BRASS[1], BRASS[2], 4, depth=4, sliver=2))
    write_mirrored(doc, d + "waga5.svg")
    # column: brass, on the base's top, a collar at its foot
    w, h = 60, 160
    doc = Doc(w, h)
    doc.add(doc.shape("M22 8H38V150H22Z", BRASS[0], BRASS[1], BRASS[2], 5, depth=5, sliver=2))
    doc.add(doc.shape(rrect_d(12, 130, 36, 22, 8), BRASS[0], BRASS[1], BRASS[2], 4, depth=4, sliver=2))
    write_mirrored(doc, d + "waga4.svg")
    # top: the pivot block and its pointer
    w, h = 60, 64
    doc = Doc(w, h)
    # (its circle sits behind the beam's pivot at local y -60, the pointer rises above it)
    doc.add(doc.shape("M30 4L38 44H22Z", BRASS[0], BRASS[1], BRASS[2], 4, depth=3, sliver=1.5))
    doc.add(doc.shape(circle_d(30, 52, 10), BRASS[0], BRASS[1], BRASS[2], 5, depth=4, sliver=2))
    write_mirrored(doc, d + "wagaTop.svg")
    # beam: straight and level as drawn (the game turns it), the hooks at +-83 from its middle
    w, h = 200, 30
    doc = Doc(w, h)
    doc.add(doc.shape(f"M10 12Q100 4 190 12V18Q100 26 10 18Z", BRASS[0], BRASS[1], BRASS[2], 5, depth=4, sliver=2))
    for x in (17, 183):
        doc.add(doc.shape(circle_d(x, 15, 7), BRASS[0], BRASS[1], None, 4, depth=2))
    doc.add(doc.shape(circle_d(100, 15, 9), BRASS[2], BRASS[0], None, 4, depth=2))
    write_mirrored(doc, d + "waga3.svg")
    # pans: three strings from a hook at the top of the canvas down to the bowl at the bottom
    for name, h in (("waga1", 148), ("waga2", 156)):
        w = 116
        doc = Doc(w, h)
        bowl_y = h - 22
        doc.add(f'<path d="M58 8L16 {bowl_y}M58 8L100 {bowl_y}M58 8V{bowl_y}" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M58 8L16 {bowl_y}M58 8L100 {bowl_y}" stroke="{BRASS[2]}" stroke-width="2"/>')
        doc.add(doc.shape(circle_d(58, 8, 6), BRASS[0], BRASS[1], None, 4, depth=2))
        doc.add(doc.shape(f"M4 {bowl_y}H112Q104 {h - 4} 58 {h - 4}Q12 {h - 4} 4 {bowl_y}Z", BRASS[0], BRASS[1], BRASS[2], 5, depth=6, sliver=2))
        write_mirrored(doc, d + f"{name}.svg")


# ====================================================================== the rest of the house
def chain_lock():
    """ChainLock/*: a lever at (35, -10) and a jaw at (100, -25), each also in its moved state."""
    d = "images/ChainLock/"
    for name, angle in (("wajcha", -30), ("wajcha2", 40)):
        doc = Doc(130, 110)
        doc.add(f'<g transform="rotate({angle} 65 90)">')
        doc.add(doc.shape(rrect_d(59, 20, 12, 74, 6), IRON[2], IRON[0], "#c0bccc", 4, depth=3, sliver=1.5))
        doc.add(doc.shape(circle_d(65, 18, 11), "#d8453b", "#a9302d", "#ef6f5f", 4, depth=4, sliver=2))
        doc.add("</g>")
        doc.add(doc.shape(circle_d(65, 90, 14), IRON[0], IRON[1], IRON[2], 5, depth=4, sliver=2))
        doc.add(f'<circle cx="65" cy="90" r="4" fill="{OUT}"/>')
        doc.write(d + f"{name}.svg")
    for name, gap in (("szczena", 0), ("szczena2", 22)):
        doc = Doc(110, 90)
        doc.add(doc.shape(rrect_d(6, 30, 36, 30, 6), IRON[1], "#36324a", None, 4, depth=4))
        top = f"M34 {38 - gap}H94Q104 {38 - gap} 104 {30 - gap}V{24 - gap}H84V{30 - gap}H34Z"
        bottom = "M34 52H94Q104 52 104 60V66H84V60H34Z"
        doc.add(doc.shape(top, IRON[0], IRON[1], IRON[2], 5, depth=4, sliver=2))
        doc.add(doc.shape(bottom, IRON[0], IRON[1], IRON[2], 5, depth=4, sliver=2))
        doc.add(doc.shape(circle_d(30, 45, 8), BRASS[0], BRASS[1], None, 4, depth=2))
        doc.write(d + f"{name}.svg")


def commode():
    """new_scene16/komoda.png: a chest of three drawers on short legs."""
    w, h = 360, 300
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2 + 8, h - 6, w / 2 - 20, 8, 0.3))
    for lx in (30, w - 60):
        doc.add(doc.shape(f"M{lx} 250H{lx + 30}L{lx + 24} {h - 8}H{lx + 6}Z", DARK_WOOD[0], DARK_WOOD[1], None, 4, depth=4))
    doc.add(doc.shape(f"M14 26H{w - 14}V256H14Z", WOOD[0], WOOD[1], WOOD[2], 5, depth=12, sliver=4))
    doc.add(doc.shape(f"M4 8H{w - 4}V30H4Z", WOOD[2], WOOD[0], "#e2bd84", 5, depth=6, sliver=3))
    for i in range(3):
        y = 44 + i * 70
        doc.add(doc.shape(rrect_d(30, y, w - 60, 58, 6), WOOD[0], WOOD[1], WOOD[2], 4, depth=6, sliver=2))
        for kx in (w * 0.32, w * 0.68):
            doc.add(doc.shape(circle_d(kx, y + 29, 8), BRASS[0], BRASS[1], BRASS[2], 3, depth=2, sliver=1))
    doc.write("images/new_scene16/komoda.svg")


TUBES = {
    # path: (body box in units at 0.3: x0, x1, y0, y1 (y1 the foot), shape, liquid colours)
    "images/new_scene4/prob1": ((-12, 7, -14, 12), "beaker", ("#ffe23a", "#f4b81c", "#fff59a")),
    "images/new_scene4/prob2": ((-11, 5, -14, 10), "flask", ("#ff6a2a", "#d8451c", "#ff9a5a")),
    "images/new_scene4/prob3": ((-11, 6, -16, 9), "beaker", ("#e05ae8", "#b02ab8", "#f49af4")),
    "images/sample_tube4": ((-4, 3, -14, 13), "tube", ("#ffe23a", "#f4b81c", "#fff59a")),
    "images/sample_tube5": ((-4, 3, -14, 13), "tube", ("#3a6aff", "#2a48c8", "#7a9aff")),
}


def tubes():
    """Glassware at 0.3 drawn round the kind's body polygon (centre of the canvas at the origin)."""
    for path, ((x0, x1, y0, y1), kind, liquid) in TUBES.items():
        k = 1 / 0.3
        half_w = max(abs(x0), abs(x1)) * k + 6
        half_h = max(abs(y0), abs(y1)) * k + 6
        w, h = math.ceil(2 * half_w), math.ceil(2 * half_h)
        doc = Doc(w, h)

        def X(u):
            return w / 2 + u * k

        def Y(v):
            return h / 2 + v * k
        l, r, t, b = X(x0) + 2, X(x1) - 2, Y(y0) + 2, Y(y1) - 2
        if kind == "tube":
            glass = f"M{l:.1f} {t + 6:.1f}H{r:.1f}V{b - (r - l) / 2:.1f}A{(r - l) / 2:.1f} {(r - l) / 2:.1f} 0 0 1 {l:.1f} {b - (r - l) / 2:.1f}Z"
            level = t + (b - t) * 0.4
            rim = rrect_d(l - 4, t, r - l + 8, 10, 4)
        elif kind == "flask":
            neck = (r - l) * 0.3
            mx = (l + r) / 2 - 2
            glass = (f"M{mx - neck / 2:.1f} {t + 6:.1f}H{mx + neck / 2:.1f}V{t + (b - t) * 0.35:.1f}L{r:.1f} {b - 6:.1f}"
                     f"Q{r:.1f} {b:.1f} {r - 8:.1f} {b:.1f}H{l + 8:.1f}Q{l:.1f} {b:.1f} {l:.1f} {b - 6:.1f}L{mx - neck / 2:.1f} {t + (b - t) * 0.35:.1f}Z")
            level = t + (b - t) * 0.55
            rim = rrect_d(mx - neck / 2 - 4, t, neck + 8, 10, 4)
        else:
            glass = f"M{l + 2:.1f} {t + 6:.1f}H{r - 2:.1f}L{r:.1f} {b - 6:.1f}Q{r:.1f} {b:.1f} {r - 6:.1f} {b:.1f}H{l + 6:.1f}Q{l:.1f} {b:.1f} {l:.1f} {b - 6:.1f}Z"
            level = t + (b - t) * 0.42
            rim = rrect_d(l - 2, t, r - l + 4, 10, 4)
        cid = doc.uid("g")
        doc.define(f'<clipPath id="{cid}"><path d="{glass}"/></clipPath>')
        doc.add(soft_shadow(doc, (l + r) / 2, b, (r - l) / 2 + 4, 3, 0.3))
        doc.add(f'<path d="{glass}" fill="{GLASS}" fill-opacity="0.55"/>')
        doc.add(f'<g clip-path="url(#{cid})"><rect x="0" y="{level:.1f}" width="{w}" height="{h}" fill="{liquid[0]}"/>'
                f'<rect x="{(l + r) / 2:.1f}" y="{level:.1f}" width="{w}" height="{h}" fill="{liquid[1]}"/>'
                f'<rect x="0" y="{level:.1f}" width="{w}" height="4" fill="{liquid[2]}"/>'
                f'<rect x="{l + 4:.1f}" y="{t:.1f}" width="4" height="{h}" fill="#ffffff" opacity="0.6"/></g>')
        for i in range(2):
            doc.add(f'<circle cx="{(l + r) / 2 + (i * 2 - 1) * (r - l) * 0.15:.1f}" cy="{level + 12 + i * 10:.1f}" r="3" fill="{liquid[2]}"/>')
        doc.add(f'<path d="{glass}" fill="none" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
        doc.add(f'<path d="{rim}" fill="{GLASS}" stroke="{OUT}" stroke-width="3.5"/>')
        doc.write(path + ".svg")


def main():
    background()
    frame()
    sill()
    sash()
    curtain("left_curtain", 220, 470, 0.56, False)
    curtain("right_curtain", 220, 470, 0.36, True)
    open_window()
    table()
    flower_pot()
    cup("filizanka4", 72, 56, True)
    cup("filizanka1", 54, 38, False)
    cage_front()
    cage_door()
    padlock()
    cabinet_door()
    key()
    nail()
    weights()
    scales()
    chain_lock()
    commode()
    tubes()
    # the rig's links (ogniwo2.png at 0.5, turned 90 degrees, 5 units apart): as thick as the chain
    chain_link("ogniwo2", 22, 14)


if __name__ == "__main__":
    main()
