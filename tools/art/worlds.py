"""The parallax strips of worlds 2 and 3, the same sizes and tiling as the street's: the
industrial zone (a smog sky over stacks and cooling towers, sheds, tanks and pipe bridges,
a yard of pipe racks and drums) and the harbour at dusk (the sea and ships under a low sun,
container stacks and gantry cranes, the quay with its bollards and crates).

The far layers stay pale and low in contrast so the street in front reads first; the near
band carries the ink outline like the street's.
"""
import math
import random

import backgrounds as bg
from palette import (ASPHALT, BOX_BLUE, BOX_GREEN, BOX_ORANGE, BOX_RED, BRICK, COAST, CONCRETE, CRANE_RED, DUSK_CLOUD,
                     DUSK_LOW, DUSK_MID, DUSK_TOP, GEAR, HAZARD, HOOP, HULL, INK, INNER_W, PIPE, PLANT, PLANT_FAR,
                     QUAY, RUST, SEA, SMOG, SMOG_LOW, SMOG_MID, SMOG_TOP, WHITE, WOOD)
from svgkit import Material, circle, ellipse, line, linear_gradient, mix, path, poly, puffs, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731
W = bg.STRIP_W


def faded(mat, towards, share):
    """A material washed towards the sky's colour: distance."""
    return Material(mix(mat[0], towards, share), mix(mat[1], towards, share), mix(mat[2], towards, share))


def strip(draws):
    """Each (x, span, draw) placed so it runs on across the strip's edges."""
    return "".join(bg.tiled(W, x, span, draw) for x, span, draw in draws)


# ---- world 2: the industrial zone ----------------------------------------------------------------

def plume(x, top, s, tone, opacity):
    circles = [(x + k * 22 * s + math.sin(k) * 8, top - k * 34 * s, (16 + k * 7) * s) for k in range(6)]
    return puffs(circles, tone, width=2, opacity=opacity, ink=tone.shade, light=False)


def stack(defs, x, base, w, h, mat, ink, bands=True):
    body = poly([(x - w * 0.5, base), (x - w * 0.36, base - h), (x + w * 0.36, base - h), (x + w * 0.5, base)])
    rings = [path(rrect(x - w, base - h + 8 + k * 18, 2 * w, 8, 0), WHITE[1] if k % 2 else CRANE_RED[0]) for k in range(3)] if bands else []
    return shaded(defs, body, mat, shade=[rrect(x + w * 0.12, base - h - 4, w, h + 8, 0)], details=rings, width=2.5, ink=ink)


def cooling_tower(defs, x, base, w, h, mat, ink):
    waist = w * 0.34
    body = poly([(x - w * 0.5, base), (x - waist, base - h * 0.62), (x - w * 0.38, base - h), (x + w * 0.38, base - h),
                 (x + waist, base - h * 0.62), (x + w * 0.5, base)])
    return shaded(defs, body, mat, shade=[rrect(x + w * 0.1, base - h, w, h, 0)], width=2.5, ink=ink)


def sawtooth_roofs(x, base, teeth, tw, th, fill, ink):
    pts = [(x, base)]
    for k in range(teeth):
        pts += [(x + k * tw, base - th * 0.55), (x + k * tw + tw * 0.8, base - th), (x + k * tw + tw * 0.8, base - th * 0.55)]
    pts += [(x + teeth * tw, base - th * 0.55), (x + teeth * tw, base)]
    return path(poly(pts), fill, ink, 2.5)


def factory_far(defs):
    h = bg.FAR_H
    sky = linear_gradient(defs, "smog", [(0, SMOG_TOP), (0.6, SMOG_MID), (1, SMOG_LOW)])
    out = [f'<rect width="{W}" height="{h}" fill="{sky}"/>',
           path(circle(560, 330, 130), "#f1e7c4", extra=' opacity="0.25"'), path(circle(560, 330, 62), "#efe4bd", "#ddd0a4", 2.5)]
    for y, op in ((250, 0.35), (470, 0.45)):
        out.append(path(ellipse(W / 2, y, W * 0.7, 36), SMOG[2], extra=f' opacity="{op}"'))
    far = faded(PLANT_FAR, SMOG_MID, 0.25)
    base = h - 150
    draws = [(x, 90, lambda cx, s=s: cooling_tower(defs, cx, base + 10, 150 * s, 230 * s, far, far.shade))
             for x, s in ((300, 1.0), (470, 0.8), (1500, 1.1))]
    draws += [(x, 30, lambda cx, sh=sh: stack(defs, cx, base, 28, sh, far, far.shade, False))
              for x, sh in ((760, 300), (820, 240), (1150, 330), (1780, 270), (1960, 220))]
    draws += [(x, 70, lambda cx, sh=sh: plume(cx, base - sh - 10, 1.2, M(SMOG), 0.7))
              for x, sh in ((760, 300), (1150, 330), (1780, 270))]
    out.append(strip(draws))
    for x, teeth in ((0, 9), (640, 6), (1240, 10)):
        out.append(bg.tiled(W, x, teeth * 48, lambda cx, t=teeth: sawtooth_roofs(cx, base + 30, t, 48, 60, far.base, far.shade)))
    out.append(path(bg.ridge(W, base + 20, h, [(4, 4, 0.3), (9, 2, 1.4)]), far.shade, far.shade, 2.5))
    out.append(path(bg.ridge(W, h - 95, h, [(3, 6, 1.0), (8, 3, 0.2)]), mix(PLANT_FAR[1], SMOG_LOW, 0.3), PLANT_FAR[1], 2.5))
    return "".join(out)


def shed(defs, x, base, sw, sh, mat, ink, rnd):
    top = base - sh
    body = rrect(x, top, sw, sh, 0)
    ribs = [line([(x + k, top + 4), (x + k, base)], mat.shade, 1.5) for k in range(12, int(sw), 16)]
    wins = [path(rrect(x + 14 + k * 34, top + 18, 24, 14, 1), "#e9c46a" if rnd.random() < 0.3 else "#43454a")
            for k in range(int((sw - 20) // 34))]
    door = path(rrect(x + sw * 0.6, base - sh * 0.55, sw * 0.26, sh * 0.55, 0), mat.shade, ink, 2)
    return (shaded(defs, body, mat, shade=[rrect(x + sw * 0.8, top, sw, sh, 0)], details=ribs + wins + [door], width=2.5, ink=ink) +
            sawtooth_roofs(x - 4, top + 2, max(1, int(sw // 40)), sw / max(1, int(sw // 40)) + 8 / max(1, int(sw // 40)), 34,
                           mat.shade, ink))


def tank(defs, x, base, r, th, mat, ink):
    body = rrect(x - r, base - th, 2 * r, th, 0)
    dome = ellipse(x, base - th, r, r * 0.3)
    ladder = line([(x - r * 0.5, base), (x - r * 0.5, base - th)], ink, 1.5)
    return (shaded(defs, body, mat, shade=[rrect(x + r * 0.3, base - th, r, th, 0)],
                   details=[line([(x - r, base - th * 0.5), (x + r, base - th * 0.5)], mat.shade, 2), ladder], width=2.5, ink=ink) +
            shaded(defs, dome, mat, rim=(0, -3), width=2.5, ink=ink))


def pipe_bridge(x0, x1, y, ink):
    pipes = "".join(line([(x0, y + k * 12), (x1, y + k * 12)], ink, 10) + line([(x0, y + k * 12), (x1, y + k * 12)], PIPE[0], 6)
                    for k in range(2))
    legs = "".join(line([(x, y + 16), (x, y + 160)], ink, 4) for x in range(int(x0) + 20, int(x1), 120))
    return legs + pipes


def factory_mid(defs):
    h = bg.MID_H
    rnd = random.Random(12)
    back = faded(PLANT, SMOG_MID, 0.45)
    back_ink, ink = back.shade, "#3a3c40"
    stacks = ((180, 300), (1020, 340), (1640, 280))
    out = [strip([(x, 40, lambda cx, sh=sh: stack(defs, cx, h - 60, 40, sh, faded(BRICK, SMOG_MID, 0.35), back_ink))
                  for x, sh in stacks])]
    out.append(strip([(x, 80, lambda cx, sh=sh: plume(cx, h - 60 - sh - 6, 0.9, M(SMOG), 0.8)) for x, sh in stacks]))
    out.append(strip([(x, r, lambda cx, r=r, th=th: tank(defs, cx, h - 40, r, th, back, back_ink))
                      for x, r, th in ((420, 70, 180), (560, 55, 140), (1300, 80, 200))]))
    out.append(bg.crane(1820, h - 50, back_ink))
    for k, x in enumerate(range(-20, W, 260)):
        sw, sh = rnd.uniform(200, 250), rnd.uniform(120, 210)
        mat = M(PLANT) if k % 3 else faded(BRICK, PLANT[0], 0.35)
        out.append(bg.tiled(W, x, sw, lambda cx, sw=sw, sh=sh, mat=mat: shed(defs, cx, h - 30, sw, sh, mat, ink, random.Random(int(cx) % W))))
    out.append(bg.tiled(W, 700, 520, lambda cx: pipe_bridge(cx - 260, cx + 260, h - 250, ink)))
    out.append(path(bg.ridge(W, h - 42, h, [(4, 4, 0.5), (11, 2, 1.7)]), ASPHALT[1], ink, 2.5))
    return "".join(out)


def pipe_rack(defs, x, base, span):
    posts = "".join(path(rrect(x + k * span / 2 - 5, base - 110, 10, 110, 0), HOOP[1], INK, 2) for k in range(3))
    pipes = []
    for k, (y, r, mat) in enumerate(((base - 104, 9, PIPE), (base - 84, 7, RUST), (base - 66, 11, PIPE))):
        pipes.append(shaded(defs, rrect(x - 10, y - r, span + 20, 2 * r, r), M(mat), shade=[rrect(x - 10, y + r * 0.2, span + 20, r, 0)],
                            light=[rrect(x - 10, y - r * 0.7, span + 20, 2, 0)]))
    valve = path(circle(x + span * 0.72, base - 66, 14), "none", CRANE_RED[0], 4) + path(circle(x + span * 0.72, base - 66, 4), INK)
    return posts + "".join(pipes) + valve


def gas_drum(defs, x, base, mat):
    body = rrect(x, base - 76, 50, 76, 5)
    return shaded(defs, body, mat, rim=(4, 0), light=[rrect(x + 6, base - 70, 5, 62, 2)],
                  details=[line([(x, base - 52), (x + 50, base - 52)], mat.shade, INNER_W),
                           line([(x, base - 24), (x + 50, base - 24)], mat.shade, INNER_W),
                           path(rrect(x + 12, base - 46, 26, 16, 2), HAZARD[0], INK, 1.5)])


def girders(defs, x, base, n):
    out = []
    for k in range(n):
        y = base - 14 - k * 15
        out.append(shaded(defs, rrect(x + k * 8, y, 170 - k * 16, 14, 1), M(RUST), shade=[rrect(x, y + 9, 200, 6, 0)],
                          details=[line([(x + k * 8, y + 7), (x + 170 - k * 8, y + 7)], RUST[1], INNER_W)], width=2.5))
    return "".join(out)


def pallets(defs, x, base, n):
    out = []
    for k in range(n):
        y = base - 14 - k * 14
        out.append(shaded(defs, rrect(x, y, 96, 12, 1), M(WOOD), rim=(0, 2),
                          details=[line([(x + d, y), (x + d, y + 12)], WOOD[1], INNER_W) for d in (24, 48, 72)], width=2.5))
    return "".join(out)


def hazard_barrier(defs, x, base, span):
    bar = rrect(x, base - 56, span, 16, 3)
    stripes = [path(poly([(x + k, base - 56), (x + k + 14, base - 56), (x + k + 2, base - 40), (x - 12 + k, base - 40)]), INK)
               for k in range(8, int(span), 28)]
    legs = line([(x + 10, base), (x + 16, base - 42)], INK, 5) + line([(x + span - 10, base), (x + span - 16, base - 42)], INK, 5)
    return legs + shaded(defs, bar, M(HAZARD), details=stripes, width=2.5)


def factory_near(defs):
    h = bg.NEAR_H
    ground = 168
    out = [path(bg.ridge(W, ground - 18, h, [(5, 5, 0.9), (13, 3, 0.1)]), ASPHALT[0], INK, 2.5)]
    out.append(strip([
        (40, 320, lambda x: pipe_rack(defs, x, ground, 300)),
        (420, 60, lambda x: gas_drum(defs, x, ground, M(PIPE))),
        (476, 60, lambda x: gas_drum(defs, x, ground, M(RUST))),
        (600, 200, lambda x: girders(defs, x, ground, 3)),
        (860, 200, lambda x: bg.fence(x, ground, 200)),
        (1120, 110, lambda x: pallets(defs, x, ground, 4)),
        (1260, 150, lambda x: hazard_barrier(defs, x, ground, 140)),
        (1450, 320, lambda x: pipe_rack(defs, x, ground, 260)),
        (1780, 60, lambda x: bg.rust_drum(defs, x, ground, True)),
        (1900, 60, lambda x: gas_drum(defs, x, ground, M(PIPE))),
    ]))
    top = bg.ridge(W, ground, h, [(6, 2, 0.3), (15, 1.5, 1.1)])
    out.append(shaded(defs, top, M(ASPHALT), shade=[rrect(0, ground + 70, W, h, 0)], light=[rrect(0, ground - 6, W, 10, 0)],
                      width=2.5, details=[bg.tiled(W, x, 60, lambda cx: line([(cx, ground + 28), (cx + 60, ground + 28)], HAZARD[1], 5))
                                          for x in range(40, W, 180)]))
    return "".join(out)


# ---- world 3: the harbour at dusk ----------------------------------------------------------------

def ship(defs, x, sea, length, mat, ink, boxes=True):
    hull = poly([(x - length * 0.5, sea - 40), (x + length * 0.44, sea - 40), (x + length * 0.5, sea - 62),
                 (x + length * 0.52, sea - 62), (x + length * 0.46, sea), (x - length * 0.46, sea)])
    bridge = rrect(x - length * 0.42, sea - 110, length * 0.14, 72, 2)
    funnel = rrect(x - length * 0.38, sea - 138, length * 0.05, 30, 2)
    out = [path(bridge, mat.light, ink, 2), path(funnel, CRANE_RED[1], ink, 2)]
    if boxes:
        for k in range(int(length * 0.6 // 34)):
            for j in range(2):
                tone = (BOX_RED, BOX_BLUE, BOX_GREEN, BOX_ORANGE)[(k * 3 + j) % 4]
                out.append(path(rrect(x - length * 0.24 + k * 34, sea - 62 - j * 22, 32, 22, 0), faded(tone, DUSK_MID, 0.35).base, ink, 1.5))
    out.append(shaded(defs, hull, mat, shade=[rrect(x - length, sea - 16, 2 * length, 20, 0)], width=2, ink=ink))
    return "".join(out)


def harbour_far(defs):
    h = bg.FAR_H
    horizon = h - 230
    sky = linear_gradient(defs, "dusk", [(0, DUSK_TOP), (0.55, DUSK_MID), (1, DUSK_LOW)], y2=horizon / h)
    out = [f'<rect width="{W}" height="{h}" fill="{sky}"/>']
    out.append(path(circle(1380, horizon - 20, 170), "#ffd39a", extra=' opacity="0.22"'))
    out.append(path(circle(1380, horizon - 20, 92), "#ffc27a", "#f39a58", 2.5))
    for x, y, s in ((200, 200, 1.1), (700, 120, 0.8), (1050, 260, 1.3), (1700, 170, 1.0), (1980, 320, 0.7)):
        out.append(bg.tiled(W, x, 150 * s, lambda cx, y=y, s=s: bg.cloud(cx, y, s, random.Random(int(cx) % W)).replace(
            bg.CLOUD[0], DUSK_CLOUD[0]).replace(bg.CLOUD[1], DUSK_CLOUD[1]).replace(bg.CLOUD[2], DUSK_CLOUD[2])))
    coast = faded(COAST, DUSK_MID, 0.2)
    out.append(path(bg.ridge(W, horizon - 34, horizon + 2, [(2, 16, 0.7), (5, 10, 2.1), (11, 4, 0.4)]), coast.base, coast.shade, 2.5))
    out.append(path(rrect(-4, horizon, W + 8, h - horizon + 4, 0), SEA[0]))
    glitter = [(1380 + math.sin(k * 1.7) * (40 + k * 12), horizon + 14 + k * 16, 60 + k * 9) for k in range(12)]
    out += [path(rrect(cx - ln / 2, y, ln, 4, 2), DUSK_LOW, extra=' opacity="0.55"') for cx, y, ln in glitter]
    rnd = random.Random(3)
    for _ in range(26):
        x, y = rnd.uniform(0, W), rnd.uniform(horizon + 20, h - 20)
        ln = rnd.uniform(30, 90)
        out.append(bg.tiled(W, x, ln, lambda cx, y=y, ln=ln: path(rrect(cx, y, ln, 3, 1.5), SEA[2], extra=' opacity="0.5"')))
    far_hull = faded(HULL, DUSK_MID, 0.35)
    out.append(strip([(x, ln * 0.55, lambda cx, ln=ln: ship(defs, cx, horizon + 6, ln, far_hull, far_hull.shade))
                      for x, ln in ((420, 300), (1800, 220))]))
    return "".join(out)


def container(defs, x, base, tone, cw=110, ch=46, ink=INK, width=2.5):
    body = rrect(x, base - ch, cw, ch, 1)
    ribs = [line([(x + k, base - ch + 3), (x + k, base - 3)], tone.shade, 1.5) for k in range(10, int(cw) - 4, 10)]
    return shaded(defs, body, tone, shade=[rrect(x, base - 8, cw, 8, 0)], light=[rrect(x, base - ch, cw, 4, 0)],
                  details=ribs, width=width, ink=ink)


def container_stack(defs, x, base, cols, rows, seed, fade, ink):
    rnd = random.Random(seed)
    out = []
    for c in range(cols):
        for r in range(rnd.randint(max(1, rows - 2), rows)):
            tone = faded(rnd.choice((BOX_RED, BOX_BLUE, BOX_GREEN, BOX_ORANGE)), DUSK_MID, fade)
            out.append(container(defs, x + c * 112, base - r * 46, tone, ink=ink, width=2))
    return "".join(out)


def gantry(x, base, ink, mat, scale=1.0):
    s = scale
    legs = "".join(line([(x + dx * s, base), (x + dx * s, base - 330 * s)], ink, 14 * s) +
                   line([(x + dx * s, base), (x + dx * s, base - 330 * s)], mat.base, 9 * s) for dx in (-70, 70))
    beam = [(x - 90 * s, base - 330 * s), (x + 90 * s, base - 330 * s)]
    boom = [(x - 330 * s, base - 300 * s), (x + 200 * s, base - 300 * s)]
    out = [legs, line(beam, ink, 18 * s), line(beam, mat.base, 12 * s), line(boom, ink, 14 * s), line(boom, mat.shade, 8 * s)]
    out.append(line([(x - 70 * s, base - 180 * s), (x + 70 * s, base - 180 * s)], ink, 10 * s))
    out.append(line([(x, base - 420 * s), (x - 320 * s, base - 302 * s)], ink, 3 * s) + line([(x, base - 420 * s), (x + 190 * s, base - 302 * s)], ink, 3 * s))
    out.append(line([(x, base - 330 * s), (x, base - 420 * s)], ink, 8 * s))
    out.append(path(rrect(x - 40 * s, base - 318 * s, 40 * s, 26 * s, 3 * s), mat.light, ink, 2))
    out.append(line([(x - 240 * s, base - 300 * s), (x - 240 * s, base - 200 * s)], ink, 2) +
               path(rrect(x - 262 * s, base - 204 * s, 44 * s, 10 * s, 2), mat.shade, ink, 1.5))
    return "".join(out)


def harbour_mid(defs):
    h = bg.MID_H
    back_ink, ink = "#4a3f5c", "#2e2a3a"
    crane = faded(CRANE_RED, DUSK_MID, 0.3)
    out = [strip([(x, 340, lambda cx: gantry(cx, h - 40, back_ink, crane, 1.05)) for x in (360, 1400)])]
    out.append(bg.tiled(W, 880, 330, lambda cx: ship(defs, cx, h - 30, 620, faded(HULL, DUSK_MID, 0.15), back_ink)))
    out.append(strip([(x, cols * 112, lambda cx, cols=cols, rows=rows, x=x: container_stack(defs, cx, h - 30, cols, rows, x, 0.15, ink))
                      for x, cols, rows in ((40, 3, 4), (1230, 4, 3), (1760, 2, 5))]))
    out.append(path(bg.ridge(W, h - 34, h, [(4, 2, 0.5), (11, 1, 1.7)]), QUAY[1], ink, 2.5))
    return "".join(out)


def mooring_bollard(defs, x, base):
    post = poly([(x - 16, base), (x - 12, base - 34), (x - 20, base - 44), (x + 20, base - 44), (x + 12, base - 34), (x + 16, base)])
    return shaded(defs, post, M(GEAR), rim=(3, 0), light=[rrect(x - 14, base - 42, 6, 30, 2)], width=2.5)


def rope_coil(defs, x, base):
    rings = "".join(path(ellipse(x, base - 10 - k * 7, 30 - k * 4, 9), "#c9a46a", INK, 2) for k in range(3))
    return rings + path(ellipse(x, base - 28, 10, 3), "#8a6a3e")


def crate(defs, x, base, size):
    body = rrect(x, base - size, size, size, 2)
    slats = [line([(x + 4, base - size + 4), (x + size - 4, base - 4)], WOOD[1], 3),
             line([(x, base - size * 0.5), (x + size, base - size * 0.5)], WOOD[1], INNER_W)]
    return shaded(defs, body, M(WOOD), rim=(3, 3), light=[rrect(x + 4, base - size + 4, size - 8, 4, 1)], details=slats, width=2.5)


def lamp(x, base):
    return (line([(x, base), (x, base - 150), (x + 26, base - 160)], INK, 6) + line([(x, base), (x, base - 150), (x + 26, base - 160)], HOOP[0], 3) +
            path(ellipse(x + 30, base - 158, 12, 6), "#ffd98a", INK, 2) + path(circle(x + 30, base - 150, 22), "#ffd98a", extra=' opacity="0.3"'))


def harbour_near(defs):
    h = bg.NEAR_H
    ground = 168
    out = [path(bg.ridge(W, ground - 16, h, [(5, 4, 0.9), (13, 2, 0.1)]), QUAY[1], INK, 2.5)]
    out.append(strip([
        (30, 240, lambda x: container(defs, x, ground, M(BOX_BLUE), 230, 100) + container(defs, x + 20, ground - 100, M(BOX_RED), 190, 60)),
        (330, 40, lambda x: mooring_bollard(defs, x, ground)),
        (420, 60, lambda x: rope_coil(defs, x, ground)),
        (540, 150, lambda x: crate(defs, x, ground, 70) + crate(defs, x + 72, ground, 56) + crate(defs, x + 30, ground - 70, 50)),
        (760, 40, lambda x: lamp(x, ground)),
        (880, 200, lambda x: bg.fence(x, ground, 200)),
        (1140, 240, lambda x: container(defs, x, ground, M(BOX_GREEN), 230, 100)),
        (1420, 110, lambda x: pallets(defs, x, ground, 3)),
        (1570, 40, lambda x: mooring_bollard(defs, x, ground)),
        (1680, 40, lambda x: lamp(x, ground)),
        (1800, 180, lambda x: container(defs, x, ground, M(BOX_ORANGE), 170, 80)),
    ]))
    top = bg.ridge(W, ground, h, [(6, 2, 0.3), (15, 1, 1.1)])
    edge = [bg.tiled(W, x, 60, lambda cx: path(rrect(cx, ground + 6, 56, 10, 2), HAZARD[0], INK, 1.5)) for x in range(20, W, 128)]
    out.append(shaded(defs, top, M(QUAY), shade=[rrect(0, ground + 70, W, h, 0)], light=[rrect(0, ground - 6, W, 10, 0)],
                      width=2.5, details=edge))
    return "".join(out)


# ---- the sheet ---------------------------------------------------------------------------------

# The strips in two columns of one sheet 4096 px wide: a second and third world's strips do
# not fit one 2048 px column under the 4096 px image limit (see sheet.ColumnSheet).
COLUMNS = ((("Far", bg.FAR_H), ("Mid", bg.MID_H), ("Near", bg.NEAR_H), ("Floor", bg.FLOOR_H), ("Factory_Near", bg.NEAR_H),
            ("Harbour_Near", bg.NEAR_H)),
           (("Factory_Far", bg.FAR_H), ("Factory_Mid", bg.MID_H), ("Harbour_Far", bg.FAR_H), ("Harbour_Mid", bg.MID_H)))


def backgrounds(sheet):
    d = sheet.defs
    bodies = {"Far": bg.far, "Mid": bg.mid, "Near": bg.near, "Floor": bg.floor,
              "Factory_Far": factory_far, "Factory_Mid": factory_mid, "Factory_Near": factory_near,
              "Harbour_Far": harbour_far, "Harbour_Mid": harbour_mid, "Harbour_Near": harbour_near}
    for column in COLUMNS:
        sheet.next_column()
        for name, h in column:
            sheet.add(name, W, h, bodies[name](d), (0.5, 0))
