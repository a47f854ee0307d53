#!/usr/bin/env python3
"""Review aid: draws a built skeleton (setup pose, or an animation at a time) with its part SVGs.

usage: pose_preview.py character-folder skeleton.json out.png [animation time]
       pose_preview.py character-folder skeleton.json out.png --sheet [--box W H] animation:time ...
The sheet puts the poses side by side at one scale, on a ground line through the skeleton
origin; --box also draws a W by H rectangle (skeleton units) standing on the origin, such as the
body a figure has to fit. Bone transforms follow the usual 2D skeleton rules (translate,
rotate, scale; y up); attachment keys swap the drawn region.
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


def parts_folder(folder):
    desc = os.path.join(folder, "character.json")
    if os.path.exists(desc):
        with open(desc, encoding="utf-8") as f:
            return os.path.join(folder, json.load(f).get("partsDir", "."))
    return folder


def pose(sk, parts, anim, t, prefix=""):
    """SVG of the pose in skeleton units (y up)."""
    a = sk["animations"].get(anim, {}) if anim else {}
    timelines = a.get("bones", {})
    world = {}
    for b in sk["bones"]:
        tl = timelines.get(b["name"], {})
        rot = b.get("rotation", 0) + (sample(tl.get("rotate"), t, [("angle", 0)]) or [0])[0]
        dx, dy = sample(tl.get("translate"), t, [("x", 0), ("y", 0)]) or [0, 0]
        sx, sy = sample(tl.get("scale"), t, [("x", 1), ("y", 1)]) or [1, 1]
        m = local(b.get("x", 0) + dx, b.get("y", 0) + dy, rot, b.get("scaleX", 1) * sx, b.get("scaleY", 1) * sy)
        world[b["name"]] = mul(world[b["parent"]], m) if "parent" in b else m
    out = []
    skin = sk["skins"][0]["attachments"]
    for s in sk["slots"]:
        name = s["attachment"]
        for k in a.get("slots", {}).get(s["name"], {}).get("attachment", []):
            if k["time"] <= t:
                name = k["name"]
        att = skin[s["name"]][name]
        m = mul(world[s["bone"]], local(att["x"], att["y"], att.get("rotation", 0), att.get("scaleX", 1), att.get("scaleY", 1)))
        w, h = att["width"], att["height"]
        body = inner_svg(os.path.join(parts, name + ".svg"), f"{prefix}{s['name']}_")
        out.append(f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})"><g transform="matrix(1 0 0 -1 {-w / 2} {h / 2})">'
                   f'<svg width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg></g></g>')
    return "".join(out)


def render(svg, out):
    with open(out + ".svg", "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", out, out + ".svg"], check=True)
    os.remove(out + ".svg")


def sheet(folder, sk, out, specs, box=None, cell=300):
    info = sk["skeleton"]
    span = max(info["width"], info["height"]) * 1.25
    k = cell / span
    W, H = cell * len(specs), cell + 24
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">', f'<rect width="{W}" height="{H}" fill="#8a9aa8"/>']
    for i, spec in enumerate(specs):
        anim, _, t = spec.rpartition(":")
        ox, oy = i * cell + cell / 2, cell * 0.8
        parts.append(f'<path d="M{i * cell + 6} {oy}H{(i + 1) * cell - 6}" stroke="#4a5866" stroke-width="2"/>')
        if box:
            bw, bh = box[0] * k, box[1] * k
            parts.append(f'<rect x="{ox - bw / 2}" y="{oy - bh}" width="{bw}" height="{bh}" fill="none" stroke="#fff6" stroke-width="1.5"/>')
        parts.append(f'<g transform="matrix({k} 0 0 {-k} {ox} {oy})">{pose(sk, parts_folder(folder), anim, float(t), f"c{i}_")}</g>')
        parts.append(f'<text x="{ox}" y="{cell + 16}" font-family="sans-serif" font-size="13" text-anchor="middle" fill="#1c2530">{anim} {t}</text>')
    parts.append("</svg>")
    render("".join(parts), out)


def main():
    folder, skel_path, out = sys.argv[1:4]
    sk = json.load(open(skel_path))
    rest = sys.argv[4:]
    if rest and rest[0] == "--sheet":
        rest = rest[1:]
        box = None
        if rest and rest[0] == "--box":
            box = (float(rest[1]), float(rest[2]))
            rest = rest[3:]
        sheet(folder, sk, out, rest, box)
        return
    anim = rest[0] if rest else None
    t = float(rest[1]) if len(rest) > 1 else 0.0
    info = sk["skeleton"]
    W, H = int(info["width"] + 200), int(info["height"] + 200)
    ox, oy = -info["x"] + 100, info["height"] + info["y"] + 100
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}">'
           f'<rect width="{W}" height="{H}" fill="#8a9aa8"/>'
           f'<g transform="matrix(1 0 0 -1 {ox} {oy})">{pose(sk, parts_folder(folder), anim, t)}</g></svg>')
    render(svg, out)


if __name__ == "__main__":
    main()
