"""The player's soldier: look, gun holds and every animation of the Soldier sheet."""
import math

import guns
import humanoid as hu
from palette import BRASS, GEAR, GLOVE, GOGGLE, INK, INNER_W, KHAKI, OLIVE, OLIVE_DARK, OUTLINE_W, SKIN, WHITE
from rig import frame_svg, reach
from svgkit import Affine, Material, blob, circle, ellipse, line, path, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731

BUILD = hu.Build(thigh=25.0, shin=24.5, thigh_r=(10.5, 9.0), shin_r=(9.0, 7.5), hip_x=(4.5, -4.0), upper_r=(8.0, 7.0),
                 fore_r=(7.0, 6.0), hand_r=6.8, shoulder=(3.0, -40.0), far_shoulder=(-3.0, -39.0), neck=(2.0, -47.0))
LOOK = {"sleeve": M(OLIVE), "forearm": M(SKIN), "glove": M(GLOVE), "pants": M(OLIVE), "boot": M(GEAR),
        "sole": Material("#1f1b18", "#16120f", "#2c2622"), "pad": M(OLIVE_DARK), "cuff": M(OLIVE_DARK),
        "hips": M(OLIVE)}


# ---- parts -------------------------------------------------------------------------------------

def torso(defs):
    shirt = blob([(-17, 4), (-21, -14), (-21, -34), (-16, -46), (-5, -52), (9, -52), (18, -45),
                  (22, -30), (21, -12), (17, 4)], 0.9)
    vest = blob([(-18.5, -6), (-19.5, -30), (-14, -44), (-3, -47), (5.5, -42), (14.5, -46), (21, -34),
                 (21.5, -15), (18.5, -5)], 0.9)
    pack = rrect(-28, -45, 13, 32, 4.5)
    pouch = lambda x, y, w, h: shaded(defs, rrect(x, y, w, h, 2.5), M(KHAKI), rim=(1.8, 1.8), width=INNER_W,  # noqa: E731
                                      details=[line([(x + 1, y + 3.5), (x + w - 1, y + 3.5)], KHAKI[1], INNER_W)])
    return "".join([
        shaded(defs, pack, M(OLIVE_DARK), rim=(2.5, 2.5), light=[rrect(-26, -43, 3, 22, 1.5)],
               details=[line([(-28, -30), (-15, -30)], OLIVE_DARK[1], INNER_W)]),
        shaded(defs, shirt, M(OLIVE), rim=(4, 2.5), light=[ellipse(-10, -44, 8, 3)]),
        shaded(defs, vest, M(KHAKI), rim=(4, 3), light=[ellipse(-9, -38, 6.5, 3.5), rrect(-17, -36, 3, 22, 1.5)],
               details=[pouch(6, -28, 12, 11), pouch(6, -15.5, 12, 9),
                        line([(-4, -44), (-9, -8)], KHAKI[1], INNER_W)]),
        shaded(defs, rrect(-19.5, -7, 40, 8, 2.5), M(GEAR), rim=(0, 1.8)),
        path(rrect(11, -6, 6, 6, 1.2), BRASS[0], INK, INNER_W),
        shaded(defs, blob([(-7, -54), (7, -53), (10, -47), (-9, -47)], 0.8), M(OLIVE), rim=(1.5, 1.5), width=INNER_W),
    ])


HEAD_SCALE = 1.08


def head(defs, mood="calm"):
    """The head in profile, drawn at HEAD_SCALE so the helmet reads big and friendly."""
    w, iw = OUTLINE_W / HEAD_SCALE, INNER_W / HEAD_SCALE
    face = blob([(-6, 1), (-14, -10), (-17, -24), (-12, -38), (2, -44), (14, -38), (18, -31), (19.5, -26),
                 (24, -19), (19.5, -16), (19.5, -11), (16.5, -5), (8, -1), (4, 3)], 0.8)
    parts = [shaded(defs, rrect(-5, -6, 11, 12, 3), hu.deeper(M(SKIN)), width=iw),
             shaded(defs, face, M(SKIN), rim=(-3, 3), light=[ellipse(12, -33, 5, 3)],
                    shade=[ellipse(-6, -4, 14, 8)], width=w)]
    parts.append(shaded(defs, ellipse(-5, -21, 4.2, 5.5), M(SKIN), rim=(1.5, 1.5), width=iw,
                        details=[line([(-5.5, -24), (-3.5, -21), (-5.5, -18.5)], SKIN[1], iw)]))
    parts.append(path(ellipse(15, -17, 3.2, 2), "#e79a80"))
    if mood == "calm":
        parts += [path(ellipse(12, -25, 3.8, 4.6), WHITE[2], INK, iw),
                  path(ellipse(13.4, -24.6, 2.2, 3.1), INK), path(circle(14, -26, 0.9), WHITE[2]),
                  line([(7, -31.5), (17.5, -29.5)], INK, 3.4 / HEAD_SCALE),
                  line([(14.5, -11.8), (18.8, -12.6)], INK, iw)]
    elif mood == "hurt":
        parts += [line([(9, -27.5), (14.5, -25), (9.5, -22.5)], INK, 2.4 / HEAD_SCALE),
                  line([(7, -29), (17, -32)], INK, 3.4 / HEAD_SCALE),
                  path(blob([(13, -14.5), (19.5, -15), (19, -9), (14, -9.5)], 0.6), "#5a1f22", INK, iw),
                  path(rrect(14, -14.2, 5, 1.8, 0.6), WHITE[2])]
    else:
        parts += [line([(9, -25), (12, -23.5), (15.5, -25)], INK, 2.2 / HEAD_SCALE),
                  line([(14.5, -11.5), (18.5, -12.5)], INK, iw)]
    helmet = blob([(-21, -19), (-22.5, -33), (-13, -47.5), (1, -51.5), (15, -46.5), (22, -36), (26, -29),
                   (22.5, -27), (8, -29.5), (-6, -27.5), (-15, -21)], 0.85)
    parts.append(line([(-8, -24), (-6, -14), (1, -4)], GEAR[1], 2.2 / HEAD_SCALE))
    parts.append(shaded(defs, helmet, M(OLIVE_DARK), rim=(3, 3), light=[ellipse(-6, -45, 9, 3.5)], width=w,
                        details=[line([(-20, -27), (-9, -30), (8, -32), (22, -30)], OLIVE_DARK[1], iw)]))
    parts.append(shaded(defs, rrect(-2, -45, 19, 8, 3.5), M(GEAR), rim=(0, 1.5), width=iw))
    parts.append(shaded(defs, rrect(4.5, -44, 10, 6, 2.5), M(GOGGLE), rim=(1.5, 1.5), width=iw,
                        light=[rrect(6, -43, 3, 2, 1)]))
    return f'<g transform="scale({HEAD_SCALE})">' + "".join(parts) + "</g>"


def register_parts(sheet):
    d = sheet.defs
    hu.add_limbs(sheet, "soldier", BUILD, LOOK)
    d.add("soldier_torso", f'<g id="soldier_torso">{torso(d)}</g>')
    for mood in ("calm", "hurt", "dead"):
        name = "soldier_head" if mood == "calm" else f"soldier_head_{mood}"
        d.add(name, f'<g id="{name}">{head(d, mood)}</g>')
    s = GUN_SCALE
    for name, draw in GUNS.items():
        svg, pts = draw(d, s)
        d.add(f"gun_{name}", f'<g id="gun_{name}" transform="scale({s})">{svg}</g>')
        POINTS[name] = {k: (v[0] * s, v[1] * s) for k, v in pts.items() if k != "box"}
        x0, y0, x1, y1 = pts["box"]
        POINTS[name]["middle"] = ((x0 + x1) / 2 * s, (y0 + y1) / 2 * s)
    d.add("gun_pump", f'<g id="gun_pump" transform="scale({s})">{guns.shotgun_pump(d, s)}</g>')
    d.add("knife", f'<g id="knife" transform="scale({s})">{guns.knife(d, s)}</g>')


GUNS = {"Pistol": guns.pistol, "Rifle": guns.assault_rifle, "Shotgun": guns.shotgun_body,
        "Heavy": guns.machine_gun}
POINTS = {}
GUN_SCALE = 1.2  # cartoon guns read bigger than life

# Where each gun sits in torso space when aimed (grip position, angle) and how it kicks:
# (push back px, muzzle climb degrees, body lean degrees).
AIM = {"Pistol": ((41, -38), 0.0), "Rifle": ((15, -36), 0.0), "Shotgun": ((14, -36), 0.0),
       "Heavy": ((8, -23), 0.0)}
KICK = {"Pistol": (3.5, -9.0, -2.0), "Rifle": (3.5, -4.0, -1.5), "Shotgun": (6.5, -11.0, -4.0),
        "Heavy": (4.0, -3.0, -2.5)}
READY = ((13, -30), 14.0)


# ---- holding ------------------------------------------------------------------------------------

def hold(rig, p, kind, at, angle, pump=0.0, free_far=False):
    """Puts the gun of that kind at a torso-space grip position and angle, hands on it."""
    p.offsets["gun"] = at
    p.angles["gun"] = angle
    grip(rig, p, kind, pump, free_far)


def hold_aimed(rig, p, kind, shift=(0.0, 0.0), turn=0.0):
    """Holds the gun where the kind's first Shoot frame holds it, moved by shift (frame px)
    and turned about the grip by turn degrees. A set names one muzzle for all its poses, so
    a pose he may fire from keeps the gun there whatever his body does."""
    rig.settle(p)
    p.world["gun"] = Affine.translate(*shift) @ AIMED[kind] @ Affine.rotate(turn)
    grip(rig, p, kind, 0.0, False)


def grip(rig, p, kind, pump, free_far):
    """Draws the placed gun and brings the near hand to its grip, the far hand to its fore-end."""
    p.parts["gun"] = f"gun_{kind}"
    if kind == "Shotgun":
        p.parts["pump"] = "gun_pump"
        p.offsets["pump"] = (pump * GUN_SCALE, 0)
    world = rig.solve(p)
    reach(rig, p, "upper_n", "fore_n", world["gun"].apply(*POINTS[kind]["grip"]), bend=1.0)
    if not free_far:
        fx, fy = POINTS[kind]["fore"]
        reach(rig, p, "upper_f", "fore_f", world["gun"].apply(fx + pump * GUN_SCALE, fy), bend=1.0)
        p.z["hand_f"] = 17


def far_hand_to(rig, p, where, spot):
    """Sends the free far hand to a spot on the gun (its drawing's units) or on the torso."""
    world = rig.solve(p)
    if where == "gun":
        target = world["gun"].apply(spot[0] * GUN_SCALE, spot[1] * GUN_SCALE)
    else:
        target = world["torso"].apply(*spot)
    reach(rig, p, "upper_f", "fore_f", target, bend=1.0)
    if where == "gun":
        p.z["hand_f"] = 17


def muzzle(world, kind):
    return world["gun"].apply(*POINTS[kind]["muzzle"])


# The gun's frame-space map in each kind's first Shoot frame, filled by build().
AIMED = {}


# ---- animations -------------------------------------------------------------------------------
# The generic poses carry the rifle low at READY; the melee set and the title scene use them.
# Each gun kind has its own set of poses holding that gun as its Shoot frames do.

def idle(rig, i):
    p = hu.breathe(BUILD, i, 4)
    (x, y), a = READY
    hold(rig, p, "Rifle", (x, y + 0.8 * math.sin(2 * math.pi * i / 4 - 0.5)), a)
    return p


def walk(rig, i):
    p = hu.walk(BUILD, i, 8)
    (x, y), a = READY
    sway = math.sin(4 * math.pi * i / 8)
    hold(rig, p, "Rifle", (x + 1, y - 1.2 * sway), a - 2 * sway)
    return p


HEAD_ON_GUN = {"Pistol": 3.0, "Rifle": 3.0, "Shotgun": 3.0, "Heavy": 0.0}  # cheek down to the sights


def aim_idle(rig, kind, i):
    """Breathing behind the sights: the chest rises under a gun that barely moves."""
    p = hu.breathe(BUILD, i, 4)
    p.angles["head"] += HEAD_ON_GUN[kind]
    hold_aimed(rig, p, kind, shift=(0, 0.7 * math.sin(2 * math.pi * i / 4 - 0.5)))
    return p


def aim_walk(rig, kind, i):
    """Walking with the gun up: the legs stride, the gun only bobs with the steps."""
    p = hu.walk(BUILD, i, 8, lean=2.0)
    p.angles["head"] += HEAD_ON_GUN[kind]
    sway = math.sin(4 * math.pi * i / 8)
    hold_aimed(rig, p, kind, shift=(0.3 * sway, -0.9 * sway), turn=-0.6 * sway)
    return p


def stance(kind):
    """Feet apart to take the kick; the heavy gun sits lower on bent knees."""
    heavy = kind == "Heavy"
    return hu.stand(BUILD, spread=10 if heavy else 8, crouch=4 if heavy else 2)


def shoot(rig, kind, i):
    back, climb, lean = KICK[kind]
    k = (0.0, 1.0, 0.4)[i]
    p = stance(kind)
    p.angles["pelvis"] = lean * k + (-3 if kind == "Heavy" else 0)
    p.angles["head"] = -p.angles["pelvis"] * 0.5 + HEAD_ON_GUN[kind]
    hu.flat_feet(p, p.angles["pelvis"])
    (x, y), a = AIM[kind]
    jitter = (0, -1.2, 0.6)[i] if kind == "Heavy" else 0
    pump = -8 if (kind == "Shotgun" and i == 2) else 0
    hold(rig, p, kind, (x - back * k, y + jitter), a + climb * k, pump=pump)
    return p


# Per kind, two looping frames: (grip in torso space, gun angle, pump travel, far hand), the
# far hand on the gun's fore-end (None) or sent to a spot on the gun or the torso.
RELOAD = {
    "Pistol": [((31, -37), -30.0, 0, ("torso", (9, -12))), ((31, -38), -26.0, 0, ("gun", (-0.5, 8)))],
    "Rifle": [((16, -31), -20.0, 0, ("torso", (10, -16))), ((16, -32), -17.0, 0, ("gun", (12, 13)))],
    "Shotgun": [((13, -36), -7.0, -8, None), ((14, -36), -4.0, 0, None)],
    "Heavy": [((7, -22), 7.0, 0, ("gun", (12, 7))), ((7, -23), 5.0, 0, ("gun", (15, -21)))],
}


def reload(rig, kind, i):
    """Rifle and pistol take a fresh magazine from the vest, the heavy gun a new belt; the
    shotgun racks its pump, which is also its pause after every shot."""
    at, angle, pump, hand = RELOAD[kind][i]
    p = hu.breathe(BUILD, i * 2, 4)
    p.angles["head"] = 10 + 2 * i
    hold(rig, p, kind, at, angle, pump=pump, free_far=hand is not None)
    if hand:
        far_hand_to(rig, p, *hand)
    return p


# Arm angles (near upper, near fore, far upper, far fore) of the empty-handed swap frames:
# the near hand slings the last gun on the back, then reaches to the hip for the next one.
STOW = [(48, 62, -8, -34), (6, -32, -22, -48)]


def stow(rig, i):
    """Empty hands putting the last gun away, whichever it was: the swap's first half."""
    p = hu.breathe(BUILD, i, 4)
    p.angles["head"] = (6, 14)[i]
    for bone, angle in zip(("upper_n", "fore_n", "upper_f", "fore_f"), STOW[i]):
        p.angles[bone] = angle
    return p


def draw(rig, kind, i):
    """The new gun comes up from the hip to the aim: the swap's second half."""
    (x, y), a = AIM[kind]
    at, angle, free = (((x - 4, y + 12), 50.0, True), ((x - 1, y + 3), 14.0, False))[i]
    p = hu.breathe(BUILD, 2 + i, 4)
    p.angles["head"] = (10, 5)[i]
    hold(rig, p, kind, at, angle, free_far=free)
    if free:
        p.angles["upper_f"] = 12
        p.angles["fore_f"] = -38
    return p


MELEE = [  # world directions: near upper arm, forearm, blade (atan2); body lean; swoosh span
    (-200, -240, -150, -8, None), (-165, -190, -100, -2, None), (-110, -95, -20, 8, (-205, -100, 1.0)),
    (-55, -50, 25, 12, (-170, -45, 0.55)), (-30, -100, -40, 5, None), (-15, -80, -70, 2, None)]


def melee(rig, i):
    upper, fore, blade, lean, arc = MELEE[i]
    p = hu.stand(BUILD, spread=12, crouch=5 + abs(lean) * 0.4)
    p.angles["pelvis"] = lean * 0.5
    p.angles["torso"] = lean * 0.5
    p.angles["head"] = -lean * 0.6
    hu.flat_feet(p, p.angles["pelvis"])
    p.parts["gun"] = "gun_Rifle"
    p.offsets["gun"] = (2, -24)
    p.angles["gun"] = 62
    world = rig.solve(p)
    reach(rig, p, "upper_f", "fore_f", world["gun"].apply(*POINTS["Rifle"]["fore"]), bend=1.0)
    p.z["gun"] = 2.5
    p.z["hand_f"] = 2.7
    p.parts["tool"] = "knife"
    world = hu.aim_arm(rig, p, "n", upper, fore, blade)
    if arc:
        p.under.append((21, hu.swoosh(world["upper_n"].apply(0, 0), 64, *arc)))
    return p


def hurt(rig, i, kind="Rifle", carry=READY):
    p = hu.flinch(BUILD, i)
    p.parts["head"] = "soldier_head_hurt"
    (x, y), a = carry
    hold(rig, p, kind, (x - 2, y - 3), a - (28, 12)[i])
    return p


# Where the middle of the gun flies when the hands let go: (x, y, turn) in frame space. Once he
# lies down the gun is under him, so the lying frames suit every set.
DROP = [(32, -134, -70), (52, -60, 25)]
FALLING = 1 + len(DROP)  # frames with the gun in them, held and then flying; lying down after


def dead(rig, i, kind="Rifle", carry=READY):
    p = hu.fall(BUILD, i)
    p.parts["head"] = "soldier_head_dead" if i >= FALLING else "soldier_head_hurt"
    flail = hu.FALL[i][3]
    p.parts["gun"] = f"gun_{kind}"
    if i == 0:
        (x, y), a = carry
        hold(rig, p, kind, (x, y - 6), a - 35)
        return p
    if i < FALLING:
        gx, gy, ga = DROP[i - 1]
        mx, my = POINTS[kind]["middle"]
        p.world["gun"] = Affine.translate(gx, gy) @ Affine.rotate(ga) @ Affine.translate(-mx, -my)
        p.z["gun"] = 22
    else:
        p.hidden.add("gun")
    for side, spread in (("n", 1.0), ("f", 0.85)):
        p.angles[f"upper_{side}"] = (-130 * flail - 12 * (1 - flail)) * spread
        p.angles[f"fore_{side}"] = -30 * flail - 25 * (1 - flail)
    return p


SWAP = [((12, -24), 45.0, False), ((6, -14), 82.0, True), ((10, -22), 48.0, True), ((13, -29), 18.0, False)]


def swap(rig, i):
    (x, y), a, free = SWAP[i]
    p = hu.breathe(BUILD, i, 4)
    p.angles["head"] = (8, 14, 10, 4)[i]
    hold(rig, p, "Rifle", (x, y), a, free_far=free)
    if free:
        p.angles["upper_f"] = 12
        p.angles["fore_f"] = -38
    return p


class Anim:
    """An animation on the sheet: frames NAME_0.. in cells of one size; kind is the gun every
    frame holds, and an aimed animation keeps that gun's muzzle on the set's point."""

    def __init__(self, name, count, make, cell, kind=None, aimed=False):
        self.name, self.count, self.make, self.cell, self.kind, self.aimed = name, count, make, cell, kind, aimed


# Cells as (room behind the pivot, room in front of it, height) in px, as tight as the poses
# allow, as the sheet is one texture on a phone. Room behind over the width stays a whole
# hundredth, the precision of a pivot in the frame list.
STAND = (48, 102, 168)
RECOIL = (66, 99, 178)   # thrown back by a hit, or swinging the knife
FALL = (99, 121, 200)

ANIMS = [Anim("Idle", 4, idle, STAND), Anim("Walk", 8, walk, STAND), Anim("Melee", 6, melee, RECOIL),
         Anim("Hurt", 2, hurt, RECOIL), Anim("Swap", 4, swap, STAND), Anim("Dead", 6, dead, FALL),
         Anim("Stow", 2, stow, STAND)]
PER_KIND = {"Idle": (4, aim_idle, STAND, True), "Walk": (8, aim_walk, STAND, True), "Shoot": (3, shoot, STAND, False),
            "Reload": (2, reload, STAND, False), "Draw": (2, draw, STAND, False),
            "Hurt": (2, lambda rig, k, i: hurt(rig, i, k, AIM[k]), RECOIL, False),
            "Dead": (FALLING, lambda rig, k, i: dead(rig, i, k, AIM[k]), FALL, False)}


def per_kind(name, kind):
    count, make, cell, aimed = PER_KIND[name]
    return Anim(f"{name}_{kind}", count, lambda rig, i: make(rig, kind, i), cell, kind, aimed)


# In an order that fills the sheet's rows: walk, shoot and reload of a gun make one.
ANIMS += [per_kind(name, kind) for names in (("Walk", "Shoot", "Reload"), ("Idle", "Draw"), ("Hurt",), ("Dead",))
          for kind in GUNS for name in names]

MUZZLE_SLACK = 2.5  # px an aimed pose may move the muzzle off the set's point


def build(sheet):
    register_parts(sheet)
    rig = hu.skeleton("soldier", BUILD)
    for kind in GUNS:
        AIMED[kind] = rig.settle(shoot(rig, kind, 0))["gun"]
        mx, my = AIMED[kind].apply(*POINTS[kind]["muzzle"])
        sheet.points[f"Muzzle_{kind}"] = (mx / 100.0, -my / 100.0)
    for anim in ANIMS:
        back, front, height = anim.cell
        pivot = back / (back + front)
        assert round(pivot, 2) == pivot, f"{anim.name}: the pivot {pivot} needs more than two places"
        frames = []
        for i in range(anim.count):
            svg, world = frame_svg(rig, anim.make(rig, i), height, back)
            if anim.aimed:
                drift = math.dist(muzzle(world, anim.kind), AIMED[anim.kind].apply(*POINTS[anim.kind]["muzzle"]))
                assert drift <= MUZZLE_SLACK, f"{anim.name}_{i}: the muzzle is {drift:.1f} px off the set's point"
            frames.append((f"{anim.name}_{i}", svg))
        sheet.add_run(frames, back + front, height, pivot=(pivot, 0.0))
