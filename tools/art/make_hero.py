#!/usr/bin/env python3
"""Writes the part SVGs and the character.json of the hero's five views (side, back, front,
front2, happy).

The hero is the intro's gnome: the side view draws its parts with the intro's own drawings,
shrunk to the level art scale (0.32 units per px, about 220 px tall for 70 units); the back and
front views are drawn to the same measures and colours. All parts live in one folder
(art/characters/gnome_parts) that the five views share. Layouts below are written in the intro
gnome's drawing px (feet at 0,0, y down, facing right) and scaled by K.

The game puts each view's skeleton root on the feet (the body's centre + 35 units), reads the
skeleton at scale 0.037 and advances the clock 1.6 times as fast as real time (1.1 times during
"jump1"), so a second of animation here lasts 0.625 s on screen.

Run by hand after a design change: python3 tools/art/make_hero.py
"""
import json
import os

from make_characters import GNOME, GOL, depth, gnome_drawings, part
from svgkit import OUT, PAL, ROOT, circle_d, rrect_d

K = 0.55                      # intro drawing px -> hero art px (400 px -> 220 px)
SCALE = round(0.32 / 0.037, 4)  # skeleton units per hero art px
PARTS = "gnome_parts"
EASE = [0.25, 0, 0.75, 1]


# ------------------------------------------------------------------ drawings
def head_drawing(eye="open"):
    """The intro gnome's side head; `eye` open (as the intro), shut (blink) or wide (scared)."""
    skin = PAL["skin"]

    def draw(doc):
        doc.add(doc.shape(circle_d(56, 58, 44), skin["base"], skin["shade"], None, GOL, depth=12))
        doc.add(doc.shape(circle_d(98, 60, 15), "#f29a7e", "#e07a62", None, GOL, depth=5))  # nose
        if eye == "open":
            doc.add(f'<ellipse cx="76" cy="44" rx="7" ry="9" fill="{OUT}"/><circle cx="78" cy="41" r="2.8" fill="#fffaf0"/>')
            doc.add(f'<path d="M66 28Q76 22 86 28" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
        elif eye == "shut":
            doc.add(f'<path d="M68 46Q76 52 85 45" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
            doc.add(f'<path d="M66 30Q76 26 86 30" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
        else:
            doc.add(f'<ellipse cx="76" cy="44" rx="11" ry="13" fill="#fffaf0" stroke="{OUT}" stroke-width="5"/>'
                    f'<circle cx="79" cy="45" r="4.5" fill="{OUT}"/>')
            doc.add(f'<path d="M64 20Q76 10 88 18" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
    return draw


def rear_leg(doc):
    t, b = PAL["trousers"], PAL["boots"]
    doc.add(doc.shape(rrect_d(8, 4, 30, 70, 15), t["base"], t["shade"], None, GOL, depth=9))
    doc.add(doc.shape(rrect_d(5, 62, 36, 28, 10), b["base"], b["shade"], None, GOL, depth=6))


def front_leg(doc):
    t, b = PAL["trousers"], PAL["boots"]
    doc.add(doc.shape(rrect_d(8, 4, 30, 70, 15), t["base"], t["shade"], None, GOL, depth=9))
    doc.add(doc.shape("M4 74Q4 62 23 62Q42 62 42 74V82Q42 90 34 90H12Q4 90 4 82Z", b["base"], b["shade"], None, GOL, depth=6))


def tunic_drawing(buckle):
    tunic, belt, gold = PAL["tunic"], PAL["belt"], PAL["buckle"]

    def draw(doc):
        d = "M65 8C110 8 124 60 120 120H10C6 60 20 8 65 8Z"
        doc.add(doc.shape(d, tunic["base"], tunic["shade"], tunic["highlight"], GOL, depth=18, sliver=7))
        doc.add(f'<path d="M12 92H118V106H12Z" fill="{belt["base"]}" stroke="{OUT}" stroke-width="{GOL - 2}"/>')
        if buckle:
            doc.add(f'<rect x="54" y="88" width="22" height="22" rx="4" fill="{gold["base"]}" stroke="{OUT}" stroke-width="{GOL - 2}"/>')
        else:
            doc.add(f'<path d="M65 30V88" fill="none" stroke="{tunic["shade"]}" stroke-width="6" stroke-linecap="round"/>')
    return draw


def back_head(doc):
    skin = PAL["skin"]
    for cx in (14, 106):
        doc.add(doc.shape(circle_d(cx, 62, 11), skin["base"], skin["shade"], None, GOL, depth=4))
    doc.add(doc.shape(circle_d(60, 58, 44), skin["base"], skin["shade"], None, GOL, depth=12))


def back_beard(doc):
    beard = PAL["beard"]
    d = "M6 10Q55 -4 104 10Q112 44 88 64Q55 74 22 64Q-2 44 6 10Z"
    doc.add(doc.shape(d, beard["base"], beard["shade"], None, GOL, depth=10))


def cone_hat(lean):
    """A hat seen from the front or behind; `lean` moves the tip sideways (px)."""
    hat = PAL["hat"]

    def draw(doc):
        tip = 60 + lean
        d = f"M6 150C20 110 {tip - 22} 40 {tip} 6C{tip + 14} 50 {96 + lean / 3} 110 114 150Z"
        doc.add(doc.shape(d, hat["base"], hat["shade"], hat["highlight"], GOL, depth=18, sliver=7))
        doc.add(f'<path d="M10 140Q60 128 110 140" fill="none" stroke="{hat["shade"]}" stroke-width="7" stroke-linecap="round"/>')
    return draw


def front_head(eyes="open"):
    skin = PAL["skin"]

    def draw(doc):
        for cx in (12, 108):
            doc.add(doc.shape(circle_d(cx, 62, 11), skin["base"], skin["shade"], None, GOL, depth=4))
        doc.add(doc.shape(circle_d(60, 58, 44), skin["base"], skin["shade"], None, GOL, depth=12))
        for s, cx in ((-1, 40), (1, 80)):
            if eyes == "open":
                doc.add(f'<ellipse cx="{cx}" cy="52" rx="6.5" ry="8.5" fill="{OUT}"/><circle cx="{cx + 2}" cy="49" r="2.6" fill="#fffaf0"/>')
                doc.add(f'<path d="M{cx - 9} {37 + s}Q{cx} 31 {cx + 9} {37 - s}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
            elif eyes == "think":
                doc.add(f'<ellipse cx="{cx}" cy="50" rx="6.5" ry="8.5" fill="#fffaf0" stroke="{OUT}" stroke-width="4"/>'
                        f'<circle cx="{cx - 2}" cy="46" r="4" fill="{OUT}"/>')
                lift = 6 if s < 0 else 0
                doc.add(f'<path d="M{cx - 9} {36 - lift}Q{cx} {30 - lift} {cx + 9} {36 - lift + (4 if s > 0 else 0)}" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
            elif eyes == "wide":
                doc.add(f'<ellipse cx="{cx}" cy="51" rx="10" ry="12" fill="#fffaf0" stroke="{OUT}" stroke-width="5"/>'
                        f'<circle cx="{cx}" cy="52" r="4.5" fill="{OUT}"/>')
                doc.add(f'<path d="M{cx - 10} 32Q{cx} 24 {cx + 10} 32" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
            else:  # happy: eyes shut in a smile, rosy cheeks
                doc.add(f'<path d="M{cx - 8} 54Q{cx} 44 {cx + 8} 54" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
                doc.add(f'<ellipse cx="{cx + s * 10}" cy="66" rx="9" ry="6" fill="#ef8f7a" opacity="0.8"/>')
                doc.add(f'<path d="M{cx - 9} 36Q{cx} 30 {cx + 9} 36" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>')
    return draw


def front_beard(doc):
    beard = PAL["beard"]
    d = "M8 12Q55 -2 102 12Q108 58 70 90Q55 102 40 90Q2 58 8 12Z"
    doc.add(doc.shape(d, beard["base"], beard["shade"], None, GOL, depth=12))
    doc.add(f'<path d="M34 40Q55 52 76 40M40 64Q55 72 70 64" fill="none" stroke="{beard["shade"]}" stroke-width="6" stroke-linecap="round"/>')


def front_nose(doc):
    beard = PAL["beard"]
    doc.add(doc.shape("M4 30Q14 18 30 28Q46 18 56 30Q46 42 30 36Q14 42 4 30Z", beard["base"], beard["shade"], None, GOL - 2, depth=5))
    doc.add(doc.shape(circle_d(30, 20, 13), "#f29a7e", "#e07a62", None, GOL, depth=5))


# name: (canvas w, h, drawing) in intro px
def drawings():
    side = gnome_drawings(PAL["tunic"])
    return {
        "leg": (46, 96, side["leg_front"]), "body": (130, 130, side["body"]), "arm": (40, 96, side["arm_front"]),
        "head": (120, 110, head_drawing("open")), "head_blink": (120, 110, head_drawing("shut")),
        "head_scared": (120, 110, head_drawing("wide")),
        "beard": (100, 92, side["beard"]), "hat": (120, 160, side["hat"]),
        "b_leg": (46, 96, rear_leg), "b_body": (130, 130, tunic_drawing(False)), "b_head": (120, 110, back_head),
        "b_beard": (110, 76, back_beard), "b_hat": (120, 160, cone_hat(-6)),
        "f_leg": (46, 96, front_leg), "f_body": (130, 130, tunic_drawing(True)),
        "f_head": (120, 110, front_head("open")), "f_head_think": (120, 110, front_head("think")),
        "f_head_wow": (120, 110, front_head("wide")), "f_head_happy": (120, 110, front_head("happy")),
        "f_beard": (110, 100, front_beard), "f_nose": (60, 48, front_nose), "f_hat": (120, 160, cone_hat(8)),
    }


# ------------------------------------------------------------------ layouts (intro px)
# part region, canvas left, top, bone, bone joint, parent; listed in drawing order, back to front
SIDE = [
    ("arm_back", "arm", -26, -182, (-6, -164), "body"),
    ("leg_back", "leg", -27, -92, (-4, -80), "hip"),
    ("leg_front", "leg", -13, -92, (10, -80), "hip"),
    ("body", "body", -65, -200, (0, -86), "hip"),
    ("head", "head", -52, -280, (0, -196), "body"),
    ("beard", "beard", -34, -232, (14, -222), "head"),
    ("hat", "hat", -64, -400, (-4, -268), "head"),
    ("arm_front", "arm", -10, -182, (10, -164), "body"),
]
BACK = [
    ("beard", "b_beard", -55, -226, (0, -222), "head"),
    ("arm_l", "arm", -68, -182, (-48, -164), "body"),
    ("arm_r", "arm", 28, -182, (48, -164), "body"),
    ("leg_l", "b_leg", -39, -92, (-16, -80), "hip"),
    ("leg_r", "b_leg", -7, -92, (16, -80), "hip"),
    ("body", "b_body", -65, -200, (0, -86), "hip"),
    ("head", "b_head", -60, -282, (0, -196), "body"),
    ("hat", "b_hat", -60, -400, (0, -268), "head"),
]
FRONT = [
    ("leg_l", "f_leg", -40, -92, (-17, -80), "hip"),
    ("leg_r", "f_leg", -6, -92, (17, -80), "hip"),
    ("body", "f_body", -65, -200, (0, -86), "hip"),
    ("head", "f_head", -60, -282, (0, -196), "body"),
    ("beard", "f_beard", -55, -226, (0, -212), "head"),
    ("nose", "f_nose", -30, -242, (0, -224), "head"),
    ("hat", "f_hat", -60, -400, (0, -268), "head"),
    ("arm_l", "arm", -70, -182, (-50, -164), "body"),
    ("arm_r", "arm", 30, -182, (50, -164), "body"),
]
# the side view's head bone is the one the game looks up by name
BONE_NAMES = {"head": "glowa"}
ALTERNATES = {"head": ["head_blink", "head_scared"]}
FRONT_ALTERNATES = {"head": ["f_head_think", "f_head_wow", "f_head_happy"]}


# ------------------------------------------------------------------ animation helpers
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


def move(*txy):
    """Translation keys in hero art px, y up."""
    return {"translate": keys([(t, x * SCALE, y * SCALE) for t, x, y in txy], ("x", "y"))}


def size(*txy):
    return {"scale": keys(txy, ("x", "y"))}


def merge(*timelines):
    out = {}
    for t in timelines:
        out.update(t)
    return out


def heads(*tn):
    return {"head": {"attachment": [{"time": t, "name": n} for t, n in tn]}}


def anim(bones, slots=None, events=None):
    a = {"bones": bones}
    if slots:
        a["slots"] = slots
    if events:
        a["events"] = events
    return a


# ------------------------------------------------------------------ side view
def side_animations():
    # one walk cycle, two steps: 0.35 s on screen, a brisk trot at the hero's 140 units a second
    L = 0.56
    walk = anim({
        "leg_front": rot((0, 30), (L / 2, -30), (L, 30)),
        "leg_back": rot((0, -30), (L / 2, 30), (L, -30)),
        "arm_front": rot((0, -28), (L / 2, 28), (L, -28)),
        "arm_back": rot((0, 28), (L / 2, -28), (L, 28)),
        "hip": move((0, 0, -4.5), (L / 4, 0, 1.0), (L / 2, 0, -4.5), (3 * L / 4, 0, 1.0), (L, 0, -4.5)),
        "body": rot((0, -5), (L / 4, -3), (L / 2, -5), (3 * L / 4, -3), (L, -5)),
        "glowa": rot((0, 3), (L / 4, 0), (L / 2, 3), (3 * L / 4, 0), (L, 3)),
        "hat": rot((0, -2), (L / 4, 4), (L / 2, -2), (3 * L / 4, 4), (L, -2)),
    }, events=[{"time": 0.01, "name": "footstep", "int": 1}, {"time": L / 2 + 0.01, "name": "footstep", "int": 2}])
    S = 2.4
    stand = anim({
        "body": size((0, 1, 1), (S / 2, 1.01, 1.03), (S, 1, 1)),
        "glowa": rot((0, 0), (S / 2, -2), (S, 0)),
        "hat": rot((0, 0), (S / 2, 4), (S, 0)),
        "arm_front": rot((0, 2), (S / 2, -3), (S, 2)),
        "arm_back": rot((0, -2), (S / 2, 3), (S, -2)),
    }, heads((0, "head"), (1.7, "head_blink"), (1.82, "head"), (S, "head")))
    jump1 = anim({
        "hip": move((0, 0, 0), (0.06, 0, -4.5), (0.18, 0, 6), (0.35, 0, 4)),
        "body": merge(rot((0, 0), (0.06, -10), (0.18, 2), (0.35, 0)), size((0, 1, 1), (0.06, 1.04, 0.9), (0.18, 0.97, 1.06), (0.35, 1, 1))),
        "leg_front": rot((0, 0), (0.06, 27), (0.18, -8), (0.35, 10)),
        "leg_back": rot((0, 0), (0.06, -25), (0.18, -14), (0.35, -16)),
        "arm_front": rot((0, 0), (0.06, -45), (0.18, 112), (0.35, 104)),
        "arm_back": rot((0, 0), (0.06, -55), (0.18, 140), (0.35, 130)),
        "glowa": rot((0, 0), (0.06, -6), (0.18, 6), (0.35, 4)),
        "hat": rot((0, 0), (0.06, 6), (0.18, -12), (0.35, -6)),
    })
    jump2 = anim({
        "hip": move((0, 0, 4), (0.15, 0, 2), (0.3, 0, 2)),
        "body": rot((0, 0), (0.15, -7), (0.3, -6)),
        "leg_front": rot((0, 10), (0.15, 42), (0.3, 38)),
        "leg_back": rot((0, -16), (0.15, -36), (0.3, -32)),
        "arm_front": rot((0, 104), (0.15, 92), (0.3, 96)),
        "arm_back": rot((0, 130), (0.15, -70), (0.3, -64)),
        "glowa": rot((0, 4), (0.15, 6), (0.3, 5)),
        "hat": rot((0, -6), (0.15, -12), (0.3, -9)),
    })
    jump25 = anim({
        "hip": move((0, 0, 4), (0.15, 0, 2), (0.3, 0, 2)),
        "body": rot((0, 0), (0.15, 2), (0.3, 1)),
        "leg_front": rot((0, 10), (0.15, 22), (0.3, 20)),
        "leg_back": rot((0, -16), (0.15, 10), (0.3, 8)),
        "arm_front": rot((0, 104), (0.15, 118), (0.3, 114)),
        "arm_back": rot((0, 130), (0.15, 150), (0.3, 146)),
        "glowa": rot((0, 4), (0.15, 8), (0.3, 6)),
        "hat": rot((0, -6), (0.15, -14), (0.3, -10)),
    })
    fall = anim({
        "lean": merge(rot((0, 0), (0.22, 62), (0.34, 86), (0.42, 80), (0.5, 82)), move((0, 0, 0), (0.22, -6, 14), (0.34, -10, 30), (0.5, -10, 28))),
        "leg_front": rot((0, 0), (0.22, 40), (0.34, 30), (0.5, 24)),
        "leg_back": rot((0, 0), (0.22, 20), (0.34, 12), (0.5, 10)),
        "arm_front": rot((0, 0), (0.15, 120), (0.34, 60), (0.5, 40)),
        "arm_back": rot((0, 0), (0.15, 150), (0.34, 90), (0.5, 70)),
        "glowa": rot((0, 0), (0.22, 12), (0.34, -6), (0.5, -4)),
        "hat": merge(rot((0, 0), (0.22, -20), (0.34, 14), (0.5, 8)), move((0, 0, 0), (0.22, 0, 10), (0.34, 0, 0), (0.5, 0, 0))),
    }, heads((0, "head_scared"), (0.34, "head_blink"), (0.5, "head_blink")))
    P = 0.8
    push = anim({
        "lean": rot((0, -14), (P, -14)),
        "body": rot((0, -4), (P / 2, -6), (P, -4)),
        "hip": move((0, 0, -2.5), (P / 4, 0, -0.5), (P / 2, 0, -2.5), (3 * P / 4, 0, -0.5), (P, 0, -2.5)),
        "leg_front": rot((0, 8), (P / 2, -20), (P, 8)),
        "leg_back": rot((0, -20), (P / 2, 8), (P, -20)),
        "arm_front": rot((0, 84), (P / 2, 80), (P, 84)),
        "arm_back": rot((0, 76), (P / 2, 80), (P, 76)),
        "glowa": rot((0, 10), (P / 2, 8), (P, 10)),
        "hat": rot((0, -4), (P / 2, 2), (P, -4)),
    })
    scared = anim({
        "hip": move((0, 0, 0), (0.08, 0, 9), (0.22, 0, 0), (0.6, 0, 0)),
        "lean": rot((0, 0), (0.08, 10), (0.22, 6), (0.6, 6)),
        "leg_front": rot((0, 0), (0.08, 16), (0.22, 12), (0.6, 12)),
        "leg_back": rot((0, 0), (0.08, -12), (0.22, -8), (0.6, -8)),
        "arm_front": rot((0, 0), (0.08, 165), (0.22, 140), (0.3, 148), (0.38, 138), (0.46, 146), (0.6, 140)),
        "arm_back": rot((0, 0), (0.08, 172), (0.22, 150), (0.3, 158), (0.38, 148), (0.46, 156), (0.6, 150)),
        "glowa": rot((0, 0), (0.08, 10), (0.22, 4), (0.6, 5)),
        "hat": merge(move((0, 0, 0), (0.08, -1, 5), (0.22, 0, 0), (0.6, 0, 0)), rot((0, 0), (0.08, 12), (0.22, -5), (0.6, -2))),
    }, heads((0, "head_scared"), (0.6, "head_scared")))
    SL = 0.6
    slip = anim({
        "lean": rot((0, 16), (SL / 2, 20), (SL, 16)),
        "leg_front": rot((0, 36), (SL / 2, 44), (SL, 36)),
        "leg_back": rot((0, -8), (SL / 2, -2), (SL, -8)),
        "arm_front": rot((0, 118), (SL / 2, 40), (SL, 118)),
        "arm_back": rot((0, -40), (SL / 2, -110), (SL, -40)),
        "glowa": rot((0, 6), (SL / 2, -4), (SL, 6)),
        "hat": rot((0, -8), (SL / 2, 8), (SL, -8)),
    }, heads((0, "head_scared"), (SL, "head_scared")))
    fall2 = anim({
        "lean": rot((0, 16), (0.18, 14), (0.3, 8), (0.5, 10)),
        "hip": move((0, 0, 0), (0.18, 2, -26), (0.26, 2, -19), (0.34, 2, -21), (0.5, 2, -21)),
        "leg_front": rot((0, 36), (0.18, 82), (0.3, 74), (0.5, 76)),
        "leg_back": rot((0, -8), (0.18, 76), (0.3, 70), (0.5, 72)),
        "arm_front": rot((0, 150), (0.18, 60), (0.3, -30), (0.5, -36)),
        "arm_back": rot((0, -40), (0.18, -60), (0.3, -52), (0.5, -56)),
        "glowa": rot((0, 6), (0.18, -10), (0.3, 4), (0.5, 2)),
        "hat": rot((0, -8), (0.18, 16), (0.3, -6), (0.5, -3)),
    }, heads((0, "head_scared"), (0.18, "head_blink"), (0.5, "head_blink")))
    PO = 1.6
    pose = anim({
        "arm_front": rot((0, -34), (PO / 2, -38), (PO, -34)),
        "arm_back": rot((0, -30), (PO / 2, -34), (PO, -30)),
        "body": rot((0, 4), (PO / 2, 6), (PO, 4)),
        "glowa": rot((0, 6), (PO / 2, 9), (PO, 6)),
        "hat": rot((0, -3), (PO / 2, 5), (PO, -3)),
    })
    return {"stand": stand, "walk": walk, "jump1": jump1, "jump2": jump2, "jump2,5": jump25, "fall": fall,
            "push": push, "scared": scared, "slip": slip, "fall2": fall2, "pose": pose}


# ------------------------------------------------------------------ back view
def back_animations():
    D = 0.8
    doing = anim({
        "arm_l": merge(rot((0, 30), (D / 4, 44), (D / 2, 30), (3 * D / 4, 44), (D, 30)),
                       size((0, 1, 0.78), (D / 4, 1, 0.68), (D / 2, 1, 0.78), (3 * D / 4, 1, 0.68), (D, 1, 0.78))),
        "arm_r": merge(rot((0, -44), (D / 4, -30), (D / 2, -44), (3 * D / 4, -30), (D, -44)),
                       size((0, 1, 0.68), (D / 4, 1, 0.78), (D / 2, 1, 0.68), (3 * D / 4, 1, 0.78), (D, 1, 0.68))),
        "body": rot((0, -2), (D / 2, 2), (D, -2)),
        "head": rot((0, 3), (D / 2, -3), (D, 3)),
        "hat": rot((0, -3), (D / 2, 4), (D, -3)),
        "hip": move((0, -1.5, 0), (D / 2, 1.5, 0), (D, -1.5, 0)),
    })
    C = 0.8
    climb = anim({
        "arm_l": merge(rot((0, -168), (C / 2, -132), (C, -168)), size((0, 1, 1), (C / 2, 1, 0.8), (C, 1, 1))),
        "arm_r": merge(rot((0, 132), (C / 2, 168), (C, 132)), size((0, 1, 0.8), (C / 2, 1, 1), (C, 1, 0.8))),
        "leg_l": merge(move((0, 0, 0), (C / 2, 0, 12), (C, 0, 0)), size((0, 1, 1), (C / 2, 1, 0.86), (C, 1, 1))),
        "leg_r": merge(move((0, 0, 12), (C / 2, 0, 0), (C, 0, 12)), size((0, 1, 0.86), (C / 2, 1, 1), (C, 1, 0.86))),
        "body": rot((0, 3), (C / 2, -3), (C, 3)),
        "head": rot((0, -4), (C / 2, 4), (C, -4)),
        "hat": rot((0, 4), (C / 2, -4), (C, 4)),
        "hip": move((0, 0, 0), (C / 4, 0, 3), (C / 2, 0, 0), (3 * C / 4, 0, 3), (C, 0, 0)),
    })
    return {"doing": doing, "climb": climb}


# ------------------------------------------------------------------ front views
def think_animation():
    T = 1.2  # plays once; the game ends the pose after about 0.75 s on screen
    return anim({
        "arm_r": rot((0, 0), (0.3, -112), (0.6, -104), (0.8, -110), (1.0, -104), (T, -108)),
        "arm_l": rot((0, 0), (0.3, 10), (T, 12)),
        "head": rot((0, 0), (0.3, 7), (0.7, 9), (T, 8)),
        "hat": rot((0, 0), (0.3, -6), (0.7, 4), (T, 2)),
        "body": rot((0, 0), (0.3, 2), (T, 2)),
    }, heads((0, "f_head"), (0.22, "f_head_think"), (T, "f_head_think")))


def notice_animation():
    N = 1.6
    return anim({
        "hip": move((0, 0, 0), (0.1, 0, 10), (0.26, 0, 0), (N, 0, 0)),
        "arm_l": rot((0, -34), (0.1, -60), (0.26, -38), (0.5, -34), (0.9, -40), (1.3, -34), (N, -34)),
        "arm_r": rot((0, 34), (0.1, 60), (0.26, 38), (0.5, 34), (0.9, 40), (1.3, 34), (N, 34)),
        "head": rot((0, 0), (0.1, 4), (0.6, -5), (1.1, 5), (N, 0)),
        "hat": merge(rot((0, 0), (0.1, -8), (0.3, 5), (0.6, 4), (1.1, -4), (N, 0)),
                     move((0, 0, 0), (0.1, 0, 8), (0.26, 0, 0), (N, 0, 0))),
        "body": size((0, 1, 1), (0.1, 0.97, 1.05), (0.26, 1, 1), (N, 1, 1)),
    }, heads((0, "f_head_wow"), (N, "f_head_wow")))


def happy_animation():
    H = 0.8
    return anim({
        "hip": move((0, 0, 0), (0.12, 0, -4), (0.34, 0, 22), (0.56, 0, 0), (H, 0, 0)),
        "body": size((0, 1, 1), (0.12, 1.04, 0.93), (0.34, 0.97, 1.05), (0.56, 1.03, 0.95), (H, 1, 1)),
        "arm_l": rot((0, -150), (0.34, -168), (0.56, -140), (H, -150)),
        "arm_r": rot((0, 150), (0.34, 168), (0.56, 140), (H, 150)),
        "leg_l": rot((0, 0), (0.34, -12), (0.56, 0), (H, 0)),
        "leg_r": rot((0, 0), (0.34, 12), (0.56, 0), (H, 0)),
        "head": rot((0, 0), (0.34, -4), (0.56, 4), (H, 0)),
        "hat": rot((0, 0), (0.34, 10), (0.56, -8), (H, 0)),
    }, heads((0, "f_head_happy"), (H, "f_head_happy")))


# ------------------------------------------------------------------ assembly
def view(folder, layout, animations, atlas, skeleton, page, alternates=None, events=None, names=None):
    names = names or {}
    parts, slots = {}, []
    bones = [{"name": "root", "joint": [0, 0]}, {"name": "lean", "parent": "root", "joint": [0, 0]},
             {"name": "hip", "parent": "lean", "joint": [0, round(-86 * K, 2)]}]
    for slot, region, left, top, (jx, jy), parent in layout:
        at = [round(left * K, 2), round(top * K, 2)]
        if region not in parts:
            parts[region] = {"left": at[0], "top": at[1]}
        bone = names.get(slot, slot)
        bones.append({"name": bone, "parent": names.get(parent, parent), "joint": [round(jx * K, 2), round(jy * K, 2)]})
        s = {"name": slot, "bone": bone, "attachment": region}
        if [parts[region]["left"], parts[region]["top"]] != at:
            s["at"] = at
        if alternates and slot in alternates:
            s["alternates"] = alternates[slot]
            for alt in alternates[slot]:
                parts[alt] = dict(parts[region])
        slots.append(s)
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    desc = {"atlas": atlas, "skeleton": skeleton, "page": page, "scale": SCALE, "partsDir": f"../{PARTS}",
            "parts": parts, "bones": bones, "slots": slots}
    if events:
        desc["events"] = events
    desc["animations"] = animations
    path = os.path.join(ROOT, "art", "characters", folder, "character.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def main():
    for name, (w, h, draw) in drawings().items():
        part(PARTS, name, w, h, draw, scale=K)
    view("gnome", SIDE, side_animations(), "images/gnome/skeleton.atlas", "images/gnome/skeleton.json",
         "skeleton.png", ALTERNATES, events={"footstep": {"int": 0}}, names=BONE_NAMES)
    view("gnome_back", BACK, back_animations(), "images/gnome/back/skeleton.atlas",
         "images/gnome/back/skeleton.json", "skeleton.png")
    view("gnome_front", FRONT, {"animation": think_animation()}, "images/gnome/front/skeleton.atlas",
         "images/gnome/front/skeleton.json", "skrzat.png", FRONT_ALTERNATES)
    view("gnome_front2", FRONT, {"animation": notice_animation()}, "images/gnome/front2/skeleton.atlas",
         "images/gnome/front2/skeleton.json", "skeleton.png", FRONT_ALTERNATES)
    view("gnome_happy", FRONT, {"happy": happy_animation()}, "images/gnome/frontHappy/skrzat.atlas",
         "images/gnome/frontHappy/skrzat.json", "skrzat.png", FRONT_ALTERNATES)


if __name__ == "__main__":
    main()
