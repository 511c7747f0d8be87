"""The WaveEffects sheet: the burst of earth and dust where an enemy of a wave rises out of
the ground in the middle of the street.

DunGround runs six frames: the ground cracks open, clods of earth are flung up and out on
arcs, a column of dust billows up behind them, and the clods fall back while the dust
thins. The pivot sits on the ground line, so the effect is placed at the enemy's feet.
"""
import math
import random

from palette import DIRT, DUST, INK, INNER_W
from svgkit import Material, blob, ellipse, num, path, puffs, shaded

W, H = 240, 190
GROUND = 160  # the ground line, px from the frame's top
FRAMES = 6


def crack(defs, cx, i):
    """The torn ground: a dark hole with a lip of turned earth, widest as the burst peaks."""
    open_ = (0.45, 0.85, 1.0, 1.0, 0.9, 0.75)[i]
    w, h = 58 * open_, 11 * open_
    lip = blob([(cx - w - 14, GROUND + 3), (cx - w * 0.6, GROUND - h - 4), (cx, GROUND - h - 7),
                (cx + w * 0.6, GROUND - h - 4), (cx + w + 14, GROUND + 3), (cx, GROUND + h + 2)], 0.8)
    return (shaded(defs, lip, Material(*DIRT), rim=(3, 2), light=[ellipse(cx - w * 0.45, GROUND - h - 2, w * 0.3, 2.2)]) +
            path(ellipse(cx, GROUND - 1, w * 0.8, h * 0.6), DIRT[1], INK, INNER_W) +
            path(ellipse(cx + 3, GROUND, w * 0.55, h * 0.35), INK))


def dust_column(cx, i, seed=71):
    """Dust thrown up behind the clods: a cone that shoots up, spreads and fades."""
    rnd = random.Random(seed)
    rise = (30, 70, 100, 118, 126, 130)[i]
    spread = (0.45, 0.75, 0.95, 1.1, 1.2, 1.25)[i]
    balls = []
    for level in range(4):
        h = level / 3
        count = 4 - level
        for k in range(count):
            t = (k + 0.5) / count - 0.5
            x = cx + t * (100 - 45 * h) * spread + rnd.uniform(-5, 5)
            y = GROUND - 12 - rise * h * (1 - 0.2 * h) + rnd.uniform(-4, 4)
            balls.append((x, y, (15 + 8 * rnd.random()) * (0.65 + 0.35 * spread) * (1.1 - 0.25 * h)))
    return puffs(balls, Material(*DUST), width=2.4, opacity=(0.95, 0.95, 0.9, 0.8, 0.6, 0.38)[i])


def clods(cx, i, seed=73):
    """Lumps of earth on ballistic arcs: out and up first, then falling back past the lip."""
    rnd = random.Random(seed)
    t = (0.12, 0.3, 0.5, 0.7, 0.9, 1.1)[i]
    out = []
    for k in range(9):
        a = math.radians(rnd.uniform(-150, -30))
        speed = rnd.uniform(170, 250)
        x = cx + math.cos(a) * speed * t * 0.6
        y = GROUND - 8 + math.sin(a) * speed * t + 190 * t * t
        if y > GROUND + 6:
            continue
        r = rnd.uniform(7, 12) * (1.0 - 0.06 * i)
        turn = rnd.uniform(0, math.pi) + t * 4
        pts = [(x + r * math.cos(turn + s), y + r * 0.85 * math.sin(turn + s)) for s in (0, 1.7, 3.3, 4.8)]
        out.append(path(blob(pts, 0.8), DIRT[0], INK, INNER_W + 0.5) +
                   path(ellipse(x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.22), DIRT[2]))
    for k in range(10):
        a = math.radians(rnd.uniform(-150, -30))
        d = rnd.uniform(60, 130) * t
        x, y = cx + math.cos(a) * d, GROUND - 10 + math.sin(a) * d + 160 * t * t
        if y < GROUND:
            out.append(path(f"M{num(x)},{num(y)}m-2.2,0a2.2,2.2 0 1,0 4.4,0a2.2,2.2 0 1,0 -4.4,0", INK))
    return "".join(out)


def dun_ground(defs, i):
    cx = W / 2
    return dust_column(cx, i) + crack(defs, cx, i) + clods(cx, i)


def wave_effects(sheet):
    sheet.add_run([(f"DunGround_{i}", dun_ground(sheet.defs, i)) for i in range(FRAMES)], W, H,
                  (0.5, (H - GROUND) / H))

