#!/usr/bin/env python3
"""Draws the planets board and the things that lead to it, from the board's layout header.

    make_planets.py Layout.h svg-dir resource-dir

The holes and the tray are read from sources/ui/minigames/Planets/Layout.h (kHoles, kPlanets,
kPlanetRadius, kHoleRim, the key's place), so the holes drawn on the board stand where the game
snaps the planets and every planet fits the hole of its size. Writes the SVG sources to svg-dir
and rasterises them into the resource folder at the paths the game loads:

  images/planety/        panel (the board with its holes and the tray), slonce, merkury, mars,
                         jowisz (the planets), button_off / button_on (the key, up and turned)
  images/new_scene21/    plan (the planet panel on the wall), kulka_przy_karniszu (the ball
                         stuck by the curtain rod)
  images/scene21/        akwarium (the tank's glass and water), zamek_w_akwarium (its castle),
                         bila_w_akwarium (the ball on its bottom), rybka (the fish),
                         pogrzebacz_do_ekwipunku (the poker, handle at the bottom)
  images/UI/INV/         siatka (the net), pogrzebacz (the poker as carried); the three balls'
                         icons are drawn with the other inventory icons
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUT, PAL, Doc, circle_d, rrect_d, soft_shadow, star_d  # noqa: E402

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")

PX = 4  # art px per board unit (the board's pictures are shown at 0.25)
BRASS = {"base": "#e8bb45", "shade": "#b98a2a", "highlight": "#fbe08a", "dark": "#7a5a1e"}
NAVY = {"base": "#2b3370", "shade": "#1f2556", "highlight": "#3d4790", "hole": "#120f2a"}
IRON = {"base": "#5d6883", "shade": "#3f4860", "highlight": "#8a94ae"}
WATER = "#7cc8e0"

PLANET_LOOK = {
    # base, shade, highlight, extra drawing
    "slonce": ("#ffcf3f", "#f08a1c", "#fff2a0"),
    "merkury": ("#b7aeb8", "#857c92", "#ddd6de"),
    "mars": ("#e0643a", "#a9402d", "#f59a6e"),
    "jowisz": ("#e9b77a", "#b9824e", "#f7dcb0"),
}


# ====================================================================== the layout
def read_layout(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    nums = lambda s: [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", s)]  # noqa: E731

    def one(name):
        m = re.search(rf"\b{name}\s*=\s*(-?[\d.]+)f?", text)
        if not m:
            raise SystemExit(f"Layout.h: no {name}")
        return float(m.group(1))

    holes = nums(re.search(r"kHoles\{\{(.*?)\}\};", text, re.S).group(1))
    planets = re.findall(r'\{"(\w+)\.png",\s*"(\w+)",\s*(\d),\s*(-?[\d.]+)f?,\s*(-?[\d.]+)f?\}', text)
    radius = nums(re.search(r"kPlanetRadius\{([^}]*)\}", text).group(1))
    if len(holes) != 12 or len(planets) != 4 or len(radius) != 4:
        raise SystemExit("Layout.h: four holes, four planets and four radii expected")
    return {
        "holes": [(holes[i], holes[i + 1], int(holes[i + 2])) for i in range(0, 12, 3)],
        "planets": [(p, n, int(s), float(x), float(y)) for p, n, s, x, y in planets],
        "radius": radius,
        "rim": one("kHoleRim"),
        "key": (one("kKeyX"), one("kKeyY")),
    }


# ====================================================================== planets
def planet_body(doc, name, cx, cy, r, outline=5):
    """One planet of radius r px centred at (cx, cy), cel shaded, with its own markings."""
    base, shade, hi = PLANET_LOOK[name]
    disc = circle_d(cx, cy, r)
    cid = doc.uid("pc")
    doc.define(f'<clipPath id="{cid}"><path d="{disc}"/></clipPath>')
    out = [f'<path d="{disc}" fill="{base}"/>', f'<g clip-path="url(#{cid})">']
    if name == "slonce":
        for i in range(12):
            a = math.radians(i * 30 + 8)
            x, y = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.16:.1f}" fill="#ffe27a" opacity="0.8"/>')
        out.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.42:.1f}" fill="#ffe58a"/>')
    elif name == "merkury":
        for dx, dy, k in ((-0.35, -0.2, 0.2), (0.3, 0.25, 0.26), (0.15, -0.45, 0.12), (-0.2, 0.45, 0.14)):
            out.append(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{k * r:.1f}" fill="{shade}" '
                       f'stroke="{OUT}" stroke-width="{max(1.5, r * 0.03):.1f}" opacity="0.85"/>')
    elif name == "mars":
        out.append(f'<path d="M{cx - r} {cy - r * 0.1}Q{cx - r * 0.3} {cy - r * 0.45} {cx + r * 0.1} {cy - r * 0.05}'
                   f'T{cx + r} {cy + r * 0.2}V{cy + r * 0.45}Q{cx} {cy + r * 0.2} {cx - r} {cy + r * 0.35}Z" '
                   f'fill="#b8482c" opacity="0.8"/>')
        out.append(f'<ellipse cx="{cx - r * 0.1:.1f}" cy="{cy - r * 0.86:.1f}" rx="{r * 0.45:.1f}" '
                   f'ry="{r * 0.22:.1f}" fill="#fff4ea"/>')
    elif name == "jowisz":
        for i, (y0, hgt, col) in enumerate(((-0.62, 0.16, "#c98a52"), (-0.3, 0.2, "#d9a066"), (0.05, 0.14, "#f7e2bc"),
                                            (0.28, 0.2, "#c98a52"), (0.6, 0.16, "#d9a066"))):
            out.append(f'<path d="M{cx - r} {cy + y0 * r:.1f}Q{cx} {cy + (y0 + 0.08) * r:.1f} {cx + r} '
                       f'{cy + y0 * r:.1f}V{cy + (y0 + hgt) * r:.1f}Q{cx} {cy + (y0 + hgt + 0.08) * r:.1f} '
                       f'{cx - r} {cy + (y0 + hgt) * r:.1f}Z" fill="{col}"/>')
        out.append(f'<ellipse cx="{cx + r * 0.32:.1f}" cy="{cy + r * 0.4:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.13:.1f}" '
                   f'fill="#c0503a" stroke="{OUT}" stroke-width="{max(1.5, r * 0.025):.1f}"/>')
    # one shade band to the lower right, one highlight sliver on the upper left
    out.append(f'<path d="M{cx + r * 1.1} {cy - r * 0.6}A{r * 1.15} {r * 1.15} 0 0 1 {cx - r * 0.6} {cy + r * 1.1}'
               f'L{cx + r} {cy + r}Z" fill="{shade}" opacity="0.55"/>')
    out.append(f'<path d="M{cx - r * 0.78} {cy - r * 0.1}A{r * 0.8} {r * 0.8} 0 0 1 {cx - r * 0.05} {cy - r * 0.8}" '
               f'fill="none" stroke="{hi}" stroke-width="{r * 0.12:.1f}" stroke-linecap="round"/>')
    out.append("</g>")
    out.append(f'<path d="{disc}" fill="none" stroke="{OUT}" stroke-width="{outline}"/>')
    return "".join(out)


def planet(name, r_units):
    r = r_units * PX
    size = round(2 * r + 16)
    doc = Doc(size, size)
    doc.add(planet_body(doc, name, size / 2, size / 2, r, outline=6))
    return doc


# ====================================================================== the board
BOARD_W, BOARD_H = 470, 320  # units; the canvas is centred on the panel's origin


def board(lay):
    w, h = BOARD_W * PX, BOARD_H * PX
    doc = Doc(w, h)
    ox, oy = w / 2, h / 2
    u = lambda x, y: (ox + x * PX, oy + y * PX)  # noqa: E731
    # the star chart: a navy plate in a brass frame
    left, top, right, bottom = -180, -140, 150, 140
    x0, y0 = u(left, top)
    x1, y1 = u(right, bottom)
    doc.add(soft_shadow(doc, (x0 + x1) / 2 + 16, (y0 + y1) / 2 + 20, (x1 - x0) / 2, (y1 - y0) / 2, 0.35))
    doc.add(doc.shape(rrect_d(x0, y0, x1 - x0, y1 - y0, 60), BRASS["base"], BRASS["shade"], BRASS["highlight"],
                      outline=9, depth=20, sliver=8))
    m = 44
    doc.add(doc.shape(rrect_d(x0 + m, y0 + m, x1 - x0 - 2 * m, y1 - y0 - 2 * m, 36), NAVY["base"], NAVY["shade"],
                      NAVY["highlight"], outline=6, depth=18, sliver=6))
    # faint stars and orbit lines
    sx, sy = u(-30, 0)
    for k, rr in enumerate((70, 120, 170, 230)):
        doc.add(f'<ellipse cx="{sx}" cy="{sy}" rx="{rr * PX * 0.55:.0f}" ry="{rr * PX * 0.35:.0f}" fill="none" '
                f'stroke="#5a66b0" stroke-width="4" stroke-dasharray="18 22" opacity="0.6"/>')
    rnd = 7
    for i in range(36):
        rnd = (rnd * 1103515245 + 12345) % (1 << 31)
        px = x0 + m + 30 + rnd % int(x1 - x0 - 2 * m - 60)
        rnd = (rnd * 1103515245 + 12345) % (1 << 31)
        py = y0 + m + 30 + rnd % int(y1 - y0 - 2 * m - 60)
        doc.add(f'<path d="{star_d(px, py, 14 if i % 5 == 0 else 8, 4)}" fill="#fff6c8" opacity="0.75"/>')
    # the holes: a dark recess in a brass ring, with as many pips as its size
    for hx, hy, size in lay["holes"]:
        cx, cy = u(hx, hy)
        r = (lay["radius"][size - 1] + lay["rim"]) * PX
        doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 14:.1f}" fill="{BRASS["shade"]}" stroke="{OUT}" stroke-width="6"/>')
        doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 6:.1f}" fill="{BRASS["base"]}"/>')
        doc.add(f'<circle cx="{cx}" cy="{cy}" r="{r:.1f}" fill="{NAVY["hole"]}" stroke="{OUT}" stroke-width="6"/>')
        doc.add(f'<path d="M{cx - r * 0.7:.1f} {cy + r * 0.3:.1f}A{r * 0.8:.1f} {r * 0.8:.1f} 0 0 0 {cx + r * 0.3:.1f} '
                f'{cy + r * 0.72:.1f}" fill="none" stroke="#2a2550" stroke-width="{r * 0.12:.1f}" '
                f'stroke-linecap="round"/>')
    # the key's plate, under the key
    kx, ky = u(*lay["key"])
    doc.add(doc.shape(rrect_d(kx - 34 * PX / 1.6, ky - 44 * PX / 1.3, 68 * PX / 1.6, 88 * PX / 1.3, 30),
                      BRASS["base"], BRASS["shade"], BRASS["highlight"], outline=6, depth=10, sliver=5))
    doc.add(f'<circle cx="{kx}" cy="{ky - 40}" r="26" fill="{OUT}"/><path d="M{kx - 12} {ky - 30}L{kx - 22} {ky + 40}'
            f'H{kx + 22}L{kx + 12} {ky - 30}Z" fill="{OUT}"/>')
    # the tray: a brass rail with a cup under each planet's place
    xs = [p[3] for p in lay["planets"]]
    ys = [p[4] for p in lay["planets"]]
    rx, = {x for x in xs}
    tx0, ty0 = u(rx - 34, min(ys) - 38)
    tx1, ty1 = u(rx + 34, max(ys) + 38)
    doc.add(soft_shadow(doc, (tx0 + tx1) / 2 + 12, (ty0 + ty1) / 2 + 14, (tx1 - tx0) / 2, (ty1 - ty0) / 2, 0.3))
    doc.add(doc.shape(rrect_d(tx0, ty0, tx1 - tx0, ty1 - ty0, 60), "#6a4a8a", "#4e3570", "#8a6aaa", outline=8,
                      depth=14, sliver=6))
    for name, _, size, px_, py_ in lay["planets"]:
        cx, cy = u(px_, py_)
        r = lay["radius"][size - 1] * PX
        doc.add(f'<ellipse cx="{cx}" cy="{cy + r * 0.55:.1f}" rx="{r * 0.95:.1f}" ry="{r * 0.4:.1f}" fill="#3a2752" '
                f'stroke="{OUT}" stroke-width="5"/>')
    return doc


def key(turned):
    """The brass key standing in its plate; turned, it is seen a quarter turned and pressed in."""
    w, h = 180, 260
    doc = Doc(w, h)
    cx = w / 2
    body = BRASS if not turned else {"base": "#d9a93a", "shade": "#a87a22", "highlight": "#f2d27a"}
    bow_w = 120 if not turned else 44
    y_top = 20 if not turned else 30
    # the bow (the ring one grips)
    bow = (f"M{cx - bow_w / 2} {y_top + 55}A{bow_w / 2} 55 0 1 1 {cx + bow_w / 2} {y_top + 55}"
           f"A{bow_w / 2} 55 0 1 1 {cx - bow_w / 2} {y_top + 55}Z")
    doc.add(doc.shape(bow, body["base"], body["shade"], body["highlight"], outline=8, depth=12, sliver=6))
    if not turned:
        doc.add(f'<circle cx="{cx}" cy="{y_top + 55}" r="24" fill="{NAVY["base"]}" stroke="{OUT}" stroke-width="6"/>')
    # the shank going into the lock and the collar
    doc.add(doc.shape(rrect_d(cx - 14, y_top + 100, 28, h - y_top - 130, 10), body["base"], body["shade"],
                      body["highlight"], outline=7, depth=6, sliver=4))
    doc.add(doc.shape(rrect_d(cx - 30, y_top + 112, 60, 22, 10), body["base"], body["shade"], None, outline=6,
                      depth=6))
    return doc


# ====================================================================== the planet panel (on the wall)
def wall_panel():
    w, h = 220, 160  # px at scale 0.32: about 70 by 51 units
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2 + 6, h / 2 + 8, w / 2 - 16, h / 2 - 16, 0.3))
    doc.add(doc.shape(rrect_d(8, 8, w - 16, h - 16, 14), PAL["wood"]["base"], PAL["wood"]["shade"],
                      PAL["wood"]["highlight"], outline=5, depth=8, sliver=4))
    doc.add(f'<path d="{rrect_d(22, 22, w - 44, h - 44, 8)}" fill="{NAVY["base"]}" stroke="{OUT}" stroke-width="4"/>')
    cx, cy = w / 2 - 10, h / 2
    for rr in (22, 38, 54):
        doc.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rr * 1.3}" ry="{rr * 0.7}" fill="none" stroke="#6a76c0" '
                f'stroke-width="2" stroke-dasharray="5 5"/>')
    doc.add(planet_body(doc, "slonce", cx, cy, 13, outline=3))
    for name, a, rr, pr in (("merkury", 200, 22, 4.5), ("mars", 320, 38, 6), ("jowisz", 40, 54, 9)):
        t = math.radians(a)
        doc.add(planet_body(doc, name, cx + rr * 1.3 * math.cos(t), cy + rr * 0.7 * math.sin(t), pr, outline=2.5))
    for px, py in ((34, 34), (w - 40, 40), (w - 36, h - 36), (40, h - 40)):
        doc.add(f'<path d="{star_d(px, py, 5, 2)}" fill="#fff6c8"/>')
    return doc


# ====================================================================== the three places of the balls
def rod_ball():
    """The silver-grey ball stuck in the curtain rod's end bracket (shown at 0.4)."""
    w, h = 70, 60
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(4, 6, w - 8, 12, 6), IRON["base"], IRON["shade"], IRON["highlight"], outline=4,
                      depth=3, sliver=2))
    doc.add(f'<path d="M{w / 2 - 16} 16Q{w / 2} 24 {w / 2 + 16} 16" fill="none" stroke="{OUT}" stroke-width="4"/>')
    doc.add(planet_body(doc, "merkury", w / 2, 36, 19, outline=4))
    return doc


def tank():
    """The glass and the water, drawn over the castle, the ball and the fish (shown at 0.28)."""
    # The tank is drawn centred one unit above the object's origin and the ball lies 16 units
    # below it: the glass's bottom must stay under the ball (1 unit is 3.57 px at 0.28).
    w, h = 200, 210
    doc = Doc(w, h)
    gx0, gy0, gx1, gy1 = 12, 30, w - 12, h - 20
    # water, see-through
    doc.add(f'<path d="M{gx0 + 6} {gy0 + 26}H{gx1 - 6}V{gy1 - 4}H{gx0 + 6}Z" fill="{WATER}" opacity="0.25"/>')
    doc.add(f'<path d="M{gx0 + 6} {gy0 + 26}Q{w / 2 - 30} {gy0 + 18} {w / 2} {gy0 + 26}T{gx1 - 6} {gy0 + 26}" '
            f'fill="none" stroke="#bfe8f4" stroke-width="4"/>')
    # the gravel
    # the gravel, low and thin, so the ball on the bottom shows through
    doc.add(f'<path d="M{gx0 + 6} {gy1 - 9}Q{w / 2} {gy1 - 13} {gx1 - 6} {gy1 - 8}V{gy1 - 4}H{gx0 + 6}Z" '
            f'fill="#c9a46a" opacity="0.6"/>')
    for i in range(14):
        doc.add(f'<circle cx="{gx0 + 16 + i * 12}" cy="{gy1 - 6 - (i % 3) * 1.5}" r="2.5" fill="#9a7a4a" '
                f'opacity="0.7"/>')
    # the glass: a frame and highlights
    doc.add(f'<path d="{rrect_d(gx0, gy0, gx1 - gx0, gy1 - gy0, 10)}" fill="#e8f6fa" fill-opacity="0.12" '
            f'stroke="{OUT}" stroke-width="5"/>')
    doc.add(f'<path d="M{gx0 + 16} {gy0 + 36}V{gy1 - 40}" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
            f'opacity="0.7"/>')
    doc.add(doc.shape(rrect_d(gx0 - 6, gy0 - 8, gx1 - gx0 + 12, 16, 6), "#4a4260", "#342c48", "#6a5e86", outline=4,
                      depth=3, sliver=2))
    doc.add(doc.shape(rrect_d(gx0 - 6, gy1 - 6, gx1 - gx0 + 12, 18, 6), "#4a4260", "#342c48", "#6a5e86", outline=4,
                      depth=3, sliver=2))
    return doc


def castle():
    w, h = 64, 70
    doc = Doc(w, h)
    d = (f"M8 {h - 6}V24H14V16H22V24H28V10H36V24H42V16H50V24H56V{h - 6}Z")
    doc.add(doc.shape(d, "#d4a0b8", "#a8758e", "#f0c4d6", outline=4, depth=5, sliver=2))
    doc.add(f'<path d="M26 {h - 6}V{h - 22}A6 6 0 0 1 38 {h - 22}V{h - 6}Z" fill="{OUT}"/>')
    doc.add(f'<rect x="16" y="32" width="7" height="9" rx="2" fill="{OUT}"/><rect x="41" y="32" width="7" '
            f'height="9" rx="2" fill="{OUT}"/>')
    return doc


def tank_ball():
    w = 40
    doc = Doc(w, w)
    doc.add(planet_body(doc, "mars", w / 2, w / 2, 15, outline=4))
    return doc


def fish():
    """The goldfish, facing right."""
    w, h = 50, 34
    doc = Doc(w, h)
    tail = f"M4 6Q12 17 4 28L16 17Z"
    doc.add(doc.shape(tail, "#f5922e", "#c96a1c", None, outline=3.5, depth=3))
    body = f"M12 17Q22 3 38 8Q47 12 47 17Q47 22 38 26Q22 31 12 17Z"
    doc.add(doc.shape(body, "#f9a23a", "#d4761e", "#ffc870", outline=3.5, depth=4, sliver=2))
    doc.add(f'<circle cx="38" cy="15" r="3" fill="{OUT}"/><circle cx="37" cy="14" r="1" fill="#ffffff"/>')
    doc.add(f'<path d="M24 10Q28 4 32 9" fill="#f07a22" stroke="{OUT}" stroke-width="2.5"/>')
    return doc


def poker(w=36, h=150):
    """The fireplace poker standing on its handle (anchored at the bottom edge); hook at the top."""
    doc = Doc(w, h)
    cx = w / 2
    doc.add(f'<path d="M{cx} {h - 34}V22Q{cx} 8 {cx + 10} 10" fill="none" stroke="{OUT}" stroke-width="10" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="M{cx} {h - 34}V22Q{cx} 8 {cx + 10} 10" fill="none" stroke="{IRON["base"]}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    doc.add(f'<path d="M{cx} 40L{cx - 12} 26" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{cx} 40L{cx - 12} 26" stroke="{IRON["highlight"]}" stroke-width="4" stroke-linecap="round"/>')
    doc.add(doc.shape(rrect_d(cx - 8, h - 40, 16, 36, 7), PAL["wood"]["base"], PAL["wood"]["shade"],
                      PAL["wood"]["highlight"], outline=4, depth=4, sliver=2))
    doc.add(f'<circle cx="{cx}" cy="{h - 42}" r="6" fill="{BRASS["base"]}" stroke="{OUT}" stroke-width="3.5"/>')
    return doc


# ====================================================================== inventory icons (128 by 128)
def icon_net():
    doc = Doc(128, 128)
    doc.add(soft_shadow(doc, 66, 116, 40, 7))
    # the handle
    doc.add(f'<path d="M20 112L62 62" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M20 112L62 62" stroke="{PAL["wood"]["base"]}" stroke-width="7" stroke-linecap="round"/>')
    # the mesh bag
    cid = doc.uid("net")
    bag = "M58 40Q70 118 106 78Q118 58 104 34Z"
    doc.define(f'<clipPath id="{cid}"><path d="{bag}"/></clipPath>')
    doc.add(f'<path d="{bag}" fill="#e8f6fa" opacity="0.5"/>')
    mesh = "".join(f'<path d="M{40 + i * 10} 20L{40 + i * 10 + 60} 120" stroke="#5d6883" stroke-width="3"/>'
                   f'<path d="M{40 + i * 10 + 60} 20L{40 + i * 10} 120" stroke="#5d6883" stroke-width="3"/>'
                   for i in range(-3, 8))
    doc.add(f'<g clip-path="url(#{cid})">{mesh}</g>')
    doc.add(f'<path d="{bag}" fill="none" stroke="{OUT}" stroke-width="4"/>')
    # the hoop
    doc.add(f'<ellipse cx="82" cy="37" rx="25" ry="12" transform="rotate(-40 82 37)" fill="none" stroke="{OUT}" '
            f'stroke-width="10"/><ellipse cx="82" cy="37" rx="25" ry="12" transform="rotate(-40 82 37)" '
            f'fill="none" stroke="{IRON["highlight"]}" stroke-width="4"/>')
    return doc


def icon_poker():
    doc = Doc(128, 128)
    doc.add(soft_shadow(doc, 66, 116, 36, 7))
    inner = poker(36, 150)
    doc.add(f'<g transform="translate(70 2) rotate(30) scale(0.72)">{"".join(inner.body)}</g>')
    doc.define(*inner.defs)
    return doc


# ====================================================================== main
def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_planets.py Layout.h svg-dir resource-dir")
    header, svg_dir, res = sys.argv[1:]
    lay = read_layout(header)
    pictures = {
        "images/planety/panel.png": board(lay),
        "images/planety/button_off.png": key(False),
        "images/planety/button_on.png": key(True),
        "images/new_scene21/plan.png": wall_panel(),
        "images/new_scene21/kulka_przy_karniszu.png": rod_ball(),
        "images/scene21/akwarium.png": tank(),
        "images/scene21/zamek_w_akwarium.png": castle(),
        "images/scene21/bila_w_akwarium.png": tank_ball(),
        "images/scene21/rybka.png": fish(),
        "images/scene21/pogrzebacz_do_ekwipunku.png": poker(),
        "images/UI/INV/siatka.png": icon_net(),
        "images/UI/INV/pogrzebacz.png": icon_poker(),
    }
    for file, name, size, _, _ in lay["planets"]:
        pictures[f"images/planety/{file}.png"] = planet(name, lay["radius"][size - 1])
    for out, doc in pictures.items():
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)


if __name__ == "__main__":
    main()
