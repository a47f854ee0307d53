#!/usr/bin/env python3
"""Review aid: lays built pictures out on one checkered page (PNG) to look at them together.

usage: contact_sheet.py out.png cell_px picture...
"""
import os
import subprocess
import sys

from imagesize import image_size


def main():
    out, cell, pics = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    cols = max(1, min(len(pics), 1400 // cell))
    rows = (len(pics) + cols - 1) // cols
    W, H = cols * cell, rows * cell
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">',
             '<defs><pattern id="k" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#8a9aa8"/><rect width="8" height="8" fill="#a8b4c0"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#a8b4c0"/></pattern></defs>',
             f'<rect width="{W}" height="{H}" fill="url(#k)"/>']
    for i, p in enumerate(pics):
        w, h = image_size(p)
        s = min(1.0, (cell - 8) / max(w, h))
        x = (i % cols) * cell + (cell - w * s) / 2
        y = (i // cols) * cell + (cell - h * s) / 2
        parts.append(f'<image x="{x:.1f}" y="{y:.1f}" width="{w * s:.1f}" height="{h * s:.1f}" '
                     f'xlink:href="file://{os.path.abspath(p)}"/>')
    parts.append("</svg>")
    # librsvg only loads pictures from the folder of the SVG and below it
    tmp = os.path.join(os.path.commonpath([os.path.dirname(os.path.abspath(p)) for p in pics]), ".contact_sheet.svg")
    with open(tmp, "w") as f:
        f.write("".join(parts))
    subprocess.run(["rsvg-convert", "--unlimited", "-o", out, tmp], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()
