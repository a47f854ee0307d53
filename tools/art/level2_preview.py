#!/usr/bin/env python3
"""Review aid: composes level 2's stages from the built pictures, so the layers can be checked
together against the hidden platforms (pink) and a hero-sized box (70 units tall).

usage: level2_preview.py resource-dir out.png house|dusk|dark [shift]
  house: scene3's whole background (2000 x 1200 px) with every picture at its place, the chain
         sagging between the bird's start and the dock;
  dusk, dark: scene2's screen (480 x 320 units at 3.125 px a unit), the parallax layers moved by
         shift units of the hero's walk (each by its rate).
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagesize import image_size  # noqa: E402

S = 0.32
HOUSE = [("images/scene3/tlo.jpg", 0, 0, S, S), ("images/scene3/okno_prawe.png", 245.5, -107, S, S),
         ("images/scene3/okno_prawe_swiecace.png", 219.1, -104.2, S, S), ("images/scene3/sylwetka_profesora.png", 245, -103, S, S),
         ("images/scene3/okno_prawe_ramka.png", 245.5, -107, S, S), ("images/scene3/oknolewe.png", 126.56, -109, S, S),
         ("images/scene3/bluszcz.png", 67, -77, S, S), ("images/scene3/parapet1.png", 127, -67, S, S),
         ("images/scene3/parapet2.png", 233, -67, S, S), ("images/scene3/balkon.png", 142, -167, S, S),
         ("images/doktor_bez _tla.png", 210, 42, S / 3.7, S / 3.7), ("images/scene3/drzwi.png", 154.7, 30, -1.02 * S, S),
         ("images/scene3/drzwi.png", 218.3, 30, 1.02 * S, S), ("images/scene3/puk.png", 160, 29, S, S),
         ("images/scene3/puk.png", 213.5, 29, S, S), ("images/scene3/drzewo_do_wspinania.png", -120, -34, S, S)]
PLATFORMS = ((81, 110, 35), (81, 80, 35), (81, 50, 35), (183, 122, 160), (-120, -28, 40), (246, -72, 80), (126, -72, 80))


def picture(res, path, x, y, sx, sy, rot=0):
    w, h = image_size(os.path.join(res, path))
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({rot}) scale({sx:.4f} {sy:.4f})">'
            f'<image xlink:href="{os.path.join(res, path)}" x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}"/></g>')


def house(res):
    W, H = 2000, 1200
    out = []
    items = HOUSE + [("images/ogniwo.png", -135 + 5 * i, -200 + 60 * (1 - ((i - 20) / 20) ** 2), 0.5, 0.5) for i in range(40)]
    for p, dx, dy, sx, sy in items:
        out.append(picture(res, p, W / 2 + dx / S, H / 2 + dy / S, sx / S, sy / S))
    for dx, dy, w in PLATFORMS:
        out.append(f'<rect x="{W / 2 + (dx - w / 2) / S:.1f}" y="{H / 2 + (dy - 2.5) / S:.1f}" width="{w / S:.1f}" height="{5 / S:.1f}" '
                   f'fill="#ff00aa" opacity="0.5"/>')
    out.append(f'<rect x="{W / 2 - 65 / S:.1f}" y="{H / 2 + 90 / S:.1f}" width="{30 / S:.1f}" height="{70 / S:.1f}" fill="none" '
               f'stroke="#ff00aa" stroke-width="3"/>')
    return W, H, out


def forest(res, dark, shift):
    k = 1 / S
    out = []
    sky, trees, bush = (("images/new_scene2/tlo_2.jpg", "images/new_scene2/dc.png", "images/scene1/krzaki-32502.png") if dark else
                        ("images/new_scene2/tlo.jpg", "images/new_scene2/dz.png", "images/scene1/krzaki przod-85737.png"))

    def layer(path, rate, bottom=False):
        w, h = image_size(os.path.join(res, path))
        for m in (1, -1):
            x = 240 + (0 if m == 1 else w * S) - shift * rate
            y = 160 + 192 - h * S / 2 if bottom else 160
            out.append(picture(res, path, x * k, y * k, m, 1))

    layer(sky, 0.05)
    if not dark:
        out.append(picture(res, "images/scene1/kometa.png", 200 * k, 80 * k, 3 / S, 3 / S, 5))
    layer(trees, 0.2)
    if not dark:
        for p, x, y, m in (("1-5", -100, -90, -1), ("2-5", -40, -40, 1), ("3", 50, -55, 1)):
            out.append(picture(res, f"images/scene1/{p}.png", (240 + x - shift * 0.2) * k, (160 + y) * k, m * 0.4 / S, 0.4 / S))
    out.append(f'<rect x="{(140 - 15) * k:.1f}" y="{225 * k:.1f}" width="{30 * k:.1f}" height="{70 * k:.1f}" fill="none" '
               f'stroke="#ff00aa" stroke-width="3"/>')
    layer(bush, 0.5, bottom=True)
    return 1500, 1000, out


def main():
    res, dest, which = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    shift = float(sys.argv[4]) if len(sys.argv) > 4 else 0.0
    W, H, body = house(res) if which == "house" else forest(res, which == "dark", shift)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">'
           + "".join(body) + "</svg>")
    # rsvg-convert loads only pictures at or below the SVG's own folder
    with tempfile.NamedTemporaryFile("w", dir=res, suffix=".svg") as f:
        f.write(svg)
        f.flush()
        subprocess.run(["rsvg-convert", "-o", dest, f.name], check=True)


if __name__ == "__main__":
    main()
