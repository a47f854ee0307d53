#!/usr/bin/env python3
"""Writes the SVG sources of the devices of the later rooms: the squirrel and the mechanical
mouse's pictures, the display cabinet, the lamp, main frame, spools, bin and treadmill, the
computer on its trolley, the hamster wheel, the microwave and the mouse trap.

Drawn at level art scale (a device shown at 0.32 is 1 unit to 3.125 px), centred on the point
the device code places them at, with the key light from the upper left. Run by hand after a
design change.
"""
from svgkit import OUT, Doc, circle_d, rrect_d

OL = 5
METAL = ("#c9c2d2", "#9a90a8", "#e8e2ee")
DARK = ("#4a4058", "#342c44", "#6a5a8a")
WOOD = ("#9a6a3f", "#74492a", "#c99a62")
GLASS = "#c8e8f0"
CHEESE = ("#f2c94c", "#d4a02c", "#fff0a0")


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx} {cy}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def pic(rel, w, h, draw):
    doc = Doc(w, h)
    draw(doc)
    doc.write(rel)


def box(doc, x, y, w, h, colours, r=10, depth=10, outline=OL):
    doc.add(doc.shape(rrect_d(x, y, w, h, r), *colours, outline=outline, depth=depth))


def eye(doc, cx, cy, r):
    doc.add(f'<path d="{circle_d(cx, cy, r)}" fill="#fffaf0" stroke="{OUT}" stroke-width="3"/>',
            f'<path d="{circle_d(cx + r * 0.3, cy, r * 0.5)}" fill="{OUT}"/>')


def squirrel(d):
    fur = ("#c8642c", "#9a4a22", "#e8884a")
    d.add(d.shape("M120 150Q190 120 170 40Q150 0 120 30Q150 60 120 110Z", *fur, outline=OL, depth=12))
    d.add(d.shape(ellipse_d(80, 120, 46, 40), *fur, outline=OL, depth=10))
    d.add(f'<path d="{ellipse_d(66, 128, 22, 24)}" fill="#fbefe2"/>')
    d.add(d.shape(ellipse_d(58, 66, 36, 30), *fur, outline=OL, depth=8))
    d.add(d.shape("M40 44L44 14L60 38Z", *fur, outline=4, depth=3))
    eye(d, 46, 62, 7)
    d.add(f'<path d="{circle_d(24, 74, 5)}" fill="{OUT}"/>')


def mech_mouse(colours):
    def draw(d):
        d.add(f'<path d="M30 70Q10 90 4 60" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
        d.add(d.shape("M28 96Q34 30 110 30Q166 36 176 96Z", *colours, outline=OL, depth=10))
        d.add(d.shape(circle_d(128, 36, 16), "#e8a08a", "#c07a6a", outline=4, depth=3))
        eye(d, 150, 62, 7)
        d.add(f'<path d="M56 22H80" stroke="{OUT}" stroke-width="6"/>',
              d.shape(f"{circle_d(50, 14, 9)}{circle_d(50, 32, 9)}", *CHEESE, outline=4, depth=2))
        for cx in (60, 140):
            d.add(f'<path d="{circle_d(cx, 98, 8)}" fill="{OUT}"/>')
    return draw


def shard(d):
    d.add(f'<path d="M10 6L60 16L44 70L4 52Z" fill="{GLASS}" fill-opacity="0.8" stroke="{OUT}" stroke-width="4" '
          'stroke-linejoin="round"/>', '<path d="M18 16L40 20" stroke="#ffffff" stroke-width="4"/>')


def pane(w, h, hole):
    def draw(d):
        d.add(f'<path d="{rrect_d(4, 4, w - 8, h - 8, 6)}" fill="{GLASS}" fill-opacity="0.35" stroke="{OUT}" '
              'stroke-width="5"/>')
        d.add(f'<path d="M{w * 0.15} {h * 0.1}L{w * 0.35} {h * 0.05}M{w * 0.7} {h * 0.6}L{w * 0.85} {h * 0.52}" '
              'stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.8"/>')
        if hole:
            d.add(f'<path d="{ellipse_d(w / 2, h * 0.72, w * 0.3, h * 0.2)}" fill="#fffaf0" fill-opacity="0.15" '
                  f'stroke="{OUT}" stroke-width="4" stroke-dasharray="12 6"/>')
    return draw


def case_back(d, w, h):
    box(d, 4, 4, w - 8, h - 8, WOOD, r=14, depth=14)
    d.add(f'<path d="{rrect_d(30, 30, w - 60, h - 90, 8)}" fill="#5a3a5e"/>')
    box(d, 0, h - 60, w, 56, WOOD, r=8, depth=8)


def open_case(d, w, h):
    """The figurine's case: a frame with its back open, so that the figurine behind shows."""
    d.add(d.shape(f"M4 4H{w - 4}V{h - 4}H4Z M34 34V{h - 64}H{w - 34}V34Z", *WOOD, outline=OL, depth=12))
    box(d, 0, h - 60, w, 56, WOOD, r=8, depth=8)


def tower(w, h, colour):
    def draw(d):
        box(d, 4, 4, w - 8, h - 8, colour, r=4, depth=8, outline=4)
        for y in range(20, h - 20, 26):
            for x in range(14, w - 20, 20):
                d.add(f'<path d="M{x} {y}h10v14h-10Z" fill="#ffd86a"/>')
    return draw


def house(d):
    d.add(d.shape("M10 50L50 10L90 50V96H10Z", "#ef6f5f", "#a9302d", "#f5877a", outline=4, depth=6))
    d.add(f'<path d="M40 66h20v30h-20Z" fill="#74492a"/>')


def figurine(d):
    d.add(d.shape("M30 160L40 60Q60 20 80 60L90 160Z", "#f2c94c", "#d4801c", "#fff0b0", outline=OL, depth=10))
    d.add(d.shape(circle_d(60, 40, 26), "#f2c94c", "#d4801c", "#fff0b0", outline=OL, depth=6))


def sucker(d):
    d.add(d.shape("M10 60Q50 10 90 60Z", "#d8453b", "#a9302d", "#ef6f5f", outline=OL, depth=6))
    box(d, 40, 4, 20, 40, METAL, r=6, depth=4, outline=4)


def lamp_off(d):
    box(d, 50, 300, 100, 26, DARK, r=8, depth=6)
    d.add(f'<path d="M100 300V120" stroke="{OUT}" stroke-width="14"/>', '<path d="M100 300V120" stroke="#6a5a8a" '
          'stroke-width="7"/>')
    d.add(d.shape("M40 120L70 20H130L160 120Z", "#4d8fc4", "#3a6a9e", "#7ab4de", outline=OL, depth=10))


def lamp_on(d):
    d.add(f'<path d="M{d.w / 2 - 60} 120L{d.w / 2 - 200} {d.h}H{d.w / 2 + 200}L{d.w / 2 + 60} 120Z" '
          f'fill="{d.radial([(0, "#fff2a8", 0.9), (1, "#fff2a8", 0)], cy=0.2, r=0.8)}"/>')
    d.add(d.shape(f"M{d.w / 2 - 60} 120L{d.w / 2 - 30} 20H{d.w / 2 + 30}L{d.w / 2 + 60} 120Z", "#ffd86a", "#f4a92e",
                  "#fff0b0", outline=OL, depth=10))


def mainframe(on):
    def draw(d):
        box(d, 4, 4, 292, 392, DARK if not on else ("#5a4a7a", "#43365c", "#7a6a9a"), r=12, depth=14)
        d.add(f'<path d="{rrect_d(40, 120, 200, 150, 10)}" fill="{"#7ab4de" if on else "#1c1a3c"}" stroke="{OUT}" '
              'stroke-width="5"/>')
        for i, c in enumerate(("#d8453b", "#f2c94c", "#6fae4b")):
            lit = c if on else "#342c44"
            d.add(f'<path d="{circle_d(60 + i * 30, 60, 10)}" fill="{lit}" stroke="{OUT}" stroke-width="3"/>')
        d.add(f'<path d="{rrect_d(90, 310, 120, 18, 4)}" fill="{OUT}"/>')
    return draw


def floppy(d):
    box(d, 4, 4, 72, 72, ("#4d8fc4", "#3a6a9e", "#7ab4de"), r=6, depth=6)
    d.add(f'<path d="M20 4h40v24h-40Z" fill="#e8e2ee" stroke="{OUT}" stroke-width="4"/>',
          f'<path d="M18 46h44v26h-44Z" fill="#fffaf0" stroke="{OUT}" stroke-width="4"/>')


def spool(d):
    d.add(d.shape(circle_d(80, 80, 74), "#6a5a8a", "#43365c", "#9a8cc0", outline=OL, depth=10))
    d.add(f'<path d="{circle_d(80, 80, 50)}" fill="#4a3046"/>')
    for k in range(3):
        import math
        a = k * 2 * math.pi / 3
        x, y = 80 + 32 * math.cos(a), 80 + 32 * math.sin(a)
        d.add(f'<path d="{circle_d(x, y, 12)}" fill="#e8e2ee" stroke="{OUT}" stroke-width="3"/>')
    d.add(f'<path d="{circle_d(80, 80, 10)}" fill="{OUT}"/>')


def spools_pane(d):
    d.add(f'<path d="{rrect_d(4, 4, d.w - 8, d.h - 8, 16)}" fill="{GLASS}" fill-opacity="0.25" stroke="{OUT}" '
          'stroke-width="6"/>', '<path d="M40 30L120 24" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
          'stroke-opacity="0.7"/>')


def trash(full):
    def draw(d):
        d.add(d.shape("M20 40H180L160 240H40Z", *METAL, outline=OL, depth=12))
        for x in (70, 100, 130):
            d.add(f'<path d="M{x} 70V210" stroke="#9a90a8" stroke-width="6"/>')
        if full:
            d.add(d.shape("M30 40Q60 0 100 20Q140 -4 170 40Z", "#f7ecd2", "#dccaa4", outline=4, depth=6))
            d.add(d.shape(f"{rrect_d(86, 0, 28, 34, 12)}", DARK[0], DARK[1], outline=4, depth=4))
    return draw


def treadmill(d):
    for f in range(3):
        x0 = f * 857
        d.add(d.shape(rrect_d(x0 + 20, 100, 817, 60, 28), *DARK, outline=OL, depth=12))
        for k in range(12):
            x = x0 + 60 + ((k * 64 + f * 21) % 740)
            d.add(f'<path d="M{x} 108V152" stroke="#6a5a8a" stroke-width="8"/>')
        for cx in (x0 + 60, x0 + 797):
            d.add(f'<path d="{circle_d(cx, 130, 18)}" fill="#9a90a8" stroke="{OUT}" stroke-width="4"/>')
        d.add(d.shape(rrect_d(x0 + 700, 10, 30, 96, 8), *METAL, outline=4, depth=4))


def computer(on):
    def draw(d):
        box(d, 10, 10, 240, 180, METAL, r=16, depth=14)
        screen = "#7ab4de" if on else "#2f2545"
        d.add(f'<path d="{rrect_d(40, 34, 180, 120, 10)}" fill="{screen}" stroke="{OUT}" stroke-width="5"/>')
        if not on:
            d.add(f'<path d="M80 60L110 100L96 120L140 140" fill="none" stroke="#e8e2ee" stroke-width="4"/>')
        box(d, 90, 190, 80, 30, METAL, r=6, depth=6)
    return draw


def trolley(d):
    box(d, 10, 10, 300, 30, WOOD, r=8, depth=8)
    d.add(f'<path d="M40 40V130M280 40V130" stroke="{OUT}" stroke-width="14"/>',
          '<path d="M40 40V130M280 40V130" stroke="#9a90a8" stroke-width="7"/>')
    box(d, 20, 110, 280, 22, WOOD, r=6, depth=6)
    for cx in (40, 280):
        d.add(f'<path d="{circle_d(cx, 148, 14)}" fill="{OUT}"/>')


def mic(d):
    d.add(d.shape(rrect_d(20, 4, 40, 70, 20), *DARK, outline=OL, depth=6))
    d.add(f'<path d="M40 74V120M16 120H64" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>')


def stand(front):
    def draw(d):
        colour = ("#6fae4b", "#4f8a36", "#93cc6a") if front else ("#4f8a36", "#3a6a2a", "#6fae4b")
        # The axle sits 79 px above the picture's centre, where the wheel's centre is placed.
        d.add(f'<path d="M20 390L100 121L180 390" fill="none" stroke="{OUT}" stroke-width="18" stroke-linecap="round" '
              'stroke-linejoin="round"/>',
              f'<path d="M20 390L100 121L180 390" fill="none" stroke="{colour[0]}" stroke-width="10" '
              'stroke-linecap="round" stroke-linejoin="round"/>',
              f'<path d="{circle_d(100, 121, 14)}" fill="{colour[2]}" stroke="{OUT}" stroke-width="4"/>')
    return draw


def wheel(d):
    import math
    c = d.w / 2
    d.add(f'<path d="{circle_d(c, c, c - 8)}" fill="none" stroke="{OUT}" stroke-width="18"/>',
          f'<path d="{circle_d(c, c, c - 8)}" fill="none" stroke="#f4a92e" stroke-width="10"/>')
    for k in range(8):
        a = k * math.pi / 4
        d.add(f'<path d="M{c} {c}L{c + (c - 12) * math.cos(a):.1f} {c + (c - 12) * math.sin(a):.1f}" '
              f'stroke="#d4801c" stroke-width="5"/>')
    d.add(f'<path d="{circle_d(c, c, 16)}" fill="#ffd86a" stroke="{OUT}" stroke-width="4"/>')


def cable(plugged):
    def draw(d):
        end = "M20 10Q30 120 120 140Q200 150 220 190" if plugged else "M20 10Q30 120 100 150Q140 170 120 200"
        d.add(f'<path d="{end}" fill="none" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>',
              f'<path d="{end}" fill="none" stroke="#4a4058" stroke-width="6" stroke-linecap="round"/>')
        px, py = (220, 190) if plugged else (120, 200)
        d.add(d.shape(rrect_d(px - 14, py - 6, 28, 22, 4), *METAL, outline=4, depth=3))
    return draw


def microwave(lit):
    def draw(d):
        if lit:
            d.add(f'<path d="{rrect_d(40, 40, 260, 150, 10)}" fill="#ffd86a" stroke="{OUT}" stroke-width="5"/>',
                  f'<path d="{ellipse_d(170, 160, 70, 16)}" fill="#fff2a8"/>')
            return
        box(d, 10, 10, 400, 220, METAL, r=18, depth=16)
        d.add(f'<path d="{rrect_d(40, 40, 260, 150, 10)}" fill="#4a4058" stroke="{OUT}" stroke-width="5"/>')
        for i in range(3):
            d.add(f'<path d="{circle_d(355, 60 + i * 44, 14)}" fill="#e8e2ee" stroke="{OUT}" stroke-width="4"/>')
    return draw


def trap(d):
    box(d, 4, 60, 232, 40, WOOD, r=8, depth=8)
    d.add(f'<path d="M30 64Q30 14 120 14Q210 14 210 64" fill="none" stroke="{OUT}" stroke-width="12"/>',
          '<path d="M30 64Q30 14 120 14Q210 14 210 64" fill="none" stroke="#c9c2d2" stroke-width="6"/>')


def cheese(d):
    d.add(d.shape("M6 56L70 10L94 56Z", *CHEESE, outline=OL, depth=6))
    for cx, cy, r in ((50, 42, 6), (74, 46, 4), (66, 28, 4)):
        d.add(f'<path d="{circle_d(cx, cy, r)}" fill="#d4a02c"/>')


def main():
    pic("images/new_scene23/wiewiorka.svg", 190, 170, squirrel)
    pic("images/scene16/MYSZ.svg", 180, 110, mech_mouse(METAL))
    pic("images/new_scene6/mysz.svg", 180, 110, mech_mouse(("#e8e2ee", "#b0a8c0", "#ffffff")))

    s18 = "images/new_scene18/"
    pic(s18 + "rura.svg", 80, 420, lambda d: box(d, 10, 4, 60, 412, METAL, r=20, depth=10))
    pic(s18 + "gablota_rury.svg", 320, 580, lambda d: case_back(d, 320, 580))
    pic(s18 + "gablota_warana.svg", 320, 580, lambda d: case_back(d, 320, 580))
    pic(s18 + "gablota_figurki.svg", 320, 580, lambda d: open_case(d, 320, 580))
    pic(s18 + "figurka.svg", 120, 170, figurine)
    pic(s18 + "wierzowiec.svg", 60, 150, tower(60, 150, ("#9a8cc0", "#6a5a8a", "#c8c2d2")))
    pic(s18 + "wierzowiec2.svg", 50, 190, tower(50, 190, ("#7ab4de", "#4d8fc4", "#b4d4ec")))
    pic(s18 + "wierzowiec3.svg", 54, 130, tower(54, 130, ("#a6d86e", "#6fae4b", "#d8f0a0")))
    pic(s18 + "wierzowiec4.svg", 60, 170, tower(60, 170, ("#f5877a", "#d8453b", "#ffc0b0")))
    pic(s18 + "domek2.svg", 100, 100, house)
    pic(s18 + "szyba_warana.svg", 250, 420, pane(250, 420, False))
    pic(s18 + "szyba_warana_wycieta.svg", 250, 420, pane(250, 420, True))
    pic(s18 + "szyba_lewa.svg", 280, 440, pane(280, 440, False))
    pic(s18 + "szyba_lewa_wycieta.svg", 280, 440, pane(280, 440, True))
    pic(s18 + "potluczone_szklo.svg", 64, 76, shard)
    pic("images/new_scene19/chwytak3.svg", 100, 70, sucker)

    pic("images/new_scene15/lamp/lamp_off.svg", 200, 330, lamp_off)
    pic("images/new_scene15/lamp/lamp_on.svg", 440, 460, lamp_on)
    pic("images/new_scene14/mainFrameOff.svg", 300, 400, mainframe(False))
    pic("images/new_scene14/mainFrameOn.svg", 300, 400, mainframe(True))
    pic("images/new_scene14/floppy.svg", 80, 80, floppy)
    pic("images/new_scene14/szpula1.svg", 160, 160, spool)
    pic("images/new_scene14/szybka.svg", 380, 200, spools_pane)
    pic("images/new_scene15/trash/trash.svg", 200, 250, trash(True))
    pic("images/new_scene15/trash/trash_empty.svg", 200, 250, trash(False))
    pic("images/new_scene13/bieznia_anim.svg", 3 * 857, 170, treadmill)

    pic("images/new_scene15/mic2.svg", 80, 126, mic)
    pic("images/new_scene14/wozek.svg", 320, 166, trolley)
    pic("images/new_scene14/komputer2.svg", 260, 224, computer(False))
    pic("images/new_scene14/komputer3.svg", 260, 224, computer(True))
    pic("images/new_scene14/dyskietka2.svg", 80, 80, floppy)
    pic("images/new_kitchen/stojak2.svg", 200, 400, stand(False))
    pic("images/new_kitchen/stojak1.svg", 200, 400, stand(True))
    pic("images/new_kitchen/kolo.svg", 340, 340, wheel)
    pic("images/new_kitchen/kable.svg", 240, 220, cable(True))
    pic("images/new_kitchen/kable2.svg", 240, 220, cable(False))
    pic("images/new_kitchen/miktofala_zamknieta.svg", 420, 240, microwave(False))
    pic("images/new_kitchen/miktofala_zamknieta2.svg", 420, 240, microwave(True))
    pic("images/scene16/pulapka.svg", 240, 104, trap)
    pic("images/scene16/ser.svg", 100, 62, cheese)


if __name__ == "__main__":
    main()
