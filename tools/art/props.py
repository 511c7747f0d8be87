"""Barrels, pickups and the evacuation helicopter."""
import math

from palette import (AMMO_GREEN, BARREL_RED, BARREL_WOOD, BRASS, GLASS, GOLD, HAZARD, HELI, HOOP, INK,
                     INNER_W, MED_RED, OLIVE_DARK, POLYMER, SMOKE, STEEL, STEEL_LIGHT, WHITE, FIRE, CHARCOAL)
import world_props
from svgkit import Material, blob, circle, ellipse, line, num, path, poly, rrect, shaded, star

M = lambda t: Material(*t)  # noqa: E731


# ---- barrels (pivot at the bottom centre) -----------------------------------------------------

BARREL_W, BARREL_H = 120, 130


def wood_barrel(defs, cx, base):
    w, h = 78, 100
    top = base - h
    body = blob([(cx - w * 0.42, base), (cx - w * 0.5, base - h * 0.5), (cx - w * 0.42, top + 4),
                 (cx + w * 0.42, top + 4), (cx + w * 0.5, base - h * 0.5), (cx + w * 0.42, base)], 0.55)
    staves = [line([(cx + k * 12 - k * 1.5, top + 8), (cx + k * 13.5, base - h * 0.5), (cx + k * 12 - k * 1.5, base - 2)],
                   BARREL_WOOD[1], INNER_W) for k in (-2, -1, 0, 1, 2)]
    hoops = []
    for y, half in ((top + 18, 0.47), (base - 18, 0.47)):
        d = rrect(cx - w * half - 1, y - 5, w * half * 2 + 2, 10, 3)
        hoops.append(shaded(defs, d, M(HOOP), shade=[rrect(cx - w, y + 1.5, 2 * w, 5, 0)],
                            light=[rrect(cx - w * 0.4, y - 4, w * 0.5, 2, 1)], width=INNER_W + 0.5))
        hoops += [path(circle(cx - w * 0.36 + i * w * 0.24, y, 1.4), STEEL_LIGHT[2]) for i in range(4)]
    lid = shaded(defs, ellipse(cx, top + 4, w * 0.42, 7), M(BARREL_WOOD), rim=(0, -2.5),
                 details=[line([(cx - 16, top + 3), (cx + 16, top + 5)], BARREL_WOOD[1], INNER_W)], width=INNER_W + 0.5)
    return shaded(defs, body, M(BARREL_WOOD), shade=[rrect(cx + w * 0.18, top - 5, w, h + 10, 0)],
                  light=[rrect(cx - w * 0.36, top + 10, 7, h - 20, 3.5)], details=staves + hoops) + lid


def wood_burst(defs, cx, base):
    """What is left of a wooden barrel: a splintered stump, staves splayed round it, the
    bottom hoop still on and a few splinters in the air."""
    stump = poly([(cx - 34, base), (cx - 37, base - 24), (cx - 28, base - 36), (cx - 20, base - 26), (cx - 10, base - 40),
                  (cx - 2, base - 28), (cx + 8, base - 38), (cx + 16, base - 25), (cx + 26, base - 34), (cx + 37, base - 22),
                  (cx + 34, base)])
    inner = poly([(cx - 30, base - 26), (cx - 22, base - 22), (cx - 10, base - 32), (cx - 2, base - 22), (cx + 8, base - 30),
                  (cx + 16, base - 20), (cx + 26, base - 27), (cx + 31, base - 20), (cx - 30, base - 18)])

    def stave(x, y, a, length):
        d = poly([(-5, 0), (-6, -length * 0.6), (-3, -length), (1, -length * 0.82), (5, -length), (6, -length * 0.5), (5, 0)])
        return (f'<g transform="translate({num(x)},{num(y)}) rotate({num(a)})">' +
                shaded(defs, d, M(BARREL_WOOD), rim=(2, 0), details=[line([(0, -4), (0, -length * 0.7)], BARREL_WOOD[1], INNER_W)]) +
                "</g>")

    def splinter(x, y, a):
        return f'<g transform="translate({num(x)},{num(y)}) rotate({num(a)})">' + \
            path(poly([(-7, -2), (7, -1), (5, 2), (-6, 2)]), BARREL_WOOD[2], INK, INNER_W) + "</g>"

    return "".join([
        stave(cx - 27, base - 2, -72, 32), stave(cx + 27, base - 2, 74, 30), stave(cx - 22, base - 8, -30, 46),
        stave(cx + 22, base - 8, 32, 42),
        shaded(defs, stump, M(BARREL_WOOD), shade=[rrect(cx + 12, base - 60, 60, 70, 0)],
               light=[rrect(cx - 30, base - 34, 6, 30, 3)],
               details=[path(inner, BARREL_WOOD[1]), line([(cx - 12, base - 18), (cx - 12, base - 2)], BARREL_WOOD[1], INNER_W),
                        line([(cx + 12, base - 18), (cx + 12, base - 2)], BARREL_WOOD[1], INNER_W)]),
        shaded(defs, rrect(cx - 37, base - 18, 74, 9, 3), M(HOOP), rim=(0, 2), width=INNER_W + 0.5),
        splinter(cx - 30, base - 70, -30), splinter(cx + 22, base - 84, 24), splinter(cx + 42, base - 56, 70),
        splinter(cx - 44, base - 46, 10),
    ])


def red_barrel(defs, cx, base):
    w, h = 74, 102
    top = base - h
    body = rrect(cx - w / 2, top + 4, w, h - 4, 8)
    ribs = []
    for y in (top + 30, base - 30):
        ribs.append(shaded(defs, rrect(cx - w / 2 - 2, y - 4, w + 4, 8, 3), M(BARREL_RED), rim=(0, 2),
                           light=[rrect(cx - w / 2, y - 3.5, w * 0.6, 2, 1)], width=INNER_W + 0.5))
    label = [shaded(defs, poly([(cx, top + 38), (cx + 17, top + 55), (cx, top + 72), (cx - 17, top + 55)]), M(HAZARD),
                    rim=(1.5, 1.5), width=INNER_W + 0.5),
             path(poly([(cx - 1, top + 45), (cx + 5, top + 53), (cx + 1, top + 54), (cx + 4, top + 64), (cx - 5, top + 54),
                        (cx - 1, top + 53), (cx - 4, top + 45)]), INK)]
    lid = shaded(defs, ellipse(cx, top + 5, w / 2, 7), M(BARREL_RED), rim=(0, -2.5), width=INNER_W + 0.5,
                 details=[path(ellipse(cx + 18, top + 5, 5, 2.2), STEEL[1])])
    return shaded(defs, body, M(BARREL_RED), shade=[rrect(cx + w * 0.2, top - 5, w, h + 10, 0)],
                  light=[rrect(cx - w * 0.38, top + 10, 7, h - 20, 3.5)], details=ribs + label) + lid


def red_burst(defs, cx, base):
    shell = poly([(cx - 34, base), (cx - 46, base - 34), (cx - 30, base - 28), (cx - 26, base - 52), (cx - 12, base - 32),
                  (cx - 2, base - 58), (cx + 8, base - 34), (cx + 22, base - 54), (cx + 26, base - 28), (cx + 46, base - 36),
                  (cx + 34, base)])
    scorch = poly([(cx - 28, base - 26), (cx - 12, base - 26), (cx - 2, base - 44), (cx + 8, base - 28), (cx + 24, base - 26),
                   (cx + 28, base - 10), (cx - 28, base - 10)])
    ember = lambda x, y, r: path(circle(x, y, r), FIRE[2], INK, INNER_W)  # noqa: E731
    smoke = "".join(path(circle(cx + dx, base - 64 - dy, r), SMOKE[0], INK, INNER_W, extra=' opacity="0.75"')
                    for dx, dy, r in ((-10, 0, 12), (6, 10, 14), (-2, 28, 10)))
    return "".join([
        smoke,
        shaded(defs, shell, M(BARREL_RED), shade=[rrect(cx + 14, base - 70, 60, 80, 0)],
               details=[path(scorch, CHARCOAL[1]), path(blob([(cx - 22, base - 22), (cx + 20, base - 22), (cx + 16, base - 12),
                                                             (cx - 18, base - 12)], 0.8), FIRE[0])]),
        shaded(defs, rrect(cx - 37, base - 14, 74, 8, 3), M(BARREL_RED), rim=(0, 2), width=INNER_W + 0.5),
        ember(cx - 40, base - 52, 2.5), ember(cx + 42, base - 60, 2), ember(cx + 4, base - 92, 2.2),
    ])


def barrels(sheet):
    d = sheet.defs
    cx, base = BARREL_W / 2, BARREL_H - 2
    for name, draw in (("Wood_Intact", wood_barrel), ("Wood_Burst", wood_burst),
                       ("Explosive_Intact", red_barrel), ("Explosive_Burst", red_burst)) + world_props.barrel_frames():
        sheet.add(name, BARREL_W, BARREL_H, draw(d, cx, base))


# ---- pickups (pivot at the centre) -------------------------------------------------------------

def coin(defs, cx, cy, r, turn=0.0):
    """The coin at a spin angle: the face narrows, the rim shows as it turns edge-on."""
    k = abs(math.cos(math.radians(turn)))
    rim = r * 0.32 * math.sin(math.radians(turn)) * (1 if math.cos(math.radians(turn)) >= 0 else -1)
    rx = max(r * k, 2.5)
    edge = shaded(defs, rrect(cx - abs(rim) - rx * 0.2, cy - r, 2 * abs(rim) + rx * 0.4, 2 * r, min(r, rx)),
                  M(GOLD), rim=(0, 0)) if abs(rim) > 1 else ""
    face_x = cx - rim
    face = shaded(defs, ellipse(face_x, cy, rx, r), M(GOLD), rim=(max(1.0, 3 * k), 3),
                  light=[ellipse(face_x - rx * 0.35, cy - r * 0.4, rx * 0.3, r * 0.25)])
    emblem = ""
    if k > 0.35:
        emblem = (path(ellipse(face_x, cy, rx * 0.66, r * 0.66), "none", GOLD[1], INNER_W) +
                  f'<g transform="translate({num(face_x)},{num(cy)}) scale({num(k)},1)">' +
                  path(star(0, 0, r * 0.42, r * 0.19), GOLD[2], INK, INNER_W / max(k, 0.5)) + "</g>")
    return edge + face + emblem


def health_pack(defs, cx, cy):
    body = rrect(cx - 32, cy - 20, 64, 44, 8)
    cross = poly([(cx - 6, cy - 12), (cx + 6, cy - 12), (cx + 6, cy - 4), (cx + 14, cy - 4), (cx + 14, cy + 8), (cx + 6, cy + 8),
                  (cx + 6, cy + 16), (cx - 6, cy + 16), (cx - 6, cy + 8), (cx - 14, cy + 8), (cx - 14, cy - 4), (cx - 6, cy - 4)])
    return "".join([
        path(rrect(cx - 12, cy - 30, 24, 14, 5), "none", INK, 9), path(rrect(cx - 12, cy - 30, 24, 14, 5), "none", MED_RED[1], 3.5),
        shaded(defs, body, M(MED_RED), rim=(3, 3), light=[rrect(cx - 27, cy - 16, 20, 4, 2)],
               details=[line([(cx - 32, cy - 8), (cx + 32, cy - 8)], MED_RED[1], INNER_W)]),
        shaded(defs, cross, M(WHITE), rim=(1.5, 1.5), width=INNER_W + 0.5),
    ])


def ammo_box(defs, cx, cy):
    bullets = "".join(
        shaded(defs, blob([(x - 4, cy - 14), (x - 4, cy - 24), (x, cy - 32), (x + 4, cy - 24), (x + 4, cy - 14)], 0.6),
               M(BRASS), rim=(1.5, 0), width=INNER_W + 0.5) for x in (cx - 18, cx - 8, cx + 2, cx + 12))
    body = rrect(cx - 34, cy - 16, 68, 40, 5)
    stencil = "".join(path(rrect(cx - 14 + i * 10, cy - 2, 6, 14, 2.5), AMMO_GREEN[2]) for i in range(3))
    return "".join([
        bullets,
        shaded(defs, body, M(AMMO_GREEN), rim=(3, 3), light=[rrect(cx - 30, cy - 13, 24, 3.5, 1.5)],
               details=[line([(cx - 34, cy - 7), (cx + 34, cy - 7)], AMMO_GREEN[1], INNER_W), stencil,
                        path(rrect(cx + 22, cy - 10, 8, 9, 2), STEEL[0], INK, INNER_W)]),
    ])


def grenade(defs, cx, cy, r=16):
    body = blob([(cx - r * 0.9, cy), (cx - r * 0.7, cy - r * 0.75), (cx, cy - r), (cx + r * 0.7, cy - r * 0.75),
                 (cx + r * 0.9, cy), (cx + r * 0.65, cy + r * 0.8), (cx, cy + r), (cx - r * 0.65, cy + r * 0.8)], 0.9)
    grid = [line([(cx - r, cy + dy), (cx + r, cy + dy)], OLIVE_DARK[1], INNER_W) for dy in (-r * 0.35, r * 0.3)]
    grid += [line([(cx + dx, cy - r), (cx + dx, cy + r)], OLIVE_DARK[1], INNER_W) for dx in (-r * 0.35, r * 0.35)]
    return "".join([
        path(circle(cx + r * 0.75, cy - r * 1.25, r * 0.32), "none", INK, 4.2),
        path(circle(cx + r * 0.75, cy - r * 1.25, r * 0.32), "none", STEEL_LIGHT[0], 1.8),
        shaded(defs, body, M(OLIVE_DARK), rim=(3, 3), light=[ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.24, r * 0.18)],
               details=grid),
        shaded(defs, rrect(cx - r * 0.4, cy - r * 1.3, r * 0.8, r * 0.5, 2), M(STEEL), rim=(1, 1), width=INNER_W + 0.5),
        shaded(defs, poly([(cx - r * 0.1, cy - r * 1.25), (cx - r * 0.8, cy - r * 1.1), (cx - r * 0.95, cy - r * 0.2),
                           (cx - r * 0.6, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.85)]), M(STEEL_LIGHT), rim=(1, 1),
               width=INNER_W + 0.5),
    ])


def pickups(sheet):
    d = sheet.defs
    sheet.add_run([(f"Coin_{i}", coin(d, 32, 32, 24, i * 30)) for i in range(6)], 64, 64, (0.5, 0.5))
    sheet.add("Health", 88, 76, health_pack(d, 44, 42), (0.5, 0.5))
    sheet.add("Ammo", 88, 76, ammo_box(d, 44, 42), (0.5, 0.5))
    sheet.add("Grenade", 56, 64, grenade(d, 26, 38, 16), (0.5, 0.5))


# ---- helicopter --------------------------------------------------------------------------------

HELI_W, HELI_H = 700, 300


def heli_body(defs, ox, base):
    """Fuselage facing right, skids resting on base, the open cargo door towards the tail."""
    y = base - 40
    hull = blob([(ox + 230, y - 10), (ox + 250, y - 80), (ox + 330, y - 120), (ox + 470, y - 124), (ox + 560, y - 110),
                 (ox + 610, y - 76), (ox + 622, y - 36), (ox + 600, y - 6), (ox + 520, y + 6), (ox + 300, y + 6)], 0.8)
    boom = poly([(ox + 270, y - 96), (ox + 60, y - 104), (ox + 40, y - 92), (ox + 60, y - 80), (ox + 270, y - 56)])
    fin = blob([(ox + 86, y - 100), (ox + 40, y - 176), (ox + 24, y - 178), (ox + 34, y - 100), (ox + 46, y - 86)], 0.5)
    stab = rrect(ox + 70, y - 92, 60, 10, 5)
    engine = blob([(ox + 330, y - 118), (ox + 350, y - 146), (ox + 480, y - 150), (ox + 520, y - 122)], 0.7)
    glass = blob([(ox + 548, y - 104), (ox + 600, y - 74), (ox + 612, y - 42), (ox + 560, y - 44), (ox + 540, y - 80)], 0.7)
    door = rrect(ox + 352, y - 98, 110, 84, 10)
    skid = lambda sx: line([(sx, y + 4), (sx - 10, base - 10)], INK, 7) + line([(sx, y + 4), (sx - 10, base - 10)], STEEL[0], 3.5)  # noqa: E731
    rails = (path(rrect(ox + 300, base - 12, 300, 10, 5), STEEL[0], INK, 3) +
             path(rrect(ox + 590, base - 22, 26, 10, 5), STEEL[0], INK, 3))
    star_mark = path(circle(ox + 300, y - 60, 16), WHITE[0], INK, INNER_W) + path(star(ox + 300, y - 60, 13, 5.5), HELI[1])
    return "".join([
        skid(ox + 360), skid(ox + 540), rails,
        shaded(defs, boom, M(HELI), shade=[rrect(ox, y - 74, 300, 40, 0)], light=[rrect(ox + 60, y - 101, 200, 4, 2)],
               details=[line([(ox + 120, y - 100), (ox + 120, y - 78)], HELI[1], INNER_W),
                        line([(ox + 190, y - 98), (ox + 190, y - 70)], HELI[1], INNER_W)]),
        shaded(defs, fin, M(HELI), rim=(3, 3), light=[rrect(ox + 30, y - 170, 6, 60, 3)]),
        shaded(defs, stab, M(HELI), rim=(0, 2.5)),
        shaded(defs, engine, M(HELI), rim=(0, 4), light=[rrect(ox + 360, y - 146, 100, 5, 2.5)],
               details=[path(rrect(ox + 380, y - 138, 50, 10, 5), INK), path(rrect(ox + 440, y - 138, 14, 10, 5), INK)]),
        shaded(defs, hull, M(HELI), shade=[rrect(ox + 200, y - 30, 460, 60, 0)],
               light=[ellipse(ox + 400, y - 112, 120, 8)],
               details=[path(door, "#2b2a2c", INK, INNER_W), path(rrect(ox + 356, y - 94, 102, 14, 6), "#3d3a3c"),
                        path(rrect(ox + 470, y - 100, 22, 80, 6), HELI[1], INK, INNER_W),
                        star_mark, line([(ox + 250, y - 30), (ox + 620, y - 30)], HELI[1], INNER_W),
                        path(rrect(ox + 500, y - 58, 26, 10, 4), HAZARD[0], INK, INNER_W)]),
        shaded(defs, glass, M(GLASS), rim=(3, 3), light=[blob([(ox + 556, y - 96), (ox + 580, y - 82), (ox + 566, y - 78),
                                                                 (ox + 552, y - 88)], 0.8)]),
        line([(ox + 568, y - 96), (ox + 572, y - 44)], INK, INNER_W + 1),
        path(rrect(ox + 408, y - 172, 12, 30, 4), STEEL[0], INK, 3),
    ])


def main_rotor(ox, top, phase):
    """Two blades seen edge-on: their reach shortens and swaps as they turn."""
    hub = ox + 414
    r = 255
    parts = [path(ellipse(hub, top, r, 12), "#ffffff", extra=' opacity="0.16"')]
    for k in range(2):
        a = math.radians(phase + k * 180)
        reach = r * math.cos(a)
        tip = hub + reach
        depth = math.sin(a)
        width = 7 + 2 * depth
        parts.append(path(rrect(min(hub, tip), top - width / 2 - depth * 3, abs(reach), width, width / 2),
                          POLYMER[0], INK, 2.5))
    parts.append(path(rrect(hub - 22, top - 8, 44, 14, 6), STEEL[0], INK, 3))
    return "".join(parts)


def tail_rotor(cx, cy, phase):
    parts = [path(circle(cx, cy, 30), "#ffffff", extra=' opacity="0.18"'),
             path(circle(cx, cy, 30), "none", INK, 1.2, extra=' opacity="0.4"')]
    for k in range(2):
        a = phase + k * 180
        parts.append(f'<g transform="translate({num(cx)},{num(cy)}) rotate({num(a)})">' +
                     path(rrect(-30, -3.5, 60, 7, 3.5), POLYMER[0], INK, 2.2) + "</g>")
    parts.append(path(circle(cx, cy, 6), STEEL[0], INK, 2.5))
    return "".join(parts)


def helicopter(sheet):
    d = sheet.defs
    d.add("heli_body", '<g id="heli_body">' + heli_body(d, 20, HELI_H - 4) + "</g>")
    frames = []
    for i in range(4):
        frames.append((f"Fly_{i}", '<use xlink:href="#heli_body"/>' + tail_rotor(62, HELI_H - 4 - 40 - 134, i * 45 + 20) +
                       main_rotor(20, HELI_H - 4 - 40 - 176, i * 45 + 10)))
    sheet.add_run(frames, HELI_W, HELI_H)
