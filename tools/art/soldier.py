"""The player's soldier: look, gun holds and every animation of the Soldier sheet."""
import math

import guns
import humanoid as hu
from palette import BRASS, GEAR, GLOVE, GOGGLE, INK, INNER_W, KHAKI, OLIVE, OLIVE_DARK, OUTLINE_W, SKIN, WHITE
from rig import frame_svg, reach
from svgkit import Affine, Material, blob, circle, ellipse, line, path, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731

CELL_W, CELL_H = 240, 200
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
    p.parts["gun"] = f"gun_{kind}"
    p.offsets["gun"] = at
    p.angles["gun"] = angle
    if kind == "Shotgun":
        p.parts["pump"] = "gun_pump"
        p.offsets["pump"] = (pump * GUN_SCALE, 0)
    world = rig.solve(p)
    grip = world["gun"].apply(*POINTS[kind]["grip"])
    reach(rig, p, "upper_n", "fore_n", grip, bend=1.0)
    if not free_far:
        fx, fy = POINTS[kind]["fore"]
        fore = world["gun"].apply(fx + pump * GUN_SCALE, fy)
        reach(rig, p, "upper_f", "fore_f", fore, bend=1.0)
        p.z["hand_f"] = 17


def muzzle(world, kind):
    return world["gun"].apply(*POINTS[kind]["muzzle"])


# ---- animations -------------------------------------------------------------------------------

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


def shoot(rig, kind, i):
    back, climb, lean = KICK[kind]
    k = (0.0, 1.0, 0.4)[i]
    p = hu.stand(BUILD, spread=8 if kind != "Heavy" else 10, crouch=4 if kind == "Heavy" else 2)
    p.angles["pelvis"] = lean * k + (-3 if kind == "Heavy" else 0)
    p.angles["head"] = -p.angles["pelvis"] * 0.5 + (3 if kind != "Heavy" else 0)
    hu.flat_feet(p, p.angles["pelvis"])
    (x, y), a = AIM[kind]
    jitter = (0, -1.2, 0.6)[i] if kind == "Heavy" else 0
    pump = -8 if (kind == "Shotgun" and i == 2) else 0
    hold(rig, p, kind, (x - back * k, y + jitter), a + climb * k, pump=pump)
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


def hurt(rig, i):
    p = hu.flinch(BUILD, i)
    p.parts["head"] = "soldier_head_hurt"
    (x, y), a = READY
    hold(rig, p, "Rifle", (x - 2, y - 3), a - (28, 12)[i])
    return p


# Where the rifle flies when the hands let go: (x, y, turn) in frame space, None = still held.
DROP = [None, (30, -128, -70), (44, -64, 25), (-6, -9, 4), (-6, -11, 4), (-6, -9, 4)]


def dead(rig, i):
    p = hu.fall(BUILD, i)
    p.parts["head"] = "soldier_head_dead" if i >= 3 else "soldier_head_hurt"
    flail = hu.FALL[i][3]
    p.parts["gun"] = "gun_Rifle"
    if DROP[i] is None:
        (x, y), a = READY
        hold(rig, p, "Rifle", (x, y - 6), a - 35)
        return p
    gx, gy, ga = DROP[i]
    p.world["gun"] = Affine.translate(gx, gy) @ Affine.rotate(ga)
    p.z["gun"] = 0 if i >= 3 else 22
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


ANIMS = [("Idle", 4, idle), ("Walk", 8, walk)]
ANIMS += [(f"Shoot_{k}", 3, (lambda kind: lambda rig, i: shoot(rig, kind, i))(k)) for k in GUNS]
ANIMS += [("Melee", 6, melee), ("Hurt", 2, hurt), ("Dead", 6, dead), ("Swap", 4, swap)]


def build(sheet):
    register_parts(sheet)
    rig = hu.skeleton("soldier", BUILD)
    for name, count, make in ANIMS:
        frames = []
        for i in range(count):
            svg, world = frame_svg(rig, make(rig, i), CELL_H, CELL_W / 2)
            frames.append((f"{name}_{i}", svg))
            if name.startswith("Shoot_") and i == 0:
                kind = name[len("Shoot_"):]
                mx, my = muzzle(world, kind)
                sheet.points[f"Muzzle_{kind}"] = (mx / 100.0, -my / 100.0)
        sheet.add_run(frames, CELL_W, CELL_H)
