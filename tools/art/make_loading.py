#!/usr/bin/env python3
"""Writes the SVG sources of the loading overlay: a friendly raccoon and the "Loading..." words.

The overlay is drawn on black: the raccoon at scale 0.35 (400 px -> 140 units) above the words at
scale 0.25. Run by hand after changing a design; the SVGs are the committed sources.
"""
from svgkit import GLYPH, OUT, PAL, Doc, circle_d, fit_size, soft_shadow, title_text


def ellipse_d(cx, cy, rx, ry):
    return (f"M{cx - rx:.1f} {cy:.1f}A{rx:.1f} {ry:.1f} 0 1 0 {cx + rx:.1f} {cy:.1f}"
            f"A{rx:.1f} {ry:.1f} 0 1 0 {cx - rx:.1f} {cy:.1f}Z")


def raccoon():
    doc = Doc(400, 400)
    draw_raccoon(doc)
    doc.write("images/UI/loading/szop.svg")


def draw_raccoon(doc):
    """Sitting raccoon facing us on a 400 px square, ringed tail curling up behind on the right,
    key light upper left (the conversation's raccoon portraits draw it smaller)."""
    fur, ol = PAL["raccoon"], 8
    doc.add(soft_shadow(doc, 205, 378, 130, 14, 0.45))

    # tail: a bushy crescent behind the body, with dark rings clipped to it
    tail = ("M250 350C330 352 372 300 360 232C352 186 318 160 296 170C280 178 286 198 300 206"
            "C322 220 328 262 304 290C286 310 262 318 240 318Z")
    tid, cid = doc.uid("tail"), doc.uid("tc")
    doc.define(f'<path id="{tid}" d="{tail}"/>', f'<clipPath id="{cid}"><use href="#{tid}"/></clipPath>')
    rings = "".join(f'<path d="M{x0} {y0}L{x1} {y1}" stroke="{fur["mask"]}" stroke-width="17"/>'
                    for x0, y0, x1, y1 in ((292, 170, 326, 200), (318, 222, 372, 212),
                                           (314, 272, 372, 296), (276, 306, 300, 360)))
    doc.add(f'<use href="#{tid}" fill="{fur["base"]}"/>'
            f'<g clip-path="url(#{cid})"><use href="#{tid}" fill="{fur["shade"]}" transform="translate(10 8)"/>'
            f'{rings}</g>'
            f'<use href="#{tid}" fill="none" stroke="{OUT}" stroke-width="{ol}" stroke-linejoin="round"/>')

    # body and belly
    body = "M200 188C140 188 112 250 116 300C119 340 150 364 200 364C250 364 281 340 284 300C288 250 260 188 200 188Z"
    doc.add(doc.shape(body, fur["base"], fur["shade"], fur["highlight"], outline=ol, depth=16, sliver=6))
    doc.add(doc.shape(ellipse_d(200, 300, 50, 56), fur["light"], fur["light_shade"], None, outline=0, depth=10))
    # feet
    for x in (158, 242):
        doc.add(doc.shape(ellipse_d(x, 360, 30, 16), fur["shade"], fur["mask"], None, outline=ol, depth=5))
    # paws held together over the belly, as if hugging an acorn
    acorn = "M200 262C186 262 178 276 180 290C182 306 192 316 200 320C208 316 218 306 220 290C222 276 214 262 200 262Z"
    doc.add(doc.shape(acorn, PAL["wood"]["highlight"], PAL["wood"]["base"], "#e2be8a", outline=6, depth=7, sliver=3))
    cap = "M176 272C176 254 224 254 224 272C216 278 184 278 176 272Z"
    doc.add(doc.shape(cap, PAL["wood"]["shade"], "#5a3620", None, outline=6, depth=4))
    doc.add(f'<path d="M200 256V246" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
    for sx in (-1, 1):
        paw = ellipse_d(200 + sx * 30, 292, 17, 22)
        doc.add(doc.shape(paw, fur["mask"], "#2f2640", None, outline=ol, depth=5))

    # ears behind the head
    for sx in (-1, 1):
        ear = (f"M{200 + sx * 62} 112C{200 + sx * 70} 80 {200 + sx * 92} 56 {200 + sx * 106} 58"
               f"C{200 + sx * 118} 62 {200 + sx * 118} 100 {200 + sx * 104} 128Z")
        doc.add(doc.shape(ear, fur["base"], fur["shade"], None, outline=ol, depth=6))
        inner = (f"M{200 + sx * 76} 110C{200 + sx * 82} 90 {200 + sx * 94} 76 {200 + sx * 102} 76"
                 f"C{200 + sx * 108} 82 {200 + sx * 106} 104 {200 + sx * 98} 118Z")
        doc.add(f'<path d="{inner}" fill="{fur["ear"]}"/>')

    # head: wide, with fluffy cheek points
    head = ("M200 86C150 86 116 110 106 150C100 168 84 178 70 186C92 196 108 200 120 206"
            "C140 226 170 234 200 234C230 234 260 226 280 206C292 200 308 196 330 186"
            "C316 178 300 168 294 150C284 110 250 86 200 86Z")
    doc.add(doc.shape(head, fur["base"], fur["shade"], fur["highlight"], outline=0, depth=12, sliver=6))
    # pale brows and cheeks, then the dark mask over the eyes
    doc.add(f'<path d="M126 186C140 150 170 140 200 160C230 140 260 150 274 186C250 214 150 214 126 186Z" '
            f'fill="{fur["light"]}"/>')
    mask = ("M92 178C110 150 142 136 170 146C184 150 192 160 200 160C208 160 216 150 230 146"
            "C258 136 290 150 308 178C290 188 264 184 248 190C232 196 220 186 200 186"
            "C180 186 168 196 152 190C136 184 110 188 92 178Z")
    doc.add(f'<path d="{mask}" fill="{fur["mask"]}"/>')
    doc.add(f'<path d="M200 92C190 110 192 134 200 150C208 134 210 110 200 92Z" fill="{fur["shade"]}"/>')
    # head outline drawn last over the markings
    doc.add(f'<path d="{head}" fill="none" stroke="{OUT}" stroke-width="{ol}" stroke-linejoin="round"/>')
    # eyes: big and friendly, catch light to the upper left
    for x in (160, 240):
        doc.add(f'<path d="{circle_d(x, 168, 17)}" fill="{GLYPH}" stroke="{OUT}" stroke-width="5"/>'
                f'<path d="{circle_d(x + 2, 170, 10)}" fill="{OUT}"/>'
                f'<path d="{circle_d(x - 2, 165, 4)}" fill="{GLYPH}"/>')
    # muzzle, nose and a smile
    doc.add(doc.shape(ellipse_d(200, 206, 36, 24), fur["light"], fur["light_shade"], None, outline=6, depth=6))
    doc.add(f'<path d="M188 194C188 186 212 186 212 194C212 202 204 206 200 206C196 206 188 202 188 194Z" fill="{OUT}"/>'
            f'<path d="M193 191C195 189 199 189 201 190" stroke="{fur["light"]}" stroke-width="3" stroke-linecap="round" fill="none"/>'
            f'<path d="M186 214C192 222 200 218 200 210C200 218 208 222 214 214" fill="none" stroke="{OUT}" '
            f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    # blush
    for x in (134, 266):
        doc.add(f'<ellipse cx="{x}" cy="206" rx="11" ry="6" fill="{fur["ear"]}" opacity="0.7"/>')


def words():
    for lang, text in (("EN", "Loading..."), ("PL", "Ładowanie...")):
        doc = Doc(1000, 170)
        size = fit_size(text, 940, 120)
        doc.add(title_text(doc, text, 500, 85 + size * 0.36, size, fill=PAL["ui_amber"]["top"], outline=9, thicken=4))
        doc.write(f"images/UI/loading/{lang}.svg")


def main():
    raccoon()
    words()


if __name__ == "__main__":
    main()
