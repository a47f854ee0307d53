#!/usr/bin/env python3
"""Fails when a built picture has the wrong size.

Checks, in order:
  1. every picture rasterised from art/pictures has the width and height its SVG declares;
  2. every rule of sizes.tsv holds. Rules (one per line: path <TAB> rule <TAB> why):
       WxH                the exact pixel size
       aspect W:H         the width to height ratio within 0.5 %
       same-as OTHER      the same size as another built picture
       cells N            the width splits into N equal whole cells
       rows N             the height splits into N equal whole cells
       height-max H       at most H pixels high
       atlas              (for an .atlas text) every page has the size the atlas declares
       plist              (for a polygon sprite sheet) the texture has the declared "size", and
                          every frame's "vertices", "verticesUV" and "triangles" fit together
                          and inside that texture
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from imagesize import image_size  # noqa: E402


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(4096)
    m = re.search(r"<svg\b[^>]*>", head, re.S)
    if not m:
        raise ValueError(f"{path}: no <svg> element")
    tag = m.group(0)
    w = re.search(r'\bwidth="([0-9.]+)(px)?"', tag)
    h = re.search(r'\bheight="([0-9.]+)(px)?"', tag)
    if not (w and h):
        raise ValueError(f"{path}: the <svg> element needs width and height in px")
    return round(float(w.group(1))), round(float(h.group(1)))


def output_name(rel_svg):
    out = rel_svg[:-4]
    return out if out.endswith((".png", ".jpg")) else out + ".png"


def check_atlas(res, path):
    """Each page named in an atlas text has the size the atlas declares."""
    with open(os.path.join(res, path), encoding="utf-8") as f:
        lines = [ln.strip() for ln in f]
    problems = []
    for i, ln in enumerate(lines):
        if ln.endswith(".png") and i + 1 < len(lines) and lines[i + 1].startswith("size:"):
            want = tuple(int(v) for v in lines[i + 1][5:].split(","))
            got = image_size(os.path.join(res, os.path.dirname(path), ln))
            if got != want:
                problems.append(f"page {ln} is {got[0]}x{got[1]}, the atlas says {want[0]}x{want[1]}")
    return "; ".join(problems) or None


def plist_entry(d, key):
    """The value element after the first <key> with that text in a property-list dict."""
    children = list(d)
    for i, c in enumerate(children[:-1]):
        if c.tag == "key" and c.text == key:
            return children[i + 1]
    return None


def check_plist(res, path):
    """A polygon sprite sheet: declared size = its texture's size; frames consistent and inside it."""
    root = ET.parse(os.path.join(res, path)).getroot()
    top = root.find("dict")
    frames = plist_entry(top, "frames") if top is not None else None
    meta = plist_entry(top, "metadata") if top is not None else None
    if frames is None or meta is None:
        return "no frames or metadata"
    size, texture = plist_entry(meta, "size"), plist_entry(meta, "textureFileName")
    if size is None or texture is None:
        return "metadata needs size and textureFileName"
    digits = re.findall(r"\d+", (size.text or "")[1:-1])
    if len(digits) < 2:
        return f"bad size '{size.text}'"
    W, H = int(digits[0]), int(digits[1])
    problems = []
    got = image_size(os.path.join(res, os.path.dirname(path), texture.text or ""))
    if got != (W, H):
        problems.append(f"texture {texture.text} is {got[0]}x{got[1]}, the sheet says {W}x{H}")
    children = list(frames)
    for i in range(0, len(children) - 1, 2):
        name, f = children[i].text, children[i + 1]
        texts = {k: plist_entry(f, k) for k in ("vertices", "verticesUV", "triangles")}
        if any(v is None for v in texts.values()):
            problems.append(f"frame {name}: needs vertices, verticesUV and triangles")
            continue
        v, uv = [float(x) for x in texts["vertices"].text.split()], [float(x) for x in texts["verticesUV"].text.split()]
        tris = [int(x) for x in texts["triangles"].text.split()]
        if len(v) % 2 or len(uv) != len(v):
            problems.append(f"frame {name}: {len(v)} vertex and {len(uv)} uv numbers do not pair up")
        if len(tris) % 3 or any(t < 0 or t >= len(v) // 2 for t in tris):
            problems.append(f"frame {name}: triangles name vertices it does not have")
        if any(not 0 <= u <= W for u in uv[0::2]) or any(not 0 <= t <= H for t in uv[1::2]):
            problems.append(f"frame {name}: uvs outside the {W}x{H} texture")
    return "; ".join(problems) or None


def check_rule(res, path, rule):
    if rule == "atlas":
        return check_atlas(res, path)
    if rule == "plist":
        return check_plist(res, path)
    size = image_size(os.path.join(res, path))
    w, h = size
    kind, _, arg = rule.partition(" ")
    if re.fullmatch(r"\d+x\d+", rule):
        want = tuple(int(v) for v in rule.split("x"))
        return None if size == want else f"is {w}x{h}, must be {rule}"
    if kind == "aspect":
        aw, ah = (float(v) for v in arg.split(":"))
        return None if abs(w / h - aw / ah) <= 0.005 * (aw / ah) else f"is {w}x{h}, ratio must be {arg}"
    if kind == "same-as":
        other = image_size(os.path.join(res, arg))
        return None if other == size else f"is {w}x{h}, must equal {arg} ({other[0]}x{other[1]})"
    if kind == "cells":
        n = int(arg)
        return None if w % n == 0 else f"is {w} wide, not {n} equal cells"
    if kind == "rows":
        n = int(arg)
        return None if h % n == 0 else f"is {h} high, not {n} equal cells"
    if kind == "height-max":
        return None if h <= int(arg) else f"is {h} high, at most {arg}"
    return f"unknown rule '{rule}'"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: check_sizes.py sizes.tsv art/pictures resource-dir")
    table, pictures, res = sys.argv[1:]
    errors = []
    for root, _, files in os.walk(pictures):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            svg = os.path.join(root, name)
            out = output_name(os.path.relpath(svg, pictures))
            try:
                want = svg_size(svg)
                got = image_size(os.path.join(res, out))
                if want != got:
                    errors.append(f"{out}: is {got[0]}x{got[1]}, its SVG says {want[0]}x{want[1]}")
            except (OSError, ValueError) as e:
                errors.append(f"{out}: {e}")
    with open(table, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) < 2:
                errors.append(f"{table}:{n}: needs path<TAB>rule")
                continue
            path, rule = cols[0], cols[1]
            try:
                problem = check_rule(res, path, rule)
            except (OSError, ValueError, ET.ParseError) as e:
                problem = str(e)
            if problem:
                errors.append(f"{path}: {problem}" + (f" ({cols[2]})" if len(cols) > 2 else ""))
    for e in errors:
        print("size check:", e, file=sys.stderr)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
