#!/usr/bin/env python3
"""Writes the part SVGs and character.json of the first level's fox: the sleeper (lis-spiacy,
curled up, "idle-sleep3") and the runner (lisek-biegajacy, "jump", "happy", "walk").

Parts are drawn at level art scale (0.32 units a px) in character space (feet at 0,0, y down,
facing right) with round ends on their joints, and built by character.py like the intro's
figures. The fox faces left in the forest (it wakes towards the hero and walks off to the
left), so each skeleton mirrors its figure with a "fox" bone of horizontal scale -1 under the
root; the layouts below are written facing right and mirrored when the description is made.

Placement: the scene makes the fox at (100, 0.35 H) with scale 0.3 and its skeleton groups at
(-20, 0) (sleeper) and (-35, 0) (runner). Skeleton units are therefore 0.32 / 0.3 art px each
way, the feet stand 0.4 H - 5 - 0.35 H = 14.2 units below the fox's point, and both figures
are centred on world x 80, under the fallen branch.
Run by hand after a design change.
"""
import json
import math
import os

from make_characters import depth, part, shadow_part
from svgkit import OUT, PAL, Doc, circle_d, rrect_d

FOX = PAL["fox"]
OL = 5
ART_S = 0.32
READ = 0.3
UNITS_PER_PX = ART_S / READ
H = 384
FEET_BELOW = (0.4 * H - 5) - 0.35 * H     # world units under the fox's point
CENTRE_X = 80                              # world x both figures are centred on


def shaded(doc, d, colours=(FOX["base"], FOX["shade"], FOX["highlight"]), depth=10, sliver=4, outline=OL):
    base, shade, light = colours
    doc.add(doc.shape(d, base, shade, light, outline, depth=depth, sliver=sliver))


LIGHT = (FOX["light"], FOX["light_shade"], None)
FAR = (FOX["shade"], "#97412a", None)


def ellipse_d(cx, cy, rx, ry):
    return f"M{cx - rx:.1f} {cy:.1f}a{rx:.1f} {ry:.1f} 0 1 0 {2 * rx:.1f} 0a{rx:.1f} {ry:.1f} 0 1 0 {-2 * rx:.1f} 0Z"


# ---------------------------------------------------------------- runner parts (facing right)
# name: (canvas w, h, left, top, joint x, y, parent)
RUNNER = {
    "tail": (176, 118, -256, -196, -98, -104, "body"),
    "leg_hind_far": (50, 108, -104, -104, -78, -86, "body"),
    "leg_front_far": (40, 102, 36, -98, 56, -80, "body"),
    "body": (214, 96, -122, -144, -10, -100, "fox"),
    "leg_hind_near": (54, 108, -96, -104, -70, -86, "body"),
    "leg_front_near": (42, 102, 48, -98, 68, -80, "body"),
    "head": (136, 116, 48, -214, 78, -128, "body"),
}
RUNNER_ORDER = ["tail", "leg_hind_far", "leg_front_far", "body", "leg_hind_near", "leg_front_near", "head"]


def hind_leg(far):
    def draw(doc):
        col = FAR if far else (FOX["base"], FOX["shade"], FOX["highlight"])
        d = f"M8 22C8 4 44 4 46 22C46 40 36 52 34 92H16C16 60 8 44 8 22Z"
        shaded(doc, d, col, depth=8, sliver=3)
        doc.add(doc.shape(rrect_d(15, 70, 20, 26, 8), FOX["dark"], OUT, None, OL, depth=4))
        doc.add(doc.shape(ellipse_d(28, 98, 17, 7), FOX["dark"], OUT, None, OL, depth=3))
    return draw


def front_leg(far):
    def draw(doc):
        col = FAR if far else (FOX["base"], FOX["shade"], FOX["highlight"])
        d = rrect_d(8, 4, 24, 86, 12)
        shaded(doc, d, col, depth=7, sliver=3)
        doc.add(doc.shape(rrect_d(9, 62, 22, 30, 8), FOX["dark"], OUT, None, OL, depth=4))
        doc.add(doc.shape(ellipse_d(24, 93, 16, 6.5), FOX["dark"], OUT, None, OL, depth=3))
    return draw


def runner_body(doc):
    d = ("M12 52C10 18 56 10 110 12C160 12 198 18 206 46C210 72 190 88 160 86C120 88 70 90 40 84C20 80 12 70 12 52Z")
    shaded(doc, d, depth=14, sliver=5)
    # cream chest and belly line
    bib = "M170 40C190 40 206 52 204 66C200 80 184 86 166 84C160 70 160 52 170 40Z"
    doc.add(doc.shape(bib, FOX["light"], FOX["light_shade"], None, 4, depth=6))
    doc.add(f'<path d="M60 80Q100 86 150 82" fill="none" stroke="{FOX["shade"]}" stroke-width="5" stroke-linecap="round"/>')


def runner_head(doc):
    # skull and snout in one outline, ears on top; canvas = character + (-48, 214)
    ears = [("M26 44L32 2L62 34Z", "M33 30L35 12L50 30Z"), ("M60 40L82 4L96 40Z", "M70 34L81 14L88 34Z")]
    for outer, inner in ears:
        shaded(doc, outer, depth=6, sliver=3)
        doc.add(f'<path d="{inner}" fill="{FOX["dark"]}"/>')
    d = ("M20 70C16 40 40 26 64 28C84 30 96 40 106 52C116 60 126 62 130 70C132 78 126 84 114 86"
         "C96 90 80 94 60 98C36 100 22 90 20 70Z")
    shaded(doc, d, depth=12, sliver=5)
    cheek = "M40 84C56 76 78 74 100 78C112 80 124 80 128 76C124 86 110 90 92 92C72 96 52 98 40 84Z"
    doc.add(doc.shape(cheek, FOX["light"], FOX["light_shade"], None, 4, depth=5))
    doc.add(doc.shape(circle_d(126, 70, 8), FOX["nose"], OUT, None, 0))
    doc.add(f'<circle cx="124" cy="67" r="2.4" fill="#fffaf0"/>')
    # the eye: dark almond, light glint, a small brow
    doc.add(f'<path d="M72 56Q82 48 92 56Q82 62 72 56Z" fill="{OUT}"/><circle cx="85" cy="54.5" r="2.2" fill="#fffaf0"/>'
            f'<path d="M70 46Q80 40 92 46" fill="none" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>')


def runner_tail(doc):
    d = "M170 96C150 58 100 24 40 20C16 18 4 30 8 46C14 72 70 96 124 108C148 112 170 110 170 96Z"
    shaded(doc, d, depth=14, sliver=5)
    tip = "M44 21C22 18 4 28 8 46C10 58 24 66 44 74C34 56 34 38 44 21Z"
    doc.add(doc.shape(tip, FOX["light"], FOX["light_shade"], None, OL, depth=6))
    for k in range(3):
        doc.add(f'<path d="M{70 + k * 26} {44 + k * 12}q10 10 8 24" fill="none" stroke="{FOX["shade"]}" stroke-width="4" stroke-linecap="round"/>')


RUNNER_DRAW = {"tail": runner_tail, "leg_hind_far": hind_leg(True), "leg_front_far": front_leg(True), "body": runner_body,
               "leg_hind_near": hind_leg(False), "leg_front_near": front_leg(False), "head": runner_head}

# ---------------------------------------------------------------- sleeper parts (facing right)
SLEEPER = {
    "body": (254, 124, -132, -120, -6, 0, "fox"),
    "tail": (272, 74, -142, -66, -112, -30, "body"),
    "head": (146, 100, 36, -100, 62, -40, "body"),
    "ear": (56, 60, 70, -118, 94, -74, "head"),
}
SLEEPER_ORDER = ["body", "tail", "head", "ear"]


def sleeper_body(doc):
    d = "M8 120C2 62 44 14 124 12C196 10 246 52 248 120Z"
    shaded(doc, d, depth=16, sliver=6)
    # the curled hind leg's haunch and the spine's curve
    doc.add(f'<path d="M40 112C36 76 60 52 96 50" fill="none" stroke="{FOX["shade"]}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M60 28Q124 4 190 34" fill="none" stroke="{FOX["highlight"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


def sleeper_tail(doc):
    d = "M10 26C40 8 120 10 190 20C230 26 262 34 266 50C262 66 236 70 200 66C140 60 60 64 18 56C2 50 0 34 10 26Z"
    shaded(doc, d, depth=10, sliver=4)
    tip = "M214 24C244 28 264 36 266 50C262 66 238 70 206 66C216 54 218 38 214 24Z"
    doc.add(doc.shape(tip, FOX["light"], FOX["light_shade"], None, OL, depth=5))
    for k in range(3):
        doc.add(f'<path d="M{70 + k * 40} 30q12 8 10 22" fill="none" stroke="{FOX["shade"]}" stroke-width="4" stroke-linecap="round"/>')


def sleeper_head(doc):
    # canvas = character + (-36, 100); the head rests low on its tucked paws
    doc.add(doc.shape("M6 80C20 64 50 66 64 78C58 92 18 94 6 80Z", FOX["dark"], OUT, None, OL, depth=4))  # paws
    back_ear = "M46 30L70 2L82 30Z"
    shaded(doc, back_ear, depth=5, sliver=2)
    d = ("M24 60C20 34 42 20 66 22C88 24 102 34 112 46C122 54 134 58 140 66C142 74 136 80 124 82"
         "C104 86 84 90 62 92C38 94 26 82 24 60Z")
    shaded(doc, d, depth=12, sliver=5)
    cheek = "M44 80C62 72 86 70 108 74C120 76 132 76 138 72C134 82 120 86 100 88C78 92 56 94 44 80Z"
    doc.add(doc.shape(cheek, FOX["light"], FOX["light_shade"], None, 4, depth=5))
    doc.add(doc.shape(circle_d(136, 66, 7.5), FOX["nose"], OUT, None, 0))
    # closed eye: a sleepy arc with lashes
    doc.add(f'<path d="M78 52Q88 60 100 52" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M82 57l-3 5M90 59v6M97 57l3 5" stroke="{OUT}" stroke-width="3" stroke-linecap="round"/>')


def sleeper_ear(doc):
    # canvas = character + (-70, 118); laid back, the joint at its root
    shaded(doc, "M6 50L22 4L50 44Z", depth=6, sliver=3)
    doc.add(f'<path d="M17 40L23 18L38 40Z" fill="{FOX["dark"]}"/>')


SLEEPER_DRAW = {"body": sleeper_body, "tail": sleeper_tail, "head": sleeper_head, "ear": sleeper_ear}

# Sleep marks over the head, on a bone of the root so the letters are not mirrored; they rise
# and fade in and out with each loop. (canvas w, h, left, top, joint x, y) in the mirrored space.
ZZZ = (74, 70, -96, -226, -58, -160)


def sleeper_zzz(doc):
    for x, y, size in ((6, 46, 16), (28, 26, 20), (52, 4, 16)):
        d = f"M{x} {y}h{size}L{x} {y + size}h{size}"
        doc.add(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="{d}" fill="none" stroke="#fffaf0" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- description
def keys(kind, pairs):
    if kind == "rotate":
        return [{"time": round(t, 3), "angle": round(a, 2)} for t, a in pairs]
    return [{"time": round(t, 3), "x": round(x, 2), "y": round(y, 2)} for t, (x, y) in pairs]


def px_to_units(v):
    return v * UNITS_PER_PX


def describe(folder, atlas, page, layout, order, draw, centre_local_x, anims, group_x, shadow_w, marks=None):
    for name, (w, h, *_rest) in layout.items():
        part(folder, name, w, h, draw[name])
    # a soft shadow on the ground, on the root so it stays down while the fox hops
    shadow_part(folder, "shadow", shadow_w, 30)
    parts = {"shadow": {"left": round(-centre_local_x - shadow_w / 2), "top": -15}}
    bones = [{"name": "root"}, {"name": "fox", "parent": "root", "joint": [0, 0], "scaleX": -1}]
    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow"}]
    for name, (w, h, left, top, jx, jy, parent) in layout.items():
        # mirrored: the figure faces left; the "fox" bone's -1 scale flips the pictures back
        parts[name] = {"left": -(left + w), "top": top}
        bones.append({"name": name, "parent": parent, "joint": [-jx, jy]})
    for name in order:
        slots.append({"name": name, "bone": name, "attachment": name})
    if marks:
        w, h, left, top, jx, jy = ZZZ
        part(folder, "zzz", w, h, marks)
        parts["zzz"] = {"left": left, "top": top}
        bones.append({"name": "zzz", "parent": "root", "joint": [jx, jy]})
        slots.append({"name": "zzz", "bone": "zzz", "attachment": "zzz"})
    depths = {b["name"]: depth(b, bones) for b in bones}
    bones.sort(key=lambda b: depths[b["name"]])
    # the character-space point on the skeleton origin: feet FEET_BELOW under it, and the
    # figure's middle (mirrored) on CENTRE_X once the group stands at group_x beside x 100
    origin_x = -centre_local_x - (CENTRE_X - (100 + group_x)) / ART_S
    origin_y = -FEET_BELOW / ART_S
    desc = {"atlas": atlas, "skeleton": atlas[:-len(".atlas")] + ".json", "page": page, "scale": round(UNITS_PER_PX, 5),
            "origin": [round(origin_x, 2), round(origin_y, 2)], "parts": parts, "bones": bones, "slots": slots,
            "animations": anims}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art", "characters", folder, "character.json"), "w") as f:
        json.dump(desc, f, indent=1)
        f.write("\n")


def sleeper_animations():
    L = 3.2
    breath = [(0, (1, 1)), (0.8, (1.01, 1.05)), (1.6, (1, 1)), (2.4, (1.01, 1.05)), (L, (1, 1))]
    return {"idle-sleep3": {"bones": {
        "body": {"scale": keys("scale", breath)},
        "head": {"rotate": keys("rotate", [(0, 0), (0.8, 2), (1.6, 0), (2.4, 2), (L, 0)])},
        "ear": {"rotate": keys("rotate", [(0, 0), (2.0, 0), (2.08, -16), (2.16, 0), (2.26, -10), (2.36, 0), (L, 0)])},
        "tail": {"rotate": keys("rotate", [(0, 0), (1.2, 1.5), (1.4, -1), (1.6, 1.5), (L, 0)])},
        # the marks rise and fade, then go back down unseen before the loop starts again
        "zzz": {"translate": keys("translate", [(0, (0, 0)), (2.9, (px_to_units(-14), px_to_units(26))), (L, (0, 0))]),
                "scale": keys("scale", [(0, (0.8, 0.8)), (2.9, (1.1, 1.1)), (L, (0.8, 0.8))])},
    }, "slots": {"zzz": {"color": [{"time": 0, "color": "ffffff00"}, {"time": 0.8, "color": "ffffffff"},
                                   {"time": 2.4, "color": "ffffffff"}, {"time": 2.9, "color": "ffffff00"},
                                   {"time": L, "color": "ffffff00"}]}}}}


def runner_animations():
    u = px_to_units
    # jump: crouch, spring up and forward-stretched, land, settle
    jump = {"bones": {
        "fox": {"translate": keys("translate", [(0, (0, 0)), (0.18, (0, u(-14))), (0.45, (0, u(110))), (0.72, (0, 0)),
                                                (0.82, (0, u(-10))), (0.9, (0, 0))])},
        "body": {"rotate": keys("rotate", [(0, 0), (0.18, -4), (0.45, 8), (0.72, -4), (0.9, 0)])},
        "leg_front_near": {"rotate": keys("rotate", [(0, 0), (0.18, -12), (0.45, 40), (0.72, 6), (0.9, 0)])},
        "leg_front_far": {"rotate": keys("rotate", [(0, 0), (0.18, -12), (0.45, 34), (0.72, 4), (0.9, 0)])},
        "leg_hind_near": {"rotate": keys("rotate", [(0, 0), (0.18, 14), (0.45, -40), (0.72, -4), (0.9, 0)])},
        "leg_hind_far": {"rotate": keys("rotate", [(0, 0), (0.18, 14), (0.45, -34), (0.72, -4), (0.9, 0)])},
        "tail": {"rotate": keys("rotate", [(0, 0), (0.18, -10), (0.45, 18), (0.72, -6), (0.9, 0)])},
        "head": {"rotate": keys("rotate", [(0, 0), (0.18, 6), (0.45, -8), (0.72, 4), (0.9, 0)])},
    }}
    # happy: two glad hops with the tail wagging and the head lifted, back to standing
    L = 1.6
    hop = [(0, (0, 0))]
    for k, t in enumerate((0.1, 0.55)):
        hop += [(t, (0, 0)), (t + 0.08, (0, u(-8))), (t + 0.22, (0, u(48))), (t + 0.38, (0, 0))]
    hop += [(L, (0, 0))]
    wag = [(round(i * 0.1, 2), 0 if i % 2 == 0 else (22 if i % 4 == 1 else -14)) for i in range(17)]
    happy = {"bones": {
        "fox": {"translate": keys("translate", hop)},
        "tail": {"rotate": keys("rotate", wag)},
        "head": {"rotate": keys("rotate", [(0, 0), (0.2, 12), (0.6, 8), (1.0, 14), (1.4, 4), (L, 0)])},
        "body": {"rotate": keys("rotate", [(0, 0), (0.3, 5), (0.75, 4), (1.2, 2), (L, 0)])},
        "leg_front_near": {"rotate": keys("rotate", [(0, 0), (0.32, 22), (0.48, 0), (0.77, 22), (0.93, 0), (L, 0)])},
        "leg_front_far": {"rotate": keys("rotate", [(0, 0), (0.32, 16), (0.48, 0), (0.77, 16), (0.93, 0), (L, 0)])},
        "leg_hind_near": {"rotate": keys("rotate", [(0, 0), (0.32, -18), (0.48, 0), (0.77, -18), (0.93, 0), (L, 0)])},
        "leg_hind_far": {"rotate": keys("rotate", [(0, 0), (0.32, -12), (0.48, 0), (0.77, -12), (0.93, 0), (L, 0)])},
    }}
    # walk: a trot, diagonal pairs together; 0.44 s a stride carries it about 125 units a second
    P = 0.44
    n = 8
    swing = 30

    def cycle(phase, amp):
        return [(P * i / n, amp * math.sin(2 * math.pi * (i / n + phase))) for i in range(n + 1)]
    bob = [(P * i / n, (0, u(5) * abs(math.sin(2 * math.pi * i / n)))) for i in range(n + 1)]
    walk = {"bones": {
        "leg_front_near": {"rotate": keys("rotate", cycle(0, swing))},
        "leg_hind_far": {"rotate": keys("rotate", cycle(0, swing * 0.9))},
        "leg_front_far": {"rotate": keys("rotate", cycle(0.5, swing))},
        "leg_hind_near": {"rotate": keys("rotate", cycle(0.5, swing * 0.9))},
        "fox": {"translate": keys("translate", bob)},
        "head": {"rotate": keys("rotate", cycle(0.25, 3))},
        "tail": {"rotate": keys("rotate", cycle(0.1, 7))},
        "body": {"rotate": keys("rotate", cycle(0.25, 1.5))},
    }}
    # the first animation is the one the runner loops while it waits, hidden
    return {"jump": jump, "happy": happy, "walk": walk}


def portrait():
    """images/UI/WDialog/lis.png: the fox's conversation portrait, a head and chest facing left
    (it speaks from the right side, towards the text); the runner's head drawn larger."""
    doc = Doc(240, 240)
    doc.add(f'<ellipse cx="126" cy="226" rx="92" ry="10" fill="{OUT}" opacity="0.28"/>')
    chest = "M70 226C60 180 80 150 120 146C164 142 196 170 198 226Z"
    shaded(doc, chest, depth=14, sliver=5, outline=7)
    bib = "M96 226C92 196 104 176 126 174C146 176 156 196 152 226Z"
    doc.add(doc.shape(bib, FOX["light"], FOX["light_shade"], None, 6, depth=8))
    head = []
    runner_head_doc = Doc(136, 116)
    runner_head_doc._ids = 100  # its own ids, apart from the ones above
    runner_head(runner_head_doc)
    doc.define(*runner_head_doc.defs)
    # mirrored to face left and enlarged, the neck over the chest
    head.append('<g transform="translate(226 6) scale(-1.62 1.62)">' + "".join(runner_head_doc.body) + "</g>")
    doc.add(*head)
    doc.write("images/UI/WDialog/lis.svg")


def main():
    portrait()
    describe("lis-spiacy", "images/fox/lis-spiacy.atlas", "lis-spiacy.png", SLEEPER, SLEEPER_ORDER, SLEEPER_DRAW,
             centre_local_x=-6, anims=sleeper_animations(), group_x=-20, shadow_w=270, marks=sleeper_zzz)
    describe("lisek-biegajacy", "images/fox/lisek-biegajacy.atlas", "lisek-biegajacy.png", RUNNER, RUNNER_ORDER, RUNNER_DRAW,
             centre_local_x=-30, anims=runner_animations(), group_x=-35, shadow_w=300)


if __name__ == "__main__":
    main()
