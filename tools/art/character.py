#!/usr/bin/env python3
"""Character tool: part SVGs -> one atlas page (PNG) + its atlas text, and the skeleton JSON.

A character folder holds one SVG per part and character.json:
  {"atlas": "<resource path>.atlas", "skeleton": "<resource path>.json", "page": "<name>.png",
   "scale": attachment scale (skeleton units per art px),
   "origin": [x, y]?                                     the character-space point that lands on the
                                                          skeleton's origin, where the scene places it
                                                          (default 0,0: the feet)
   "parts": {"<region>": {"left": px, "top": px}},       where the part's canvas sits in character
                                                          space (feet at 0,0, y down, facing right)
   "partsDir": "<folder>"?                                where the part SVGs are, relative to the
                                                          character folder (default: the folder itself),
                                                          so several views share one set of drawings
   "bones": [{"name", "parent", "joint": [x, y] in character space, "scaleX"?}],
   "slots": [{"name", "bone", "attachment",               drawing order, back to front
              "at": [left, top]?,                         where this slot's canvas sits, instead of the
                                                          part's own place (one region in two slots)
              "alternates": ["<region>"]?}],              more regions of the slot's skin, for attachment
                                                          timelines, placed like the slot's own
   "events": {"<name>": {"int"?, "float"?, "string"?}}?,  the events the animations key
   "animations": {...}}                                   the skeleton's own animation data, as is
The tool measures each part, packs the parts on one page, rasterises the page with rsvg-convert
and writes bone positions and region attachments (centre, size) relative to their bones, y up.
"""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_sizes import svg_size  # noqa: E402

PAD = 2


def pack(sizes, max_width=1024):
    """Shelf packing, tallest first. Gives {name: (x, y)} and the page size (powers of two)."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], n))
    x = y = shelf = 0
    pos = {}
    for n in order:
        w, h = sizes[n]
        if x + w + PAD > max_width:
            x, y, shelf = 0, y + shelf + PAD, 0
        pos[n] = (x + PAD, y + PAD)
        x += w + PAD
        shelf = max(shelf, h)
    width = max(pos[n][0] + sizes[n][0] for n in pos) + PAD
    height = y + shelf + 2 * PAD
    pw = 1
    while pw < width:
        pw *= 2
    ph = 1
    while ph < height:
        ph *= 2
    return pos, (pw, ph)


def inner_svg(path, prefix):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = re.sub(r"^.*?<svg\b[^>]*>", "", text, count=1, flags=re.S)
    body = body[:body.rindex("</svg>")]
    body = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    return body


def build(folder, res, rsvg):
    with open(os.path.join(folder, "character.json"), encoding="utf-8") as f:
        desc = json.load(f)
    scale = desc.get("scale", 1.0)
    folder = os.path.join(folder, desc.get("partsDir", "."))
    sizes = {n: svg_size(os.path.join(folder, n + ".svg")) for n in desc["parts"]}
    pos, (pw, ph) = pack(sizes)
    page_svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" viewBox="0 0 {pw} {ph}">']
    for i, n in enumerate(sorted(sizes)):
        w, h = sizes[n]
        x, y = pos[n]
        page_svg.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                        f'{inner_svg(os.path.join(folder, n + ".svg"), f"p{i}_")}</svg>')
    page_svg.append("</svg>")
    atlas_path = os.path.join(res, desc["atlas"])
    out_dir = os.path.dirname(atlas_path)
    os.makedirs(out_dir, exist_ok=True)
    page_src = os.path.join(out_dir, desc["page"] + ".svg.tmp")
    with open(page_src, "w", encoding="utf-8") as f:
        f.write("\n".join(page_svg))
    subprocess.run([rsvg, "-o", os.path.join(out_dir, desc["page"]), page_src], check=True)
    os.remove(page_src)

    lines = ["", desc["page"], f"size: {pw},{ph}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for n in sorted(sizes):
        w, h = sizes[n]
        x, y = pos[n]
        lines += [n, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                  "  offset: 0, 0", "  index: -1"]
    with open(atlas_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    joints = {b["name"]: b.get("joint", [0, 0]) for b in desc["bones"]}
    ox, oy = desc.get("origin", [0, 0])
    mirrored = {}
    bones = []
    for b in desc["bones"]:
        out = {"name": b["name"]}
        jx, jy = joints[b["name"]]
        if "parent" in b:
            px, py = joints[b["parent"]]
            flip = mirrored.get(b["parent"], 1)
            out["parent"] = b["parent"]
            out["x"] = round((jx - px) * scale * flip, 3)
            out["y"] = round(-(jy - py) * scale, 3)
            mirrored[b["name"]] = flip
        else:
            out["x"], out["y"] = round((jx - ox) * scale, 3), round(-(jy - oy) * scale, 3)
            mirrored[b["name"]] = 1
        if "scaleX" in b:
            out["scaleX"] = b["scaleX"]
            mirrored[b["name"]] *= b["scaleX"]
        for key in ("rotation", "length"):
            if key in b:
                out[key] = b[key]
        bones.append(out)
    attachments = {}
    for s in desc["slots"]:
        jx, jy = joints[s["bone"]]
        flip = mirrored[s["bone"]]
        attachments[s["name"]] = {}
        for region in [s["attachment"]] + s.get("alternates", []):
            if region not in sizes:
                raise ValueError(f"slot {s['name']}: region {region} is not among the parts")
            left, top = s.get("at", (desc["parts"][region]["left"], desc["parts"][region]["top"]))
            w, h = sizes[region]
            cx, cy = left + w / 2, top + h / 2
            # attachment coordinates are in the bone's own frame, which a mirrored parent flips
            attachments[s["name"]][region] = {"x": round((cx - jx) * scale * flip, 3), "y": round(-(cy - jy) * scale, 3),
                                              "scaleX": scale, "scaleY": scale, "width": w, "height": h}
    xs, ys = [], []
    for s in desc["slots"]:
        left, top = s.get("at", (desc["parts"][s["attachment"]]["left"], desc["parts"][s["attachment"]]["top"]))
        w, h = sizes[s["attachment"]]
        xs += [left, left + w]
        ys += [top, top + h]
    skeleton = {
        "skeleton": {"hash": f"{pw}x{ph}-{len(sizes)}", "spine": "3.8.99",
                     "x": round((min(xs) - ox) * scale, 2), "y": round(-(max(ys) - oy) * scale, 2),
                     "width": round((max(xs) - min(xs)) * scale, 2), "height": round((max(ys) - min(ys)) * scale, 2),
                     "images": "./"},
        "bones": bones,
        "slots": [{"name": s["name"], "bone": s["bone"], "attachment": s["attachment"]} for s in desc["slots"]],
        "skins": [{"name": "default", "attachments": attachments}],
        "animations": desc["animations"],
    }
    if desc.get("events"):
        skeleton["events"] = desc["events"]
    with open(os.path.join(res, desc["skeleton"]), "w", encoding="utf-8") as f:
        json.dump(skeleton, f, indent=1)
        f.write("\n")


def main():
    args = sys.argv[1:]
    rsvg = "rsvg-convert"
    if "--rsvg" in args:
        i = args.index("--rsvg")
        rsvg = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit("usage: character.py art/characters/<name> resource-dir [--rsvg path]")
    build(args[0], args[1], rsvg)


if __name__ == "__main__":
    main()
