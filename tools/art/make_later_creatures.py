#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the small skeletal figures of the later rooms:
the two patrolling spiders, the toy sheep, the scarecrow, the static racoon (washing and happy),
the mechanical mouse (walking and mutated), the hamster and the monitor lizard of the display
cabinet.

Each figure is a few outlined parts on a handful of bones, drawn in character space (feet at 0,0,
y down, facing right) and built by character.py. `size` in each figure is the skeleton units a
px of art, chosen against the skeleton scale its module reads it at so that the figure shows at
its size on screen. Run by hand after a design change.
"""
import json
import os

from svgkit import OUT, ROOT, Doc, circle_d, rrect_d

OL = 5


def ellipse_d(cx, cy, rx, ry):
    return (f"M{cx - rx} {cy}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z")


def write_part(folder, name, w, h, draw):
    doc = Doc(w, h)
    draw(doc)
    path = os.path.join(ROOT, "art", "characters", folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc.svg())


def eye(doc, cx, cy, r, pupil="#2a1e33"):
    doc.add(f'<path d="{circle_d(cx, cy, r)}" fill="#fffaf0" stroke="{OUT}" stroke-width="3"/>',
            f'<path d="{circle_d(cx + r * 0.25, cy, r * 0.5)}" fill="{pupil}"/>')


def blob(colour, shade, highlight=None):
    """A part drawer filling its canvas with an outlined ellipse."""
    def draw(doc):
        doc.add(doc.shape(ellipse_d(doc.w / 2, doc.h / 2, doc.w / 2 - 4, doc.h / 2 - 4), colour, shade, highlight,
                          outline=OL, depth=min(doc.w, doc.h) * 0.12))
    return draw


def stick(colour, width=8):
    """A vertical limb from the top centre (its joint) to the bottom."""
    def draw(doc):
        x = doc.w / 2
        doc.add(f'<path d="M{x} {width / 2 + 2}V{doc.h - width / 2 - 2}" stroke="{OUT}" stroke-width="{width + 5}" '
                f'stroke-linecap="round"/>',
                f'<path d="M{x} {width / 2 + 2}V{doc.h - width / 2 - 2}" stroke="{colour}" stroke-width="{width}" '
                f'stroke-linecap="round"/>')
    return draw


def figure(folder, atlas, skeleton, size, parts, bones, animations, origin=(0, 0), events=None):
    # origin: the character-space point placed at the skeleton's origin (the lizard stands on
    # the tip of its tail, so that the cabinet's point is its left end)
    """parts: name -> (w, h, left, top, draw, bone). Drawing order is the order of `parts`."""
    for name, (w, h, _l, _t, draw, _b) in parts.items():
        write_part(folder, name, w, h, draw)
    desc = {
        "atlas": atlas, "skeleton": skeleton, "page": os.path.basename(atlas).replace(".atlas", ".png"),
        "scale": size, "origin": list(origin),
        "parts": {n: {"left": p[2], "top": p[3]} for n, p in parts.items()},
        "bones": [{"name": "root"}] + [{"name": n, "parent": par, "joint": list(j)} for n, par, j in bones],
        "slots": [{"name": n, "bone": p[5], "attachment": n} for n, p in parts.items()],
        "animations": animations,
    }
    if events:
        desc["events"] = events
    path = os.path.join(ROOT, "art", "characters", folder, "character.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def swing(bone, angle, period, phase=0.0):
    t = period
    keys = [(0, 0), (t / 4, angle), (t / 2, 0), (3 * t / 4, -angle), (t, 0)]
    if phase:
        keys = [(0, 0), (t / 4, -angle), (t / 2, 0), (3 * t / 4, angle), (t, 0)]
    return {bone: {"rotate": [{"time": round(a, 3), "angle": b} for a, b in keys]}}


def squash(bone, sx, sy, length):
    return {bone: {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": length / 2, "x": sx, "y": sy},
                             {"time": length, "x": 1, "y": 1}]}}


def merge(*maps):
    out = {}
    for m in maps:
        for k, v in m.items():
            out.setdefault(k, {}).update(v)
    return {"bones": out}


SPIDER = ("#4a3d63", "#2f2545", "#6a5a8a")


def spider_body(doc):
    doc.add(doc.shape(ellipse_d(doc.w / 2, doc.h / 2 + 4, doc.w / 2 - 5, doc.h / 2 - 8), *SPIDER, outline=OL, depth=6))
    eye(doc, doc.w / 2 - 9, doc.h / 2, 6, "#d8453b")
    eye(doc, doc.w / 2 + 9, doc.h / 2, 6, "#d8453b")


def spiders():
    leg = stick("#2f2545", 6)
    parts = {}
    bones = [("body", "root", (0, -22))]
    for i, lx in enumerate((-22, -10, 10, 22)):
        n = f"leg{i}"
        parts[n] = (14, 30, lx - 7, -28, leg, n)
        bones.append((n, "body", (lx, -25)))
    parts["body"] = (60, 40, -30, -44, spider_body, "body")
    walk = merge(*(swing(f"leg{i}", 25, 0.5, i % 2) for i in range(4)), squash("body", 1, 1.05, 0.5))
    turn = merge({"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.25, "x": 0.2, "y": 1.05},
                                     {"time": 0.5, "x": 1, "y": 1}]}})
    figure("pajak-poziom", "images/spiders/Pajak_poziom.atlas", "images/spiders/Pajak_poziom.json", 0.8,
           parts, bones, {"Pajak_chodzi_poziom2": walk, "Pajak_obrot": turn})

    def thread(doc):
        doc.add(f'<path d="M{doc.w / 2} 0V{doc.h}" stroke="#e8e2ee" stroke-width="3"/>')
    vparts = {"thread": (8, 560, -4, -1010, thread, "body")}
    vbones = [("body", "root", (0, -450))]
    for i, lx in enumerate((-22, -10, 10, 22)):
        n = f"leg{i}"
        vparts[n] = (14, 30, lx - 7, -456, leg, n)
        vbones.append((n, "body", (lx, -453)))
    vparts["body"] = (60, 40, -30, -472, spider_body, "body")
    wiggle = merge(*(swing(f"leg{i}", 18, 0.8, i % 2) for i in range(4)))
    # The skeleton is read 450 units below the spider's point: its body hangs there, on its thread.
    figure("pajak-pion", "images/spiders/pajak-pion.atlas", "images/spiders/pajak-pion.json", 1.0,
           vparts, vbones, {"Pajak_pion_animacja": wiggle})


def sheep():
    wool = ("#f6f0e3", "#d9cebb", "#ffffff")

    def body(doc):
        for cx, cy in ((30, 30), (52, 24), (74, 30), (40, 50), (66, 50)):
            doc.add(doc.shape(circle_d(cx, cy, 20), *wool, outline=OL, depth=5))

    def head(doc):
        doc.add(doc.shape(ellipse_d(22, 24, 18, 20), "#4a4058", "#342c44", outline=OL, depth=5))
        eye(doc, 26, 20, 5)
    parts = {
        "legs": (70, 26, -35, -26, lambda d: d.add(
            f'<path d="M12 2V22M28 2V22M44 2V22M58 2V22" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>'),
            "body"),
        "body": (104, 76, -52, -86, body, "body"),
        "head": (44, 46, 36, -88, head, "head"),
    }
    bones = [("body", "root", (0, -20)), ("head", "body", (44, -66))]
    squeeze = merge(squash("body", 1.2, 0.7, 0.6), swing("head", 15, 0.6))
    figure("owieczka", "images/characters/sheep/Owieczka.atlas", "images/characters/sheep/Owieczka.json", 1.6,
           parts, bones, {"Owieczka_zgniatanie": squeeze})


def scarecrow():
    straw = ("#e2bd84", "#c0925a", "#f2d9a8")

    def pole(doc):
        doc.add(doc.shape(rrect_d(4, 4, doc.w - 8, doc.h - 8, 4), "#9a6a3f", "#74492a", "#c99a62", outline=OL, depth=4))

    def coat(doc):
        doc.add(doc.shape(f"M10 20L40 6H100L130 20L120 46H100V120H40V46H20Z", "#4d8fc4", "#3a6a9e", "#7ab4de",
                          outline=OL, depth=8))
        doc.add(f'<path d="M60 60h20M60 90h20" stroke="{OUT}" stroke-width="4"/>')

    def head(doc):
        doc.add(doc.shape(circle_d(40, 50, 30), *straw, outline=OL, depth=7))
        doc.add(doc.shape("M4 30L40 0L76 30Z", "#d8453b", "#a9302d", "#ef6f5f", outline=OL, depth=5))
        doc.add(f'<path d="M26 66Q40 76 54 66" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    def glasses(doc):
        doc.add(f'<path d="{circle_d(14, 12, 9)}{circle_d(40, 12, 9)}M23 12H31" fill="#c8e8f0" '
                f'stroke="{OUT}" stroke-width="4"/>')
    parts = {
        "pole": (20, 230, -10, -230, pole, "root"),
        "coat": (140, 124, -70, -190, coat, "body"),
        "head": (80, 86, -40, -262, head, "glowa"),
        "okulary": (54, 24, -27, -228, glasses, "okulary"),
    }
    bones = [("body", "root", (0, -150)), ("glowa", "body", (0, -190)), ("okulary", "glowa", (0, -216))]
    idle = merge(swing("body", 3, 3.0), swing("glowa", 6, 2.4))
    figure("strach", "images/characters/scarecrow/strach.atlas", "images/characters/scarecrow/strach.json", 0.9,
           parts, bones, {"idle": idle})


RAC = ("#a39cb0", "#7b7290", "#c4bece")


def racoon_head(doc):
    doc.add(doc.shape("M10 26L18 2L34 18Z", *RAC, outline=OL, depth=3))
    doc.add(doc.shape("M54 18L70 2L78 26Z", *RAC, outline=OL, depth=3))
    doc.add(doc.shape(ellipse_d(44, 44, 38, 30), *RAC, outline=OL, depth=7))
    doc.add(f'<path d="{ellipse_d(44, 42, 30, 10)}" fill="#3f3550"/>')
    eye(doc, 32, 42, 6)
    eye(doc, 56, 42, 6)
    doc.add(f'<path d="{circle_d(44, 58, 5)}" fill="{OUT}"/>')


def racoons():
    def body(doc):
        doc.add(doc.shape(ellipse_d(doc.w / 2, doc.h / 2, doc.w / 2 - 4, doc.h / 2 - 4), *RAC, outline=OL, depth=8))
        doc.add(f'<path d="{ellipse_d(doc.w / 2, doc.h / 2 + 6, doc.w / 2 - 18, doc.h / 2 - 16)}" fill="#f4efe6"/>')

    def tub(doc):
        doc.add(doc.shape("M4 6H116L104 50H16Z", "#8ab4d8", "#5a86b0", "#b4d4ec", outline=OL, depth=6))
        doc.add(f'<path d="{circle_d(30, 4, 8)}{circle_d(60, 2, 10)}{circle_d(90, 4, 8)}" fill="#fffaf0" '
                f'stroke="{OUT}" stroke-width="3"/>')
    arm = stick("#7b7290", 10)
    flat = {
        "body": (80, 90, -40, -140, body, "body"),
        "head": (88, 80, -44, -200, racoon_head, "head"),
        "arm_l": (16, 50, -38, -110, arm, "arm_l"),
        "arm_r": (16, 50, 22, -110, arm, "arm_r"),
        "tub": (120, 56, -60, -56, tub, "root"),
    }
    bones = [("body", "root", (0, -60)), ("head", "body", (0, -134)), ("arm_l", "body", (-30, -104)),
             ("arm_r", "body", (30, -104))]
    wash = merge(swing("arm_l", 30, 0.6), swing("arm_r", 30, 0.6, 1), swing("head", 4, 1.2))
    sad = merge({"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": -12}, {"time": 1.2, "angle": -8},
                                     {"time": 1.6, "angle": 0}]}}, squash("body", 1.02, 0.94, 1.6))
    figure("szop-flat", "images/racoon/szop-flat.atlas", "images/racoon/szop-flat.json", 0.7, flat, bones,
           {"pranie": wash, "sad": sad})

    front = {
        "arm_l": (16, 50, -46, -150, arm, "arm_l"),
        "arm_r": (16, 50, 30, -150, arm, "arm_r"),
        "body": (80, 100, -40, -100, body, "body"),
        "head": (88, 80, -44, -164, racoon_head, "head"),
    }
    fbones = [("body", "root", (0, -10)), ("head", "body", (0, -96)), ("arm_l", "body", (-38, -100)),
              ("arm_r", "body", (38, -100))]
    happy = merge({"arm_l": {"rotate": [{"time": 0, "angle": 150}, {"time": 0.3, "angle": 170},
                                        {"time": 0.6, "angle": 150}]},
                   "arm_r": {"rotate": [{"time": 0, "angle": -150}, {"time": 0.3, "angle": -170},
                                        {"time": 0.6, "angle": -150}]},
                   "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.3, "x": 0, "y": 14},
                                          {"time": 0.6, "x": 0, "y": 0}]}})
    figure("szop-front-happy", "images/racoon/szop-front-happy.atlas", "images/racoon/szop-front-happy.json", 0.6,
           front, fbones, {"happy": happy})


def mice():
    metal = ("#c9c2d2", "#9a90a8", "#e8e2ee")

    def body(doc):
        doc.add(doc.shape("M4 50Q10 8 60 10Q96 14 106 50Z", *metal, outline=OL, depth=8))
        doc.add(f'<path d="{circle_d(60, 32, 6)}" fill="#f2c94c" stroke="{OUT}" stroke-width="3"/>')
        eye(doc, 90, 34, 5)
        doc.add(doc.shape(circle_d(78, 14, 10), "#e8a08a", "#c07a6a", outline=4, depth=3))

    def key(doc):
        doc.add(f'<path d="M4 14H22" stroke="{OUT}" stroke-width="6"/>',
                doc.shape(f"{circle_d(28, 8, 6)}{circle_d(28, 22, 6)}", "#f2c94c", "#d4801c", outline=4, depth=2))

    def tail(doc):
        doc.add(f'<path d="M42 6Q20 24 4 10" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
    walk = {
        "tail": (46, 30, -66, -36, tail, "tail"),
        "key": (36, 30, -36, -74, key, "key"),
        "body": (110, 54, -55, -54, body, "body"),
    }
    bones = [("body", "root", (0, -10)), ("key", "body", (-10, -50)), ("tail", "body", (-50, -26))]
    anim = merge(swing("key", 40, 0.5), swing("tail", 12, 0.7), squash("body", 1.0, 1.04, 0.35))
    figure("mysz", "images/characters/mutatedMouse/Mysz.atlas", "images/characters/mutatedMouse/Mysz.json", 0.4,
           walk, bones, {"Mysz_chodzi": anim})

    red = ("#d8453b", "#a9302d", "#ef6f5f")

    def tbody(doc):
        doc.add(doc.shape("M4 60Q8 6 66 8Q116 12 124 60Z", *red, outline=OL, depth=10))
        doc.add(f'<path d="M96 30L116 26" stroke="{OUT}" stroke-width="5"/>')
        eye(doc, 104, 38, 7, "#d8453b")
        doc.add(doc.shape(circle_d(86, 12, 12), "#e8a08a", "#c07a6a", outline=4, depth=3))
        doc.add(f'<path d="M112 56l4 10l4 -10" fill="#fffaf0" stroke="{OUT}" stroke-width="3"/>')
    turbo = {
        "tail": (46, 30, -80, -40, tail, "tail"),
        "body": (128, 70, -64, -70, tbody, "body"),
    }
    tbones = [("body", "root", (0, -14)), ("tail", "body", (-60, -30))]
    attack = merge(swing("body", 6, 0.3), swing("tail", 20, 0.3))
    calm = merge(swing("tail", 8, 1.2), squash("body", 1.0, 1.03, 1.2))
    figure("turbomysz", "images/characters/mutatedMouse/Turbomysz.atlas",
           "images/characters/mutatedMouse/Turbomysz.json", 1.3, turbo, tbones,
           {"Turbomysz_atak": attack, "Turbomysz_Idle": calm})


def hamster():
    fur = ("#e2a15c", "#b97a3c", "#f4c890")

    def body(doc):
        doc.add(doc.shape(ellipse_d(44, 30, 40, 26), *fur, outline=OL, depth=7))
        doc.add(f'<path d="{ellipse_d(30, 38, 18, 12)}" fill="#fbefe2"/>')
        eye(doc, 20, 22, 5)
        doc.add(doc.shape(circle_d(36, 8, 7), "#e8a08a", "#c07a6a", outline=3, depth=2))

    def cape(doc):
        doc.add(doc.shape("M4 4H36L28 30H12Z", "#d8453b", "#a9302d", outline=4, depth=3))
    feet = stick("#e39c76", 7)
    parts = {
        "cape": (40, 34, 10, -56, cape, "cape"),
        "foot_b": (12, 22, 10, -20, feet, "foot_b"),
        "body": (88, 60, -44, -66, body, "body"),
        "foot_f": (12, 22, -22, -20, feet, "foot_f"),
    }
    bones = [("body", "root", (0, -16)), ("foot_f", "body", (-16, -16)), ("foot_b", "body", (16, -16)),
             ("cape", "body", (14, -52))]
    run = merge(swing("foot_f", 40, 0.3), swing("foot_b", 40, 0.3, 1), squash("body", 1.0, 1.05, 0.3))
    tired = merge({"body": {"rotate": [{"time": 0, "angle": -8}, {"time": 1, "angle": -10}, {"time": 2, "angle": -8}],
                            "scale": [{"time": 0, "x": 1.05, "y": 0.85}, {"time": 1, "x": 1.08, "y": 0.8},
                                      {"time": 2, "x": 1.05, "y": 0.85}]}})
    fly = merge({"foot_f": {"rotate": [{"time": 0, "angle": -60}, {"time": 0.4, "angle": -60}]},
                 "foot_b": {"rotate": [{"time": 0, "angle": 60}, {"time": 0.4, "angle": 60}]}},
                swing("cape", 25, 0.4))
    # The wheel scales its hamster twice (about 0.08 in a room), so the skeleton is drawn large.
    figure("chamik", "images/hamster/chamik.atlas", "images/hamster/chamik.json", 4.3, parts, bones,
           {"run-forest-run": run, "dead-tired": tired, "super-hamster": fly})


def monitor_lizard():
    scales = ("#7cb342", "#4f8a36", "#a6d86e")

    def body(doc):
        doc.add(doc.shape(ellipse_d(90, 40, 84, 32), *scales, outline=OL, depth=10))
        for cx in (60, 90, 120):
            doc.add(f'<path d="{circle_d(cx, 30, 7)}" fill="#4f8a36"/>')

    def head(doc):
        doc.add(doc.shape("M6 30Q10 4 50 8Q86 14 92 34Q80 52 40 50Q8 48 6 30Z", *scales, outline=OL, depth=6))
        eye(doc, 56, 24, 7)
        doc.add(f'<path d="M70 40Q80 44 88 38" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    def tail(doc):
        doc.add(doc.shape("M150 20Q80 0 6 30Q80 40 150 44Z", *scales, outline=OL, depth=5))
    leg = stick("#4f8a36", 12)
    parts = {
        "tail": (156, 50, -236, -70, tail, "tail"),
        "leg_back": (20, 44, -60, -40, leg, "leg_back"),
        "body": (180, 80, -90, -90, body, "body"),
        "leg_front": (20, 44, 40, -40, leg, "leg_front"),
        "head": (98, 58, 70, -116, head, "head"),
    }
    bones = [("body", "root", (0, -40)), ("tail", "body", (-84, -50)), ("head", "body", (78, -80)),
             ("leg_back", "body", (-50, -34)), ("leg_front", "body", (50, -34))]
    idle = merge(swing("tail", 6, 2.0), swing("head", 4, 2.4))
    joy = merge(swing("tail", 25, 0.5), swing("head", 12, 0.5, 1),
                {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 0, "y": 12},
                                        {"time": 0.5, "x": 0, "y": 0}]}})
    panic = merge(swing("leg_back", 40, 0.24), swing("leg_front", 40, 0.24, 1), swing("tail", 30, 0.24),
                  swing("head", 10, 0.24))
    figure("waran-pociety", "images/characters/waran/waran_pociety.atlas",
           "images/characters/waran/waran_pociety.json", 1.0, parts, bones,
           {"idle": idle, "radosc": joy, "panika": panic}, origin=(-236, 0))


if __name__ == "__main__":
    spiders()
    sheep()
    scarecrow()
    racoons()
    mice()
    hamster()
    monitor_lizard()
