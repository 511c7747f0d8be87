"""Effects drawn with the enemies: inside their frames (daze stars, ice, lightning, toxic
bubbles, the dirt they climb out of, dust and splashes of their strikes) and on the
EnemyEffects sheet (hit splash, puddles, ice shards, the puff of a removed body, the
Hazmat's canister).

A snippet for a frame returns (svg, box): the box (x0, y0, x1, y1) is the room it takes
in frame space, so the frame's cell holds it.
"""
import math
import random

import enemy_parts
from palette import BLOOD, DIRT, DUST, ENERGY, GOLD, ICE, INK, INNER_W, OUTLINE_W, SAND, SPARK, TOXIC
from svgkit import Material, blob, circle, ellipse, line, num, path, poly, puffs, shaded, star

M = lambda t: Material(*t)  # noqa: E731


def box_of(points, pad):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


# ---- in the frames -----------------------------------------------------------------------------

def stars(center, radius, phase, size):
    """Three stars circling a dazed head on a flat orbit: (behind the head, in front of it)."""
    cx, cy = center
    back, front, spots = [], [], []
    for k in range(3):
        a = phase + k * 2 * math.pi / 3
        x, y = cx + radius * math.cos(a), cy + radius * 0.32 * math.sin(a)
        r = size * (0.8 + 0.25 * math.sin(a))
        svg = (path(star(x, y, r, r * 0.45, 5, -90 + math.degrees(a) * 0.5), GOLD[0], INK, INNER_W + 0.5) +
               path(circle(x - r * 0.15, y - r * 0.2, r * 0.22), GOLD[2]))
        (front if math.sin(a) > 0 else back).append(svg)
        spots.append((x, y))
    return "".join(back), "".join(front), box_of(spots, size * 1.1 + 2)


def bubbles(x0, x1, top, i, size, tone=TOXIC, seed=5):
    """Toxic bubbles rising off a poisoned body: the frame's share of a slow climb."""
    rnd = random.Random(seed)
    out, spots = [], []
    for k in range(5):
        x = x0 + (x1 - x0) * rnd.random()
        rise = ((rnd.random() + i * 0.25) % 1.0)
        y = top + 10 - rise * size * 5
        r = size * (0.45 + 0.5 * rnd.random()) * (1.0 - 0.35 * rise)
        out.append(path(circle(x, y, r), tone[0], INK, INNER_W) + path(circle(x - r * 0.35, y - r * 0.35, r * 0.3), tone[2]))
        spots.append((x, y))
    return "".join(out), box_of(spots, size + 2)


def ice_block(box, i, seed=9):
    """A block of ice round a body: frame 0 climbing to its chest, frame 1 closed over it with a glint."""
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    pad = 10
    top = y0 - pad if i else y0 + (y1 - y0) * 0.45
    left, right = x0 - pad, x1 + pad
    n = 7
    crown = [(left + (right - left) * k / (n - 1), top + rnd.uniform(-8, 8) * (k % 2 == 0) - (10 if k % 2 else 0))
             for k in range(n)]
    outline = [(left + 4, 0), (left - 3, (top + 0) * 0.55), (left, top + 12)] + crown + \
              [(right, top + 14), (right + 4, top * 0.5), (right - 4, 0)]
    body = poly(outline)
    facets = [line([(left + (right - left) * t, top + 14 + 10 * t), (left + (right - left) * (t + 0.12), -8)], ICE[2],
                   INNER_W + 0.5, extra=' opacity="0.8"') for t in (0.18, 0.52, 0.8)]
    glint = (path(star(left + (right - left) * 0.28, top + 26, 9, 2.5, 4, 0), "#ffffff") if i else "")
    svg = (f'<g opacity="0.62">{path(body, ICE[0])}</g>' +
           path(poly([(left + 6, top + 18), (left + 16, top + 18), (left + 10, -12), (left + 3, -12)]), ICE[2],
                extra=' opacity="0.7"') +
           "".join(facets) + path(body, "none", INK, OUTLINE_W) + glint)
    return svg, box_of(outline, 3)


def lightning(box, i, seed=1):
    """Arcs of electricity crawling over a body; each frame its own so the two flicker."""
    x0, y0, x1, y1 = box
    rnd = random.Random(seed * 31 + i * 7)
    out = []
    for k in range(4):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y0 + (y1 - y0) * 0.4)
        points = [(x, y)]
        for _ in range(5):
            x += rnd.uniform(-18, 18)
            y += rnd.uniform(10, 24)
            points.append((min(max(x, x0 - 10), x1 + 10), min(y, y1 - 4)))
        out.append(line(points, INK, 7.5) + line(points, ENERGY[0], 4.5) + line(points, ENERGY[2], 1.8))
    for k in range(5):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1 * 0.8 + y0 * 0.2)
        out.append(line([(x, y), (x + 9 * math.cos(a), y + 9 * math.sin(a))], SPARK[1], 3))
    return "".join(out), (x0 - 28, y0 - 10, x1 + 28, y1)


def mound(defs, cx, width, height, i, seed=4):
    """The heap of dirt an enemy claws its way out of, with clods thrown up as it climbs."""
    rnd = random.Random(seed)
    w, h = width / 2, height
    heap = blob([(cx - w * 1.15, 2), (cx - w * 0.8, -h * 0.55), (cx - w * 0.35, -h * 0.95), (cx + w * 0.1, -h),
                 (cx + w * 0.55, -h * 0.85), (cx + w * 0.95, -h * 0.45), (cx + w * 1.15, 2)], 0.8)
    out = [shaded(defs, heap, M(DIRT), rim=(4, 3), light=[ellipse(cx - w * 0.35, -h * 0.8, w * 0.3, 2.5)],
                  details=[path(circle(cx + w * (0.4 - 0.3 * k), -h * 0.35, 2.5 + k), DIRT[1]) for k in range(3)])]
    spots = [(cx - w * 1.15, 0), (cx + w * 1.15, -h)]
    for k in range(5):
        a = math.radians(-150 + 30 * k + rnd.uniform(-8, 8))
        d = (0.4 + 0.35 * i) * height * 1.6 + rnd.uniform(0, 10)
        x, y = cx + math.cos(a) * (w * 0.5 + d), -h * 0.6 + math.sin(a) * d
        r = 3 + 2.5 * rnd.random()
        out.append(path(blob([(x - r, y), (x, y - r * 0.8), (x + r, y - r * 0.1), (x + r * 0.3, y + r)], 0.8),
                        DIRT[0], INK, INNER_W))
        spots.append((x, y))
    return "".join(out), box_of(spots, 8)


def dust(at, size):
    """The puff kicked up where a heavy blow meets the ground."""
    x, y = at
    circles = [(x + dx * size, y + 6 - dy * size, r * size) for dx, dy, r in
               ((-26, 4, 11), (-12, 12, 14), (6, 14, 15), (22, 8, 12), (34, 2, 9), (-36, 0, 8))]
    return (puffs(circles, Material(SAND[0], SAND[1], SAND[2]), width=2.2, opacity=0.9),
            box_of([(cx, cy) for cx, cy, _ in circles], 16 * size + 2))


def thrust(tip):
    """Speed lines trailing a stab."""
    x, y = tip
    return ("".join(line([(x - 34 - k * 4, y + dy), (x - 62 - k * 8, y + dy)], "#eaf6fb", 3.2 - k * 0.6,
                         extra=' opacity="0.85"') for k, dy in enumerate((-9, 8, -1))),
            (x - 80, y - 12, x - 30, y + 12))


def splash(center, r, i, tone=TOXIC, seed=12):
    """A burst of goo: the belly slam's spray, the Bloater bursting. i runs 0 (full) to 2 (thinning)."""
    cx, cy = center
    rnd = random.Random(seed)
    grow = (1.0, 1.2, 1.3)[i]
    op = (1.0, 0.9, 0.7)[i]
    balls = [(cx + r * 0.55 * grow * math.cos(a), cy + r * 0.45 * grow * math.sin(a),
              r * rnd.uniform(0.35, 0.5) * (1.1 - 0.25 * i)) for a in (2 * math.pi * k / 7 + 0.3 for k in range(7))]
    balls.append((cx, cy, r * 0.55 * (1.1 - 0.3 * i)))
    out = [puffs(balls, M(tone), opacity=op)]
    spots = [(cx - r * grow, cy - r * grow), (cx + r * grow, cy + r * grow)]
    for k in range(8):
        a = math.radians(k * 45 + 15)
        d = r * (1.0 + 0.45 * i) * grow + 6
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) + 8 * i
        out.append(path(circle(x, y, max(2.0, r * 0.12 * (1.2 - 0.3 * i))), tone[0], INK, INNER_W))
        spots.append((x, y))
    return "".join(out), box_of(spots, r * 0.2 + 4)


# ---- the EnemyEffects sheet --------------------------------------------------------------------

def hit_splash(cx, cy, i, seed=21):
    """Blood spurting from a hit along +x (away from a shot coming from the left), in four steps."""
    rnd = random.Random(seed)
    reach = (26, 46, 58, 62)[i]
    out = []
    if i < 3:
        w = (13, 11, 6)[i]
        core = blob([(cx - 8, cy - w), (cx + reach * 0.45, cy - w * 0.9), (cx + reach * 0.85, cy - 3), (cx + reach, cy + 2),
                     (cx + reach * 0.55, cy + w * 0.8), (cx - 8, cy + w)], 0.7)
        out.append(path(core, BLOOD[0], INK, INNER_W + 0.5) +
                   path(ellipse(cx + reach * 0.4, cy + w * 0.35, reach * 0.32, w * 0.35), BLOOD[1]) +
                   path(ellipse(cx + reach * 0.2, cy - w * 0.4, reach * 0.15, w * 0.2), BLOOD[2]))
    for k in range(9):
        spread = rnd.uniform(-0.75, 0.75)
        d = reach * rnd.uniform(0.6, 1.15) + 8 * i
        x = cx + d * math.cos(spread)
        y = cy + d * math.sin(spread) + 2.5 * i * i * rnd.uniform(0.5, 1.2)
        r = max(2.5, rnd.uniform(3.5, 7.5) * (1.15 - 0.22 * i))
        out.append(path(circle(x, y, r), BLOOD[0], INK, INNER_W))
        if r > 3:
            out.append(path(circle(x - r * 0.3, y - r * 0.3, r * 0.3), BLOOD[2]))
    op = (1, 1, 0.9, 0.65)[i]
    return f'<g opacity="{num(op)}">' + "".join(out) + "</g>"


def puddle(defs, w, h, mat, seed, bubbles_at=()):
    """A flat pool on the ground seen from the side: a wide low blob with a sheen."""
    rnd = random.Random(seed)
    cx, cy = w / 2, h / 2
    n = 12
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        rx = (w / 2 - 6) * rnd.uniform(0.78, 1.0)
        ry = (h / 2 - 4) * rnd.uniform(0.7, 1.0)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    out = shaded(defs, blob(pts, 0.9), mat, shade=[ellipse(cx + 6, cy + h * 0.25, w * 0.45, h * 0.3)],
                 light=[ellipse(cx - w * 0.18, cy - h * 0.12, w * 0.14, h * 0.12)])
    for x, r in bubbles_at:
        out += (path(circle(x, cy - 2, r), mat.base, INK, INNER_W) +
                path(circle(x - r * 0.3, cy - 2 - r * 0.35, r * 0.3), mat.light))
    return out


def shards(cx, cy, i, seed=33):
    """Ice bursting from a frozen body: shards fly out, tumble and fall, the last ones fading."""
    rnd = random.Random(seed)
    out = []
    if i == 0:
        out.append(path(star(cx, cy, 34, 14, 8, 10), ICE[2], INK, INNER_W + 0.5))
    for k in range(10):
        a = math.radians(k * 36 + rnd.uniform(-12, 12) - 90)
        d = (12, 32, 46, 54)[i] * rnd.uniform(0.75, 1.15)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a) + (0, 2, 10, 24)[i]
        s = rnd.uniform(10, 16) * (1.0 - 0.12 * i)
        turn = math.radians(rnd.uniform(0, 180) + 40 * i)
        pts = [(x + s * math.cos(turn), y + s * math.sin(turn)),
               (x + s * 0.55 * math.cos(turn + 1.9), y + s * 0.55 * math.sin(turn + 1.9)),
               (x - s * 0.8 * math.cos(turn), y - s * 0.8 * math.sin(turn)),
               (x + s * 0.5 * math.cos(turn - 1.4), y + s * 0.5 * math.sin(turn - 1.4))]
        out.append(path(poly(pts), ICE[0], INK, INNER_W + 0.25) +
                   line([pts[0], pts[2]], ICE[2], INNER_W))
    op = (1, 1, 0.9, 0.6)[i]
    return f'<g opacity="{num(op)}">' + "".join(out) + "</g>"


def death_puff(cx, cy, i, seed=41):
    """The dust cloud that takes a body away: it bursts up, billows and thins."""
    rnd = random.Random(seed)
    size = (0.55, 0.85, 1.0, 1.05)[i]
    lift = (0, 6, 14, 22)[i]
    balls = [(cx + 52 * size * math.cos(a), cy - lift - 8 * size + 22 * size * math.sin(a), rnd.uniform(16, 24) * size)
             for a in (math.pi * k / 5 for k in range(-5, 6))]
    balls.append((cx, cy - lift - 14 * size, 28 * size))
    return puffs(balls, M(DUST), opacity=(1, 1, 0.85, 0.55)[i])


def enemy_effects(sheet):
    d = sheet.defs
    sheet.add_run([(f"HitSplash_{i}", hit_splash(18, 42, i)) for i in range(4)], 120, 84, (0.15, 0.5))
    sheet.add_run([(f"BloodPuddle_{i}", puddle(d, 140, 30, M(BLOOD), 50 + 3 * i)) for i in range(2)], 140, 30,
                  (0.5, 0.5))
    sheet.add_run([(f"ToxicPuddle_{i}", puddle(d, 180, 36, M(TOXIC), 60, ((56 + 30 * i, 4 + 2 * i), (118 - 20 * i, 6 - 2 * i))))
                   for i in range(2)], 180, 36, (0.5, 0.5))
    sheet.add_run([(f"IceShards_{i}", shards(80, 72, i)) for i in range(4)], 160, 160, (0.5, 0.55))
    sheet.add_run([(f"DeathPuff_{i}", death_puff(100, 110, i)) for i in range(4)], 200, 140, (0.5, 0.15))
    sheet.add("Canister", 36, 52, f'<g transform="translate(18,28)">{enemy_parts.canister(d, 1.2)}</g>', (0.5, 0.5))
