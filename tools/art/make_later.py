#!/usr/bin/env python3
"""Pictures of the later chapters' objects: the hanging, large and swinging pots, the printer,
the television with its cable and table, the jar and the elephant's stool.

    python3 tools/art/make_later.py      # writes the SVG sources under art/pictures/

Each picture is drawn at art scale (shown at about 0.32, like level art); where the game places
parts of an object at fixed offsets (the television), the sizes here are measured against them.
"""
import math

from svgkit import OUT, PAL, Doc, circle_d, rrect_d

POT = ("#c96a3e", "#a04e2c", "#e08a5e")
GLAZE = ("#4d8fc4", "#3a6a9e", "#7ab4de")
BRASS = ("#d8a843", "#a87a2a", "#f2c94c")
WOOD = (PAL["wood"]["base"], PAL["wood"]["shade"], PAL["wood"]["highlight"])
GREY = ("#c9c2d2", "#9a90a8", "#e8e2ee")
DARK = ("#4a4058", "#342c44", "#6a5a8a")
GLASS = ("#cfe6ee", "#9cc0d0", "#f4fbff")
LEAF = ("#6fae4b", "#4f8a36", "#93cc6a")
CARROT = ("#f08a2c", "#c8641c", "#ffb060")


def leaves(doc, cx, top, spread=1.0):
    for d in (f"M{cx} {top + 22}Q{cx - 26 * spread} {top + 20} {cx - 34 * spread} {top + 4}Q{cx - 12 * spread} {top} {cx} {top + 22}Z",
              f"M{cx} {top + 22}Q{cx + 26 * spread} {top + 22} {cx + 34 * spread} {top + 6}Q{cx + 14 * spread} {top} {cx} {top + 22}Z",
              f"M{cx} {top + 20}Q{cx - 9} {top + 6} {cx} {top - 6}Q{cx + 9} {top + 6} {cx} {top + 20}Z"):
        doc.add(doc.shape(d, LEAF[0], LEAF[1], LEAF[2], 4, depth=4, sliver=2))


def hanging_pot():
    """A glazed pot in a brass cradle, hung from a ring at the top middle."""
    w, h = 96, 112
    doc = Doc(w, h)
    doc.add(f'<path d="M48 10L20 52M48 10L76 52M48 10V52" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M48 10L20 52M48 10L76 52M48 10V52" fill="none" stroke="{BRASS[0]}" stroke-width="2.5" stroke-linecap="round"/>')
    doc.add(doc.shape(circle_d(48, 8, 6), BRASS[0], BRASS[1], BRASS[2], 4, depth=3, sliver=1.5))
    leaves(doc, 48, 30, 1.0)
    doc.add(doc.shape("M16 52H80Q80 96 48 106Q16 96 16 52Z", GLAZE[0], GLAZE[1], GLAZE[2], 5, depth=9, sliver=3))
    doc.add(doc.shape(rrect_d(12, 48, 72, 10, 4), BRASS[0], BRASS[1], None, 4, depth=3))
    doc.write("images/pots/hanging.svg")


def terracotta(doc, x, top, w, h, rim=12):
    doc.add(doc.shape(f"M{x + w * 0.1} {top + rim}H{x + w * 0.9}L{x + w * 0.78} {top + h}H{x + w * 0.22}Z",
                      POT[0], POT[1], POT[2], 5, depth=10, sliver=3))
    doc.add(doc.shape(rrect_d(x, top, w, rim + 2, 4), POT[2], POT[0], None, 5, depth=4))
    doc.add(f'<path d="M{x + w * 0.2} {top + rim + h * 0.35}H{x + w * 0.8}" stroke="{POT[1]}" stroke-width="4" stroke-linecap="round"/>')


def large_pot():
    """A big terracotta pot with a fern, standing on its foot (bottom middle)."""
    w, h = 150, 170
    doc = Doc(w, h)
    for a in (-62, -35, -12, 12, 35, 62):
        r = math.radians(a - 90)
        tip = (75 + 70 * math.cos(r), 66 + 64 * math.sin(r))
        doc.add(doc.shape(f"M75 70Q{(75 + tip[0]) / 2 - 10:.1f} {(70 + tip[1]) / 2:.1f} {tip[0]:.1f} {tip[1]:.1f}"
                          f"Q{(75 + tip[0]) / 2 + 10:.1f} {(70 + tip[1]) / 2 + 6:.1f} 75 70Z",
                          LEAF[0], LEAF[1], LEAF[2], 4, depth=4, sliver=2))
    terracotta(doc, 10, 64, 130, 102, rim=16)
    doc.write("images/pots/large.svg")


def swinging_pot():
    """A small pot on a bracket arm: the arm's pin (where it turns) at the top left."""
    w, h = 110, 100
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(6, 10, 70, 10, 5), DARK[0], DARK[1], DARK[2], 4, depth=3))
    doc.add(doc.shape(circle_d(12, 15, 9), BRASS[0], BRASS[1], BRASS[2], 4, depth=3, sliver=1.5))
    doc.add(f'<path d="M70 20V36" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M70 20V36" stroke="{DARK[0]}" stroke-width="2.5" stroke-linecap="round"/>')
    leaves(doc, 70, 30, 0.8)
    terracotta(doc, 42, 48, 58, 48, rim=10)
    doc.write("images/pots/swinging.svg")


def printer():
    """drukara.png: an office printer with a paper tray on top and a slot in front."""
    w, h = 200, 140
    doc = Doc(w, h)
    doc.add(doc.shape("M60 8H140L150 40H50Z", GREY[2], GREY[0], None, 4, depth=4))
    doc.add(doc.shape(rrect_d(60, 2, 80, 22, 3), PAL["paper"]["base"], PAL["paper"]["shade"], None, 3, depth=3))
    doc.add(doc.shape(rrect_d(10, 36, 180, 92, 12), GREY[0], GREY[1], GREY[2], 5, depth=12, sliver=4))
    doc.add(doc.shape(rrect_d(30, 86, 140, 12, 5), DARK[1], DARK[1], None, 4, depth=0))
    doc.add(doc.shape(rrect_d(140, 50, 36, 22, 4), DARK[0], DARK[1], DARK[2], 3, depth=3))
    doc.add(f'<circle cx="150" cy="61" r="4" fill="#7cd35a"/><circle cx="165" cy="61" r="4" fill="#d8453b"/>')
    doc.add(f'<ellipse cx="100" cy="134" rx="84" ry="5" fill="{OUT}" opacity="0.3"/>')
    doc.write("images/new_scene15/drukara.svg")


def television():
    """The television's parts, sized against the offsets the game places them at: the dark
    screen at (0, -40) of the set, the lit picture at (-10, -35), the table under the set."""
    # switched-off set: 200 x 150, centred 40 above the set's origin
    doc = Doc(200, 150)
    doc.add(f'<path d="M70 10L96 26M132 8L106 26" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M70 10L96 26M132 8L106 26" stroke="{GREY[1]}" stroke-width="2.5" stroke-linecap="round"/>')
    doc.add(doc.shape(rrect_d(8, 24, 184, 116, 16), WOOD[0], WOOD[1], WOOD[2], 5, depth=10, sliver=4))
    doc.add(doc.shape(rrect_d(22, 36, 136, 94, 14), "#2e3446", "#1f2433", "#46506a", 4, depth=6, sliver=3))
    for cy in (56, 80):
        doc.add(doc.shape(circle_d(174, cy, 7), GREY[0], GREY[1], GREY[2], 3, depth=2, sliver=1))
    doc.add(doc.shape(rrect_d(166, 100, 16, 24, 3), WOOD[1], WOOD[1], None, 3, depth=0))
    doc.write("images/new_scene13/wylaczony_tv.svg")
    # the lit screen, over the dark one (its centre 10 left of and 5 below the set's)
    doc = Doc(132, 90)
    doc.add(doc.shape(rrect_d(3, 3, 126, 84, 12), "#8fd6f0", "#5ab0d8", "#c8f0ff", 3, depth=6, sliver=3))
    doc.add(f'<path d="M3 66Q40 54 66 64T129 60V75Q129 87 117 87H15Q3 87 3 75Z" fill="#7cb342"/>')
    doc.write("images/new_scene13/tv.svg")
    # the carrot on the lit screen
    doc = Doc(34, 56)
    doc.add(doc.shape("M10 14Q17 8 24 14L18 52Q17 55 16 52Z", CARROT[0], CARROT[1], CARROT[2], 3, depth=3, sliver=1.5))
    doc.add(f'<path d="M17 13Q12 4 8 2M17 13Q18 4 17 1M17 13Q22 5 27 3" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M17 13Q12 4 8 2M17 13Q18 4 17 1M17 13Q22 5 27 3" fill="none" stroke="{LEAF[0]}" stroke-width="2.5" stroke-linecap="round"/>')
    doc.write("images/new_scene13/marchewka.svg")
    # the table under the set: its top at the set's foot
    doc = Doc(220, 64)
    doc.add(doc.shape(rrect_d(6, 2, 208, 16, 5), WOOD[2], WOOD[0], None, 5, depth=4))
    for x in (22, 184):
        doc.add(doc.shape(f"M{x} 16H{x + 14}L{x + 12} 60H{x + 2}Z", WOOD[0], WOOD[1], None, 4, depth=3))
    doc.add(doc.shape(rrect_d(40, 18, 140, 12, 3), WOOD[1], WOOD[1], None, 3, depth=0))
    doc.write("images/new_scene13/stolik_pod_tv.svg")
    # the cable plugged into the wall socket, and hanging loose
    cable = "#3b3346"
    doc = Doc(70, 90)
    doc.add(doc.shape(rrect_d(38, 52, 28, 34, 5), "#f6f0e3", "#d9cebb", None, 4, depth=3))
    doc.add(f'<circle cx="47" cy="69" r="2.5" fill="{OUT}"/><circle cx="57" cy="69" r="2.5" fill="{OUT}"/>')
    doc.add(f'<path d="M10 4Q4 40 24 58T44 66" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M10 4Q4 40 24 58T44 66" fill="none" stroke="{cable}" stroke-width="4" stroke-linecap="round"/>')
    doc.add(doc.shape(rrect_d(40, 61, 12, 12, 2), DARK[0], DARK[1], None, 3, depth=2))
    doc.write("images/new_scene13/kabel_tv_podpiety.svg")
    doc = Doc(70, 70)
    doc.add(f'<path d="M14 4Q6 30 20 44T50 56" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M14 4Q6 30 20 44T50 56" fill="none" stroke="{cable}" stroke-width="4" stroke-linecap="round"/>')
    doc.add(doc.shape(rrect_d(46, 50, 14, 12, 2), DARK[0], DARK[1], None, 3, depth=2))
    doc.add(f'<path d="M60 53h6M60 59h6" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>')
    doc.write("images/new_scene13/kabel_tv.svg")


def jar():
    """prob1z.png, a stoppered glass jar with a golden key inside, and prob1.png, the same jar
    emptied (kept hidden by the game)."""
    for name, with_key in (("prob1z", True), ("prob1", False)):
        doc = Doc(60, 100)
        doc.add(doc.shape(rrect_d(18, 2, 24, 16, 4), WOOD[0], WOOD[1], WOOD[2], 4, depth=3, sliver=1.5))
        doc.add(doc.shape("M16 16H44V24Q56 30 56 44V86Q56 97 44 97H16Q4 97 4 86V44Q4 30 16 24Z",
                          GLASS[0], GLASS[1], GLASS[2], 5, depth=7, sliver=3))
        if with_key:
            doc.add(f'<g transform="rotate(-30 30 64)">'
                    + doc.shape(circle_d(30, 50, 9), BRASS[0], BRASS[1], BRASS[2], 3, depth=3, sliver=1.5)
                    + doc.shape("M27 58H33V84H27Z M33 72H40V77H33Z M33 80H38V84H33Z", BRASS[0], BRASS[1], None, 3, depth=2)
                    + "</g>")
            doc.add(f'<circle cx="30" cy="50" r="3.5" fill="{GLASS[0]}"/>')
        doc.add(f'<path d="M12 44V80" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
        doc.write(f"images/new_scene6/prob_na_szaf/{name}.svg")


def stool():
    """taboret.png, the elephant's stool: anchored at (0.425, 0.6) under the seated elephant."""
    w, h = 320, 260
    doc = Doc(w, h)
    doc.add(doc.shape(rrect_d(20, 40, 280, 34, 14), "#d8453b", "#a9302d", "#ef6f5f", 5, depth=8, sliver=3))
    for x0, x1 in ((52, 30), (258, 282)):
        doc.add(doc.shape(f"M{x0 - 12} 70H{x0 + 12}L{x1 + 10} 250H{x1 - 10}Z", WOOD[0], WOOD[1], WOOD[2], 5, depth=6, sliver=2))
    doc.add(doc.shape(rrect_d(60, 170, 200, 16, 6), WOOD[1], WOOD[1], None, 4, depth=0))
    doc.add(doc.shape(f"M138 70H182L178 250H142Z", WOOD[0], WOOD[1], None, 5, depth=6))
    doc.write("images/scene16/taboret.svg")


if __name__ == "__main__":
    hanging_pot()
    large_pot()
    swinging_pot()
    printer()
    television()
    jar()
    stool()
