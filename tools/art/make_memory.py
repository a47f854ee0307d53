#!/usr/bin/env python3
"""Draws the memory board and its cards.

    make_memory.py svg-dir resource-dir

Writes the SVG sources to svg-dir and rasterises them into the resource folder at the paths the
game loads (all under images/new_scene22/game/):

  memory           the board (shown at 0.29), a frame round the four by four cards
  zakryty_tlo      a card's covered face; klocek, the frame over both faces (shown at 0.31)
  niebieski_bl, zielone_bl, czerwone_bl   the blue, green and red glows behind a picture
  1 .. 8           the eight pictures: acorn, mushroom, leaf, moon, flower, hat, bell, fish
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUT, PAL, Doc, circle_d, rrect_d, rounded_star_d, soft_shadow, star_d  # noqa: E402

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")
GAME = "images/new_scene22/game/"

# The board at 0.29 (1 unit is 3.45 px); the cards at 0.31 (3.23 px a unit).
BOARD_PX = 1 / 0.29
CARD_PX = 1 / 0.31
CARD_W, CARD_H = round(49 * CARD_PX), round(47 * CARD_PX)
GLOW_W, GLOW_H = round(62 * CARD_PX), round(60 * CARD_PX)
GRID = {"first": (-72, -78), "pitch": (53, 51)}


def board():
    # The frame hugs the cards (their grid is not centred on the board's origin); the canvas is
    # centred on the origin, as the game draws it.
    fx, fy = GRID["first"]
    px, py = GRID["pitch"]
    left, right = fx - 25.5 - 16, fx + 3 * px + 25.5 + 16
    top, bottom = fy - 24.5 - 16, fy + 3 * py + 24.5 + 16
    half_w, half_h = max(-left, right), max(-top, bottom)
    w, h = round(2 * half_w * BOARD_PX), round(2 * half_h * BOARD_PX)
    doc = Doc(w, h)
    cx0, cy0 = w / 2, h / 2
    x0, y0 = cx0 + left * BOARD_PX, cy0 + top * BOARD_PX
    x1, y1 = cx0 + right * BOARD_PX, cy0 + bottom * BOARD_PX
    doc.add(soft_shadow(doc, (x0 + x1) / 2 + 10, (y0 + y1) / 2 + 12, (x1 - x0) / 2, (y1 - y0) / 2, 0.35))
    wood = PAL["wood"]
    doc.add(doc.shape(rrect_d(x0, y0, x1 - x0, y1 - y0, 44), wood["base"], wood["shade"], wood["highlight"],
                      outline=8, depth=16, sliver=6))
    doc.add(doc.shape(rrect_d(x0 + 30, y0 + 30, x1 - x0 - 60, y1 - y0 - 60, 26), "#3f6e58", "#2e5444", "#5a8a70",
                      outline=6, depth=10, sliver=4))
    # a shallow recess under each card
    for r in range(4):
        for c in range(4):
            x, y = cx0 + (fx + px * c) * BOARD_PX, cy0 + (fy + py * r) * BOARD_PX
            cw, ch = 51 * BOARD_PX, 49 * BOARD_PX
            doc.add(f'<path d="{rrect_d(x - cw / 2, y - ch / 2, cw, ch, 18)}" fill="#2a4a3a" opacity="0.7"/>')
    for x, y in ((x0 + 16, y0 + 16), (x1 - 16, y0 + 16), (x0 + 16, y1 - 16), (x1 - 16, y1 - 16)):
        doc.add(f'<circle cx="{x}" cy="{y}" r="10" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="4"/>')
    return doc


def covered():
    doc = Doc(CARD_W, CARD_H)
    w, h = CARD_W, CARD_H
    doc.add(f'<path d="{rrect_d(10, 10, w - 20, h - 20, 16)}" fill="#6a5a8a"/>')
    cid = doc.uid("cv")
    doc.define(f'<clipPath id="{cid}"><path d="{rrect_d(10, 10, w - 20, h - 20, 16)}"/></clipPath>')
    dots = "".join(f'<path d="{star_d(x, y, 9, 4)}" fill="#9a8cc0"/>'
                   for x in range(20, w, 28) for y in range(22 + (x // 28 % 2) * 14, h, 28))
    doc.add(f'<g clip-path="url(#{cid})">{dots}</g>')
    doc.add(f'<path d="{rounded_star_d(w / 2, h / 2, 34, 15)}" fill="{PAL["star"]["base"]}" stroke="{OUT}" '
            f'stroke-width="5"/>')
    return doc


def frame():
    doc = Doc(CARD_W, CARD_H)
    w, h = CARD_W, CARD_H
    outer = rrect_d(3, 3, w - 6, h - 6, 20)
    inner = rrect_d(12, 12, w - 24, h - 24, 14)
    doc.add(f'<path d="{outer}{inner}" fill-rule="evenodd" fill="{PAL["paper"]["base"]}"/>')
    doc.add(f'<path d="M{w - 10} 20V{h - 14}Q{w - 12} {h - 10} {w - 20} {h - 10}H20" fill="none" '
            f'stroke="{PAL["paper"]["shade"]}" stroke-width="5"/>')
    doc.add(f'<path d="{outer}" fill="none" stroke="{OUT}" stroke-width="5"/>')
    doc.add(f'<path d="{inner}" fill="none" stroke="{OUT}" stroke-width="3"/>')
    return doc


def glow(colour):
    doc = Doc(GLOW_W, GLOW_H)
    fill = doc.radial([(0, colour, 1), (0.78, colour, 0.95), (1, colour, 0)], r=0.5)
    doc.add(f'<path d="{rrect_d(0, 0, GLOW_W, GLOW_H, 30)}" fill="{fill}"/>')
    return doc


def picture(n):
    """The card's picture on a light face; each of the eight differs in shape and colour."""
    w, h = CARD_W, CARD_H
    doc = Doc(w, h)
    doc.add(f'<path d="{rrect_d(12, 12, w - 24, h - 24, 14)}" fill="#fbf3e2"/>')
    cx, cy = w / 2, h / 2 + 2
    if n == 1:  # acorn
        doc.add(doc.shape(f"M{cx - 24} {cy - 6}Q{cx - 26} {cy + 34} {cx} {cy + 40}Q{cx + 26} {cy + 34} {cx + 24} "
                          f"{cy - 6}Z", "#c98a4a", "#9a6a3f", "#e2b07a"))
        doc.add(doc.shape(f"M{cx - 30} {cy - 4}Q{cx} {cy - 40} {cx + 30} {cy - 4}Z", "#7a4a2a", "#583622", None))
        doc.add(f'<path d="M{cx} {cy - 24}Q{cx + 2} {cy - 36} {cx + 10} {cy - 40}" stroke="{OUT}" stroke-width="6" '
                f'fill="none" stroke-linecap="round"/>')
    elif n == 2:  # mushroom
        doc.add(doc.shape(rrect_d(cx - 12, cy - 4, 24, 40, 10), "#f6f0e3", "#d9cebb", None))
        doc.add(doc.shape(f"M{cx - 40} {cy + 2}Q{cx - 38} {cy - 40} {cx} {cy - 40}Q{cx + 38} {cy - 40} {cx + 40} "
                          f"{cy + 2}Z", "#d8453b", "#a9302d", "#ef6f5f"))
        for dx, dy, r in ((-18, -16, 7), (10, -26, 6), (20, -8, 5)):
            doc.add(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="#fffaf0"/>')
    elif n == 3:  # leaf
        doc.add(doc.shape(f"M{cx - 34} {cy + 30}Q{cx - 40} {cy - 30} {cx + 34} {cy - 34}Q{cx + 30} {cy + 36} "
                          f"{cx - 34} {cy + 30}Z", "#7cb342", "#4f8a36", "#a6d86e"))
        doc.add(f'<path d="M{cx - 34} {cy + 30}L{cx + 18} {cy - 18}" stroke="{OUT}" stroke-width="4" '
                f'stroke-linecap="round"/>')
    elif n == 4:  # moon
        doc.add(doc.shape(f"M{cx + 8} {cy - 38}A38 38 0 1 0 {cx + 30} {cy + 24}A30 30 0 1 1 {cx + 8} {cy - 38}Z",
                          "#fff2a8", "#e6d79a", None))
        doc.add(f'<path d="{star_d(cx + 26, cy - 22, 10, 4)}" fill="#ffd23f" stroke="{OUT}" stroke-width="3"/>')
    elif n == 5:  # flower
        for i in range(6):
            a = math.radians(i * 60)
            doc.add(doc.shape(circle_d(cx + 22 * math.cos(a), cy + 22 * math.sin(a), 15), "#f27bb0", "#c9528a",
                              None, outline=4, depth=4))
        doc.add(doc.shape(circle_d(cx, cy, 14), "#ffd23f", "#e39a1c", None, outline=4, depth=4))
    elif n == 6:  # the hero's red hat
        doc.add(doc.shape(f"M{cx - 32} {cy + 26}L{cx + 4} {cy - 40}Q{cx + 12} {cy - 30} {cx + 32} {cy + 26}Z",
                          "#d8453b", "#a9302d", "#ef6f5f"))
        doc.add(doc.shape(rrect_d(cx - 38, cy + 20, 76, 16, 8), "#f6f0e3", "#d9cebb", None))
    elif n == 7:  # bell
        doc.add(doc.shape(f"M{cx - 30} {cy + 24}Q{cx - 24} {cy + 14} {cx - 22} {cy - 10}Q{cx - 20} {cy - 36} {cx} "
                          f"{cy - 36}Q{cx + 20} {cy - 36} {cx + 22} {cy - 10}Q{cx + 24} {cy + 14} {cx + 30} {cy + 24}Z",
                          "#4fa8f0", "#2f7cc4", "#8ac8f8"))
        doc.add(doc.shape(circle_d(cx, cy + 30, 8), "#f2c94c", "#c9a02a", None, outline=4, depth=3))
    else:  # fish
        doc.add(doc.shape(f"M{cx - 36} {cy - 20}L{cx - 20} {cy}L{cx - 36} {cy + 20}Z", "#6fce5a", "#48a23c", None))
        doc.add(doc.shape(f"M{cx - 24} {cy}Q{cx} {cy - 30} {cx + 36} {cy}Q{cx} {cy + 30} {cx - 24} {cy}Z", "#6fce5a",
                          "#48a23c", "#a6e88e"))
        doc.add(f'<circle cx="{cx + 20}" cy="{cy - 4}" r="5" fill="{OUT}"/>')
    return doc


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_memory.py svg-dir resource-dir")
    svg_dir, res = sys.argv[1:]
    pictures = {
        "memory.png": board(),
        "zakryty_tlo.png": covered(),
        "klocek.png": frame(),
        "niebieski_bl.png": glow("#4fa8f0"),
        "zielone_bl.png": glow("#6fce5a"),
        "czerwone_bl.png": glow("#e0503a"),
    }
    for n in range(1, 9):
        pictures[f"{n}.png"] = picture(n)
    for out, doc in pictures.items():
        svg = doc.write(GAME + out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, GAME + out)], check=True)


if __name__ == "__main__":
    main()
