#!/usr/bin/env python3
"""Draws the sliding-tile puzzle's pictures and the star bag that it keeps shut.

    make_slide.py svg-dir resource-dir

  images/UI/minigames/slide/tlo.png        the board (scale 0.3 at (-10, -5) from the panel's
                                           centre): a wooden tray round the 155-unit well, the
                                           clock's plate at the top right
  images/UI/minigames/slide/gradnient.png  a tile's shading, stretched over its picture square
  images/UI/minigames/slide/bok.png        a tile's frame, stretched to the cell
  images/UI/minigames/slide/1.jpg .. 3.jpg the three puzzle pictures, square; each part of the
                                           3 x 3 cut shows something of its own, so the tiles
                                           can be told apart
  images/new_scene21/skrzynka.png          the star bag (level art)
"""
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUT, PAL, Doc, circle_d, rounded_star_d, rrect_d, soft_shadow, star_d  # noqa: E402

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")

WOOD = (PAL["wood"]["base"], PAL["wood"]["shade"], PAL["wood"]["highlight"])
STAR = (PAL["star"]["base"], PAL["star"]["shade"], PAL["star"]["highlight"])
HAT = (PAL["hat"]["base"], PAL["hat"]["shade"], PAL["hat"]["highlight"])
LEAF = ("#7cb342", "#4f8a36", "#a6d86e")
SACK = ("#c8a070", "#9a7448", "#e8c898")

# The board: shown at 0.3 (1 unit = 10/3 px) with its centre at (-10, -5) of the panel.
BOARD_PX = 10 / 3
BOARD_W, BOARD_H = 900, 1000
PANEL_AT = (-10, -5)
WELL_CENTRE = (0, -15)  # the tiles' centre in the panel
WELL_SIDE = 155
CLOCK_AT = (70, -145)   # the clock text's top left corner


def board():
    doc = Doc(BOARD_W, BOARD_H)

    def X(u):
        return BOARD_W / 2 + (u - PANEL_AT[0]) * BOARD_PX

    def Y(u):
        return BOARD_H / 2 + (u - PANEL_AT[1]) * BOARD_PX

    doc.add(soft_shadow(doc, BOARD_W / 2, BOARD_H - 26, 380, 18))
    doc.add(doc.shape(rrect_d(24, 14, BOARD_W - 48, BOARD_H - 64, 60), *WOOD, outline=9, depth=26, sliver=8))
    # wood grain
    for k in range(8):
        y = 70 + k * 110
        doc.add(f'<path d="M80 {y}Q{BOARD_W / 2} {y + 26} {BOARD_W - 80} {y - 8}" fill="none" stroke="{WOOD[1]}" '
                f'stroke-width="5" opacity="0.45"/>')
    # the well the tiles lie in
    half = WELL_SIDE / 2 * BOARD_PX
    wx, wy = X(WELL_CENTRE[0]), Y(WELL_CENTRE[1])
    doc.add(f'<path d="{rrect_d(wx - half - 22, wy - half - 22, 2 * half + 44, 2 * half + 44, 26)}" fill="{WOOD[1]}" '
            f'stroke="{OUT}" stroke-width="9"/>')
    doc.add(f'<path d="{rrect_d(wx - half - 6, wy - half - 6, 2 * half + 12, 2 * half + 12, 12)}" fill="#3a2a30"/>')
    # the clock's plate
    cx, cy = X(CLOCK_AT[0]), Y(CLOCK_AT[1])
    doc.add(doc.shape(rrect_d(cx - 84, cy - 12, 232, 90, 30), "#43365c", "#2f2545", "#6a5a8a", outline=8, depth=10))
    ix, iy = cx - 42, cy + 34
    doc.add(f'<path d="{circle_d(ix, iy, 22)}" fill="none" stroke="{PAL["glyph"]}" stroke-width="7"/>'
            f'<path d="M{ix} {iy}V{iy - 14}M{ix} {iy}H{ix + 12}" stroke="{PAL["glyph"]}" '
            f'stroke-width="6" stroke-linecap="round"/>')
    # stars carved along the bottom rail
    for k, sx in enumerate((200, 450, 700)):
        doc.add(doc.shape(rounded_star_d(sx, BOARD_H - 96, 30, 14, rot=k * 12), *STAR, outline=6, depth=5, sliver=2))
    return doc


def shading():
    doc = Doc(128, 128)
    g = doc.linear([(0, "#ffffff", 0.35), (0.45, "#ffffff", 0), (1, "#1a1028", 0.45)], 0, 0, 1, 1)
    doc.add(f'<rect x="0" y="0" width="128" height="128" fill="{g}"/>')
    return doc


def frame():
    """A tile's rim: it covers the picture square's edge (the square is 96 % of the frame)."""
    doc = Doc(128, 128)
    ring = rrect_d(1.5, 1.5, 125, 125, 4) + rrect_d(13, 13, 102, 102, 6)
    doc.add(f'<path d="{ring}" fill="{PAL["paper"]["highlight"]}" fill-rule="evenodd" stroke="{OUT}" stroke-width="3"/>')
    doc.add(f'<path d="M15 114H114V15" fill="none" stroke="{PAL["paper"]["shade"]}" stroke-width="4"/>')
    return doc


# ------------------------------------------------------------------ the puzzle pictures (600 px)
S = 600


def forest_clearing():
    """A gnome's hat on a mushroom in a sunny clearing."""
    doc = Doc(S, S)
    sky = doc.linear([(0, "#7cc4e8"), (1, "#d8f0f0")])
    doc.add(f'<rect width="{S}" height="{S}" fill="{sky}"/>')
    doc.add(f'<path d="{circle_d(480, 96, 54)}" fill="#fff2b0" stroke="#f4d070" stroke-width="8"/>')
    doc.add(f'<path d="M0 250Q120 170 240 230Q380 160 600 220V600H0Z" fill="#a8d0c8"/>')
    for tx, th in ((60, 220), (170, 180), (420, 200), (540, 240)):
        doc.add(doc.shape(f"M{tx} {360 - th}L{tx + 50} 380H{tx - 50}Z", "#4f8a36", "#3f7a3e", None, outline=5, depth=12))
        doc.add(f'<path d="M{tx - 8} 380h16v30h-16z" fill="#74492a" stroke="{OUT}" stroke-width="4"/>')
    doc.add(f'<path d="M0 400Q300 360 600 400V600H0Z" fill="#6aa88a"/>')
    doc.add(f'<path d="M0 470Q300 440 600 480V600H0Z" fill="#5a9a48"/>')
    # the mushroom with the hat on it
    doc.add(doc.shape("M270 420H330L340 520H260Z", "#f6f0e3", "#d9cebb", None, outline=6, depth=10))
    doc.add(doc.shape("M200 430Q300 300 400 430Z", "#d8453b", "#a9302d", "#ef6f5f", outline=6, depth=14))
    for dx, dy, r in ((-50, -20, 12), (10, -60, 14), (60, -18, 10)):
        doc.add(f'<path d="{circle_d(300 + dx, 430 + dy, r)}" fill="#fffaf0"/>')
    doc.add(doc.shape("M250 330Q300 180 380 220Q320 250 350 330Z", *HAT, outline=6, depth=12))
    # flowers and a butterfly
    for fx, fy, col in ((90, 520, "#f2c94c"), (160, 560, "#f5877a"), (470, 540, "#b48ae0"), (530, 500, "#f2c94c")):
        for k in range(5):
            a = math.pi * 2 * k / 5
            doc.add(f'<path d="{circle_d(fx + 11 * math.cos(a), fy + 11 * math.sin(a), 9)}" fill="{col}" stroke="{OUT}" stroke-width="3"/>')
        doc.add(f'<path d="{circle_d(fx, fy, 7)}" fill="#fffaf0" stroke="{OUT}" stroke-width="3"/>')
    doc.add(f'<path d="M120 120q-30 -40 -10 -50q20 0 10 50q40 -30 50 -10q0 20 -50 10z" fill="#f5877a" stroke="{OUT}" stroke-width="4"/>')
    return doc


def house_at_dusk():
    """The professor's house at dusk, one window lit, a crooked chimney."""
    doc = Doc(S, S)
    sky = doc.linear([(0, "#3a3a7a"), (0.6, "#b0608a"), (1, "#f0a070")])
    doc.add(f'<rect width="{S}" height="{S}" fill="{sky}"/>')
    doc.add(f'<path d="{circle_d(110, 110, 40)}" fill="#fff6c8"/><path d="{circle_d(128, 98, 36)}" fill="#3a3a7a" opacity="0.9"/>')
    for sx, sy in ((260, 60), (340, 120), (520, 70), (450, 160), (40, 220)):
        doc.add(f'<path d="{star_d(sx, sy, 10, 4)}" fill="#fff2b0"/>')
    doc.add(f'<path d="M0 470Q300 420 600 470V600H0Z" fill="#4a6a5a"/>')
    # the house
    doc.add(doc.shape("M160 260H460V480H160Z", "#c9a27a", "#a07a58", "#e0c098", outline=7, depth=16))
    doc.add(doc.shape("M130 270L310 140L490 270Z", "#8e3b5e", "#6a2746", "#b45a80", outline=7, depth=14))
    doc.add(doc.shape("M390 200V120H430V230Z", "#a49cb2", "#78708e", None, outline=6, depth=8))
    doc.add(f'<path d="M400 110q20 -30 0 -60q-10 -20 10 -40" fill="none" stroke="#d8d0e0" stroke-width="10" '
            f'stroke-linecap="round" opacity="0.6"/>')
    doc.add(doc.shape("M200 310H280V390H200Z", "#ffd86a", "#f4a92e", None, outline=6, depth=8))
    doc.add(f'<path d="M240 310V390M200 350H280" stroke="{OUT}" stroke-width="6"/>')
    doc.add(doc.shape("M350 320H420V390H350Z", "#34428a", "#22335f", None, outline=6, depth=6))
    doc.add(doc.shape("M290 400H340V480H290Z", "#74492a", "#583622", None, outline=6, depth=6))
    doc.add(f'<path d="{circle_d(330, 440, 5)}" fill="#f2c94c"/>')
    # a fence and bushes in front
    for fx in range(20, 600, 50):
        doc.add(f'<path d="M{fx} 560V500l12 -14l12 14V560Z" fill="#e2bd84" stroke="{OUT}" stroke-width="4"/>')
    doc.add(f'<path d="M0 520H600M0 545H600" stroke="{OUT}" stroke-width="5"/>')
    doc.add(doc.shape(circle_d(80, 470, 44), "#2e4a4a", "#22383a", None, outline=6, depth=10))
    doc.add(doc.shape(circle_d(530, 480, 50), "#2e4a4a", "#22383a", None, outline=6, depth=10))
    return doc


def night_sky():
    """A night sky full of stars over hills, a comet and a big moon."""
    doc = Doc(S, S)
    sky = doc.linear([(0, "#141440"), (1, "#363c84")])
    doc.add(f'<rect width="{S}" height="{S}" fill="{sky}"/>')
    doc.add(f'<path d="{circle_d(440, 150, 90)}" fill="#fff6c8" stroke="#e6d79a" stroke-width="10"/>')
    for cx, cy, r in ((410, 120, 16), (470, 190, 12), (460, 110, 8)):
        doc.add(f'<path d="{circle_d(cx, cy, r)}" fill="#e6d79a"/>')
    doc.add(f'<path d="M60 80Q160 140 240 200" stroke="#a6d8ff" stroke-width="10" stroke-linecap="round" opacity="0.6"/>')
    doc.add(doc.shape(circle_d(246, 204, 16), "#e8f6ff", "#a6d8ff", None, outline=5, depth=5))
    stars = ((80, 260, 22), (160, 60, 14), (300, 90, 18), (560, 320, 16), (40, 420, 12), (220, 330, 20),
             (330, 250, 12), (560, 40, 12), (130, 180, 10), (380, 330, 14))
    for k, (sx, sy, r) in enumerate(stars):
        doc.add(doc.shape(rounded_star_d(sx, sy, r, r * 0.45, rot=k * 17), *STAR, outline=4, depth=3, sliver=1.5))
    doc.add(f'<path d="M0 460Q150 380 300 450Q450 390 600 440V600H0Z" fill="#22335f" stroke="#354c86" stroke-width="6"/>')
    doc.add(f'<path d="M0 530Q300 480 600 530V600H0Z" fill="#1a2a4c"/>')
    # a little house with a lit window on the hill, and a tree
    doc.add(doc.shape("M100 420H170V480H100Z", "#3a3050", "#2a2440", None, outline=5, depth=6))
    doc.add(doc.shape("M90 425L135 385L180 425Z", "#5a4a7a", "#3a3050", None, outline=5, depth=6))
    doc.add(f'<path d="M118 440h20v18h-20z" fill="#ffd86a"/>')
    doc.add(doc.shape("M480 470L520 360L560 470Z", "#1c2a4e", "#141f3c", None, outline=5, depth=8))
    return doc


# ------------------------------------------------------------------ the star bag (level art)
def star_bag():
    w, h = 160, 170
    doc = Doc(w, h)
    doc.add(soft_shadow(doc, 80, 158, 60, 9))
    body = "M30 70Q8 110 20 140Q40 162 80 162Q120 162 140 140Q152 110 130 70Q110 56 80 58Q50 56 30 70Z"
    doc.add(doc.shape(body, *SACK, outline=5, depth=12, sliver=4))
    doc.add(doc.shape("M52 62Q48 30 64 14L80 26L96 14Q112 30 108 62Z", *SACK, outline=5, depth=6, sliver=2))
    doc.add(doc.shape(rrect_d(46, 52, 68, 16, 8), "#4d8fc4", "#3a6a9e", "#7ab4de", outline=5, depth=4))
    doc.add(doc.shape(rounded_star_d(80, 112, 30, 13), *STAR, outline=5, depth=5, sliver=2))
    for sx, sy, r in ((40, 100, 8), (124, 124, 7), (112, 84, 6)):
        doc.add(doc.shape(star_d(sx, sy, r, r * 0.45), *STAR, outline=3, depth=2, sliver=1))
    return doc


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_slide.py svg-dir resource-dir")
    svg_dir, res = sys.argv[1:]
    pictures = {
        "images/UI/minigames/slide/tlo.png": board(),
        "images/UI/minigames/slide/gradnient.png": shading(),
        "images/UI/minigames/slide/bok.png": frame(),
        "images/UI/minigames/slide/1.jpg": forest_clearing(),
        "images/UI/minigames/slide/2.jpg": house_at_dusk(),
        "images/UI/minigames/slide/3.jpg": night_sky(),
        "images/new_scene21/skrzynka.png": star_bag(),
    }
    for out, doc in pictures.items():
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)


if __name__ == "__main__":
    main()
