#!/usr/bin/env python3
"""Writes the SVG sources of the first half of level 2 (scene2): the forest at dusk and the same
forest gone dark after the wipe, as parallax layers (sky, trees, bushes for each forest), the
comet, the three perched birds that pop, and the two wipe masks.

Backdrops are 2200 by 1200 px shown at 0.32 (687.5 units, wider than the widest screen) centred on
the content centre, each with a mirrored copy to its right; every layer's two copies meet at
their right edges, so the forest continues seamlessly. The floor is at cy + 135, so the walk line
lies at px 1022 of the backdrop. Key light from the upper left: a low setting sun for the dusk, the
moon for the dark. Run by hand after a design change; the SVGs are the committed sources.
"""
import random

from make_forest import little_bird
from make_scenes import fern, grass, hills, pieces, solid, tree
from svgkit import OUT, PAL, Doc, circle_d

S = 0.32
W, H = 2200, 1200
WALK_PY = 600 + 135 / S
GROUND_PY = WALK_PY - 24
DUSK = PAL["forest_dusk"]
DARK = PAL["forest_night"]
KINDS = ["pine", "spruce", "round", "oak"]


# ====================================================================== skies (opaque)
def sky(pal, seed, dusk):
    rnd = random.Random(seed)
    doc = Doc(W, H)
    stops = [(0, pal["sky_top"]), (0.55, pal["sky_mid"] if "sky_mid" in pal else pal["sky_bottom"]), (1, pal["sky_bottom"])]
    doc.add(f'<rect width="{W}" height="{H}" fill="{doc.linear(stops)}"/>')
    lx, ly = (700, 780) if dusk else (640, 220)
    light = pal["sun"] if dusk else pal["moon"]
    glow = doc.radial([(0, light, 0.7 if dusk else 0.5), (1, light, 0)])
    doc.add(f'<circle cx="{lx}" cy="{ly}" r="{520 if dusk else 360}" fill="{glow}"/>')
    n = 30 if dusk else 110
    for _ in range(n):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H * (0.3 if dusk else 0.55)), rnd.uniform(1.5, 4)
        doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fffaf0" opacity="{rnd.uniform(0.3, 0.9) * (0.6 if dusk else 1):.2f}"/>')
    if dusk:
        doc.add(f'<circle cx="{lx}" cy="{ly}" r="86" fill="{pal["sun"]}"/>')
    else:
        mr = 80
        cid = doc.uid("moon")
        doc.define(f'<clipPath id="{cid}"><circle cx="{lx}" cy="{ly}" r="{mr}"/></clipPath>')
        doc.add(f'<circle cx="{lx}" cy="{ly}" r="{mr}" fill="{pal["moon"]}"/>'
                f'<g clip-path="url(#{cid})"><circle cx="{lx + 16}" cy="{ly + 16}" r="{mr}" fill="{pal["moon_shade"]}"/>'
                f'<circle cx="{lx - 10}" cy="{ly - 10}" r="{mr * 0.98:.1f}" fill="{pal["moon"]}"/></g>'
                f'<circle cx="{lx - 24}" cy="{ly - 16}" r="13" fill="{pal["moon_shade"]}"/><circle cx="{lx + 20}" cy="{ly + 28}" r="8" fill="{pal["moon_shade"]}"/>')
    # long cloud streaks lit from below-left at dusk, dim puffs at night
    for cx, cy, s in ((900, 250, 1.3), (1500, 160, 1.0), (1900, 330, 0.9), (600, 380, 0.8)):
        col = pal["cloud"]
        doc.add(f'<g fill="{col}" opacity="{0.8 if dusk else 0.6}"><rect x="{cx - 260 * s:.0f}" y="{cy:.0f}" width="{520 * s:.0f}" height="{34 * s:.0f}" rx="{17 * s:.0f}"/>'
                f'<rect x="{cx - 160 * s:.0f}" y="{cy - 26 * s:.0f}" width="{300 * s:.0f}" height="{34 * s:.0f}" rx="{17 * s:.0f}"/></g>')
        if dusk:
            doc.add(f'<rect x="{cx - 250 * s:.0f}" y="{cy + 22 * s:.0f}" width="{480 * s:.0f}" height="{10 * s:.0f}" rx="5" fill="{pal["cloud_rim"]}" opacity="0.8"/>')
    # far hills with a fringe of trees, no outline; the lowest band nearly the sky colour
    far = []
    x = -20
    while x < W + 40:
        hh = H * rnd.uniform(0.12, 0.2)
        far.append(tree(rnd.choice(KINDS), x, H * 0.7, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.6)
    doc.add(solid("".join(far) + hills(W, H * 0.74, H * 0.14, seed), pal["far"]))
    doc.add(f'<rect y="{H * 0.74:.0f}" width="{W}" height="{H * 0.26:.0f}" fill="{pal["far"]}"/>')
    mist = doc.linear([(0, pal["mist"], 0), (1, pal["mist"], 0.55)])
    doc.add(f'<rect y="{H * 0.55:.0f}" width="{W}" height="{H * 0.45:.0f}" fill="{mist}"/>')
    return doc


# ====================================================================== trees (transparent)
def trees(pal, seed, dark):
    rnd = random.Random(seed)
    doc = Doc(W, H)
    mid = []
    x = -60
    i = 0
    while x < W + 80:
        hh = H * rnd.uniform(0.36, 0.56)
        mid.append(tree(KINDS[(i + rnd.randint(0, 1)) % 4], x, H * 0.86, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.5)
        i += 1
    d = "".join(mid)
    doc.add(solid(d, pal["mid_rim"], "translate(-7 -6)"))
    doc.add(solid(d, pal["mid"]))
    near = [("round", 180, 0.5), ("spruce", 560, 0.6), ("pine", 1520, 0.56), ("round", 1880, 0.52), ("spruce", 2150, 0.62)]
    for kind, x, hf in near:
        doc.add(pieces(tree(kind, x, GROUND_PY + 10, H * hf, rnd), pal["near"], pal["near_line"]))
    perch_tree(doc, pal)
    ground = hills(W, GROUND_PY, 12, seed + 1, 9)
    doc.add(f'<path d="{ground}" fill="{pal["ground"]}" stroke="{pal["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="{ground}" fill="none" stroke="{pal["ground_rim"]}" stroke-width="6" transform="translate(0 6)" opacity="0.8"/>')
    doc.add(f'<path d="M0 {WALK_PY + 40:.0f}Q{W * 0.3:.0f} {WALK_PY + 30:.0f} {W * 0.5:.0f} {WALK_PY + 40:.0f}T{W} {WALK_PY + 36:.0f}V{H}H0Z" fill="{pal["soil"]}"/>')
    for sx, sy, rx in ((0.1, 0.93, 30), (0.3, 0.95, 34), (0.52, 0.97, 22), (0.7, 0.94, 30), (0.9, 0.975, 18)):
        doc.add(f'<ellipse cx="{W * sx:.0f}" cy="{H * sy:.0f}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{pal["stone"]}"/>')
    for x, s, flip in ((0.06, 1.0, True), (0.24, 1.0, False), (0.45, 0.8, True), (0.63, 1.1, False), (0.8, 0.9, True), (0.97, 1.0, False)):
        doc.add(fern(W * x, GROUND_PY + 8, s * 1.3, flip, pal["fern"]))
    for x in range(40, W, 170):
        doc.add(grass(x + rnd.uniform(-30, 30), GROUND_PY + 14, rnd.uniform(0.7, 1.1), pal["fern_light"]))
    if not dark:
        # warm accents at dusk: mushrooms in the last light
        for x in (330, 900, 1620):
            y = GROUND_PY + 10
            doc.add(f'<path d="M{x - 6} {y}V{y - 24}H{x + 6}V{y}Z" fill="#f6f0e3" stroke="{OUT}" stroke-width="4"/>'
                    f'<path d="M{x - 26} {y - 22}A26 22 0 0 1 {x + 26} {y - 22}Z" fill="#d8453b" stroke="{OUT}" stroke-width="4"/>')
    else:
        # glow-worms in the dark forest
        for _ in range(24):
            x, y = rnd.uniform(0, W), rnd.uniform(H * 0.45, GROUND_PY)
            glow = doc.radial([(0, "#fff2a0", 0.9), (1, "#fff2a0", 0)])
            doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="14" fill="{glow}"/><circle cx="{x:.0f}" cy="{y:.0f}" r="3" fill="#fffbd8"/>')
    return doc


# The three birds sit at (cx - 100, cy - 90), (cx - 40, cy - 40) and (cx + 50, cy - 55) in a layer
# that moves with the trees; their feet rest 12 units below those points, on this tree's branches.
PERCHES = [(-100, -90), (-40, -40), (50, -55)]


def perch_tree(doc, pal):
    tx = W / 2 - 70
    feet = [(W / 2 + dx / S, H / 2 + (dy + 12) / S) for dx, dy in PERCHES]
    trunk = (f"M{tx - 40:.0f} {GROUND_PY + 12:.0f}C{tx - 20:.0f} 800 {tx - 30:.0f} 500 {tx - 20:.0f} 240H{tx + 20:.0f}"
             f"C{tx + 26:.0f} 500 {tx + 20:.0f} 800 {tx + 46:.0f} {GROUND_PY + 12:.0f}Z")
    crown = "".join(circle_d(tx + dx, 220 + dy, r) for dx, dy, r in ((0, 0, 120), (-110, 40, 80), (110, 30, 90), (40, -70, 80)))
    doc.add(pieces(crown, pal["near"], pal["near_line"]))
    branches = []
    for fx, fy in feet:
        sx = tx + (-14 if fx < tx else 14)
        sy = fy + 50
        branches.append(f"M{sx:.0f} {sy + 12:.0f}Q{(sx + fx) / 2:.0f} {fy + 18:.0f} {fx + (40 if fx > sx else -40):.0f} {fy - 2:.0f}"
                        f"L{fx + (44 if fx > sx else -44):.0f} {fy + 8:.0f}Q{(sx + fx) / 2:.0f} {fy + 30:.0f} {sx:.0f} {sy + 30:.0f}Z")
    doc.add(pieces(trunk + "".join(branches), pal["trunk"], pal["near_line"]))
    for fx, fy in feet:
        end = fx + (52 if fx > tx else -52)
        doc.add(pieces(circle_d(end, fy - 10, 22) + circle_d(end + (18 if fx > tx else -18), fy + 4, 16), pal["near"], pal["near_line"]))


# ====================================================================== bushes (front)
BUSH_H = 360


def bushes(pal, seed):
    """Bushes in front of the walk: their bottom edge on the screen's bottom edge (cy + 192), low
    in the middle so the hero's feet (at cy + 135, 138 px above the bottom) stay in sight."""
    rnd = random.Random(seed)
    doc = Doc(W, BUSH_H)
    for x0, tall in ((-60, 1.0), (300, 0.45), (620, 0.35), (980, 0.5), (1340, 0.35), (1700, 0.45), (2100, 1.0)):
        blobs = []
        for k in range(6):
            r = rnd.uniform(50, 80) * (0.6 + 0.4 * tall)
            blobs.append(circle_d(x0 + k * 42 + rnd.uniform(-10, 10), BUSH_H - 20 - rnd.uniform(0, 170) * tall, r))
        doc.add(pieces("".join(blobs), pal["bush"], pal["near_line"]))
        for k in range(4):
            doc.add(f'<circle cx="{x0 + 30 + k * 50 + rnd.uniform(-8, 8):.0f}" cy="{BUSH_H - 90 - rnd.uniform(0, 120) * tall:.0f}" r="{rnd.uniform(8, 14):.0f}" '
                    f'fill="{pal["bush_rim"]}" opacity="0.8"/>')
    doc.add(f'<rect y="{BUSH_H - 30}" width="{W}" height="30" fill="{pal["bush"]}"/>')
    return doc


# ====================================================================== comet, birds, masks
def comet():
    """images/scene1/kometa.png at scale 3: a bright head with a tail trailing to the upper left
    (it flies left to right, slightly down)."""
    doc = Doc(90, 30)
    tail = doc.linear([(0, "#fff2b8", 0), (1, "#fff2b8", 0.9)], x1=0, y1=0, x2=1, y2=0)
    doc.add(f'<path d="M2 10Q40 12 74 13L74 19Q40 20 2 14Z" fill="{tail}"/>')
    glow = doc.radial([(0, "#ffffff", 1), (0.4, "#ffe7a0", 0.8), (1, "#ffd86a", 0)])
    doc.add(f'<circle cx="76" cy="16" r="13" fill="{glow}"/><circle cx="76" cy="16" r="4.5" fill="#ffffff"/>')
    doc.write("images/scene1/kometa.svg")


def perched_birds():
    """images/scene1/1-5.png, 2-5.png and 3.png at 0.4: three little birds sitting in the trees of
    the dusk forest (they face left; the scene mirrors the first)."""
    colours = {"1-5": ("#f08a32", "#c2622a", "#f8b066"), "2-5": ("#d8453b", "#a9302d", "#ef6f5f"),
               "3": ("#f2c94c", "#cf9a2c", "#fbe38a")}
    for name, c in colours.items():
        doc = Doc(90, 73)
        little_bird(doc, 0, c, "sit")
        doc.write(f"images/scene1/{name}.svg")


# The masks are drawn at one unit a px and placed at y = cy; both share one edge line EDGE px from
# their centre, soft over FADE px: the dusk mask is opaque left of it, the dark mask right of it.
# At x = cx + 1000 the edge lies at 1040, right of every screen; at x = -1600 it lies at -1800,
# left of every screen, and the dark mask still reaches 3000 units to the right.
MASK_W, MASK_H, EDGE, FADE = 6400, 800, -200, 80


def masks():
    for name, dark in (("mask", True), ("mask_inv", False)):
        doc = Doc(MASK_W, MASK_H)
        e = MASK_W / 2 + EDGE
        a, b = (0, 1) if dark else (1, 0)
        grad = doc.linear([(0, "#ffffff", a), (1, "#ffffff", b)], x1=0, y1=0, x2=1, y2=0)
        doc.add(f'<rect x="{e - FADE / 2}" width="{FADE}" height="{MASK_H}" fill="{grad}"/>')
        if dark:
            doc.add(f'<rect x="{e + FADE / 2}" width="{MASK_W - e - FADE / 2}" height="{MASK_H}" fill="#ffffff"/>')
        else:
            doc.add(f'<rect width="{e - FADE / 2}" height="{MASK_H}" fill="#ffffff"/>')
        doc.write(f"images/{name}.svg")


def main():
    sky(DUSK, 41, True).write("images/new_scene2/tlo.jpg.svg")
    sky(DARK, 43, False).write("images/new_scene2/tlo_2.jpg.svg")
    trees(DUSK, 45, False).write("images/new_scene2/dz.svg")
    trees(DARK, 45, True).write("images/new_scene2/dc.svg")
    bushes(DUSK, 47).write("images/scene1/krzaki przod-85737.svg")
    dark_bush = dict(DARK, bush=DARK["near"], bush_rim=DARK["mid_rim"])
    bushes(dark_bush, 47).write("images/scene1/krzaki-32502.svg")
    comet()
    perched_birds()
    masks()


if __name__ == "__main__":
    main()
