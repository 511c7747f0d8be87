"""The parallax backgrounds, each a strip that tiles horizontally: far sky with clouds and
mesas, mid city ruins, near rubble band; and the floor, the world-fixed street the level is
played on, in front of them all.

Anything that crosses a strip's edge is drawn again one strip-width over, and ridges are
sums of whole-period waves, so the right edge runs on into the left.
Distant layers are outlined in their own shade instead of ink and lose contrast with
distance; only the near band carries the full ink outline of the playfield.
"""
import math
import random

from palette import (CLOUD, CONCRETE, DIRT, FAR_HILL, FAR_HILL_2, GEAR, HAZARD, HOOP, INK, INNER_W, RUIN, RUIN_DARK, RUST,
                     SAND, SANDBAG, SKY_LOW, SKY_MID, SKY_TOP, SMOKE_LIGHT, WINDOW, WOOD)
from svgkit import Material, blob, circle, ellipse, line, linear_gradient, num, path, poly, puffs, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731

STRIP_W = 2048
FAR_H, MID_H, NEAR_H = 880, 560, 300
# The floor reaches from a rubble line above its far kerb down past the bottom of a tall
# 4:3 screen, so no screen shape sees under it.
FLOOR_H = 670
KERB_Y = 40  # the far kerb's top edge, px from the floor's top
# Copies of the floor lie side by side in the world, FLOOR_PERIOD apart. Filtering fades a
# frame's outermost texels into the sheet's transparent gutter, which would show as a thin
# line where two copies meet; so the frame runs FLOOR_BLEED px past the period on either
# side, and neighbouring copies overlap there with the same picture.
FLOOR_BLEED = 8
FLOOR_PERIOD = STRIP_W - 2 * FLOOR_BLEED


def tiled(width, x, span, draw, bleed=0):
    """draw(x) plus its copies one width to either side when it reaches past an edge, or
    into the bleed beyond it."""
    out = [draw(x)]
    if x + span > width - bleed:
        out.append(draw(x - width))
    if x - span < bleed:
        out.append(draw(x + width))
    return "".join(out)


def ridge(width, base, bottom, waves, step=16):
    """A closed hill line: base + sum of a*sin(2*pi*k*x/width + phase) for (k, a, phase).
    It runs one step past either edge, so its outline's sides fall outside the strip: drawn
    inside, they would be a dark line where the strip wraps."""
    pts = []
    for i in range(-1, width // step + 2):
        x = i * step
        y = base + sum(a * math.sin(2 * math.pi * k * x / width + ph) for k, a, ph in waves)
        pts.append((x, y))
    return poly(pts + [(pts[-1][0], bottom), (pts[0][0], bottom)])


# ---- far: sky, sun, clouds, mesas --------------------------------------------------------------

def cloud(x, y, s, rnd):
    circles = [(x + dx * s, y + dy * s, r * s) for dx, dy, r in
               ((-60, 8, 34), (-22, -14, 44), (22, -22, 50), (64, -4, 38), (96, 12, 26), (-92, 16, 22), (30, 14, 36))]
    circles = [(cx + rnd.uniform(-4, 4), cy, r * rnd.uniform(0.9, 1.1)) for cx, cy, r in circles]
    return puffs(circles, M(CLOUD), width=2.5, shade_shift=(0.08, 0.16), ink=CLOUD[1])


def mesa(x, base, w, h, mat):
    top = base - h
    d = poly([(x - w * 0.62, base), (x - w * 0.5, top + h * 0.35), (x - w * 0.42, top + 6), (x - w * 0.36, top),
              (x + w * 0.34, top), (x + w * 0.4, top + 8), (x + w * 0.46, top + h * 0.3), (x + w * 0.64, base)])
    band = rrect(x - w, top + h * 0.34, 2 * w, 8, 0)
    return (path(d, mat.base, mat.shade, 2.5) +
            path(poly([(x + w * 0.1, top), (x + w * 0.34, top), (x + w * 0.4, top + 8), (x + w * 0.46, top + h * 0.3),
                       (x + w * 0.64, base), (x + w * 0.2, base)]), mat.shade) +
            path(band, mat.light, extra=' opacity="0.5"'))


def far(defs):
    w, h = STRIP_W, FAR_H
    sky = linear_gradient(defs, "sky", [(0, SKY_TOP), (0.55, SKY_MID), (1, SKY_LOW)])
    out = [f'<rect width="{w}" height="{h}" fill="{sky}"/>']
    out.append(path(circle(1480, 560, 150), "#fff3d4", extra=' opacity="0.25"'))
    out.append(path(circle(1480, 560, 105), "#fff3d4", extra=' opacity="0.4"'))
    out.append(path(circle(1480, 560, 74), "#fff6de", "#f6d9a4", 2.5))
    for x, y, s in ((180, 170, 1.2), (620, 300, 0.8), (980, 120, 1.4), (1360, 250, 0.9), (1760, 150, 1.15),
                    (1990, 360, 0.7), (420, 430, 0.6)):
        out.append(tiled(w, x, 150 * s, lambda cx: cloud(cx, y, s, random.Random(int(x)))))
    hill_far = Material("#e3b386", "#d29e72", "#efc89e")
    for x, mw, mh in ((260, 260, 120), (900, 180, 90), (1250, 320, 150), (1820, 220, 105)):
        out.append(tiled(w, x, mw * 0.7, lambda cx: mesa(cx, h - 150, mw, mh, hill_far)))
    out.append(path(ridge(w, h - 160, h, [(3, 14, 0.4), (7, 6, 1.3), (1, 10, 2.0)]), FAR_HILL[0], FAR_HILL[1], 2.5))
    out.append(path(ridge(w, h - 95, h, [(2, 18, 1.1), (5, 9, 0.2), (11, 4, 2.2)]), FAR_HILL_2[0], FAR_HILL_2[1], 2.5))
    return "".join(out)


# ---- mid: city ruins -----------------------------------------------------------------------------

def building(defs, x, base, bw, bh, mat, window, rnd, outline):
    top = base - bh
    crown = [(x, top + rnd.uniform(0, 14))]
    steps = max(3, int(bw // 22))
    for i in range(1, steps):
        crown.append((x + bw * i / steps, top + rnd.uniform(-4, 30) * (1 if i % 2 else 0.4)))
    crown.append((x + bw, top + rnd.uniform(0, 18)))
    body = poly(crown + [(x + bw, base), (x, base)])
    wins = []
    cols = max(1, int((bw - 16) // 24))
    rows = max(1, int((bh - 40) // 34))
    for r in range(rows):
        for c in range(cols):
            if rnd.random() < 0.18:
                continue
            wx = x + 12 + c * ((bw - 24) / cols) + 3
            wy = top + 36 + r * 34
            ww, wh = (bw - 24) / cols - 8, 18
            if rnd.random() < 0.2:
                wins.append(path(poly([(wx, wy + wh), (wx + ww * 0.3, wy + 4), (wx + ww * 0.6, wy + 10), (wx + ww, wy),
                                       (wx + ww, wy + wh)]), window))
            else:
                wins.append(path(rrect(wx, wy, ww, wh, 1.5), window))
    side = rrect(x + bw * 0.78, top - 40, bw, bh + 80, 0)
    return shaded(defs, body, mat, shade=[side], light=[rrect(x + 4, top, 5, bh, 0)], details=wins, width=2.5, ink=outline)


def water_tower(x, base, mat, outline):
    legs = "".join(line([(x + dx, base), (x + dx * 0.6, base - 120)], outline, 4) for dx in (-30, -10, 10, 30))
    brace = line([(x - 26, base - 40), (x + 26, base - 80)], outline, 2) + line([(x + 26, base - 40), (x - 26, base - 80)], outline, 2)
    tank = rrect(x - 36, base - 190, 72, 72, 10)
    roof = poly([(x - 42, base - 188), (x, base - 218), (x + 42, base - 188)])
    return (legs + brace + path(tank, mat.base, outline, 2.5) + path(rrect(x + 14, base - 190, 22, 72, 0), mat.shade) +
            path(roof, mat.shade, outline, 2.5) + line([(x - 36, base - 160), (x + 36, base - 160)], outline, 2))


def crane(x, base, outline):
    mast = "".join(line([(x + dx, base), (x + dx, base - 300)], outline, 3) for dx in (-8, 8))
    lattice = "".join(line([(x - 8, base - k * 24), (x + 8, base - (k + 1) * 24)], outline, 1.6) for k in range(12))
    jib = line([(x - 60, base - 300), (x + 230, base - 300)], outline, 5) + line([(x - 60, base - 286), (x + 200, base - 296)], outline, 2)
    cable = line([(x + 180, base - 300), (x + 180, base - 200)], outline, 1.6) + path(rrect(x + 172, base - 202, 16, 12, 2), RUST[1])
    tie = line([(x, base - 340), (x - 60, base - 300)], outline, 2) + line([(x, base - 340), (x + 230, base - 300)], outline, 2)
    return mast + lattice + jib + cable + tie + line([(x, base - 300), (x, base - 342)], outline, 3)


def mid(defs):
    w, h = STRIP_W, MID_H
    rnd = random.Random(5)
    back_ink, front_ink = RUIN_DARK[1], "#4e3730"
    back = Material("#a98572", "#977463", "#b9978a")
    out = []
    for x in range(-40, w, 150):
        bw, bh = rnd.uniform(110, 170), rnd.uniform(230, 380)
        out.append(tiled(w, x, bw, lambda bx: building(defs, bx, h - 40, bw, bh, back, "#8a6a5c", random.Random(int(bx) % w + 1), back_ink)))
    out.append(crane(1150, h - 60, back_ink))
    out.append(tiled(w, 40, 60, lambda cx: water_tower(cx, h - 70, back, back_ink)))
    smoke = [(620 + k * 16, h - 290 - k * 38, 20 + k * 6) for k in range(5)]
    out.append(puffs(smoke, M(SMOKE_LIGHT), width=2, opacity=0.55, ink=SMOKE_LIGHT[1]))
    for x in range(20, w, 210):
        bw, bh = rnd.uniform(120, 190), rnd.uniform(140, 270)
        out.append(tiled(w, x, bw, lambda bx: building(defs, bx, h - 30, bw, bh, M(RUIN), WINDOW, random.Random(int(bx) % w + 7), front_ink)))
    out.append(path(ridge(w, h - 48, h, [(4, 10, 0.5), (9, 6, 1.7), (17, 3, 0.3)]), RUIN_DARK[0], front_ink, 2.5))
    return "".join(out)


# ---- near: rubble band ---------------------------------------------------------------------------

def sandbags(defs, x, base, cols, rows):
    out = []
    for r in range(rows):
        for c in range(cols - r):
            bx = x + c * 40 + r * 20
            by = base - 20 - r * 22
            out.append(shaded(defs, blob([(bx, by + 10), (bx + 2, by), (bx + 20, by - 3), (bx + 38, by), (bx + 40, by + 10),
                                          (bx + 36, by + 20), (bx + 20, by + 22), (bx + 4, by + 20)], 0.8), M(SANDBAG),
                              rim=(2, 3), light=[ellipse(bx + 14, by + 4, 8, 3)],
                              details=[line([(bx + 8, by + 11), (bx + 14, by + 11)], SANDBAG[1], INNER_W)]))
    return "".join(out)


def slab(defs, x, base, sw, sh, tilt):
    d = poly([(x, base), (x + 6, base - sh), (x + sw * 0.6, base - sh - tilt), (x + sw, base - sh * 0.6), (x + sw - 4, base)])
    cracks = [line([(x + sw * 0.3, base - sh + 4), (x + sw * 0.4, base - sh * 0.5), (x + sw * 0.32, base - 6)], CONCRETE[1], INNER_W)]
    rebar = line([(x + sw * 0.6, base - sh - tilt), (x + sw * 0.7, base - sh - tilt - 22), (x + sw * 0.78, base - sh - tilt - 30)], RUST[1], 2.5)
    return rebar + shaded(defs, d, M(CONCRETE), rim=(4, 3), light=[rrect(x + 6, base - sh, sw * 0.5, 5, 2)], details=cracks)


def tyre(defs, x, base):
    return (shaded(defs, ellipse(x, base - 16, 30, 16), M(GEAR), rim=(2, 3)) +
            path(ellipse(x, base - 18, 14, 6), GEAR[1], INK, INNER_W))


def fence(x, base, span):
    posts = "".join(line([(x + k * span / 3, base), (x + k * span / 3 + 3, base - 90)], INK, 7) +
                    line([(x + k * span / 3, base), (x + k * span / 3 + 3, base - 90)], WOOD[1], 3.5) for k in range(4))
    wires = "".join(line([(x, base - 30 - j * 24), (x + span + 3, base - 36 - j * 22)], HOOP[0], 1.6) for j in range(3))
    coil = "".join(path(ellipse(x + 16 + k * 22, base - 14, 13, 12), "none", HOOP[1], 1.8) for k in range(int(span // 22)))
    return wires + posts + coil


def rust_drum(defs, x, base, tipped):
    if tipped:
        return shaded(defs, rrect(x, base - 44, 76, 44, 8), M(RUST), rim=(0, 4),
                      details=[line([(x + 24, base - 44), (x + 24, base)], RUST[1], INNER_W),
                               line([(x + 52, base - 44), (x + 52, base)], RUST[1], INNER_W)]) + \
            shaded(defs, ellipse(x + 74, base - 22, 10, 22), M(RUST), rim=(2, 0))
    return shaded(defs, rrect(x, base - 80, 52, 80, 6), M(RUST), rim=(4, 0), light=[rrect(x + 6, base - 74, 5, 66, 2)],
                  details=[line([(x, base - 54), (x + 52, base - 54)], RUST[1], INNER_W),
                           line([(x, base - 26), (x + 52, base - 26)], RUST[1], INNER_W)])


def near(defs):
    w, h = STRIP_W, NEAR_H
    ground = 168
    out = [path(ridge(w, ground - 22, h, [(5, 8, 0.9), (13, 4, 0.1), (2, 6, 2.2)]), DIRT[0], INK, 2.5)]
    pieces = [
        (60, 240, lambda x: sandbags(defs, x, ground, 5, 3)),
        (360, 90, lambda x: slab(defs, x, ground, 90, 58, 14)),
        (500, 60, lambda x: tyre(defs, x, ground)),
        (600, 200, lambda x: fence(x, ground, 200)),
        (860, 60, lambda x: rust_drum(defs, x, ground, False)),
        (930, 90, lambda x: rust_drum(defs, x, ground, True)),
        (1080, 140, lambda x: slab(defs, x, ground, 140, 84, -10)),
        (1250, 200, lambda x: sandbags(defs, x, ground, 4, 2)),
        (1470, 200, lambda x: fence(x, ground, 200)),
        (1700, 60, lambda x: tyre(defs, x, ground) + tyre(defs, x + 26, ground - 24)),
        (1800, 110, lambda x: slab(defs, x, ground, 110, 64, 20)),
        (1940, 52, lambda x: rust_drum(defs, x, ground, False)),
    ]
    for x, span, draw in pieces:
        out.append(tiled(w, x, span, draw))
    top = ridge(w, ground, h, [(6, 3, 0.3), (15, 2, 1.1)])
    out.append(shaded(defs, top, M(SAND), shade=[rrect(0, ground + 70, w, h, 0)], light=[rrect(0, ground - 6, w, 12, 0)], width=2.5,
                      details=pebbles(w, ground + 20, h, 140, 21)))
    return "".join(out)


def pebbles(w, y0, y1, count, seed):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(y0, y1)
        r = rnd.uniform(2, 6)
        tone = rnd.choice((SAND[1], DIRT[0], SAND[2]))
        out.append(tiled(w, x, r * 2, lambda cx: path(ellipse(cx, y, r * 1.4, r), tone)))
    return out


# ---- floor: the street the level is played on ------------------------------------------------------
#
# Seen from low down: the far kerb and a line of rubble on the pavement behind it at the top,
# then the road the characters walk on, sand blown over it, and a sandy verge nearest to us.
# Things get larger and darker towards the bottom, hazier towards the kerb.

KERB_FACE = 26       # the kerb's top face and front face together, px
STONE_W = FLOOR_PERIOD // 16  # a whole number of kerb stones to the period
ROAD = M(CONCRETE)
ROAD_DARK = "#6f665b"  # oil stains, patches, crack shadows: the road's shade one step down
VERGE_Y = 440        # where the road's near edge crumbles into sand, px


def wrap(x, span, draw):
    return tiled(FLOOR_PERIOD, x, span, draw, FLOOR_BLEED)


def across(y, h):
    """A band the floor's full width, bleed included."""
    return rrect(-FLOOR_BLEED, y, FLOOR_PERIOD + 2 * FLOOR_BLEED, h, 0)


def kerb_stone(defs, x, top, broken, rnd):
    bottom = top + KERB_FACE
    x0, x1 = x + 1.5, x + STONE_W - 1.5
    if broken:
        notch = rnd.uniform(0.3, 0.6)
        mid = x0 + (x1 - x0) * notch
        outline = [(x0, bottom), (x0, top + 2), (mid - 26, top + 1), (mid - 14, top + 9), (mid - 6, top + 6), (mid + 4, top + 16),
                   (mid + 14, top + 10), (mid + 26, top + 3), (x1, top + 1), (x1, bottom)]
    else:
        tilt = rnd.uniform(-1.5, 1.5)
        outline = [(x0, bottom), (x0, top + 1 + tilt), (x0 + 4, top), (x1 - 4, top - tilt * 0.5), (x1, top + 2), (x1, bottom)]
    d = poly(outline)
    face = rrect(x - 4, top + 9, STONE_W + 8, KERB_FACE, 0)
    chips = [path(ellipse(x + rnd.uniform(16, STONE_W - 16), top + rnd.uniform(13, 22), rnd.uniform(2, 4), rnd.uniform(1.2, 2)),
                  CONCRETE[1]) for _ in range(3)]
    edge = line([(x0 + 2, top + 9), (x1 - 2, top + 9)], CONCRETE[1], INNER_W)
    return shaded(defs, d, Material(CONCRETE[0], CONCRETE[1], CONCRETE[2]), shade=[rrect(x + STONE_W - 14, top, 20, KERB_FACE + 4, 0)],
                  light=[rrect(x - 4, top - 4, STONE_W + 8, 12, 0)], details=[path(face, CONCRETE[0])] + chips + [edge],
                  width=2.5)


def rubble_chunk(defs, x, base, size, rnd, mat):
    pts = []
    n = 6
    for i in range(n):
        a = math.pi + math.pi * i / (n - 1)
        r = size * rnd.uniform(0.7, 1.05)
        pts.append((x + math.cos(a) * r * 1.3, base + math.sin(a) * r * 0.9))
    pts.append((x + size * 1.2, base + 2))
    pts.append((x - size * 1.2, base + 2))
    return shaded(defs, poly(pts[:-2] + [pts[-2], pts[-1]]), mat, rim=(size * 0.25, size * 0.2),
                  light=[rrect(x - size, base - size * 0.9, size * 0.7, size * 0.3, 2)], width=2.5)


def brick(defs, x, base, rnd):
    a = rnd.uniform(-25, 25)
    body = rrect(-13, -14, 26, 12, 2)
    return (f'<g transform="translate({num(x)},{num(base)}) rotate({num(a)})">' +
            shaded(defs, body, M(RUST), rim=(2, 2), light=[rrect(-11, -13, 10, 3, 1)], width=INNER_W + 0.5) + "</g>")


def bollard(defs, x, base, bent):
    a = 14 if bent else 0
    post = rrect(-7, -34, 14, 34, 4)
    bands = [rrect(-8, -28, 16, 5, 1), rrect(-8, -18, 16, 5, 1)]
    return (f'<g transform="translate({num(x)},{num(base)}) rotate({num(a)})">' +
            shaded(defs, post, M(HOOP), rim=(3, 0), light=[rrect(-5, -31, 3, 26, 1.5)],
                   details=[path(b, HAZARD[0]) for b in bands], width=2.5) + "</g>")


def pavement_rubble(defs, w, top, rnd):
    """The pavement behind the far kerb: heaps of broken concrete and brick with gaps between,
    so the ruins behind show through and read as standing beyond the street."""
    out = []
    for cx in range(90, w, 330):
        cx += rnd.uniform(-50, 50)
        heap = []
        for k in range(rnd.randint(3, 5)):
            size = rnd.uniform(9, 19)
            mat = M(CONCRETE) if rnd.random() < 0.6 else M(RUIN)
            heap.append((cx + rnd.uniform(-70, 70), size, mat))
        heap.sort(key=lambda h: -h[1])
        for hx, size, mat in heap:
            out.append(wrap(hx, size * 1.4, lambda x: rubble_chunk(defs, x, top + 3, size, random.Random(int(hx)), mat)))
        for _ in range(2):
            bx = cx + rnd.uniform(-80, 80)
            out.append(wrap(bx, 20, lambda x: brick(defs, x, top + 4, random.Random(int(bx)))))
    for bx, bent in ((560, False), (1210, True), (1720, False)):
        out.append(wrap(bx, 20, lambda x: bollard(defs, x, top + 4, bent)))
    return "".join(out)


def crack(x, y, rnd, length):
    pts = [(x, y)]
    branches = []
    for _ in range(int(length // 14)):
        x, y = x + rnd.uniform(8, 16), y + rnd.uniform(-5, 5)
        pts.append((x, y))
        if rnd.random() < 0.25:
            branches.append([(x, y), (x + rnd.uniform(6, 14), y + rnd.uniform(-9, 9)), (x + rnd.uniform(14, 24), y + rnd.uniform(-12, 12))])
    out = [line(pts, ROAD_DARK, 2.2)] + [line(b, ROAD_DARK, 1.5) for b in branches]
    out.append(line([(px + 1, py + 1.5) for px, py in pts], CONCRETE[2], 1, extra=' opacity="0.6"'))
    return "".join(out)


def sand_patch(defs, x, y, rx, ry, rnd):
    n = 9
    pts = [(x + math.cos(2 * math.pi * i / n) * rx * rnd.uniform(0.7, 1.1), y + math.sin(2 * math.pi * i / n) * ry * rnd.uniform(0.7, 1.1))
           for i in range(n)]
    return shaded(defs, blob(pts, 0.9), M(SAND), shade=[ellipse(x + rx * 0.35, y + ry * 0.6, rx, ry * 0.6)],
                  light=[ellipse(x - rx * 0.3, y - ry * 0.55, rx * 0.55, ry * 0.25)], width=1.5, ink=SAND[1])


def pothole(defs, x, y, rx, ry):
    rim = ellipse(x, y, rx + 5, ry + 3)
    hole = ellipse(x, y + 1, rx, ry)
    return (path(rim, CONCRETE[2], ROAD_DARK, INNER_W) + path(hole, ROAD_DARK, INK, 2) +
            path(ellipse(x + rx * 0.2, y + ry * 0.45, rx * 0.7, ry * 0.45), SAND[1]))


def lane_dash(x, y, length):
    return path(poly([(x, y), (x + length, y), (x + length - 6, y + 9), (x - 6, y + 9)]), SANDBAG[2], extra=' opacity="0.75"')


def stones(w, y0, y1, count, seed, grow):
    """Pebbles that grow towards the viewer: radius from grow[0] at y0 to grow[1] at y1."""
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(y0, y1)
        r = grow[0] + (grow[1] - grow[0]) * (y - y0) / (y1 - y0)
        r *= rnd.uniform(0.6, 1.2)
        tone = rnd.choice((CONCRETE, SAND, DIRT))
        out.append(wrap(x, r * 2, lambda cx: path(ellipse(cx, y, r * 1.4, r), tone[1], INK if r > 4 else tone[1], 1.2) +
                         path(ellipse(cx - r * 0.3, y - r * 0.35, r * 0.7, r * 0.4), tone[0])))
    return "".join(out)


def floor(defs):
    w, h = FLOOR_PERIOD, FLOOR_H
    rnd = random.Random(31)
    kerb_bottom = KERB_Y + KERB_FACE
    out = [path(across(kerb_bottom - 4, h - kerb_bottom + 4), ROAD.base)]
    for _ in range(10):
        x, y = rnd.uniform(0, w), rnd.uniform(kerb_bottom + 40, VERGE_Y - 30)
        rx, ry = rnd.uniform(60, 160), rnd.uniform(12, 30)
        out.append(wrap(x, rx, lambda cx: path(ellipse(cx, y, rx, ry), ROAD.shade, extra=' opacity="0.35"')))
    for x in range(0, w, w // 8):
        out.append(wrap(x, 60, lambda cx: line([(cx, kerb_bottom), (cx - 50, VERGE_Y)], ROAD.shade, 2.5)))
    for x in range(60, w, w // 8):
        out.append(wrap(x, 140, lambda cx: lane_dash(cx, 228, 130)))
    for _ in range(9):
        x, y = rnd.uniform(0, w), rnd.uniform(kerb_bottom + 30, VERGE_Y - 20)
        length = rnd.uniform(60, 160)
        out.append(wrap(x, length + 30, lambda cx: crack(cx, y, random.Random(int(x)), length)))
    for x, y, rx, ry in ((430, 300, 38, 9), (1330, 180, 28, 7), (1900, 360, 44, 11)):
        out.append(wrap(x, rx + 6, lambda cx: pothole(defs, cx, y, rx, ry)))
    for _ in range(8):
        x, y = rnd.uniform(0, w), rnd.uniform(kerb_bottom + 60, VERGE_Y - 40)
        rx, ry = rnd.uniform(50, 130), rnd.uniform(8, 18)
        out.append(wrap(x, rx * 1.2, lambda cx: sand_patch(defs, cx, y, rx, ry, random.Random(int(x)))))
    out.append(stones(w, kerb_bottom + 20, VERGE_Y, 160, 41, (1.5, 4)))
    drift = ridge(w, kerb_bottom + 12, kerb_bottom - 8, [(9, 7, 0.4), (23, 4, 1.9), (4, 5, 0.8)])
    out.append(path(drift, SAND[0], SAND[1], 1.5))
    out.append(path(across(kerb_bottom - 2, 8), ROAD_DARK, extra=' opacity="0.5"'))
    verge = ridge(w, VERGE_Y, h + 10, [(7, 12, 0.7), (17, 6, 2.3), (3, 10, 1.4)])
    out.append(shaded(defs, verge, M(SAND), shade=[across(VERGE_Y + 150, h)], light=[across(VERGE_Y - 30, 36)],
                      width=2.5, ink=SAND[1], details=[stones(w, VERGE_Y + 20, h, 170, 43, (3, 8))]))
    out.append(pavement_rubble(defs, w, KERB_Y, rnd))
    stones_per_period = w // STONE_W
    for i in range(-1, stones_per_period + 1):
        k = i % stones_per_period
        out.append(kerb_stone(defs, i * STONE_W, KERB_Y, k in (3, 9, 13), random.Random(100 + k)))
    return f'<g transform="translate({FLOOR_BLEED},0)">' + "".join(out) + "</g>"

