#!/usr/bin/env python3
"""Draws the lock-picking panel's pictures and the glass case it opens.

    make_picklock.py Layout.h svg-dir resource-dir

The panel's places (the stacks' x, the shear and base lines, the cylinder, the gears) are read
from the game's Layout.h, so the channels, the cylinder and the gears stand where the code puts
the pins. Every panel picture is drawn for scale 0.4 (1 unit = 2.5 px). The key pins' heights
are the puzzle: a stack rests with its key pin's lower end on the base line, so stack n needs a
lift of 50 - 0.4 x its key pin's height, which must stay inside the stack's 30 units of travel.

  images/picklock/MECHANIZM.png       the housing with the spring channels and the gear plate
  images/picklock/ZAMEK.png           the cylinder with the key pin channels and the keyway
  images/picklock/KOLKO1..3.png       the gears under the cylinder
  images/picklock/WYTRYCH.png         the pick, its tip at the top right corner
  images/picklock/sprezyna.png        a spring, stretched by the game
  images/picklock/<n>-1.png, <n>-2.png  driver pin and key pin of stack n
  images/new_scene21/zamek/up1.png, left.png, right.png   the buttons
  images/scene21/gablota_zamknieta.png, gablota_otwarta.png   the glass case (level art, 0.32)
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUT, PAL, Doc, circle_d, glyph, rrect_d, round_button, soft_shadow  # noqa: E402

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")
PX = 2.5  # px per panel unit at scale 0.4

BRASS = ("#e8bb45", "#b98a2a", "#fbe08a")
STEEL = ("#c9c2d2", "#9a90a8", "#e8e2ee")
IRON = ("#6a6080", "#4a4058", "#8a80a0")
BORE = "#241a2c"
PIN_KEY = ("#f2cf6a", "#c99a32", "#fff0b0")
PIN_DRIVER = ("#e8e4ee", "#b4aec4", "#ffffff")
GLASS = ("#cfe6ee", "#9cc0d0", "#f4fbff")
WOOD = (PAL["wood"]["base"], PAL["wood"]["shade"], PAL["wood"]["highlight"])
SUN = ("#ffb830", "#e87a1c", "#fff0a0")
VELVET = ("#8e3b5e", "#6a2746", "#b45a80")

# Key pin heights in px, stacks 1 to 5: lifts 12, 22, 8, 26 and about 17 units.
KEY_PIN_H = (95, 70, 105, 60, 83)
DRIVER_PIN_H = (110, 95, 100, 90, 105)
PIN_W = 30


def read_layout(header):
    with open(header, encoding="utf-8") as f:
        text = f.read()

    def number(name):
        m = re.search(rf"\b{name}\s*=\s*(-?[0-9.]+)f?", text)
        if not m:
            sys.exit(f"{header}: no {name}")
        return float(m.group(1))

    m = re.search(r"kStackX\{([^}]*)\}", text)
    if not m:
        sys.exit(f"{header}: no kStackX")
    stacks = [float(v.strip().rstrip("f")) for v in m.group(1).split(",")]
    gears = {}
    for g in ("kLeftGear", "kRightGear", "kMiddleGear"):
        gm = re.search(rf"{g}\{{(-?[0-9.]+)f?,\s*(-?[0-9.]+)f?,\s*(-?[0-9.]+)f?\}}", text)
        if not gm:
            sys.exit(f"{header}: no {g}")
        gears[g] = tuple(float(v) for v in gm.groups())
    return {"stacks": stacks, "shear": number("kShearY"), "base": number("kBaseY"),
            "spring_top": number("kSpringTopY"), "bolt_x": number("kBoltX"), "bolt_y": number("kBoltY"),
            "travel": number("kTravel"), "gears": gears}


# ------------------------------------------------------------------ the housing
MECH_W, MECH_H = 200, 290  # units


def mechanism(L):
    w, h = MECH_W * PX, MECH_H * PX
    doc = Doc(round(w), round(h))

    def X(u):
        return (u + MECH_W / 2) * PX

    def Y(u):
        return (u + MECH_H / 2) * PX

    top = Y(L["spring_top"] - 3)
    shear = Y(L["shear"])
    # the gear plate behind the lower half
    doc.add(doc.shape(rrect_d(X(-70), Y(40), 140 * PX, 100 * PX, 30), *IRON, outline=8, depth=14))
    for g in L["gears"].values():
        doc.add(f'<path d="{circle_d(X(g[0]), Y(g[1]), g[2] * PX * 1.25)}" fill="{IRON[1]}" opacity="0.7"/>')
    # the housing: a brass block from above the springs to the shear line
    doc.add(doc.shape(rrect_d(X(-90), top, 180 * PX, shear - top + 6, 24), *BRASS, outline=8, depth=18, sliver=6))
    # the bore the cylinder turns in, below the shear line
    doc.add(doc.shape(rrect_d(X(-92), shear - 4, 184 * PX, 84 * PX, 26), *STEEL, outline=8, depth=10))
    doc.add(f'<path d="{rrect_d(X(-84), shear + 4, 168 * PX, 70 * PX, 20)}" fill="{BORE}"/>')
    # the spring and driver pin channels
    for sx in L["stacks"]:
        cw = 7.5 * PX
        doc.add(f'<path d="{rrect_d(X(sx) - cw, Y(L["spring_top"] - 4), 2 * cw, shear - Y(L["spring_top"] - 4) + 2, 6)}" '
                f'fill="{BORE}"/>')
        doc.add(f'<path d="M{X(sx) - cw + 4:.1f} {Y(L["spring_top"]):.1f}V{shear - 4:.1f}" stroke="#4a3a52" '
                f'stroke-width="4" opacity="0.8"/>')
    # rivets on the housing
    for rx, ry in ((-80, L["spring_top"]), (80, L["spring_top"]), (-80, L["shear"] - 12), (80, L["shear"] - 12)):
        doc.add(doc.shape(circle_d(X(rx), Y(ry), 9), *STEEL, outline=4, depth=4, sliver=2))
    # the shear line, a thin bright seam
    doc.add(f'<path d="M{X(-90):.1f} {shear:.1f}H{X(90):.1f}" stroke="{BRASS[2]}" stroke-width="3" opacity="0.9"/>')
    return doc


# ------------------------------------------------------------------ the cylinder (bolt)
BOLT_W, BOLT_H = 180, 76  # units


def cylinder(L):
    w, h = BOLT_W * PX, BOLT_H * PX
    doc = Doc(round(w) + 20, round(h) + 20)
    ox, oy = 10, 10

    def X(u):  # panel x -> picture px (the cylinder's centre is at bolt_x)
        return ox + (u - L["bolt_x"] + BOLT_W / 2) * PX

    def Y(u):
        return oy + (u - L["bolt_y"] + BOLT_H / 2) * PX

    doc.add(doc.shape(rrect_d(ox, oy, w, h, 30), *STEEL, outline=8, depth=16, sliver=5))
    # the key pin channels, from the shear line down to the keyway
    for sx in L["stacks"]:
        cw = 7 * PX
        doc.add(f'<path d="{rrect_d(X(sx) - cw, oy + 2, 2 * cw, Y(L["base"]) - oy, 6)}" fill="{BORE}"/>')
    # the keyway along the base line
    doc.add(f'<path d="{rrect_d(X(L["bolt_x"] - 86), Y(L["base"]) - 2, 168 * PX, 12 * PX, 12)}" fill="{BORE}"/>')
    # the rack along the bottom edge that turns the gears
    teeth = []
    x = ox + 20
    while x < ox + w - 30:
        teeth.append(f"M{x:.1f} {oy + h - 2:.1f}h10l4 12h-18z")
        x += 26
    doc.add(f'<path d="{"".join(teeth)}" fill="{IRON[0]}" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>')
    return doc


def gear(radius_units):
    r = radius_units * PX
    size = round(2 * r * 1.3) + 12
    doc = Doc(size, size)
    c = size / 2
    pts = []
    n = 12
    for i in range(n * 2):
        a = math.pi * 2 * i / (n * 2)
        rr = r * (1.22 if i % 2 == 0 else 1.0)
        a2 = a + math.pi * 2 / (n * 4)
        pts.append(f"{c + rr * math.cos(a):.2f} {c + rr * math.sin(a):.2f}")
        pts.append(f"{c + rr * math.cos(a2):.2f} {c + rr * math.sin(a2):.2f}")
    doc.add(doc.shape("M" + "L".join(pts) + "Z", *BRASS, outline=6, depth=8, sliver=3))
    doc.add(f'<path d="{circle_d(c, c, r * 0.55)}" fill="{BRASS[1]}" stroke="{OUT}" stroke-width="4"/>')
    for k in range(4):
        a = math.pi / 2 * k
        doc.add(f'<path d="{circle_d(c + r * 0.32 * math.cos(a), c + r * 0.32 * math.sin(a), r * 0.09)}" fill="{OUT}"/>')
    doc.add(doc.shape(circle_d(c, c, r * 0.16), *STEEL, outline=4, depth=3, sliver=1.5))
    return doc


# ------------------------------------------------------------------ pick, spring, pins
def pick():
    w, h = 360, 64
    doc = Doc(w, h)
    # the handle at the left, the shaft, and the tip bent up at the top right corner
    doc.add(doc.shape(rrect_d(4, 22, 120, 38, 16), *VELVET, outline=6, depth=8, sliver=3))
    doc.add(doc.shape(f"M118 34H{w - 30}L{w - 6} 4L{w - 2} 10L{w - 22} 48H118Z", *STEEL, outline=5, depth=6, sliver=2))
    for x in (30, 55, 80):
        doc.add(f'<path d="M{x} 28V54" stroke="{VELVET[1]}" stroke-width="5" stroke-linecap="round"/>')
    return doc


def spring():
    w, h = 36, 200
    doc = Doc(w, h)
    turns = 10
    d = [f"M{w / 2} 0"]
    for i in range(turns):
        y0 = 8 + i * (h - 16) / turns
        d.append(f"L{w - 5} {y0 + (h - 16) / turns * 0.25:.1f}L5 {y0 + (h - 16) / turns * 0.75:.1f}")
    d.append(f"L{w / 2} {h}")
    path = "".join(d)
    doc.add(f'<path d="{path}" fill="none" stroke="{OUT}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="{STEEL[2]}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>')
    return doc


def key_pin(h):
    """A brass key pin: flat top (on the joint), rounded point at the bottom."""
    w = PIN_W
    doc = Doc(w, h)
    d = f"M3 2H{w - 3}V{h - 14}Q{w - 3} {h - 1} {w / 2} {h - 1}Q3 {h - 1} 3 {h - 14}Z"
    doc.add(doc.shape(d, *PIN_KEY, outline=4, depth=6, sliver=2))
    doc.add(f'<path d="M8 {h * 0.3:.1f}H{w - 8}" stroke="{PIN_KEY[1]}" stroke-width="3"/>')
    return doc


def driver_pin(h):
    """A steel driver pin: a plain cylinder with a collar."""
    w = PIN_W
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(3, 2, w - 6, h - 4, 5), *PIN_DRIVER, outline=4, depth=6, sliver=2))
    doc.add(f'<path d="M7 {h * 0.2:.1f}H{w - 7}M7 {h * 0.8:.1f}H{w - 7}" stroke="{PIN_DRIVER[1]}" stroke-width="3"/>')
    return doc


def button(glyph_d=None, name=None):
    doc = Doc(150, 150)
    round_button(doc, name, "ui_amber", 0.55)
    if glyph_d:
        cx, cy, r = 75, 75 - 3 - 150 * 0.02, 150 / 2 - 6 - 6
        s = r * 2 * 0.55 / 100
        t = f'transform="translate({cx:.2f} {cy:.2f}) scale({s:.4f})"'
        doc.add(f'<path d="{glyph_d}" {t} fill="{OUT}" stroke="{OUT}" stroke-width="{6 / s:.1f}" stroke-linejoin="round"/>'
                f'<path d="{glyph_d}" {t} fill="{PAL["glyph"]}"/>')
    return doc


# ------------------------------------------------------------------ the glass case (level art)
CASE_W, CASE_H = 260, 360
OPEN_DX, OPEN_DY = 13, 51  # the open picture is this much wider (left) and taller (top)


def glass_case(opened):
    w, h = CASE_W + (OPEN_DX if opened else 0), CASE_H + (OPEN_DY if opened else 0)
    doc = Doc(w, h)
    ox, oy = (OPEN_DX if opened else 0), (OPEN_DY if opened else 0)

    def P(x, y):
        return ox + x, oy + y

    doc.add(soft_shadow(doc, ox + 130, oy + 348, 110, 10))
    # the stand: a wooden plinth on short legs
    x, y = P(30, 250)
    doc.add(doc.shape(rrect_d(x, y, 200, 70, 10), *WOOD, outline=5, depth=10))
    for lx in (44, 196):
        x, y = P(lx, 314)
        doc.add(doc.shape(rrect_d(x, y, 20, 30, 5), *WOOD, outline=5, depth=5))
    x, y = P(60, 272)
    doc.add(f'<path d="{rrect_d(x, y, 140, 26, 6)}" fill="none" stroke="{WOOD[1]}" stroke-width="4"/>')
    # the velvet cushion
    x, y = P(80, 210)
    doc.add(doc.shape(f"M{x} {y + 40}Q{x} {y} {x + 50} {y + 6}Q{x + 100} {y} {x + 100} {y + 40}Z", *VELVET, outline=5, depth=8))
    if not opened:
        cx, cy = P(130, 176)
        doc.add(doc.shape(circle_d(cx, cy, 36), *SUN, outline=5, depth=10, sliver=4))
        for k in range(8):
            a = math.pi / 4 * k
            doc.add(f'<path d="M{cx + 44 * math.cos(a):.1f} {cy + 44 * math.sin(a):.1f}L{cx + 56 * math.cos(a):.1f} '
                    f'{cy + 56 * math.sin(a):.1f}" stroke="{SUN[0]}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
    # the glass box: back edges, then the front pane (or, opened, the lid lifted up and back)
    x, y = P(36, 60)
    frame = rrect_d(x, y, 188, 192, 8)
    doc.add(f'<path d="{frame}" fill="{GLASS[0]}" opacity="0.25"/>')
    if not opened:
        doc.add(f'<path d="{frame}" fill="none" stroke="{OUT}" stroke-width="5"/>')
        doc.add(f'<path d="M{x + 20} {y + 20}L{x + 60} {y + 20}L{x + 20} {y + 70}Z" fill="{GLASS[2]}" opacity="0.7"/>')
        doc.add(f'<path d="M{x + 150} {y + 150}L{x + 170} {y + 120}L{x + 170} {y + 150}Z" fill="{GLASS[2]}" opacity="0.5"/>')
        # the top frame and the little brass lock on the front
        doc.add(doc.shape(rrect_d(x - 6, y - 10, 200, 18, 6), *BRASS, outline=5, depth=5))
        lx, ly = P(130, 236)
        doc.add(f'<path d="M{lx - 10} {ly - 10}V{ly - 18}A10 10 0 0 1 {lx + 10} {ly - 18}V{ly - 10}" fill="none" '
                f'stroke="{OUT}" stroke-width="7"/>')
        doc.add(doc.shape(rrect_d(lx - 16, ly - 12, 32, 26, 5), *BRASS, outline=5, depth=5))
        doc.add(f'<path d="{circle_d(lx, ly, 4)}" fill="{OUT}"/>')
    else:
        doc.add(f'<path d="{frame}" fill="none" stroke="{OUT}" stroke-width="4" opacity="0.6"/>')
        # the lid swung up on its hinge at the back left
        hx, hy = P(30, 50)
        lid = f"M{hx} {hy}L{hx - OPEN_DX + 4} {hy - OPEN_DY + 6}L{hx + 196} {hy - OPEN_DY - 4}L{hx + 200} {hy}Z"
        doc.add(f'<path d="{lid}" fill="{GLASS[0]}" opacity="0.4" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')
        doc.add(doc.shape(rrect_d(hx - OPEN_DX + 4, hy - OPEN_DY - 6, 204, 14, 6), *BRASS, outline=5, depth=4))
        lx, ly = P(130, 236)
        doc.add(doc.shape(rrect_d(lx - 16, ly - 12, 32, 26, 5), *BRASS, outline=5, depth=5))
        doc.add(f'<path d="M{lx - 10} {ly - 12}V{ly - 22}A10 10 0 0 1 {lx + 10} {ly - 22}" fill="none" '
                f'stroke="{OUT}" stroke-width="7"/>')
    return doc


UP = "M0 -38L34 -2H14V36H-14V-2H-34Z"
LEFT = "M-38 0L-2 -34V-14H36V14H-2V34Z"
RIGHT = "M38 0L2 -34V-14H-36V14H2V34Z"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_picklock.py Layout.h svg-dir resource-dir")
    header, svg_dir, res = sys.argv[1:]
    L = read_layout(header)
    for n, kh in enumerate(KEY_PIN_H, 1):
        lift = 50 - 0.4 * kh
        if not 2 < lift < L["travel"]:
            sys.exit(f"key pin {n}: a lift of {lift} units lies outside the stack's travel")
    g = L["gears"]
    pictures = {
        "images/picklock/MECHANIZM.png": mechanism(L),
        "images/picklock/ZAMEK.png": cylinder(L),
        "images/picklock/KOLKO1.png": gear(g["kLeftGear"][2]),
        "images/picklock/KOLKO2.png": gear(g["kRightGear"][2]),
        "images/picklock/KOLKO3.png": gear(g["kMiddleGear"][2]),
        "images/picklock/WYTRYCH.png": pick(),
        "images/picklock/sprezyna.png": spring(),
        "images/new_scene21/zamek/up1.png": button(UP),
        "images/new_scene21/zamek/left.png": button(LEFT),
        "images/new_scene21/zamek/right.png": button(RIGHT),
        "images/scene21/gablota_zamknieta.png": glass_case(False),
        "images/scene21/gablota_otwarta.png": glass_case(True),
    }
    for n in range(1, 6):
        pictures[f"images/picklock/{n}-1.png"] = driver_pin(DRIVER_PIN_H[n - 1])
        pictures[f"images/picklock/{n}-2.png"] = key_pin(KEY_PIN_H[n - 1])
    for out, doc in pictures.items():
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)


if __name__ == "__main__":
    main()
