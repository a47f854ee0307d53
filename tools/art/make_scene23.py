#!/usr/bin/env python3
"""Writes the SVG sources of the unfinished forest level (scene23).

  images/new_scene23/   tlo.jpg (the forest by day), drzewo_lwew (the left tree, the squirrel's
                        branch on its left), drzewo_prawe (the right tree, its branch on the right
                        where the umbrella hangs), kopiec (the mole's mound), kret (the mole),
                        parasol (the umbrella hanging by its hook: the hook's tip at 65, 18 of
                        209 by 197, the point the mole holds it by), glases (cracked glasses),
                        glasses_fixed (mended with resin), zoledzie (acorns), zywica (a stump
                        with resin), lis (the sitting fox, squinting)
  images/UI/dialog/scene23/kret/0   the mole's picture bubble: the sun in its eyes, an umbrella?

Drawn at level art scale (shown at 0.32: 1 unit is 3.125 px), each centred on the point the
scene places it at, with the key light from the upper left. Run by hand after a design change:
python3 tools/art/make_scene23.py
"""
import math

from make_scenes import forest
from svgkit import OUT, PAL, Doc, circle_d, rrect_d

S23 = "images/new_scene23/"
OL = 5
BARK = (PAL["bark"]["base"], PAL["bark"]["shade"], PAL["bark"]["highlight"])
LEAF = ("#6fae4b", "#4f8a36", "#93cc6a")
LEAF2 = ("#5c9e46", "#417a34", "#84bc5e")
SOIL = ("#8a5a3c", "#6a4330", "#a8744e")
MOLE = ("#4a4058", "#342c44", "#6a5a8a")
PINK = ("#f5a0a0", "#d87a80")
FOX = PAL["fox"]
RESIN = ("#f4a92e", "#d4801c", "#ffd86a")
CANOPY = ("#d8453b", "#a9302d", "#ef6f5f")
ACORN = ("#b5763a", "#8a5428", "#d39a5a")
CAP = ("#7a4a2a", "#5a3420", "#9a6a3f")
STAGE_W, STAGE_H = 2500, 1200
WALK_LINE = 1106  # the hero's feet, 162 units below the centre


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx} {cy}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def pic(rel, w, h, draw):
    doc = Doc(w, h)
    draw(doc)
    doc.write(rel)


def shadow(d, cx, cy, rx, ry, opacity=0.28):
    d.add(f'<path d="{ellipse_d(cx, cy, rx, ry)}" fill="{OUT}" opacity="{opacity}"/>')


def canopy(d, blobs, colours):
    path = "".join(circle_d(x, y, r) for x, y, r in blobs)
    # One outline round the whole crown: the blobs filled together over a thick outline.
    d.add("".join(f'<path d="{circle_d(x, y, r)}" fill="{OUT}" stroke="{OUT}" stroke-width="10"/>' for x, y, r in blobs))
    d.add(f'<path d="{path}" fill="{colours[1]}"/>')
    d.add("".join(f'<path d="{circle_d(x - r * 0.12, y - r * 0.14, r * 0.86)}" fill="{colours[0]}"/>'
                  for x, y, r in blobs))
    d.add("".join(f'<path d="{circle_d(x - r * 0.4, y - r * 0.42, r * 0.3)}" fill="{colours[2]}" opacity="0.7"/>'
                  for x, y, r in blobs[:3]))


# ====================================================================== the forest
def background():
    doc = Doc(STAGE_W, STAGE_H)
    forest(doc, STAGE_W, STAGE_H, PAL["day"], 23, False)
    # The level's walk line lies at 1106 px: the whole forest goes down so that the top of its
    # ground band is 29 px above it; the sky's top colour fills the strip left above.
    doc.body = ([f'<rect width="{STAGE_W}" height="{STAGE_H}" fill="{PAL["day"]["sky_top"]}"/>',
                 f'<g transform="translate(0 {WALK_LINE - 29 - STAGE_H * 0.86:.0f})">']
                + doc.body + ["</g>"])
    # the framing trunks go on up to the top edge
    shift = WALK_LINE - 29 - STAGE_H * 0.86
    for x0, x1 in ((-10, STAGE_W * 0.075), (STAGE_W - STAGE_W * 0.075, STAGE_W + 10)):
        doc.add(f'<path d="M{x0:.0f} -4H{x1:.0f}V{shift + 2:.0f}H{x0:.0f}Z" fill="{PAL["day"]["trunk"]}"/>',
                f'<path d="M{x1 if x0 < 0 else x0:.0f} -4V{shift + 2:.0f}" stroke="{OUT}" stroke-width="4"/>')
    doc.write(S23 + "tlo.jpg.svg")


def trunk(d, x, top, bottom, w_top, w_bottom):
    """A trunk from `top` to the ground at `bottom`, flaring into roots."""
    t, b = w_top / 2, w_bottom / 2
    path = (f"M{x - t} {top}L{x + t} {top}C{x + t} {bottom - 220} {x + b * 0.6} {bottom - 80} {x + b * 1.9} {bottom}"
            f"L{x - b * 1.9} {bottom}C{x - b * 0.6} {bottom - 80} {x - t} {bottom - 220} {x - t} {top}Z")
    d.add(d.shape(path, *BARK, outline=OL, depth=16, sliver=6))
    for k, (dx, y0, y1) in enumerate(((-0.3, top + 120, top + 380), (0.25, top + 300, top + 600), (-0.1, bottom - 360, bottom - 140))):
        d.add(f'<path d="M{x + dx * w_top:.0f} {y0}Q{x + dx * w_top + 8:.0f} {(y0 + y1) / 2} {x + dx * w_top:.0f} {y1}" '
              f'fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')


def branch(d, x0, y0, x1, y1, thick):
    """A branch from the trunk at (x0, y0) to its tip at (x1, y1)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(ang), math.cos(ang)
    h0, h1 = thick / 2, thick / 5
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 - 18
    path = (f"M{x0 + nx * h0:.1f} {y0 + ny * h0:.1f}Q{mx + nx * h0:.1f} {my + ny * h0:.1f} {x1 + nx * h1:.1f} {y1 + ny * h1:.1f}"
            f"L{x1 - nx * h1:.1f} {y1 - ny * h1:.1f}Q{mx - nx * h0:.1f} {my - ny * h0:.1f} {x0 - nx * h0:.1f} {y0 - ny * h0:.1f}Z")
    d.add(d.shape(path, *BARK, outline=OL, depth=8, sliver=4))


def left_tree(d):
    # 600 by 1100: the trunk at x 419, the ground at 1068; the squirrel's branch on the left.
    canopy(d, [(320, 200, 160), (180, 300, 115), (450, 280, 130), (300, 380, 115), (480, 130, 85), (130, 170, 80)], LEAF)
    branch(d, 400, 560, 110, 520, 46)
    trunk(d, 419, 260, 1068, 96, 120)
    canopy(d, [(90, 505, 46), (140, 480, 36)], LEAF2)


def right_tree(d):
    # 500 by 1100: the trunk at x 103, the ground at 1068; the umbrella's branch on the right.
    canopy(d, [(220, 200, 150), (360, 270, 115), (130, 300, 110), (260, 100, 90), (410, 160, 70)], LEAF2)
    trunk(d, 103, 300, 1068, 90, 110)
    branch(d, 130, 600, 420, 560, 44)
    canopy(d, [(440, 540, 44), (400, 520, 34)], LEAF)


def mound(d):
    # 340 by 260: the ground at the bottom edge, the mole's hole on top.
    shadow(d, 170, 250, 160, 12)
    d.add(d.shape("M8 252C30 160 100 70 170 70C240 70 310 160 332 252Z", *SOIL, outline=OL, depth=16, sliver=6))
    for x, y, r in ((110, 170, 10), (220, 150, 8), (260, 210, 12), (80, 225, 7), (180, 215, 9)):
        d.add(f'<path d="{ellipse_d(x, y, r * 1.4, r)}" fill="{SOIL[1]}"/>')
    d.add(f'<path d="{ellipse_d(170, 84, 60, 16)}" fill="#3e2a26" stroke="{OUT}" stroke-width="4"/>')


def mole(d):
    # 200 by 200: the mole up to its chest out of its hole, dark glasses pushed up, squinting.
    d.add(d.shape("M40 196C30 120 50 40 100 40C150 40 170 120 160 196Z", *MOLE, outline=OL, depth=14, sliver=5))
    d.add(f'<path d="M66 196C64 150 76 120 100 120C124 120 136 150 134 196Z" fill="{MOLE[2]}" opacity="0.6"/>')
    # the snout and nose
    d.add(d.shape(ellipse_d(100, 112, 17, 12), *PINK, None, outline=4, depth=3))
    d.add(f'<path d="{ellipse_d(100, 106, 7, 5)}" fill="{OUT}"/>')
    # screwed-up eyes against the light
    for x in (78, 122):
        d.add(f'<path d="M{x - 13} 84Q{x} 72 {x + 13} 84" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
    # the digging paws on the rim
    for x in (58, 142):
        d.add(d.shape(ellipse_d(x, 176, 24, 14), *PINK, None, outline=4, depth=4))
        for k in (-12, 0, 12):
            d.add(f'<path d="M{x + k} 168V158" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')
    # the hole's soil rim in front
    d.add(d.shape("M10 198C20 176 60 172 100 174C140 172 180 176 190 198Z", *SOIL, outline=4, depth=6))


def umbrella(d):
    # 209 by 197, hanging by its hook: the hook's tip at (65, 18), the shaft running down to the
    # lower right into the canopy, whose open side faces away from the hook.
    ux, uy = 0.7071, 0.7071          # along the shaft
    px, py = -uy, ux                 # across it
    hx, hy = 65, 18
    cx, cy = hx + ux * 95, hy + uy * 95  # the middle of the canopy's rim
    r = 60
    top = (cx + ux * 50, cy + uy * 50)     # the dome bulges away from the hook
    d.add(f'<path d="M{hx + 2} {hy + 26}L{top[0]:.1f} {top[1]:.1f}" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>'
          f'<path d="M{hx + 2} {hy + 26}L{top[0]:.1f} {top[1]:.1f}" stroke="#c9c2d2" stroke-width="5" stroke-linecap="round"/>')
    d.add(f'<path d="M{hx + 2} {hy + 28}C{hx + 4} {hy - 8} {hx - 30} {hy - 8} {hx - 28} {hy + 16}" fill="none" '
          f'stroke="{OUT}" stroke-width="13" stroke-linecap="round"/>'
          f'<path d="M{hx + 2} {hy + 28}C{hx + 4} {hy - 8} {hx - 30} {hy - 8} {hx - 28} {hy + 16}" fill="none" '
          f'stroke="{PAL["wood"]["base"]}" stroke-width="6" stroke-linecap="round"/>')
    ax, ay = cx + px * r, cy + py * r
    bx, by = cx - px * r, cy - py * r
    n = 4
    # the dome runs from rim a over the top to rim b; the scallops run back from b to a
    back = ""
    for i in range(n):
        t0, t1 = 1 - i / n, 1 - (i + 1) / n
        sx, sy = ax + (bx - ax) * t1, ay + (by - ay) * t1
        mx, my = ax + (bx - ax) * (t0 + t1) / 2 - ux * 14, ay + (by - ay) * (t0 + t1) / 2 - uy * 14
        back += f"Q{mx:.1f} {my:.1f} {sx:.1f} {sy:.1f}"
    dome = (f"M{ax:.1f} {ay:.1f}C{ax + ux * 40:.1f} {ay + uy * 40:.1f} {top[0] + px * 36:.1f} {top[1] + py * 36:.1f} "
            f"{top[0]:.1f} {top[1]:.1f}C{top[0] - px * 36:.1f} {top[1] - py * 36:.1f} {bx + ux * 40:.1f} {by + uy * 40:.1f} "
            f"{bx:.1f} {by:.1f}{back}Z")
    d.add(d.shape(dome, *CANOPY, outline=OL, depth=10, sliver=5))
    for t in (0.25, 0.5, 0.75):
        sx, sy = ax + (bx - ax) * t, ay + (by - ay) * t
        d.add(f'<path d="M{top[0]:.1f} {top[1]:.1f}Q{(top[0] + sx) / 2 + ux * 10:.1f} {(top[1] + sy) / 2 + uy * 10:.1f} '
              f'{sx - ux * 10:.1f} {sy - uy * 10:.1f}" fill="none" stroke="{OUT}" stroke-width="3" opacity="0.6"/>')
    d.add(f'<path d="{circle_d(top[0], top[1], 7)}" fill="{PAL["buckle"]["base"]}" stroke="{OUT}" stroke-width="3"/>')


def glasses(fixed):
    def draw(d):
        # 360 by 180: two round lenses on a bridge, the left one cracked (or mended).
        frame = "#4a4058"
        for x in (95, 265):
            d.add(f'<path d="{circle_d(x, 96, 68)}" fill="#c8e8f0" fill-opacity="0.75" stroke="{OUT}" stroke-width="22"/>'
                  f'<path d="{circle_d(x, 96, 68)}" fill="none" stroke="{frame}" stroke-width="12"/>'
                  f'<path d="M{x - 40} 70Q{x - 30} 48 {x - 8} 42" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>')
        d.add(f'<path d="M158 80Q180 60 202 80" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>'
              f'<path d="M158 80Q180 60 202 80" fill="none" stroke="{frame}" stroke-width="10" stroke-linecap="round"/>')
        if fixed:
            d.add(d.shape(ellipse_d(95, 100, 26, 20), *RESIN, outline=4, depth=5))
            d.add(f'<path d="{ellipse_d(88, 94, 8, 5)}" fill="#fff6c8"/>')
        else:
            d.add(f'<path d="M52 60L86 96L70 120L104 150M86 96L124 84" fill="none" stroke="{OUT}" stroke-width="5" '
                  f'stroke-linejoin="round" stroke-linecap="round"/>')
    return draw


def acorns(d):
    # 400 by 400: three acorns in a heap.
    for cx, cy, rot in ((130, 250, -20), (270, 250, 18), (200, 150, 0)):
        g = f"rotate({rot} {cx} {cy})"
        d.add(d.shape(f"M{cx - 62} {cy - 20}C{cx - 62} {cy + 80} {cx - 20} {cy + 118} {cx} {cy + 124}"
                      f"C{cx + 20} {cy + 118} {cx + 62} {cy + 80} {cx + 62} {cy - 20}Z", *ACORN, outline=OL, depth=14,
                      sliver=5, transform=g))
        d.add(d.shape(f"M{cx - 72} {cy - 10}C{cx - 76} {cy - 70} {cx + 76} {cy - 70} {cx + 72} {cy - 10}"
                      f"C{cx + 40} {cy + 6} {cx - 40} {cy + 6} {cx - 72} {cy - 10}Z", *CAP, outline=OL, depth=8,
                      transform=g))
        d.add(f'<path d="M{cx} {cy - 58}Q{cx + 6} {cy - 84} {cx + 20} {cy - 90}" fill="none" stroke="{OUT}" '
              f'stroke-width="10" stroke-linecap="round" transform="{g}"/>')


def resin_stump(d):
    # 260 by 370: a cut stump on the ground (bottom edge), golden resin running down it.
    shadow(d, 130, 360, 120, 10)
    d.add(d.shape("M40 120L40 330C40 350 18 356 10 362L250 362C242 356 220 350 220 330L220 120Z", *BARK,
                  outline=OL, depth=14, sliver=5))
    cut = PAL["cut_wood"]
    d.add(d.shape(ellipse_d(130, 120, 90, 30), cut["base"], cut["shade"], None, outline=OL, depth=6))
    for r in (60, 34, 12):
        d.add(f'<path d="{ellipse_d(130, 120, r, r / 3)}" fill="none" stroke="{cut["ring"]}" stroke-width="4"/>')
    d.add(d.shape("M150 128C150 170 170 176 168 214C166 244 186 250 180 270C174 286 152 282 154 262"
                  "C156 236 140 226 140 190C140 160 134 150 136 128Z", *RESIN, outline=4, depth=8, sliver=4))
    d.add(d.shape(ellipse_d(82, 196, 16, 24), *RESIN, outline=4, depth=5))
    for x, y in ((160, 200), (80, 188)):
        d.add(f'<path d="{ellipse_d(x - 4, y - 6, 4, 7)}" fill="#fff6c8"/>')


def fox(d):
    # 300 by 300: the fox sitting, facing left, squinting at the world.
    base, shade, hi, light, dark = FOX["base"], FOX["shade"], FOX["highlight"], FOX["light"], FOX["dark"]
    shadow(d, 160, 290, 120, 10)
    d.add(d.shape("M200 280C300 280 300 170 250 150C276 200 250 250 200 250Z", base, shade, hi, outline=OL, depth=12))
    d.add(f'<path d="M236 262C270 262 284 240 280 214C292 240 278 276 236 276Z" fill="{light}"/>')
    d.add(d.shape("M100 284C80 220 100 140 150 130C200 130 226 200 214 284Z", base, shade, hi, outline=OL, depth=14))
    d.add(f'<path d="M112 284C104 230 116 178 140 170C150 210 150 250 156 284Z" fill="{light}"/>')
    # front legs
    for x in (118, 156):
        d.add(d.shape(rrect_d(x, 220, 24, 66, 12), base, shade, None, outline=4, depth=6))
        d.add(f'<path d="{rrect_d(x, 266, 24, 20, 10)}" fill="{dark}" stroke="{OUT}" stroke-width="4"/>')
    # head with ears and a long snout to the left
    d.add(d.shape("M104 44L118 96L150 80Z", base, shade, None, outline=4, depth=5))
    d.add(d.shape("M156 40L150 92L184 90Z", base, shade, None, outline=4, depth=5))
    d.add(d.shape("M40 128C60 118 90 112 106 84C130 70 178 76 184 110C190 140 160 160 120 156C90 154 60 146 40 128Z",
                  base, shade, hi, outline=OL, depth=10))
    d.add(f'<path d="M40 128C60 138 90 150 120 150C100 158 66 154 40 128Z" fill="{light}"/>')
    d.add(f'<path d="{circle_d(40, 126, 9)}" fill="{FOX["nose"]}"/>')
    # squinting eye, brow knitted
    d.add(f'<path d="M108 104Q120 98 132 104" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
          f'<path d="M104 90L132 94" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')


def mole_asks(d):
    # 260 by 200, in the picture bubble: the sun glaring, the umbrella asked for.
    sun = PAL["star"]
    for k in range(10):
        a = k * math.pi / 5
        d.add(f'<path d="M{70 + math.cos(a) * 46:.1f} {70 + math.sin(a) * 46:.1f}L{70 + math.cos(a) * 64:.1f} '
              f'{70 + math.sin(a) * 64:.1f}" stroke="{sun["shade"]}" stroke-width="8" stroke-linecap="round"/>')
    d.add(d.shape(circle_d(70, 70, 36), sun["base"], sun["shade"], sun["highlight"], outline=OL, depth=8))
    d.add(d.shape("M130 120C130 60 240 60 240 120Q222 110 213 120Q199 110 185 120Q171 110 157 120Q144 110 130 120Z",
                  *CANOPY, outline=OL, depth=10))
    d.add(f'<path d="M185 120V180Q185 192 173 192Q163 192 163 182" fill="none" stroke="{OUT}" stroke-width="12" '
          f'stroke-linecap="round"/><path d="M185 120V180Q185 192 173 192Q163 192 163 182" fill="none" '
          f'stroke="{PAL["wood"]["base"]}" stroke-width="5" stroke-linecap="round"/>')
    d.add(f'<path d="M40 150Q40 130 58 130Q76 130 76 146Q76 156 62 162V170" fill="none" stroke="{OUT}" stroke-width="9" '
          f'stroke-linecap="round"/><circle cx="62" cy="186" r="6" fill="{OUT}"/>')


def main():
    background()
    pic(S23 + "drzewo_lwew.svg", 600, 1100, left_tree)
    pic(S23 + "drzewo_prawe.svg", 500, 1100, right_tree)
    pic(S23 + "kopiec.svg", 340, 260, mound)
    pic(S23 + "kret.svg", 200, 200, mole)
    pic(S23 + "parasol.svg", 209, 197, umbrella)
    pic(S23 + "glases.svg", 360, 180, glasses(False))
    pic(S23 + "glasses_fixed.svg", 360, 180, glasses(True))
    pic(S23 + "zoledzie.svg", 400, 400, acorns)
    pic(S23 + "zywica.svg", 260, 370, resin_stump)
    pic(S23 + "lis.svg", 300, 300, fox)
    pic("images/UI/dialog/scene23/kret/0.svg", 260, 200, mole_asks)


if __name__ == "__main__":
    main()
