"""The enemies' own drawings: a head (in three moods), a torso and a held item per kind.

Each is drawn facing right in its bone's space like the soldier's parts: a head from the
neck (origin) up, a torso from the hips (origin) up to the neck, a held item from the near
fist (origin) along +x. Cool hues with the shared red accent, so they read against the warm
backgrounds and apart from the olive soldier; the sheets mirror them to face left.
"""
import guns
import humanoid as hu
from palette import (ARMOUR, BLOAT, CHARCOAL, CRIMSON, ENEMY_SKIN, FROST, FUR, GEAR, GOLD, HAZARD, HAZMAT, HORN,
                     HOSTILE_RED, INK, INNER_W, OUTLINE_W, PLUM, SLATE, STEEL, STEEL_LIGHT, TEAL, TOXIC, VISOR, WHITE,
                     WOOD)
from svgkit import Material, blob, circle, ellipse, line, mix, path, poly, puffs, recolour, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731


def scaled(k, parts):
    return f'<g transform="scale({k})">' + "".join(parts) + "</g>"


# ---- eyes ------------------------------------------------------------------------------------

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


def glow_eye(mood, x, y, s):
    """A red slit glowing behind a visor or a slot: narrowed, flickering when hurt, out when dead."""
    if mood == "dead":
        return line([(x - 3 * s, y), (x + 3 * s, y)], CHARCOAL[2], 1.8 * s)
    if mood == "hurt":
        return line([(x - 2.5 * s, y - 2.5 * s), (x + 2.5 * s, y), (x - 2.5 * s, y + 2.5 * s)], HOSTILE_RED[2], 2.2 * s)
    return (path(blob([(x - 3.5 * s, y - 0.5 * s), (x + 3.5 * s, y - 2.6 * s), (x + 3 * s, y + 1.6 * s),
                       (x - 3 * s, y + 1.4 * s)], 0.7), HOSTILE_RED[0]) +
            path(ellipse(x + 0.3 * s, y - 0.3 * s, 1.6 * s, 1 * s), HOSTILE_RED[2]))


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
    return scaled(k, [
        shaded(defs, tails, M(HOSTILE_RED), rim=(2, 2), width=w),
        shaded(defs, mask, M(CHARCOAL), rim=(-3, 3), light=[ellipse(-4, -40, 8, 3)], width=w,
               details=[line([(4, -6), (17, -7)], CHARCOAL[1], iw), line([(6, -2), (15, -3)], CHARCOAL[1], iw)]),
        shaded(defs, rrect(4, -30, 17, 11, 5), M(ENEMY_SKIN), rim=(0, 2), width=iw),
        eyes(mood, 13, -24.5, 1.0, iw),
        shaded(defs, band, M(HOSTILE_RED), rim=(0, 2), light=[rrect(-8, -38, 10, 1.6, 0.8)], width=w),
    ])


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
    return scaled(k, [
        shaded(defs, skull, M(ENEMY_SKIN), rim=(-3, 3), light=[ellipse(-3, -38, 9, 3.5)], width=w,
               details=[line([(-10, -34), (-3, -37)], ENEMY_SKIN[1], iw), line([(-14, -20), (-12, -8)], ENEMY_SKIN[1], iw)]),
        shaded(defs, ellipse(-7, -18, 4, 5.5), M(ENEMY_SKIN), rim=(1.5, 1.5), width=iw),
        eyes(mood, 12, -28, 1.0, iw, lens=M(HOSTILE_RED)),
        line([(4, -36), (20, -32)], INK, 4),
        shaded(defs, mask, M(CHARCOAL), rim=(2, 2.5), light=[ellipse(8, -19, 5, 2)], width=w,
               details=[line([(6, -10), (0, 0)], CHARCOAL[1], iw)]),
        shaded(defs, rrect(20, -18, 10, 12, 3.5), M(STEEL), rim=(1.5, 2), width=iw,
               details=[line([(23, -15), (23, -9)], INK, iw), line([(26.5, -15), (26.5, -9)], INK, iw)]),
    ])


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
    return scaled(k, [
        shaded(defs, hood, M(TEAL), rim=(-3, 3), light=[ellipse(-6, -37, 8, 3.5)], width=w,
               details=[line([(-2, -40), (2, -8)], TEAL[1], iw)]),
        shaded(defs, face, M(ENEMY_SKIN), rim=(0, 2), width=iw),
        eyes(mood, 13.5, -23, 0.9, iw, lens=M(HOSTILE_RED)),
        path(rrect(3, -27, 9, 3, 1.5), CHARCOAL[0], INK, iw),
        shaded(defs, scarf, M(CHARCOAL), rim=(1.5, 2), width=iw,
               details=[line([(6, -11), (18, -11)], CHARCOAL[1], iw)]),
    ])


def runner_knife(defs):
    return guns.knife(defs, 1.0)


# ---- Bloater ----------------------------------------------------------------------------------

def pustule(defs, x, y, r, iw=INNER_W):
    return (path(circle(x, y, r), TOXIC[0], INK, iw) + path(circle(x + r * 0.25, y + r * 0.3, r * 0.55), TOXIC[1]) +
            path(circle(x - r * 0.35, y - r * 0.35, r * 0.3), TOXIC[2]))


def bloater_torso(defs, swell=1.0):
    """The swollen body: a round belly that hangs over the belt, a torn vest over the chest.
    swell blows the belly up (the frames before it bursts)."""
    b = 16 * swell + 14 * (swell - 1)
    body = blob([(-26, 4), (-33, -18), (-33, -46), (-24, -68), (-6, -80), (14, -78), (30, -66), (40 + b * 0.3, -48),
                 (46 + b * 0.55, -26), (40 + b * 0.45, -6), (24 + b * 0.2, 6), (0, 8)], 0.9)
    rag = blob([(-29, -44), (-30, -62), (-20, -76), (2, -80), (20, -74), (30, -62), (24, -56), (16, -61), (10, -50),
                (2, -57), (-6, -46), (-14, -53)], 0.7)
    veins = [line([(14, -38), (22, -30), (30, -31)], BLOAT[1], INNER_W), line([(22, -30), (24, -20)], BLOAT[1], INNER_W)]
    return "".join([
        shaded(defs, body, M(BLOAT), rim=(6, 4), light=[ellipse(-10, -62, 10, 4), ellipse(24 + b * 0.3, -44, 8, 3.5)],
               shade=[ellipse(30 + b * 0.4, 2, 34 + b * 0.4, 14)],
               details=veins + [pustule(defs, 34 + b * 0.5, -26, 4.5), pustule(defs, 6, -32, 3.2),
                                pustule(defs, 26 + b * 0.4, -12, 2.8),
                                line([(36 + b * 0.5, -14), (40 + b * 0.5, -12)], INK, INNER_W)]),
        shaded(defs, rag, M(CHARCOAL), rim=(3, 3), light=[ellipse(-10, -68, 8, 2.5)],
               details=[line([(-6, -76), (-12, -52)], CHARCOAL[1], INNER_W)]),
        shaded(defs, rrect(-27, -8, 52, 9, 3), M(GEAR), rim=(0, 1.8)),
        path(rrect(13, -7, 7, 7, 1.2), STEEL_LIGHT[0], INK, INNER_W),
    ])


def bloater_head(defs, mood, k=1.05):
    w, iw = OUTLINE_W / k, INNER_W / k
    skull = blob([(-10, 6), (-17, -8), (-18, -24), (-11, -36), (3, -40), (14, -34), (19, -24), (21, -14),
                  (18, -3), (10, 5)], 0.85)
    jaw = blob([(4, -10), (20, -12), (22, -4), (14, 2), (4, 1)], 0.7)
    mouth = ("" if mood == "dead" else
             path(blob([(9, -9), (20, -10), (19, -4), (11, -4)], 0.6), "#3a1f24", INK, iw) +
             path(blob([(13, -5), (16, -5), (15.5, 3), (13.5, 3.5)], 0.6), TOXIC[0], INK, iw * 0.8))
    return scaled(k, [
        shaded(defs, skull, M(BLOAT), rim=(-3, 3), light=[ellipse(-2, -34, 8, 3)], width=w,
               details=[pustule(defs, -8, -26, 2.6, iw), line([(-12, -14), (-6, -10)], BLOAT[1], iw),
                        path(ellipse(-6, -16, 3.5, 5), BLOAT[1])]),
        shaded(defs, jaw, M(BLOAT), rim=(0, 2), width=iw),
        mouth,
        eyes(mood, 12, -23, 0.95, iw, lens=M(HOSTILE_RED)),
        line([(4, -31), (18, -27)], INK, 3.6),
    ])


# ---- Hazmat ------------------------------------------------------------------------------------

def canister(defs, s=1.0):
    """The Hazmat's toxic canister, centred on the origin, upright: steel with a toxic band
    and a striped cap. The fist holds it round the middle; thrown, it is the projectile."""
    w, iw = OUTLINE_W / s, INNER_W / s
    return scaled(s, [
        shaded(defs, rrect(-7, -13, 14, 25, 4), M(STEEL_LIGHT), rim=(2, 0), light=[rrect(-5, -11, 2.4, 20, 1.2)],
               width=w, details=[path(rrect(-8, -4, 16, 8, 0), TOXIC[0]), path(rrect(-8, 1.6, 16, 2.4, 0), TOXIC[1]),
                                 line([(-8, -4), (8, -4)], INK, iw), line([(-8, 4), (8, 4)], INK, iw)]),
        shaded(defs, rrect(-5.5, -18, 11, 6, 1.5), M(HAZARD), rim=(1, 1), width=iw,
               details=[line([(-3, -18), (-6, -12)], INK, iw * 1.2), line([(2, -18), (-1, -12)], INK, iw * 1.2),
                        line([(7, -18), (4, -12)], INK, iw * 1.2)]),
        path(rrect(-2, -21.5, 4, 4, 1), STEEL[0], INK, iw),
    ])


def hazmat_torso(defs):
    suit = torso_blob(19, 19, 52)
    tank = rrect(-31, -50, 13, 40, 6)
    return "".join([
        shaded(defs, tank, M(STEEL_LIGHT), rim=(2.5, 2), light=[rrect(-29, -46, 3, 28, 1.5)],
               details=[path(rrect(-32, -36, 15, 5, 0), HAZARD[0]), line([(-32, -36), (-17, -36)], INK, INNER_W)]),
        shaded(defs, suit, M(HAZMAT), rim=(4, 2.5), light=[ellipse(-9, -46, 8, 3), rrect(-16, -38, 3, 24, 1.5)],
               details=[line([(8, -50), (5, -8)], HAZMAT[1], INNER_W),
                        line([(-8, -50), (-14, -10)], GEAR[0], 4.5),
                        shaded(defs, rrect(-1, -34, 15, 13, 2.5), M(HAZARD), rim=(1.5, 1.5), width=INNER_W,
                               details=[path(circle(6.5, -27.5, 3.6), TOXIC[0], INK, INNER_W)])]),
        shaded(defs, rrect(-19, -8, 39, 8, 2.5), M(GEAR), rim=(0, 1.8)),
        f'<g transform="translate(14,-4)">{canister(defs, 0.55)}</g>',
    ])


def hazmat_head(defs, mood, k=1.1):
    w, iw = OUTLINE_W / k, INNER_W / k
    hood = blob([(-10, 5), (-20, -9), (-22, -29), (-14, -44), (2, -50), (16, -45), (23, -33), (24, -19),
                 (21, -6), (12, 3)], 0.85)
    visor = blob([(3, -39), (17, -39), (23, -28), (22, -17), (11, -14), (3, -20)], 0.7)
    return scaled(k, [
        shaded(defs, hood, M(HAZMAT), rim=(-3, 3), light=[ellipse(-5, -43, 9, 3.5)], width=w,
               details=[line([(-4, -48), (-8, -4)], HAZMAT[1], iw), line([(-16, -16), (-6, -8)], HAZMAT[1], iw)]),
        shaded(defs, visor, M(VISOR), rim=(2, 2), width=w,
               light=[poly([(6, -37), (10, -37), (5, -22), (3, -24)])],
               details=[glow_eye(mood, 14, -29, 1.0 / k * 1.1), glow_eye(mood, 20.5, -28, 0.7 / k * 1.1)]),
        shaded(defs, rrect(8, -16, 14, 12, 4), M(CHARCOAL), rim=(1.5, 2), width=iw),
        shaded(defs, circle(22, -8, 6), M(GEAR), rim=(1.5, 1.5), width=iw,
               details=[path(circle(22, -8, 3.4), HAZARD[0], INK, iw)]),
    ])


def hazmat_canister(defs):
    return canister(defs, 1.0)


# ---- Gunner ------------------------------------------------------------------------------------

def gunner_torso(defs):
    parka = torso_blob(20, 20, 50)
    rig_vest = blob([(-4, -10), (-5, -30), (0, -40), (6, -36), (14, -41), (19, -32), (19, -14), (15, -9)], 0.9)
    collar = [(-13, -48, 7), (-5, -52, 7.5), (4, -51, 7), (11, -47, 6)]
    pouch = lambda x: shaded(defs, rrect(x, -27, 7, 12, 2), M(CHARCOAL), rim=(1.4, 1.4), width=INNER_W)  # noqa: E731
    return "".join([
        shaded(defs, parka, M(FROST), rim=(4, 2.5), light=[ellipse(-9, -44, 8, 3)],
               details=[line([(-19, -24), (-10, -22)], FROST[1], INNER_W), line([(-19, -36), (-10, -35)], FROST[1], INNER_W)]),
        shaded(defs, rig_vest, M(CHARCOAL), rim=(3, 3), light=[ellipse(-7, -37, 5, 2.5)],
               details=[pouch(1), pouch(9.5)]),
        puffs(collar, M(FUR), width=INNER_W + 0.5),
        shaded(defs, rrect(-19, -7, 39, 8, 2.5), M(GEAR), rim=(0, 1.8)),
        path(rrect(10, -6, 6, 6, 1.2), STEEL_LIGHT[0], INK, INNER_W),
    ])


def gunner_head(defs, mood, k=1.1):
    w, iw = OUTLINE_W / k, INNER_W / k
    hood = blob([(-9, 4), (-19, -10), (-21, -29), (-12, -44), (4, -47), (17, -40), (22, -27), (20, -11),
                 (13, -1)], 0.85)
    face = blob([(5, -35), (17, -34), (21, -22), (19, -9), (10, -4), (4, -14)], 0.8)
    ruff = [(4, -37, 4.5), (2.5, -29, 5), (3, -20, 5), (6, -11, 4.5), (11, -5.5, 4), (11, -40, 4.2), (17, -38.5, 3.6)]
    return scaled(k, [
        shaded(defs, hood, M(FROST), rim=(-3, 3), light=[ellipse(-5, -40, 8, 3.5)], width=w,
               details=[line([(-3, -44), (-1, -8)], FROST[1], iw)]),
        shaded(defs, face, M(CHARCOAL), rim=(0, 2), width=iw, details=[line([(9, -12), (19, -12)], CHARCOAL[1], iw)]),
        puffs(ruff, M(FUR), width=iw + 0.4),
        path(rrect(6, -31, 16, 5, 2.5), GEAR[0], INK, iw),
        shaded(defs, rrect(9, -32.5, 14, 10, 4.5), M(STEEL), rim=(1.2, 1.2), width=iw),
        eyes(mood, 16.5, -27.5, 0.85, iw, lens=M(HOSTILE_RED)),
    ])


RIFLE_SCALE = 1.2
_RIFLE = {}


def gunner_rifle(defs):
    """The soldier's kind of rifle in winter furniture, drawn 1.2 times life size like his."""
    svg, points = guns.assault_rifle(defs, RIFLE_SCALE)
    _RIFLE.update({k: (v[0] * RIFLE_SCALE, v[1] * RIFLE_SCALE) for k, v in points.items() if k != "box"})
    winter = recolour(svg, lambda c: mix(c, FROST[1], 0.35) if c not in (STEEL[0], STEEL[1], STEEL[2]) else c)
    return f'<g transform="scale({RIFLE_SCALE})">{winter}</g>'


def rifle_point(name):
    """A point of the Gunner's rifle (grip, fore, muzzle) in its fist's space."""
    if not _RIFLE:
        from svgkit import Defs
        gunner_rifle(Defs())
    return _RIFLE[name]


# ---- Warlord ------------------------------------------------------------------------------------

def warlord_torso(defs):
    body = torso_blob(50, 48, 118, belly=8)
    plate = blob([(-40, -40), (-46, -84), (-26, -114), (12, -116), (42, -98), (54, -66), (48, -40), (4, -32)], 0.9)
    tabard = blob([(2, -14), (34, -14), (38, 18), (34, 44), (22, 50), (8, 42), (2, 16)], 0.7)
    sigil = poly([(20, -86), (30, -76), (20, -58), (10, -76)])
    return "".join([
        shaded(defs, body, M(CHARCOAL), rim=(6, 4), light=[ellipse(-18, -94, 14, 5)]),
        shaded(defs, plate, M(ARMOUR), rim=(7, 5), light=[ellipse(-10, -94, 16, 6), rrect(-32, -80, 6, 34, 3)],
               details=[line([(-40, -66), (50, -70)], ARMOUR[1], INNER_W + 0.5), line([(-42, -46), (48, -48)], GOLD[1], 3),
                        path(sigil, HOSTILE_RED[0], INK, INNER_W), path(poly([(20, -80), (25, -75), (20, -66), (15, -75)]),
                                                                        HOSTILE_RED[2]),
                        *[path(circle(x, -47, 2.6), GOLD[0], INK, INNER_W) for x in (-30, -8, 14, 36)]]),
        shaded(defs, tabard, M(CRIMSON), rim=(4, 2), light=[rrect(6, -12, 4, 40, 2)],
               details=[line([(6, 36), (20, 44), (34, 36)], GOLD[0], 2.4)]),
        shaded(defs, rrect(-48, -20, 98, 16, 4), M(GEAR), rim=(0, 2.5)),
        shaded(defs, rrect(10, -22, 22, 20, 4), M(GOLD), rim=(2, 2), width=INNER_W + 0.5,
               details=[path(rrect(16, -16, 10, 8, 2), GOLD[1])]),
    ])


def warlord_head(defs, mood, k=1.9):
    w, iw = OUTLINE_W / k, INNER_W / k
    helm = blob([(-11, 4), (-19, -10), (-20, -28), (-13, -41), (2, -46), (15, -41), (21, -30), (22, -14),
                 (19, -2), (8, 4)], 0.85)
    slot = blob([(8, -29), (22, -28), (22, -23), (16, -22), (15, -10), (11, -10), (10, -22), (8, -23)], 0.3)
    horn = blob([(-4, -38), (-14, -48), (-17, -56), (-14, -66), (-9, -58), (-3, -51), (5, -44)], 0.8)
    return scaled(k, [
        '<g transform="translate(7,-3)">' + shaded(defs, horn, hu.deeper(M(HORN)), rim=(1.5, 1.5), width=w) + "</g>",
        shaded(defs, horn, M(HORN), rim=(2, 1.5), light=[ellipse(-13, -62, 2, 6)], width=w,
               details=[line([(-13, -54), (-6, -52)], HORN[1], iw), line([(-15, -62), (-9, -61)], HORN[1], iw)]),
        shaded(defs, helm, M(ARMOUR), rim=(-3, 3), light=[ellipse(-2, -40, 8, 3), rrect(-16, -30, 2, 14, 1)], width=w,
               details=[line([(-19, -24), (-2, -25), (20, -29)], GOLD[0], 2.2 / k * 1.6),
                        line([(0, -45), (-2, -4)], ARMOUR[1], iw)]),
        path(slot, INK),
        glow_eye(mood, 16, -25.5, 0.75),
        *[path(circle(x, y, 1.3), GOLD[2], INK, iw * 0.6) for x, y in ((-14, -18), (-9, -8))],
    ])


def warlord_cleaver(defs):
    """A great cleaver: a long wrapped haft from the fists, a broad hooked blade at its end."""
    blade = blob([(70, -13), (120, -15), (170, -18), (176, 10), (172, 44), (150, 54), (110, 50), (80, 40), (70, 14)], 0.35)
    return "".join([
        shaded(defs, rrect(-24, -6, 110, 12, 5), M(CRIMSON), rim=(0, 2.5), light=[rrect(-20, -5, 80, 2, 1)],
               details=[line([(x, -6), (x + 6, 6)], CRIMSON[1], 2.2) for x in range(-18, 64, 11)]),
        shaded(defs, circle(-26, 0, 9), M(GOLD), rim=(2, 2)),
        shaded(defs, blade, M(STEEL_LIGHT), shade=[rrect(66, 36, 116, 24, 0)], light=[rrect(80, -11, 86, 4, 2)],
               details=[line([(78, 30), (150, 44), (170, 38)], STEEL_LIGHT[2], 3), path(circle(156, 2, 6), INK),
                        line([(86, -4), (164, -8)], STEEL[0], INNER_W + 0.5)]),
        shaded(defs, rrect(64, -16, 12, 32, 3), M(ARMOUR), rim=(2, 2)),
    ])
