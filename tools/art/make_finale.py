#!/usr/bin/env python3
"""Writes the SVG sources of level 14 (the finale) and of its cable panel.

  images/new_scene24/   tlo.jpg (the night clearing), ramka (its vignette), statek (the small
                        ship standing on its legs), klapka (the hatch on its belly), mothership,
                        light (the beam, anchored at its top edge)
  images/UI/minigames/zzk/  panel, odpiete (the board with the loose plugs' leads), o1..o4
                        (outlets), i1..i4 (sockets), wtyczka3 (loose plug), wtyczka4 (seated
                        plug), dioda1/dioda2 (ready / not ready), p/c (the cable from outlet p
                        into socket c)

The cable panel's places are read from sources/ui/minigames/Cables/Layout.h and its colours
from Colours.h, so the cables meet the outlets and the seated plugs. Run by hand after a
change to either header or to a design: python3 tools/art/make_finale.py
"""
import math
import os
import random
import re

from make_scenes import framing_trunk, grass, hills, pieces, saucer, solid, tree
from svgkit import OUT, PAL, ROOT, Doc, circle_d, rrect_d, soft_shadow

S24 = "images/new_scene24/"
ZZK = "images/UI/minigames/zzk/"
STAGE_W, STAGE_H = 2800, 1200
NIGHT = PAL["night"]
METAL = {"base": "#b9c3d6", "shade": "#8490aa", "highlight": "#e4ebf5", "dark": "#5d6883"}
COLOURS = {"pink": ("#f27bb0", "#c9528a"), "violet": ("#9a6fe0", "#7048b8"),
           "blue": ("#4fa8f0", "#2f7cc4"), "green": ("#6fce5a", "#48a23c")}

# ====================================================================== the cable panel's layout
CABLES = os.path.join(ROOT, "sources", "ui", "minigames", "Cables")


def read_layout():
    with open(os.path.join(CABLES, "Layout.h"), encoding="utf-8") as f:
        text = f.read()
    nums = lambda s: [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", s)]  # noqa: E731

    def one(name):
        m = re.search(rf"{name}\s*=\s*(-?[\d.]+)", text)
        if not m:
            raise SystemExit(f"Layout.h: no {name}")
        return float(m.group(1))

    cols = nums(re.search(r"kColumnX\{([^}]*)\}", text).group(1))
    loose = nums(re.search(r"kLoosePlugs\{\{(.*?)\}\};", text, re.S).group(1))
    lay = {"cols": cols, "loose": [loose[i:i + 3] for i in range(0, 12, 3)]}
    for k in ("kOutletY", "kSocketY", "kCableTopY", "kCableBottomY", "kSeatedY", "kLightX", "kLightY"):
        lay[k] = one(k)
    m = re.search(r"kLightX = (-?[\d.]+), kLightY = (-?[\d.]+)", text)
    lay["kLightX"], lay["kLightY"] = float(m.group(1)), float(m.group(2))
    with open(os.path.join(CABLES, "Colours.h"), encoding="utf-8") as f:
        ctext = f.read()
    lay["plugs"] = re.findall(r'"(\w+)"', re.search(r"kPlugColours\{([^}]*)\}", ctext).group(1))
    lay["sockets"] = re.findall(r'"(\w+)"', re.search(r"kSocketColours\{([^}]*)\}", ctext).group(1))
    return lay


PX = 4  # art px per panel unit (pictures at scale 0.25)
PANEL_W, PANEL_H = 440, 300


def panel(lay):
    w, h = PANEL_W * PX, PANEL_H * PX
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2 + 12, h / 2 + 16, w / 2 - 30, h / 2 - 30, 0.35))
    doc.add(doc.shape(rrect_d(16, 16, w - 32, h - 32, 64), METAL["base"], METAL["shade"], METAL["highlight"],
                      outline=9, depth=22, sliver=8))
    doc.add(f'<path d="{rrect_d(70, 70, w - 200, h - 140, 40)}" fill="{METAL["shade"]}" stroke="{OUT}" stroke-width="6"/>')
    # the lights' plate at the right edge
    lx, ly = (lay["kLightX"] + PANEL_W / 2) * PX, (lay["kLightY"] + PANEL_H / 2) * PX
    doc.add(doc.shape(rrect_d(lx - 58, ly - 90, 116, 180, 30), METAL["dark"], None, None, outline=6))
    for x, y in ((52, 52), (w - 52, 52), (52, h - 52), (w - 52, h - 52)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="18" fill="{METAL["highlight"]}" stroke="{OUT}" stroke-width="5"/>'
                f'<path d="M{x - 10} {y}H{x + 10}" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
    doc.write(ZZK + "panel.svg")


def board(lay):
    """The board between outlets and sockets, with a short lead from each outlet to its plug."""
    w, h = (PANEL_W - 60) * PX, (PANEL_H - 60) * PX
    doc = Doc(w, h)
    ux = lambda u: (u + (PANEL_W - 60) / 2) * PX  # noqa: E731
    uy = lambda v: (v + (PANEL_H - 60) / 2) * PX  # noqa: E731
    doc.add(f'<path d="{rrect_d(40, 40, w - 80, h - 80, 30)}" fill="#3a4460"/>')
    rnd = random.Random(14)
    for _ in range(14):
        y = rnd.uniform(160, h - 160)
        x0 = rnd.uniform(80, w / 2)
        x1 = x0 + rnd.uniform(120, 400)
        doc.add(f'<path d="M{x0:.0f} {y:.0f}H{x1:.0f}V{y + rnd.choice((-40, 40)):.0f}" fill="none" stroke="#556183" '
                f'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<circle cx="{x1:.0f}" cy="{y:.0f}" r="10" fill="#6d7a9c"/>')
    for p in range(4):
        x0, y0 = ux(lay["cols"][p]), uy(lay["kOutletY"] + 16)
        lx, ly, rot = lay["loose"][p]
        a = math.radians(rot)
        # the plug's top end: 26 units above its centre, turned with it
        x1, y1 = ux(lx + 26 * math.sin(a)), uy(ly - 26 * math.cos(a))
        base, shade = COLOURS[lay["plugs"][p]]
        d = f"M{x0:.0f} {y0:.0f}C{x0:.0f} {y0 + 60:.0f} {x1:.0f} {y1 - 60:.0f} {x1:.0f} {y1:.0f}"
        doc.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="34" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="{base}" stroke-width="20" stroke-linecap="round"/>')
    doc.write(ZZK + "odpiete.svg")


def outlet(colour, name):
    base, shade = COLOURS[colour]
    doc = Doc(200, 160)
    doc.add(doc.shape(rrect_d(14, 10, 172, 120, 26), base, shade, None, outline=8, depth=16))
    doc.add(f'<path d="{rrect_d(70, 100, 60, 50, 14)}" fill="{OUT}"/>')
    doc.add(f'<circle cx="100" cy="62" r="20" fill="#fffaf0" opacity="0.5"/>')
    doc.write(ZZK + name)


def socket(colour, name):
    base, shade = COLOURS[colour]
    doc = Doc(224, 176)
    doc.add(doc.shape(rrect_d(12, 30, 200, 134, 30), base, shade, None, outline=8, depth=18))
    doc.add(f'<path d="{rrect_d(66, 18, 92, 44, 16)}" fill="{OUT}"/>')
    doc.add(f'<circle cx="90" cy="40" r="7" fill="#7d8aa8"/><circle cx="134" cy="40" r="7" fill="#7d8aa8"/>')
    doc.add(f'<circle cx="112" cy="112" r="22" fill="#fffaf0" opacity="0.45"/>')
    doc.write(ZZK + name)


def plug_body(doc, cx, top, prongs_down=True):
    """A white plug (so a tint shows on it): cable collar at the top, body, two brass prongs."""
    doc.add(doc.shape(rrect_d(cx - 20, top, 40, 46, 12), "#e9edf5", "#c2c9d8", None, outline=7, depth=8))
    doc.add(doc.shape(rrect_d(cx - 40, top + 40, 80, 92, 22), "#f6f8fc", "#ccd3e2", "#ffffff", outline=8, depth=12, sliver=4))
    y = top + 132
    for dx in (-18, 18):
        doc.add(f'<path d="{rrect_d(cx + dx - 7, y - 4, 14, 46, 6)}" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="5"/>')


def loose_plug():
    doc = Doc(120, 220)
    plug_body(doc, 60, 10)
    doc.write(ZZK + "wtyczka3.svg")


def seated_plug():
    doc = Doc(120, 160)
    plug_body(doc, 60, 4)
    doc.write(ZZK + "wtyczka4.svg")


def light(name, on):
    doc = Doc(120, 120)
    col, rim = ("#7dff7a", "#2f9a3a") if on else ("#ff6b5e", "#a8322c")
    if on:
        doc.add(f'<circle cx="60" cy="60" r="58" fill="{doc.radial([(0, col, 0.8), (1, col, 0)])}"/>')
    doc.add(f'<circle cx="60" cy="60" r="30" fill="{col if on else "#8a3a36"}" stroke="{OUT}" stroke-width="7"/>')
    doc.add(f'<circle cx="52" cy="52" r="9" fill="#ffffff" opacity="{0.8 if on else 0.35}"/>')
    doc.add(f'<circle cx="60" cy="60" r="36" fill="none" stroke="{rim}" stroke-width="5" opacity="0.8"/>')
    doc.write(ZZK + name)


def cable(lay, p, c):
    pad = 40
    xo, xi = lay["cols"][p - 1], lay["cols"][c - 1]
    dx = abs(xo - xi) * PX
    w, h = int(dx + 2 * pad), int((lay["kCableBottomY"] - lay["kCableTopY"]) * PX + 2 * pad)
    x0 = w / 2 + (xo - (xo + xi) / 2) * PX
    x1 = w / 2 + (xi - (xo + xi) / 2) * PX
    y0, y1 = pad, h - pad
    base, shade = COLOURS[lay["plugs"][p - 1]]
    d = f"M{x0:.1f} {y0}C{x0:.1f} {y0 + (y1 - y0) * 0.62:.1f} {x1:.1f} {y1 - (y1 - y0) * 0.62:.1f} {x1:.1f} {y1}"
    doc = Doc(w, h)
    doc.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="36" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{base}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.35" '
            f'transform="translate(-5 -3)"/>')
    doc.write(f"{ZZK}{p}/{c}.svg")


def cable_panel():
    lay = read_layout()
    panel(lay)
    board(lay)
    for i in range(4):
        outlet(lay["plugs"][i], f"o{i + 1}.svg")
        socket(lay["sockets"][i], f"i{i + 1}.svg")
        for c in range(1, 5):
            cable(lay, i + 1, c)
    loose_plug()
    seated_plug()
    light("dioda1.svg", True)
    light("dioda2.svg", False)


# ====================================================================== the clearing
def clearing():
    w, h = STAGE_W, STAGE_H
    pal = NIGHT
    rnd = random.Random(24)
    doc = Doc(w, h)
    doc.add(f'<rect width="{w}" height="{h}" fill="{doc.linear([(0, pal["sky_top"]), (1, pal["sky_bottom"])])}"/>')
    lx, ly = w * 0.14, h * 0.17
    glow = doc.radial([(0, pal["moon"], 0.5), (1, pal["moon"], 0)])
    doc.add(f'<circle cx="{lx}" cy="{ly}" r="{h * 0.3}" fill="{glow}"/>')
    for _ in range(170):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.55), rnd.uniform(1.5, 4.2)
        doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fffaf0" opacity="{rnd.uniform(0.4, 0.95):.2f}"/>')
    mr = h * 0.075
    cid = doc.uid("moon")
    doc.define(f'<clipPath id="{cid}"><circle cx="{lx}" cy="{ly}" r="{mr}"/></clipPath>')
    doc.add(f'<circle cx="{lx}" cy="{ly}" r="{mr}" fill="{pal["moon"]}"/>'
            f'<g clip-path="url(#{cid})"><circle cx="{lx - mr * 0.25}" cy="{ly - mr * 0.25}" r="{mr * 1.02}" fill="none" '
            f'stroke="#e6d79a" stroke-width="{mr * 0.35}"/></g>'
            f'<circle cx="{lx - mr * 0.3}" cy="{ly - mr * 0.2}" r="{mr * 0.16}" fill="#ecdfa6"/>')
    for cx, cy, s in ((w * 0.42, h * 0.12, 1.1), (w * 0.7, h * 0.22, 0.8), (w * 0.9, h * 0.1, 0.9)):
        from make_scenes import cloud
        doc.add('<g opacity="0.6" fill="' + pal["cloud"] + '">' + "".join(f'<path d="{p}"/>' for p in cloud(cx, cy, s)) + "</g>")
    kinds = ["pine", "spruce", "round", "oak"]
    far = []
    x = -20
    while x < w + 40:
        hh = h * rnd.uniform(0.09, 0.15)
        far.append(tree(rnd.choice(kinds), x, h * 0.66, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.6)
    doc.add(solid("".join(far) + hills(w, h * 0.7, h * 0.14, 24, 9), pal["far"]))
    # mid trees round the clearing, fewer in the middle where the ship comes down
    mid = []
    x = -40
    i = 0
    while x < w + 80:
        middle = w * 0.3 < x < w * 0.62
        hh = h * (rnd.uniform(0.16, 0.24) if middle else rnd.uniform(0.28, 0.42))
        mid.append(tree(kinds[(i + rnd.randint(0, 1)) % 4], x, h * 0.82, hh, rnd))
        x += hh * rnd.uniform(0.35, 0.6) * (2.2 if middle else 1)
        i += 1
    mid_d = "".join(mid)
    doc.add(solid(mid_d, pal["mid_rim"], "translate(-6 -5)"))
    doc.add(solid(mid_d, pal["mid"]))
    for kind, x, hf in (("spruce", w * 0.16, 0.6), ("oak", w * 0.8, 0.5)):
        doc.add(pieces(tree(kind, x, h * 0.88, h * hf, rnd), pal["near"], pal["near_line"]))
    # the meadow: lit top band, then the soil; the walk line lies on the band
    ground = hills(w, h * 0.86, h * 0.02, 25, 10)
    doc.add(f'<path d="{ground}" fill="{pal["ground"]}" stroke="{pal["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="{ground}" fill="none" stroke="{pal["ground_rim"]}" stroke-width="6" transform="translate(0 6)" opacity="0.8"/>')
    doc.add(f'<path d="M0 {h * 0.93}Q{w * 0.3} {h * 0.92} {w * 0.5} {h * 0.93}T{w} {h * 0.925}V{h}H0Z" fill="{pal["soil"]}"/>')
    for sx, sy, rx in ((0.22, 0.96, 30), (0.47, 0.975, 20), (0.66, 0.955, 28), (0.9, 0.97, 22)):
        doc.add(f'<ellipse cx="{w * sx:.0f}" cy="{h * sy:.0f}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{pal["stone"]}"/>')
    for side in (0, 1):
        framing_trunk(doc, w, h, side, pal, pal["ground_rim"])
    for x in range(14):
        doc.add(grass(w * (0.1 + 0.06 * x) + rnd.uniform(-20, 20), h * 0.875, rnd.uniform(0.7, 1.1), pal["fern"]))
    doc.write(S24 + "tlo.jpg.svg")


def vignette():
    w, h = STAGE_W, STAGE_H
    doc = Doc(w, h)
    v = "#0c0a22"
    vig = doc.radial([(0, v, 0), (0.62, v, 0), (0.82, v, 0.2), (1, v, 0.62)], r=0.5)
    doc.add(f'<rect width="{w}" height="{h}" fill="{vig}"/>')
    doc.add(f'<rect width="{w}" height="160" fill="{doc.linear([(0, v, 0.5), (1, v, 0)])}"/>')
    doc.write(S24 + "ramka.svg")


# The ship is drawn for the scene's art scale; its hatch stands 109 px left of and 264 px below
# the picture's centre (the hatch's place in the ship's group, divided by the art scale).
SHIP_W, SHIP_H = 1000, 800
HATCH = (SHIP_W / 2 - 109, SHIP_H / 2 + 264)
DROP = 20  # the drawing stands this far down the canvas, so the feet reach its bottom


def ship():
    doc = Doc(SHIP_W, SHIP_H)
    doc.add(f'<g transform="translate(0 {DROP})">')
    cx = SHIP_W / 2
    # legs first, behind the hull
    for sx in (-1, 1):
        x0, x1 = cx + sx * 250, cx + sx * 370
        doc.add(f'<path d="M{x0} 600L{x1} 742" stroke="{OUT}" stroke-width="30" stroke-linecap="round"/>'
                f'<path d="M{x0} 600L{x1} 742" stroke="{METAL["shade"]}" stroke-width="16" stroke-linecap="round"/>')
        doc.add(doc.shape(rrect_d(x1 - 50, 730, 100, 28, 12), METAL["base"], METAL["shade"], None, outline=6, depth=8))
    doc.add(soft_shadow(doc, cx, 764, 420, 10, 0.3))
    glass = doc.linear([(0, "#d8f6ff", 0.95), (1, "#7fc8e0", 0.85)])
    doc.add(doc.shape(f"M{cx - 250} 470C{cx - 250} 150 {cx + 250} 150 {cx + 250} 470Z", glass, None, None, outline=7))
    doc.add(f'<path d="M{cx - 170} 330C{cx - 150} 260 {cx - 90} 220 {cx - 30} 212" fill="none" stroke="#ffffff" '
            f'stroke-width="16" stroke-linecap="round" opacity="0.7"/>')
    doc.add(f'<path d="M{cx + 60} 180L{cx + 90} 60" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="{cx + 92}" cy="56" r="22" fill="#ffd86a" stroke="{OUT}" stroke-width="6"/>')
    hull = (f"M{cx - 480} 520C{cx - 420} 410 {cx + 420} 410 {cx + 480} 520"
            f"C{cx + 420} 660 {cx - 420} 660 {cx - 480} 520Z")
    doc.add(doc.shape(hull, METAL["base"], METAL["shade"], METAL["highlight"], outline=8, depth=26, sliver=8))
    doc.add(f'<path d="M{cx - 470} 530C{cx - 300} 580 {cx + 300} 580 {cx + 470} 530" fill="none" stroke="{METAL["dark"]}" '
            f'stroke-width="8" opacity="0.7"/>')
    for i in range(-4, 5):
        x = cx + i * 92
        y = 492 + abs(i) * 3
        doc.add(f'<circle cx="{x}" cy="{y}" r="26" fill="#ffd86a" opacity="0.35"/>'
                f'<circle cx="{x}" cy="{y}" r="14" fill="#fff2b0" stroke="{OUT}" stroke-width="5"/>')
    # the hatch's frame in the belly (the hatch itself is its own picture)
    hx, hy = HATCH[0], HATCH[1] - DROP
    doc.add(f'<path d="{rrect_d(hx - 92, hy - 70, 184, 140, 28)}" fill="{METAL["dark"]}" stroke="{OUT}" stroke-width="7"/>')
    doc.add("</g>")
    doc.write(S24 + "statek.svg")


def hatch():
    doc = Doc(180, 130)
    doc.add(doc.shape(rrect_d(8, 8, 164, 114, 24), "#f4a92e", "#d4801c", "#ffd86a", outline=7, depth=12, sliver=5))
    doc.add(f'<path d="M40 44H140M40 64H140M40 84H140" stroke="#b86a16" stroke-width="7" stroke-linecap="round"/>')
    doc.add(f'<circle cx="146" cy="65" r="12" fill="{METAL["highlight"]}" stroke="{OUT}" stroke-width="5"/>')
    # the plug sign: what waits behind it
    doc.add(f'<path d="M74 26H106V40H74Z" fill="{OUT}"/><path d="M82 14V26M98 14V26" stroke="{OUT}" stroke-width="6"/>')
    doc.write(S24 + "klapka.svg")


def mothership():
    doc = Doc(1000, 440)
    saucer(doc, 500, 290, 3.1)  # low in its canvas: the beam starts under its belly
    doc.write(S24 + "mothership.svg")


def beam():
    w, h = 520, 1000
    doc = Doc(w, h)
    g = doc.linear([(0, "#fff6c8", 0.85), (0.6, "#c8f2ff", 0.45), (1, "#c8f2ff", 0.15)])
    doc.add(f'<path d="M{w / 2 - 90} 0H{w / 2 + 90}L{w} {h}H0Z" fill="{g}"/>')
    core = doc.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0.05)])
    doc.add(f'<path d="M{w / 2 - 30} 0H{w / 2 + 30}L{w / 2 + 90} {h}H{w / 2 - 90}Z" fill="{core}"/>')
    for k in range(5):
        y = 150 + k * 180
        doc.add(f'<ellipse cx="{w / 2}" cy="{y}" rx="{90 + y * 0.16:.0f}" ry="14" fill="none" stroke="#ffffff" '
                f'stroke-width="5" opacity="0.35"/>')
    doc.write(S24 + "light.svg")


def main():
    clearing()
    vignette()
    ship()
    hatch()
    mothership()
    beam()
    cable_panel()


if __name__ == "__main__":
    main()
