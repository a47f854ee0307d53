#!/usr/bin/env python3
"""Review aid: lays the built HUD pictures out as the game places them, at play size (1200 px
high screen, 3.125 px per unit), on a night-forest colour: the noise meter at four levels, the
inventory pocket with items, the hint bar with inline icons and the thought bubble.

usage: hud_preview.py resource_dir out.png
"""
import base64
import os
import subprocess
import sys

from imagesize import image_size

K = 3.125  # px per unit at play size


def href(path):
    # rsvg only reads files below the page's own folder, so the pictures go in as data
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


class Page:
    def __init__(self, res):
        self.res = res
        self.parts = []

    def img(self, path, x, y, scale, ax=0.5, ay=0.5, clip_w=None, alpha=1.0):
        """Picture at (x, y) units with its anchor, shown at `scale` units per px."""
        full = os.path.join(self.res, path)
        w, h = image_size(full)
        W, H = w * scale * K, h * scale * K
        X, Y = x * K - ax * W, y * K - ay * H
        self.parts.append(f'<image x="{X:.1f}" y="{Y:.1f}" width="{W:.1f}" height="{H:.1f}" opacity="{alpha}" '
                          f'preserveAspectRatio="none" xlink:href="{href(full)}"/>')

    def bar(self, path, x, y, w, h, factor):
        """The meter's cropped quad: w x h units centred on (x, y), cut to `factor` of its width."""
        full = os.path.join(self.res, path)
        cid = f"c{len(self.parts)}"
        X, Y = (x - w / 2) * K, (y - h / 2) * K
        self.parts.append(f'<clipPath id="{cid}"><rect x="{X:.1f}" y="{Y:.1f}" width="{w * factor * K:.1f}" '
                          f'height="{h * K:.1f}"/></clipPath>'
                          f'<image clip-path="url(#{cid})" x="{X:.1f}" y="{Y:.1f}" width="{w * K:.1f}" '
                          f'height="{h * K:.1f}" preserveAspectRatio="none" xlink:href="{href(full)}"/>')


def meter(p, ox, oy, level):
    p.img("images/UI/noiseMeter/miernik.png", ox, oy + 10, 0.25)
    p.bar("images/UI/noiseMeter/parekZ.png", ox - 2, oy + 5, 152.75, 23.5, 0.036 + 0.9264 * level)
    p.img("images/UI/noiseMeter/koncZ.png", ox - 73 + 141.5 * level, oy + 5, 0.25)
    face = min(3, int(3 * level) + 1)
    p.img(f"images/UI/noiseMeter/{face}.png", ox + 105, oy + (8 if face == 1 else 2), 0.08)


def fitted(p, path, x, y, box):
    full = os.path.join(p.res, path)
    w, h = image_size(full)
    p.img(path, x, y, min(box / w, box / h))


def main():
    res, out = sys.argv[1], sys.argv[2]
    p = Page(res)
    W, H = 682, 384
    for i, lv in enumerate((0.0, 0.4, 0.75, 1.0)):
        meter(p, 170 + (i % 2) * 340, 24 + (i // 2) * 50, lv)
    items = ["images/UI/INV/" + n for n in (
        "klucz.png", "kijek.png", "probowka1.png", "probowka2.png", "probowka3.png", "odwaznk.png",
        "puszka.png", "otwieracz.png", "chrupki.png")]
    ix, iy = 25 + 30, 160  # inventory opened by 30 + 30 * (n - 2) + 10
    if os.path.exists(os.path.join(res, "images/UI/inventory/kieszen.png")):
        off = 30 * (len(items) - 1) + 10
        p.img("images/UI/inventory/kieszen.png", 25 + off - 152, iy, 0.26)
        for slot, path in enumerate(items):
            if not os.path.exists(os.path.join(res, path)):
                continue
            sx = 0 if slot == 0 else -30 * slot - 8
            box = 25 * (1.5 if slot == 0 else 1)
            fitted(p, path, 25 + off + 20 + sx, iy, box)
    bar = "images/UI/WDialog/parot_dialog.png"
    if os.path.exists(os.path.join(res, bar)):
        p.img(bar, W / 2, H, 0.25, ay=1)
        pen = W / 2 - 470 * 0.25
        for path, s in (("images/interfejs/left.png", 0.1), ("images/interfejs/right.png", 0.1),
                        ("images/interfejs/jump.png", 0.1), ("images/interfejs/action_unactive.png", 0.1),
                        ("images/UI/action/iconsBG/pickup.png", 0.145), ("images/UI/action/iconsBG/push.png", 0.145),
                        ("images/UI/action/iconsBG/use.png", 0.145), ("images/UI/action/iconsBG/climb.png", 0.145),
                        ("images/UI/INV/puszka.png", 0.025), ("images/UI/INV/otwieracz.png", 0.025)):
            if os.path.exists(os.path.join(res, path)):
                p.img(path, pen, H - 35 * 0.25, s, ax=0)
                pen += image_size(os.path.join(res, path))[0] * s + 6
    for k, path in enumerate(("images/interfejs/left.png", "images/interfejs/right.png",
                              "images/interfejs/jump.png", "images/interfejs/action_unactive.png")):
        if os.path.exists(os.path.join(res, path)):
            p.img(path, (45 + 70 * k) if k < 2 else (W - 185 + 70 * (k - 2)), 300, 0.3, alpha=0.5)
    bub = "images/UI/dialog/tlo2.png"
    if os.path.exists(os.path.join(res, bub)):
        bx, by = 430, 190
        p.img(bub, bx, by, 0.224)
        fitted(p, "images/UI/INV/klucz.png", bx - 40 * 0.224, by - 20 * 0.224, 120 * 0.224)
        p.img("images/UI/dialog/qm.png", bx + 75 * 0.224, by - 20 * 0.224, 0.224)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{W * K:.0f}" height="{H * K:.0f}"><rect width="100%" height="100%" fill="#24386a"/>'
           + "".join(p.parts) + "</svg>")
    tmp = out + ".svg"
    with open(tmp, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "--unlimited", "-o", out, tmp], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()
