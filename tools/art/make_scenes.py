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


def spruce(x, base, h, w):
    """A tall narrow fir: one jagged spire of drooping tiers."""
    n = 7
    left, right = [], []
    for i in range(1, n + 1):
        t = i / n
        y = base - h + h * 0.88 * t
        half = w / 2 * (0.15 + 0.85 * t)
        right.append(f"L{x + half:.1f} {y:.1f}L{x + half * 0.62:.1f} {y - h * 0.02:.1f}")
        left.insert(0, f"L{x - half * 0.62:.1f} {y - h * 0.02:.1f}L{x - half:.1f} {y:.1f}")
    trunk = f"M{x - w * 0.06:.1f} {base - h * 0.14:.1f}h{w * 0.12:.1f}V{base:.1f}h{-w * 0.12:.1f}Z"
    return f"M{x:.1f} {base - h:.1f}" + "".join(right) + "".join(left) + "Z" + trunk


def round_tree(x, base, h, w, rnd):
    """A broadleaf tree: a forked trunk plus a cluster of circles."""
    d = [f"M{x - w * 0.07:.1f} {base:.1f}C{x - w * 0.04:.1f} {base - h * 0.3:.1f} {x - w * 0.05:.1f} {base - h * 0.45:.1f} "
         f"{x - w * 0.16:.1f} {base - h * 0.6:.1f}L{x - w * 0.1:.1f} {base - h * 0.64:.1f}C{x - w * 0.02:.1f} {base - h * 0.55:.1f} "
         f"{x:.1f} {base - h * 0.5:.1f} {x + w * 0.02:.1f} {base - h * 0.6:.1f}L{x + w * 0.08:.1f} {base - h * 0.6:.1f}"
         f"C{x + w * 0.05:.1f} {base - h * 0.4:.1f} {x + w * 0.05:.1f} {base - h * 0.25:.1f} {x + w * 0.08:.1f} {base:.1f}Z"]
    cy = base - h * 0.62
    for dx, dy, r in ((0, -0.18, 0.36), (-0.28, 0.02, 0.26), (0.28, 0.02, 0.26), (-0.12, 0.12, 0.24), (0.14, 0.12, 0.24)):
        rr = r * w * (0.9 + 0.2 * rnd.random())
        d.append(circle_d(x + dx * w, cy + dy * h, rr))
    return "".join(d)


def oak(x, base, h, w, rnd):
    """A wide, low-crowned tree: a leaning trunk under a flat, lumpy canopy."""
    lean = rnd.uniform(-0.08, 0.08) * w
    d = [f"M{x - w * 0.08:.1f} {base:.1f}Q{x - w * 0.02 + lean:.1f} {base - h * 0.3:.1f} {x + lean - w * 0.05:.1f} {base - h * 0.58:.1f}"
         f"H{x + lean + w * 0.05:.1f}Q{x + w * 0.04 + lean:.1f} {base - h * 0.3:.1f} {x + w * 0.1:.1f} {base:.1f}Z"]
    cy = base - h * 0.66
    for i in range(7):
        t = i / 6
        cx = x + lean + (t - 0.5) * w * 0.9
        r = w * (0.16 + 0.08 * math.sin(t * math.pi)) * (0.9 + 0.2 * rnd.random())
        d.append(circle_d(cx, cy - h * 0.12 * math.sin(t * math.pi), r))
    d.append(rrect_d(x + lean - w * 0.42, cy - h * 0.05, w * 0.84, h * 0.14, h * 0.07))
    return "".join(d)


def pieces(d, fill, line, width=4):
    """A shape made of overlapping pieces with one outline round the whole, each piece its own
    path (pieces of opposite winding would cut holes into one another in a single path)."""
    subs = ["M" + p for p in d.split("M") if p.strip()]
    return ("".join(f'<path d="{p}" fill="{line}" stroke="{line}" stroke-width="{width * 2}" stroke-linejoin="round"/>' for p in subs)
            + "".join(f'<path d="{p}" fill="{fill}"/>' for p in subs))


def solid(d, fill, transform=""):
    """A flat shape of overlapping pieces, each piece its own path so none cuts a hole in another."""
    t = f' transform="{transform}"' if transform else ""
    return f'<g fill="{fill}"{t}>' + "".join(f'<path d="M{p}"/>' for p in d.split("M") if p.strip()) + "</g>"


def tree(kind, x, base, h, rnd):
    if kind == "pine":
        return pine(x, base, h, h * 0.5)
    if kind == "spruce":
        return spruce(x, base, h, h * 0.32)
    if kind == "round":
        return round_tree(x, base, h * 0.9, h * 0.62, rnd)
    return oak(x, base, h * 0.8, h * 0.8, rnd)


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


def cloud(cx, cy, s):
    """Cloud puffs; drawn as separate shapes inside one faded group so overlaps do not show."""
    parts = [circle_d(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in ((-62, 12, 38), (-10, -14, 54), (52, 4, 42))]
    parts.append(rrect_d(cx - 104 * s, cy + 4 * s, 200 * s, 46 * s, 23 * s))
    return parts


def fern(x, y, s, flip, colour):
    """A fern clump: three arching fronds of leaflets."""
    out = []
    for ang, L in ((-70, 90), (-40, 110), (-110, 80)):
        a = math.radians(ang if not flip else -180 - ang)
        ex, ey = x + math.cos(a) * L * s, y + math.sin(a) * L * s
        mx, my = x + math.cos(a) * L * s * 0.5, y + math.sin(a) * L * s * 0.5 - 20 * s
        d = f"M{x:.1f} {y:.1f}Q{mx:.1f} {my:.1f} {ex:.1f} {ey:.1f}"
        out.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{5 * s:.1f}" stroke-linecap="round"/>')
        for k in range(1, 7):
            t = k / 7
            px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * ex
            py = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * ey
            ll = (1 - t * 0.6) * 24 * s
            for side in (-1, 1):
                b = a + side * 1.2
                qx, qy = px + math.cos(b) * ll, py + math.sin(b) * ll
                out.append(f'<path d="M{px:.1f} {py:.1f}Q{(px + qx) / 2 + 4 * s:.1f} {(py + qy) / 2 - 6 * s:.1f} {qx:.1f} {qy:.1f}" '
                           f'fill="none" stroke="{colour}" stroke-width="{7 * s:.1f}" stroke-linecap="round"/>')
    return "".join(out)


def grass(x, y, s, colour):
    d = (f"M{x - 20 * s:.1f} {y:.1f}Q{x - 14 * s:.1f} {y - 24 * s:.1f} {x - 28 * s:.1f} {y - 40 * s:.1f}"
         f"Q{x - 6 * s:.1f} {y - 24 * s:.1f} {x - 2 * s:.1f} {y - 52 * s:.1f}Q{x + 6 * s:.1f} {y - 24 * s:.1f} {x + 24 * s:.1f} {y - 42 * s:.1f}"
         f"Q{x + 14 * s:.1f} {y - 22 * s:.1f} {x + 20 * s:.1f} {y:.1f}Z")
    return f'<path d="{d}" fill="{colour}"/>'


def framing_trunk(doc, w, h, side, pal, rim):
    """A big trunk at the screen edge with bark lines, roots spreading on the ground and (left) a
    branch reaching in; a knot hole on the right one."""
    x0 = 0 if side == 0 else w
    sg = 1 if side == 0 else -1
    g = h * 0.87
    d = (f"M{x0 - sg * 20} -10L{x0 + sg * w * 0.075:.0f} -10C{x0 + sg * w * 0.062:.0f} {h * 0.4:.0f} "
         f"{x0 + sg * w * 0.066:.0f} {h * 0.7:.0f} {x0 + sg * w * 0.1:.0f} {g - 30:.0f}"
         f"C{x0 + sg * w * 0.12:.0f} {g - 6:.0f} {x0 + sg * w * 0.16:.0f} {g + 4:.0f} {x0 + sg * w * 0.19:.0f} {g + 8:.0f}"
         f"C{x0 + sg * w * 0.15:.0f} {g + 16:.0f} {x0 + sg * w * 0.12:.0f} {g + 20:.0f} {x0 + sg * w * 0.115:.0f} {g + 40:.0f}"
         f"L{x0 + sg * w * 0.12:.0f} {h + 10}"
         f"L{x0 - sg * 20} {h + 10}Z")
    doc.add(f'<path d="{d}" fill="{pal["trunk"]}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    # lit edge towards the light (left trunk's inner edge faces away; keep a thin rim on both)
    for k, (y0, y1, dx) in enumerate(((80, 330, 0.035), (420, 620, 0.045), (260, 520, 0.02), (700, 900, 0.05))):
        doc.add(f'<path d="M{x0 + sg * w * dx:.0f} {y0}Q{x0 + sg * (w * dx + 10):.0f} {(y0 + y1) / 2:.0f} {x0 + sg * w * dx:.0f} {y1}" '
                f'fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round" opacity="0.45"/>')
    doc.add(f'<path d="M{x0 + sg * w * 0.066:.0f} 40C{x0 + sg * w * 0.056:.0f} {h * 0.4:.0f} {x0 + sg * w * 0.06:.0f} {h * 0.65:.0f} '
            f'{x0 + sg * w * 0.09:.0f} {g - 36:.0f}" fill="none" stroke="{rim}" stroke-width="6" stroke-linecap="round" opacity="0.5"/>')
    if side == 0:
        bx, by = w * 0.065, h * 0.3
        br = (f"M{bx - 10:.0f} {by:.0f}C{bx + 60:.0f} {by - 20:.0f} {bx + 130:.0f} {by - 50:.0f} {bx + 190:.0f} {by - 80:.0f}"
              f"L{bx + 196:.0f} {by - 62:.0f}C{bx + 130:.0f} {by - 20:.0f} {bx + 60:.0f} {by + 14:.0f} {bx - 10:.0f} {by + 26:.0f}Z")
        doc.add(f'<path d="{br}" fill="{pal["trunk"]}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
        leaves = "".join(circle_d(bx + 190 + dx, by - 90 + dy, r) for dx, dy, r in ((0, 0, 52), (60, 16, 44), (-40, 24, 38), (26, 42, 40)))
        doc.add(pieces(leaves, pal["near"], OUT))
    else:
        doc.add(f'<ellipse cx="{w - w * 0.036:.0f}" cy="{h * 0.46:.0f}" rx="24" ry="40" fill="{OUT}" opacity="0.85"/>')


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
        # moon lit from its own upper left: a shade crescent to the lower right, two craters
        mr = h * 0.075
        cid = doc.uid("moon")
        doc.define(f'<clipPath id="{cid}"><circle cx="{lx}" cy="{ly}" r="{mr}"/></clipPath>')
        doc.add(f'<circle cx="{lx}" cy="{ly}" r="{mr}" fill="{pal["moon"]}"/>'
                f'<g clip-path="url(#{cid})"><circle cx="{lx - mr * 0.25}" cy="{ly - mr * 0.25}" r="{mr * 1.02}" fill="none" '
                f'stroke="#e6d79a" stroke-width="{mr * 0.35}"/></g>'
                f'<circle cx="{lx - mr * 0.3}" cy="{ly - mr * 0.2}" r="{mr * 0.16}" fill="#ecdfa6"/>'
                f'<circle cx="{lx + mr * 0.25}" cy="{ly + mr * 0.35}" r="{mr * 0.1}" fill="#ecdfa6"/>')
    else:
        doc.add(f'<circle cx="{lx}" cy="{ly}" r="{h * 0.07}" fill="{pal["sun"]}"/>')
    for cx, cy, s in ((w * 0.62, h * 0.14, 1.0), (w * 0.86, h * 0.26, 0.7), (w * 0.4, h * 0.3, 0.8)):
        col = pal["cloud"]
        doc.add(f'<g opacity="{0.7 if night else 0.9}" fill="{col}">'
                + "".join(f'<path d="{p}"/>' for p in cloud(cx, cy, s)) + "</g>")
    kinds = ["pine", "spruce", "round", "oak"]
    # far: hills with a fringe of small trees, no outline
    far_trees = []
    x = -20
    while x < w + 40:
        hh = h * rnd.uniform(0.1, 0.16)
        far_trees.append(tree(rnd.choice(kinds), x, h * 0.62, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.6)
    doc.add(solid("".join(far_trees) + hills(w, h * 0.66, h * 0.16, seed), pal["far"]))
    # mid: every kind, a rim colour on the lit side, no outline
    mid = []
    x = -40
    i = 0
    while x < w + 80:
        hh = h * rnd.uniform(0.26, 0.42)
        mid.append(tree(kinds[(i + rnd.randint(0, 1)) % 4], x, h * 0.8, hh, rnd))
        x += hh * rnd.uniform(0.3, 0.5)
        i += 1
    mid_d = "".join(mid)
    doc.add(solid(mid_d, pal["mid_rim"], "translate(-6 -5)"))
    doc.add(solid(mid_d, pal["mid"]))
    # near: hand-placed, one of each kind and a spare, outlined in a dark tint of the layer
    near = [("round", w * 0.2, 0.58), ("spruce", w * 0.4, 0.62), ("oak", w * 0.62, 0.5), ("pine", w * 0.8, 0.6)]
    for kind, x, hf in near:
        doc.add(pieces(tree(kind, x, h * 0.87, h * hf, rnd), pal["near"], pal["near_line"]))
    # ground: a lit top band with a rim, then the dark soil with stones
    ground = hills(w, h * 0.86, h * 0.03, seed + 1, 8)
    doc.add(f'<path d="{ground}" fill="{pal["ground"]}" stroke="{pal["near_line"]}" stroke-width="4"/>')
    doc.add(f'<path d="{ground}" fill="none" stroke="{pal["ground_rim"]}" stroke-width="6" transform="translate(0 6)" opacity="0.8"/>')
    doc.add(f'<path d="M0 {h * 0.905}Q{w * 0.3} {h * 0.895} {w * 0.5} {h * 0.905}T{w} {h * 0.9}V{h}H0Z" fill="{pal["soil"]}"/>')
    for sx, sy, rx in ((0.3, 0.95, 34), (0.52, 0.97, 22), (0.7, 0.94, 30), (0.9, 0.975, 18), (0.16, 0.985, 20)):
        doc.add(f'<ellipse cx="{w * sx:.0f}" cy="{h * sy:.0f}" rx="{rx}" ry="{rx * 0.45:.0f}" fill="{pal["stone"]}"/>')
    for side in (0, 1):
        framing_trunk(doc, w, h, side, pal, pal["ground_rim"])
    # ferns and grass hand-placed along the ground; mushrooms as the warm accent
    for x, s, flip in ((0.27, 1.0, False), (0.47, 0.8, True), (0.58, 1.1, False), (0.77, 0.9, True)):
        doc.add(fern(w * x, h * 0.875, s * 1.3, flip, pal["fern"]))
    for x in (0.13, 0.24, 0.34, 0.43, 0.52, 0.66, 0.72, 0.84, 0.93):
        doc.add(grass(w * x + rnd.uniform(-15, 15), h * 0.88, rnd.uniform(0.7, 1.1), pal["fern"]))
    for x in (w * 0.16, w * 0.19, w * 0.74, w * 0.88):
        y = h * 0.875
        s = rnd.uniform(0.8, 1.2)
        doc.add(f'<path d="M{x - 6 * s} {y}V{y - 24 * s}H{x + 6 * s}V{y}Z" fill="#f6f0e3" stroke="{OUT}" stroke-width="4"/>'
                f'<path d="M{x - 26 * s} {y - 22 * s}A26 22 0 0 1 {x + 26 * s} {y - 22 * s}Z" fill="#d8453b" stroke="{OUT}" stroke-width="4"/>'
                f'<circle cx="{x - 9 * s}" cy="{y - 32 * s}" r="{4 * s}" fill="#fffaf0"/><circle cx="{x + 8 * s}" cy="{y - 28 * s}" r="{3 * s}" fill="#fffaf0"/>')


def backgrounds():
    doc = Doc(1800, 1200)
    forest(doc, 1800, 1200, PAL["day"], 7, night=False)
    doc.write("images/UI/menu/tlo.jpg.svg")
    doc = Doc(1800, 1200)
    forest(doc, 1800, 1200, PAL["night"], 11, night=True)
    doc.write("images/UI/menu/tlo2.jpg.svg")
    # the closing screen: the forest by day again, the hero's hat left on a stump in the middle
    doc = Doc(1800, 1200)
    forest(doc, 1800, 1200, PAL["day"], 23, night=False)
    wood = PAL["wood"]
    doc.add(soft_shadow(doc, 900, 1050, 150, 18, 0.35))
    doc.add(doc.shape("M790 1050C796 990 792 950 784 920H1016C1008 950 1004 990 1010 1050Z", wood["base"], wood["shade"],
                      wood["highlight"], outline=6, depth=16, sliver=6))
    doc.add(doc.shape("M780 922C780 900 840 890 900 890C960 890 1020 900 1020 922C1020 944 960 952 900 952C840 952 780 944 780 922Z",
                      PAL["cut_wood"]["base"], PAL["cut_wood"]["shade"], None, outline=6, depth=8))
    doc.add(f'<ellipse cx="900" cy="921" rx="60" ry="14" fill="none" stroke="{PAL["cut_wood"]["ring"]}" stroke-width="5"/>')
    doc.add(gnome_hat(doc, 900, 912, 1.0, -8))
    doc.write("images/demo/end.jpg.svg")


def gnome_hat(doc, x, y, s, tilt=-12):
    """A gnome's hat with its tip flopping to the right lit from the upper left."""
    hat = PAL["hat"]
    d = (f"M{-62 * s:.1f} 0C{-46 * s:.1f} {-70 * s:.1f} {-20 * s:.1f} {-150 * s:.1f} {24 * s:.1f} {-196 * s:.1f}"
         f"C{52 * s:.1f} {-222 * s:.1f} {92 * s:.1f} {-206 * s:.1f} {104 * s:.1f} {-176 * s:.1f}"
         f"C{84 * s:.1f} {-186 * s:.1f} {58 * s:.1f} {-178 * s:.1f} {46 * s:.1f} {-150 * s:.1f}"
         f"C{44 * s:.1f} {-100 * s:.1f} {54 * s:.1f} {-46 * s:.1f} {64 * s:.1f} 0Z")
    out = [doc.shape(d, hat["base"], hat["shade"], hat["highlight"], outline=9, depth=16 * s, sliver=7 * s,
                     transform=f"translate({x} {y}) rotate({tilt})")]
    return "".join(out)


def logo3():
    doc = Doc(1200, 460)
    # no ground shadow: the logo floats over the trees, its letters carry their own drop shadow
    size = fit_size("TIPTOE", 980, 300)
    doc.add(title_text(doc, "TIPTOE", 600, 340, size, fill=PAL["ui_amber"]["top"], outline=16, thicken=10))
    # a gnome hat perched on the first letter, leaves on the last
    doc.add(gnome_hat(doc, 232, 172, 0.7, -16))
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
    # main-menu corner buttons: shown at 0.1 over the dark framing trunks, so each sits on a light
    # plate with a plum rim that fills its picture; marks and names are plum on the plate
    doc = Doc(560, 400)
    badge_plate(doc)
    vellmora_mark(doc, 280, 178, 0.95, PAL["ui_plum"]["top"], OUT)
    doc.add(plate_name(doc, "VELLMORA", 280, 344, 440, 96))
    doc.write("images/vellmora_white_logo.svg")
    # partner logo, on the splash and as the menu's other corner button: a fern frond rising
    # from an open book
    doc = Doc(560, 400)
    badge_plate(doc)
    book = "M100 234Q190 200 280 232Q370 200 460 234V274Q370 242 280 274Q190 242 100 274Z"
    doc.add(doc.shape(book, "#fffaf0", PAL["paper"]["shade"], None, outline=12, depth=10))
    doc.add(f'<path d="M280 234V272" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>')
    doc.add(fern_frond(doc, (280, 228), (296, 150), (352, 74), 9))
    doc.add(plate_name(doc, "BRACKENFOLD", 280, 348, 440, 70))
    doc.write("images/brackenfold-logo.svg")


def badge_plate(doc):
    w, h = doc.w, doc.h
    paper = PAL["paper"]
    d = rrect_d(12, 12, w - 24, h - 24, 64)
    doc.add(doc.shape(d, paper["base"], paper["shade"], "#fffdf6", outline=16, depth=18, sliver=10))


def plate_name(doc, text, cx, baseline, max_width, size):
    return title_text(doc, text, cx, baseline, fit_size(text, max_width, size), fill=OUT, outline=0.01,
                      shadow=False, thicken=3)


def fern_frond(doc, p0, p1, p2, pairs):
    """One frond: a rachis along a quadratic curve with regular leaflet pairs shrinking to the tip.
    Outline pass first for the whole frond, then the fills, so the silhouette reads as one shape."""
    leaf = PAL["leaf"]

    def at(t):
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        return x, y, math.degrees(math.atan2(dy, dx))

    leaflets = []
    for i in range(pairs):
        t = 0.12 + 0.8 * i / (pairs - 1)
        x, y, ang = at(t)
        L = 78 * (1 - 0.72 * t)
        for side in (-1, 1):
            rot = ang + side * 58
            d = f"M0 0C{L * 0.3:.1f} {-L * 0.26:.1f} {L * 0.75:.1f} {-L * 0.22:.1f} {L:.1f} 0C{L * 0.75:.1f} {L * 0.22:.1f} {L * 0.3:.1f} {L * 0.26:.1f} 0 0Z"
            leaflets.append((d, f"translate({x:.1f} {y:.1f}) rotate({rot:.1f})", side))
    tx, ty, tang = at(1.0)
    tip = f"M0 -9C14 -8 26 -4 34 0C26 4 14 8 0 9Z"
    leaflets.append((tip, f"translate({tx:.1f} {ty:.1f}) rotate({tang:.1f})", 1))
    stem = f"M{p0[0]} {p0[1]}Q{p1[0]} {p1[1]} {p2[0]} {p2[1]}"
    out = [f'<path d="{stem}" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>']
    for d, t, _ in leaflets:
        out.append(f'<path d="{d}" transform="{t}" fill="{OUT}" stroke="{OUT}" stroke-width="14" stroke-linejoin="round"/>')
    for d, t, side in leaflets:
        # leaflets on the lower-right side of the rachis sit in shade, the others in light
        out.append(f'<path d="{d}" transform="{t}" fill="{leaf["base"] if side < 0 else leaf["shade"]}"/>')
    out.append(f'<path d="{stem}" fill="none" stroke="{leaf["shade"]}" stroke-width="8" stroke-linecap="round"/>')
    return "".join(out)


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
    wx, wy, wr = 410, 230, 150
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
    sx, sy = 740, 250
    doc.add(f'<rect x="{sx}" y="{sy}" width="400" height="22" fill="{PAL["wood"]["base"]}" stroke="{OUT}" stroke-width="4"/>')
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
    # skirting board along the wall's foot, lit on its top edge, and floor-board seams fanning out
    doc.add(f'<path d="M0 {h * 0.8}Q{w / 2} {h * 0.76} {w} {h * 0.8}" fill="none" stroke="{PAL["wood"]["shade"]}" stroke-width="14"/>'
            f'<path d="M0 {h * 0.8 - 7}Q{w / 2} {h * 0.76 - 7} {w} {h * 0.8 - 7}" fill="none" stroke="{PAL["wood"]["highlight"]}" stroke-width="3" opacity="0.5"/>')
    for i in range(-6, 7):
        x0, x1 = w / 2 + i * 110, w / 2 + i * 190
        doc.add(f'<path d="M{x0:.0f} {h * 0.79:.0f}L{x1:.0f} {h}" stroke="#3a2620" stroke-width="4" opacity="0.3"/>')
    doc.add(f'<ellipse cx="{w * 0.45}" cy="{h * 0.9}" rx="{w * 0.34}" ry="{h * 0.07}" fill="#8e3b5e" opacity="0.85"/>'
            f'<ellipse cx="{w * 0.45}" cy="{h * 0.9}" rx="{w * 0.3}" ry="{h * 0.05}" fill="none" stroke="#d8a03a" stroke-width="6" opacity="0.8"/>')
    doc.write("images/new_scene_intro/tlo.jpg.svg")
    # shade: a vignette over the visible screen
    doc = Doc(960, 640)
    vig = doc.radial([(0, OUT, 0), (0.6, OUT, 0.05), (1, OUT, 0.6)], r=0.75)
    doc.add(f'<rect width="960" height="640" fill="{vig}"/>')
    doc.write("images/new_scene_outro/cien.svg")


def saucer(doc, cx, cy, s):
    """The aliens' saucer seen a little from below: metal rim, glass dome, warm porthole lights."""
    metal, dark, light = "#b9c3d6", "#8490aa", "#e4ebf5"
    glass = doc.linear([(0, "#d8f6ff", 0.95), (1, "#7fc8e0", 0.85)])
    doc.add(doc.shape(f"M{cx - 70 * s} {cy - 4 * s}C{cx - 66 * s} {cy - 64 * s} {cx + 66 * s} {cy - 64 * s} "
                      f"{cx + 70 * s} {cy - 4 * s}Z", glass, None, None, outline=5))
    doc.add(f'<path d="M{cx - 40 * s} {cy - 34 * s}C{cx - 30 * s} {cy - 50 * s} {cx - 12 * s} {cy - 54 * s} {cx} {cy - 54 * s}" '
            f'fill="none" stroke="#ffffff" stroke-width="{7 * s}" stroke-linecap="round" opacity="0.7"/>')
    doc.add(doc.shape(f"M{cx - 150 * s} {cy + 6 * s}C{cx - 120 * s} {cy - 26 * s} {cx + 120 * s} {cy - 26 * s} "
                      f"{cx + 150 * s} {cy + 6 * s}C{cx + 120 * s} {cy + 44 * s} {cx - 120 * s} {cy + 44 * s} "
                      f"{cx - 150 * s} {cy + 6 * s}Z", metal, dark, light, outline=5, depth=12, sliver=5))
    doc.add(doc.shape(f"M{cx - 60 * s} {cy + 32 * s}C{cx - 40 * s} {cy + 58 * s} {cx + 40 * s} {cy + 58 * s} "
                      f"{cx + 60 * s} {cy + 32 * s}Z", dark, None, None, outline=5))
    for i in range(-3, 4):
        x = cx + i * 38 * s
        y = cy + 10 * s + abs(i) * -2 * s
        doc.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{14 * s:.1f}" fill="#ffd86a" opacity="0.35"/>'
                f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{7 * s:.1f}" fill="#fff2b0" stroke="{OUT}" stroke-width="3"/>')


def ending():
    """The ending: the night forest under the moon; the saucer is a picture of its own that the
    scene flies off towards the upper left."""
    doc = Doc(1800, 1200)
    forest(doc, 1800, 1200, PAL["night"], 31, night=True)
    doc.write("images/endScene/tlo.jpg.svg")
    doc = Doc(320, 170)
    saucer(doc, 160, 88, 1.0)
    doc.write("images/endScene/ufo.svg")


def main():
    ending()
    backgrounds()
    logo3()
    logos()
    intro_room()


if __name__ == "__main__":
    main()
