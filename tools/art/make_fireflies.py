#!/usr/bin/env python3
"""Writes the first level's three firefly layers: for each, the SVG source of its texture (under
art/pictures, rasterised by the build) and its polygon sprite sheet (an XML property list under
assets, copied by the build).

Each firefly is a soft glow round a bright core. The sheet's one frame cuts the texture along
the glows: an octagon that holds each glow's circle, fanned into six triangles, so the mostly
empty texture costs only those triangles to draw. Glows never share pixels (their octagons keep
apart), because the layers are drawn with additive blending and an overlap would show as a
brighter seam. The frame covers the whole texture, so its "vertices" (frame pixels) and its
"verticesUV" (texture pixels) are the same numbers, and "size" is the texture's own size; its
vertex box is the whole texture (two unused corner vertices), so a layer keeps its glows in the
lower middle of its box.

The scenes show the layers at 0.42 units a px: the two back layers reach from a stage edge
(x = -W/2 or W/2) about halfway across, the front one is centred; all drift up and down by
60 units, so the glows keep to the band between the treetops and the ground.
Run by hand after a change; the SVGs and sheets are the committed sources.
"""
import math
import os
import random
from xml.sax.saxutils import escape

from svgkit import PAL, ROOT, Doc

FIREFLY = PAL["firefly"]
OCTAGON = 8
GROW = 1 / math.cos(math.pi / OCTAGON)   # an octagon of this circumradius holds a circle of radius 1

# name: (texture w, h, count, glow radius range px, seed, brightness)
LAYERS = {
    "s_tyl_prawa": (760, 700, 22, (11, 16), 31, 0.55),
    "s_tyl_lewa": (760, 700, 22, (11, 16), 32, 0.55),
    "s_przod": (1400, 720, 14, (20, 28), 33, 0.85),
}
FRAMES = {"s_tyl_prawa": "swietliki_tyl_prawa.png", "s_tyl_lewa": "swietliki_tyl_lewa.png", "s_przod": "swietliki_przod.png"}


def place(w, h, count, radii, seed):
    """Glow centres and radii, kept inside the texture and apart from each other, in the band
    from 30 % to 85 % of its height, thicker towards the lower part (the fireflies hang over the
    undergrowth, below the treetops)."""
    rnd = random.Random(seed)
    glows = []
    tries = 0
    while len(glows) < count and tries < 20000:
        tries += 1
        r = rnd.uniform(*radii)
        m = r * GROW + 2
        x = rnd.uniform(m, w - m)
        y = h * 0.85 - m - (h * 0.55 - m) * rnd.random() ** 1.3
        if all(math.hypot(x - gx, y - gy) > (r + gr) * GROW + 6 for gx, gy, gr in glows):
            glows.append((round(x, 1), round(y, 1), round(r, 1)))
    if len(glows) < count:
        raise RuntimeError(f"only {len(glows)} of {count} fireflies fit")
    return glows


def mesh(glows, w, h):
    """Octagon fans round every glow: vertex pairs (px) and triangle indices. The texture's two
    corners come first as vertices no triangle uses: a mesh sprite stands by the middle of its
    vertices' box, so they keep the glows where the texture has them instead of centring them."""
    verts, tris = [(0, 0), (w, h)], []
    for x, y, r in glows:
        base = len(verts)
        R = r * GROW + 1
        for k in range(OCTAGON):
            a = 2 * math.pi * (k + 0.5) / OCTAGON
            verts.append((round(x + R * math.cos(a), 1), round(y + R * math.sin(a), 1)))
        for k in range(1, OCTAGON - 1):
            tris.append((base, base + k, base + k + 1))
    return verts, tris


def texture_svg(w, h, glows, brightness):
    doc = Doc(w, h)
    glow = doc.radial([(0, FIREFLY["core"], brightness), (0.22, FIREFLY["glow"], 0.85 * brightness),
                       (0.55, FIREFLY["edge"], 0.3 * brightness), (1, FIREFLY["edge"], 0)])
    for x, y, r in glows:
        doc.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{glow}"/>')
        doc.add(f'<circle cx="{x}" cy="{y}" r="{max(1.5, r * 0.14):.1f}" fill="{FIREFLY["core"]}"/>')
    return doc


def plist(frame, texture, w, h, verts, tris):
    nums = lambda pairs: " ".join(f"{v:g}" for p in pairs for v in p)  # noqa: E731
    entry = {
        "aliases": "<array/>",
        "spriteOffset": "<string>{0,0}</string>",
        "spriteSize": f"<string>{{{w},{h}}}</string>",
        "spriteSourceSize": f"<string>{{{w},{h}}}</string>",
        "textureRect": f"<string>{{{{0,0}},{{{w},{h}}}}}</string>",
        "textureRotated": "<false/>",
        "triangles": f"<string>{nums(tris)}</string>",
        "vertices": f"<string>{nums(verts)}</string>",
        "verticesUV": f"<string>{nums(verts)}</string>",
    }
    body = "".join(f"\n\t\t\t\t<key>{k}</key>\n\t\t\t\t{v}" for k, v in entry.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n\t<dict>\n\t\t<key>frames</key>\n\t\t<dict>\n'
            f"\t\t\t<key>{escape(frame)}</key>\n\t\t\t<dict>{body}\n\t\t\t</dict>\n\t\t</dict>\n"
            "\t\t<key>metadata</key>\n\t\t<dict>\n\t\t\t<key>format</key>\n\t\t\t<integer>3</integer>\n"
            f"\t\t\t<key>size</key>\n\t\t\t<string>{{{w},{h}}}</string>\n"
            f"\t\t\t<key>textureFileName</key>\n\t\t\t<string>{escape(texture)}</string>\n\t\t</dict>\n\t</dict>\n</plist>\n")


def build(name, root=ROOT):
    """Writes one layer's texture source and sheet under root; returns (svg path, sheet path)."""
    w, h, count, radii, seed, brightness = LAYERS[name]
    glows = place(w, h, count, radii, seed)
    verts, tris = mesh(glows, w, h)
    svg_path = os.path.join(root, "art", "pictures", "images", "scene1", name + ".svg")
    sheet_path = os.path.join(root, "assets", "images", "scene1", name + ".plist")
    doc = texture_svg(w, h, glows, brightness)
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    os.makedirs(os.path.dirname(sheet_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{"".join(doc.defs)}</defs>\n' + "\n".join(doc.body) + "\n</svg>\n")
    with open(sheet_path, "w", encoding="utf-8") as f:
        f.write(plist(FRAMES[name], name + ".png", w, h, verts, tris))
    return svg_path, sheet_path


def main():
    for name in LAYERS:
        build(name)


if __name__ == "__main__":
    main()
