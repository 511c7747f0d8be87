"""Effects: muzzle flashes, tracer, shell casing, blood, sparks, the explosion with its
smoke, the thrown grenade, the rocket and a ground shadow."""
import math
import random

import props
from palette import BLOOD, BRASS, FIRE, FLASH, HAZARD, INK, INNER_W, OLIVE_DARK, SMOKE, SMOKE_LIGHT, SPARK, STEEL
from svgkit import Material, blob, circle, ellipse, line, linear_gradient, num, path, poly, puffs, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731


def flash(cx, cy, length, height, seed):
    """A muzzle flash pointing +x from (cx, cy): a spiky cone, a hot core, side spurts."""
    rnd = random.Random(seed)
    outer = [(cx, cy - height * 0.35), (cx + length * 0.35, cy - height * 0.5), (cx + length * 0.5, cy - height * 0.2),
             (cx + length, cy - height * 0.08 * rnd.uniform(0.6, 1.4)), (cx + length * 0.62, cy),
             (cx + length * rnd.uniform(0.9, 1.0), cy + height * 0.1), (cx + length * 0.5, cy + height * 0.22),
             (cx + length * 0.35, cy + height * 0.5), (cx, cy + height * 0.35)]
    mid = [(cx, cy - height * 0.22), (cx + length * 0.3, cy - height * 0.28), (cx + length * 0.7, cy - height * 0.05),
           (cx + length * 0.3, cy + height * 0.28), (cx, cy + height * 0.22)]
    core = ellipse(cx + length * 0.16, cy, length * 0.16, height * 0.16)
    return (path(poly(outer), FLASH[1], INK, INNER_W + 0.5) + path(blob(mid, 0.6), FLASH[0]) + path(core, FLASH[2]))


def tracer(defs, w, h):
    fill = linear_gradient(defs, "tracer_fade", [(0, FLASH[0], 0), (0.7, FLASH[0], 0.85), (1, FLASH[2], 1)], 0, 0, 1, 0)
    return (path(rrect(2, h / 2 - 3.5, w - 4, 7, 3.5), fill) +
            path(rrect(w * 0.55, h / 2 - 1.5, w * 0.45 - 3, 3, 1.5), "#ffffff"))


def shell(defs, w, h):
    return shaded(defs, rrect(3, 2.5, w - 6, h - 5, 2), M(BRASS), rim=(0, 1.5), width=INNER_W + 0.5,
                  details=[path(rrect(w - 7, 2.5, 4, h - 5, 1), BRASS[1])])


def splat(cx, cy, i, seed=7):
    """Blood at four stages: a burst of droplets that spreads, then drips and thins."""
    rnd = random.Random(seed)
    grow = (0.45, 0.8, 1.0, 1.05)[i]
    radii = [rnd.uniform(16, 30) * grow for _ in range(14)]
    drops = []
    for k in range(7):
        a = math.radians(k * 51 + 10)
        dist = (26 + 10 * (k % 3)) * grow * (1 + 0.4 * i)
        r = (6 - k % 3) * (1.1 - 0.2 * i)
        drops.append(circle(cx + dist * math.cos(a), cy + dist * math.sin(a) + 6 * max(0, i - 1), max(r, 1.5)))
    op = (1, 1, 0.95, 0.75)[i]
    body = path(blob(_poly_points(cx, cy, radii), 0.5), BLOOD[0], INK, INNER_W + 0.5)
    shade = path(ellipse(cx + 5 * grow, cy + 6 * grow, 14 * grow, 10 * grow), BLOOD[1])
    light = path(ellipse(cx - 6 * grow, cy - 7 * grow, 6 * grow, 4 * grow), BLOOD[2])
    return (f'<g opacity="{num(op)}">' + body + shade + light +
            "".join(path(d, BLOOD[0], INK, INNER_W) for d in drops) + "</g>")


def _poly_points(cx, cy, radii):
    n = len(radii)
    return [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k, r in enumerate(radii)]


def spark(cx, cy, i):
    """Sparks from a hit on metal: a star of streaks that flies out and burns down."""
    reach = (12, 22, 28, 30)[i]
    start = (0, 6, 14, 22)[i]
    width = (5, 4, 3, 2)[i]
    out = []
    for k in range(7):
        a = math.radians(k * 360 / 7 + 12)
        x0, y0 = cx + start * math.cos(a), cy + start * math.sin(a)
        x1, y1 = cx + reach * math.cos(a), cy + reach * math.sin(a) + i * 1.5
        out.append(line([(x0, y0), (x1, y1)], INK, width + 2.5))
        out.append(line([(x0, y0), (x1, y1)], SPARK[1], width))
        out.append(line([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2)], SPARK[2], max(1.0, width - 2)))
    if i < 2:
        out.append(path(circle(cx, cy, 9 - 3 * i), SPARK[2], INK, INNER_W))
    return "".join(out)


# Explosion stages: (fire radius, smoke radius, fire opacity, smoke opacity, lift, smoke tone)
BLAST = [(34, 0, 1, 0, 0, SMOKE), (62, 30, 1, 0.9, 4, SMOKE), (84, 56, 1, 1, 10, SMOKE), (86, 72, 0.9, 1, 18, SMOKE),
         (64, 86, 0.7, 1, 28, SMOKE), (36, 94, 0.45, 0.95, 38, SMOKE), (0, 96, 0, 0.8, 48, SMOKE_LIGHT),
         (0, 90, 0, 0.5, 58, SMOKE_LIGHT)]


def explosion(defs, cx, cy, i, seed=3):
    fire_r, smoke_r, fire_op, smoke_op, lift, tone = BLAST[i]
    rnd = random.Random(seed)
    parts = []
    if smoke_r:
        ring = [(cx + smoke_r * 0.62 * math.cos(a), cy - lift + smoke_r * 0.5 * math.sin(a), smoke_r * rnd.uniform(0.36, 0.48))
                for a in (2 * math.pi * k / 9 for k in range(9))]
        ring.append((cx, cy - lift, smoke_r * 0.55))
        parts.append(puffs(ring, M(tone), opacity=smoke_op))
    if fire_r:
        balls = [(cx + fire_r * 0.42 * math.cos(a), cy - lift * 0.5 + fire_r * 0.38 * math.sin(a), fire_r * rnd.uniform(0.45, 0.58))
                 for a in (2 * math.pi * k / 7 + 0.4 for k in range(7))]
        balls.append((cx, cy - lift * 0.5, fire_r * 0.6))
        parts.append(puffs(balls, Material(FIRE[0], FIRE[1], FIRE[2]), opacity=fire_op))
        core = [(cx - fire_r * 0.12, cy - lift * 0.5 - fire_r * 0.1, fire_r * 0.36),
                (cx + fire_r * 0.18, cy - lift * 0.5 + fire_r * 0.05, fire_r * 0.28)]
        parts.append(puffs(core, Material(FLASH[0], FIRE[2], FLASH[2]), width=0.01, opacity=fire_op))
    if i <= 2:
        for k in range(8):
            a = math.radians(k * 45 + 20)
            r0, r1 = fire_r * 0.9, fire_r * 0.9 + (22 - 6 * i)
            parts.append(line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)), (cx + r1 * math.cos(a), cy + r1 * math.sin(a))],
                              FLASH[0], 4 - i))
    return "".join(parts)


def rocket(defs, w, h):
    cy = h / 2
    return "".join([
        flash(10, cy, 26, 18, 11).replace(FLASH[1], FIRE[0]),
        shaded(defs, poly([(36, cy - 4), (26, cy - 12), (22, cy - 12), (28, cy - 3)]), M(STEEL), rim=(1, 1), width=INNER_W + 0.5),
        shaded(defs, poly([(36, cy + 4), (26, cy + 12), (22, cy + 12), (28, cy + 3)]), M(STEEL), rim=(1, 1), width=INNER_W + 0.5),
        shaded(defs, blob([(30, cy - 6), (66, cy - 6), (w - 4, cy), (66, cy + 6), (30, cy + 6)], 0.4), M(OLIVE_DARK), rim=(0, 2),
               light=[rrect(34, cy - 5, 26, 2, 1)],
               details=[path(rrect(60, cy - 7, 4, 14, 0), HAZARD[0]), line([(48, cy - 6), (48, cy + 6)], OLIVE_DARK[1], INNER_W)]),
    ])


def shadow(w, h):
    return path(ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2), "#1d1a22", extra=' opacity="0.28"')


def effects(sheet):
    d = sheet.defs
    sheet.add_run([(f"MuzzleFlash_{i}", flash(4, 32, 84 - 10 * i, 46 - 6 * i, i)) for i in range(3)], 96, 64, (0, 0.5))
    sheet.add("Tracer", 128, 12, tracer(d, 128, 12), (1, 0.5))
    sheet.add("Shell", 16, 10, shell(d, 16, 10), (0.5, 0.5))
    sheet.add_run([(f"Blood_{i}", splat(48, 48, i)) for i in range(4)], 96, 96, (0.5, 0.5))
    sheet.add_run([(f"Spark_{i}", spark(32, 32, i)) for i in range(4)], 64, 64, (0.5, 0.5))
    sheet.add_run([(f"Explosion_{i}", explosion(d, 128, 150, i)) for i in range(8)], 256, 256, (0.5, 0.3))
    sheet.add("Grenade", 36, 40, props.grenade(d, 17, 24, 11), (0.5, 0.5))
    sheet.add("Rocket", 96, 28, rocket(d, 96, 28), (0.5, 0.5))
    sheet.add("Shadow", 120, 26, shadow(120, 26), (0.5, 0.5))
