#!/usr/bin/env python3
"""Rasterises one SVG to the PNG or JPEG path the game loads, at the SVG's own width and height.

JPEG (for opaque backgrounds) goes through Debian's netpbm at quality 90.
"""
import os
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: raster.py source.svg output.(png|jpg)")
    src, out = sys.argv[1], sys.argv[2]
    rsvg = os.environ.get("RSVG_CONVERT", "rsvg-convert")
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    if out.endswith(".jpg"):
        with tempfile.TemporaryDirectory() as tmp:
            png = os.path.join(tmp, "page.png")
            subprocess.run([rsvg, "-b", "white", "-o", png, src], check=True)
            pnm = subprocess.run(["pngtopnm", "-mix", "-background", "white", png],
                                 check=True, capture_output=True).stdout
            jpg = subprocess.run(["pnmtojpeg", "--quality=90", "--optimize"], input=pnm,
                                 check=True, capture_output=True).stdout
            with open(out + ".tmp", "wb") as f:
                f.write(jpg)
    else:
        subprocess.run([rsvg, "-o", out + ".tmp", src], check=True)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
