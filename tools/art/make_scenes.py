#!/usr/bin/env python3
"""Writes the SVG sources of the splash logos, the menu backgrounds and logo, and the intro room.

Run by hand after changing a design; the SVGs are the committed sources. Key light from the
upper left in every scene; each layer further back is lighter and nearer the sky colour.
"""
import math
import random

from svgkit import GLYPH, OUT, PAL, Doc, circle_d, fit_size, rrect_d, soft_shadow, title_text


def pine(x, base, h, w):
    """A layered pine silhouette as one path."""
    d = []
    tiers = 4
    for i in range(tiers):
        top = base - h + i * h * 0.2
        bot = base - h * 0.1 - (tiers - 1 - i) * h * 0.18
        half = w * (0.3 + 0.7 * (i + 1) / tiers) / 2
        d.append(f"M{x:.1f} {top:.1f}L{x + half:.1f} {bot:.1f}L{x - half:.1f} {bot:.1f}Z")
    d.append(f"M{x - w * 0.05:.1f} {base - h * 0.12:.1f}h{w * 0.1:.1f}V{base:.1f}h{-w * 0.1:.1f}Z")
    return "".join(d)


def round_tree(x, base, h, w, rnd):
    """A broadleaf tree: trunk plus a cluster of circles."""
    d = [f"M{x - w * 0.06:.1f} {base:.1f}L{x - w * 0.04:.1f} {base - h * 0.55:.1f}H{x + w * 0.04:.1f}L{x + w * 0.06:.1f} {base:.1f}Z"]
    cy = base - h * 0.62
    for dx, dy, r in ((0, -0.18, 0.36), (-0.28, 0.02, 0.26), (0.28, 0.02, 0.26), (-0.12, 0.12, 0.24), (0.14, 0.12, 0.24)):
        rr = r * w * (0.9 + 0.2 * rnd.random())
        d.append(circle_d(x + dx * w, cy + dy * h, rr))
    return "".join(d)


def hills(w, base, amp, seed, n=6):
    rnd = random.Random(seed)
    pts = [(0, base)]
    for i in range(1, n):
        pts.append((w * i / n, base - amp * (0.4 + 0.6 * rnd.random())))
    pts.append((w, base - amp * 0.5))
    d = f"M0 {base + 2000}L0 {pts[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        d += f"C{mx:.1f} {y0:.1f} {mx:.1f} {y1:.1f} {x1:.1f} {y1:.1f}"
    return d + f"L{w} {base + 2000}Z"


def forest(doc, w, h, pal, seed, night):
    rnd = random.Random(seed)
    doc.add(f'<rect width="{w}" height="{h}" fill="{doc.linear([(0, pal["sky_top"]), (1, pal["sky_bottom"])])}"/>')
    # light source upper left
    lx, ly = w * 0.22, h * 0.18
    glow = doc.radial([(0, pal.get("moon", pal.get("sun")), 0.55), (1, pal.get("moon", pal.get("sun")), 0)])
    doc.add(f'<circle cx="{lx}" cy="{ly}" r="{h * 0.3}" fill="{glow}"/>')
    if night:
        for _ in range(70):
            x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.5), rnd.uniform(1.5, 4)
            doc.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fffaf0" opacity="{rnd.uniform(0.4, 0.9):.2f}"/>')
        doc.add(f'<circle cx="{lx}" cy="{ly}" r="{h * 0.075}" fill="{pal["moon"]}"/>'
                f'<circle cx="{lx + h * 0.025}" cy="{ly + h * 0.012}" r="{h * 0.062}" fill="#efe2a8" opacity="0.6"/>'
                f'<circle cx="{lx - h * 0.02}" cy="{ly - h * 0.02}" r="{h * 0.012}" fill="#e6d79a"/>')
    else:
        doc.add(f'<circle cx="{lx}" cy="{ly}" r="{h * 0.07}" fill="{pal["sun"]}"/>')
    # clouds
    for cx, cy, s in ((w * 0.62, h * 0.14, 1.0), (w * 0.86, h * 0.26, 0.7), (w * 0.4, h * 0.3, 0.8)):
        col = "#5a5aa0" if night else "#ffffff"
        d = "".join(circle_d(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in ((-60, 10, 40), (0, -10, 55), (60, 10, 40)))
        d += rrect_d(cx - 100 * s, cy, 200 * s, 50 * s, 25 * s)
        doc.add(f'<path d="{d}" fill="{col}" opacity="{0.75 if night else 0.85}"/>')
    # far hills, mid trees, near trees, ground
    doc.add(f'<path d="{hills(w, h * 0.62, h * 0.18, seed)}" fill="{pal["far"]}"/>')
    mid = []
    x = -40
    while x < w + 80:
        hh = h * rnd.uniform(0.28, 0.42)
        ww = hh * rnd.uniform(0.45, 0.6)
        mid.append(pine(x, h * 0.8, hh, ww) if rnd.random() < 0.6 else round_tree(x, h * 0.8, hh * 0.9, ww * 1.4, rnd))
        x += ww * rnd.uniform(0.7, 1.1)
    doc.add(f'<path d="{"".join(mid)}" fill="{pal["mid"]}"/>')
    near = []
    for x in (w * 0.08, w * 0.3, w * 0.55, w * 0.8, w * 0.97):
        hh = h * rnd.uniform(0.5, 0.62)
        near.append(pine(x, h * 0.86, hh, hh * 0.5) if rnd.random() < 0.5 else round_tree(x, h * 0.86, hh * 0.85, hh * 0.7, rnd))
    doc.add(f'<path d="{"".join(near)}" fill="{pal["near"]}"/>')
    doc.add(f'<path d="{hills(w, h * 0.86, h * 0.03, seed + 1, 8)}" fill="{pal["ground"]}"/>')
    doc.add(f'<rect y="{h * 0.9}" width="{w}" height="{h * 0.1}" fill="{OUT}" opacity="0.35"/>')
    # big framing trunks
    for side in (0, 1):
        x0 = 0 if side == 0 else w
        sgn = 1 if side == 0 else -1
        d = (f"M{x0 - sgn * 20} -10L{x0 + sgn * w * 0.07:.0f} -10C{x0 + sgn * w * 0.06:.0f} {h * 0.4:.0f} "
             f"{x0 + sgn * w * 0.06:.0f} {h * 0.7:.0f} {x0 + sgn * w * 0.1:.0f} {h + 10}L{x0 - sgn * 20} {h + 10}Z")
        doc.add(f'<path d="{d}" fill="{pal["near"]}" stroke="{OUT}" stroke-width="4" opacity="0.95"/>')
    # mushrooms and grass tufts along the ground
    for x in (w * 0.16, w * 0.2, w * 0.74, w * 0.88):
        y = h * 0.875
        s = rnd.uniform(0.8, 1.2)
        doc.add(f'<path d="M{x - 6 * s} {y}V{y - 24 * s}H{x + 6 * s}V{y}Z" fill="#f6f0e3" stroke="{OUT}" stroke-width="4"/>'
                f'<path d="M{x - 26 * s} {y - 22 * s}A26 22 0 0 1 {x + 26 * s} {y - 22 * s}Z" fill="#d8453b" stroke="{OUT}" stroke-width="4"/>'
                f'<circle cx="{x - 9 * s}" cy="{y - 32 * s}" r="{4 * s}" fill="#fffaf0"/><circle cx="{x + 8 * s}" cy="{y - 28 * s}" r="{3 * s}" fill="#fffaf0"/>')
    for x in range(60, w, 170):
        xx = x + rnd.uniform(-30, 30)
        y = h * 0.88
        doc.add(f'<path d="M{xx - 22} {y}Q{xx - 16} {y - 28} {xx - 26} {y - 44}Q{xx - 4} {y - 26} {xx} {y - 50}Q{xx + 6} {y - 24} {xx + 26} {y - 40}Q{xx + 16} {y - 22} {xx + 22} {y}Z" '
                f'fill="{PAL["leaf"]["shade"] if not night else "#3f6e6a"}" opacity="0.9"/>')


def backgrounds():
    doc = Doc(1800, 1200)
    forest(doc, 1800, 1200, PAL["day"], 7, night=False)
    doc.write("images/UI/menu/tlo.jpg.svg")
    doc = Doc(1800, 1200)
    forest(doc, 1800, 1200, PAL["night"], 11, night=True)
    doc.write("images/UI/menu/tlo2.jpg.svg")


def gnome_hat(doc, x, y, s, tilt=-12):
    hat = PAL["hat"]
    d = (f"M{-60 * s:.1f} 0C{-40 * s:.1f} {-60 * s:.1f} {-10 * s:.1f} {-150 * s:.1f} {30 * s:.1f} {-190 * s:.1f}"
         f"C{34 * s:.1f} {-120 * s:.1f} {50 * s:.1f} {-50 * s:.1f} {62 * s:.1f} 0Z")
    return doc.shape(d, hat["base"], hat["shade"], hat["highlight"], outline=9, depth=14 * s, sliver=6 * s,
                     transform=f"translate({x} {y}) rotate({tilt})")


def logo3():
    doc = Doc(1200, 460)
    doc.add(soft_shadow(doc, 600, 420, 440, 26))
    size = fit_size("TIPTOE", 980, 300)
    doc.add(title_text(doc, "TIPTOE", 600, 340, size, fill=PAL["ui_amber"]["top"], outline=16, thicken=10))
    # a gnome hat perched on the first letter, leaves on the last
    doc.add(gnome_hat(doc, 245, 150, 0.8, -18))
    leaf = PAL["leaf"]
    for dx, rot in ((0, -30), (40, 20)):
        d = "M0 0C20 -30 60 -30 80 0C60 30 20 30 0 0Z"
        doc.add(doc.shape(d, leaf["base"], leaf["shade"], None, outline=7, depth=8,
                          transform=f"translate({1000 + dx} {120}) rotate({rot})"))
    doc.write("images/UI/menu/logo3.svg")


def vellmora_mark(doc, cx, cy, s, colour, ink):
    """Developer mark: a moon-lit peak with a leaf, a 'V' read as a valley."""
    d = f"M{cx - 120 * s} {cy + 70 * s}L{cx - 40 * s} {cy - 80 * s}L{cx} {cy - 10 * s}L{cx + 40 * s} {cy - 80 * s}L{cx + 120 * s} {cy + 70 * s}Z"
    doc.add(f'<path d="{d}" fill="{colour}" stroke="{ink}" stroke-width="{10 * s}" stroke-linejoin="round"/>')
    doc.add(f'<circle cx="{cx}" cy="{cy - 100 * s}" r="{26 * s}" fill="{ink if colour != ink else colour}" opacity="0.0"/>')
    doc.add(f'<path d="{circle_d(cx, cy - 110 * s, 24 * s)}" fill="{PAL["ui_amber"]["top"]}" stroke="{ink}" stroke-width="{8 * s}"/>')
    doc.add(f'<path d="M{cx - 40 * s} {cy - 80 * s}L{cx - 20 * s} {cy - 44 * s}L{cx - 44 * s} {cy - 54 * s}L{cx - 62 * s} {cy - 40 * s}Z" fill="#fffaf0"/>'
            f'<path d="M{cx + 40 * s} {cy - 80 * s}L{cx + 62 * s} {cy - 40 * s}L{cx + 40 * s} {cy - 52 * s}L{cx + 20 * s} {cy - 44 * s}Z" fill="#fffaf0"/>')


def logos():
    # splash developer logo (grows to 0.32 on black)
    doc = Doc(1000, 620)
    vellmora_mark(doc, 500, 230, 1.5, PAL["ui_plum"]["top"], OUT)
    doc.add(title_text(doc, "VELLMORA", 500, 520, fit_size("VELLMORA", 880, 150), fill="#fffaf0", outline=10,
                       shadow=False, tracking=8))
    doc.write("images/vellmora-logo.svg")
    # main-menu developer button: white
    doc = Doc(560, 400)
    vellmora_mark(doc, 280, 150, 1.1, "#fffaf0", OUT)
    doc.add(title_text(doc, "VELLMORA", 280, 360, fit_size("VELLMORA", 520, 110), fill="#fffaf0", outline=9, tracking=4))
    doc.write("images/vellmora_white_logo.svg")
    # partner logo: a fern frond folded over an open book
    doc = Doc(560, 400)
    leaf = PAL["leaf"]
    book = f"M100 240Q190 200 280 240Q370 200 460 240V300Q370 260 280 300Q190 260 100 300Z"
    doc.add(doc.shape(book, PAL["paper"]["base"], PAL["paper"]["shade"], None, outline=9, depth=8))
    doc.add(f'<path d="M280 240V300" stroke="{OUT}" stroke-width="7"/>')
    stem = "M280 240C270 170 300 100 360 50"
    doc.add(f'<path d="{stem}" fill="none" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="{stem}" fill="none" stroke="{leaf["shade"]}" stroke-width="7" stroke-linecap="round"/>')
    for i in range(7):
        t = i / 7
        x = 280 + (360 - 280) * t ** 1.3 - 6 * math.sin(t * 3)
        y = 230 - 180 * t
        L = 70 * (1 - t * 0.7)
        for side in (-1, 1):
            rot = -90 + side * 60 + 20 * t
            d = f"M0 0C{L * 0.3} {-L * 0.22} {L * 0.7} {-L * 0.2} {L} 0C{L * 0.7} {L * 0.2} {L * 0.3} {L * 0.22} 0 0Z"
            doc.add(doc.shape(d, leaf["base"], leaf["shade"], None, outline=6, depth=5,
                              transform=f"translate({x:.1f} {y:.1f}) rotate({rot + (0 if side > 0 else 180) + side * 70:.1f})"))
    doc.add(title_text(doc, "BRACKENFOLD", 280, 370, fit_size("BRACKENFOLD", 520, 72), fill=PAL["ui_amber"]["top"], outline=8))
    doc.write("images/brackenfold-logo.svg")


def intro_room():
    """The gnomes' burrow: warm wood, a round window on the night forest at the upper left."""
    w, h = 1364, 768
    doc = Doc(w, h)
    b = PAL["burrow"]
    doc.add(f'<rect width="{w}" height="{h}" fill="{doc.linear([(0, b["wall_top"]), (1, b["wall_bottom"])])}"/>')
    # planks
    for x in range(0, w, 124):
        doc.add(f'<path d="M{x} 0V{h}" stroke="#3a2620" stroke-width="5" opacity="0.45"/>')
    # window with the night outside
    wx, wy, wr = 300, 230, 150
    night = PAL["night"]
    doc.add(f'<circle cx="{wx}" cy="{wy}" r="{wr + 26}" fill="{PAL["wood"]["base"]}" stroke="{OUT}" stroke-width="5"/>')
    doc.add(f'<circle cx="{wx}" cy="{wy}" r="{wr}" fill="{doc.linear([(0, night["sky_top"]), (1, night["sky_bottom"])])}"/>')
    doc.add(f'<circle cx="{wx - 50}" cy="{wy - 60}" r="34" fill="{night["moon"]}"/>')
    cid = doc.uid("win")
    doc.define(f'<clipPath id="{cid}"><circle cx="{wx}" cy="{wy}" r="{wr}"/></clipPath>')
    doc.add(f'<g clip-path="url(#{cid})"><path d="{pine(wx - 60, wy + wr, 170, 90)}{pine(wx + 40, wy + wr, 220, 110)}{pine(wx + 130, wy + wr, 150, 80)}" fill="{night["mid"]}"/></g>')
    doc.add(f'<path d="M{wx - wr} {wy}H{wx + wr}M{wx} {wy - wr}V{wy + wr}" stroke="{PAL["wood"]["shade"]}" stroke-width="14"/>')
    doc.add(f'<circle cx="{wx}" cy="{wy}" r="{wr}" fill="none" stroke="{OUT}" stroke-width="5"/>')
    # light pool from the window and a lantern glow
    pool = doc.radial([(0, b["glow"], 0.35), (1, b["glow"], 0)])
    doc.add(f'<ellipse cx="{w * 0.55}" cy="{h * 0.55}" rx="{w * 0.45}" ry="{h * 0.45}" fill="{pool}"/>')
    # shelf with books and jars on the right
    sx, sy = 900, 250
    doc.add(f'<rect x="{sx}" y="{sy}" width="360" height="22" fill="{PAL["wood"]["base"]}" stroke="{OUT}" stroke-width="4"/>')
    colours = ["#8e3b5e", "#4d8fc4", "#6fae4b", "#d8a03a", "#a9302d", "#6a5a8a"]
    x = sx + 16
    rnd = random.Random(3)
    for i in range(9):
        bw, bh = rnd.randint(22, 34), rnd.randint(70, 110)
        doc.add(f'<rect x="{x}" y="{sy - bh}" width="{bw}" height="{bh}" rx="4" fill="{colours[i % 6]}" stroke="{OUT}" stroke-width="4"/>')
        x += bw + 4
    doc.add(f'<path d="M{x + 20} {sy}V{sy - 50}Q{x + 20} {sy - 70} {x + 40} {sy - 70}H{x + 60}Q{x + 80} {sy - 70} {x + 80} {sy - 50}V{sy}Z" '
            f'fill="#a8d8e0" opacity="0.8" stroke="{OUT}" stroke-width="4"/>')
    # lantern hanging from the ceiling
    lx = 700
    doc.add(f'<path d="M{lx} 0V90" stroke="{OUT}" stroke-width="5"/>')
    glow = doc.radial([(0, "#ffe9a0", 0.8), (1, "#ffc870", 0)])
    doc.add(f'<circle cx="{lx}" cy="130" r="150" fill="{glow}"/>')
    doc.add(f'<path d="M{lx - 30} 100H{lx + 30}L{lx + 38} 160H{lx - 38}Z" fill="#ffe9a0" stroke="{OUT}" stroke-width="5"/>'
            f'<path d="M{lx - 36} 92H{lx + 36}V104H{lx - 36}ZM{lx - 42} 158H{lx + 42}V172H{lx - 42}Z" fill="{PAL["wood"]["shade"]}" stroke="{OUT}" stroke-width="4"/>')
    # floor and a round rug where the gnomes stand
    doc.add(f'<path d="M0 {h * 0.8}Q{w / 2} {h * 0.76} {w} {h * 0.8}V{h}H0Z" fill="{b["floor"]}"/>')
    doc.add(f'<ellipse cx="{w * 0.45}" cy="{h * 0.9}" rx="{w * 0.34}" ry="{h * 0.07}" fill="#8e3b5e" opacity="0.85"/>'
            f'<ellipse cx="{w * 0.45}" cy="{h * 0.9}" rx="{w * 0.3}" ry="{h * 0.05}" fill="none" stroke="#d8a03a" stroke-width="6" opacity="0.8"/>')
    doc.write("images/new_scene_intro/tlo.jpg.svg")
    # shade: a vignette over the visible screen
    doc = Doc(960, 640)
    vig = doc.radial([(0, OUT, 0), (0.6, OUT, 0.05), (1, OUT, 0.6)], r=0.75)
    doc.add(f'<rect width="960" height="640" fill="{vig}"/>')
    doc.write("images/new_scene_outro/cien.svg")


def main():
    backgrounds()
    logo3()
    logos()
    intro_room()


if __name__ == "__main__":
    main()
