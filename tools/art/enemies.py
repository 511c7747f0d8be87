"""The three enemy kinds on the shared humanoid: Grunt (machete), Brute (big and slow,
sledgehammer) and Runner (small and fast, knife). Cool hues with red accents, so they read
against the warm backgrounds and apart from the olive soldier."""
import math

import guns
import humanoid as hu
from palette import (CHARCOAL, ENEMY_SKIN, GEAR, HOSTILE_RED, INK, INNER_W, OUTLINE_W, PLUM, SAND, SLATE, STEEL,
                     STEEL_LIGHT, TEAL, WHITE, WOOD)
from rig import frame_svg, reach
from svgkit import Affine, Material, blob, circle, ellipse, line, path, puffs, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731
SOLE = Material("#1f1b18", "#16120f", "#2c2622")


def angry_eye(x, y, s, iw, lens=None):
    """A narrowed eye under a slanted brow; lens paints a glowing goggle lens instead."""
    if lens:
        return (path(ellipse(x, y, 5.2 * s, 4.6 * s), lens.base, INK, iw) +
                path(ellipse(x + 1.2 * s, y + 1.2 * s, 3 * s, 2.4 * s), lens.shade) +
                path(circle(x - 1.5 * s, y - 1.5 * s, 1.3 * s), lens.light))
    return (path(blob([(x - 3.5 * s, y - 1.5 * s), (x + 3.8 * s, y - 3.2 * s), (x + 3.5 * s, y + 3 * s),
                       (x - 3 * s, y + 2.5 * s)], 0.7), WHITE[2], INK, iw) +
            path(circle(x + 1.4 * s, y + 0.4 * s, 1.9 * s), INK) +
            line([(x - 5 * s, y - 6.5 * s), (x + 5 * s, y - 2.8 * s)], INK, 3.2))


def closed_eye(x, y, s, iw):
    return line([(x - 3 * s, y), (x, y + 1.5 * s), (x + 3.5 * s, y)], INK, 2.2)


def hurt_eye(x, y, s, iw):
    return line([(x - 3 * s, y - 2.5 * s), (x + 2.5 * s, y), (x - 2.5 * s, y + 2.5 * s)], INK, 2.4)


def eyes(mood, x, y, s, iw, lens=None):
    if mood == "calm":
        return angry_eye(x, y, s, iw, lens)
    if lens:
        return angry_eye(x, y, s, iw, Material(lens.shade, lens.shade, lens.base)) if mood == "hurt" else \
            path(ellipse(x, y, 5.2 * s, 4.6 * s), CHARCOAL[1], INK, iw) + line([(x - 3, y - 3), (x + 3, y + 3)], INK, 2) + \
            line([(x - 3, y + 3), (x + 3, y - 3)], INK, 2)
    return hurt_eye(x, y, s, iw) if mood == "hurt" else closed_eye(x, y, s, iw)


def torso_blob(back, front, height, belly=0.0):
    """A chunky torso from the hips (origin) up to the neck, back and front widths in px."""
    h = height
    return blob([(-back * 0.85, 4), (-back, -h * 0.28), (-back, -h * 0.68), (-back * 0.75, -h * 0.92),
                 (-back * 0.2, -h * 1.03), (front * 0.45, -h * 1.03), (front * 0.85, -h * 0.88),
                 (front + belly * 0.4, -h * 0.6), (front + belly, -h * 0.25), (front * 0.85, 4)], 0.9)


# ---- Grunt -----------------------------------------------------------------------------------

def grunt_torso(defs):
    shirt = torso_blob(19, 19, 50)
    vest = blob([(-17, -8), (-18, -32), (-12, -45), (-2, -44), (6, -38), (13, -45), (19, -33), (19, -14),
                 (16, -7)], 0.9)
    return "".join([
        shaded(defs, shirt, M(SLATE), rim=(4, 2.5), light=[ellipse(-9, -44, 8, 3)]),
        shaded(defs, vest, M(CHARCOAL), rim=(4, 3), light=[ellipse(-8, -38, 6, 3), rrect(-16, -35, 3, 20, 1.5)],
               details=[shaded(defs, rrect(5, -27, 11, 10, 2.5), M(CHARCOAL), rim=(1.8, 1.8), width=INNER_W),
                        line([(-3, -43), (-7, -9)], CHARCOAL[1], INNER_W)]),
        shaded(defs, rrect(-18.5, -7, 38, 8, 2.5), M(GEAR), rim=(0, 1.8)),
        path(rrect(10, -6, 6, 6, 1.2), STEEL_LIGHT[0], INK, INNER_W),
    ])


def grunt_head(defs, mood, k=1.12):
    w, iw = OUTLINE_W / k, INNER_W / k
    mask = blob([(-6, 2), (-15, -9), (-18, -25), (-12, -40), (2, -46), (14, -40), (19, -30), (21, -20),
                 (19.5, -9), (15, -3), (6, 1)], 0.85)
    tails = blob([(-14, -32), (-27, -34), (-33, -25), (-26, -27), (-29, -17), (-20, -24), (-13, -24)], 0.7)
    band = blob([(-17, -35), (0, -40), (16, -37), (19, -30), (0, -33), (-17, -27)], 0.8)
    parts = [
        shaded(defs, tails, M(HOSTILE_RED), rim=(2, 2), width=w),
        shaded(defs, mask, M(CHARCOAL), rim=(-3, 3), light=[ellipse(-4, -40, 8, 3)], width=w,
               details=[line([(4, -6), (17, -7)], CHARCOAL[1], iw), line([(6, -2), (15, -3)], CHARCOAL[1], iw)]),
        shaded(defs, rrect(4, -30, 17, 11, 5), M(ENEMY_SKIN), rim=(0, 2), width=iw),
        eyes(mood, 13, -24.5, 1.0, iw),
        shaded(defs, band, M(HOSTILE_RED), rim=(0, 2), light=[rrect(-8, -38, 10, 1.6, 0.8)], width=w),
    ]
    return f'<g transform="scale({k})">' + "".join(parts) + "</g>"


def machete(defs):
    blade = blob([(6, -4), (28, -6), (44, -10), (50, -4), (44, 5), (6, 4)], 0.5)
    return "".join([
        shaded(defs, blade, M(STEEL_LIGHT), shade=[rrect(0, 1.2, 54, 6, 0)], light=[rrect(8, -5, 28, 1.6, 0.8)]),
        line([(8, -1), (42, -4)], STEEL[0], INNER_W),
        shaded(defs, rrect(-9, -3.5, 15, 7, 3), M(WOOD), rim=(0, 1.5),
               details=[line([(-5, -3.5), (-5, 3.5)], WOOD[1], INNER_W), line([(-1, -3.5), (-1, 3.5)], WOOD[1], INNER_W)]),
    ])


# ---- Brute -----------------------------------------------------------------------------------

def brute_torso(defs):
    body = torso_blob(34, 32, 74, belly=9)
    plate = blob([(-26, -26), (-29, -55), (-15, -72), (8, -72), (28, -60), (35, -40), (31, -26), (2, -21)], 0.9)
    straps = [line([(-12, -72), (-22, -22)], GEAR[0], 5.5), line([(-12, -72), (-22, -22)], INK, 1.4)]
    return "".join([
        shaded(defs, body, M(CHARCOAL), rim=(5, 3), light=[ellipse(-12, -58, 10, 4)], details=straps),
        shaded(defs, plate, M(PLUM), rim=(5, 4), light=[ellipse(-6, -56, 10, 4), rrect(-19, -48, 4, 20, 2)],
               details=[line([(-24, -42), (31, -44)], PLUM[1], INNER_W), path(circle(24, -32, 2.4), STEEL_LIGHT[0], INK, INNER_W),
                        path(circle(-18, -32, 2.4), STEEL_LIGHT[0], INK, INNER_W),
                        path(rrect(6, -38, 18, 5, 2.5), HOSTILE_RED[0], INK, INNER_W)]),
        shaded(defs, rrect(-32, -11, 67, 12, 3), M(GEAR), rim=(0, 2)),
        path(rrect(18, -10, 11, 10, 1.5), STEEL_LIGHT[0], INK, INNER_W),
    ])


def brute_head(defs, mood, k=1.15):
    w, iw = OUTLINE_W / k, INNER_W / k
    skull = blob([(-8, 4), (-17, -10), (-19, -27), (-12, -40), (3, -44), (15, -38), (20, -28), (22, -18),
                  (19, -6), (10, 2)], 0.85)
    mask = blob([(1, -2), (-2, -14), (6, -23), (20, -22), (26, -15), (25, -6), (16, 1)], 0.8)
    parts = [
        shaded(defs, skull, M(ENEMY_SKIN), rim=(-3, 3), light=[ellipse(-3, -38, 9, 3.5)], width=w,
               details=[line([(-10, -34), (-3, -37)], ENEMY_SKIN[1], iw), line([(-14, -20), (-12, -8)], ENEMY_SKIN[1], iw)]),
        shaded(defs, ellipse(-7, -18, 4, 5.5), M(ENEMY_SKIN), rim=(1.5, 1.5), width=iw),
        eyes(mood, 12, -28, 1.0, iw, lens=M(HOSTILE_RED)),
        line([(4, -36), (20, -32)], INK, 4),
        shaded(defs, mask, M(CHARCOAL), rim=(2, 2.5), light=[ellipse(8, -19, 5, 2)], width=w,
               details=[line([(6, -10), (0, 0)], CHARCOAL[1], iw)]),
        shaded(defs, rrect(20, -18, 10, 12, 3.5), M(STEEL), rim=(1.5, 2), width=iw,
               details=[line([(23, -15), (23, -9)], INK, iw), line([(26.5, -15), (26.5, -9)], INK, iw)]),
    ]
    return f'<g transform="scale({k})">' + "".join(parts) + "</g>"


def sledgehammer(defs):
    """Handle along +x from the near fist; the head at the far end."""
    return "".join([
        shaded(defs, rrect(-14, -3.5, 76, 7, 3.5), M(WOOD), rim=(0, 2), light=[rrect(-10, -2.8, 60, 1.5, 0.7)],
               details=[line([(-8, -3.5), (-8, 3.5)], GEAR[1], 2.5), line([(-3, -3.5), (-3, 3.5)], GEAR[1], 2.5)]),
        shaded(defs, rrect(56, -17, 20, 34, 4), M(STEEL), rim=(3, 3), light=[rrect(58, -15, 4, 26, 2)],
               details=[path(rrect(54, -12, 3, 24, 1), STEEL[1])]),
        path(rrect(54, -13, 24, 4, 1.5), STEEL_LIGHT[0], INK, INNER_W),
        path(rrect(54, 9, 24, 4, 1.5), STEEL_LIGHT[0], INK, INNER_W),
    ])


# ---- Runner -----------------------------------------------------------------------------------

def runner_torso(defs):
    hoodie = torso_blob(15, 15, 40)
    return "".join([
        shaded(defs, hoodie, M(TEAL), rim=(3.5, 2.5), light=[ellipse(-7, -35, 7, 3)],
               details=[path(rrect(2, -18, 14, 10, 3), TEAL[1], INK, INNER_W),
                        line([(5, -39), (7, -26)], INK, INNER_W), line([(9, -39), (11, -27)], INK, INNER_W),
                        path(rrect(-15, -24, 31, 4.5, 1.5), HOSTILE_RED[0], INK, INNER_W)]),
        shaded(defs, rrect(-14.5, -5, 30, 7, 2.5), M(CHARCOAL), rim=(0, 1.8)),
    ])


def runner_head(defs, mood, k=1.0):
    w, iw = OUTLINE_W / k, INNER_W / k
    hood = blob([(-9, 4), (-18, -10), (-20, -28), (-10, -42), (6, -44), (17, -36), (21, -24), (19, -10),
                 (12, 0)], 0.85)
    face = blob([(4, -31), (15, -31), (19, -22), (18, -10), (10, -6), (4, -14)], 0.8)
    scarf = blob([(2, -16), (19, -16), (21, -9), (15, -3), (2, -2)], 0.7)
    parts = [
        shaded(defs, hood, M(TEAL), rim=(-3, 3), light=[ellipse(-6, -37, 8, 3.5)], width=w,
               details=[line([(-2, -40), (2, -8)], TEAL[1], iw)]),
        shaded(defs, face, M(ENEMY_SKIN), rim=(0, 2), width=iw),
        eyes(mood, 13.5, -23, 0.9, iw, lens=M(HOSTILE_RED)),
        path(rrect(3, -27, 9, 3, 1.5), CHARCOAL[0], INK, iw),
        shaded(defs, scarf, M(CHARCOAL), rim=(1.5, 2), width=iw,
               details=[line([(6, -11), (18, -11)], CHARCOAL[1], iw)]),
    ]
    return f'<g transform="scale({k})">' + "".join(parts) + "</g>"


# ---- kinds -----------------------------------------------------------------------------------

class Kind:
    def __init__(self, **kw):
        self.__dict__.update(kw)


KINDS = [
    Kind(name="Grunt", cell=(240, 200), head=grunt_head, torso=grunt_torso, weapon=machete,
         build=hu.Build(thigh_r=(10, 8.5), shin_r=(8.5, 7), hip_x=(4.5, -4), upper_r=(7.5, 6.5), fore_r=(6.5, 5.5),
                        hand_r=6.8, shoulder=(2, -42)),
         look={"sleeve": M(SLATE), "forearm": M(SLATE), "glove": M(GEAR), "pants": M(SLATE), "boot": M(GEAR),
               "sole": SOLE, "hips": M(SLATE), "cuff": M(HOSTILE_RED), "pad": M(CHARCOAL)},
         hold=(-30, -75, -40, 15), guard=(-30, -105),
         walk=dict(stride=26, knee=48, lean=5, bounce=2.5, arm_swing=22), idle_speed=1.0, reach=50,
         attack=[(-175, -228, -130, -4, None), (-215, -258, -168, -9, None), (-120, -100, -30, 8, (-215, -110, 1.0)),
                 (-60, -40, 30, 14, (-180, -55, 0.6)), (-50, -60, 10, 10, None), (-25, -65, -30, 3, None)]),
    Kind(name="Brute", cell=(320, 280), head=brute_head, torso=brute_torso, weapon=sledgehammer,
         build=hu.Build(thigh=36, shin=34, ankle=13, torso=74, upper=32, fore=30, thigh_r=(18, 14), shin_r=(15, 12),
                        upper_r=(15, 13), fore_r=(13.5, 11.5), hand_r=12.5, hip_x=(8, -8), shoulder=(4, -62),
                        far_shoulder=(-8, -61), neck=(6, -72), foot=30, head_r=26),
         look={"sleeve": M(CHARCOAL), "forearm": M(ENEMY_SKIN), "glove": M(GEAR), "pants": M(CHARCOAL),
               "boot": M(GEAR), "sole": SOLE, "hips": M(CHARCOAL), "pad": M(PLUM), "epaulet": M(PLUM)},
         hold=(-12, -100, -62, 0), guard=None,
         walk=dict(stride=20, knee=36, lean=3, bounce=4, arm_swing=0), idle_speed=0.7, reach=92,
         attack=[(-120, -150, -100, -4, None), (-175, -205, -165, -10, None), (-110, -80, -20, 8, (-200, -95, 1.0)),
                 (-50, -30, 60, 18, (-160, -40, 0.6)), (-48, -28, 62, 18, None), (-30, -70, -50, 5, None)]),
    Kind(name="Runner", cell=(220, 170), head=runner_head, torso=runner_torso, weapon=lambda d: guns.knife(d, 1.0),
         build=hu.Build(thigh=24, shin=23, ankle=9, torso=40, upper=19, fore=17, thigh_r=(8.5, 7), shin_r=(7, 6),
                        upper_r=(6.5, 5.5), fore_r=(5.5, 5), hand_r=6, hip_x=(3.5, -3.5), shoulder=(2, -33),
                        far_shoulder=(-3, -32), neck=(2, -40), foot=17, head_r=19),
         look={"sleeve": M(TEAL), "forearm": M(TEAL), "glove": M(CHARCOAL), "pants": M(CHARCOAL), "boot": M(GEAR),
               "sole": SOLE, "hips": M(CHARCOAL), "cuff": M(HOSTILE_RED)},
         hold=(-40, -110, -50, 18), guard=(-20, -120),
         walk=dict(stride=40, knee=80, lean=14, bounce=6, arm_swing=48), idle_speed=1.4, reach=44,
         attack=[(-40, -120, -60, 15, None), (10, -80, -20, 10, None), (-85, -88, -5, 25, "stab"),
                 (-88, -90, -4, 28, "stab"), (-40, -110, -40, 18, None), (-40, -118, -55, 15, None)]),
]


def register(sheet, kind):
    d = sheet.defs
    prefix = kind.name.lower()
    hu.add_limbs(sheet, prefix, kind.build, kind.look)
    d.add(f"{prefix}_torso", f'<g id="{prefix}_torso">{kind.torso(d)}</g>')
    for mood in ("calm", "hurt", "dead"):
        name = f"{prefix}_head" if mood == "calm" else f"{prefix}_head_{mood}"
        d.add(name, f'<g id="{name}">{kind.head(d, mood)}</g>')
    d.add(f"{prefix}_weapon", f'<g id="{prefix}_weapon">{kind.weapon(d)}</g>')


def armed(rig, kind, p, upper, fore, tool, far=None):
    """Arms for a frame: the near one holding the weapon, the far one guarding or, for the
    two-handed hammer, gripping the handle beside the near fist."""
    p.parts["tool"] = f"{kind.name.lower()}_weapon"
    world = hu.aim_arm(rig, p, "n", upper, fore, tool)
    if kind.name == "Brute":
        reach(rig, p, "upper_f", "fore_f", world["tool"].apply(16, 0), bend=1.0)
        p.z["hand_f"] = 21
    elif far:
        hu.aim_arm(rig, p, "f", *far)
    return p


def idle(rig, kind, i):
    p = hu.breathe(kind.build, i, 4, depth=1.2 * kind.idle_speed)
    if kind.name == "Runner":
        p = hu.stand(kind.build, spread=12, crouch=10)
        p.angles["pelvis"] = 10 + 1.5 * math.sin(2 * math.pi * i / 4)
        p.angles["head"] = -8
        p.shift("torso", 0, -1.2 * math.sin(2 * math.pi * i / 4))
        hu.flat_feet(p, p.angles["pelvis"])
    u, f, t, lean = kind.hold
    bob = 3 * math.sin(2 * math.pi * i / 4)
    return armed(rig, kind, p, u + bob, f + bob, t + bob, kind.guard)


def walk(rig, kind, i):
    p = hu.walk(kind.build, i, 8, **kind.walk)
    u, f, t, lean = kind.hold
    swing = math.sin(2 * math.pi * i / 8)
    if kind.name == "Brute":
        return armed(rig, kind, p, u + 4 * swing, f + 3 * swing, t + 3 * swing)
    p.angles.pop("upper_n", None)
    return armed(rig, kind, p, u - kind.walk["arm_swing"] * swing * 0.6, f - kind.walk["arm_swing"] * swing * 0.4,
                 t - kind.walk["arm_swing"] * swing * 0.3,
                 (kind.guard[0] + kind.walk["arm_swing"] * swing, kind.guard[1] + kind.walk["arm_swing"] * swing * 0.5))


def attack(rig, kind, i):
    u, f, t, lean, arc = kind.attack[i]
    crouch = 5 + abs(lean) * 0.4
    p = hu.stand(kind.build, spread=12 + (8 if arc == "stab" else 0), crouch=crouch)
    p.angles["pelvis"] = lean * 0.5
    p.angles["torso"] = lean * 0.5
    p.angles["head"] = -lean * 0.6
    if arc == "stab":
        p.shift("pelvis", 10, 0)
    hu.flat_feet(p, p.angles["pelvis"])
    armed(rig, kind, p, u, f, t, kind.guard)
    world = rig.solve(p)
    if kind.name == "Brute" and i in (3, 4):
        p.under.append((22, dust(world["tool"].apply(66, 0), (1.0, 0.6)[i - 3])))
    if arc == "stab":
        tip = world["tool"].apply(30, 0)
        p.under.append((21, thrust(tip)))
    elif arc:
        p.under.append((21, hu.swoosh(world["upper_n"].apply(0, 0), kind.reach + 12, *arc)))
    return p


def dust(at, size):
    """The puff kicked up where the hammer meets the ground."""
    x, y = at
    circles = [(x + dx * size, y + 6 - dy * size, r * size) for dx, dy, r in
               ((-26, 4, 11), (-12, 12, 14), (6, 14, 15), (22, 8, 12), (34, 2, 9), (-36, 0, 8))]
    return puffs(circles, Material(SAND[0], SAND[1], SAND[2]), width=2.2, opacity=0.9)


def thrust(tip):
    """Speed lines trailing a stab."""
    x, y = tip
    return "".join(line([(x - 34 - k * 4, y + dy), (x - 62 - k * 8, y + dy)], "#eaf6fb", 3.2 - k * 0.6,
                        extra=' opacity="0.85"') for k, dy in enumerate((-9, 8, -1)))


def hurt(rig, kind, i):
    p = hu.flinch(kind.build, i)
    p.parts["head"] = f"{kind.name.lower()}_head_hurt"
    u, f, t, lean = kind.hold
    flung = (-120, -160) if kind.guard else None
    return armed(rig, kind, p, u - 40 * (1 - i * 0.5), f - 30 * (1 - i * 0.5), t - 30, flung)


def dead(rig, kind, i):
    p = hu.fall(kind.build, i)
    prefix = kind.name.lower()
    p.parts["head"] = f"{prefix}_head_dead" if i >= 3 else f"{prefix}_head_hurt"
    flail = hu.FALL[i][3]
    for side, spread in (("n", 1.0), ("f", 0.85)):
        p.angles[f"upper_{side}"] = (-130 * flail - 12 * (1 - flail)) * spread
        p.angles[f"fore_{side}"] = -30 * flail - 25 * (1 - flail)
    if i < 3:
        p.parts["tool"] = f"{prefix}_weapon"
        p.angles["tool"] = (-40, -90, -140)[i]
    else:
        p.parts["tool"] = f"{prefix}_weapon"
        w = kind.cell[0]
        p.world["tool"] = Affine.translate(w * 0.12, -4) @ Affine.rotate(-4)
        p.z["tool"] = 0
    return p


ANIMS = [("Idle", 4, idle), ("Walk", 8, walk), ("Attack", 6, attack), ("Hurt", 2, hurt), ("Dead", 6, dead)]


def build(sheet, kind):
    """One sheet per kind, frames named like the soldier's (Idle_0, Walk_3, ...)."""
    register(sheet, kind)
    rig = hu.skeleton(kind.name.lower(), kind.build)
    w, h = kind.cell
    for anim, count, make in ANIMS:
        frames = []
        for i in range(count):
            svg, _ = frame_svg(rig, make(rig, kind, i), h, w / 2)
            frames.append((f"{anim}_{i}", svg))
        sheet.add_run(frames, w, h)
