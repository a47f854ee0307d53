#!/usr/bin/env python3
"""Writes the SVG sources of the UI kit and the level tiles into art/pictures/.

Run by hand after changing a design here; the SVGs it writes are the committed sources the
build rasterises. Sizes are chosen for the scale the game shows each picture at.
"""
import math

from svgkit import (GLYPH, OUT, PAL, Doc, circle_d, fit_size, glyph, rounded_star_d, rrect_d,
                    round_button, soft_shadow, title_text)

BUTTONS = [
    # path, size px, glyph, colours, glyph scale
    ("images/UI/pause.svg", 192, "pause", "ui_amber", 0.5),
    ("images/UI/pause/close_icon.svg", 200, "play", "ui_leaf", 0.5),
    ("images/UI/pause/menu.svg", 200, "grid", "ui_amber", 0.48),
    ("images/UI/pause/quit_icon.svg", 192, "close", "ui_rose", 0.48),
    ("images/UI/summary/retry.svg", 220, "retry", "ui_amber", 0.5),
    ("images/UI/summary/menu.svg", 180, "grid", "ui_amber", 0.48),
    ("images/UI/summary/go.svg", 180, "play", "ui_leaf", 0.5),
    ("images/UI/alert/ok.svg", 180, "check", "ui_leaf", 0.52),
    ("images/UI/alert/no_ok.svg", 180, "close", "ui_rose", 0.46),
    ("images/UI/menu2/strzalka.svg", 128, "arrow_left", "ui_amber", 0.52),
    ("images/UI/settings/back.svg", 128, "arrow_left", "ui_amber", 0.52),
    ("images/skip.svg", 200, "skip", "ui_amber", 0.48),
    # the picture bubble's close cue (0.35 inside the bubble) and the close of the device panels
    ("images/UI/painting/no.svg", 160, "close", "ui_rose", 0.46),
]


def buttons():
    for path, size, g, colours, gs in BUTTONS:
        doc = Doc(size, size)
        round_button(doc, g, colours, gs)
        doc.write(path)


def toggles():
    """Pause-panel switches: ticked is a bright button, unticked a grey one with a slash."""
    for name, g in (("muyka", "note"), ("dzwieki", "speaker")):
        for suffix, colours in (("", "ui_amber"), ("off", "ui_off")):
            doc = Doc(160, 160)
            round_button(doc, g, colours, 0.48)
            if suffix:
                doc.add(glyph("slash", 80, 77, 90, fill=PAL["ui_rose"]["bottom"], outline=5))
            doc.write(f"images/UI/pause/{name}{suffix}.svg")


def ribbon(doc, text, colours="ui_amber", max_text=None):
    """A banner ribbon across the canvas with the title on it."""
    w, h = doc.w, doc.h
    c = PAL[colours]
    ol = 8
    tail = h * 0.28
    # tails behind
    for side in (-1, 1):
        x0 = w / 2 + side * (w / 2 - ol)
        x1 = w / 2 + side * (w / 2 - tail * 2.2)
        d = (f"M{x1:.1f} {h * 0.30:.1f}L{x0:.1f} {h * 0.30:.1f}L{x0 - side * tail * 0.7:.1f} {h * 0.55:.1f}"
             f"L{x0:.1f} {h * 0.80:.1f}L{x1:.1f} {h * 0.80:.1f}Z")
        doc.add(doc.shape(d, c["rim"], outline=ol))
    body = rrect_d(tail * 1.6, h * 0.12, w - tail * 3.2, h * 0.62, h * 0.14)
    doc.add(doc.shape(body, doc.linear([(0, c["top"]), (1, c["bottom"])]), outline=ol))
    doc.add(f'<path d="M{tail * 1.6 + h * 0.16:.1f} {h * 0.2:.1f}H{w - tail * 1.6 - h * 0.16:.1f}" stroke="{c["highlight"]}" '
            f'stroke-width="{h * 0.04:.1f}" stroke-linecap="round" opacity="0.8"/>')
    maxw = max_text or (w - tail * 3.2 - 60)
    size = fit_size(text, maxw, h * 0.42)
    doc.add(title_text(doc, text, w / 2, h * 0.43 + size * 0.36, size, outline=7))


def titles():
    for lang, text in (("PL", "PAUZA"), ("EN", "PAUSE")):
        doc = Doc(520, 150)
        ribbon(doc, text)
        doc.write(f"images/UI/pause/{lang}.svg")
    for lang, text in (("PL", "POZIOM UKOŃCZONY!"), ("EN", "LEVEL COMPLETE!")):
        doc = Doc(720, 150)
        ribbon(doc, text, "ui_leaf")
        doc.write(f"images/UI/summary/{lang}.svg")


def big_star(doc, cx, cy, r, rot=0.0, filled=True, outline=9):
    s = PAL["star"] if filled else PAL["star_empty"]
    d = rounded_star_d(cx, cy, r, r * 0.5, rot)
    return doc.shape(d, s["base"], s["shade"], s.get("highlight"), outline=outline, depth=r * 0.14, sliver=r * 0.06)


def stars():
    for i, rot in ((1, -10), (2, 0), (3, 10)):
        size = 240 if i == 2 else 200
        doc = Doc(size, size)
        doc.add(soft_shadow(doc, size / 2, size * 0.9, size * 0.3, size * 0.05))
        doc.add(big_star(doc, size / 2, size / 2 + 4, size * 0.44, rot))
        doc.write(f"images/UI/summary/{i}.svg")
    doc = Doc(512, 512)
    glow = doc.radial([(0, "#fff6c0", 0.95), (0.35, "#ffd86a", 0.55), (1, "#f4a92e", 0)])
    rays = []
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 5), math.radians(k * 30 + 5)
        rays.append(f"M256 256L{256 + 250 * math.cos(a0):.1f} {256 + 250 * math.sin(a0):.1f}"
                    f"L{256 + 250 * math.cos(a1):.1f} {256 + 250 * math.sin(a1):.1f}Z")
    ray_fill = doc.radial([(0, "#fff6c0", 0.8), (1, "#ffd86a", 0)])
    doc.add(f'<path d="{"".join(rays)}" fill="{ray_fill}"/>')
    doc.add(f'<circle cx="256" cy="256" r="256" fill="{glow}"/>')
    doc.write("images/UI/summary/blask.svg")


def tiles():
    """Level tiles: a wooden plaque with three star slots; number and keyhole are separate pictures."""
    w = h = 220
    wood = PAL["wood"]
    for n in range(4):
        doc = Doc(w, h)
        doc.add(soft_shadow(doc, w / 2, h * 0.93, w * 0.38, h * 0.05))
        plaque = rrect_d(14, 10, w - 28, h - 34, 34)
        doc.add(doc.shape(plaque, doc.linear([(0, wood["highlight"]), (1, wood["base"])]), wood["shade"],
                          "#e2be8a", outline=9, depth=12, sliver=5))
        # inner panel where the number sits
        doc.add(f'<path d="{rrect_d(36, 28, w - 72, 112, 24)}" fill="{wood["shade"]}" opacity="0.55"/>')
        for i, (x, y, r) in enumerate(((62, 166, 22), (110, 160, 27), (158, 166, 22))):
            rot = (-12, 0, 12)[i]
            doc.add(big_star(doc, x, y, r, rot, filled=i < n, outline=5))
        doc.write(f"images/UI/menu2/{n}_stars.svg")
    for n in range(1, 16):
        doc = Doc(120, 100)
        text = str(n)
        size = fit_size(text, 100, 84)
        doc.add(title_text(doc, text, 60, 50 + size * 0.36, size, outline=8, thicken=5))
        doc.write(f"images/UI/menu2/{n}.svg")
    # padlock with keyhole
    doc = Doc(110, 120)
    shackle = "M30 58V38A25 25 0 0 1 80 38V58"
    doc.add(f'<path d="{shackle}" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="{shackle}" fill="none" stroke="#b8b0c8" stroke-width="10" stroke-linecap="round"/>')
    body = rrect_d(14, 50, 82, 62, 16)
    doc.add(doc.shape(body, PAL["buckle"]["base"], "#d4a02c", "#fff0a0", outline=7, depth=8, sliver=4))
    keyhole = "M55 66A9 9 0 0 1 61 82L64 100H46L49 82A9 9 0 0 1 55 66Z"
    doc.add(f'<path d="{keyhole}" fill="{OUT}"/>')
    doc.write("images/UI/menu2/dziurka_od_kucza.svg")


def settings_bars():
    """Settings rows: the row content is scaled by 0.24 on the 1200 px high backgrounds, the dot
    sits 270 right and 3 up of the bar's centre, the label starts 300 left of it."""
    w, h = 700, 150
    for name, colours, well in (("belka1", "ui_amber", True), ("belka4", "ui_rose", False)):
        c = PAL[colours]
        doc = Doc(w, h)
        doc.add(soft_shadow(doc, w / 2, h * 0.88, w * 0.44, h * 0.07))
        bar = rrect_d(10, 14, w - 20, h - 38, (h - 38) / 2)
        doc.add(doc.shape(bar, doc.linear([(0, c["top"]), (1, c["bottom"])]), c["rim"], c["highlight"],
                          outline=9, depth=10, sliver=5))
        # the row puts its check dot 270 right and 3 up of the picture's centre: the well is there
        cx, cy = w / 2 + 270, h / 2 - 3
        if well:
            # an empty socket: rim ring, a light recessed floor whose upper-left inner wall is in
            # shadow (the light comes from the upper left), so "off" reads as a hollow to fill
            doc.add(f'<path d="{circle_d(cx, cy, 39)}" fill="{c["rim"]}" stroke="{OUT}" stroke-width="7"/>')
            doc.add(doc.shape(circle_d(cx, cy, 31), "#fff1cf", "#c98a3a", None, outline=4, depth=-7))
        else:
            doc.add(glyph("reset", cx, cy, 62, outline=6))
        doc.write(f"images/UI/settings/{name}.svg")
    doc = Doc(80, 80)
    leaf = PAL["ui_leaf"]
    doc.add(doc.shape(circle_d(40, 40, 30), leaf["top"], leaf["rim"], "#e8ffc0", outline=6, depth=7, sliver=4))
    doc.add(glyph("check", 40, 41, 36, outline=4))
    doc.write("images/UI/settings/kropka.svg")


def caption_boxes():
    """Intro caption boxes: light so the engine's tint gives their colour."""
    for name in ("top", "down"):
        doc = Doc(690, 142)
        d = rrect_d(8, 8, 674, 118, 40)
        if name == "down":
            d += "M300 124L330 138L350 124Z" if False else ""
        doc.add(doc.shape(d, "#ffffff", "#d8d0e0", None, outline=8, depth=10))
        doc.write(f"images/new_scene_intro/dialogi/{name}.svg")


def store_badges():
    """Menu store badge (SpriteButton 0.25, 150 by 50 units): a plum plate with a play mark and
    the words in the language of the menu."""
    for lang, top, bottom in (("EN", "GET IT ON", "THE STORE"), ("PL", "POBIERZ Z", "SKLEPU")):
        doc = Doc(600, 200)
        c = PAL["ui_plum"]
        doc.add(soft_shadow(doc, 300, 186, 260, 12))
        doc.add(doc.shape(rrect_d(10, 10, 580, 166, 40), c["top"], c["bottom"], c["highlight"], outline=9, depth=12, sliver=5))
        doc.add(doc.shape("M64 48L64 138L150 93Z", PAL["ui_leaf"]["top"], PAL["ui_leaf"]["bottom"], None, outline=8, depth=10))
        doc.add(title_text(doc, top, 364, 82, fit_size(top, 380, 46), outline=5, shadow=False, thicken=2))
        doc.add(title_text(doc, bottom, 364, 146, fit_size(bottom, 380, 62), fill=PAL["ui_amber"]["top"], outline=6, shadow=False, thicken=3))
        doc.write(f"images/google/{lang}.svg")


def main():
    buttons()
    store_badges()
    toggles()
    titles()
    stars()
    tiles()
    settings_bars()
    caption_boxes()


if __name__ == "__main__":
    main()
