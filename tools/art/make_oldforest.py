#!/usr/bin/env python3
"""Draws the pictures of the parallax test scene and of the old level-1 forest (scene1) and writes
the two polygon sheets of scene1 that no other scene has. Run by the build:

    make_oldforest.py <svg folder> <resource folder>

The SVG sources go to the svg folder (build output) and are rasterised into the resource folder
at the paths the game loads.

Parallax test scene: four layers, every picture scaled by k = the cover scale of the sky (1920 x
1200, so k = 320 / 1200 on a 480 x 320 screen) and centred on the content centre (the bushes 100
units above the bottom edge), each with a mirrored copy to its right. The floor's top lies 45 units
above the bottom edge, 115 units below the centre: px 600 + 115 / k = 1031 of the tree layers, so
their ground band starts at px 1005. The layers that drift furthest (trees 0.2, bushes 0.5) are
wider than the sky so that a walk across the screen never shows their edge.

scene1: the floor's top lies at cy + 130 (px 600 + 130 / 0.32 = 1006 of a 1200 px picture centred on
cy), so the front trees' ground band starts at px 985. The five perches of the little birds stand
on one tree of the front-tree layer; a bird at (x, y) rests its feet 12 units below that point.
The trap stands at (cx + 20, cy + 110) at 0.3 with the sleeping fox inside it, 40 units to its
left; the lid (trap top) is the front of the cage, whose top-left corner the scene bends open.
"""
import math
import os
import random
import subprocess
import sys

from make_scenes import fern, grass, hills, pieces, solid, tree
from svgkit import OUT, PAL, Doc, circle_d, rrect_d, soft_shadow

HERE = os.path.dirname(os.path.abspath(__file__))
RASTER = os.path.join(HERE, "raster.py")
KINDS = ["pine", "spruce", "round", "oak"]
DAY = PAL["day"]
NIGHT = PAL["forest_night"]
WOOD, BARK, FOX = PAL["wood"], PAL["bark"], PAL["fox"]


def shade(colour, f):
    """The colour darkened by f (0..1) towards the outline plum."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    o = [int(OUT[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * f):02x}" for a, b in zip(c, o))


# ====================================================================== parallax test scene
K_SKY = (1920, 1200)
TREES_W, BUSH_W, BUSH_H = 2600, 3800, 750
P_GROUND = 1005


def day_sky():
    w, h = K_SKY
    rnd = random.Random(88024)
    doc = Doc(w, h)
    doc.add(f'<rect width="{w}" height="{h}" fill="{doc.linear([(0, DAY["sky_top"]), (1, DAY["sky_bottom"])])}"/>')
    glow = doc.radial([(0, DAY["sun"], 0.8), (1, DAY["sun"], 0)])
    doc.add(f'<circle cx="330" cy="230" r="330" fill="{glow}"/><circle cx="330" cy="230" r="90" fill="{DAY["sun"]}"/>')
    for cx, cy, s in ((760, 210, 1.2), (1300, 140, 0.9), (1650, 300, 1.1), (420, 420, 0.7)):
        doc.add(f'<g fill="{DAY["cloud"]}" opacity="0.85"><rect x="{cx - 230 * s:.0f}" y="{cy:.0f}" width="{460 * s:.0f}" '
                f'height="{46 * s:.0f}" rx="{23 * s:.0f}"/>' + circle_d(cx - 40 * s, cy, 52 * s).join(['<path d="', '"/>'])
                + circle_d(cx + 70 * s, cy + 6 * s, 38 * s).join(['<path d="', '"/>']) + "</g>")
    far = []
    x = -20
    while x < w + 40:
        hh = h * rnd.uniform(0.14, 0.24)
        far.append(tree(rnd.choice(KINDS), x, h * 0.78, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.6)
    doc.add(solid("".join(far) + hills(w, h * 0.8, h * 0.12, 5), DAY["far"]))
    doc.add(f'<rect y="{h * 0.8:.0f}" width="{w}" height="{h * 0.2:.0f}" fill="{DAY["far"]}"/>')
    mist = doc.linear([(0, DAY["sky_bottom"], 0), (1, DAY["sky_bottom"], 0.5)])
    doc.add(f'<rect y="{h * 0.55:.0f}" width="{w}" height="{h * 0.45:.0f}" fill="{mist}"/>')
    return doc


def back_trees():
    h = 1200
    rnd = random.Random(97990)
    doc = Doc(TREES_W, h)
    mid = []
    x = -60
    i = 0
    while x < TREES_W + 80:
        hh = h * rnd.uniform(0.4, 0.62)
        mid.append(tree(KINDS[(i + rnd.randint(0, 1)) % 4], x, P_GROUND + 40, hh, rnd))
        x += hh * rnd.uniform(0.28, 0.45)
        i += 1
    d = "".join(mid)
    doc.add(solid(d, DAY["mid_rim"], "translate(-7 -6)"))
    doc.add(solid(d, DAY["mid"]))
    doc.add(f'<rect y="{P_GROUND + 10}" width="{TREES_W}" height="{h - P_GROUND - 10}" fill="{DAY["mid"]}"/>')
    return doc


def front_trees():
    h = 1200
    rnd = random.Random(78968)
    doc = Doc(TREES_W, h)
    for kind, x, hf in (("oak", 150, 0.72), ("spruce", 620, 0.8), ("round", 1080, 0.6), ("pine", 1500, 0.78),
                        ("oak", 1980, 0.7), ("spruce", 2450, 0.76)):
        doc.add(pieces(tree(kind, x, P_GROUND + 12, h * hf, rnd), DAY["near"], DAY["near_line"]))
    ground = hills(TREES_W, P_GROUND, 14, 11, 10)
    doc.add(f'<path d="{ground}" fill="{DAY["ground"]}" stroke="{DAY["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="{ground}" fill="none" stroke="{DAY["ground_rim"]}" stroke-width="6" transform="translate(0 6)"/>')
    doc.add(f'<path d="M0 {P_GROUND + 70}Q{TREES_W * 0.3:.0f} {P_GROUND + 58} {TREES_W * 0.5:.0f} {P_GROUND + 70}'
            f'T{TREES_W} {P_GROUND + 64}V{h}H0Z" fill="{DAY["soil"]}"/>')
    for sx, rx in ((0.07, 30), (0.26, 36), (0.47, 22), (0.66, 30), (0.88, 26)):
        doc.add(f'<ellipse cx="{TREES_W * sx:.0f}" cy="{P_GROUND + 120}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{DAY["stone"]}"/>')
    for x in range(30, TREES_W, 150):
        doc.add(grass(x + rnd.uniform(-30, 30), P_GROUND + 16, rnd.uniform(0.7, 1.1), DAY["ground_rim"]))
    for x in (380, 1280, 2200):
        y = P_GROUND + 12
        doc.add(f'<path d="M{x - 6} {y}V{y - 24}H{x + 6}V{y}Z" fill="#f6f0e3" stroke="{OUT}" stroke-width="4"/>'
                f'<path d="M{x - 26} {y - 22}A26 22 0 0 1 {x + 26} {y - 22}Z" fill="#d8453b" stroke="{OUT}" stroke-width="4"/>')
    return doc


def front_bushes():
    """Low bushes along the bottom of the screen, below the walk line, with a few ferns reaching
    up past the hero's boots."""
    rnd = random.Random(85737)
    doc = Doc(BUSH_W, BUSH_H)
    bush, rim = shade(DAY["near"], 0.1), DAY["mid_rim"]
    x0 = -40
    while x0 < BUSH_W + 40:
        tall = rnd.uniform(0.3, 1.0)
        blobs = [circle_d(x0 + k * 40 + rnd.uniform(-10, 10), BUSH_H - 30 - rnd.uniform(0, 110) * tall,
                          rnd.uniform(45, 70) * (0.6 + 0.4 * tall)) for k in range(5)]
        doc.add(pieces("".join(blobs), bush, DAY["near_line"]))
        for k in range(3):
            doc.add(f'<circle cx="{x0 + 30 + k * 50 + rnd.uniform(-8, 8):.0f}" cy="{BUSH_H - 80 - rnd.uniform(0, 80) * tall:.0f}" '
                    f'r="{rnd.uniform(8, 13):.0f}" fill="{rim}" opacity="0.8"/>')
        x0 += rnd.uniform(260, 420)
    for x in (500, 1700, 2900):
        doc.add(fern(x, BUSH_H - 60, 2.2, x % 2 == 0, DAY["fern"]))
    doc.add(f'<rect y="{BUSH_H - 30}" width="{BUSH_W}" height="30" fill="{bush}"/>')
    return doc


# ====================================================================== scene1
S = 0.32
S1_W, S1_H = 2200, 1200
S1_GROUND = 985
PERCHES = [(-110, -100), (30, -80), (185, -25), (-40, -45), (10, -80)]


def dark_night():
    """The night palette gone darker still, for the art shown once the forest is dark."""
    return {k: shade(v, 0.35) if isinstance(v, str) and v.startswith("#") else v for k, v in NIGHT.items()}


def perch_tree(doc, pal):
    """One broad tree whose branches end under the five perches."""
    feet = [(S1_W / 2 + dx / S, S1_H / 2 + (dy + 12) / S) for dx, dy in PERCHES]
    tx = S1_W / 2 + 10
    crown = "".join(circle_d(tx + dx, 300 + dy, r) for dx, dy, r in
                    ((0, 0, 170), (-230, 60, 130), (230, 40, 140), (470, 260, 110), (-380, 130, 100), (60, -120, 120)))
    doc.add(pieces(crown, pal["near"], pal["near_line"]))
    trunk = (f"M{tx - 60:.0f} {S1_GROUND + 14}C{tx - 30:.0f} 800 {tx - 40:.0f} 520 {tx - 26:.0f} 300H{tx + 26:.0f}"
             f"C{tx + 36:.0f} 520 {tx + 30:.0f} 800 {tx + 66:.0f} {S1_GROUND + 14}Z")
    branches = []
    for fx, fy in feet:
        right = fx > tx
        sx, sy = tx + (18 if right else -18), fy + 70
        tip = fx + (60 if right else -60)
        branches.append(f"M{sx:.0f} {sy:.0f}Q{(sx + fx) / 2:.0f} {fy + 10:.0f} {tip:.0f} {fy - 4:.0f}"
                        f"L{tip + (4 if right else -4):.0f} {fy + 10:.0f}Q{(sx + fx) / 2:.0f} {fy + 32:.0f} {sx:.0f} {sy + 26:.0f}Z")
    doc.add(pieces(trunk + "".join(branches), pal["trunk"], pal["near_line"]))
    for fx, fy in feet:
        end = fx + (70 if fx > tx else -70)
        doc.add(pieces(circle_d(end, fy - 14, 24) + circle_d(end + (20 if fx > tx else -20), fy + 2, 17), pal["near"],
                       pal["near_line"]))


def old_front_trees(pal, seed):
    rnd = random.Random(seed)
    doc = Doc(S1_W, S1_H)
    mid = []
    x = -60
    while x < S1_W + 80:
        hh = S1_H * rnd.uniform(0.36, 0.5)
        mid.append(tree(rnd.choice(KINDS), x, S1_GROUND + 20, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.5)
    d = "".join(mid)
    doc.add(solid(d, pal["mid_rim"], "translate(-7 -6)"))
    doc.add(solid(d, pal["mid"]))
    for kind, x, hf in (("spruce", 170, 0.66), ("oak", 420, 0.5), ("pine", 1820, 0.62), ("spruce", 2080, 0.7)):
        doc.add(pieces(tree(kind, x, S1_GROUND + 12, S1_H * hf, rnd), pal["near"], pal["near_line"]))
    perch_tree(doc, pal)
    ground = hills(S1_W, S1_GROUND, 12, seed + 1, 9)
    doc.add(f'<path d="{ground}" fill="{pal["ground"]}" stroke="{pal["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="{ground}" fill="none" stroke="{pal["ground_rim"]}" stroke-width="6" transform="translate(0 6)" opacity="0.8"/>')
    doc.add(f'<path d="M0 {S1_GROUND + 60}Q{S1_W * 0.3:.0f} {S1_GROUND + 50} {S1_W * 0.5:.0f} {S1_GROUND + 60}'
            f'T{S1_W} {S1_GROUND + 56}V{S1_H}H0Z" fill="{pal["soil"]}"/>')
    for sx, rx in ((0.12, 28), (0.33, 34), (0.71, 30), (0.92, 20)):
        doc.add(f'<ellipse cx="{S1_W * sx:.0f}" cy="{S1_GROUND + 110}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{pal["stone"]}"/>')
    for x in range(40, S1_W, 170):
        doc.add(grass(x + rnd.uniform(-30, 30), S1_GROUND + 14, rnd.uniform(0.7, 1.1), pal["fern_light"]))
    return doc


def dark_sky():
    pal = dark_night()
    rnd = random.Random(2)
    doc = Doc(S1_W, S1_H)
    doc.add(f'<rect width="{S1_W}" height="{S1_H}" fill="{doc.linear([(0, pal["sky_top"]), (1, pal["sky_bottom"])])}"/>')
    for _ in range(140):
        x, y, r = rnd.uniform(0, S1_W), rnd.uniform(0, S1_H * 0.55), rnd.uniform(1.5, 4)
        doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fffaf0" opacity="{rnd.uniform(0.3, 0.8):.2f}"/>')
    lx, ly, mr = 560, 230, 70
    doc.add(f'<circle cx="{lx}" cy="{ly}" r="260" fill="{doc.radial([(0, NIGHT["moon"], 0.35), (1, NIGHT["moon"], 0)])}"/>'
            f'<circle cx="{lx}" cy="{ly}" r="{mr}" fill="{NIGHT["moon_shade"]}"/>'
            f'<circle cx="{lx - 8}" cy="{ly - 8}" r="{mr - 6}" fill="{NIGHT["moon"]}"/>')
    far = []
    x = -20
    while x < S1_W + 40:
        hh = S1_H * rnd.uniform(0.12, 0.2)
        far.append(tree(rnd.choice(KINDS), x, S1_H * 0.72, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.6)
    doc.add(solid("".join(far) + hills(S1_W, S1_H * 0.75, S1_H * 0.12, 3), pal["far"]))
    doc.add(f'<rect y="{S1_H * 0.75:.0f}" width="{S1_W}" height="{S1_H * 0.25:.0f}" fill="{pal["far"]}"/>')
    return doc


def fern_picture():
    """images/scene1/paprotka.png, anchored at its bottom edge, sways about it."""
    w, h = 300, 240
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, w / 2, h - 8, 90, 8))
    doc.add(fern(w / 2 - 10, h - 6, 1.9, False, shade(NIGHT["fern_light"], 0.5)))
    doc.add(fern(w / 2, h - 4, 2.0, True, NIGHT["fern"]))
    doc.add(fern(w / 2 + 8, h - 4, 1.6, False, NIGHT["fern_light"]))
    return doc


# The trap at 0.3, centred on (cx + 20, cy + 110): the cage fills the left 570 px (from 125 units
# left of that point to 35 units right of it), round the sleeping fox at cx - 20; the rest of the
# picture is empty. The latch sits on the cage front where the hero stands to lift it (cx - 45,
# once the fox's layer has drifted with his walk).
TRAP_W, TRAP_H = 900, 300
CAGE_X0, CAGE_X1 = 30, 570
LATCH_X = 400


def trap_bottom():
    doc = Doc(TRAP_W, TRAP_H)
    w = CAGE_X1 - CAGE_X0
    doc.add(soft_shadow(doc, (CAGE_X0 + CAGE_X1) / 2, TRAP_H - 24, w / 2 + 10, 18))
    back = rrect_d(CAGE_X0 + 10, 60, w - 20, TRAP_H - 100, 14)
    doc.add(doc.shape(back, shade(WOOD["base"], 0.45), shade(WOOD["shade"], 0.5), None, outline=5, depth=8))
    for x in range(CAGE_X0 + 50, CAGE_X1 - 30, 70):
        doc.add(f'<path d="M{x} 70V{TRAP_H - 48}" stroke="{shade(WOOD["shade"], 0.6)}" stroke-width="6"/>')
    floor = rrect_d(CAGE_X0, TRAP_H - 62, w, 36, 10)
    doc.add(doc.shape(floor, WOOD["base"], WOOD["shade"], WOOD["highlight"], outline=5, depth=8))
    return doc


def trap_top():
    """The cage front: a frame with bars and a lid plank over the top; the scene bends its top-left
    corner open."""
    doc = Doc(TRAP_W, TRAP_H)
    x0, x1 = CAGE_X0, CAGE_X1
    frame = (rrect_d(x0, 40, x1 - x0, 34, 10) + rrect_d(x0, TRAP_H - 70, x1 - x0, 30, 10)
             + rrect_d(x0, 40, 34, TRAP_H - 80, 10) + rrect_d(x1 - 34, 40, 34, TRAP_H - 80, 10))
    for x in range(x0 + 80, x1 - 40, 64):
        doc.add(doc.shape(rrect_d(x - 8, 70, 16, TRAP_H - 140, 7), "#8d97a6", "#5f6878", "#c8d0dc", outline=4, depth=4))
    for part in ("M" + p for p in frame.split("M") if p.strip()):
        doc.add(doc.shape(part, WOOD["base"], WOOD["shade"], WOOD["highlight"], outline=5, depth=8))
    lid = rrect_d(x0 - 10, 8, x1 - x0 + 20, 42, 12)
    doc.add(doc.shape(lid, BARK["base"], BARK["shade"], BARK["highlight"], outline=5, depth=9))
    for x in (x0 + 50, x1 - 50):
        doc.add(f'<circle cx="{x}" cy="29" r="8" fill="#c8d0dc" stroke="{OUT}" stroke-width="4"/>')
    # the latch the hero lifts
    doc.add(doc.shape(rrect_d(LATCH_X - 20, 64, 40, 56, 10), "#f2c94c", "#cf9a2c", "#fbe38a", outline=5, depth=5))
    return doc


# ---------------------------------------------------------------- the fox's bubble
B_W, B_H = 240, 170


def bubble_fox(doc, cx, cy, s, happy):
    """A fox head seen from the front, lying (sad) or sitting up (happy)."""
    head = (f"M{cx - 46 * s:.1f} {cy - 10 * s:.1f}Q{cx:.1f} {cy - 48 * s:.1f} {cx + 46 * s:.1f} {cy - 10 * s:.1f}"
            f"Q{cx + 40 * s:.1f} {cy + 24 * s:.1f} {cx:.1f} {cy + 38 * s:.1f}Q{cx - 40 * s:.1f} {cy + 24 * s:.1f} {cx - 46 * s:.1f} {cy - 10 * s:.1f}Z")
    for side in (-1, 1):
        ear = (f"M{cx + side * 16 * s:.1f} {cy - 30 * s:.1f}L{cx + side * 44 * s:.1f} {cy - 70 * s:.1f}"
               f"L{cx + side * 46 * s:.1f} {cy - 18 * s:.1f}Z")
        doc.add(doc.shape(ear, FOX["base"], FOX["shade"], None, outline=5, depth=5))
    doc.add(doc.shape(head, FOX["base"], FOX["shade"], FOX["highlight"], outline=5, depth=7))
    muzzle = f"M{cx - 22 * s:.1f} {cy + 8 * s:.1f}Q{cx:.1f} {cy - 4 * s:.1f} {cx + 22 * s:.1f} {cy + 8 * s:.1f}Q{cx:.1f} {cy + 40 * s:.1f} {cx - 22 * s:.1f} {cy + 8 * s:.1f}Z"
    doc.add(f'<path d="{muzzle}" fill="{FOX["light"]}"/>')
    doc.add(f'<circle cx="{cx:.1f}" cy="{cy + 14 * s:.1f}" r="{6 * s:.1f}" fill="{FOX["nose"]}"/>')
    for side in (-1, 1):
        ex, ey = cx + side * 18 * s, cy - 10 * s
        if happy:
            doc.add(f'<path d="M{ex - 7 * s:.1f} {ey + 2 * s:.1f}Q{ex:.1f} {ey - 8 * s:.1f} {ex + 7 * s:.1f} {ey + 2 * s:.1f}" '
                    f'fill="none" stroke="{OUT}" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')
        else:
            doc.add(f'<circle cx="{ex:.1f}" cy="{ey:.1f}" r="{5 * s:.1f}" fill="{OUT}"/>'
                    f'<path d="M{ex - 9 * s:.1f} {ey - 12 * s + side * 3 * s:.1f}L{ex + 9 * s:.1f} {ey - 12 * s - side * 3 * s:.1f}" '
                    f'stroke="{OUT}" stroke-width="{3 * s:.1f}" stroke-linecap="round"/>')


def mini_cage(doc, x, y, w, h, open_):
    doc.add(doc.shape(rrect_d(x, y + h - 14, w, 14, 5), WOOD["base"], WOOD["shade"], None, outline=4, depth=4))
    if open_:
        lid = f"M{x - 4} {y - 6}L{x + 20} {y - 46}L{x + w + 4} {y - 30}L{x + w - 8} {y}Z"
        doc.add(doc.shape(lid, BARK["base"], BARK["shade"], None, outline=4, depth=4))
        return
    for bx in range(int(x + 12), int(x + w), 22):
        doc.add(f'<path d="M{bx} {y + 4}V{y + h - 12}" stroke="#8d97a6" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="M{bx} {y + 4}V{y + h - 12}" stroke="{OUT}" stroke-width="2" opacity="0.5"/>')
    doc.add(doc.shape(rrect_d(x - 4, y - 6, w + 8, 14, 5), BARK["base"], BARK["shade"], None, outline=4, depth=4))


def hint_caught():
    """First picture: the fox is shut in the cage and sad."""
    doc = Doc(B_W, B_H)
    bubble_fox(doc, 120, 100, 0.95, False)
    mini_cage(doc, 52, 46, 136, 106, False)
    doc.add(doc.shape(rrect_d(60, 96, 16, 22, 5), "#f2c94c", "#cf9a2c", None, outline=3, depth=3))
    return doc


def hint_freed():
    """Second picture: lift the latch and the lid opens; the fox is happy."""
    doc = Doc(B_W, B_H)
    mini_cage(doc, 52, 110, 136, 44, True)
    bubble_fox(doc, 120, 84, 0.95, True)
    arrow = "M40 96V44H28L50 16L72 44H60V96Z"
    doc.add(doc.shape(arrow, "#ffd86a", "#f4a92e", None, outline=5, depth=4))
    return doc


# ---------------------------------------------------------------- polygon sheets
def quad_sheet(frame_name, texture, w, h):
    """A sheet whose one frame is the whole texture as two triangles."""
    verts = f"0 0 {w} 0 {w} {h} 0 {h}"
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
	<dict>
		<key>frames</key>
		<dict>
			<key>{frame_name}</key>
			<dict>
				<key>triangles</key>
				<string>0 1 2 0 2 3</string>
				<key>vertices</key>
				<string>{verts}</string>
				<key>verticesUV</key>
				<string>{verts}</string>
			</dict>
		</dict>
		<key>metadata</key>
		<dict>
			<key>size</key>
			<string>{{{w},{h}}}</string>
			<key>textureFileName</key>
			<string>{texture}</string>
		</dict>
	</dict>
</plist>
"""


# The level-1 frame vignette, drawn at the size of the level-1 background.
FRAME_SIZE = (1920, 1200)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_oldforest.py svg-dir resource-dir")
    svg_dir, res = sys.argv[1:]
    pictures = {
        "images/tlo-88024.png": day_sky(),
        "images/drzewa tyl-97990.png": back_trees(),
        "images/drzewa - pierwszy plan-78968.png": front_trees(),
        "images/krzaki przód-85737.png": front_bushes(),
        "images/scene1/llllas.png": old_front_trees(NIGHT, 7),
        "images/scene1/drzewa_przod.png": old_front_trees(dark_night(), 7),
        "images/scene1/tlo_2.jpg": dark_sky(),
        "images/scene1/paprotka.png": fern_picture(),
        "images/scene1/trapBottom.png": trap_bottom(),
        "images/scene1/trapTop.png": trap_top(),
        "images/UI/dialog/scene1/1.png": hint_caught(),
        "images/UI/dialog/scene1/2.png": hint_freed(),
    }
    for out, doc in pictures.items():
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)
    sheets = {
        "images/scene1/llllas.plist": quad_sheet("drzewa_pierwszy_plan.png", "llllas.png", S1_W, S1_H),
        "images/scene1/ramka.plist": quad_sheet("ramka.png", "ramka.png", *FRAME_SIZE),
    }
    for out, text in sheets.items():
        path = os.path.join(res, out)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
