"""The drawings of the two bosses closing worlds 2 and 3, in the style of enemy_parts.py
(facing right in their bones' space: a head from the neck up, a torso from the hips up, a
held item from the near fist along +x).

The Juggernaut, the plant's armoured giant: hazard-painted boiler plate, a welder's helmet
with one glowing slit, a boiler on his back and a pile-driver maul. The Overlord, the
harbour's chief: a navy greatcoat with a crimson sash, a peaked cap over a scarred face
with a red eye, and a harpoon gun whose stock ends in a boarding axe.
"""
import humanoid as hu
from enemy_parts import glow_eye, eyes, scaled, torso_blob
from palette import (ARMOUR, BRASS_DARK, CHARCOAL, CRIMSON, ENEMY_SKIN, FOUNDRY, GEAR, HAZARD, HOSTILE_RED, INK, INNER_W,
                     NAVY, OUTLINE_W, PIPE, RUST, STEEL, STEEL_LIGHT, WHITE, WOOD)
from svgkit import Material, blob, circle, ellipse, line, path, poly, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731


def stripes(x0, y0, x1, y1, step=14):
    """Diagonal hazard stripes across a band, clipped by the shape they sit in."""
    return [path(poly([(x, y1), (x + 8, y1), (x + 8 + (y1 - y0) * 0.6, y0), (x + (y1 - y0) * 0.6, y0)]), INK)
            for x in range(int(x0) - 20, int(x1), step)]


def rivets(points, r=2.6):
    return [path(circle(x, y, r), STEEL_LIGHT[0], INK, INNER_W) for x, y in points]


# ---- Juggernaut -----------------------------------------------------------------------------------

def juggernaut_torso(defs):
    body = torso_blob(58, 56, 124, belly=10)
    boiler = rrect(-76, -118, 34, 92, 14)
    plate = blob([(-46, -36), (-52, -86), (-30, -120), (16, -122), (48, -104), (60, -70), (54, -38), (4, -30)], 0.9)
    pipes = [line([(-58, -110), (-40, -128), (-10, -128)], INK, 9), line([(-58, -110), (-40, -128), (-10, -128)], PIPE[0], 5)]
    return "".join([
        shaded(defs, boiler, M(RUST), rim=(4, 3), light=[rrect(-72, -112, 5, 70, 2)],
               details=[line([(-76, -90), (-42, -90)], RUST[1], INNER_W), line([(-76, -56), (-42, -56)], RUST[1], INNER_W)]),
        *pipes,
        shaded(defs, body, M(CHARCOAL), rim=(6, 4), light=[ellipse(-18, -100, 14, 5)]),
        shaded(defs, plate, M(FOUNDRY), rim=(7, 5), light=[ellipse(-10, -100, 16, 6), rrect(-36, -86, 6, 36, 3)],
               details=[path(rrect(-60, -58, 130, 14, 0), HAZARD[0])] + stripes(-60, -58, 70, -44) +
               [line([(-46, -72), (56, -76)], FOUNDRY[1], INNER_W + 0.5)] +
               rivets([(-34, -100), (-6, -108), (22, -102), (44, -88), (-38, -40), (-8, -36), (22, -36), (46, -40)])),
        shaded(defs, rrect(-54, -22, 110, 18, 4), M(GEAR), rim=(0, 2.5)),
        shaded(defs, rrect(12, -24, 24, 22, 4), M(STEEL), rim=(2, 2), width=INNER_W + 0.5,
               details=[path(circle(24, -13, 5), HOSTILE_RED[0], INK, INNER_W)]),
    ])


def juggernaut_head(defs, mood, k=1.9):
    w, iw = OUTLINE_W / k, INNER_W / k
    helm = blob([(-12, 4), (-20, -12), (-20, -30), (-12, -42), (4, -46), (17, -40), (23, -28), (24, -12), (20, -1), (8, 4)], 0.85)
    visor = blob([(4, -32), (25, -31), (27, -14), (22, -6), (6, -8)], 0.6)
    return scaled(k, [
        shaded(defs, helm, M(ARMOUR), rim=(-3, 3), light=[ellipse(-3, -40, 8, 3), rrect(-17, -30, 2, 14, 1)], width=w,
               details=[line([(-2, -46), (-4, -4)], ARMOUR[1], iw), *rivets([(-14, -20), (-10, -8), (-6, -34)], 1.2)]),
        shaded(defs, visor, M(FOUNDRY), rim=(1.5, 2), width=w, light=[ellipse(10, -29, 4, 1.5)],
               details=[path(rrect(9, -24, 17, 5, 2), INK)]),
        glow_eye(mood, 18, -21.5, 0.8),
        shaded(defs, rrect(14, -8, 12, 9, 3), M(STEEL), rim=(1, 1.5), width=iw,
               details=[line([(17, -6), (17, 0)], INK, iw), line([(21, -6), (21, 0)], INK, iw)]),
    ])


def juggernaut_maul(defs):
    """A pile-driver maul: a long steel haft, a block head as big as a barrel, striped."""
    head = rrect(108, -40, 50, 80, 6)
    return "".join([
        shaded(defs, rrect(-26, -7, 140, 14, 6), M(STEEL), rim=(0, 3), light=[rrect(-20, -6, 100, 2.5, 1)],
               details=[line([(x, -7), (x + 6, 7)], GEAR[0], 3) for x in range(-20, 40, 10)]),
        shaded(defs, circle(-28, 0, 10), M(STEEL_LIGHT), rim=(2, 2)),
        shaded(defs, head, M(FOUNDRY), shade=[rrect(148, -44, 20, 90, 0)], light=[rrect(112, -36, 6, 60, 3)],
               details=[path(rrect(108, -10, 50, 20, 0), HAZARD[0])] + stripes(108, -10, 158, 10, 12) +
               rivets([(116, -30), (150, -30), (116, 30), (150, 30)])),
        shaded(defs, rrect(102, -46, 62, 10, 3), M(STEEL), rim=(0, 2)),
        shaded(defs, rrect(102, 36, 62, 10, 3), M(STEEL), rim=(0, 2)),
    ])


# ---- Overlord -------------------------------------------------------------------------------------

def overlord_torso(defs):
    body = torso_blob(54, 52, 120, belly=6)
    lapel = poly([(8, -116), (30, -104), (20, -60), (4, -40)])
    tails = blob([(-50, -10), (-58, 30), (-50, 56), (-20, 60), (-6, 30), (-10, -6)], 0.7)
    sash = poly([(-40, -112), (-20, -118), (46, -34), (28, -26)])
    return "".join([
        shaded(defs, tails, M(NAVY), rim=(4, 3), light=[rrect(-48, -4, 4, 40, 2)]),
        shaded(defs, body, M(NAVY), rim=(7, 5), light=[ellipse(-14, -98, 16, 6), rrect(-40, -84, 6, 40, 3)],
               details=[path(lapel, NAVY[1]), path(sash, CRIMSON[0], INK, INNER_W),
                        line([(-30, -108), (36, -30)], CRIMSON[2], 2.2),
                        *[path(circle(x, y, 3.2), BRASS_DARK[0], INK, INNER_W) for x, y in ((30, -96), (34, -78), (34, -60))],
                        *[line([(-44 + k * 6, -112), (-30 + k * 6, -118)], BRASS_DARK[2], 3) for k in range(3)]]),
        shaded(defs, rrect(-52, -22, 106, 16, 4), M(GEAR), rim=(0, 2.5)),
        shaded(defs, rrect(10, -24, 24, 20, 4), M(BRASS_DARK), rim=(2, 2), width=INNER_W + 0.5,
               details=[path(rrect(16, -18, 12, 8, 2), BRASS_DARK[1])]),
    ])


def overlord_head(defs, mood, k=1.9):
    w, iw = OUTLINE_W / k, INNER_W / k
    face = blob([(-10, 4), (-17, -10), (-18, -26), (-10, -34), (8, -34), (19, -28), (22, -16), (20, -4), (10, 3)], 0.85)
    beard = blob([(-8, -6), (2, -10), (20, -12), (22, -2), (14, 8), (0, 10), (-10, 4)], 0.8)
    cap = blob([(-20, -30), (-20, -44), (-6, -52), (14, -50), (22, -40), (20, -32)], 0.8)
    peak = poly([(8, -33), (32, -31), (30, -27), (6, -28)])
    eye = (glow_eye(mood, 12, -22, 0.85) if mood != "dead" else eyes(mood, 12, -22, 0.9, iw))
    return scaled(k, [
        shaded(defs, face, M(ENEMY_SKIN), rim=(-3, 3), light=[ellipse(-4, -30, 7, 2.5)], width=w,
               details=[line([(2, -29), (8, -16)], ENEMY_SKIN[1], iw * 1.5)]),
        eye,
        line([(4, -27), (19, -24)], INK, 3.2),
        shaded(defs, beard, M(GEAR), rim=(1.5, 2), width=w, light=[ellipse(8, -8, 5, 1.5)]),
        shaded(defs, cap, M(NAVY), rim=(-2, 2), width=w, light=[ellipse(-4, -48, 7, 2)],
               details=[path(rrect(-20, -36, 42, 5, 1), CRIMSON[0]), path(circle(6, -42, 3.5), BRASS_DARK[0], INK, iw)]),
        path(peak, INK),
    ])


HARPOON_MUZZLE = (134, -8)   # the harpoon gun's muzzle in the weapon's space


def overlord_harpoon(defs):
    """A harpoon gun held from the near fist: barrel forward with a barbed harpoon in it, the
    stock behind the fist widening into a boarding axe's blade."""
    blade = blob([(-40, -8), (-64, -30), (-76, -6), (-70, 22), (-46, 14)], 0.5)
    barb = poly([(116, -8), (140, -8), (132, -20), (166, -8), (132, 4), (140, -8)])
    return "".join([
        shaded(defs, blade, M(STEEL_LIGHT), rim=(-2, 3), light=[rrect(-70, -18, 6, 24, 3)],
               details=[line([(-72, -4), (-66, 16)], STEEL_LIGHT[2], 2.5)]),
        shaded(defs, rrect(-44, -6, 70, 14, 4), M(WOOD), rim=(0, 2.5), light=[rrect(-40, -5, 50, 2, 1)]),
        shaded(defs, rrect(14, -20, 106, 24, 7), M(STEEL), rim=(0, 3), light=[rrect(20, -18, 84, 4, 2)],
               details=[path(rrect(30, -22, 12, 28, 2), BRASS_DARK[0], INK, INNER_W),
                        path(rrect(96, -22, 10, 28, 2), BRASS_DARK[0], INK, INNER_W),
                        path(circle(118, -8, 6), INK)]),
        path(barb, STEEL_LIGHT[1], INK, INNER_W + 0.5),
        path(rrect(-6, 0, 12, 18, 3), GEAR[0], INK, INNER_W),
    ])
