#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the skeletal actors made for later chapters: the
dog (images/characters/dog/Pies), the printer's sheet (images/animations/printer/Drukarka), the
pigeon (images/characters/pigeon/Golab), the painting professor (images/profesor/Profesor), the
typewriter's sheet (images/animations/typingMachine/skeleton) and the two monitor lizards
(images/characters/waran/waran_pociety, images/characters/waran2/waran_pociety_bokiem).

Each is drawn at the level art scale (0.32 units per px) for the skeleton scale its actor loads
it with, in character space (feet or base at 0,0, y down); the animations are the ones the
actors play. The painting professor draws his parts from the professor figure's drawings.

Run by hand after a design change: python3 tools/art/make_actors.py
"""
import json
import os

from make_characters import depth, part
from svgkit import OUT, PAL, ROOT, circle_d, rrect_d

OL = 6
EASE = [0.25, 0, 0.75, 1]


def keys(values, fields):
    out = []
    for i, v in enumerate(values):
        k = {"time": round(v[0], 3)}
        for f, x in zip(fields, v[1:]):
            k[f] = round(x, 3)
        if i < len(values) - 1:
            k["curve"] = EASE
        out.append(k)
    return out


def rot(*tv):
    return {"rotate": keys(tv, ("angle",))}


def move(scale, *txy):
    return {"translate": keys([(t, x * scale, y * scale) for t, x, y in txy], ("x", "y"))}


def size(*txy):
    return {"scale": keys(txy, ("x", "y"))}


def merge(*tls):
    out = {}
    for t in tls:
        out.update(t)
    return out


def build(folder, res, page, scale, layout, draw, animations, events=None, parts_dir=None):
    """layout: (slot = bone, region, (w, h, left, top), joint, parent) back to front."""
    parts, slots, bones = {}, [], [{"name": "root", "joint": [0, 0]}]
    for name, region, (w, h, left, top), joint, parent in layout:
        slot = {"name": name, "bone": name, "attachment": region}
        if region in parts:
            slot["at"] = [left, top]
        else:
            if draw is not None:
                part(folder, region, w, h, draw[region])
            parts[region] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": list(joint)})
        slots.append(slot)
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": res + ".atlas", "skeleton": res + ".json", "page": page, "scale": scale, "parts": parts,
            "bones": bones, "slots": slots, "animations": animations}
    if parts_dir:
        desc["partsDir"] = parts_dir
    if events:
        desc["events"] = events
    path = os.path.join(ROOT, "art", "characters", folder, "character.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


# ====================================================================== dog
def dog():
    sc = 0.32  # skeleton scale 1
    fur = {"base": "#c98a4e", "shade": "#9e6434", "highlight": "#e6ad72"}
    ball = {"base": "#d8453b", "shade": "#a9302d"}

    def body(doc):
        doc.add(doc.shape("M20 30Q20 6 60 6H150Q186 6 186 40Q186 78 150 78H56Q20 78 20 30Z", fur["base"], fur["shade"],
                          fur["highlight"], OL, depth=12, sliver=5))
        doc.add(f'<path d="M70 20Q100 34 130 22" fill="none" stroke="{fur["shade"]}" stroke-width="7" stroke-linecap="round"/>')

    def leg(doc):
        doc.add(doc.shape(rrect_d(6, 4, 26, 74, 12), fur["base"], fur["shade"], None, OL, depth=6))
        doc.add(doc.shape("M2 72Q2 64 14 64H34Q40 64 40 72V80H4Z", "#f6f0e3", "#d9cebb", None, OL, depth=4))

    def tail(doc):
        doc.add(f'<path d="M10 54Q20 20 52 10" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>'
                f'<path d="M10 54Q20 20 52 10" fill="none" stroke="{fur["base"]}" stroke-width="10" stroke-linecap="round"/>')

    def head(doc):
        doc.add(doc.shape("M30 20Q40 4 70 4Q104 4 108 40Q110 70 84 78H36Q8 74 10 50Q10 28 30 20Z", fur["base"],
                          fur["shade"], fur["highlight"], OL, depth=10, sliver=4))
        doc.add(doc.shape("M92 6Q120 10 116 44Q104 40 96 26Z", fur["shade"], None, None, OL - 1))  # ear
        doc.add(doc.shape("M4 46Q4 30 24 30H40V66H22Q4 66 4 46Z", "#f6f0e3", "#d9cebb", None, OL, depth=4))  # muzzle
        doc.add(f'<circle cx="8" cy="40" r="7" fill="{OUT}"/><circle cx="54" cy="32" r="7" fill="{OUT}"/>'
                f'<circle cx="52" cy="30" r="2.5" fill="#ffffff"/>'
                f'<path d="M14 60Q26 66 40 60" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    def ballpart(doc):
        doc.add(doc.shape(circle_d(22, 22, 18), ball["base"], ball["shade"], None, OL, depth=6))
        doc.add(f'<path d="M8 16Q22 28 36 16" fill="none" stroke="#fffaf0" stroke-width="4"/>')

    layout = [
        ("leg_back", "leg", (44, 84, 116, -84), (136, -76), "body"),
        ("tail", "tail", (62, 64, 170, -176), (178, -126), "body"),
        ("body", "body", (196, 84, -10, -160), (90, -110), "root"),
        ("leg_front", "leg", (44, 84, 20, -84), (40, -76), "body"),
        ("head", "head", (124, 84, -60, -214), (20, -150), "body"),
        ("ball", "ball", (44, 44, -70, -170), (-48, -148), "head"),
    ]
    draw = {"leg": leg, "tail": tail, "body": body, "head": head, "ball": ballpart}
    wag = lambda T: rot(*[(T * i / 8, 20 if i % 2 else -10) for i in range(9)])  # noqa: E731
    anims = {
        "Pies_warczy_z_pilka": {"bones": {"head": rot((0, 0), (0.15, -4), (0.3, 2), (0.45, -4), (0.6, 0)),
                                          "tail": wag(0.6),
                                          "body": size((0, 1, 1), (0.3, 1.02, 0.98), (0.6, 1, 1))}},
        "Pies_wypuszcza_pilke": {"bones": {"head": rot((0, 0), (0.3, -12), (0.6, 4), (1.0, 0)),
                                           "ball": merge(move(sc, (0, 0, 0), (0.35, 0, 0), (0.8, -30, -150), (1.0, -30, -150)),
                                                         size((0, 1, 1), (0.8, 1, 1), (1.0, 0, 0))),
                                           "tail": wag(1.0)}},
        "Pies_IDLE_bez_pilki": {"bones": {"ball": size((0, 0, 0), (1.2, 0, 0)),
                                          "head": rot((0, 0), (0.6, 3), (1.2, 0)), "tail": wag(1.2),
                                          "body": size((0, 1, 1), (0.6, 1.01, 1.02), (1.2, 1, 1))}},
        "Pies_szczeka": {"bones": {"ball": size((0, 0, 0), (0.5, 0, 0)),
                                   "head": rot((0, 0), (0.1, 14), (0.25, -2), (0.35, 14), (0.5, 0)),
                                   "body": move(sc, (0, 0, 0), (0.1, 0, 4), (0.25, 0, 0), (0.35, 0, 4), (0.5, 0, 0)),
                                   "tail": wag(0.5)}},
    }
    build("dog", "images/characters/dog/Pies", "Pies.png", sc, layout, draw, anims)


# ====================================================================== the printer's sheet
def sheet_drawing(w, h, lines):
    def sheet(doc):
        doc.add(doc.shape(rrect_d(4, 4, w - 8, h - 8, 6), PAL["paper"]["base"] if "paper" in PAL else "#f7f2e6",
                          "#ddd3bf", None, 5, depth=6))
        for i in range(lines):
            y = 24 + i * 20
            doc.add(f'<path d="M20 {y}H{w - 24 - (i % 3) * 18}" stroke="#8a8fa8" stroke-width="5" stroke-linecap="round"/>')
    return sheet


def paper():
    sc = 0.32
    layout = [("sheet", "sheet", (130, 170, -65, -170), (0, -170), "root")]
    anims = {"Drukarka animacja kartki": {"bones": {"sheet": move(sc, (0, 0, -150), (0.4, 0, -110), (0.8, 0, -60),
                                                                   (1.2, 0, -20), (1.6, 0, 0))}}}
    build("printer", "images/animations/printer/Drukarka", "Drukarka.png", sc, layout, {"sheet": sheet_drawing(130, 170, 6)},
          anims)


def typing_machine():
    sc = 0.32
    layout = [("sheet", "sheet", (120, 150, -60, -150), (0, -150), "root")]
    steps = [(0.0, 0, 120)] + [(0.5 * i, 0, 120 - i * 20) for i in range(1, 7)]
    anims = {"Maszyna do pisania animacja kartki": {"bones": {"sheet": move(sc, *steps)}}}
    build("typingMachine", "images/animations/typingMachine/skeleton", "skeleton.png", sc, layout,
          {"sheet": sheet_drawing(120, 150, 5)}, anims)


# ====================================================================== pigeon
def pigeon():
    sc = round(0.32 / 0.2, 4)
    grey = {"base": "#9aa3b8", "shade": "#737c95", "highlight": "#c3cadb"}

    def body(doc):
        doc.add(doc.shape("M10 40Q20 8 70 10Q116 12 120 44Q110 74 60 72Q16 70 10 40Z", grey["base"], grey["shade"],
                          grey["highlight"], OL, depth=10, sliver=4))
        doc.add(f'<path d="M20 38Q40 30 52 44" fill="none" stroke="#6fae9a" stroke-width="8" stroke-linecap="round"/>')

    def wing(doc):
        doc.add(doc.shape("M10 20Q50 0 110 14Q80 40 20 40Q6 34 10 20Z", grey["shade"], "#5d6580", None, OL, depth=6))

    def head(doc):
        doc.add(doc.shape(circle_d(30, 30, 24), grey["base"], grey["shade"], None, OL, depth=6))
        doc.add(f'<path d="M8 30L-4 36L8 40Z" fill="#f2c94c" stroke="{OUT}" stroke-width="4" stroke-linejoin="round" '
                f'transform="translate(4 0)"/><circle cx="22" cy="24" r="5" fill="{OUT}"/>')

    def tail(doc):
        doc.add(doc.shape("M4 14L50 4L54 30L4 24Z", grey["shade"], None, None, OL))

    def carried(doc):
        sheet_drawing(60, 70, 2)(doc)

    layout = [
        ("wing_back", "wing", (120, 48, -20, -108), (-10, -96), "body"),
        ("tail", "tail", (60, 36, 96, -86), (100, -70), "body"),
        ("body", "body", (128, 80, -10, -100), (50, -60), "root"),
        ("head", "head", (60, 60, -44, -130), (-10, -90), "body"),
        ("paper", "paper", (60, 70, -52, -86), (-30, -92), "head"),
        ("wing_front", "wing", (120, 48, 0, -112), (10, -98), "body"),
    ]
    draw = {"wing": wing, "tail": tail, "body": body, "head": head, "paper": carried}
    flap = lambda: {"wing_front": rot((0, 30), (0.2, -40), (0.4, 30)),  # noqa: E731
                    "wing_back": rot((0, 24), (0.2, -46), (0.4, 24)),
                    "body": move(sc, (0, 0, 0), (0.2, 0, -6), (0.4, 0, 0)),
                    "head": rot((0, 0), (0.2, 6), (0.4, 0))}
    fly = {"bones": merge(flap(), {"paper": size((0, 0, 0), (0.4, 0, 0))})}
    carry = {"bones": merge(flap(), {"paper": size((0, 1, 1), (0.4, 1, 1))})}
    build("pigeon", "images/characters/pigeon/Golab", "Golab.png", sc, layout, draw,
          {"Golab_leci": fly, "Golab_leci_i_zabiera_kartke": carry})


# ====================================================================== the painting professor
def painting_professor():
    from make_professor import LAYOUT as PROF
    # the professor figure's drawings, read at 0.135: he stands about 170 units tall
    sc = 1.61
    layout = [(name, region, (w, h, left, top), joint, parent) for name, region, w, h, left, top, joint, parent, _ in PROF]
    layout.insert(0, ("hip", None, None, (0, -291), "root"))
    rows = []
    for row in layout:
        if row[1] is not None:
            rows.append(row)
    # the hip bone carries no picture; make it through a tiny layout trick: a bone with no slot
    paint = {"bones": {
        "arm_front": rot((0, -70), (0.5, -96), (1.0, -64), (1.5, -92), (2.0, -70)),
        "glowa": rot((0, -4), (1.0, 2), (2.0, -4)),
        "torso": rot((0, 4), (1.0, 6), (2.0, 4)),
        "hair": rot((0, 0), (1.0, 4), (2.0, 0)),
    }}
    look = {"bones": {
        "glowa": rot((0, -4), (0.4, 16), (1.6, 16), (2.0, -4)),
        "hair": rot((0, 0), (0.4, -8), (1.6, -6), (2.0, 0)),
        "torso": rot((0, 4), (0.4, -2), (1.6, -2), (2.0, 4)),
        "arm_front": rot((0, -70), (2.0, -70)),
    }, "events": [{"time": 0.4, "name": "look"}]}
    parts, slots, bones = {}, [], [{"name": "root", "joint": [0, 0]}, {"name": "hip", "parent": "root", "joint": [0, -291]}]
    for name, region, (w, h, left, top), joint, parent in rows:
        slot = {"name": name, "bone": name, "attachment": region}
        if region in parts:
            slot["at"] = [left, top]
        else:
            parts[region] = {"left": left, "top": top}
        bones.append({"name": name, "parent": parent, "joint": list(joint)})
        slots.append(slot)
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": "images/profesor/Profesor.atlas", "skeleton": "images/profesor/Profesor.json",
            "page": "Profesor.png", "scale": sc, "partsDir": "../profesor", "parts": parts, "bones": bones,
            "slots": slots, "events": {"look": {"int": 0}},
            "animations": {"Profesor_maluje": paint, "Profesor_patrzy_w_prawo2": look}}
    path = os.path.join(ROOT, "art", "characters", "profesor_painting", "character.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


# ====================================================================== monitor lizards
def lizard_parts(folder, side):
    scales = {"base": "#6f9a4a", "shade": "#4f7a34", "highlight": "#93bf6a"}
    belly = "#d9c98a"

    def body(doc):
        if side:
            doc.add(doc.shape("M10 40Q14 10 80 10Q160 10 176 40Q160 70 80 70Q14 70 10 40Z", scales["base"], scales["shade"],
                              scales["highlight"], OL, depth=10, sliver=4))
            doc.add(f'<path d="M30 58Q90 70 160 52" fill="none" stroke="{belly}" stroke-width="8" stroke-linecap="round"/>')
        else:
            doc.add(doc.shape("M20 20Q60 4 100 20Q116 70 100 120Q60 136 20 120Q4 70 20 20Z", scales["base"], scales["shade"],
                              scales["highlight"], OL, depth=10, sliver=4))
            doc.add(doc.shape("M40 40Q60 30 80 40Q88 80 80 110Q60 118 40 110Q32 80 40 40Z", belly, "#bfae70", None, 0, depth=6))
        for i in range(4):
            doc.add(f'<circle cx="{40 + i * 30 if side else 60}" cy="{26 if side else 30 + i * 26}" r="5" fill="{scales["shade"]}"/>')

    def head(doc):
        doc.add(doc.shape("M10 36Q10 8 50 8Q96 8 100 36Q96 62 50 62Q10 62 10 36Z", scales["base"], scales["shade"],
                          scales["highlight"], OL, depth=8, sliver=4))
        for ex in ((30, 70) if not side else (34,)):
            doc.add(f'<circle cx="{ex}" cy="28" r="10" fill="#f2c94c" stroke="{OUT}" stroke-width="5"/>'
                    f'<path d="M{ex} 20V36" stroke="{OUT}" stroke-width="4"/>')
        doc.add(f'<path d="M20 46Q50 58 84 46" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')

    def leg(doc):
        doc.add(doc.shape(rrect_d(8, 4, 22, 46, 10), scales["base"], scales["shade"], None, OL, depth=5))
        doc.add(f'<path d="M4 50H40" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>')

    def tail(doc):
        doc.add(f'<path d="M8 20Q60 40 120 20" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>'
                f'<path d="M8 20Q60 40 120 20" fill="none" stroke="{scales["base"]}" stroke-width="14" stroke-linecap="round"/>')

    return {"body": body, "head": head, "leg": leg, "tail": tail}


def waran():
    sc = round(0.32 / 0.35, 4)
    layout = [
        ("tail", "tail", (130, 44, 30, -40), (40, -30), "body"),
        ("leg_left", "leg", (44, 56, -60, -56), (-40, -50), "body"),
        ("leg_right", "leg", (44, 56, 20, -56), (40, -50), "body"),
        ("body", "body", (120, 140, -60, -170), (0, -60), "root"),
        ("head", "head", (110, 70, -55, -226), (0, -164), "body"),
    ]
    happy = {"bones": {"body": merge(move(sc, (0, 0, 0), (0.25, 0, 16), (0.5, 0, 0)), size((0, 1, 1), (0.25, 0.96, 1.06), (0.5, 1, 1))),
                       "head": rot((0, -8), (0.25, 8), (0.5, -8)),
                       "tail": rot((0, 10), (0.25, -14), (0.5, 10)),
                       "leg_left": rot((0, 10), (0.25, -6), (0.5, 10)),
                       "leg_right": rot((0, -10), (0.25, 6), (0.5, -10))}}
    build("waran", "images/characters/waran/waran_pociety", "waran_pociety.png", sc, layout, lizard_parts("waran", False),
          {"radosc": happy})


def waran2():
    sc = round(0.32 / 0.135, 4)
    layout = [
        ("leg_back", "leg", (44, 56, 70, -56), (90, -50), "body"),
        ("tail", "tail", (130, 44, 150, -60), (160, -44), "body"),
        ("body", "body", (186, 80, -10, -110), (80, -60), "root"),
        ("leg_front", "leg", (44, 56, 0, -56), (20, -50), "body"),
        ("head", "head", (110, 70, -90, -130), (0, -90), "body"),
    ]
    anim = {"bones": {"head": rot((0, 0), (0.8, -6), (1.6, 0)),
                      "tail": rot((0, 6), (0.8, -8), (1.6, 6)),
                      "body": size((0, 1, 1), (0.8, 1.02, 1.04), (1.6, 1, 1))}}
    build("waran2", "images/characters/waran2/waran_pociety_bokiem", "waran_pociety_bokiem.png", sc, layout,
          lizard_parts("waran2", True), {"animation": anim})


def main():
    dog()
    paper()
    typing_machine()
    pigeon()
    painting_professor()
    # The front monitor lizard (images/characters/waran/waran_pociety) is one skeleton for the
    # actor and the display cabinet, with every animation both play: make_later_creatures.py.
    waran2()


if __name__ == "__main__":
    main()
