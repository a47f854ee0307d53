#!/usr/bin/env python3
"""Review aid: composes the first level's stage from the built pictures as the follow camera
shows it (480 x 320 units, at art scale 3.125 px a unit), so the layers can be checked together.

usage: forest_preview.py resource-dir out.png [scene] [camera-x camera-y] [--scale k]
                         [--fox sleeper|runner [animation time]] [--branch degrees]
  scene: firstForest (log, stick, stone) or foxForest (branch and fox, posed from the built
  skeleton and its part SVGs under art/characters); default firstForest.
The still background stays centred, the world layer moves against the camera and the frame
moves at the rate that puts its edge on the screen edge at a bound. A plum mark shows the walk
line and small ticks the play spots.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagesize import image_size  # noqa: E402
from pose_preview import parts_folder, pose  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOXES = {"sleeper": ("lis-spiacy", -20, "idle-sleep3"), "runner": ("lisek-biegajacy", -35, "happy")}

S = 0.32
VIEW_W, VIEW_H = 480, 320


def main():
    args = sys.argv[1:]
    k = 1.0
    if "--scale" in args:
        i = args.index("--scale")
        k = float(args[i + 1])
        del args[i:i + 2]
    fox, fox_anim, fox_t, branch_rot = "sleeper", None, 0.0, 0.0
    if "--fox" in args:
        i = args.index("--fox")
        fox = args[i + 1]
        n = 2
        if len(args) > i + 3 and not args[i + 2].startswith("--"):
            fox_anim, fox_t = args[i + 2], float(args[i + 3])
            n = 4
        del args[i:i + n]
    if "--branch" in args:
        i = args.index("--branch")
        branch_rot = float(args[i + 1])
        del args[i:i + 2]
    res, out = args[0], args[1]
    scene = args[2] if len(args) > 2 else "firstForest"
    cam_x = float(args[3]) if len(args) > 3 else 0.0
    cam_y = float(args[4]) if len(args) > 4 else 0.0
    bg = os.path.join(res, "images/scene1/tlo.jpg")
    bw, bh = image_size(bg)
    W, H = bw * S, bh * S
    # the camera stays inside the bounds
    cam_x = max(-(W - VIEW_W) / 2, min((W - VIEW_W) / 2, cam_x))
    cam_y = max(-(H - VIEW_H) / 2, min((H - VIEW_H) / 2, cam_y))
    px = 1 / S * k
    ow, oh = VIEW_W * px, VIEW_H * px
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{ow:.0f}" height="{oh:.0f}">',
             f'<g transform="translate({ow / 2} {oh / 2}) scale({px})">']

    def image(path, x, y, scale, anchor=(0.5, 0.5), rotation=0.0):
        full = os.path.join(res, path)
        w, h = image_size(full)
        parts.append(f'<g transform="translate({x:.2f} {y:.2f}) rotate({rotation}) scale({scale})">'
                     f'<image x="{-w * anchor[0]:.1f}" y="{-h * anchor[1]:.1f}" width="{w}" height="{h}" '
                     f'xlink:href="file://{os.path.abspath(full)}"/></g>')

    image("images/scene1/tlo.jpg", 0, 0, S)
    parts.append(f'<g transform="translate({-cam_x:.2f} {-cam_y:.2f})">')
    image("images/scene1/drzewa_pierwszy_plan.png", 0, 0, S)
    if scene == "firstForest":
        image("images/firstForest/kloda.png", 0, 0.35 * H, S)
        image("images/firstForest/lom.png", 130, 0.35 * H, S)
        image("images/firstForest/kamien.png", 120, 0.31 * H, S)
    else:
        name, group_x, default_anim = FOXES[fox]
        sk = json.load(open(os.path.join(res, "images/fox", name + ".json")))
        g = pose(sk, parts_folder(os.path.join(ROOT, "art/characters", name)), fox_anim or default_anim, fox_t)
        parts.append(f'<g transform="translate({100 + group_x} {0.35 * H}) scale(0.3 -0.3)">{g}</g>')
        image("images/firstForest/galaz.png", 260, 0.32 * H + 12, S, anchor=(0.94, 0.76), rotation=branch_rot)
    # the fireflies, in the effects group: back layers from the stage edges, the front one centred
    # (the game adds them; "screen" blending is the nearest a picture can show)
    for name, edge in (("s_tyl_prawa", 1), ("s_tyl_lewa", -1), ("s_przod", 0)):
        path = os.path.join(res, "images/scene1", name + ".png")
        if os.path.exists(path):
            fw = image_size(path)[0] * 0.42
            x = edge * (W / 2 - fw / 2)
            parts.append('<g style="mix-blend-mode:screen">')
            image(f"images/scene1/{name}.png", x, 0, 0.42)
            parts.append("</g>")
    feet = 0.4 * H - 5
    parts.append(f'<path d="M{-W / 2} {feet}H{W / 2}" stroke="#ff4aa0" stroke-width="0.6" opacity="0.7"/>')
    spots = (-350, -100, -13, 120, 130, 177, 219) if scene == "firstForest" else (-219, 0, 100, 138, 150, 260, 350)
    for x in spots:
        parts.append(f'<path d="M{x} {feet - 4}V{feet + 4}" stroke="#ff4aa0" stroke-width="0.8"/>')
    parts.append("</g>")
    # the border layer: 1.5 S, moving so that its edge meets the screen edge at a bound
    spacing_x, spacing_y = (W - VIEW_W) / 2, (H - VIEW_H) / 2
    border_x = ((W * 1.5 - VIEW_W) / 2) / spacing_x if spacing_x > 0 else 1
    border_y = ((H * 1.5 - VIEW_H) / 2) / spacing_y if spacing_y > 0 else 1
    image("images/scene1/ramka.png", -cam_x * border_x, -cam_y * border_y, 1.5 * S)
    parts.append("</g></svg>")
    # librsvg only loads pictures from the folder of the SVG and below it
    tmp = os.path.join(res, ".forest_preview.svg")
    with open(tmp, "w") as f:
        f.write("".join(parts))
    subprocess.run(["rsvg-convert", "--unlimited", "-o", out, tmp], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()
