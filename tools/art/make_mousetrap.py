#!/usr/bin/env python3
"""Draws the mouse-trap panel's pictures: the base board, the hook, the cheese and its stand,
and the spring arm's three parts.

    make_mousetrap.py Layout.h svg-dir resource-dir

The trap is drawn in panel units (y down, the panel's centre at 0, 0) and every picture is the
box round its part centred on the part's place, read from the C++ header; the pictures are
shown at 0.3, so one unit is 10/3 px. The arm's parts are drawn lying cocked (rotation 0, to the
left of the pivot), in the arm's own units from the pivot. The hook's picture ends at the hook's
foot, the point the panel anchors it by.
"""
import math
import os
import re
import subprocess
import sys

from svgkit import OUT, PAL, Doc, circle_d, rrect_d

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")
FOLDER = "images/mouse_trap/"
K = 10 / 3  # px per panel unit
OL = 8
WOOD = (PAL["wood"]["base"], PAL["wood"]["shade"], PAL["wood"]["highlight"])
CUT = PAL["cut_wood"]
METAL = ("#c9c2d2", "#9a90a8", "#e8e2ee")
DARK_METAL = ("#8a809a", "#625878", "#b0a8c0")
CHEESE = ("#f2c94c", "#d4a02c", "#fff0a0")

BOARD_TOP = 54  # the board's top face, where the cocked arm lies


def read_layout(header):
    with open(header, encoding="utf-8") as f:
        text = f.read()
    spots = {m.group(1): (float(m.group(2)), float(m.group(3)))
             for m in re.finditer(r"Spot (k\w+)\{([-0-9.]+)f?,\s*([-0-9.]+)f?\}", text)}
    need = ["kHook", "kCheeseStand", "kCheese", "kPivot", "kBackSpring", "kClampBar", "kFrontSpring", "kBoard"]
    missing = [n for n in need if n not in spots]
    if missing:
        sys.exit(f"make_mousetrap.py: {header}: no {', '.join(missing)}")
    return spots


class Picture:
    """A canvas of half extents (hx, hy) units round `centre`; draw in units, written in px."""

    def __init__(self, centre, hx, hy, anchor_bottom=False):
        self.cx, self.cy = centre
        self.w, self.h = math.ceil(2 * hx * K), math.ceil((hy if anchor_bottom else 2 * hy) * K)
        self.doc = Doc(self.w, self.h)
        # units -> px: the centre (or, anchored at the bottom, the foot) at its place
        oy = self.h if anchor_bottom else self.h / 2
        self.doc.add(f'<g transform="translate({self.w / 2:.2f} {oy:.2f}) scale({K:.5f}) '
                     f'translate({-self.cx:.3f} {-self.cy:.3f})">')

    def add(self, *items):
        self.doc.add(*items)

    def shape(self, d, colours, outline=OL / K, depth=3.0, sliver=1.2):
        fill, shade, highlight = colours
        self.doc.add(self.doc.shape(d, fill, shade, highlight, outline=outline, depth=depth, sliver=sliver))

    def done(self):
        self.doc.add("</g>")
        return self.doc


def board(at):
    p = Picture(at, 198, 21)
    x0, x1 = -195, 195
    top = rrect_d(x0, BOARD_TOP - 2, x1 - x0, 10, 3)
    p.shape(top, (CUT["base"], CUT["shade"], "#f0d4a4"), depth=2.5, sliver=1)
    front = rrect_d(x0, BOARD_TOP + 6, x1 - x0, 30, 4)
    p.shape(front, WOOD, depth=6, sliver=1.5)
    for y, a, b in ((BOARD_TOP + 14, -170, -40), (BOARD_TOP + 22, -90, 120), (BOARD_TOP + 28, 40, 175)):
        p.add(f'<path d="M{a} {y}Q{(a + b) / 2} {y - 2.5} {b} {y}" fill="none" stroke="{WOOD[1]}" '
              f'stroke-width="1.6" stroke-linecap="round"/>')
    # the staples that hold the spring, under the pivot
    for x in (-6, 11):
        p.add(f'<path d="{rrect_d(x - 2.5, BOARD_TOP - 1, 5, 6, 1.5)}" fill="{METAL[1]}" stroke="{OUT}" '
              f'stroke-width="1.4"/>')
    return p.done()


def hook(foot):
    fx, fy = foot
    p = Picture(foot, 14, 36, anchor_bottom=True)
    # a wire latch rising behind the arm's end from the board, its tip bent over onto the arm
    d = (f"M{fx} {fy}L{fx} {fy - 26}Q{fx} {fy - 32} {fx + 5} {fy - 32}Q{fx + 10} {fy - 32} {fx + 10} {fy - 20}")
    p.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{3.6 + 2 * OL / K:.2f}" stroke-linecap="round" '
          f'stroke-linejoin="round"/>',
          f'<path d="{d}" fill="none" stroke="{METAL[0]}" stroke-width="3.6" stroke-linecap="round" '
          f'stroke-linejoin="round"/>',
          f'<path d="M{fx - 0.8} {fy - 14}L{fx - 0.8} {fy - 25}" stroke="{METAL[2]}" stroke-width="1.1" '
          f'stroke-linecap="round"/>')
    return p.done()


def cheese_stand(at):
    x, y = at
    p = Picture(at, 34, 13)
    p.shape(rrect_d(x - 8, y + 4, 16, 8, 2), DARK_METAL, depth=1.5)
    p.shape(rrect_d(x - 30, y - 3, 60, 8, 3.5), METAL, depth=2.2, sliver=1)
    return p.done()


def cheese(at):
    x, y = at
    p = Picture(at, 24, 23)
    y += 6  # the wedge sits on the stand's plate
    wedge = f"M{x - 21} {y + 14}L{x + 21} {y + 14}L{x + 21} {y - 4}L{x - 14} {y - 14}Q{x - 21} {y - 10} {x - 21} {y + 2}Z"
    p.shape(wedge, CHEESE, depth=4)
    p.add(f'<path d="M{x - 16} {y - 8}L{x + 21} {y - 4}" stroke="{CHEESE[1]}" stroke-width="1.6"/>')
    for hx, hy, r in ((x - 9, y + 4, 3.4), (x + 6, y + 1, 4.2), (x + 14, y + 9, 2.4), (x - 1, y + 10, 1.8)):
        p.add(f'<path d="{circle_d(hx, hy, r)}" fill="{CHEESE[1]}" stroke="{OUT}" stroke-width="1"/>')
    return p.done()


def clamp_bar(at, pivot):
    # In the arm's units (the pivot at 0, 0): the U-shaped bar lies along the board, from the
    # coil out to just past the hook.
    p = Picture(at, 92, 15)
    y0 = BOARD_TOP - pivot[1] - 6.5
    x_end = -165
    loop = f"M-2 {y0}L{x_end + 3} {y0}Q{x_end} {y0} {x_end} {y0 + 3}Q{x_end} {y0 + 6} {x_end + 3} {y0 + 6}L-2 {y0 + 6}"
    p.add(f'<path d="{loop}" fill="none" stroke="{OUT}" stroke-width="{2.8 + 2 * OL / K:.2f}" stroke-linecap="round" '
          f'stroke-linejoin="round"/>',
          f'<path d="{loop}" fill="none" stroke="{METAL[0]}" stroke-width="2.8" stroke-linecap="round" '
          f'stroke-linejoin="round"/>',
          f'<path d="M-6 {y0 - 0.4}L{x_end + 6} {y0 - 0.4}" stroke="{METAL[2]}" stroke-width="0.9"/>')
    return p.done()


def coil(at, colours, leg):
    x, y = at
    p = Picture(at, 32, 12)
    if leg:
        # the spring's leg pressing the bar down, along the arm
        d = f"M{x} {y + 2}L{x - 28} {y + 2.5}"
        p.add(f'<path d="{d}" stroke="{OUT}" stroke-width="{2.4 + 2 * OL / K:.2f}" stroke-linecap="round"/>',
              f'<path d="{d}" stroke="{colours[0]}" stroke-width="2.4" stroke-linecap="round"/>')
    p.shape(circle_d(x, y, 8.5), colours, depth=2.5, sliver=1)
    for k in (-4, 0, 4):
        p.add(f'<path d="M{x + k - 2} {y - 7.5}Q{x + k + 3} {y} {x + k - 2} {y + 7.5}" fill="none" '
              f'stroke="{colours[1]}" stroke-width="1.3"/>')
    return p.done()


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_mousetrap.py Layout.h svg-dir resource-dir")
    header, svg_dir, res = sys.argv[1:]
    s = read_layout(header)
    pictures = {
        "podstawka.png": board(s["kBoard"]),
        "hak.png": hook(s["kHook"]),
        "podstawka_ser.png": cheese_stand(s["kCheeseStand"]),
        "ser.png": cheese(s["kCheese"]),
        "zacisk.png": clamp_bar(s["kClampBar"], s["kPivot"]),
        "sprzezyna_tyl.png": coil(s["kBackSpring"], DARK_METAL, False),
        "sprzezyna_przod.png": coil(s["kFrontSpring"], METAL, True),
    }
    for name, doc in pictures.items():
        out = FOLDER + name
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)


if __name__ == "__main__":
    main()
