#!/usr/bin/env python3
"""Draws the painting panel's pictures: the raccoon figure, one picture per part, and the
confirm button.

    make_painting.py Figure.h svg-dir resource-dir

The figure is drawn once in figure units (1 unit = 1 px, y down, the figure's origin at 0, 0);
each part's picture is the box round that part centred on the part's position, which is read
from the C++ header, so the pictures meet where the panel places them. Parts the player paints
are drawn pale, a blank waiting for paint (the panel's black paint multiplies them by 0.5);
torso, head and tail, which must stay clean, wear the grey fur.
"""
import math
import os
import re
import subprocess
import sys

from svgkit import OUT, PAL, Doc, circle_d, round_button

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")
FOLDER = "images/scene10/szop/"
OL = 7
FUR = (PAL["raccoon"]["base"], PAL["raccoon"]["shade"], PAL["raccoon"]["highlight"])
BLANK = ("#e4dee8", "#c4bccc", "#f6f2f8")
LIGHT = (PAL["raccoon"]["light"], PAL["raccoon"]["light_shade"], "#fffaf4")
MASK = ("#7e6aa0", "#5e4e80", None)  # tinted to half by the panel: the raccoon's dark mask
EAR_INSIDE = ("#f0c4b4", "#d8a090", None)
PAD = OL + 4


def smooth(points, closed=True):
    """A smooth path through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    d = [f"M{points[0][0]:.1f} {points[0][1]:.1f}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}")
    return "".join(d) + ("Z" if closed else "")


def rotated(points, centre, degrees):
    a = math.radians(degrees)
    cx, cy = centre
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a),
             cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a)) for x, y in points]


def ellipse_pts(cx, cy, rx, ry, n=12, rot=0.0):
    pts = [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]
    return rotated(pts, (cx, cy), rot)


HEAD_TILT = -12
TAIL = [(40, 345), (250, 335), (370, 262), (405, 120), (410, -10), (430, -150), (418, -238), (375, -268),
        (332, -238), (297, -150), (262, -10), (215, 120), (170, 228), (40, 258)]


def head_outline(cx, cy):
    pts = [(0, -160), (110, -145), (178, -85), (210, -5), (226, 56), (176, 84), (110, 136), (0, 166),
           (-110, 136), (-176, 84), (-226, 56), (-210, -5), (-178, -85), (-110, -145)]
    return rotated([(cx + x, cy + y) for x, y in pts], (cx, cy), HEAD_TILT)


def ear(pos, head, width=58, out=62, back=48):
    dx, dy = pos[0] - head[0], pos[1] - head[1]
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    px, py = -uy, ux
    tip = (pos[0] + ux * out, pos[1] + uy * out)
    b1 = (pos[0] - ux * back + px * width, pos[1] - uy * back + py * width)
    b2 = (pos[0] - ux * back - px * width, pos[1] - uy * back - py * width)
    m1 = (pos[0] + ux * out * 0.3 + px * width * 0.85, pos[1] + uy * out * 0.3 + py * width * 0.85)
    m2 = (pos[0] + ux * out * 0.3 - px * width * 0.85, pos[1] + uy * out * 0.3 - py * width * 0.85)
    return [tip, m1, b1, b2, m2]


def limb(a, b, ra, rb):
    """A rounded limb from a to b, ra and rb thick at its ends."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy)
    px, py = -dy / L, dx / L
    ang = math.degrees(math.atan2(dy, dx))
    d = (f"M{a[0] + px * ra:.1f} {a[1] + py * ra:.1f}L{b[0] + px * rb:.1f} {b[1] + py * rb:.1f}"
         f"A{rb} {rb} 0 0 0 {b[0] - px * rb:.1f} {b[1] - py * rb:.1f}"
         f"L{a[0] - px * ra:.1f} {a[1] - py * ra:.1f}A{ra} {ra} 0 0 0 {a[0] + px * ra:.1f} {a[1] + py * ra:.1f}Z")
    pts = [(a[0] + px * ra, a[1] + py * ra), (a[0] - px * ra, a[1] - py * ra), (b[0] + px * rb, b[1] + py * rb),
           (b[0] - px * rb, b[1] - py * rb), (a[0] - ra, a[1] - ra), (a[0] + ra, a[1] + ra),
           (b[0] - rb, b[1] - rb), (b[0] + rb, b[1] + rb)]
    del ang
    return d, pts


class Part:
    """One picture: shapes in figure units, written as the box round them centred on `pos`."""

    def __init__(self, pos):
        self.pos = pos
        self.items = []  # (kind, payload)
        self.points = []

    def shape(self, d, pts, colours, outline=OL, depth=14, clip=None):
        self.items.append(("shape", (d, colours, outline, depth, clip)))
        self.points.extend(pts)

    def raw(self, svg, pts=()):
        self.items.append(("raw", svg))
        self.points.extend(pts)

    def doc(self):
        px, py = self.pos
        hx = max(abs(x - px) for x, _ in self.points) + PAD
        hy = max(abs(y - py) for _, y in self.points) + PAD
        w, h = math.ceil(2 * hx), math.ceil(2 * hy)
        doc = Doc(w, h)
        doc.add(f'<g transform="translate({w / 2 - px:.2f} {h / 2 - py:.2f})">')
        for kind, payload in self.items:
            if kind == "raw":
                doc.add(payload)
                continue
            d, colours, outline, depth, clip = payload
            fill, shade, highlight = colours
            body = doc.shape(d, fill, shade, highlight, outline=outline, depth=depth, sliver=5)
            if clip:
                cid = doc.uid("k")
                doc.define(f'<clipPath id="{cid}"><path d="{clip}"/></clipPath>')
                body = f'<g clip-path="url(#{cid})">{body}</g>'
            doc.add(body)
        doc.add("</g>")
        return doc


def read_parts(header):
    with open(header, encoding="utf-8") as f:
        text = f.read()
    parts = {}
    for m in re.finditer(r'\{"(\w+\.png)",\s*([-0-9.]+)f?,\s*([-0-9.]+)f?', text):
        parts[m.group(1)] = (float(m.group(2)), float(m.group(3)))
    if len(parts) != 23:
        sys.exit(f"make_painting.py: {header}: found {len(parts)} parts, not 23")
    return parts


def band(cx, cy, half_w, top, bottom, bulge):
    """A lens-shaped band across the tail: `bulge` thicker in the middle than at its ends."""
    pts = [(cx - half_w, cy - top), (cx, cy - top - bulge), (cx + half_w, cy - top),
           (cx + half_w, cy + bottom), (cx, cy + bottom + bulge), (cx - half_w, cy + bottom)]
    d = (f"M{pts[0][0]} {pts[0][1]}Q{cx} {cy - top - 2 * bulge} {pts[2][0]} {pts[2][1]}"
         f"L{pts[3][0]} {pts[3][1]}Q{cx} {cy + bottom + 2 * bulge} {pts[5][0]} {pts[5][1]}Z")
    return d, pts


def figure(P):
    parts = {}
    tail_d = smooth(TAIL)

    tail = Part(P["ogon.png"])
    tail.shape(tail_d, TAIL, FUR, depth=22)
    # a few strands of fur
    for (x1, y1), (x2, y2) in (((300, 200), (340, 160)), ((330, 40), (360, 10)), ((350, -90), (380, -120))):
        tail.raw(f'<path d="M{x1} {y1}Q{(x1 + x2) / 2 + 12} {(y1 + y2) / 2} {x2} {y2}" fill="none" '
                 f'stroke="{FUR[1]}" stroke-width="6" stroke-linecap="round"/>')
    parts["ogon.png"] = tail

    # The stripes lie across the tail and end at its edges; the box round each is its band.
    for name, half_w, top, bottom, bulge in (("pasek_dolny.png", 110, 26, 26, 16),
                                             ("pasek_srodkowy.png", 95, 30, 30, 6),
                                             ("pasek_gorny.png", 80, 48, 48, 4)):
        cx, cy = P[name]
        d, pts = band(cx, cy, half_w, top, bottom, bulge)
        p = Part((cx, cy))
        p.shape(d, [(x, y) for x, y in pts], BLANK, depth=12, clip=tail_d)
        # the tail's own outline over the stripe's ends
        p.raw(f'<path d="{tail_d}" fill="none" stroke="{OUT}" stroke-width="{OL}" '
              f'clip-path="url(#band_{name[:-4]})"/>')
        p.items.insert(0, ("raw", f'<clipPath id="band_{name[:-4]}"><path d="{d}"/></clipPath>'))
        parts[name] = p

    tx, ty = P["tulow.png"]
    torso_pts = [(tx, ty - 232), (tx + 100, ty - 215), (tx + 158, ty - 80), (tx + 172, ty + 90),
                 (tx + 140, ty + 205), (tx, ty + 230), (tx - 140, ty + 205), (tx - 172, ty + 90),
                 (tx - 158, ty - 80), (tx - 100, ty - 215)]
    torso = Part((tx, ty))
    torso.shape(smooth(torso_pts), torso_pts, FUR, depth=24)
    parts["tulow.png"] = torso

    bx, by = P["brzuch.png"]
    belly_pts = ellipse_pts(bx, by, 92, 132, 12, -4)
    belly = Part((bx, by))
    belly.shape(smooth(belly_pts), belly_pts, LIGHT, outline=0, depth=12)
    parts["brzuch.png"] = belly

    for name in ("lewa_stopa.png", "prawa_stopa.png"):
        fx, fy = P[name]
        pts = [(fx - 95, fy + 8), (fx - 80, fy - 26), (fx - 20, fy - 36), (fx + 50, fy - 32), (fx + 95, fy - 4),
               (fx + 88, fy + 28), (fx, fy + 36), (fx - 70, fy + 32)]
        foot = Part((fx, fy))
        foot.shape(smooth(pts), pts, BLANK, depth=12)
        for k in (-1, 0, 1):
            foot.raw(f'<path d="M{fx + 30 + k * 22} {fy - 30}L{fx + 36 + k * 24} {fy - 8}" stroke="{OUT}" '
                     f'stroke-width="4" stroke-linecap="round"/>')
        parts[name] = foot

    hx, hy = P["glowa.png"]
    head_pts = head_outline(hx, hy)
    head = Part((hx, hy))
    head.shape(smooth(head_pts), head_pts, FUR, depth=24)
    parts["glowa.png"] = head

    mx, my = P["maska.png"]
    mask_pts = rotated([(mx - 175, my + 10), (mx - 140, my - 40), (mx - 60, my - 48), (mx, my - 24),
                        (mx + 60, my - 48), (mx + 140, my - 40), (mx + 175, my + 10), (mx + 120, my + 58),
                        (mx + 50, my + 52), (mx, my + 24), (mx - 50, my + 52), (mx - 120, my + 58)],
                       (mx, my), HEAD_TILT)
    mask = Part((mx, my))
    mask.shape(smooth(mask_pts), mask_pts, MASK, outline=0, depth=10)
    parts["maska.png"] = mask

    zx, zy = P["pyszczek.png"]
    muzzle_pts = ellipse_pts(zx, zy, 88, 56, 12, HEAD_TILT)
    muzzle = Part((zx, zy))
    muzzle.shape(smooth(muzzle_pts), muzzle_pts, LIGHT, outline=5, depth=10)
    nose = rotated([(zx, zy - 22)], (zx, zy), HEAD_TILT)[0]
    muzzle.raw(f'<path d="{circle_d(nose[0], nose[1], 20)}" fill="{PAL["raccoon"]["mask"]}" stroke="{OUT}" '
               f'stroke-width="4"/><path d="{circle_d(nose[0] - 6, nose[1] - 7, 5)}" fill="#fffaf0" opacity="0.8"/>')
    mouth = rotated([(zx - 30, zy + 18), (zx, zy + 8), (zx + 30, zy + 18)], (zx, zy), HEAD_TILT)
    muzzle.raw(f'<path d="M{mouth[0][0]:.1f} {mouth[0][1]:.1f}Q{mouth[1][0]:.1f} {mouth[1][1] + 22:.1f} '
               f'{mouth[1][0]:.1f} {mouth[1][1]:.1f}Q{mouth[1][0]:.1f} {mouth[1][1] + 22:.1f} '
               f'{mouth[2][0]:.1f} {mouth[2][1]:.1f}" fill="none" stroke="{OUT}" stroke-width="5" '
               f'stroke-linecap="round"/>')
    parts["pyszczek.png"] = muzzle

    sx, sy = P["pasek_na_glowie.png"]
    stripe_pts = rotated([(sx, sy - 66), (sx + 28, sy - 40), (sx + 24, sy + 30), (sx + 12, sy + 64), (sx, sy + 70),
                          (sx - 12, sy + 64), (sx - 24, sy + 30), (sx - 28, sy - 40)], (sx, sy), HEAD_TILT)
    stripe = Part((sx, sy))
    stripe.shape(smooth(stripe_pts), stripe_pts, BLANK, outline=6, depth=8)
    parts["pasek_na_glowie.png"] = stripe

    for name, inside in (("lewe_ucho.png", "srodek_lewego_ucha.png"), ("prawe_ucho.png", "srodek_prawego_ucha.png")):
        e = ear(P[name], (hx, hy))
        p = Part(P[name])
        p.shape(smooth(e), e, BLANK, depth=10)
        parts[name] = p
        ie = ear(P[inside], (hx, hy), width=30, out=32, back=22)
        q = Part(P[inside])
        q.shape(smooth(ie), ie, EAR_INSIDE, outline=4, depth=6)
        parts[inside] = q

    ex, ey = P["oczy.png"]
    eyes = Part((ex, ey))
    for side in (-1, 1):
        cx, cy = rotated([(ex + side * 64, ey)], (ex, ey), HEAD_TILT)[0]
        eyes.raw(f'<path d="{circle_d(cx, cy, 27)}" fill="#fffaf0" stroke="{OUT}" stroke-width="5"/>'
                 f'<path d="{circle_d(cx + 5, cy + 2, 15)}" fill="{OUT}"/>'
                 f'<path d="{circle_d(cx - 1, cy - 5, 5)}" fill="#fffaf0"/>',
                 [(cx - 27, cy - 27), (cx + 27, cy + 27)])
    parts["oczy.png"] = eyes

    arms = {
        "ramie_lewe.png": ((-245, -8), (-340, -56), 34, 29),
        "przedramie_lewe.png": ((-336, -52), (-386, -136), 28, 24),
        "dlon_lewa.png": None,
        "ramie_prawe.png": ((60, -22), (124, -122), 34, 29),
        "przedramie_prawe.png": ((122, -118), (154, -204), 28, 24),
        "dlon_prawa.png": None,
    }
    for name, limb_def in arms.items():
        pos = P[name]
        p = Part(pos)
        if limb_def:
            a, b, ra, rb = limb_def
            d, pts = limb(a, b, ra, rb)
            p.shape(d, pts, BLANK, depth=10)
        else:
            cx, cy = pos
            # a paw with four fingers, held up
            palm = ellipse_pts(cx, cy + 4, 34, 30, 12)
            p.shape(smooth(palm), palm, BLANK, depth=8)
            for k, ang in enumerate((-60, -25, 10, 45)):
                fx = cx + 34 * math.sin(math.radians(ang))
                fy = cy - 30 * math.cos(math.radians(ang))
                fp = ellipse_pts(fx, fy, 10, 14, 8, ang)
                p.shape(smooth(fp), fp, BLANK, outline=5, depth=4)
        parts[name] = p
    return parts


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_painting.py Figure.h svg-dir resource-dir")
    header, svg_dir, res = sys.argv[1:]
    P = read_parts(header)
    pictures = {FOLDER + name: part.doc() for name, part in figure(P).items()}
    yes = Doc(160, 160)
    round_button(yes, "check", "ui_leaf", 0.5)
    pictures["images/UI/painting/yes.png"] = yes
    for out, doc in pictures.items():
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)


if __name__ == "__main__":
    main()
