#!/usr/bin/env python3
"""Review aid: composes level 3's room from the built pictures, every object at its place and
scale (the window with its curtains, the mirrored scales, the hanging cage with the perched red
bird drawn from its part pictures, the chains, the links, the nail, the weights, the cups), with
the hidden ledges (pink) and a hero-sized box (70 units tall) on the sill where the hero enters.

usage: level3_preview.py resource-dir out.png [play|hung]
  play: the screen the player sees at the start (576 by 384 units round the camera), at 960 x 640
  hung: the whole room with the key cabinet open and the weight hung on the chain end
"""
import json
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagesize import image_size  # noqa: E402

S = 0.32
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEDGES = ((170, 95, 35), (25, 53, 205), (153, -28, 210), (-130, 5, 140))


def image(res, path, ax=0.5, ay=0.5, sx=1.0, sy=1.0, rot=0.0, x=0.0, y=0.0):
    """A picture with its anchor at (x, y) of the enclosing group (units), scaled and turned."""
    w, h = image_size(os.path.join(res, path))
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({rot}) scale({sx:.4f} {sy:.4f})">'
            f'<image xlink:href="{os.path.join(res, path)}" x="{-w * ax:.1f}" y="{-h * ay:.1f}" width="{w}" height="{h}"/></g>')


def group(x, y, body, sx=1.0, sy=1.0, rot=0.0):
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({rot}) scale({sx:.4f} {sy:.4f})">' + "".join(body) + "</g>"


def bird(res):
    """The perched bird from its part pictures in the setup pose: feet at the group origin, parts at
    their places in character space (art px), shown at art scale."""
    desc = json.load(open(os.path.join(ROOT, "art", "characters", "redbird_idle", "character.json")))
    parts_dir = os.path.join(ROOT, "art", "characters", desc.get("partsDir", "redbird_idle").replace("../", ""))
    out = []
    tmp = os.path.join(res, "_preview_parts")
    os.makedirs(tmp, exist_ok=True)
    for slot in desc["slots"]:
        p = desc["parts"][slot["attachment"]]
        png = os.path.join(tmp, slot["attachment"] + ".png")
        subprocess.run(["rsvg-convert", "-o", png, os.path.join(parts_dir, slot["attachment"] + ".svg")], check=True)
        out.append(f'<image xlink:href="{png}" x="{p["left"]}" y="{p["top"]}" width="{image_size(png)[0]}" height="{image_size(png)[1]}"/>')
    return group(0, 0, out, S, S)


def room(res, hung=False):
    W, H = 2000, 1200
    cx, cy = 0.0, 0.0
    s = S
    items = [image(res, "images/new_scene4/tlo.jpg", sx=s, sy=s)]
    # the window and what sits in it
    win = [image(res, "images/new_scene4/window/parapet.png", x=-25, y=205),
           image(res, "images/new_scene4/window/right_curtain.png", 0.36, 0.005, x=280, y=-260, rot=math.sin(1) * 1),
           image(res, "images/new_scene4/window/rama.png", x=-150, y=-35),
           image(res, "images/new_scene4/window/left_curtain.png", 0.56, 0.024, x=-280, y=-245, rot=math.sin(2) * 1)]
    items.append(group(cx - 133, cy - 54, win, s, s))
    # the bird in the cage, then the cage over it
    cage_x, cage_y = cx - 20, cy - 90
    items.append(group(cage_x, cage_y + 30, [bird(res)]))
    items.append(group(cage_x, cage_y, [image(res, "images/new_scene4/przod_klatki.png", sx=0.32, sy=0.32, x=-1, y=8),
                                        image(res, "images/new_scene4/drzwiczki_klatki.png", sx=0.32, sy=0.32, x=0, y=10),
                                        image(res, "images/new_scene4/klodka.png", sx=0.32, sy=0.32, x=10, y=26)]))
    # chains: the left from the cage's top to its pulley, the right from the chain end to its pulley
    dock = (cx + 60, cy)
    top = (cage_x - 3, cage_y - 28)
    for a, p in ((top, (cx - 30, cy - 192)), (dock, (cx + 60, cy - 192))):
        dx, dy = p[0] - a[0], p[1] - a[1]
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        items.append(image(res, "images/chain.png", sx=0.5, sy=0.5, x=a[0] + 200 * ux, y=a[1] + 200 * uy,
                           rot=math.degrees(math.atan2(uy, ux)) - 90))
    for i in range(8):
        items.append(image(res, "images/ogniwo2.png", sx=0.5, sy=0.5, rot=90, x=dock[0], y=dock[1] + 3 + 5 * i))
    if hung:
        items.append(image(res, "images/new_scene4/odwaznik2.png", sx=s, sy=s, x=dock[0], y=dock[1]))
    items.append(image(res, "images/new_scene4/gwozdz2.png", 0.9, 0.5, s, s, 15, cx + 57.75, cy + 30))
    items.append(image(res, "images/new_scene4/kluczyk.png", sx=0.32, sy=0.32, x=cx + 186, y=cy - 89))
    if hung:
        # the cabinet open: its door squeezed to the hinge (the game moves the right corners 60 px left)
        w, _ = image_size(os.path.join(res, "images/new_scene4/drzwiczki_skrzynki.png"))
        items.append(image(res, "images/new_scene4/drzwiczki_skrzynki.png", 0.0, 0.5, 0.32 * (w - 60) / w, 0.32,
                           x=cx + 188 - w * 0.16, y=cy - 91))
    else:
        items.append(image(res, "images/new_scene4/drzwiczki_skrzynki.png", sx=0.32, sy=0.32, x=cx + 188, y=cy - 91))
    # the objects group
    scales = [image(res, "images/new_scene4/weight/" + f, x=x, y=y, rot=r) for f, x, y, r in
              (("wagaTop.png", -1, -80, 0), ("waga5.png", 0, 80.5, 0), ("waga4.png", 0, 0, 0), ("waga3.png", 0, -60, 14),
               ("waga1.png", -83, -14, 0), ("waga2.png", 80, 30, 0))]
    items.append(group(cx - 220, cy + 105, scales, -s, s))
    if not hung:
        items.append(image(res, "images/new_scene4/odwaznik.png", sx=s, sy=s, x=cx + 225, y=cy - 44))
    items.append(image(res, "images/new_scene4/stol.png", sx=s, sy=s, x=cx + 23, y=cy + 105))
    items.append(image(res, "images/new_scene4/doniczka.png", sx=s, sy=s, x=cx - 167, y=cy - 7.5))
    items.append(image(res, "images/new_scene4/filizanka4.png", sx=s, sy=s, x=cx + 90, y=cy + 42))
    items.append(image(res, "images/new_scene4/filizanka1.png", sx=s, sy=s, x=cx + 160, y=cy - 36))
    for dx, dy, w in LEDGES:
        items.append(f'<rect x="{dx - w / 2:.1f}" y="{dy - 2.5:.1f}" width="{w}" height="5" fill="#ff00aa" opacity="0.45"/>')
    # a stand-in for the hero in his colours (hat, face, beard, tunic, trousers) on the sill
    for y0, h, c in ((-69, 22, "#d8453b"), (-47, 12, "#f4b98e"), (-35, 10, "#f6f0e3"), (-25, 16, "#6fae4b"), (-9, 10, "#8a5a3c")):
        items.append(f'<rect x="-131" y="{y0}" width="20" height="{h}" fill="{c}" stroke="#2a1e33" stroke-width="1.5"/>')
    items.append(f'<rect x="-136" y="{-34 - 35:.1f}" width="30" height="70" fill="none" stroke="#ff00aa" stroke-width="1"/>')
    items.append(f'<rect x="-320" y="165" width="640" height="1" fill="#ff00aa" opacity="0.6"/>')
    k = 1 / S
    return W, H, [group(W / 2, H / 2, items, k, k)]


def main():
    res, dest = os.path.abspath(sys.argv[1]), sys.argv[2]
    play = len(sys.argv) > 3 and sys.argv[3] == "play"
    W, H, body = room(res, len(sys.argv) > 3 and sys.argv[3] == "hung")
    inner = "".join(body)
    if play:
        # the camera on the hero at the start, clamped to the room: x from cx - 320 to cx + 256
        vw, vh = 576 / S, 384 / S
        x0 = W / 2 - 320 / S
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="960" height="640" '
               f'viewBox="{x0:.1f} {(H - vh) / 2:.1f} {vw:.1f} {vh:.1f}">' + inner +
               image(res, "images/new_scene4/ramka.png", sx=1.5, sy=1.5, x=x0 + vw / 2, y=H / 2) + "</svg>")
    else:
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">' + inner + "</svg>"
    with tempfile.NamedTemporaryFile("w", dir=res, suffix=".svg") as f:
        f.write(svg)
        f.flush()
        subprocess.run(["rsvg-convert", "-o", dest, f.name], check=True)


if __name__ == "__main__":
    main()
