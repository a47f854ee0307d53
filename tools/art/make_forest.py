#!/usr/bin/env python3
"""Writes the SVG sources of the first level's night forest: the still background, the
foreground trees and ground the hero walks on, the vignette frame, the log, the stone, the stick,
the branch over the sleeping fox and the little background bird's two-frame sheet.

Run by hand after changing a design; the SVGs are the committed sources.

Layout (both forest scenes share the stage). Level art is shown at S = 0.32 units per px and the
world is centred on (0, 0), so a picture px (px, py) of the 1920 x 1200 stage lies at world
((px - 960) * S, (py - 600) * S). The background's size sets the camera bounds (W 614.4, H 384).
The shared floor body is 10 units thick and centred on 0.4 H, so feet stand at world y 148.6:
the walk line at stage py 1064, 24 px below the top of the ground band. Props are anchored at
their picture centre (the branch at (0.94, 0.76)) at the world points the scenes use; each prop
below states where its drawing must sit against those points.
"""
import math
import random

from make_scenes import cloud, fern, grass, hills, oak, pine, round_tree, spruce
from svgkit import OUT, PAL, Doc, circle_d, soft_shadow

S = 0.32
STAGE_W, STAGE_H = 1920, 1200
H = STAGE_H * S
FEET_Y = 0.4 * H - 5          # top of the floor body, world units
WALK_PY = 600 + FEET_Y / S    # the walk line on the stage, px
GROUND_PY = WALK_PY - 24      # top of the lit ground band
N = PAL["forest_night"]
WOOD, BARK, CUT = PAL["wood"], PAL["bark"], PAL["cut_wood"]
STONE, LEAF = PAL["stone"], PAL["leaf"]


def world_to_px(x, y, centre):
    """World point -> px of a picture whose centre stands at the world point `centre`, drawn at S."""
    return (x - centre[0]) / S, (y - centre[1]) / S


def mushroom(x, y, s):
    return (f'<path d="M{x - 6 * s:.1f} {y:.1f}V{y - 24 * s:.1f}H{x + 6 * s:.1f}V{y:.1f}Z" fill="#f6f0e3" stroke="{OUT}" stroke-width="4"/>'
            f'<path d="M{x - 26 * s:.1f} {y - 22 * s:.1f}A{26 * s:.1f} {22 * s:.1f} 0 0 1 {x + 26 * s:.1f} {y - 22 * s:.1f}Z" fill="#d8453b" '
            f'stroke="{OUT}" stroke-width="4"/><circle cx="{x - 9 * s:.1f}" cy="{y - 32 * s:.1f}" r="{4 * s:.1f}" fill="#fffaf0"/>'
            f'<circle cx="{x + 8 * s:.1f}" cy="{y - 28 * s:.1f}" r="{3 * s:.1f}" fill="#fffaf0"/>')


def pieces(d, fill, line, width=4):
    """A shape made of overlapping pieces with one outline round the whole, each piece its own
    path (pieces of opposite winding would cut holes into one another in a single path)."""
    subs = ["M" + p for p in d.split("M") if p.strip()]
    return ("".join(f'<path d="{p}" fill="{line}" stroke="{line}" stroke-width="{width * 2}" stroke-linejoin="round"/>' for p in subs)
            + "".join(f'<path d="{p}" fill="{fill}"/>' for p in subs))


def solid(d, fill, transform=""):
    """A flat shape of overlapping pieces, each piece its own path so none cuts a hole in another."""
    t = f' transform="{transform}"' if transform else ""
    return f'<g fill="{fill}"{t}>' + "".join(f'<path d="M{p}"/>' for p in d.split("M") if p.strip()) + "</g>"


def tree_path(kind, x, base, h, rnd):
    if kind == "pine":
        return pine(x, base, h, h * 0.5)
    if kind == "spruce":
        return spruce(x, base, h, h * 0.34)
    if kind == "round":
        return round_tree(x, base, h * 0.9, h * 0.62, rnd)
    return oak(x, base, h * 0.8, h * 0.85, rnd)


# ====================================================================== background (still)
def background():
    """images/scene1/tlo.jpg: pinned to the screen, so only its middle (about px 210-1710 by
    100-1100) is ever seen; the foreground's ground covers it from about py 940 down."""
    w, h = STAGE_W, STAGE_H
    rnd = random.Random(101)
    doc = Doc(w, h)
    doc.add(f'<rect width="{w}" height="{h}" fill="{doc.linear([(0, N["sky_top"]), (0.75, N["sky_bottom"]), (1, N["sky_bottom"])])}"/>')
    mx, my, mr = 600, 300, 82
    glow = doc.radial([(0, N["moon"], 0.5), (0.35, N["moon"], 0.16), (1, N["moon"], 0)])
    doc.add(f'<circle cx="{mx}" cy="{my}" r="{mr * 5}" fill="{glow}"/>')
    for _ in range(110):
        x, y = rnd.uniform(150, w - 150), rnd.uniform(60, 720)
        if math.hypot(x - mx, y - my) < mr * 1.8:
            continue
        r = rnd.uniform(1.6, 3.6)
        doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fffaf0" opacity="{rnd.uniform(0.35, 0.9):.2f}"/>')
    for x, y, s in ((1010, 190, 1.0), (1390, 330, 0.8), (760, 520, 0.7), (1560, 150, 0.6)):
        # four-point sparkles on the brightest stars
        doc.add(f'<path d="M{x} {y - 14 * s}Q{x + 2 * s} {y - 2 * s} {x + 14 * s} {y}Q{x + 2 * s} {y + 2 * s} {x} {y + 14 * s}'
                f'Q{x - 2 * s} {y + 2 * s} {x - 14 * s} {y}Q{x - 2 * s} {y - 2 * s} {x} {y - 14 * s}Z" fill="#fffaf0" opacity="0.9"/>')
    # the moon, lit from its own upper left: a shade crescent to the lower right, three craters
    cid = doc.uid("moon")
    doc.define(f'<clipPath id="{cid}"><circle cx="{mx}" cy="{my}" r="{mr}"/></clipPath>')
    doc.add(f'<circle cx="{mx}" cy="{my}" r="{mr}" fill="{N["moon"]}"/>'
            f'<g clip-path="url(#{cid})"><circle cx="{mx - mr * 0.28}" cy="{my - mr * 0.28}" r="{mr * 1.04}" fill="none" '
            f'stroke="{N["moon_shade"]}" stroke-width="{mr * 0.36:.1f}"/></g>'
            f'<circle cx="{mx - mr * 0.32}" cy="{my - mr * 0.18}" r="{mr * 0.16:.1f}" fill="#ecdfa6"/>'
            f'<circle cx="{mx + mr * 0.22}" cy="{my + mr * 0.36}" r="{mr * 0.11:.1f}" fill="#ecdfa6"/>'
            f'<circle cx="{mx + mr * 0.12}" cy="{my - mr * 0.42}" r="{mr * 0.07:.1f}" fill="#ecdfa6"/>')
    for cx, cy, s in ((1180, 250, 1.1), (1560, 420, 0.8), (880, 470, 0.75), (380, 560, 0.6)):
        doc.add(f'<g opacity="0.62" fill="{N["cloud"]}">' + "".join(f'<path d="{p}"/>' for p in cloud(cx, cy, s)) + "</g>")
    kinds = ["pine", "spruce", "round", "oak"]
    # far: soft hills and a fringe of small trees, no outline, nearest the sky colour
    far = []
    x = -20
    while x < w + 40:
        hh = rnd.uniform(110, 190)
        far.append(tree_path(rnd.choice(kinds), x, 800, hh, rnd))
        x += hh * rnd.uniform(0.35, 0.6)
    doc.add(solid("".join(far) + hills(w, 830, 150, 13, 7), N["far"]))
    mist = doc.linear([(0, N["mist"], 0), (0.6, N["mist"], 0.35), (1, N["mist"], 0.1)])
    doc.add(f'<rect y="700" width="{w}" height="200" fill="{mist}"/>')
    # mid: every kind, a rim colour on the lit upper-left side, no outline
    mid = []
    x = -60
    i = 0
    while x < w + 80:
        hh = rnd.uniform(300, 470)
        mid.append(tree_path(kinds[(i + rnd.randint(0, 1)) % 4], x, 960, hh, rnd))
        x += hh * rnd.uniform(0.32, 0.5)
        i += 1
    mid_d = "".join(mid)
    doc.add(solid(mid_d, N["mid_rim"], "translate(-7 -6)"))
    doc.add(solid(mid_d, N["mid"]))
    # the far forest floor down to the bottom edge, so no sky shows under the ground band
    doc.add(f'<path d="{hills(w, 930, 24, 17, 9)}" fill="{N["floor_far"]}"/>')
    low = doc.linear([(0, N["mist"], 0.28), (1, N["mist"], 0)])
    doc.add(f'<rect y="900" width="{w}" height="120" fill="{low}"/>')
    soil = doc.linear([(0, N["soil"], 0), (0.5, N["soil"], 1), (1, N["soil"], 1)])
    doc.add(f'<rect y="1000" width="{w}" height="{h - 1000}" fill="{soil}"/>')
    doc.write("images/scene1/tlo.jpg.svg")


# ====================================================================== foreground (scrolls)
def framing_trunk(doc, side):
    """A big near trunk at the stage edge, up out of the picture, roots spreading on the ground,
    bark lines and a moonlit rim on its upper-left-facing edge."""
    w = STAGE_W
    g = GROUND_PY
    x0, sg = (0, 1) if side == 0 else (w, -1)
    inner = 150 if side == 0 else 170
    d = (f"M{x0 - sg * 20} -10L{x0 + sg * inner} -10C{x0 + sg * (inner - 18)} 400 {x0 + sg * (inner - 10)} 760 "
         f"{x0 + sg * (inner + 30)} {g - 40:.0f}C{x0 + sg * (inner + 60)} {g - 8:.0f} {x0 + sg * (inner + 120)} {g + 6:.0f} "
         f"{x0 + sg * (inner + 170)} {g + 12:.0f}C{x0 + sg * (inner + 110)} {g + 22:.0f} {x0 + sg * (inner + 50)} {g + 26:.0f} "
         f"{x0 + sg * (inner + 30)} {g + 60:.0f}L{x0 + sg * (inner + 20)} {STAGE_H + 10}L{x0 - sg * 20} {STAGE_H + 10}Z")
    doc.add(f'<path d="{d}" fill="{N["trunk"]}" stroke="{N["near_line"]}" stroke-width="4" stroke-linejoin="round"/>')
    for y0, y1, dx in ((60, 300, 0.45), (380, 640, 0.62), (220, 500, 0.25), (700, 960, 0.55)):
        x = x0 + sg * inner * dx
        doc.add(f'<path d="M{x:.0f} {y0}Q{x + sg * 12:.0f} {(y0 + y1) / 2:.0f} {x:.0f} {y1}" fill="none" stroke="{N["near_line"]}" '
                f'stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    rim_x = x0 + sg * (inner - 14)
    doc.add(f'<path d="M{rim_x} 30C{rim_x - sg * 14} 400 {rim_x - sg * 6} 720 {rim_x + sg * 36} {g - 46:.0f}" fill="none" '
            f'stroke="{N["trunk_rim"]}" stroke-width="7" stroke-linecap="round" opacity="{0.75 if side == 1 else 0.45}"/>')
    if side == 0:
        # a low branch reaching in, its leaves up in the canopy
        bx, by = inner - 10, 330
        br = (f"M{bx} {by}C{bx + 70} {by - 24} {bx + 150} {by - 60} {bx + 220} {by - 96}L{bx + 226} {by - 76}"
              f"C{bx + 150} {by - 24} {bx + 70} {by + 14} {bx} {by + 30}Z")
        doc.add(f'<path d="{br}" fill="{N["trunk"]}" stroke="{N["near_line"]}" stroke-width="4" stroke-linejoin="round"/>')
        leaves = "".join(circle_d(bx + 222 + dx, by - 108 + dy, r) for dx, dy, r in
                         ((0, 0, 58), (66, 18, 48), (-44, 26, 42), (28, 46, 44), (-6, -40, 40)))
        doc.add(pieces(leaves, N["near"], N["near_line"]))
    else:
        doc.add(f'<ellipse cx="{w - 70}" cy="520" rx="26" ry="44" fill="{N["near_line"]}" opacity="0.9"/>'
                f'<path d="M{w - 96} 520A26 44 0 0 1 {w - 44} 520" fill="none" stroke="{N["trunk_rim"]}" stroke-width="4" opacity="0.6"/>')


def foreground():
    """images/scene1/drzewa_pierwszy_plan.png: the stage's near layer, scrolled with the world:
    two framing trunks, two near trees, the ground band and the soil. Transparent above."""
    w, h = STAGE_W, STAGE_H
    rnd = random.Random(202)
    doc = Doc(w, h)
    # near trees between the trunks, outlined in a dark tint of the layer, bases hidden by the ground
    for kind, x, hh in (("spruce", 540, 860), ("oak", 1610, 740)):
        doc.add(pieces(tree_path(kind, x, GROUND_PY + 20, hh, rnd), N["near"], N["near_line"]))
    for side in (0, 1):
        framing_trunk(doc, side)
    # ground: flat through the play area (px 600-1800), rolling a little at both ends
    top = [(-10, GROUND_PY + 6), (200, GROUND_PY - 6), (420, GROUND_PY + 4), (600, GROUND_PY), (1800, GROUND_PY),
           (1880, GROUND_PY - 8), (w + 10, GROUND_PY - 2)]
    d = f"M{top[0][0]} {top[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        mxp = (x0 + x1) / 2
        d += f"C{mxp:.1f} {y0:.1f} {mxp:.1f} {y1:.1f} {x1} {y1:.1f}"
    ground = d + f"L{w + 10} {h + 10}L-10 {h + 10}Z"
    doc.add(f'<path d="{ground}" fill="{N["ground"]}" stroke="{N["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="{d}" fill="none" stroke="{N["ground_rim"]}" stroke-width="6" transform="translate(0 7)" opacity="0.8"/>')
    soil_y = WALK_PY + 26
    doc.add(f'<path d="M-10 {soil_y + 4:.0f}Q480 {soil_y - 8:.0f} 960 {soil_y:.0f}T{w + 10} {soil_y - 4:.0f}V{h + 10}H-10Z" fill="{N["soil"]}"/>')
    for sx, sy, rx in ((300, 1140, 34), (640, 1170, 22), (880, 1130, 28), (1240, 1160, 36), (1500, 1135, 20), (1720, 1175, 26)):
        doc.add(f'<ellipse cx="{sx}" cy="{sy}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{N["stone"]}"/>')
    for x0, x1 in ((240, 520), (1010, 1260), (1560, 1820)):
        doc.add(f'<path d="M{x0} {soil_y + 30:.0f}Q{(x0 + x1) / 2} {soil_y + 70:.0f} {x1} {soil_y + 40:.0f}" fill="none" '
                f'stroke="{N["stone"]}" stroke-width="6" stroke-linecap="round"/>')
    # ferns and grass hand-placed on the ground band, mostly away from the play spots;
    # red mushrooms as the warm accents
    for x, s, flip in ((230, 1.2, False), (560, 0.9, True), (700, 0.7, False), (1720, 1.0, True), (1880, 1.1, False)):
        doc.add(fern(x, GROUND_PY + 14, s, flip, N["fern"]))
    for x in (160, 330, 470, 640, 780, 1040, 1330, 1540, 1660, 1830):
        doc.add(grass(x + rnd.uniform(-12, 12), GROUND_PY + 20, rnd.uniform(0.6, 0.95), N["fern_light"]))
    for x, s in ((300, 1.0), (336, 0.7), (1760, 0.9)):
        doc.add(mushroom(x, GROUND_PY + 16, s))
    doc.add(guides())
    doc.write("images/scene1/drzewa_pierwszy_plan.svg")


# World x of the play spots of both scenes, kept free of busy detail: entries and exits, the
# log, the stone's push range over the stick, the fox, the branch's free end and butt.
SPOTS = {"hero enters": -350, "walk-in end": -100, "log": -13, "stone": 120, "stick": 130, "stone frees the stick": 177,
         "stone push end": 250, "back from the fox": 219, "fox talk": 0, "fox": 100, "lever": 138, "branch end": 150,
         "branch butt": 260, "level end": 350}


def guides():
    """A hidden layer with the walk line and the play spots, for whoever edits the stage."""
    out = ['<g id="guides" display="none" stroke="#ff4aa0" stroke-width="3" fill="none">',
           f'<path d="M0 {WALK_PY:.1f}H{STAGE_W}"/>']
    for x in SPOTS.values():
        px = 960 + x / S
        out.append(f'<path d="M{px:.1f} {WALK_PY - 40:.1f}V{WALK_PY + 20:.1f}"/>')
    out.append("</g>")
    return "".join(out)


# ====================================================================== frame (border layer)
def frame():
    """images/scene1/ramka.png: a vignette with the background's size, shown at 1.5 S so its
    edge meets the screen edge when the camera stands at a bound, darker at the top; clear in the
    middle, where the play is."""
    w, h = STAGE_W, STAGE_H
    doc = Doc(w, h)
    v = N["vignette"]
    vig = doc.radial([(0, v, 0), (0.62, v, 0), (0.82, v, 0.2), (1, v, 0.62)], r=0.5)
    doc.add(f'<rect width="{w}" height="{h}" fill="{vig}"/>')
    top = doc.linear([(0, v, 0.55), (1, v, 0)])
    doc.add(f'<rect width="{w}" height="160" fill="{top}"/>')
    doc.write("images/scene1/ramka.svg")


# ====================================================================== props
def log():
    """images/firstForest/kloda.png at world (0, 0.35 H). A log lying aslant across the path:
    its far end up to the left behind the hero's walk, its sawn near end down to the right in
    front of it (the scene draws the log over the hero while he stands to its right). Where
    the path crosses it the log blocks as a circle of radius 26 at (-13, 0.35 H - 5), topped by
    a ledge 18 units above that centre, so the drawn top there is at about y 103."""
    centre = (0, 0.35 * H)
    w, h = 564, 280
    doc = Doc(w, h)
    ox, oy = w / 2, h / 2

    def p(x, y):
        px, py = world_to_px(x, y, centre)
        return ox + px, oy + py
    far = p(-64, 118)
    near = p(8, 131)
    rf, rn = 22 / S, 27 / S
    ang = math.atan2(near[1] - far[1], near[0] - far[0])
    nx, ny = -math.sin(ang), math.cos(ang)
    doc.add(soft_shadow(doc, *p(-20, 150), 64 / S, 6 / S, 0.3))
    # the bark cylinder between the two ends; the far end is broken and jagged
    ftop = (far[0] - nx * rf, far[1] - ny * rf)
    fbot = (far[0] + nx * rf, far[1] + ny * rf)
    ntop = (near[0] - nx * rn, near[1] - ny * rn)
    nbot = (near[0] + nx * rn, near[1] + ny * rn)
    body = (f"M{fbot[0]:.1f} {fbot[1]:.1f}L{nbot[0]:.1f} {nbot[1]:.1f}L{ntop[0]:.1f} {ntop[1]:.1f}L{ftop[0]:.1f} {ftop[1]:.1f}"
            f"A{rf * 0.45:.1f} {rf:.1f} {math.degrees(ang):.1f} 0 0 {fbot[0]:.1f} {fbot[1]:.1f}Z")
    doc.add(doc.shape(body, BARK["base"], BARK["shade"], BARK["highlight"], outline=5, depth=26, sliver=7))
    for k in range(4):
        t = 0.18 + k * 0.2
        ax, ay = far[0] + (near[0] - far[0]) * t, far[1] + (near[1] - far[1]) * t
        r = rf + (rn - rf) * t
        doc.add(f'<path d="M{ax - nx * r * 0.7:.1f} {ay - ny * r * 0.7:.1f}q{12:.1f} {r * 0.5:.1f} {4:.1f} {r * 1.1:.1f}" fill="none" '
                f'stroke="{BARK["shade"]}" stroke-width="5" stroke-linecap="round"/>')
    # moss along the top, in light
    moss = (f"M{ftop[0] + 20:.1f} {ftop[1] + 4:.1f}Q{(ftop[0] + ntop[0]) / 2:.1f} {(ftop[1] + ntop[1]) / 2 - 16:.1f} "
            f"{ntop[0] - 30:.1f} {ntop[1] + 2:.1f}Q{(ftop[0] + ntop[0]) / 2:.1f} {(ftop[1] + ntop[1]) / 2 + 12:.1f} {ftop[0] + 20:.1f} {ftop[1] + 4:.1f}Z")
    doc.add(doc.shape(moss, LEAF["base"], LEAF["shade"], "#a6d86e", outline=4, depth=6, sliver=3))
    # the sawn near end: bark ring, pale wood, growth rings, a crack
    ex, ey = near
    doc.add(doc.shape(circle_d(ex, ey, rn), BARK["base"], BARK["shade"], None, outline=5, depth=10))
    doc.add(doc.shape(circle_d(ex - 4, ey - 2, rn * 0.82), CUT["base"], CUT["shade"], "#f2d8a8", outline=3, depth=10, sliver=4))
    for k in (0.62, 0.42, 0.22):
        doc.add(f'<circle cx="{ex - 6:.1f}" cy="{ey - 4:.1f}" r="{rn * k:.1f}" fill="none" stroke="{CUT["ring"]}" stroke-width="4"/>')
    doc.add(f'<path d="M{ex - 6:.1f} {ey - 4:.1f}L{ex + rn * 0.55:.1f} {ey - rn * 0.4:.1f}" stroke="{BARK["shade"]}" stroke-width="4" stroke-linecap="round"/>')
    # a fern at the near end's foot, in front of the walk line
    doc.add(fern(ex + rn * 0.7, p(0, 153)[1], 0.75, False, LEAF["shade"]))
    doc.write("images/firstForest/kloda.svg")


def stone():
    """images/firstForest/kamien.png at world (120, 0.31 H): a round boulder about 60 by 52 units
    resting on the stick, its soft shadow on the walk line."""
    centre = (120, 0.31 * H)
    w, h = 210, 200
    doc = Doc(w, h)
    cx, base = w / 2, h / 2 + (146 - centre[1]) / S
    doc.add(soft_shadow(doc, cx + 6, h / 2 + (148 - centre[1]) / S, 88, 12, 0.3))
    top = base - 52 / S
    d = (f"M{cx - 88:.1f} {base - 6:.1f}C{cx - 100:.1f} {base - 70:.1f} {cx - 70:.1f} {top + 4:.1f} {cx - 6:.1f} {top:.1f}"
         f"C{cx + 60:.1f} {top - 2:.1f} {cx + 98:.1f} {top + 50:.1f} {cx + 92:.1f} {base - 14:.1f}"
         f"C{cx + 88:.1f} {base + 2:.1f} {cx - 80:.1f} {base + 4:.1f} {cx - 88:.1f} {base - 6:.1f}Z")
    doc.add(doc.shape(d, STONE["base"], STONE["shade"], STONE["highlight"], outline=5, depth=22, sliver=8))
    doc.add(f'<path d="M{cx + 10:.1f} {top + 40:.1f}Q{cx + 30:.1f} {top + 60:.1f} {cx + 26:.1f} {top + 86:.1f}" fill="none" '
            f'stroke="{STONE["shade"]}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{cx - 50:.1f} {base - 40:.1f}q14 -6 24 2" fill="none" stroke="{STONE["shade"]}" stroke-width="4" stroke-linecap="round"/>')
    moss = (f"M{cx - 70:.1f} {top + 34:.1f}C{cx - 50:.1f} {top - 4:.1f} {cx + 10:.1f} {top - 10:.1f} {cx + 40:.1f} {top + 10:.1f}"
            f"C{cx + 20:.1f} {top + 18:.1f} {cx - 10:.1f} {top + 12:.1f} {cx - 30:.1f} {top + 24:.1f}C{cx - 46:.1f} {top + 32:.1f} "
            f"{cx - 60:.1f} {top + 44:.1f} {cx - 70:.1f} {top + 34:.1f}Z")
    doc.add(doc.shape(moss, STONE["moss"], LEAF["shade"], "#a6d86e", outline=4, depth=5, sliver=3))
    doc.write("images/firstForest/kamien.svg")


def stick():
    """images/firstForest/lom.png at world (130, 0.35 H): a straight stick of about 80 units lying
    on the walk line from x 90 to 170, with a side twig and a leaf (the pocket icon's stick). The
    stone pins it while the stone's centre is over it."""
    centre = (130, 0.35 * H)
    w, h = 270, 124
    doc = Doc(w, h)

    def p(x, y):
        px, py = world_to_px(x, y, centre)
        return w / 2 + px, h / 2 + py
    a, b = p(90, 145.5), p(170, 141.5)
    doc.add(soft_shadow(doc, w / 2, p(0, 149)[1], 120, 7, 0.28))
    line = f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}"
    twig0 = (a[0] + (b[0] - a[0]) * 0.62, a[1] + (b[1] - a[1]) * 0.62)
    twig = f"M{twig0[0]:.1f} {twig0[1]:.1f}L{twig0[0] + 34:.1f} {twig0[1] - 30:.1f}"
    for d, width in ((twig, 9), (line, 20)):
        doc.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{width + 10}" stroke-linecap="round"/>')
    doc.add(f'<path d="{twig}" fill="none" stroke="{WOOD["base"]}" stroke-width="9" stroke-linecap="round"/>')
    doc.add(f'<path d="{line}" fill="none" stroke="{WOOD["base"]}" stroke-width="20" stroke-linecap="round"/>')
    doc.add(f'<path d="M{a[0] + 4:.1f} {a[1] + 5:.1f}L{b[0] - 2:.1f} {b[1] + 5:.1f}" fill="none" stroke="{WOOD["shade"]}" stroke-width="7" stroke-linecap="round"/>')
    doc.add(f'<path d="M{a[0] + 6:.1f} {a[1] - 5:.1f}L{b[0] - 10:.1f} {b[1] - 5:.1f}" fill="none" stroke="{WOOD["highlight"]}" stroke-width="3" stroke-linecap="round" opacity="0.85"/>')
    for t in (0.25, 0.8):
        kx, ky = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        doc.add(f'<ellipse cx="{kx:.1f}" cy="{ky:.1f}" rx="5" ry="4" fill="{WOOD["shade"]}"/>')
    lx, ly = twig0[0] + 34, twig0[1] - 30
    leaf = f"M{lx:.1f} {ly:.1f}C{lx + 6:.1f} {ly - 16:.1f} {lx + 26:.1f} {ly - 20:.1f} {lx + 34:.1f} {ly - 12:.1f}C{lx + 26:.1f} {ly + 2:.1f} {lx + 10:.1f} {ly + 6:.1f} {lx:.1f} {ly:.1f}Z"
    doc.add(doc.shape(leaf, LEAF["base"], LEAF["shade"], "#a6d86e", outline=4, depth=5, sliver=2))
    doc.write("images/firstForest/lom.svg")


BRANCH_W, BRANCH_H = 782, 250
BRANCH_PIVOT = (0.94 * BRANCH_W, 0.76 * BRANCH_H)


def branch():
    """images/firstForest/galaz.png, anchored at (0.94, 0.76) at world (260, 0.32 H + 12): a fallen
    leafy branch whose thick broken butt rests on the ground at the big trunk's foot (the turning
    point) and whose thin end lies across the sleeping fox (x 40-130) at about y 112. Turned by
    7 degrees the free end lifts by about 27 units."""
    w, h = BRANCH_W, BRANCH_H
    anchor_world = (260, 0.32 * H + 12)
    doc = Doc(w, h)

    def p(x, y):
        return BRANCH_PIVOT[0] + (x - anchor_world[0]) / S, BRANCH_PIVOT[1] + (y - anchor_world[1]) / S
    butt = p(268, 140)
    mid = p(150, 127)
    tip = p(28, 112)
    # the limb as a tapering shape along a gentle curve
    pts = []
    n = 24
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * butt[0] + 2 * (1 - t) * t * mid[0] + t * t * tip[0]
        y = (1 - t) ** 2 * butt[1] + 2 * (1 - t) * t * (mid[1] - 8) + t * t * tip[1]
        pts.append((x, y, 36 * (1 - t) + 11 * t))
    upper = [(x, y - r) for x, y, r in pts]
    lower = [(x, y + r) for x, y, r in reversed(pts)]
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in upper)
    d += f"Q{tip[0] - 12:.1f} {tip[1]:.1f} {lower[0][0]:.1f} {lower[0][1]:.1f}"
    d += "L" + "L".join(f"{x:.1f} {y:.1f}" for x, y in lower[1:])
    bx, by = butt
    d += f"L{bx + 16:.1f} {by + 20:.1f}L{bx + 8:.1f} {by + 6:.1f}L{bx + 22:.1f} {by - 4:.1f}L{bx + 10:.1f} {by - 14:.1f}L{bx + 18:.1f} {by - 26:.1f}Z"
    twigs = []
    for t, ang, L in ((0.22, -70, 100), (0.4, -118, 80), (0.58, -56, 96), (0.7, -60, 66)):
        x, y, r = pts[int(t * n)]
        a = math.radians(ang)
        ex, ey = x + math.cos(a) * L, y + math.sin(a) * L
        twigs.append((x, y, ex, ey))
    for x, y, ex, ey in twigs:
        doc.add(f'<path d="M{x:.1f} {y:.1f}Q{(x + ex) / 2 + 8:.1f} {(y + ey) / 2:.1f} {ex:.1f} {ey:.1f}" fill="none" stroke="{OUT}" '
                f'stroke-width="18" stroke-linecap="round"/>')
    for x, y, ex, ey in twigs:
        doc.add(f'<path d="M{x:.1f} {y:.1f}Q{(x + ex) / 2 + 8:.1f} {(y + ey) / 2:.1f} {ex:.1f} {ey:.1f}" fill="none" '
                f'stroke="{BARK["base"]}" stroke-width="9" stroke-linecap="round"/>')
    doc.add(doc.shape(d, BARK["base"], BARK["shade"], BARK["highlight"], outline=5, depth=12, sliver=5))
    for t in (0.12, 0.28, 0.45):
        x, y, r = pts[int(t * n)]
        doc.add(f'<path d="M{x - 20:.1f} {y - r * 0.3:.1f}q24 -6 44 2" fill="none" stroke="{BARK["shade"]}" stroke-width="4" stroke-linecap="round"/>')
    # the broken butt shows pale wood
    doc.add(f'<path d="M{bx + 6:.1f} {by - 18:.1f}L{bx + 18:.1f} {by - 24:.1f}L{bx + 10:.1f} {by - 12:.1f}L{bx + 20:.1f} {by - 2:.1f}L{bx + 8:.1f} {by + 8:.1f}Z" fill="{CUT["base"]}"/>')
    # leaf clusters at the twig ends and along the thin end
    rnd = random.Random(5)
    clusters = [(ex, ey) for _, _, ex, ey in twigs] + [(tip[0] + 150, tip[1] - 30)]
    for cx, cy in clusters:
        for k in range(7):
            a = math.radians(-170 + k * 38 + rnd.uniform(-12, 12))
            L = rnd.uniform(40, 56)
            leaf = (f"M0 0C{L * 0.3:.1f} {-L * 0.3:.1f} {L * 0.8:.1f} {-L * 0.26:.1f} {L:.1f} 0C{L * 0.8:.1f} {L * 0.26:.1f} "
                    f"{L * 0.3:.1f} {L * 0.3:.1f} 0 0Z")
            doc.add(doc.shape(leaf, LEAF["base"] if k % 2 else "#8cc24e", LEAF["shade"], None, outline=4, depth=6,
                              transform=f"translate({cx:.1f} {cy:.1f}) rotate({math.degrees(a):.1f})"))
    doc.write("images/firstForest/galaz.svg")


# ====================================================================== background bird
def bird_sheet():
    """images/scene1/bgBird.png: two frames of 31 by 35 side by side (wings up, wings down), the
    bird facing right; a dark silhouette with a moonlit rim, about 10 units at play size."""
    doc = Doc(62, 35)
    b = PAL["night_bird"]
    for i, up in enumerate((True, False)):
        ox = i * 31
        body = f"M{ox + 4} 19Q{ox + 10} 15 {ox + 18} 16Q{ox + 23} 13 {ox + 27} 16L{ox + 30} 17L{ox + 26} 19Q{ox + 20} 23 {ox + 12} 22L{ox + 3} 24Z"
        if up:
            wing = f"M{ox + 12} 18Q{ox + 10} 6 {ox + 20} 2Q{ox + 17} 11 {ox + 19} 17Z"
        else:
            wing = f"M{ox + 12} 19Q{ox + 11} 29 {ox + 21} 33Q{ox + 18} 25 {ox + 20} 19Z"
        doc.add(f'<path d="{wing}" fill="{b["base"]}" stroke="{b["rim"]}" stroke-width="1.2" stroke-linejoin="round"/>')
        doc.add(f'<path d="{body}" fill="{b["base"]}" stroke="{b["rim"]}" stroke-width="1.2" stroke-linejoin="round"/>')
        doc.add(f'<circle cx="{ox + 25}" cy="16.6" r="0.9" fill="#fffaf0"/>')
    doc.write("images/scene1/bgBird.svg")


# ====================================================================== perched little birds
BIRD_COLOURS = {
    "red": ("#d8453b", "#a9302d", "#ef6f5f"),
    "yellow": ("#f2c94c", "#cf9a2c", "#fbe38a"),
    "orange": ("#f08a32", "#c2622a", "#f8b066"),
}
BELLY = ("#fbefe2", "#e0cdc4")
BEAK = ("#f4a92e", "#d4801c")


def little_bird(doc, ox, colours, pose, outline=4):
    """One little bird facing left in a 90 x 73 cell at ox: "up" and "down" (wing strokes, feet
    tucked) or "sit" (wing folded, feet down under the body, about 28 % in from the left)."""
    base, shade, light = colours
    x = lambda v: ox + v  # noqa: E731
    tail = f"M{x(42)} 40L{x(64)} 31Q{x(72)} 34 {x(70)} 40Q{x(74)} 46 {x(66)} 50L{x(42)} 52Z"
    doc.add(doc.shape(tail, shade, "#7a2a30" if base == "#d8453b" else shade, None, outline, depth=4))
    if pose == "sit":
        for fx in (22, 30):
            doc.add(f'<path d="M{x(fx)} 54V66M{x(fx - 4)} 67H{x(fx + 5)}" stroke="{OUT}" stroke-width="3.5" stroke-linecap="round"/>')
    if pose == "down":
        wing = f"M{x(30)} 40C{x(40)} 50 {x(46)} 62 {x(40)} 72C{x(30)} 64 {x(24)} 52 {x(24)} 42Z"
        doc.add(doc.shape(wing, shade, shade, None, outline, depth=3))
    body = f"M{x(12)} 40C{x(12)} 26 {x(30)} 22 {x(42)} 30C{x(52)} 36 {x(52)} 52 {x(40)} 56C{x(28)} 60 {x(12)} 56 {x(12)} 40Z"
    doc.add(doc.shape(body, base, shade, light, outline, depth=6, sliver=3))
    belly = f"M{x(14)} 44C{x(20)} 52 {x(30)} 54 {x(38)} 52C{x(32)} 58 {x(18)} 58 {x(14)} 44Z"
    doc.add(doc.shape(belly, BELLY[0], BELLY[1], None, 0, depth=2))
    head = circle_d(x(18), 26, 11)
    doc.add(doc.shape(head, base, shade, light, outline, depth=4, sliver=2))
    beak = f"M{x(8)} 24L{x(1)} 28L{x(8)} 31Z"
    doc.add(doc.shape(beak, BEAK[0], BEAK[1], None, 3, depth=2))
    doc.add(f'<circle cx="{x(15)}" cy="24" r="2.6" fill="{OUT}"/><circle cx="{x(14.2)}" cy="23.2" r="0.9" fill="#fffaf0"/>')
    if pose == "sit":
        wing = f"M{x(26)} 36C{x(36)} 32 {x(46)} 38 {x(48)} 46C{x(40)} 50 {x(30)} 48 {x(26)} 36Z"
        doc.add(doc.shape(wing, shade, shade, None, outline - 1, depth=3))
    elif pose == "up":
        wing = f"M{x(26)} 36C{x(30)} 22 {x(40)} 8 {x(58)} 2C{x(56)} 16 {x(48)} 30 {x(40)} 40Z"
        doc.add(doc.shape(wing, shade, shade, light, outline, depth=4, sliver=2))


def perched_bird_sheets():
    """images/scene1/<colour>BirdSheet.png: frames of 90 by 73 side by side, 1 and 2 the wing
    strokes of "fly", 3 the resting "idle"; the birds face left (the scene mirrors them)."""
    for name, colours in BIRD_COLOURS.items():
        doc = Doc(270, 73)
        for i, pose in enumerate(("up", "down", "sit")):
            little_bird(doc, i * 90, colours, pose)
        doc.write(f"images/scene1/{name}BirdSheet.svg")


def trail_stamp():
    """images/tail.png: one stamp of a fading trail, laid 95 units left of its path point at
    scale 1 and alpha 0.5: a soft streak brightening to a round head at the right edge."""
    doc = Doc(190, 28)
    fill = doc.linear([(0, "#fff2b0", 0), (0.7, "#fff2b0", 0.55), (1, "#fffaf0", 1)], x1=0, y1=0, x2=1, y2=0)
    doc.add(f'<path d="M2 14Q90 6 176 4A10 10 0 0 1 176 24Q90 22 2 14Z" fill="{fill}"/>')
    glow = doc.radial([(0, "#fffaf0", 0.9), (1, "#ffd86a", 0)])
    doc.add(f'<circle cx="176" cy="14" r="13" fill="{glow}"/>')
    doc.write("images/tail.svg")


def main():
    perched_bird_sheets()
    trail_stamp()
    background()
    foreground()
    frame()
    log()
    stone()
    stick()
    branch()
    bird_sheet()


if __name__ == "__main__":
    main()
