#!/usr/bin/env python3
"""Writes the SVG sources of the conversation screen (images/UI/WDialog/): the speech frame, the
next and skip buttons and the speakers' portraits.

A line is a group scaled by 8/27 on a 320-unit-high screen, so one px of these pictures is about
one screen px at 1200 px high. Lines stand 65 units (219 px) apart; the frame is 200 px high
with its anchor at 0.47, so its 188 px body is centred on the line's text and the lines keep a
small gap. The frame picture's centre sits 60 px from the line's centre, towards its speaker
(mirrored for right lines); its tail points at the portrait (240 px square, centred 540 px left
of the line's centre, or 510 px right), which overlaps the tail's end. The text, from -400 to
385, stays inside the body on both sides.

The frame is tinted by the speaker's colour (a multiply), so it is drawn in white and greys:
white becomes the speaker's colour, the plum outline stays dark.

Portraits are heads and chests in the same flat cel style as the figures: plum outline, one
shade band to the lower right, a highlight sliver, light from the upper left. Speakers talk from
the right and face left, towards the text; the gnome talks from the left and faces right.
The buttons are shown at 0.25: next 200 px (50 units), skip 160 px.

Run by hand after a design change: python3 tools/art/make_conversation.py
"""
import os

from make_characters import GNOME, GOL, gnome_drawings
from make_hud import parrot_head
from make_loading import draw_raccoon
from make_professor import hair as professor_hair, head as professor_head
from svgkit import GLYPH, OUT, PAL, ROOT, Doc, circle_d, round_button, soft_shadow

FOLDER = "images/UI/WDialog/"
FRAME_W, FRAME_H = 980, 200
BODY_X0, BODY_X1, BODY_H = 125, 970, 188   # body of the frame in picture px; the tail lies left of it
PORTRAIT = 240
OL = 7                                      # portraits are read at about 0.3 units a px, like the fox
WHITE_FRAME = {"base": "#ffffff", "shade": "#cdc8d6", "rim": "#e2dde8"}


def ell(cx, cy, rx, ry):
    return (f"M{cx - rx:.1f} {cy:.1f}A{rx:.1f} {ry:.1f} 0 1 0 {cx + rx:.1f} {cy:.1f}"
            f"A{rx:.1f} {ry:.1f} 0 1 0 {cx - rx:.1f} {cy:.1f}Z")


# ====================================================================== frame and buttons
def frame():
    doc = Doc(FRAME_W, FRAME_H)
    c = WHITE_FRAME
    x0, x1, y0, y1, r = BODY_X0, BODY_X1 - 6, 6, BODY_H - 4, 54
    cy = (y0 + y1) / 2
    doc.add(soft_shadow(doc, (x0 + x1) / 2 + 10, FRAME_H - 12, (x1 - x0) / 2 - 30, 10, 0.3))
    # one outline round body and tail: the tail leaves the body's left side a little below the
    # middle and points at the portrait
    d = (f"M{x0 + r} {y0}H{x1 - r}Q{x1} {y0} {x1} {y0 + r}V{y1 - r}Q{x1} {y1} {x1 - r} {y1}H{x0 + r}"
         f"Q{x0} {y1} {x0} {y1 - r}V{cy + 44}C{x0 - 14} {cy + 52} {x0 - 36} {cy + 56} {x0 - 58} {cy + 50}"
         f"C{x0 - 34} {cy + 36} {x0 - 12} {cy + 14} {x0} {cy - 6}V{y0 + r}Q{x0} {y0} {x0 + r} {y0}Z")
    doc.add(doc.shape(d, c["base"], c["shade"], None, outline=8, depth=10))
    inner = (f"M{x0 + r} {y0 + 16}H{x1 - r}Q{x1 - 16} {y0 + 16} {x1 - 16} {y0 + r}V{y1 - r}"
             f"Q{x1 - 16} {y1 - 16} {x1 - r} {y1 - 16}H{x0 + r}Q{x0 + 16} {y1 - 16} {x0 + 16} {y1 - r}V{y0 + r}"
             f"Q{x0 + 16} {y0 + 16} {x0 + r} {y0 + 16}Z")
    doc.add(f'<path d="{inner}" fill="none" stroke="{c["rim"]}" stroke-width="4" stroke-dasharray="22 14" opacity="0.9"/>')
    doc.write(FOLDER + "ramka.svg")


def buttons():
    for name, size, glyph_name, scale in (("dalej", 200, "play", 0.5), ("przewin", 160, "skip", 0.5)):
        doc = Doc(size, size)
        round_button(doc, glyph_name, "ui_amber", scale)
        doc.write(FOLDER + name + ".svg")


# ====================================================================== portrait helpers
def portrait_doc(shadow=True):
    doc = Doc(PORTRAIT, PORTRAIT)
    if shadow:
        doc.add(soft_shadow(doc, 124, 226, 92, 10, 0.28))
    return doc


def bust(doc, colours, d="M64 228C56 184 80 152 122 150C164 148 192 180 194 228Z", outline=OL):
    doc.add(doc.shape(d, colours[0], colours[1], colours[2] if len(colours) > 2 else None, outline, depth=14, sliver=5))


def eye(doc, x, y, r=9, look=-1, lid=None):
    """A friendly dark eye with a catch light to the upper left; `look` -1 looks left."""
    doc.add(f'<path d="{ell(x, y, r * 0.8, r)}" fill="{OUT}"/>'
            f'<path d="{circle_d(x - r * 0.3 + look * 0.5, y - r * 0.35, r * 0.3)}" fill="{GLYPH}"/>')
    if lid:
        doc.add(f'<path d="{lid}" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')


def big_eye(doc, x, y, r, iris, pupil_dx=-3, slit=False):
    doc.add(f'<path d="{circle_d(x, y, r)}" fill="{GLYPH}" stroke="{OUT}" stroke-width="5"/>')
    doc.add(f'<path d="{circle_d(x + pupil_dx, y + 1, r * 0.62)}" fill="{iris}"/>')
    if slit:
        doc.add(f'<path d="{ell(x + pupil_dx, y + 1, r * 0.16, r * 0.52)}" fill="{OUT}"/>')
    else:
        doc.add(f'<path d="{circle_d(x + pupil_dx, y + 1, r * 0.34)}" fill="{OUT}"/>')
    doc.add(f'<path d="{circle_d(x + pupil_dx - r * 0.2, y - r * 0.2, r * 0.14)}" fill="{GLYPH}"/>')


def line(doc, d, width=5, colour=OUT):
    doc.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def shape(doc, d, c, outline=OL, depth=12, sliver=5):
    doc.add(doc.shape(d, c[0], c[1], c[2] if len(c) > 2 else None, outline, depth=depth, sliver=sliver))


def mirrored(doc, draw):
    """Draws `draw` mirrored about the portrait's middle (a drawing made facing right)."""
    doc.add(f'<g transform="translate({PORTRAIT} 0) scale(-1 1)">')
    draw()
    doc.add("</g>")


# ====================================================================== the road's speakers
def gnome():
    """The hero's own side-view head, beard, hat and tunic (the parts his figures are made of),
    facing right: he talks from the left. Drawn close up, his chest runs off the picture."""
    doc = portrait_doc(shadow=False)
    draws = gnome_drawings(PAL["tunic"])
    # close up, so the hat is tipped back and shortened about its joint to leave room for the
    # face, and the nose is drawn again over the beard's top
    k, x0, y0, tilt = 1.12, 112, -372, -20
    jx, jy = GNOME["hat"][4:6]
    for name in ("body", "head", "beard", "nose", "hat"):
        w, h, left, top, *_ = GNOME["head" if name == "nose" else name]
        turn = f" translate({jx - left} {jy - top}) rotate({tilt}) scale(1 0.72) translate({left - jx} {top - jy})" if name == "hat" else ""
        doc.add(f'<g transform="translate({x0 + left * k:.2f} {(top - y0) * k:.2f}) scale({k}){turn}">')
        if name == "nose":
            doc.add(doc.shape(circle_d(98, 60, 15), "#f29a7e", "#e07a62", None, GOL, depth=5))
        else:
            draws[name](doc)
        doc.add("</g>")
    doc.write(FOLDER + "skrzat.svg")


def professor():
    """The professor's own head and hair over his lab coat and vest; he faces left already."""
    doc = portrait_doc()
    coat, vest = PAL["lab_coat"], PAL["prof_vest"]
    bust(doc, (coat["base"], coat["shade"], coat["highlight"]), "M40 230C36 196 62 170 110 166C162 162 198 190 202 230Z")
    shape(doc, "M92 230L98 176Q120 168 142 176L146 230Z", (vest["base"], vest["shade"]), OL - 1, depth=8)
    doc.add(f'<path d="M102 178L120 190L102 202ZM138 178L120 190L138 202Z" fill="{PAL["hat"]["base"]}" '
            f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    k, x, y = 0.9, 22, 44   # the hair's puffs reach 42 px above the head's picture
    doc.add(f'<g transform="translate({x} {y}) scale({k})">')
    professor_head(doc)
    doc.add("</g>")
    doc.add(f'<g transform="translate({x + 30 * k:.2f} {y - 52 * k:.2f}) scale({k})">')
    professor_hair(doc)
    doc.add("</g>")
    doc.write(FOLDER + "doktor.svg")


def parrot():
    """The hint parrot of the hint bar, larger, over a green chest and a folded wing."""
    doc = portrait_doc()
    green = ("#6fc24a", "#4f9a36", "#a6e07a")

    def draw():
        bust(doc, green, "M54 228C46 186 70 156 112 154C154 152 184 184 188 228Z")
        doc.add(f'<path d="{ell(118, 192, 36, 30)}" fill="#fff4d8"/>')
        shape(doc, "M60 170C70 150 96 150 104 170C100 200 86 222 64 226C54 210 54 186 60 170Z", ("#4f9a36", "#3a7a2a"), OL - 1, depth=6)
        line(doc, "M66 196Q80 200 92 192M68 212Q80 214 88 208", 4, "#2f6a2a")
        parrot_head(doc, 118, 104, 62)
    mirrored(doc, draw)
    doc.write(FOLDER + "papga.svg")


def bird(name, body, belly, beak, extra=None, crest=None):
    """A small bird's round head and chest, beak to the left."""
    doc = portrait_doc()
    bust(doc, body, "M58 228C52 188 76 160 118 158C160 156 188 186 190 228Z")
    doc.add(f'<path d="{ell(106, 204, 34, 26)}" fill="{belly}"/>')
    if crest:
        crest(doc)
    shape(doc, circle_d(124, 108, 64), body, OL, depth=14, sliver=6)
    doc.add(f'<path d="{ell(92, 138, 30, 22)}" fill="{belly}"/>')
    shape(doc, "M68 100C48 102 26 108 14 118C30 126 52 130 72 124Z", beak, OL - 1, depth=6, sliver=2)
    line(doc, "M20 118Q44 116 70 114", 3)
    eye(doc, 98, 92, 10)
    line(doc, "M84 74Q96 68 110 74", 5)
    shape(doc, "M150 150C176 154 196 176 196 206C178 212 156 200 146 180Z", (body[1], OUT), OL - 1, depth=4, sliver=2)
    if extra:
        extra(doc)
    doc.write(FOLDER + name + ".svg")


def cat():
    doc = portrait_doc()
    fur = ("#b9b6c0", "#8e8a9a", "#d6d4dc")
    light = ("#f4f0ea", "#d8d2d8")
    bust(doc, fur)
    doc.add(f'<path d="{ell(112, 204, 30, 24)}" fill="{light[0]}"/>')
    for outer, inner in (("M64 74L62 14L110 50Z", "M72 58L72 30L94 48Z"), ("M146 52L184 18L190 84Z", "M158 50L180 32L182 66Z")):
        shape(doc, outer, fur, OL, depth=6, sliver=3)
        doc.add(f'<path d="{inner}" fill="#e8a08a"/>')
    head = "M58 106C54 62 90 40 128 42C170 44 200 72 196 112C192 150 160 170 124 170C84 170 60 146 58 106Z"
    shape(doc, head, fur, OL, depth=14, sliver=6)
    for d in ("M120 46Q124 62 118 76", "M140 48Q140 64 134 76", "M186 90Q170 96 162 92", "M190 120Q174 122 164 116"):
        line(doc, d, 6, fur[1])
    doc.add(doc.shape(ell(92, 134, 34, 24), light[0], light[1], None, 0, depth=5))
    doc.add(f'<path d="M80 118Q92 112 100 120Q92 130 80 118Z" fill="#d46a78" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>')
    line(doc, "M90 126V136M78 140Q90 146 90 136Q92 146 104 142", 4)
    for d in ("M72 130L36 122", "M72 138L38 142", "M108 132L142 128"):
        line(doc, d, 3)
    big_eye(doc, 96, 92, 14, "#a6c84a", slit=True)
    big_eye(doc, 140, 92, 12, "#a6c84a", slit=True)
    doc.write(FOLDER + "kot.svg")


def gecko():
    doc = portrait_doc()
    skin = ("#8cc84a", "#5f9a2e", "#b6e07a")
    bust(doc, skin, "M70 228C64 190 84 164 120 162C160 160 184 190 186 228Z")
    doc.add(f'<path d="{ell(116, 210, 28, 22)}" fill="#e8f0b0"/>')
    head = "M30 120C28 86 62 66 104 66C150 66 188 82 192 118C194 150 160 170 110 170C64 170 32 152 30 120Z"
    shape(doc, head, skin, OL, depth=14, sliver=6)
    for x, y, r in ((150, 136, 9), (170, 112, 7), (128, 152, 6), (176, 140, 5)):
        doc.add(f'<path d="{circle_d(x, y, r)}" fill="#f2c94c" opacity="0.9"/>')
    line(doc, "M40 134Q80 150 124 136", 5)
    doc.add(f'<path d="{circle_d(44, 108, 3.5)}" fill="{OUT}"/>')
    big_eye(doc, 96, 70, 24, "#f4a92e", slit=True)
    big_eye(doc, 140, 70, 18, "#f4a92e", pupil_dx=-2, slit=True)
    doc.write(FOLDER + "jaszczurka.svg")


# ====================================================================== the other speakers
def monitor_lizard():
    doc = portrait_doc()
    skin = ("#6a8a3a", "#4a6a28", "#8aa85a")
    bust(doc, skin, "M86 228C80 192 100 166 134 164C170 162 194 192 196 228Z")
    head = "M8 132C10 110 40 96 80 92C120 88 160 78 186 98C204 114 200 150 176 164C140 180 90 170 52 164C26 160 8 152 8 132Z"
    shape(doc, head, skin, OL, depth=14, sliver=6)
    for x, y in ((150, 120), (168, 138), (132, 146), (176, 112), (110, 150)):
        doc.add(f'<path d="{circle_d(x, y, 6)}" fill="{skin[1]}"/>')
    line(doc, "M14 140Q60 150 110 146", 5)
    doc.add(f'<path d="M12 142L-2 150M12 142L-2 136" stroke="#d8453b" stroke-width="5" stroke-linecap="round" transform="translate(6 0)"/>')
    doc.add(f'<path d="{circle_d(22, 118, 3.5)}" fill="{OUT}"/>')
    big_eye(doc, 118, 98, 14, "#f2c94c", slit=True)
    line(doc, "M100 84Q118 76 136 82", 6)
    doc.write(FOLDER + "waran.svg")


def mammal(name, fur, light, ears, snout, nose="#2a1e33", extra=None, eye_at=(100, 96), after=None):
    """A mammal's head and chest, snout to the left: `ears` (outer, inner) paths drawn behind the
    head, `snout` the muzzle path in the light colour."""
    doc = portrait_doc()
    bust(doc, fur)
    doc.add(f'<path d="{ell(112, 206, 30, 22)}" fill="{light[0]}"/>')
    for outer, inner in ears:
        shape(doc, outer, fur, OL, depth=6, sliver=3)
        if inner:
            doc.add(f'<path d="{inner}" fill="#e8a08a"/>')
    head = "M62 106C58 66 92 44 130 46C170 48 198 76 194 114C190 150 160 170 126 170C88 170 64 146 62 106Z"
    shape(doc, head, fur, OL, depth=14, sliver=6)
    doc.add(doc.shape(snout, light[0], light[1], None, OL - 1, depth=6))
    if extra:
        extra(doc)
    eye(doc, *eye_at, 10)
    line(doc, f"M{eye_at[0] - 14} {eye_at[1] - 20}Q{eye_at[0]} {eye_at[1] - 28} {eye_at[0] + 14} {eye_at[1] - 20}", 5)
    if after:
        after(doc)
    doc.write(FOLDER + name + ".svg")


def rat():
    def extra(doc):
        doc.add(doc.shape(circle_d(22, 122, 9), "#e88a9a", "#c86a7a", None, 4, depth=3))
        for d in ("M30 128L2 118", "M32 134L4 140", "M40 140L14 156"):
            line(doc, d, 3)
    mammal("szczur", ("#8a8494", "#686276", "#aaa4b2"), ("#c8c2cc", "#aaa2b0"),
           [(circle_d(150, 48, 32), circle_d(150, 48, 20))],
           "M96 92C70 96 40 104 22 116C18 126 30 136 50 138C76 140 100 136 110 126Z", extra=extra, eye_at=(104, 92))


def mouse():
    def extra(doc):
        doc.add(doc.shape(circle_d(44, 124, 8), "#e88a9a", "#c86a7a", None, 4, depth=3))
        for d in ("M50 128L20 120", "M52 134L22 142"):
            line(doc, d, 3)
    mammal("mysz", ("#a8927a", "#84705c", "#c6b29a"), ("#f0e4d4", "#d4c4b0"),
           [(circle_d(106, 40, 36), circle_d(106, 40, 24)), (circle_d(172, 50, 34), circle_d(172, 50, 22))],
           "M98 100C80 102 56 110 42 120C40 132 56 140 76 140C98 140 112 132 114 120Z", extra=extra, eye_at=(104, 96))


def hamster():
    def extra(doc):
        doc.add(doc.shape(ell(150, 130, 32, 26), "#fbefe2", "#e0cdc4", None, 0, depth=5))
        doc.add(doc.shape(circle_d(64, 118, 7), "#e88a9a", "#c86a7a", None, 4, depth=3))
        line(doc, "M70 130Q76 138 86 134", 4)
        doc.add(f'<ellipse cx="132" cy="120" rx="11" ry="6" fill="#f09a8a" opacity="0.7"/>')
    mammal("chomik", ("#e8a050", "#c07a34", "#f6c47e"), ("#fbefe2", "#e0cdc4"),
           [(circle_d(100, 52, 20), circle_d(100, 52, 11)), (circle_d(162, 58, 20), circle_d(162, 58, 11))],
           "M104 106C84 106 62 112 56 124C58 142 80 150 100 146C116 142 122 124 104 106Z", extra=extra, eye_at=(104, 94))


def dog():
    def extra(doc):
        doc.add(doc.shape(ell(34, 110, 14, 11), OUT, OUT, None, 0))
        doc.add(f'<path d="{circle_d(30, 106, 3.5)}" fill="{GLYPH}"/>')
        line(doc, "M36 122Q44 136 62 136Q74 136 80 128", 4)
        doc.add(f'<path d="M52 136Q56 154 66 152Q76 150 72 134Z" fill="#d46a78" stroke="{OUT}" stroke-width="4"/>')

    def ear(doc):
        shape(doc, "M146 54C176 46 196 66 192 104C190 130 178 146 166 140C156 128 154 96 140 74Z", ("#6a5a4a", "#4e4034"), OL, depth=6)
    mammal("pies", ("#9aa8b6", "#76869a", "#bcc8d2"), ("#eef0f2", "#c8ced6"), [],
           "M96 88C70 88 40 94 26 106C20 122 34 138 62 138C90 138 108 126 110 108Z", extra=extra, eye_at=(104, 84), after=ear)


def donkey():
    def extra(doc):
        for x in (50, 70):
            doc.add(f'<path d="{ell(x, 134, 5, 7)}" fill="{OUT}"/>')
        line(doc, "M44 158Q62 164 80 156", 4)
        for d in ("M140 46Q150 26 166 34", "M156 48Q172 30 186 44", "M172 58Q190 46 196 66"):
            line(doc, d, 9, "#4a3a40")
    mammal("osiol", ("#9a8a94", "#766874", "#bcaeb6"), ("#e8dedc", "#c8b8b6"),
           [("M120 56C112 22 116 -2 132 4C148 12 146 40 140 60Z", "M126 48C122 24 126 12 132 14C140 20 138 38 134 50Z"),
            ("M152 58C160 24 176 4 188 12C196 24 182 48 168 66Z", "M160 56C166 32 176 20 182 24C186 32 178 46 168 60Z")],
           "M100 96C70 96 40 110 32 132C30 156 50 170 80 168C104 166 118 150 118 128Z", extra=extra, eye_at=(112, 94))


def elephant():
    doc = portrait_doc()
    skin = ("#b4a8b8", "#8a7e92", "#d0c6d2")
    bust(doc, skin, "M80 228C74 192 100 168 138 166C176 164 198 192 200 228Z")
    shape(doc, "M128 56C176 30 222 60 220 112C218 160 186 186 150 172C140 140 130 100 128 56Z", skin, OL, depth=10)
    doc.add(f'<path d="M146 74C178 60 204 84 202 114C200 144 182 160 160 156C154 130 148 100 146 74Z" fill="#e8b0b4" opacity="0.8"/>')
    head = "M64 110C60 70 90 44 124 46C156 48 170 78 166 112C162 140 146 156 120 158C92 160 68 144 64 110Z"
    shape(doc, head, skin, OL, depth=14, sliver=6)
    trunk = "M76 116C60 134 44 160 36 186C32 200 44 206 54 196C62 176 78 158 98 144Z"
    shape(doc, trunk, skin, OL, depth=6, sliver=3)
    for y in (150, 164, 178):
        line(doc, f"M{62 - (y - 150) * 0.4:.0f} {y}Q{70 - (y - 150) * 0.4:.0f} {y + 6} {78 - (y - 150) * 0.5:.0f} {y}", 4, skin[1])
    shape(doc, "M96 150C92 168 80 176 68 174C78 166 84 156 86 146Z", ("#fffaf0", "#d9cebb"), 4, depth=3)
    eye(doc, 100, 96, 10)
    line(doc, "M86 76Q100 68 114 76", 5)
    doc.write(FOLDER + "slon.svg")


def pigeon_extra(doc):
    doc.add(f'<path d="M70 154C90 146 140 146 172 154C160 166 100 170 70 154Z" fill="#6ac0a0" opacity="0.9"/>')


def woodpecker_crest(doc):
    shape(doc, "M108 50C120 22 150 18 170 34C160 40 150 48 146 58Z", ("#d8453b", "#a9302d", "#ef6f5f"), OL, depth=6, sliver=3)


def woodpecker_extra(doc):
    doc.add(f'<path d="M150 90C164 96 178 100 188 98" fill="none" stroke="{GLYPH}" stroke-width="10" stroke-linecap="round"/>')


def raccoon(name, scarf=False):
    doc = Doc(PORTRAIT, PORTRAIT)
    doc.add('<g transform="scale(0.6)">')
    draw_raccoon(doc)
    doc.add("</g>")
    if scarf:
        red = PAL["hat"]
        shape(doc, "M74 136C100 150 140 150 166 136L170 152C140 166 100 166 70 152Z", (red["base"], red["shade"], red["highlight"]), 5, depth=5)
        shape(doc, "M140 150L160 190L144 194L128 156Z", (red["base"], red["shade"]), 5, depth=4)
    doc.write(FOLDER + name + ".svg")


def alien(name, hat=None, extra=None):
    """A little green alien: a wide head, two big eyes and antennae, in a silver suit."""
    doc = portrait_doc()
    skin = ("#7cd05a", "#52a03a", "#aee88a")
    suit = ("#c8d0dc", "#98a2b6", "#eef2f6")
    bust(doc, suit, "M60 228C54 190 80 164 120 162C160 160 186 190 190 228Z")
    doc.add(f'<path d="{circle_d(120, 196, 12)}" fill="#f2c94c" stroke="{OUT}" stroke-width="4"/>')
    for x0, x1 in ((90, 72), (150, 168)):
        line(doc, f"M{x0} 60Q{x0 - (x0 - x1) * 0.2} 30 {x1} 14", 6)
        doc.add(f'<path d="{circle_d(x1, 14, 9)}" fill="#f4a92e" stroke="{OUT}" stroke-width="4"/>')
    head = "M40 100C38 58 76 40 120 40C164 40 202 58 200 100C198 140 160 162 120 162C80 162 42 140 40 100Z"
    shape(doc, head, skin, OL, depth=14, sliver=6)
    for x in (88, 148):
        doc.add(f'<path d="{ell(x, 98, 22, 26)}" fill="{OUT}"/><path d="{circle_d(x - 7, 88, 7)}" fill="{GLYPH}"/>'
                f'<path d="{circle_d(x + 6, 106, 3)}" fill="{GLYPH}"/>')
    line(doc, "M104 138Q120 148 136 138", 5)
    if extra:
        extra(doc)
    if hat:
        hat(doc)
    doc.write(FOLDER + name + ".svg")


def ufo():
    """The ship itself: a saucer with the little alien under its dome."""
    doc = portrait_doc()
    doc.add(f'<path d="{ell(120, 98, 62, 60)}" fill="#bfe8f4" fill-opacity="0.8" stroke="{OUT}" stroke-width="{OL}"/>')
    skin = ("#7cd05a", "#52a03a", "#aee88a")
    shape(doc, "M78 128C76 96 96 78 120 78C144 78 164 96 162 128Z", skin, OL - 2, depth=8, sliver=3)
    for x in (104, 136):
        doc.add(f'<path d="{ell(x, 108, 10, 12)}" fill="{OUT}"/><path d="{circle_d(x - 3, 104, 3)}" fill="{GLYPH}"/>')
    line(doc, "M40 72Q60 60 76 66", 4, GLYPH)
    hull = "M10 150C20 126 70 118 120 118C170 118 220 126 230 150C220 176 170 186 120 186C70 186 20 176 10 150Z"
    shape(doc, hull, ("#c8d0dc", "#98a2b6", "#eef2f6"), OL, depth=14, sliver=5)
    line(doc, "M14 150Q120 168 226 150", 5)
    for x in (50, 90, 130, 170, 200):
        doc.add(f'<path d="{circle_d(x, 166 - abs(x - 120) * 0.08, 7)}" fill="#f2c94c" stroke="{OUT}" stroke-width="3"/>')
    doc.write(FOLDER + "ufo.svg")


def pilot_hat(doc):
    shape(doc, "M46 84C48 46 82 30 120 30C158 30 192 46 194 84C160 72 80 72 46 84Z", ("#d8453b", "#a9302d", "#ef6f5f"), OL, depth=8)
    doc.add(f'<path d="{ell(120, 60, 24, 14)}" fill="#bfe8f4" stroke="{OUT}" stroke-width="5"/>')


def dad_extra(doc):
    shape(doc, "M92 130Q120 118 148 130Q150 142 136 140Q120 132 104 140Q90 142 92 130Z", ("#3f6e2a", "#2c5220"), 4, depth=3)


def mum_extra(doc):
    for x in (88, 148):
        line(doc, f"M{x - 20} 78L{x - 28} 68M{x - 10} 72L{x - 14} 60M{x + 2} 70V58", 4)
    shape(doc, "M150 40C160 22 186 22 186 40C186 58 160 58 150 40C140 22 114 22 114 40C114 58 140 58 150 40Z",
          ("#e86a9a", "#c04a78", "#f8a0c0"), 5, depth=5)
    doc.add(f'<path d="{circle_d(150, 40, 8)}" fill="#c04a78" stroke="{OUT}" stroke-width="4"/>')


def main():
    frame()
    buttons()
    gnome()
    professor()
    parrot()
    bird("ptak", ("#4d9ad0", "#3570a6", "#7ec0e8"), "#e8f4f8", ("#f4a92e", "#d4801c"))
    bird("ptak_czerwony", ("#d8553b", "#a9302d", "#f28a6a"), "#fbe0c8", ("#f2c94c", "#cf9a2c"))
    bird("golab", ("#9aa4bc", "#76809a", "#c0c8da"), "#d8dce8", ("#e8a08a", "#c07a68"), extra=pigeon_extra)
    bird("dzieciol", ("#4a3d58", "#2f2640", "#6a5a7a"), "#f4efe6", ("#c9a06a", "#9a7040"),
         extra=woodpecker_extra, crest=woodpecker_crest)
    cat()
    gecko()
    monitor_lizard()
    rat()
    mouse()
    hamster()
    dog()
    donkey()
    elephant()
    raccoon("szop")
    raccoon("szop2", scarf=True)
    ufo()
    alien("pilot", hat=pilot_hat)
    alien("ufo_tata", extra=dad_extra)
    alien("ufo_mama", extra=mum_extra)


if __name__ == "__main__":
    main()
