#!/usr/bin/env python3
"""Writes the SVG sources of the professor's house front (scene3 of level 2): the night garden
background with the lit house, its frame, the door leaf and knocker, both windows with the light
and the professor's silhouette, the ivy, sills, balcony, the climbing tree, the falling pot, the
doctor behind the door and the chain link.

The background is 2000 by 1200 px, centred on the content centre at 0.32 units a px, so its
width sets the camera bounds round the walls at cx -/+ 317.2. The house is drawn to the hidden
platforms of the scene (ledges, porch, sills, branch): PX and PY turn scene offsets from the
centre into background px. Key light from the upper left; the windows and the door glow warm.
Run by hand after a design change; the SVGs are the committed sources.
"""
import random

from make_scenes import pieces, solid, tree
from svgkit import OUT, PAL, Doc, circle_d, rrect_d, soft_shadow

S = 0.32
W, H = 2000, 1200
N = PAL["forest_night"]
WOOD = PAL["wood"]
STONE = ("#8c7f9e", "#6c6084", "#a89cba")
WALL = ("#c9a27a", "#a47e5e", "#e0bf96")   # warm plaster of the house
WALL_NIGHT = "#7d6a80"                     # the plaster in the night light
ROOF = ("#7a3b45", "#5a2a36", "#9a5058")
WARM = ("#ffd86a", "#f4a92e", "#fff2b8")
GLASS_DARK = ("#2b3a66", "#1e2a4e", "#42548a")
IVY = ("#4f8a36", "#35662a", "#7cb342")
POT = ("#c96a3e", "#a04e2c", "#e08a5e")


def PX(dx):
    return W / 2 + dx / S


def PY(dy):
    return H / 2 + dy / S


FLOOR_PY = PY(160)
PORCH_PY = PY(117)


# ====================================================================== background
def house(doc):
    x0 = PX(40)
    # the house wall in night light with a warm wash from the windows
    wall = f"M{x0:.0f} {PY(-200):.0f}H{W + 10}V{FLOOR_PY + 10:.0f}H{x0:.0f}Z"
    doc.add(f'<path d="{wall}" fill="{WALL_NIGHT}" stroke="{N["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="M{x0 + 4:.0f} 0V{FLOOR_PY:.0f}" stroke="#a08ea4" stroke-width="10" opacity="0.6"/>')
    # stone courses along the foot of the wall and plaster cracks
    for i, y in enumerate(range(int(PORCH_PY) - 20, int(FLOOR_PY), 44)):
        off = 60 if i % 2 else 0
        for x in range(int(x0) + off, W, 120):
            doc.add(f'<rect x="{x + 3}" y="{y + 3}" width="114" height="38" rx="8" fill="#6c5c78" stroke="{N["near_line"]}" stroke-width="3"/>')
    for x, y in ((1300, 520), (1880, 700), (1560, 180)):
        doc.add(f'<path d="M{x} {y}l14 22l-8 16l18 30" fill="none" stroke="#5c4c66" stroke-width="4" stroke-linecap="round"/>')
    # warm light spilling from the right window down the wall
    glow = doc.radial([(0, WARM[0], 0.45), (1, WARM[0], 0)])
    doc.add(f'<ellipse cx="{PX(245):.0f}" cy="{PY(-100):.0f}" rx="320" ry="300" fill="{glow}"/>')
    # the door opening: dark hall with a warm lamp deep inside (the doctor stands there)
    dl, dr, dt = PX(154.7) - 108, PX(218.3) + 108, PORCH_PY - 560
    doc.add(f'<path d="M{dl:.0f} {PORCH_PY:.0f}V{dt + 110:.0f}Q{(dl + dr) / 2:.0f} {dt - 40:.0f} {dr:.0f} {dt + 110:.0f}V{PORCH_PY:.0f}Z" '
            f'fill="{WOOD["shade"]}" stroke="{OUT}" stroke-width="6"/>')
    hall = doc.radial([(0, "#b0703a"), (0.6, "#4a2c2c"), (1, "#241826")], cy=0.35)
    doc.add(f'<rect x="{dl + 22:.0f}" y="{dt + 60:.0f}" width="{dr - dl - 44:.0f}" height="{PORCH_PY - dt - 60:.0f}" fill="{hall}"/>')
    # lintel stone with a keystone
    doc.add(doc.shape(f"M{dl - 30:.0f} {dt + 100:.0f}Q{(dl + dr) / 2:.0f} {dt - 80:.0f} {dr + 30:.0f} {dt + 100:.0f}L{dr + 10:.0f} {dt + 120:.0f}"
                      f"Q{(dl + dr) / 2:.0f} {dt - 50:.0f} {dl - 10:.0f} {dt + 120:.0f}Z", STONE[0], STONE[1], None, 4, depth=8))
    doc.add(doc.shape(rrect_d((dl + dr) / 2 - 26, dt - 4, 52, 64, 8), STONE[2], STONE[1], None, 4, depth=6))
    # a lamp beside the door, lit
    lx, ly = PX(285), PY(-10)
    lamp_glow = doc.radial([(0, WARM[2], 0.7), (0.4, WARM[0], 0.25), (1, WARM[0], 0)])
    doc.add(f'<circle cx="{lx:.0f}" cy="{ly:.0f}" r="170" fill="{lamp_glow}"/>')
    doc.add(f'<path d="M{lx - 40:.0f} {ly + 60:.0f}H{lx + 4:.0f}V{ly + 40:.0f}" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>')
    doc.add(doc.shape(f"M{lx - 26:.0f} {ly - 30:.0f}H{lx + 26:.0f}L{lx + 20:.0f} {ly + 40:.0f}H{lx - 20:.0f}Z", WARM[2], WARM[0], None, 5, depth=8))
    doc.add(doc.shape(f"M{lx - 36:.0f} {ly - 30:.0f}L{lx:.0f} {ly - 60:.0f}L{lx + 36:.0f} {ly - 30:.0f}Z", "#3a3046", OUT, None, 5, depth=4))
    # window recesses behind the window pictures (so nothing shows through at the edges)
    for cx, cy in ((PX(126.56), PY(-109)), (PX(245.5), PY(-107))):
        doc.add(f'<rect x="{cx - 118:.0f}" y="{cy - 118:.0f}" width="236" height="236" rx="10" fill="#4a3c56"/>')
    # ledges the hero hops up: three stone brackets with flower boxes, tops on the platforms
    for dy in (110, 80, 50):
        top = PY(dy - 2.5)
        x = PX(81)
        doc.add(soft_shadow(doc, x + 10, top + 34, 62, 10, 0.3))
        doc.add(doc.shape(f"M{x - 56:.0f} {top:.0f}H{x + 56:.0f}V{top + 18:.0f}H{x - 56:.0f}Z", STONE[0], STONE[1], STONE[2], 4, depth=6, sliver=3))
        doc.add(doc.shape(f"M{x - 30:.0f} {top + 18:.0f}H{x + 30:.0f}Q{x + 20:.0f} {top + 40:.0f} {x:.0f} {top + 50:.0f}Q{x - 20:.0f} {top + 40:.0f} {x - 30:.0f} {top + 18:.0f}Z",
                          STONE[1], "#564a6c", None, 4, depth=5))
    # the porch: a wooden deck on stone steps, its top on the porch platform
    pl, pr = PX(183) - 250, PX(183) + 250
    doc.add(doc.shape(f"M{pl - 30:.0f} {PORCH_PY + 70:.0f}H{pr + 30:.0f}V{FLOOR_PY + 8:.0f}H{pl - 30:.0f}Z", STONE[0], STONE[1], STONE[2], 4, depth=10))
    doc.add(doc.shape(f"M{pl - 60:.0f} {PORCH_PY + 130:.0f}H{pr + 60:.0f}V{FLOOR_PY + 8:.0f}H{pl - 60:.0f}Z", STONE[0], STONE[1], STONE[2], 4, depth=10))
    doc.add(doc.shape(f"M{pl:.0f} {PORCH_PY:.0f}H{pr:.0f}V{PORCH_PY + 70:.0f}H{pl:.0f}Z", WOOD["base"], WOOD["shade"], WOOD["highlight"], 4, depth=14, sliver=5))
    for x in range(int(pl) + 70, int(pr), 90):
        doc.add(f'<path d="M{x} {PORCH_PY + 8:.0f}V{PORCH_PY + 62:.0f}" stroke="{WOOD["shade"]}" stroke-width="4"/>')
    # a drainpipe at the left corner reaching up to the roof beam that holds the chain
    doc.add(f'<path d="M{x0 + 22:.0f} 0V{FLOOR_PY:.0f}" stroke="{OUT}" stroke-width="26"/>'
            f'<path d="M{x0 + 22:.0f} 0V{FLOOR_PY:.0f}" stroke="#6a7088" stroke-width="16"/>'
            f'<path d="M{x0 + 18:.0f} 0V{FLOOR_PY:.0f}" stroke="#9aa0b8" stroke-width="4"/>')
    # the roof beam end and its iron ring, high above the ledges, where the chain is fixed
    bx = PX(60)
    doc.add(doc.shape(f"M{x0 - 10:.0f} 0H{bx + 40:.0f}V40H{x0 - 10:.0f}Z", WOOD["base"], WOOD["shade"], WOOD["highlight"], 4, depth=8))
    doc.add(f'<circle cx="{bx:.0f}" cy="52" r="16" fill="none" stroke="{OUT}" stroke-width="11"/>'
            f'<circle cx="{bx:.0f}" cy="52" r="16" fill="none" stroke="#8a8aa0" stroke-width="5"/>')


def garden(doc, rnd):
    doc.add(f'<rect width="{W}" height="{H}" fill="{doc.linear([(0, N["sky_top"]), (1, N["sky_bottom"])])}"/>')
    for _ in range(80):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H * 0.5), rnd.uniform(1.5, 4)
        doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fffaf0" opacity="{rnd.uniform(0.4, 0.9):.2f}"/>')
    mx, my, mr = 260, 180, 70
    glow = doc.radial([(0, N["moon"], 0.5), (1, N["moon"], 0)])
    doc.add(f'<circle cx="{mx}" cy="{my}" r="300" fill="{glow}"/><circle cx="{mx}" cy="{my}" r="{mr}" fill="{N["moon"]}"/>'
            f'<circle cx="{mx + 22}" cy="{my + 20}" r="{mr * 0.2:.0f}" fill="{N["moon_shade"]}"/>'
            f'<circle cx="{mx - 24}" cy="{my - 10}" r="{mr * 0.12:.0f}" fill="{N["moon_shade"]}"/>')
    kinds = ["pine", "spruce", "round", "oak"]
    far = []
    x = -20
    while x < W * 0.7:
        hh = H * rnd.uniform(0.14, 0.22)
        far.append(tree(rnd.choice(kinds), x, H * 0.8, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.6)
    doc.add(solid("".join(far), N["far"]))
    mid = []
    x = -40
    i = 0
    while x < W * 0.62:
        hh = H * rnd.uniform(0.34, 0.5)
        mid.append(tree(kinds[(i + rnd.randint(0, 1)) % 4], x, H * 0.9, hh, rnd))
        x += hh * rnd.uniform(0.35, 0.55)
        i += 1
    d = "".join(mid)
    doc.add(solid(d, N["mid_rim"], "translate(-6 -5)"))
    doc.add(solid(d, N["mid"]))
    # a garden fence along the left
    for x in range(20, 1120, 64):
        doc.add(f'<path d="M{x} {FLOOR_PY - 150:.0f}l16 -20l16 20V{FLOOR_PY:.0f}H{x}Z" fill="#4c4a6e" stroke="{N["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="M0 {FLOOR_PY - 110:.0f}H1120M0 {FLOOR_PY - 50:.0f}H1120" stroke="#4c4a6e" stroke-width="14"/>')


def ground(doc, rnd):
    top = FLOOR_PY - 24
    doc.add(f'<path d="M0 {top:.0f}Q500 {top - 8:.0f} 1000 {top:.0f}T{W} {top:.0f}V{H}H0Z" fill="{N["ground"]}" stroke="{N["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="M0 {top + 6:.0f}Q500 {top - 2:.0f} 1000 {top + 6:.0f}T{W} {top + 6:.0f}" fill="none" stroke="{N["ground_rim"]}" stroke-width="6" opacity="0.8"/>')
    doc.add(f'<path d="M0 {H - 70}Q600 {H - 80} 1000 {H - 70}T{W} {H - 74}V{H}H0Z" fill="{N["soil"]}"/>')
    # the garden path to the porch
    doc.add(f'<path d="M1100 {top + 4:.0f}H1900L1960 {H}H1040Z" fill="#5a5a7a" opacity="0.8"/>')
    for x, y, rx in ((300, 1150, 30), (760, 1170, 22), (1200, 1140, 26), (1700, 1160, 34)):
        doc.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{N["stone"]}"/>')
    from make_scenes import fern, grass
    for x, s, flip in ((120, 1.1, False), (820, 0.9, True), (1030, 1.0, False)):
        doc.add(fern(x, top + 8, s * 1.2, flip, N["fern"]))
    for x in (60, 260, 420, 560, 700, 940, 1090):
        doc.add(grass(x + rnd.uniform(-15, 15), top + 12, rnd.uniform(0.7, 1.1), N["fern_light"]))


def background():
    rnd = random.Random(31)
    doc = Doc(W, H)
    garden(doc, rnd)
    house(doc)
    ground(doc, rnd)
    doc.add(guides())
    doc.write("images/scene3/tlo.jpg.svg")


SPOTS = {"hero enters": -270, "bird talk": -80, "tree foot": -165, "walk-in end": -50, "chain": 65, "window": 130,
         "porch hop from": 105, "porch hop to": 260}


def guides():
    out = ['<g id="guides" display="none" stroke="#ff4aa0" stroke-width="3" fill="none">',
           f'<path d="M0 {FLOOR_PY:.1f}H{W}"/>']
    for name, (dx, dy, w) in {"lower ledge": (81, 110, 35), "middle ledge": (81, 80, 35), "upper ledge": (81, 50, 35),
                              "porch": (183, 122, 160), "branch": (-120, -28, 40), "right sill": (246, -72, 80),
                              "left sill": (126, -72, 80)}.items():
        out.append(f'<path d="M{PX(dx - w / 2):.1f} {PY(dy - 2.5):.1f}H{PX(dx + w / 2):.1f}"/>')
    for x in SPOTS.values():
        out.append(f'<path d="M{PX(x):.1f} {FLOOR_PY - 40:.1f}V{FLOOR_PY + 20:.1f}"/>')
    out.append("</g>")
    return "".join(out)


def frame():
    doc = Doc(W, H)
    v = N["vignette"]
    vig = doc.radial([(0, v, 0), (0.62, v, 0), (0.82, v, 0.2), (1, v, 0.62)], r=0.5)
    doc.add(f'<rect width="{W}" height="{H}" fill="{vig}"/>')
    doc.add(f'<rect width="{W}" height="160" fill="{doc.linear([(0, v, 0.55), (1, v, 0)])}"/>')
    doc.write("images/scene3/ramka.svg")


# ====================================================================== door and knocker
DOOR_W, DOOR_H = 196, 544


def door():
    """images/scene3/drzwi.png: one leaf, hinge on the right edge (the right leaf is drawn as it
    is, the left one mirrored); the right leaf swings by moving its left corners."""
    doc = Doc(DOOR_W, DOOR_H)
    w, h = DOOR_W, DOOR_H
    leaf = f"M4 {h - 3}V120Q4 40 {w - 3} 4V{h - 3}Z"
    doc.add(doc.shape(leaf, WOOD["base"], WOOD["shade"], WOOD["highlight"], 5, depth=16, sliver=6))
    for x in (50, 100, 150):
        doc.add(f'<path d="M{x} {140 - x * 0.5:.0f}V{h - 20}" stroke="{WOOD["shade"]}" stroke-width="5" stroke-linecap="round"/>')
    for y in (200, 420):
        doc.add(doc.shape(rrect_d(14, y, w - 30, 26, 6), "#5a4a5a", "#3e3244", None, 4, depth=5))
        doc.add(f'<circle cx="{w - 40}" cy="{y + 13}" r="6" fill="#c9c0d0" stroke="{OUT}" stroke-width="3"/>')
    # a small round window in the leaf, glowing from the hall
    doc.add(doc.shape(circle_d(w / 2, 130, 28), "#f4c87a", "#e0a050", None, 5, depth=6))
    doc.add(f'<path d="M{w / 2} 102V158M{w / 2 - 28} 130H{w / 2 + 28}" stroke="{OUT}" stroke-width="4"/>')
    doc.write("images/scene3/drzwi.svg")


def knocker():
    """images/scene3/puk.png: a brass ring in a lion-less plain boss; the ring hangs to knock."""
    doc = Doc(80, 100)
    brass = ("#e0b040", "#b08020", "#f6d87a")
    doc.add(doc.shape(circle_d(40, 22, 16), brass[0], brass[1], brass[2], 5, depth=5, sliver=2))
    ring = "M40 30C14 30 10 56 14 70C20 92 60 92 66 70C70 56 66 30 40 30ZM40 42C56 42 58 56 56 66C52 80 28 80 24 66C22 56 24 42 40 42Z"
    doc.add(f'<path d="{ring}" fill-rule="evenodd" fill="{brass[0]}" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
    doc.add(f'<path d="M20 60Q22 40 36 36" fill="none" stroke="{brass[2]}" stroke-width="3" stroke-linecap="round"/>')
    doc.write("images/scene3/puk.svg")


# ====================================================================== windows
WIN_W, WIN_H = 230, 220


def window_frame_d(w, h):
    return rrect_d(6, 6, w - 12, h - 12, 14)


def left_window():
    """images/scene3/oknolewe.png: the exit window, a casement over a dim room; its right corners
    move to open it inwards."""
    w, h = 220, 220
    doc = Doc(w, h)
    doc.add(doc.shape(window_frame_d(w, h), WOOD["base"], WOOD["shade"], WOOD["highlight"], 5, depth=8, sliver=4))
    glass = rrect_d(22, 22, w - 44, h - 44, 6)
    doc.add(doc.shape(glass, GLASS_DARK[0], GLASS_DARK[1], None, 4, depth=14))
    doc.add(f'<path d="M40 40L80 30M40 70L100 40" stroke="{GLASS_DARK[2]}" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
    doc.add(f'<path d="M{w / 2} 22V{h - 22}M22 {h / 2}H{w - 22}" stroke="{WOOD["base"]}" stroke-width="12"/>'
            f'<path d="M{w / 2} 22V{h - 22}M22 {h / 2}H{w - 22}" stroke="{OUT}" stroke-width="3" opacity="0.5"/>')
    doc.add(f'<circle cx="{w - 34}" cy="{h / 2 + 20}" r="7" fill="#e0b040" stroke="{OUT}" stroke-width="3"/>')
    doc.write("images/scene3/oknolewe.svg")


# The lit pane is placed 26.4 units left and 2.8 units below the window's centre: in its own
# canvas the window's glass sits LIT_DX px right and LIT_DY px up of the canvas centre.
LIT_DX, LIT_DY = 26.4 / S, -2.8 / S
LIT_W, LIT_H = int(2 * (WIN_W / 2 + LIT_DX)) + 2, WIN_H + 40


def glass_rect():
    return 26, 26, WIN_W - 52, WIN_H - 52


def right_window():
    """images/scene3/okno_prawe.png: the window's surround and the dark glass (the scene uses it
    twice: as the base and as the dark pane over the lit one)."""
    doc = Doc(WIN_W, WIN_H)
    gx, gy, gw, gh = glass_rect()
    doc.add(doc.shape(window_frame_d(WIN_W, WIN_H), WOOD["base"], WOOD["shade"], WOOD["highlight"], 5, depth=8, sliver=4))
    doc.add(doc.shape(rrect_d(gx, gy, gw, gh, 6), GLASS_DARK[0], GLASS_DARK[1], None, 0, depth=14))
    doc.add(f'<path d="M{gx + 20} {gy + 24}L{gx + 60} {gy + 12}M{gx + 20} {gy + 56}L{gx + 84} {gy + 20}" stroke="{GLASS_DARK[2]}" '
            f'stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
    doc.write("images/scene3/okno_prawe.svg")


def right_window_lit():
    """images/scene3/okno_prawe_swiecace.png: warm lit glass with the lamp's glow round it."""
    doc = Doc(LIT_W, LIT_H)
    ox, oy = LIT_W / 2 + LIT_DX - WIN_W / 2, LIT_H / 2 + LIT_DY - WIN_H / 2
    gx, gy, gw, gh = glass_rect()
    glow = doc.radial([(0, WARM[0], 0.5), (1, WARM[0], 0)])
    doc.add(f'<ellipse cx="{ox + WIN_W / 2:.1f}" cy="{oy + WIN_H / 2:.1f}" rx="{WIN_W / 2 + 20:.0f}" ry="{WIN_H / 2 + 18:.0f}" fill="{glow}"/>')
    lit = doc.radial([(0, WARM[2]), (0.7, WARM[0]), (1, WARM[1])], cx=0.35, cy=0.35, r=0.8)
    doc.add(f'<rect x="{ox + gx:.1f}" y="{oy + gy:.1f}" width="{gw}" height="{gh}" rx="6" fill="{lit}"/>')
    # curtains drawn aside inside the room
    for side in (0, 1):
        x = ox + gx + (0 if side == 0 else gw - 34)
        doc.add(f'<path d="M{x:.1f} {oy + gy:.1f}h34v{gh * 0.8:.0f}q-17 20 -34 {gh * 0.2:.0f}Z" fill="#d8453b" opacity="0.85"/>')
    doc.write("images/scene3/okno_prawe_swiecace.svg")


def right_window_frame():
    """images/scene3/okno_prawe_ramka.png: the glazing bars and outline drawn over the panes."""
    doc = Doc(WIN_W, WIN_H)
    gx, gy, gw, gh = glass_rect()
    cx, cy = WIN_W / 2, WIN_H / 2
    outer = window_frame_d(WIN_W, WIN_H) + rrect_d(gx, gy, gw, gh, 6)
    doc.add(f'<path d="{outer}" fill-rule="evenodd" fill="{WOOD["base"]}" stroke="{OUT}" stroke-width="5"/>')
    doc.add(f'<path d="M{cx} {gy}V{gy + gh}M{gx} {cy}H{gx + gw}" stroke="{OUT}" stroke-width="16"/>'
            f'<path d="M{cx} {gy}V{gy + gh}M{gx} {cy}H{gx + gw}" stroke="{WOOD["base"]}" stroke-width="10"/>')
    doc.add(f'<path d="M14 {WIN_H - 20}V20H{WIN_W - 20}" fill="none" stroke="{WOOD["highlight"]}" stroke-width="4" stroke-linecap="round"/>')
    doc.write("images/scene3/okno_prawe_ramka.svg")


def silhouette():
    """images/scene3/sylwetka_profesora.png: the professor's head and shoulders against the lamp,
    shown at half alpha in the lit window."""
    w, h = 170, 168
    doc = Doc(w, h)
    d = ("M20 168C20 120 40 104 64 98C52 88 46 72 48 56C50 30 66 16 86 16C110 16 126 34 124 58C124 74 118 88 106 98"
         "C132 104 150 120 150 168Z")
    doc.add(f'<path d="{d}" fill="#2a1e33"/>')
    # the wild hair and the spectacles' glint
    doc.add(f'<path d="M48 46Q36 20 60 22Q62 4 88 10Q108 0 118 20Q140 22 128 48Z" fill="#2a1e33"/>'
            f'<circle cx="104" cy="58" r="9" fill="none" stroke="#ffe7a0" stroke-width="3"/>')
    doc.write("images/scene3/sylwetka_profesora.svg")


# ====================================================================== ivy, sills, balcony
def ivy():
    """images/scene3/bluszcz.png: ivy climbing the wall beside the ledges, a pot hidden in it at
    the top (the one that falls)."""
    w, h = 140, 560
    rnd = random.Random(5)
    doc = Doc(w, h)
    doc.add(f'<path d="M70 {h - 6}C50 440 96 360 64 280C40 210 92 140 70 40" fill="none" stroke="#5a3a2a" stroke-width="9" stroke-linecap="round"/>')
    for i in range(26):
        t = i / 25
        y = h - 20 - t * (h - 60)
        x = 70 + 22 * (1 if i % 2 else -1) + rnd.uniform(-10, 10)
        r = rnd.uniform(16, 22)
        leaf = (f"M{x:.1f} {y + r:.1f}C{x - r * 1.2:.1f} {y:.1f} {x - r * 0.6:.1f} {y - r:.1f} {x:.1f} {y - r * 0.5:.1f}"
                f"C{x + r * 0.6:.1f} {y - r:.1f} {x + r * 1.2:.1f} {y:.1f} {x:.1f} {y + r:.1f}Z")
        doc.add(doc.shape(leaf, IVY[0], IVY[1], IVY[2], 4, depth=5, sliver=2))
    doc.add(doc.shape("M44 8H96L90 46H50Z", POT[0], POT[1], POT[2], 5, depth=6, sliver=3))
    doc.write("images/scene3/bluszcz.svg")


def sill(name, w):
    doc = Doc(w, 44)
    doc.add(doc.shape(f"M4 4H{w - 4}V22H4Z", STONE[0], STONE[1], STONE[2], 4, depth=6, sliver=3))
    doc.add(doc.shape(f"M24 22H{w - 24}L{w - 34} 40H34Z", STONE[1], "#564a6c", None, 4, depth=5))
    doc.write(f"images/scene3/{name}.svg")


def balcony():
    """images/scene3/balkon.png: a little balcony with iron railings over the upper windows."""
    w, h = 440, 150
    doc = Doc(w, h)
    doc.add(doc.shape(f"M6 {h - 40}H{w - 6}V{h - 12}H6Z", STONE[0], STONE[1], STONE[2], 4, depth=8, sliver=3))
    doc.add(doc.shape(f"M40 {h - 12}H{w - 40}L{w - 70} {h - 4}H70Z", STONE[1], "#564a6c", None, 4, depth=3))
    bars = "".join(f"M{x} 20V{h - 40}" for x in range(30, w - 20, 30))
    doc.add(f'<path d="M16 20H{w - 16}{bars}" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M16 20H{w - 16}" stroke="#6a6a86" stroke-width="3"/>')
    for x in (80, 220, 360):
        doc.add(soft_shadow(doc, x, h - 42, 30, 6, 0.3))
        doc.add(doc.shape(f"M{x - 22} {h - 80}H{x + 22}L{x + 16} {h - 42}H{x - 16}Z", POT[0], POT[1], POT[2], 4, depth=5, sliver=2))
        doc.add(pieces(circle_d(x - 12, h - 88, 14) + circle_d(x + 10, h - 92, 16) + circle_d(x, h - 104, 13), IVY[0], OUT))
    doc.write("images/scene3/balkon.svg")


# ====================================================================== the climbing tree
TREE_W, TREE_H = 640, 1220


def climbing_tree():
    """images/scene3/drzewo_do_wspinania.png, centred at (cx - 120, cy - 34): its foot on the
    ground, the trunk at cx - 165 (where the hero climbs), the branch the hero frees the bird from
    reaching right with its top on the branch platform at cy - 30.5."""
    doc = Doc(TREE_W, TREE_H)
    ox, oy = TREE_W / 2 - (-120) / S, TREE_H / 2 - (-34) / S   # canvas px of the content centre

    def cx_(dx):
        return ox + dx / S

    def cy_(dy):
        return oy + dy / S

    tx, foot, btop = cx_(-165), cy_(160) - 10, cy_(-30.5)
    bark = PAL["bark"] if "bark" in PAL else {"base": "#6a4a3a", "shade": "#4a3028", "highlight": "#8a6a52"}
    b = (bark.get("base", "#6a4a3a"), bark.get("shade", "#4a3028"), bark.get("highlight", "#8a6a52"))
    trunk = (f"M{tx - 44:.0f} {foot + 6:.0f}C{tx - 70:.0f} {foot - 10:.0f} {tx - 40:.0f} {foot - 60:.0f} {tx - 34:.0f} {foot - 120:.0f}"
             f"C{tx - 30:.0f} {foot - 400:.0f} {tx - 40:.0f} {btop - 120:.0f} {tx - 30:.0f} 300L{tx + 30:.0f} 300"
             f"C{tx + 36:.0f} {btop - 120:.0f} {tx + 30:.0f} {foot - 400:.0f} {tx + 34:.0f} {foot - 120:.0f}"
             f"C{tx + 40:.0f} {foot - 60:.0f} {tx + 80:.0f} {foot - 10:.0f} {tx + 50:.0f} {foot + 6:.0f}Z")
    bx1 = cx_(-95)
    branch = (f"M{tx + 20:.0f} {btop + 34:.0f}C{tx + 90:.0f} {btop + 20:.0f} {bx1 - 60:.0f} {btop + 10:.0f} {bx1 + 10:.0f} {btop + 4:.0f}"
              f"Q{bx1 + 22:.0f} {btop + 2:.0f} {bx1 + 10:.0f} {btop - 2:.0f}"
              f"C{bx1 - 60:.0f} {btop - 4:.0f} {tx + 80:.0f} {btop - 10:.0f} {tx + 20:.0f} {btop - 8:.0f}Z")
    crown = "".join(circle_d(tx + dx, 240 + dy, r) for dx, dy, r in
                    ((20, 0, 150), (-70, 70, 100), (130, 50, 120), (80, -90, 110), (-40, -80, 100), (180, 150, 80), (-90, 170, 76)))
    doc.add(pieces(crown, "#2f5a46", N["near_line"]))
    doc.add(doc.shape(trunk, b[0], b[1], b[2], 4, depth=14, sliver=5))
    for y in range(int(btop + 80), int(foot - 60), 90):
        doc.add(f'<path d="M{tx - 14:.0f} {y}q10 24 0 48" fill="none" stroke="{b[1]}" stroke-width="5" stroke-linecap="round"/>')
    doc.add(doc.shape(branch, b[0], b[1], b[2], 4, depth=6, sliver=3))
    doc.add(pieces(circle_d(bx1, btop - 24, 26) + circle_d(bx1 - 40, btop - 30, 20), "#3c7050", N["near_line"]))
    front = "".join(circle_d(tx + dx, 330 + dy, r) for dx, dy, r in ((-80, 10, 70), (140, 10, 76), (20, 60, 60)))
    doc.add(pieces(front, "#3c7050", N["near_line"]))
    doc.write("images/scene3/drzewo_do_wspinania.svg")


# ====================================================================== small props
def pot():
    """images/scene3/doniczka.png at 0.4: a flower pot the size of its 20 by 20 body."""
    doc = Doc(56, 56)
    doc.add(doc.shape("M10 22H46L40 52H16Z", POT[0], POT[1], POT[2], 4, depth=6, sliver=2))
    doc.add(doc.shape("M6 16H50V26H6Z", POT[2], POT[0], None, 4, depth=3))
    doc.add(pieces(circle_d(20, 10, 8) + circle_d(34, 8, 9) + circle_d(28, 2, 5), IVY[0], OUT, 2))
    doc.write("images/scene3/doniczka.svg")


def doctor():
    """images/doktor_bez _tla.png at s / 3.7: the doctor in the doorway, standing behind the leaves
    (feet at the porch), turned to the hero on his left."""
    w, h = 700, 1734
    doc = Doc(w, h)
    coat = PAL["lab_coat"] if isinstance(PAL.get("lab_coat"), dict) else {"base": "#eef0f4", "shade": "#c4c8d8", "highlight": "#ffffff"}
    c = (coat.get("base", "#eef0f4"), coat.get("shade", "#c4c8d8"), coat.get("highlight", "#ffffff"))
    skin = (PAL["skin"]["base"], PAL["skin"]["shade"])
    doc.add(soft_shadow(doc, 350, h - 30, 220, 30, 0.3))
    doc.add(doc.shape("M250 1100H330V1690H230Z", "#3a3a5a", "#2a2a44", None, 12, depth=20))
    doc.add(doc.shape("M370 1100H450L470 1690H370Z", "#3a3a5a", "#2a2a44", None, 12, depth=20))
    doc.add(doc.shape("M200 1690Q200 1650 260 1650H340V1720H200Z", "#2a1e33", "#2a1e33", None, 10, depth=4))
    doc.add(doc.shape("M360 1650H440Q500 1650 500 1690V1720H360Z", "#2a1e33", "#2a1e33", None, 10, depth=4))
    doc.add(doc.shape("M170 560Q350 470 530 560L580 1240H120Z", c[0], c[1], c[2], 14, depth=40, sliver=14))
    doc.add(doc.shape("M300 540L350 760L400 540Z", "#7a4a8a", "#5a3468", None, 10, depth=10))
    doc.add(doc.shape("M180 580Q110 760 130 980L200 990Q200 800 240 640Z", c[0], c[1], c[2], 12, depth=24, sliver=10))
    doc.add(doc.shape("M520 580Q600 760 570 980L500 990Q500 800 460 640Z", c[0], c[1], c[2], 12, depth=24, sliver=10))
    doc.add(doc.shape(circle_d(165, 1000, 40), skin[0], skin[1], None, 12, depth=10))
    doc.add(doc.shape(circle_d(535, 1000, 40), skin[0], skin[1], None, 12, depth=10))
    doc.add(doc.shape("M300 470H400V560H300Z", skin[0], skin[1], None, 12, depth=14))
    doc.add(doc.shape("M350 130C470 130 520 220 512 330C506 430 440 490 350 490C260 490 194 430 188 330C180 220 230 130 350 130Z",
                      skin[0], skin[1], None, 14, depth=30))
    doc.add(doc.shape("M190 300Q170 110 350 100Q530 110 510 300Q480 190 350 200Q220 190 190 300Z", "#8a8a9a", "#6a6a7a", "#aaaaba", 12, depth=14, sliver=8))
    for ex in (290, 420):
        doc.add(f'<circle cx="{ex}" cy="330" r="44" fill="#fffaf0" fill-opacity="0.35" stroke="{OUT}" stroke-width="10"/>'
                f'<circle cx="{ex - 10}" cy="330" r="12" fill="{OUT}"/>')
    doc.add(f'<path d="M334 330H376M300 430Q340 450 390 430" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>')
    doc.add(f'<path d="M250 400Q350 380 450 400Q420 420 350 416Q280 420 250 400Z" fill="#6a6a7a" stroke="{OUT}" stroke-width="8"/>')
    doc.add(f'<path d="M450 640Q480 700 440 760" fill="none" stroke="#6a7088" stroke-width="10"/><circle cx="440" cy="770" r="16" fill="#9aa0b8" stroke="{OUT}" stroke-width="8"/>')
    doc.write("images/doktor_bez _tla.svg")


def chain_link(name, w, h):
    doc = Doc(w, h)
    m = 2
    doc.add(f'<rect x="{m + 1}" y="{m + 1}" width="{w - 2 * m - 2}" height="{h - 2 * m - 2}" rx="{(h - 2 * m) / 2 - 1:.1f}" '
            f'fill="none" stroke="{OUT}" stroke-width="4"/>'
            f'<rect x="{m + 1}" y="{m + 1}" width="{w - 2 * m - 2}" height="{h - 2 * m - 2}" rx="{(h - 2 * m) / 2 - 1:.1f}" '
            f'fill="none" stroke="#a0a4b8" stroke-width="2"/>'
            f'<path d="M{m + 3} {m + 2.5}H{w / 2}" stroke="#e0e4f0" stroke-width="1"/>')
    doc.write(f"images/{name}.svg")


def chain_strip():
    """images/chain.png at 0.5: a hanging chain 800 px long (400 units), links alternately seen
    from the face and the edge, for the pulley rig of the next level."""
    w, h = 24, 800
    doc = Doc(w, h)
    for i, y in enumerate(range(0, h, 20)):
        if i % 2 == 0:
            doc.add(f'<rect x="4" y="{y + 2}" width="16" height="24" rx="8" fill="none" stroke="{OUT}" stroke-width="5"/>'
                    f'<rect x="4" y="{y + 2}" width="16" height="24" rx="8" fill="none" stroke="#a0a4b8" stroke-width="2.5"/>')
        else:
            doc.add(f'<rect x="9" y="{y}" width="6" height="28" rx="3" fill="#a0a4b8" stroke="{OUT}" stroke-width="3"/>')
    doc.write("images/chain.svg")


def chain_mask():
    """images/chain_mask.png, a mask at one unit a px centred on the pulley line: the chains show
    only below its middle."""
    w, h = 1400, 1000
    doc = Doc(w, h)
    doc.add(f'<rect y="{h / 2}" width="{w}" height="{h / 2}" fill="#ffffff"/>')
    doc.write("images/chain_mask.svg")


def main():
    background()
    frame()
    door()
    knocker()
    left_window()
    right_window()
    right_window_lit()
    right_window_frame()
    silhouette()
    ivy()
    sill("parapet1", 280)
    sill("parapet2", 300)
    balcony()
    climbing_tree()
    pot()
    doctor()
    chain_link("ogniwo", 16, 10)
    chain_strip()
    chain_mask()


if __name__ == "__main__":
    main()
