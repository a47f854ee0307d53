#!/usr/bin/env python3
"""Review aid: draws a built skeleton (setup pose, or an animation at a time) with its part SVGs.

usage: pose_preview.py character-folder skeleton.json out.png [animation time]
Bone transforms follow the usual 2D skeleton rules (translate, rotate, scale; y up).
"""
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from character import inner_svg  # noqa: E402


def sample(keys, t, fields):
    if not keys:
        return None
    if t <= keys[0]["time"]:
        return [keys[0].get(f, d) for f, d in fields]
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t <= b["time"]:
            u = (t - a["time"]) / max(1e-9, b["time"] - a["time"])
            return [a.get(f, d) + (b.get(f, d) - a.get(f, d)) * u for f, d in fields]
    return [keys[-1].get(f, d) for f, d in fields]


def mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def local(x, y, rot, sx, sy):
    r = math.radians(rot)
    return (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, x, y)


def skeleton_group(folder, sk, anim=None, t=0.0):
    """The posed skeleton as one SVG group in skeleton units, y up (the caller flips and places it)."""
    timelines = sk["animations"].get(anim, {}).get("bones", {}) if anim else {}
    world = {}
    for b in sk["bones"]:
        tl = timelines.get(b["name"], {})
        rot = b.get("rotation", 0) + (sample(tl.get("rotate"), t, [("angle", 0)]) or [0])[0]
        dx, dy = sample(tl.get("translate"), t, [("x", 0), ("y", 0)]) or [0, 0]
        sx, sy = sample(tl.get("scale"), t, [("x", 1), ("y", 1)]) or [1, 1]
        m = local(b.get("x", 0) + dx, b.get("y", 0) + dy, rot, b.get("scaleX", 1) * sx, b.get("scaleY", 1) * sy)
        world[b["name"]] = mul(world[b["parent"]], m) if "parent" in b else m
    parts = []
    skin = sk["skins"][0]["attachments"]
    for s in sk["slots"]:
        att = skin[s["name"]][s["attachment"]]
        m = mul(world[s["bone"]], local(att["x"], att["y"], att.get("rotation", 0), att.get("scaleX", 1), att.get("scaleY", 1)))
        w, h = att["width"], att["height"]
        body = inner_svg(os.path.join(folder, s["attachment"] + ".svg"), f"{s['name']}_")
        parts.append(f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})"><g transform="matrix(1 0 0 -1 {-w / 2} {h / 2})">'
                     f'<svg width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg></g></g>')
    return "<g>" + "".join(parts) + "</g>"


def main():
    folder, skel_path, out = sys.argv[1:4]
    anim = sys.argv[4] if len(sys.argv) > 4 else None
    t = float(sys.argv[5]) if len(sys.argv) > 5 else 0.0
    sk = json.load(open(skel_path))
    info = sk["skeleton"]
    W, H = int(info["width"] + 200), int(info["height"] + 200)
    ox, oy = -info["x"] + 100, info["height"] + info["y"] + 100
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">',
             f'<rect width="{W}" height="{H}" fill="#8a9aa8"/>',
             f'<g transform="matrix(1 0 0 -1 {ox} {oy})">', skeleton_group(folder, sk, anim, t)]
    parts.append("</g></svg>")
    with open(out + ".svg", "w") as f:
        f.write("".join(parts))
    subprocess.run(["rsvg-convert", "-o", out, out + ".svg"], check=True)
    os.remove(out + ".svg")


if __name__ == "__main__":
    main()
