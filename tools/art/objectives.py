"""The level objectives the soldier protects: the barricade fence across the street, in
damage stages from intact to wrecked (Fence sheet), and the girl he escorts (Girl sheet).

The fence is a row of wooden barricades (crossed legs, a top rail and a middle board,
sandbags at the foot, wire between them) standing at four depths of the street, from its
near edge (the pivot, bottom centre) up to its far edge. Each stage breaks more boards,
tilts the barricades further and lets the wire go; the last one leaves a heap.

The girl is the shared humanoid, slighter than the soldier and facing right like him (yaw
0), in a jacket and jeans with a ponytail: Idle 4, Walk 8, Hurt 2, Dead 6.
"""
import math

import humanoid as hu
from enemies import cell
from soldier_sets import text
from palette import DENIM, GEAR, HAIR, INK, INNER_W, JACKET, OUTLINE_W, PLANK, SANDBAG, SCRAP, SKIN, WHITE
from svgkit import Material, blob, circle, ellipse, line, num, path, poly, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731

# ---- the fence ----------------------------------------------------------------------------------

FENCE_STAGES = 5
FENCE_W, FENCE_H = 200, 400
DEPTHS = 4            # barricades from the near edge of the street to the far one
DEPTH_STEP = 95       # px up the screen between neighbouring barricades
SLANT = 16            # px each farther barricade stands to the right

# A barricade's boards in its own space (origin at its foot, y down): (x1, y1, x2, y2, width,
# damage share at which it breaks). The legs cross; the rails go last.
BOARDS = [(-52, 0, 36, -76, 12, 0.55), (52, 0, -36, -76, 12, 0.8), (-64, -38, 64, -38, 11, 0.2),
          (-68, -66, 68, -66, 12, 0.35)]


def board(defs, x1, y1, x2, y2, w, jagged=False):
    """A plank from one end to the other; a broken one ends in splinters."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy * w / 2, ux * w / 2
    end = [(x2 + nx, y2 + ny), (x2 - nx, y2 - ny)]
    if jagged:
        end = [(x2 + nx - ux * 4, y2 + ny - uy * 4), (x2 + nx * 0.3 + ux * 3, y2 + ny * 0.3 + uy * 3),
               (x2 - nx * 0.2 - ux * 5, y2 - ny * 0.2 - uy * 5), (x2 - nx + ux * 2, y2 - ny + uy * 2)]
    shape = poly([(x1 + nx, y1 + ny)] + end + [(x1 - nx, y1 - ny)])
    grain = line([(x1 + ux * 6 + nx * 0.2, y1 + uy * 6 + ny * 0.2),
                  (x1 + dx * 0.7 + nx * 0.2, y1 + dy * 0.7 + ny * 0.2)], PLANK[1], INNER_W)
    return shaded(defs, shape, M(PLANK), rim=(1.2, 1.8), details=[grain])


def sandbags(defs, k, spread):
    out = []
    for x, y, r in ((-30 - spread * 6, -8, 19), (28 + spread * 8, -7, 18), (-2, -22 + spread * 12, 17)):
        out.append(shaded(defs, ellipse(x, y, r, r * 0.55), M(SANDBAG), rim=(2, 2.5),
                          light=[ellipse(x - r * 0.35, y - r * 0.25, r * 0.3, r * 0.12)],
                          details=[line([(x - r * 0.6, y), (x + r * 0.6, y + 1)], SANDBAG[1], INNER_W)]))
    return "".join(out)


def barricade(defs, k, damage):
    """One barricade (k-th from the front) at a damage share from 0 (whole) to 1 (wrecked)."""
    lean = (1 if k % 2 else -1) * 14 * damage ** 1.4
    standing, fallen = [], []
    for j, (x1, y1, x2, y2, w, breaks) in enumerate(BOARDS):
        share = breaks - 0.08 * k
        if damage < share:
            standing.append(board(defs, x1, y1, x2, y2, w))
            continue
        # Broken: a stub stays on, the rest lies at the foot.
        cut = 0.45 + 0.1 * ((j + k) % 3)
        standing.append(board(defs, x1, y1, x1 + (x2 - x1) * cut, y1 + (y2 - y1) * cut, w, jagged=True))
        piece = math.hypot(x2 - x1, y2 - y1) * (1 - cut)
        at = -40 + 26 * j + 6 * k
        fallen.append(f'<g transform="translate({num(at)},{num(-4 - j)}) rotate({num(-8 + 7 * ((j * 3 + k) % 4))})">' +
                      board(defs, -piece / 2, 0, piece / 2, 0, w, jagged=True) + "</g>")
    nails = "" if damage >= 0.99 else path(circle(0, -33, 2.2), SCRAP[2], INK, INNER_W)
    body = f'<g transform="rotate({num(lean)})">' + "".join(standing) + nails + "</g>"
    return "".join(fallen) + body + sandbags(defs, k, damage)


def wire(points, damage):
    """Barbed wire strung along the barricades' tops; it sags and snaps as they go."""
    if damage >= 0.7:
        return ""
    out = []
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        sag = 10 + 30 * damage
        mid = ((x1 + x2) / 2, (y1 + y2) / 2 + sag)
        d = blob([(x1, y1), mid, (x2, y2)], 0.6, closed=False)
        out.append(path(d, "none", INK, 4.0) + path(d, "none", SCRAP[2], 2.0))
        for t in (0.3, 0.7):
            bx, by = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + sag * 0.8
            out.append(line([(bx - 3, by - 3), (bx + 3, by + 3)], INK, 1.4) + line([(bx + 3, by - 3), (bx - 3, by + 3)], INK, 1.4))
    return "".join(out)


def fence(defs, stage):
    damage = stage / (FENCE_STAGES - 1)
    cx, base = FENCE_W / 2 - (DEPTHS - 1) * SLANT / 2, FENCE_H - 14
    units, tops = [], []
    for k in reversed(range(DEPTHS)):   # far ones first, so the near ones overlap them
        scale = 1 - 0.05 * k
        x, y = cx + k * SLANT, base - k * DEPTH_STEP
        tops.append((x, y - 70 * scale + 16 * damage))
        units.append(f'<g transform="translate({num(x)},{num(y)}) scale({num(scale)})">' + barricade(defs, k, damage) + "</g>")
    # The wire runs behind the near barricades and over the far ones' tops.
    return units[0] + wire(tops, damage) + "".join(units[1:])


def fence_sheet(sheet):
    for stage in range(FENCE_STAGES):
        sheet.add(f"Fence_{stage}", FENCE_W, FENCE_H, fence(sheet.defs, stage), pivot=(0.5, 0.0))


# ---- the girl -----------------------------------------------------------------------------------

BUILD = hu.Build(thigh=23.0, shin=22.0, ankle=8.0, torso=40.0, upper=18.0, fore=16.0, thigh_r=(8.0, 6.5),
                 shin_r=(6.5, 5.2), upper_r=(6.2, 5.2), fore_r=(5.2, 4.5), hand_r=5.2, hip_x=(3.5, -3.0),
                 shoulder=(2.0, -34.0), far_shoulder=(-2.5, -33.0), neck=(2.0, -40.0), head_r=19.0, foot=15.0)
LOOK = {"sleeve": M(JACKET), "forearm": M(JACKET), "glove": M(SKIN), "pants": M(DENIM), "boot": M(WHITE),
        "sole": M(GEAR), "hips": M(DENIM), "cuff": M(WHITE)}


def torso(defs):
    jacket = blob([(-13, 3), (-16, -12), (-16, -28), (-11, -38), (-2, -42), (8, -42), (14, -36), (17, -24),
                   (16, -10), (13, 3)], 0.9)
    return "".join([
        shaded(defs, jacket, M(JACKET), rim=(3.5, 2.5), light=[ellipse(-7, -35, 6, 2.5)],
               details=[line([(5, -40), (3, 2)], JACKET[1], INNER_W),
                        path(rrect(-12, -6, 27, 6, 2), JACKET[1])]),
        shaded(defs, blob([(-4, -44), (8, -43), (10, -38), (-5, -38)], 0.8), M(WHITE), rim=(1.2, 1.2), width=INNER_W),
    ])


def head(defs, mood="calm"):
    """Her head in profile: a round face under a fringe, the ponytail swinging behind."""
    w, iw = OUTLINE_W, INNER_W
    tail = blob([(-10, -32), (-24, -30), (-31, -20), (-30, -8), (-24, -2), (-22, -12), (-17, -22)], 0.8)
    face = blob([(-5, 1), (-13, -9), (-15, -22), (-10, -34), (3, -39), (13, -34), (17, -26), (18.5, -20),
                 (16.5, -15), (17, -10), (13, -4), (6, 0), (3, 3)], 0.8)
    hair = blob([(-16, -14), (-17, -28), (-9, -39), (4, -42), (15, -37), (19, -28), (13, -31), (5, -33),
                 (-2, -30), (-7, -22), (-10, -12)], 0.85)
    parts = [shaded(defs, tail, M(HAIR), rim=(2.5, 2.5), light=[ellipse(-24, -24, 3, 5)], width=w,
                    details=[line([(-14, -28), (-26, -16)], HAIR[1], iw)]),
             shaded(defs, rrect(-4, -5, 9, 10, 3), hu.deeper(M(SKIN)), width=iw),
             shaded(defs, face, M(SKIN), rim=(-3, 3), light=[ellipse(10, -30, 4.5, 2.5)],
                    shade=[ellipse(-5, -3, 12, 7)], width=w),
             path(ellipse(13, -14, 2.8, 1.8), "#ee9a86")]
    if mood == "calm":
        parts += [path(ellipse(10.5, -22, 3.4, 4.2), WHITE[2], INK, iw), path(ellipse(11.8, -21.6, 2, 2.9), INK),
                  path(circle(12.4, -22.8, 0.8), WHITE[2]), line([(8, -27.5), (15, -27)], INK, 2.2),
                  line([(12.5, -9.5), (15.8, -10)], INK, iw)]
    elif mood == "hurt":
        parts += [line([(8, -24.5), (13, -22), (8.5, -19.5)], INK, 2.2), line([(7, -27), (15, -29)], INK, 2.2),
                  path(ellipse(14, -9.5, 2.6, 2.2), "#5a1f22", INK, iw)]
    else:
        parts += [line([(8, -22), (11, -20.5), (14.5, -22)], INK, 2.0), line([(12.5, -9.5), (15.8, -10)], INK, iw)]
    parts.append(shaded(defs, hair, M(HAIR), rim=(2.5, 2.5), light=[ellipse(-2, -37, 7, 2.5)], width=w,
                        details=[line([(-9, -36), (2, -32), (12, -33)], HAIR[1], iw)]))
    parts.append(shaded(defs, rrect(-14, -33, 6, 7, 2.5), M(JACKET), rim=(1, 1), width=iw))  # hair tie
    return "".join(parts)


def register(sheet):
    d = sheet.defs
    hu.add_limbs(sheet, "girl", BUILD, LOOK)
    d.add("girl_torso", f'<g id="girl_torso">{torso(d)}</g>')
    for mood in ("calm", "hurt", "dead"):
        name = "girl_head" if mood == "calm" else f"girl_head_{mood}"
        d.add(name, f'<g id="{name}">{head(d, mood)}</g>')


def arms_down(p, swing=0.0, bend=12.0):
    for side, sgn in (("n", 1), ("f", -1)):
        p.angles[f"upper_{side}"] = sgn * swing
        p.angles[f"fore_{side}"] = -bend


def idle(rig, i):
    p = hu.breathe(BUILD, i, 4, depth=1.0)
    arms_down(p, 3 * math.sin(2 * math.pi * i / 4), 14)
    return p


def walk(rig, i):
    return hu.walk(BUILD, i, 8, stride=26, knee=46, lean=4, bounce=2.2, arm_swing=26)


def hurt(rig, i):
    p = hu.flinch(BUILD, i)
    p.parts["head"] = "girl_head_hurt"
    k = (1.0, 0.5)[i]
    p.angles["upper_n"] = -150 * k - 20
    p.angles["fore_n"] = -40 * k
    p.angles["upper_f"] = -110 * k - 10
    p.angles["fore_f"] = -50 * k
    return p


def dead(rig, i):
    p = hu.fall(BUILD, i)
    p.parts["head"] = "girl_head_dead" if i >= 3 else "girl_head_hurt"
    flail = hu.FALL[i][3]
    for side, spread in (("n", 1.0), ("f", 0.85)):
        p.angles[f"upper_{side}"] = (-130 * flail - 12 * (1 - flail)) * spread
        p.angles[f"fore_{side}"] = -30 * flail - 25 * (1 - flail)
    return p


GIRL_ANIMS = [("Idle", 4, idle), ("Walk", 8, walk), ("Hurt", 2, hurt), ("Dead", len(hu.FALL), dead)]


def girl_rig():
    rig = hu.skeleton("girl", BUILD, hand_items=False)
    rig.bones["head"].extent = rig.bones["head"].extent + [(-22, -18, 12)]
    return rig


def girl_sheet(sheet):
    register(sheet)
    rig = girl_rig()
    for name, count, make in GIRL_ANIMS:
        poses = [make(rig, i) for i in range(count)]
        worlds = [rig.settle(p) for p in poses]
        front, width, height = cell(rig, poses, worlds)
        back = width - front
        frames = [(f"{name}_{i}", f'<g transform="translate({back},{height})">{rig.draw(w, p)}</g>')
                  for i, (p, w) in enumerate(zip(poses, worlds))]
        sheet.add_run(frames, width, height, pivot=(back / width, 0.0))
    world = rig.settle(idle(rig, 0))
    hx, hy = world["head"].apply(0, -BUILD.head_r * 2.2)
    sheet.points["HealthBar"] = (round(hx / 100.0, 2), round(-hy / 100.0 + 0.15, 2))


# ---- the girl's animation set -------------------------------------------------------------------

GIRL_RATES = {"Idle": 6, "Walk": 12, "Hurt": 10, "Dead": 10}


def girl_set():
    """BabeFollower drives it by the bool isMoving and the triggers hurt and dead. Death holds
    its last frame whatever follows; a flinch plays from standing or walking, then stands."""
    def clip(name, count, loop):
        return {"name": name, "frameRate": GIRL_RATES[name], "loop": loop,
                "frames": [f"Sprites/Girl/{name}_{i}" for i in range(count)]}

    def go(origin, target, parameter, mode="if"):
        return {"from": origin, "to": target, "conditions": [{"parameter": parameter, "mode": mode}]}

    counts = {name: count for name, count, _ in GIRL_ANIMS}
    return {"parameters": [{"name": "isMoving", "type": "bool"}, {"name": "hurt", "type": "trigger"},
                           {"name": "dead", "type": "trigger"}],
            "clips": [clip("Idle", counts["Idle"], True), clip("Walk", counts["Walk"], True),
                      clip("Hurt", counts["Hurt"], False), clip("Dead", counts["Dead"], False)],
            "states": [{"name": name, "clip": name} for name in ("Idle", "Walk", "Hurt", "Dead")],
            "defaultState": "Idle",
            "transitions": [go("Idle", "Dead", "dead"), go("Walk", "Dead", "dead"), go("Hurt", "Dead", "dead"),
                            go("Idle", "Hurt", "hurt"), go("Walk", "Hurt", "hurt"),
                            go("Idle", "Walk", "isMoving"), go("Walk", "Idle", "isMoving", "ifNot"),
                            {"from": "Hurt", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}


def anim_sets(_sheet):
    return {"Girl": text(girl_set())}
