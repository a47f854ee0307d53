#!/usr/bin/env python3
"""Writes the SVG sources of the small items of the later rooms: the grain of the grain throw,
the bowl of grain full and empty, the floating star, the pouf and the book laid on it, the
broken shovel and the fishing rod.

Drawn at level art scale (an item shown at 0.32 is 1 unit to 3.125 px), centred on the point the
item code places them at unless the code gives an anchor (the shovel turns about its grip's
end, the rod about its bottom-left corner), with the key light from the upper left. Run by hand
after a design change.
"""
import math

from svgkit import OUT, Doc, circle_d, rounded_star_d, rrect_d, soft_shadow

OL = 5
WOOD = ("#9a6a3f", "#74492a", "#c99a62")
GRAIN = ("#e8c060", "#c89a3a", "#f8dc8a")
BOWL = ("#4d8fc4", "#3a6a9e", "#7ab4de")
GOLD = ("#ffd86a", "#f4a92e", "#fff0b0")
METAL = ("#c9c2d2", "#9a90a8", "#e8e2ee")
POUF = ("#b5476e", "#8a3256", "#d86e92")
BOOK = ("#4f8a36", "#3a6a28", "#6fae4b")
PAGES = "#f6f0e3"


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx} {cy}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def pic(rel, w, h, draw):
    doc = Doc(w, h)
    draw(doc)
    doc.write(rel)


def grain(d):
    d.add(d.shape(ellipse_d(12, 8, 9, 5), *GRAIN, outline=3, depth=2, sliver=1.5))
    d.add(f'<path d="M7 8Q12 6 17 8" fill="none" stroke="{GRAIN[1]}" stroke-width="1.5"/>')


def bowl_body(d, top):
    """The bowl's body below its rim at y `top`, with the rim's ellipse; same bottom for both."""
    w = d.w
    d.add(soft_shadow(d, w / 2, d.h - 8, w * 0.36, 6))
    d.add(d.shape(f"M10 {top}Q{w / 2} {top + 110} {w - 10} {top}Z", *BOWL, outline=OL, depth=12))
    d.add(f'<path d="M40 {top + 30}Q{w / 2} {top + 66} {w - 40} {top + 30}" fill="none" stroke="#fffaf0" '
          'stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"/>')


def bowl_full(d):
    top = 44
    w = d.w
    # the heap of grain above the rim, grain by grain on its edge
    d.add(d.shape(f"M16 {top + 4}Q{w / 2} -30 {w - 16} {top + 4}Z", *GRAIN, outline=OL, depth=10))
    for i in range(14):
        a = math.radians(200 + i * 10)
        cx = w / 2 + math.cos(a) * 58 + (i % 3 - 1) * 4
        cy = top + 6 + math.sin(a) * 30 + (i % 2) * 6
        d.add(f'<path d="{ellipse_d(cx, cy, 6, 3.5)}" fill="{GRAIN[2] if i % 2 else GRAIN[1]}" stroke="{OUT}" '
              'stroke-width="1.5"/>')
    bowl_body(d, top)
    d.add(d.shape(ellipse_d(w / 2, top, w / 2 - 10, 10), *BOWL, outline=OL, depth=4))
    d.add(f'<path d="{ellipse_d(w / 2, top, w / 2 - 22, 5)}" fill="{GRAIN[0]}"/>')


def bowl_empty(d):
    top = 38
    w = d.w
    bowl_body(d, top)
    d.add(d.shape(ellipse_d(w / 2, top, w / 2 - 10, 10), *BOWL, outline=OL, depth=4))
    d.add(f'<path d="{ellipse_d(w / 2, top + 2, w / 2 - 22, 6)}" fill="{BOWL[1]}"/>')
    for cx, cy in ((70, 41), (96, 43)):
        d.add(f'<path d="{ellipse_d(cx, cy, 5, 3)}" fill="{GRAIN[0]}" stroke="{OUT}" stroke-width="1.5"/>')


def star(d):
    c = d.w / 2
    d.add(f'<path d="{circle_d(c, c, c - 2)}" fill="{d.radial([(0, "#fff6c0", 0.7), (1, "#fff6c0", 0)])}"/>')
    d.add(d.shape(rounded_star_d(c, c + 3, c * 0.74, c * 0.34), *GOLD, outline=OL, depth=7, sliver=3))
    for dx in (-9, 9):
        d.add(f'<path d="{ellipse_d(c + dx, c + 2, 3.5, 5)}" fill="{OUT}"/>')
    d.add(f'<path d="M{c - 7} {c + 12}Q{c} {c + 18} {c + 7} {c + 12}" fill="none" stroke="{OUT}" stroke-width="3" '
          'stroke-linecap="round"/>')


def pouf(d):
    w, h = d.w, d.h
    d.add(soft_shadow(d, w / 2, h - 10, w * 0.42, 9))
    d.add(d.shape(f"M14 60Q10 {h - 14} 40 {h - 14}H{w - 40}Q{w - 10} {h - 14} {w - 14} 60Z", *POUF, outline=OL,
                  depth=16))
    # the buttoned seams of the side
    for i in range(1, 6):
        x = 14 + i * (w - 28) / 6
        d.add(f'<path d="M{x} 80Q{x + (x - w / 2) * 0.08} {h - 50} {x} {h - 20}" fill="none" stroke="{POUF[1]}" '
              'stroke-width="5" stroke-linecap="round"/>')
    # the soft top: its highest point is the top of the picture, where the code's platform lies
    d.add(d.shape(f"M12 60Q12 4 {w / 2} 4Q{w - 12} 4 {w - 12} 60Q{w / 2} 92 12 60Z", *POUF, outline=OL, depth=8))
    d.add(f'<path d="M40 32Q{w / 2} 16 {w - 60} 28" fill="none" stroke="#fffaf0" stroke-width="6" '
          'stroke-linecap="round" stroke-opacity="0.55"/>')
    d.add(f'<path d="{circle_d(w / 2, 50, 7)}" fill="{POUF[1]}" stroke="{OUT}" stroke-width="3"/>')


def book(d):
    w, h = d.w, d.h
    d.add(d.shape(rrect_d(8, 18, w - 16, h - 26, 6), PAGES, "#d9cebb", outline=OL, depth=4))
    for y in (26, 32, 38):
        d.add(f'<path d="M16 {y}H{w - 18}" stroke="#d9cebb" stroke-width="2"/>')
    d.add(d.shape(rrect_d(4, 6, w - 8, 16, 6), *BOOK, outline=OL, depth=5))
    d.add(d.shape(rrect_d(4, h - 14, w - 8, 10, 4), *BOOK, outline=4, depth=3))
    d.add(f'<path d="M{w - 34} 6V22" stroke="{GOLD[0]}" stroke-width="6"/>')


def shovel(d):
    # the grip's end is at (16, 41), where the code turns it; the handle runs down to the blade
    gx, gy = 16, 41
    d.add(d.shape(rrect_d(gx - 12, gy - 30, 54, 26, 11), *WOOD, outline=OL, depth=5))
    d.add(d.shape(f"M{gx + 4} {gy - 8}L{gx + 22} {gy - 8}L{gx + 62} 300L{gx + 44} 302Z", *WOOD, outline=OL, depth=5))
    # the metal collar and the blade, with a chunk broken off its right corner
    d.add(d.shape(rrect_d(gx + 30, 290, 40, 34, 6), *METAL, outline=OL, depth=5))
    d.add(d.shape(f"M{gx + 8} 318H{gx + 100}L{gx + 120} 380L{gx + 96} 392L{gx + 108} 416L{gx + 78} 458Q{gx + 52} 462 "
                  f"{gx + 22} 446Q{gx - 2} 400 {gx + 8} 318Z", *METAL, outline=OL, depth=10))
    d.add(f'<path d="M{gx + 62} 340L{gx + 52} 372L{gx + 66} 392L{gx + 54} 420" fill="none" stroke="{OUT}" '
          'stroke-width="3" stroke-linejoin="round"/>')


def rod(d):
    w, h = d.w, d.h
    # from the bottom-left corner (where the code turns it) up to the tip at the top right
    d.add(d.shape(f"M4 {h - 4}L18 {h - 22}L{w - 16} 14L{w - 8} 20L20 {h - 8}Z", *WOOD, outline=4, depth=3))
    d.add(d.shape(rrect_d(8, h - 54, 40, 16, 6), "#d8453b", "#a9302d", "#ef6f5f", outline=4, depth=3,
                  transform=f"rotate(-45 28 {h - 46})"))
    d.add(d.shape(circle_d(54, h - 64, 15), *METAL, outline=4, depth=4))
    d.add(f'<path d="M{w - 12} 17Q{w - 4} 90 {w - 22} 150" fill="none" stroke="{OUT}" stroke-width="2.5"/>')
    d.add(f'<path d="M{w - 22} 150q-2 14 8 16" fill="none" stroke="{OUT}" stroke-width="3.5" stroke-linecap="round"/>')
    d.add(d.shape(circle_d(w - 22, 132, 8), "#d8453b", "#a9302d", outline=3, depth=3))


def main():
    pic("images/Kitchen/ziarenko.svg", 24, 16, grain)
    pic("images/new_kitchen/miska1.svg", 170, 110, bowl_full)
    pic("images/new_kitchen/miska2.svg", 170, 104, bowl_empty)
    pic("images/items/star/star.svg", 96, 96, star)
    pic("images/new_scene12/pufa.svg", 220, 210, pouf)
    pic("images/new_scene12/ksiazka2.svg", 140, 52, book)
    pic("images/new_backyard/lopata.svg", 149, 465, shovel)
    pic("images/scene12/wedka_do_ekwipunku.svg", 260, 260, rod)


if __name__ == "__main__":
    main()
