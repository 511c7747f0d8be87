"""The shared humanoid: a skeleton sized by a Build, limb parts, and the motions every
character has (idle breathing, walk cycle, hurt flinch, death fall).

Characters face right. Far-side limbs are drawn in their shade tones so the near side
reads in front. A character module supplies the head, torso and hand-held items.
"""
import math

from palette import INK, INNER_W
from rig import Bone, Pose, Rig
from svgkit import Affine, Material, blob, capsule, circle, ellipse, line, mix, num, path, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731


def deeper(mat):
    """The far-side version of a material: one step darker throughout."""
    return Material(mat.shade, mix(mat.shade, INK, 0.28), mat.base)


class Build:
    """Body measures in pixels (100 px = 1 world unit)."""

    def __init__(self, **kw):
        self.thigh = 28.0
        self.shin = 27.0
        self.ankle = 10.0        # ankle pivot above the sole
        self.torso = 50.0        # hip to neck
        self.upper = 22.0
        self.fore = 20.0         # elbow to the hand's centre
        self.thigh_r = (9.5, 8.0)
        self.shin_r = (8.0, 6.5)
        self.upper_r = (7.5, 6.5)
        self.fore_r = (6.5, 5.5)
        self.hand_r = 7.5
        self.hip_x = (3.0, -3.0)       # near, far hip offsets
        self.shoulder = (2.0, -42.0)   # shoulder pivot in torso space
        self.far_shoulder = (-3.0, -41.0)
        self.neck = (2.0, -50.0)
        self.head_r = 21.0
        self.foot = 20.0               # toe reach in front of the ankle
        for k, v in kw.items():
            assert hasattr(self, k), k
            setattr(self, k, v)

    @property
    def hip_height(self):
        return self.thigh + self.shin + self.ankle


# Draw order of the skeleton (gun and held items slot in between).
Z = {"upper_f": 1, "fore_f": 2, "hand_f": 3, "thigh_f": 4, "shin_f": 5, "foot_f": 6, "thigh_n": 8,
     "shin_n": 9, "foot_n": 10, "pelvis": 11, "torso": 12, "head": 14, "gun": 16, "pump": 16.5,
     "upper_n": 18, "fore_n": 19, "tool": 19.5, "hand_n": 20}


def skeleton(prefix, b, hand_items=True):
    """Bones for a Build; parts are named prefix_bone (prefix_bone_f for the far side)."""
    def part(name):
        return f"{prefix}_{name}"

    hx_n, hx_f = b.hip_x
    bones = [
        Bone("pelvis", None, (0, -b.hip_height), part("pelvis"), Z["pelvis"], [(0, -4, 12)]),
        Bone("torso", "pelvis", (0, 0), part("torso"), Z["torso"],
             [(0, -12, 16), (0, -b.torso + 14, 17)]),
        Bone("head", "torso", b.neck, part("head"), Z["head"], [(3, -b.head_r - 2, b.head_r + 3)]),
    ]
    for side, hx in (("n", hx_n), ("f", hx_f)):
        sfx = "" if side == "n" else "_f"
        bones += [
            Bone(f"thigh_{side}", "pelvis", (hx, 0), part("thigh" + sfx), Z[f"thigh_{side}"],
                 [(0, 0, b.thigh_r[0]), (0, b.thigh, b.thigh_r[1])]),
            Bone(f"shin_{side}", f"thigh_{side}", (0, b.thigh), part("shin" + sfx), Z[f"shin_{side}"],
                 [(0, b.shin, b.shin_r[1])]),
            Bone(f"foot_{side}", f"shin_{side}", (0, b.shin), part("foot" + sfx), Z[f"foot_{side}"],
                 [(-6, b.ankle - 3, 3), (b.foot - 2, b.ankle - 3, 3)]),
        ]
    for side, sh in (("n", b.shoulder), ("f", b.far_shoulder)):
        sfx = "" if side == "n" else "_f"
        bones += [
            Bone(f"upper_{side}", "torso", sh, part("upper" + sfx), Z[f"upper_{side}"], [(0, 0, b.upper_r[0])]),
            Bone(f"fore_{side}", f"upper_{side}", (0, b.upper), part("fore" + sfx), Z[f"fore_{side}"],
                 [(0, 0, b.fore_r[0])]),
            Bone(f"hand_{side}", f"fore_{side}", (0, b.fore), part("hand" + sfx), Z[f"hand_{side}"],
                 [(0, 0, b.hand_r)]),
        ]
    if hand_items:
        bones += [Bone("gun", "torso", (0, 0), None, Z["gun"]),
                  Bone("pump", "gun", (0, 0), None, Z["pump"]),
                  Bone("tool", "hand_n", (0, 0), None, Z["tool"])]
    return Rig(bones)


# ---- limb parts ----------------------------------------------------------------------------

def limb(defs, length, r0, r1, mat, band=None, pad=None, cap=None):
    """A tapered limb hanging from the origin; band=(t, mat) paints a cuff at fraction t,
    pad=(t, r, mat) a knee pad inside the limb, cap=(r, mat) a shoulder plate over its top."""
    d = capsule(0, 0, r0, 0, length, r1)
    details = []
    if band:
        t, bmat = band
        y = length * t
        details.append(path(rrect(-r0 - 2, y, 2 * r0 + 4, 5, 0), bmat.base))
        details.append(path(rrect(-r0 - 2, y + 3.2, 2 * r0 + 4, 1.8, 0), bmat.shade))
        details.append(line([(-r0 - 1, y), (r0 + 1, y)], INK, INNER_W))
    if pad:
        t, r, pmat = pad
        details.append(shaded(defs, circle(r * 0.45, length * t, r), pmat, rim=(1.8, 1.8), width=INNER_W))
    out = shaded(defs, d, mat, rim=(max(2.5, r0 * 0.42), 0),
                 light=[rrect(-r0 + 1.5, 1, 2.6, length * 0.55, 1.3)], details=details)
    if cap:
        r, cmat = cap
        plate = blob([(-r, 2), (-r * 0.8, -r * 0.6), (0, -r), (r * 0.8, -r * 0.6), (r, 2), (r * 0.6, r * 0.9),
                      (-r * 0.6, r * 0.9)], 0.8)
        out += shaded(defs, plate, cmat, rim=(2.5, 2.5), light=[ellipse(-r * 0.3, -r * 0.45, r * 0.4, r * 0.2)])
    return out


def mitt(defs, r, mat, knuckles=True):
    """A round gloved fist centred on the origin."""
    d = circle(0, 0, r)
    details = [line([(r * 0.15, -r * 0.55), (r * 0.55, -r * 0.05), (r * 0.2, r * 0.5)], mat.shade, INNER_W)] if knuckles else []
    return shaded(defs, d, mat, rim=(2.2, 2.2), light=[circle(-r * 0.35, -r * 0.4, r * 0.28)], details=details)


def boot(defs, b, mat, sole):
    a, toe = b.ankle, b.foot
    d = blob([(-8, -7), (6, -7), (9, -2), (toe - 4, 0), (toe + 1, 4), (toe, a), (-9.5, a), (-10, 1)], 0.7)
    details = [path(rrect(-12, a - 3.5, toe + 16, 6, 0), sole.base),
               line([(-10, a - 3.5), (toe + 1, a - 3.5)], INK, INNER_W),
               line([(1, -4), (5, -1)], mat.light, INNER_W), line([(4, -6), (8, -3)], mat.light, INNER_W)]
    return shaded(defs, d, mat, rim=(2, 2.5), light=[rrect(-6, -6, 10, 2.5, 1.2)], details=details)


def add_limbs(sheet, prefix, b, look):
    """Registers the arm, leg and hip parts of a look in both near and far tones.

    look: dict of Materials: sleeve, forearm, glove, pants, boot, sole, hips, and the
    optional pad (knees), cuff (sleeve band) and epaulet (shoulder plate).
    """
    for sfx, tone in (("", lambda m: m), ("_f", deeper)):
        defs = sheet.defs
        cuff = (0.78, tone(look["cuff"])) if look.get("cuff") else None
        pad = (0.1, b.shin_r[0] * 0.72, tone(look["pad"])) if look.get("pad") else None
        epaulet = (b.upper_r[0] * 1.45, tone(look["epaulet"])) if look.get("epaulet") else None
        parts = {
            "upper": limb(defs, b.upper, *b.upper_r, tone(look["sleeve"]), band=cuff, cap=epaulet),
            "fore": limb(defs, b.fore - b.hand_r * 0.55, *b.fore_r, tone(look["forearm"])),
            "hand": mitt(defs, b.hand_r, tone(look["glove"])),
            "thigh": limb(defs, b.thigh, *b.thigh_r, tone(look["pants"])),
            "shin": limb(defs, b.shin, *b.shin_r, tone(look["pants"]), pad=pad),
            "foot": boot(defs, b, tone(look["boot"]), tone(look["sole"])),
        }
        for name, svg in parts.items():
            defs.add(f"{prefix}_{name}{sfx}", f'<g id="{prefix}_{name}{sfx}">{svg}</g>')
    hips = look["hips"]
    w = b.thigh_r[0] * 2 + (b.hip_x[0] - b.hip_x[1]) + 2
    d = rrect(-w / 2 - 1, -9, w + 2, 17, 8)
    sheet.defs.add(f"{prefix}_pelvis", f'<g id="{prefix}_pelvis">' +
                   shaded(sheet.defs, d, hips, rim=(3, 2)) + "</g>")


# ---- motions ----------------------------------------------------------------------------------

def stand(b, spread=9.0, crouch=0.0):
    """A planted stance: near foot forward, far foot back, knees eased by crouch degrees."""
    p = Pose()
    for side, sgn in (("n", -1), ("f", 1)):
        thigh = sgn * spread - crouch
        p.angles[f"thigh_{side}"] = thigh
        p.angles[f"shin_{side}"] = crouch * 2
        p.angles[f"foot_{side}"] = -(thigh + crouch * 2)
    p.ground = ["foot_n", "foot_f"]
    return p


def flat_feet(p, pelvis_turn=0.0):
    """Keeps both soles level with the ground whatever the legs do."""
    for side in ("n", "f"):
        p.angles[f"foot_{side}"] = -(pelvis_turn + p.angles.get(f"thigh_{side}", 0) + p.angles.get(f"shin_{side}", 0))


def walk(b, i, n, stride=26.0, knee=48.0, lean=4.0, bounce=2.5, arm_swing=0.0):
    """Frame i of an n-frame walk: legs swing by stride degrees, the swinging knee folds,
    the body bobs (the lowest foot stays on the ground) and leans into the step."""
    p = Pose()
    th = 2 * math.pi * i / n
    for side, ph in (("n", 0.0), ("f", math.pi)):
        t = th + ph
        thigh = -stride * math.sin(t)                       # forward is counter-clockwise
        swing = max(0.0, math.cos(t))                       # leg moving forward, off the ground
        bend = 6 + knee * swing ** 1.6
        p.angles[f"thigh_{side}"] = thigh - bend * 0.35
        p.angles[f"shin_{side}"] = bend
        foot = -(p.angles[f"thigh_{side}"] + bend)
        p.angles[f"foot_{side}"] = foot - 10 * math.sin(t) * swing
        if arm_swing:
            p.angles[f"upper_{side}"] = arm_swing * math.sin(t)
            p.angles[f"fore_{side}"] = -abs(arm_swing) * 0.6 * (0.6 + 0.4 * math.sin(t))
    p.angles["pelvis"] = lean
    p.angles["torso"] = 0
    p.angles["head"] = -lean * 0.6
    p.shift("pelvis", 0, -bounce * abs(math.cos(th)))
    p.ground = ["foot_n", "foot_f"]
    return p


def breathe(b, i, n, depth=1.2):
    """Frame i of an n-frame idle: the chest rises and the head settles a beat behind."""
    p = stand(b, spread=12.0, crouch=2.0)
    t = 2 * math.pi * i / n
    p.shift("torso", 0, -depth * (0.5 + 0.5 * math.sin(t)))
    p.angles["torso"] = -0.8 * math.sin(t)
    p.angles["head"] = 1.5 * math.sin(t - 0.9)
    return p


def flinch(b, i):
    """Two hurt frames: thrown back by the hit, then catching the balance."""
    k = (1.0, 0.45)[i]
    p = stand(b, spread=7, crouch=6 * k)
    p.angles["pelvis"] = -8 * k
    p.angles["torso"] = -10 * k
    p.angles["head"] = -14 * k
    p.shift("pelvis", -5 * k, 0)
    flat_feet(p, p.angles["pelvis"])
    return p


# Death fall, falling backwards: (body tilt, knee fold, slide back, arm flail)
FALL = [(-10, 14, -2, 0.4), (-32, 26, -10, 1.0), (-58, 22, -22, 0.9), (-84, 8, -34, 0.5),
        (-90, 4, -36, 0.2), (-90, 2, -36, 0.0)]


def fall(b, i):
    """Frame i of six: the knees give, the body topples backwards and settles flat.

    The body pivots about its heels and slides back so the lying body stays in the frame.
    """
    tilt, knee, slide, _ = FALL[i]
    p = Pose()
    for side, sgn in (("n", -1), ("f", 1)):
        p.angles[f"thigh_{side}"] = -knee * 0.9 + sgn * 4
        p.angles[f"shin_{side}"] = knee * 1.5
        p.angles[f"foot_{side}"] = -(knee * 0.6) + 20 * (i >= 3)
    p.angles["torso"] = -knee * 0.4 * (i < 4)
    p.angles["head"] = (-18, -25, -20, 6, -4, 0)[i]
    p.root = Affine.translate(slide, 0) @ Affine.rotate(tilt)
    p.ground = ["foot_n", "foot_f", "pelvis", "torso", "head"] if i >= 2 else ["foot_n", "foot_f"]
    p.lift = 3.0 if i == 4 else 0.0
    p.center = (0.0, 0.6, 0.9, 1.0, 1.0, 1.0)[i]
    return p


def aim_arm(rig, p, side, upper, fore, tool=None):
    """Points an arm by world directions (0 = hanging down, -90 = forward, -180 = up) and
    turns the held item so its +x axis points along tool (atan2 degrees); returns the world."""
    world = rig.solve(p)
    p.angles[f"upper_{side}"] = upper - world[rig.bones[f"upper_{side}"].parent].angle()
    p.angles[f"fore_{side}"] = fore - upper
    world = rig.solve(p)
    if tool is not None:
        p.angles["tool"] = tool - world["hand_n"].angle()
        world = rig.solve(p)
    return world


def swoosh(center, radius, a0, a1, strength, colour="#eaf6fb"):
    """A swing's trail: a crescent round the shoulder from arm direction a0 to a1,
    thickest where the blade is now."""
    cx, cy = center
    steps = 9
    outer, inner = [], []
    for k in range(steps + 1):
        t = k / steps
        a = math.radians(a0 + (a1 - a0) * t)
        thick = 3 + radius * 0.2 * t ** 1.5
        dx, dy = -math.sin(a), math.cos(a)
        outer.append((cx + dx * radius, cy + dy * radius))
        inner.append((cx + dx * (radius - thick), cy + dy * (radius - thick)))
    body = blob(outer + inner[::-1], 0.6)
    core = blob([(cx - math.sin(math.radians(a)) * (radius - 4), cy + math.cos(math.radians(a)) * (radius - 4))
                 for a in (a0 + (a1 - a0) * t / 6 for t in range(2, 7))], 0.6, closed=False)
    return (f'<g opacity="{num(0.9 * strength)}">' + path(body, colour, INK, INNER_W) +
            path(core, "none", "#ffffff", 3.0) + "</g>")
