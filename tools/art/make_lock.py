#!/usr/bin/env python3
"""Draws the suitcase lock's pictures from the lock's number in the game's C++ header.

    make_lock.py Combination.h svg-dir resource-dir drawn.json

The number is read from the header's `kCombination{d, d, d}` line, so the hat close-up that
shows it and the lock that checks it cannot disagree. Writes the SVG sources to svg-dir,
rasterises them into the resource folder at the paths the game loads, and records in
drawn.json the digits each picture shows and where (the tests read it back and compare the
pictures' pixels digit by digit):

  images/new_scene5/numerek.png        the hat close-up: a label sewn into the hat, the number
  images/new_scene5/case/numerki.png   the drum strip: 1 to 9 in nine equal cells, top down
  images/new_scene5/case/case.png      the suitcase close-up with its brass lock plate
  images/new_scene5/case/1.png .. 3.png  the digit windows behind the three drums
"""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUT, PAL, Doc, circle_d, font, rrect_d, soft_shadow  # noqa: E402
from ttfpath import text_path, text_width  # noqa: E402

RASTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "raster.py")

LEATHER = {"base": "#8e4f34", "shade": "#6c3626", "highlight": "#b06a44", "stitch": "#e8c89a"}
BRASS = {"base": "#e8bb45", "shade": "#b98a2a", "highlight": "#fbe08a", "dark": "#7a5a1e"}
IVORY = {"base": "#f7ecd2", "shade": "#d9c8a2", "edge": "#b8a47e"}
FELT = {"base": "#4a3d63", "shade": "#372c4c", "highlight": "#5e4f7a"}

# The strip: nine cells of CELL px; the drums show the left 0.457 of its width.
STRIP_W, CELL = 240, 100
STRIP_VISIBLE = 0.457
# The suitcase close-up and where the drums stand on it (its centre is the lock's origin).
CASE_W, CASE_H = 1300, 960
DRUM_X = (-110, 15, 140)
DRUM_Y = -115
DRUM_W, DRUM_H = 72 * 1.5, 138 * 1.391
FRAME_W, FRAME_H = 122, 240
STRIP_DIGIT = 74
HAT_DIGIT = 190


def read_combination(header):
    with open(header, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"kCombination\s*\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}", text)
    if not m:
        sys.exit(f"{header}: no kCombination{{d, d, d}} line")
    digits = [int(g) for g in m.groups()]
    if any(not 1 <= d <= 9 for d in digits):
        sys.exit(f"{header}: the lock's digits run from 1 to 9, not {digits}")
    return digits


def digit_path(ch, cx, cy, size):
    """Outline path of one digit centred on (cx, cy)."""
    f = font()
    # Comfortaa's figures stand about 0.7 em above the baseline.
    return text_path(f, ch, size, cx, cy + size * 0.35)


def digit_box(ch, cx, cy, size):
    """[left, top, right, bottom] in px of the digit digit_path draws (its outline points)."""
    f = font()
    gid = f.cmap.get(ord(ch), 0)
    sx = size / f.units
    pts = [(x, y) for contour in f.contours(gid) for x, y, _ in contour]
    pen = cx - text_width(f, ch, size) / 2
    base = cy + size * 0.35
    xs = [pen + x * sx for x, _ in pts]
    ys = [base - y * sx for _, y in pts]
    return [round(min(xs), 1), round(min(ys), 1), round(max(xs), 1), round(max(ys), 1)]


def strip():
    doc = Doc(STRIP_W, CELL * 9)
    shade = doc.linear([(0, IVORY["shade"]), (0.18, IVORY["base"]), (0.8, IVORY["base"]), (1, IVORY["shade"])],
                       x2=1, y2=0)
    # The gradient spans the part the drum window shows; the rest repeats its colour.
    vis = STRIP_W * STRIP_VISIBLE
    doc.add(f'<rect x="0" y="0" width="{STRIP_W}" height="{CELL * 9}" fill="{IVORY["base"]}"/>')
    doc.add(f'<rect x="0" y="0" width="{vis:.1f}" height="{CELL * 9}" fill="{shade}"/>')
    drawn, boxes = [], []
    for i in range(9):
        top = i * CELL
        doc.add(f'<rect x="0" y="{top}" width="{STRIP_W}" height="2" fill="{IVORY["edge"]}"/>')
        doc.add(f'<rect x="0" y="{top + CELL - 2}" width="{STRIP_W}" height="2" fill="{IVORY["edge"]}"/>')
        doc.add(f'<path d="{digit_path(str(i + 1), vis / 2, top + CELL / 2, STRIP_DIGIT)}" fill="{OUT}" '
                f'stroke="{OUT}" stroke-width="2" stroke-linejoin="round"/>')
        drawn.append(i + 1)
        boxes.append(digit_box(str(i + 1), vis / 2, top + CELL / 2, STRIP_DIGIT))
    return doc, drawn, boxes


def case():
    doc = Doc(CASE_W, CASE_H)
    cx, cy = CASE_W / 2, CASE_H / 2
    doc.add(soft_shadow(doc, cx, CASE_H - 40, CASE_W * 0.42, 26))
    body = rrect_d(40, 60, CASE_W - 80, CASE_H - 130, 70)
    doc.add(doc.shape(body, LEATHER["base"], LEATHER["shade"], LEATHER["highlight"], outline=9, depth=26, sliver=10))
    # stitching round the edge
    doc.add(f'<path d="{rrect_d(78, 98, CASE_W - 156, CASE_H - 206, 46)}" fill="none" stroke="{LEATHER["stitch"]}" '
            f'stroke-width="6" stroke-dasharray="22 16" stroke-linecap="round" opacity="0.8"/>')
    # a seam across the lid
    doc.add(f'<path d="M60 {cy + 150}H{CASE_W - 60}" stroke="{LEATHER["shade"]}" stroke-width="10"/>')
    # brass corner caps
    for x, y, sx, sy in ((40, 60, 1, 1), (CASE_W - 40, 60, -1, 1), (40, CASE_H - 70, 1, -1),
                         (CASE_W - 40, CASE_H - 70, -1, -1)):
        d = f"M{x} {y + sy * 150}V{y + sy * 60}Q{x} {y} {x + sx * 60} {y}H{x + sx * 150}L{x + sx * 150} {y + sy * 40}" \
            f"H{x + sx * 70}Q{x + sx * 40} {y + sy * 40} {x + sx * 40} {y + sy * 70}V{y + sy * 150}Z"
        doc.add(doc.shape(d, BRASS["base"], BRASS["shade"], None, outline=7, depth=8))
    # the lock plate round the three drums
    xs = [cx + x for x in DRUM_X]
    y0 = cy + DRUM_Y
    left, right = xs[0] - DRUM_W / 2 - 70, xs[2] + DRUM_W / 2 + 70
    top, bottom = y0 - DRUM_H / 2 - 60, y0 + DRUM_H / 2 + 60
    plate = rrect_d(left, top, right - left, bottom - top, 36)
    doc.add(doc.shape(plate, BRASS["base"], BRASS["shade"], BRASS["highlight"], outline=8, depth=16, sliver=7))
    for x, y in ((left + 30, top + 30), (right - 30, top + 30), (left + 30, bottom - 30), (right - 30, bottom - 30)):
        doc.add(doc.shape(circle_d(x, y, 11), BRASS["highlight"], BRASS["shade"], None, outline=4, depth=4))
    # the reading marks: the digit that counts is the one between them
    for x, s in ((left + 18, 1), (right - 18, -1)):
        d = f"M{x} {y0 - 22}L{x + s * 34} {y0}L{x} {y0 + 22}Z"
        doc.add(f'<path d="{d}" fill="{BRASS["dark"]}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    # the latch below the plate
    latch = rrect_d(cx - 70, bottom - 10, 140, 90, 24)
    doc.add(doc.shape(latch, BRASS["base"], BRASS["shade"], BRASS["highlight"], outline=7, depth=10, sliver=5))
    doc.add(f'<path d="{circle_d(cx, bottom + 30, 12)}M{cx - 6} {bottom + 36}h12l6 28h-24z" fill="{OUT}"/>')
    return doc


def frame(n):
    doc = Doc(FRAME_W, FRAME_H)
    outer = rrect_d(4, 4, FRAME_W - 8, FRAME_H - 8, 22)
    doc.add(doc.shape(outer, BRASS["shade"], BRASS["dark"], BRASS["highlight"], outline=6, depth=8, sliver=5))
    inner = rrect_d((FRAME_W - DRUM_W) / 2 - 4, (FRAME_H - DRUM_H) / 2 - 4, DRUM_W + 8, DRUM_H + 8, 10)
    doc.add(f'<path d="{inner}" fill="{FELT["shade"]}" stroke="{OUT}" stroke-width="4"/>')
    # n small punched dots under the window tell the drums apart
    y = FRAME_H - (FRAME_H - DRUM_H) / 4 - 2
    for i in range(n):
        x = FRAME_W / 2 + (i - (n - 1) / 2) * 16
        doc.add(f'<path d="{circle_d(x, y, 4)}" fill="{BRASS["dark"]}"/>')
    return doc


def hat_card(digits):
    doc = Doc(900, 600)
    w, h = doc.w, doc.h
    lining = rrect_d(10, 10, w - 20, h - 20, 60)
    doc.add(doc.shape(lining, FELT["base"], FELT["shade"], FELT["highlight"], outline=8, depth=40, sliver=12))
    # the sweatband's seam
    doc.add(f'<path d="M40 {h - 90}Q{w / 2} {h - 40} {w - 40} {h - 90}" fill="none" stroke="{FELT["shade"]}" '
            f'stroke-width="18" stroke-linecap="round"/>')
    # the sewn-in label
    lx, ly, lw, lh = 150, 110, 600, 360
    doc.add(soft_shadow(doc, w / 2, ly + lh + 10, lw * 0.45, 16, 0.35))
    label = rrect_d(lx, ly, lw, lh, 28)
    doc.add(doc.shape(label, PAL["paper"]["base"], PAL["paper"]["shade"], PAL["paper"]["highlight"], outline=6,
                      depth=14, sliver=6))
    doc.add(f'<path d="{rrect_d(lx + 18, ly + 18, lw - 36, lh - 36, 16)}" fill="none" stroke="#c0574a" '
            f'stroke-width="5" stroke-dasharray="16 12" stroke-linecap="round"/>')
    # a small suitcase above the number, so it reads as the suitcase's
    sx, sy = w / 2, ly + 78
    doc.add(f'<path d="{rrect_d(sx - 22, sy - 40, 44, 22, 8)}" fill="none" stroke="{OUT}" stroke-width="7"/>')
    doc.add(doc.shape(rrect_d(sx - 50, sy - 24, 100, 58, 12), LEATHER["base"], LEATHER["shade"], None, outline=5,
                      depth=8))
    doc.add(f'<rect x="{sx - 10}" y="{sy - 6}" width="20" height="14" rx="3" fill="{BRASS["base"]}" '
            f'stroke="{OUT}" stroke-width="3"/>')
    step = 150
    boxes = []
    for i, d in enumerate(digits):
        x = w / 2 + (i - 1) * step
        doc.add(f'<path d="{digit_path(str(d), x, ly + 240, HAT_DIGIT)}" fill="{OUT}" stroke="{OUT}" '
                f'stroke-width="4" stroke-linejoin="round"/>')
        boxes.append(digit_box(str(d), x, ly + 240, HAT_DIGIT))
    return doc, boxes


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: make_lock.py Combination.h svg-dir resource-dir drawn.json")
    header, svg_dir, res, drawn_path = sys.argv[1:]
    digits = read_combination(header)
    strip_doc, strip_digits, strip_boxes = strip()
    hat_doc, hat_boxes = hat_card(digits)
    pictures = {
        "images/new_scene5/numerek.png": hat_doc,
        "images/new_scene5/case/numerki.png": strip_doc,
        "images/new_scene5/case/case.png": case(),
    }
    for n in (1, 2, 3):
        pictures[f"images/new_scene5/case/{n}.png"] = frame(n)
    for out, doc in pictures.items():
        svg = doc.write(out[:-4] + ".svg", root=svg_dir)
        subprocess.run([sys.executable, RASTER, svg, os.path.join(res, out)], check=True)
    os.makedirs(os.path.dirname(drawn_path) or ".", exist_ok=True)
    with open(drawn_path + ".tmp", "w", encoding="utf-8") as f:
        # Each picture's digits and, in its pixels, the box round each digit's outline.
        json.dump({"numerek.png": digits, "numerek.png boxes": hat_boxes, "numerki.png": strip_digits,
                   "numerki.png boxes": strip_boxes, "cell": CELL}, f)
    os.replace(drawn_path + ".tmp", drawn_path)


if __name__ == "__main__":
    main()
