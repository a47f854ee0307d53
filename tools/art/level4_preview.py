#!/usr/bin/env python3
"""Review aid: composes level 4's cloakroom from the built pictures, every picture at its place
and scale in the scene, with the hidden platforms (pink), the leg's climbing area and a
hero-sized box (70 units tall) on the floor, so the art can be checked against the play.

usage: level4_preview.py resource-dir out.png [room|open|cloud] [width px, e.g. 1229 for play size]
  room:  the room as the level starts (tails peeking from pockets 1 and 3, the cat in its cage);
  open:  the suitcase and the cage open, pockets 1 to 3 plugged, the gecko's body out;
  cloud: the fight cloud at the cage.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagesize import image_size  # noqa: E402

S = 0.32
W, H = 1920, 1200
F = "images/new_scene5/"
POCKETS = ((-122, 75), (-77, 75), (-37, 75), (5, 73))
PLATFORMS = ((155, -3, 200), (-255, -28, 100), (175, -63, 150))
CLOCK = [("zegar/sznurek1.png", 10, 30, (0.28, 0), 3), ("zegar/sznurek2.png", -20, 50, (0.28, 0), -4),
         ("zegar/zegar.png", 0, 0, (0.5, 0.5), 0), ("zegar/wskazowka2.png", -10, 15, (0.5, 0.9), 100),
         ("zegar/wskazowka1.png", -10, 15, (0.29, 0.79), 200 / 12 - 30)]


def picture(res, path, x, y, sx, sy, rot=0.0, anchor=(0.5, 0.5), alpha=1.0):
    """A picture placed in units from the content centre, scaled sx, sy (units a px)."""
    w, h = image_size(os.path.join(res, path))
    k = 1 / S
    return (f'<g transform="translate({W / 2 + x * k:.1f} {H / 2 + y * k:.1f}) rotate({rot:.1f}) scale({sx * k:.4f} {sy * k:.4f})" '
            f'opacity="{alpha}"><image xlink:href="{os.path.join(res, path)}" x="{-w * anchor[0]:.1f}" y="{-h * anchor[1]:.1f}" '
            f'width="{w}" height="{h}"/></g>')


def atlas_cat(res, x, y, scale):
    """The cat skeleton's setup pose is not drawn here; a box shows where it stands."""
    k = 1 / S
    return (f'<rect x="{W / 2 + (x - 30) * k:.1f}" y="{H / 2 + (y - 48) * k:.1f}" width="{60 * k:.1f}" height="{48 * k:.1f}" '
            f'fill="none" stroke="#00aaff" stroke-width="3"/>')


def room(res, state):
    s = S
    out = [picture(res, F + "tlo.jpg", 0, 0, s, s)]
    for dx, dy, w in PLATFORMS[2:]:
        out.append(f'<rect x="{W / 2 + (dx - w / 2) / S:.1f}" y="{H / 2 + (dy - 2.5) / S:.1f}" width="{w / S:.1f}" '
                   f'height="{5 / S:.1f}" fill="#ff00aa" opacity="0.5"/>')
    if state != "open":
        out.append(picture(res, F + "puszka.png", 100, -15, s, s))
    for dx, dy, w in PLATFORMS[:2]:
        out.append(f'<rect x="{W / 2 + (dx - w / 2) / S:.1f}" y="{H / 2 + (dy - 2.5) / S:.1f}" width="{w / S:.1f}" '
                   f'height="{5 / S:.1f}" fill="#ff00aa" opacity="0.5"/>')
    out.append(picture(res, F + "probowka1.png", 90, 122, 0.3, 0.3, anchor=(0.35, 0.5)))
    cage = "klatka_otwarta.png" if state == "open" else "klatka_bez_drzwi.png"
    out.append(picture(res, F + cage, 205 if state == "open" else 180, 100, s, s))
    out.append(atlas_cat(res, 145, 133, 0.112))
    if state != "open":
        out.append(picture(res, F + "drzwiczki.png", 185, 106, s, s))
    for path, x, y, anchor, rot in CLOCK:
        out.append(picture(res, F + path, -120 + x * s, -95 + y * s, s, s, rot, anchor))
    out.append(picture(res, F + "kapelusz.png", 218, -76, s, s))
    out.append(picture(res, F + "kapelusz2.png", 210, -15, s, s))
    out.append(picture(res, F + "rekawiczki.png", 80, -2, s, s))
    out.append(picture(res, F + "buty.png", 90, 128, s, s))
    out.append(picture(res, F + "probowka2.png", 40, 120, 0.3, 0.3, anchor=(0.4, 0.5)))
    out.append(picture(res, F + "stojak_z_wieszakami.png", -62, 38, s, s))
    for n, (x, y) in enumerate(POCKETS, start=1):
        if state == "room" and n in (1, 3):
            out.append(picture(res, "images/Scene5/ogon.png", x, y, 0.4, 0.4))
        if state == "open" and n == 4:
            out.append(picture(res, "images/Scene5/jaszczurka.png", x, y, 0.012, 0.012))
    for n, (x, y) in enumerate(POCKETS, start=1):
        out.append(picture(res, F + f"kieszen{n}.png", x, y + 12, s, s))
    if state == "open":
        for n, c in ((1, 3), (2, 2), (3, 4)):
            x, y = POCKETS[n - 1]
            out.append(picture(res, F + f"kieszen{n}_{c}.png", x, y + 12, s, s))
    out.append(picture(res, F + "lewa_noga_stojaka.png", -166, 47, s, s))
    out.append(picture(res, F + "prawa_noga_stojaka.png", 47, 47, s, s))
    cx, cy = -190, 142
    if state == "open":
        out.append(picture(res, F + "walizka_otwarta.png", cx - 12, cy - 25, s, s))
        out.append(picture(res, F + "narzedzia.png", cx + 15, cy - 1, 0.55 * s, 0.55 * s))
    else:
        out.append(picture(res, F + "walizka.png", cx, cy, s, s))
    out.append(picture(res, F + "probowka3.png", 170, -74, 0.3, 0.3))
    if state == "cloud":
        out.append(fight_cloud(res, 170, 95, 0.4))
    # the right leg's climbing area and a hero on the floor beside the suitcase
    out.append(f'<rect x="{W / 2 + (47 - 7.5) / S:.1f}" y="{H / 2 + (30 - 105) / S:.1f}" width="{15 / S:.1f}" height="{210 / S:.1f}" '
               f'fill="none" stroke="#ff00aa" stroke-width="3"/>')
    out.append(f'<rect x="{W / 2 + (-100 - 15) / S:.1f}" y="{H / 2 + 95 / S:.1f}" width="{30 / S:.1f}" height="{70 / S:.1f}" '
               f'fill="none" stroke="#ff00aa" stroke-width="3"/>')
    out.append(picture(res, F + "ramka.png", 0, 0, s, s))
    return out


def fight_cloud(res, x, y, scale):
    out = [f'<g transform="translate({W / 2 + x / S:.1f} {H / 2 + y / S:.1f}) scale({scale / S:.4f}) translate({-W / 2} {-H / 2})">']
    out.append(picture(res, "images/Scene5/kot.png", 85 * S, 0, S, S, 90 + 40))
    out.append(picture(res, "images/Scene5/jaszczurka.png", -150 * S, 0, 0.04 * S, 0.04 * S, -90 + 40))
    out.append(picture(res, "images/Scene5/cloud1.png", 0, 0, S, S, 30, alpha=0.9))
    out.append(picture(res, "images/Scene5/cloud1.png", 0, 0, 0.75 * S, 0.75 * S, -50, alpha=0.9))
    out.append("</g>")
    return "".join(out)


def main():
    res, dest = os.path.abspath(sys.argv[1]), sys.argv[2]
    state = sys.argv[3] if len(sys.argv) > 3 else "room"
    size = ["-w", sys.argv[4]] if len(sys.argv) > 4 else []
    body = room(res, state)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">'
           + "".join(body) + "</svg>")
    # rsvg-convert loads only pictures at or below the SVG's own folder
    with tempfile.NamedTemporaryFile("w", dir=res, suffix=".svg") as f:
        f.write(svg)
        f.flush()
        subprocess.run(["rsvg-convert", *size, "-o", dest, f.name], check=True)


if __name__ == "__main__":
    main()
