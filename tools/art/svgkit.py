"""Small helpers for authoring the game's SVG sources: palette, outlined shapes, buttons, titles.

Everything written here is plain SVG (paths, basic shapes, gradients, clipPath, use); no text
elements, filters or bitmaps. Letters come from ttfpath as outlines.
"""
import json
import math
import os

from ttfpath import Font, text_path, text_width

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
with open(os.path.join(ROOT, "art", "palette.json"), encoding="utf-8") as _f:
    PAL = json.load(_f)
OUT = PAL["outline"]
GLYPH = PAL["glyph"]
TITLE_FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
_fonts = {}


def font(path=TITLE_FONT):
    if path not in _fonts:
        _fonts[path] = Font(path)
    return _fonts[path]


class Doc:
    """One picture: a canvas of w by h px with defs and a body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, *items):
        self.body.extend(items)

    def define(self, *items):
        self.defs.extend(items)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in (st if len(st) == 3 else (*st, 1) for st in stops))
        self.define(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("r")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in (st if len(st) == 3 else (*st, 1) for st in stops))
        self.define(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def shape(self, d, fill, shade=None, highlight=None, outline=5, depth=10.0, sliver=4.0, stroke=OUT,
              transform=""):
        """A filled path with one shade band (depth px) to the lower right and one highlight sliver
        (sliver px) on the upper-left edge, both clipped to the shape; the outline is drawn last."""
        sid, cid = self.uid("s"), self.uid("c")
        self.define(f'<path id="{sid}" d="{d}"/>', f'<clipPath id="{cid}"><use href="#{sid}"/></clipPath>')
        out = [f'<g transform="{transform}">' if transform else "<g>"]
        if shade or highlight:
            k = depth if shade else 0.0
            out.append(f'<g clip-path="url(#{cid})">')
            out.append(f'<use href="#{sid}" fill="{shade or fill}"/>')
            if highlight:
                out.append(f'<use href="#{sid}" fill="{highlight}" transform="translate({-k} {-k})"/>')
            out.append(f'<use href="#{sid}" fill="{fill}" transform="translate({-k + (sliver if highlight else 0)} '
                       f'{-k + (sliver if highlight else 0)})"/>')
            out.append("</g>")
        else:
            out.append(f'<use href="#{sid}" fill="{fill}"/>')
        if outline:
            out.append(f'<use href="#{sid}" fill="none" stroke="{stroke}" stroke-width="{outline}" '
                       f'stroke-linejoin="round" stroke-linecap="round"/>')
        out.append("</g>")
        return "".join(out)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs)}</defs>\n'
                + "\n".join(self.body) + "\n</svg>\n")

    def write(self, rel, root=None):
        """Writes the SVG under art/pictures/ (or under `root`, for pictures the build makes)."""
        path = os.path.join(root or os.path.join(ROOT, "art", "pictures"), rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.svg())
        return path


def circle_d(cx, cy, r):
    return f"M{cx - r:.2f} {cy:.2f}a{r:.2f} {r:.2f} 0 1 0 {2 * r:.2f} 0a{r:.2f} {r:.2f} 0 1 0 {-2 * r:.2f} 0Z"


def rrect_d(x, y, w, h, r):
    return (f"M{x + r:.2f} {y:.2f}H{x + w - r:.2f}A{r} {r} 0 0 1 {x + w:.2f} {y + r:.2f}V{y + h - r:.2f}"
            f"A{r} {r} 0 0 1 {x + w - r:.2f} {y + h:.2f}H{x + r:.2f}A{r} {r} 0 0 1 {x:.2f} {y + h - r:.2f}"
            f"V{y + r:.2f}A{r} {r} 0 0 1 {x + r:.2f} {y:.2f}Z")


def star_d(cx, cy, r_out, r_in, points=5, rot=0.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot - 90 + i * 180 / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + "L".join(pts) + "Z"


def rounded_star_d(cx, cy, r_out, r_in, rot=0.0, round_=0.18):
    """Five-point star with softened tips (quadratic corners)."""
    pts = []
    for i in range(10):
        a = math.radians(rot - 90 + i * 36)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = []
    n = len(pts)
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f} {a[1]:.2f}Q{p1[0]:.2f} {p1[1]:.2f} {b[0]:.2f} {b[1]:.2f}")
    return "".join(d) + "Z"


def soft_shadow(doc, cx, cy, rx, ry, opacity=0.3):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{OUT}" opacity="{opacity}"/>'


# ------------------------------------------------------------------ glyphs (unit box -50..50)
GLYPHS = {
    "pause": "M-24 -30h16v60h-16zM8 -30h16v60h-16z",
    "play": "M-16 -32L32 0L-16 32Z",
    "close": "M-26 -36L0 -10L26 -36L36 -26L10 0L36 26L26 36L0 10L-26 36L-36 26L-10 0L-36 -26Z",
    "check": "M-38 2L-26 -10L-10 6L26 -30L38 -18L-10 30Z",
    "arrow_left": "M-38 0L-4 -32V-14H36V14H-4V32Z",
    "arrow_right": "M38 0L4 -32V-14H-36V14H4V32Z",
    "skip": "M-38 -30L2 0L-38 30ZM-2 -30L38 0L-2 30Z",
    "grid": ("M-34 -34h28v28h-28zM6 -34h28v28h-28zM-34 6h28v28h-28zM6 6h28v28h-28z"),
    "retry": ("M0 -34A34 34 0 1 1 -34 0H-18A18 18 0 1 0 0 -18V-4L-24 -26L0 -48Z"),
    "note": ("M-6 -38L30 -46V18A13 11 0 1 1 18 8V-24L6 -21V28A13 11 0 1 1 -6 18Z"),
    "speaker": ("M-38 -14H-18L6 -36V36L-18 14H-38ZM16 -20Q30 0 16 20L22 26Q42 0 22 -26ZM28 -34Q52 0 28 34L34 40Q62 0 34 -40Z"),
    "slash": "M-40 -30L-30 -40L40 30L30 40Z",
    "reset": ("M0 -34A34 34 0 1 1 -34 0H-18A18 18 0 1 0 0 -18V-4L-24 -26L0 -48Z"),
}


def glyph(name, cx, cy, size, fill=GLYPH, outline=6, stroke=OUT):
    s = size / 100.0
    d = GLYPHS[name]
    t = f'transform="translate({cx:.2f} {cy:.2f}) scale({s:.4f})"'
    sw = outline / s
    return (f'<path d="{d}" {t} fill="{stroke}" stroke="{stroke}" stroke-width="{sw:.2f}" stroke-linejoin="round" '
            f'fill-rule="nonzero"/><path d="{d}" {t} fill="{fill}"/>')


def round_button(doc, glyph_name, colours="ui_amber", glyph_scale=0.5, extra=""):
    """A round button filling the canvas, cel shaded: a rim ring, a face with one shade band to
    the lower right and one highlight sliver on the upper left, plum outline, glyph."""
    c = PAL[colours]
    w = doc.w
    ol = max(4, round(w * 0.034))
    cx, cy = w / 2, w / 2 - w * 0.02
    r = w / 2 - ol - w * 0.04
    doc.add(soft_shadow(doc, cx, w * 0.9, r * 0.8, w * 0.06))
    ring = circle_d(cx, cy, r)
    doc.add(doc.shape(ring, c["bottom"], c["rim"], None, outline=0, depth=r * 0.1))
    face = circle_d(cx, cy - r * 0.04, r * 0.84)
    doc.add(doc.shape(face, c["top"], c["bottom"], c["highlight"], outline=0, depth=r * 0.2, sliver=r * 0.08))
    doc.add(f'<path d="{face}" fill="none" stroke="{c["rim"]}" stroke-width="{ol * 0.5:.1f}"/>')
    doc.add(f'<path d="{ring}" fill="none" stroke="{OUT}" stroke-width="{ol}"/>')
    if glyph_name:
        doc.add(glyph(glyph_name, cx, cy - r * 0.04, r * 2 * glyph_scale, outline=ol * 0.8))
    if extra:
        doc.add(extra)


def title_text(doc, text, cx, baseline, size, fill=GLYPH, outline=10, shadow=True, font_path=TITLE_FONT,
               tracking=0.0, thicken=2.5):
    """Text as outlines: a drop shadow, a thick plum outline, then the fill (slightly thickened)."""
    f = font(font_path)
    d = text_path(f, text, size, cx, baseline, tracking=tracking)
    out = []
    if shadow:
        out.append(f'<path d="{d}" transform="translate(0 {outline * 0.6:.1f})" fill="{OUT}" stroke="{OUT}" '
                   f'stroke-width="{outline * 2:.1f}" stroke-linejoin="round" opacity="0.35"/>')
    out.append(f'<path d="{d}" fill="{OUT}" stroke="{OUT}" stroke-width="{outline * 2:.1f}" stroke-linejoin="round"/>')
    out.append(f'<path d="{d}" fill="{fill}" stroke="{fill}" stroke-width="{thicken:.1f}" stroke-linejoin="round"/>')
    return "".join(out)


def fit_size(text, max_width, size, font_path=TITLE_FONT, tracking=0.0):
    w = text_width(font(font_path), text, size, tracking)
    return size if w <= max_width else size * max_width / w
