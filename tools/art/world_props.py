"""The props of worlds 2 and 3: the gas cylinder and the cargo crate (frames of the Barrels
sheet, beside the street's barrels), and the Hazards sheet: the plant's steam vent and the
harbour's oil slick.

The vent's frames all show its grate at the same spot, so one animation set switches them:
idle, a warning (the grate's lamp lit, wisps leaking: the player's cue to step aside) and the
puff (a jet a character's height, then fraying). The slick's three frames move its sheen.
"""
import math

from palette import (CRATE, ENERGY, FIRE, FLASH, GAS, GOLD, GRATE, HAZARD, HOOP, INK, INNER_W, MED_RED, OIL, SMOKE, STEAM,
                     STEEL, STEEL_LIGHT, WHITE)
from svgkit import Material, blob, circle, ellipse, line, path, poly, puffs, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731


# ---- Barrels sheet: the gas cylinder and the cargo crate ----------------------------------------

def gas_cylinder(defs, cx, base):
    w, h = 54, 100
    top = base - h
    body = rrect(cx - w / 2, top + 14, w, h - 14, 22)
    shoulder = ellipse(cx, top + 24, w / 2, 14)
    label = [shaded(defs, poly([(cx, top + 44), (cx + 15, top + 59), (cx, top + 74), (cx - 15, top + 59)]), M(MED_RED),
                    rim=(1.5, 1.5), width=INNER_W + 0.5),
             path(blob([(cx, top + 50), (cx + 6, top + 60), (cx + 2, top + 68), (cx - 3, top + 68), (cx - 6, top + 60)], 0.9),
                  FLASH[0], INK, 1.2)]
    band = rrect(cx - w / 2 - 1, base - 26, w + 2, 8, 2)
    valve = (shaded(defs, rrect(cx - 8, top, 16, 18, 3), M(STEEL), rim=(2, 0), width=INNER_W + 0.5) +
             path(rrect(cx - 16, top + 2, 32, 5, 2), STEEL_LIGHT[0], INK, INNER_W) +
             path(circle(cx + 14, top + 9, 4), HAZARD[0], INK, 1.5))
    return (shaded(defs, body, M(GAS), shade=[rrect(cx + w * 0.16, top, w, h + 10, 0)],
                   light=[rrect(cx - w * 0.36, top + 24, 7, h - 40, 3.5)],
                   details=label + [shaded(defs, band, M(HAZARD), width=INNER_W)]) +
            shaded(defs, shoulder, M(GAS), rim=(0, -3), width=INNER_W + 0.5, light=[ellipse(cx - 10, top + 18, 8, 3)]) + valve)


def gas_burst(defs, cx, base):
    """The split cylinder's foot, its steel torn open in petals, a blue flame still roaring
    out of it and a little smoke."""
    petals = poly([(cx - 27, base), (cx - 30, base - 30), (cx - 44, base - 46), (cx - 22, base - 38), (cx - 14, base - 58),
                   (cx - 4, base - 36), (cx + 8, base - 62), (cx + 12, base - 36), (cx + 30, base - 52), (cx + 24, base - 30),
                   (cx + 27, base)])
    flame = blob([(cx - 14, base - 36), (cx - 18, base - 64), (cx - 4, base - 96), (cx + 2, base - 118), (cx + 8, base - 92),
                  (cx + 18, base - 66), (cx + 12, base - 36)], 0.8)
    core = blob([(cx - 6, base - 40), (cx - 6, base - 64), (cx + 1, base - 88), (cx + 8, base - 62), (cx + 6, base - 40)], 0.8)
    smoke = puffs([(cx - 26, base - 96, 13), (cx - 36, base - 112, 10)], M(SMOKE), width=INNER_W, opacity=0.7)
    return (smoke + path(flame, ENERGY[0], INK, 2.5) + path(core, WHITE[2]) +
            shaded(defs, petals, M(GAS), shade=[rrect(cx + 8, base - 70, 60, 80, 0)],
                   details=[path(rrect(cx - 20, base - 34, 40, 14, 6), INK), path(rrect(cx - 30, base - 24, 60, 8, 2), HAZARD[0])]) +
            "".join(path(circle(x, y, 2.2), FIRE[2], INK, INNER_W) for x, y in ((cx - 46, base - 66), (cx + 40, base - 80),
                                                                               (cx + 22, base - 108))))


def crate_planks(defs, x, top, w, h):
    body = rrect(x, top, w, h, 3)
    planks = [line([(x + 4, top + k), (x + w - 4, top + k)], CRATE[1], INNER_W) for k in range(int(h / 4), int(h), int(h / 4))]
    brace = [line([(x + 10, top + h - 10), (x + w - 10, top + 10)], CRATE[1], 7),
             line([(x + 10, top + h - 10), (x + w - 10, top + 10)], CRATE[0], 3.5)]
    frame = [path(rrect(x, top, w, 9, 2), CRATE[1]), path(rrect(x, top + h - 9, w, 9, 2), CRATE[1])]
    corners = [path(rrect(cx - 6, cy - 6, 12, 12, 2), STEEL[0], INK, INNER_W) for cx, cy in
               ((x + 6, top + 6), (x + w - 6, top + 6), (x + 6, top + h - 6), (x + w - 6, top + h - 6))]
    return shaded(defs, body, M(CRATE), shade=[rrect(x + w * 0.78, top - 4, w, h + 8, 0)], light=[rrect(x + 4, top + 11, w * 0.5, 3, 1)],
                  details=planks + frame + brace + corners)


def cargo_crate(defs, cx, base):
    w, h = 100, 90
    stencil = [path(poly([(cx + 22, base - 60), (cx + 30, base - 72), (cx + 38, base - 60), (cx + 33, base - 60), (cx + 33, base - 50),
                          (cx + 27, base - 50), (cx + 27, base - 60)]), INK, extra=' opacity="0.55"')]
    return crate_planks(defs, cx - w / 2, base - h, w, h) + "".join(stencil)


def crate_burst(defs, cx, base):
    """A smashed crate: its bottom frame and stumps of planks, boards thrown on the ground and
    splinters in the air."""
    stumps = poly([(cx - 48, base), (cx - 48, base - 26), (cx - 36, base - 40), (cx - 28, base - 22), (cx - 16, base - 30),
                   (cx - 6, base - 16), (cx + 10, base - 34), (cx + 20, base - 18), (cx + 34, base - 44), (cx + 48, base - 24),
                   (cx + 48, base)])
    board = lambda x, y, a, ln: (f'<g transform="translate({x},{y}) rotate({a})">' +  # noqa: E731
                                 shaded(defs, rrect(-ln / 2, -5, ln, 10, 2), M(CRATE), rim=(0, 2), width=2.5) + "</g>")
    splinter = lambda x, y, a: (f'<g transform="translate({x},{y}) rotate({a})">' +  # noqa: E731
                                path(poly([(-9, -2), (9, -1), (10, 1), (-9, 2)]), CRATE[0], INK, INNER_W) + "</g>")
    return (board(cx - 30, base - 6, -8, 50) + board(cx + 34, base - 8, 14, 44) +
            shaded(defs, stumps, M(CRATE), shade=[rrect(cx + 28, base - 60, 60, 70, 0)],
                   details=[path(rrect(cx - 48, base - 9, 96, 9, 2), CRATE[1]), line([(cx - 30, base - 12), (cx + 30, base - 24)], CRATE[1], 5)]) +
            splinter(cx - 40, base - 64, -30) + splinter(cx + 24, base - 84, 40) + splinter(cx + 44, base - 58, 75))


def barrel_frames():
    return (("GasCylinder_Intact", gas_cylinder), ("GasCylinder_Burst", gas_burst),
            ("CargoCrate_Intact", cargo_crate), ("CargoCrate_Burst", crate_burst))


# ---- Hazards sheet: the steam vent and the oil slick -------------------------------------------

VENT_W, VENT_H = 150, 300
GRATE_Y = VENT_H - 24   # the grate's middle, px from the frame's top: the vent's pivot
SLICK_W, SLICK_H = 300, 96


def grate(defs, cx, cy, lit):
    rim = ellipse(cx, cy, 56, 17)
    slots = [line([(cx + k, cy - 12 + abs(k) * 0.1), (cx + k, cy + 12 - abs(k) * 0.1)], INK, 3.5) for k in range(-36, 40, 12)]
    lamp = path(circle(cx + 48, cy - 14, 6), MED_RED[2] if lit else GRATE[1], INK, 2)
    glow = path(circle(cx + 48, cy - 14, 14), MED_RED[2], extra=' opacity="0.45"') if lit else ""
    stripes = "".join(path(poly([(cx + k, cy + 12), (cx + k + 8, cy + 12), (cx + k + 2, cy + 20), (cx + k - 6, cy + 20)]), HAZARD[0])
                      for k in range(-44, 48, 18))
    return (path(ellipse(cx, cy + 4, 66, 20), GRATE[1], INK, 2.5) + stripes +
            shaded(defs, rim, M(GRATE), rim=(0, -3), details=[path(ellipse(cx, cy, 44, 12), INK)] + slots) + glow + lamp)


def wisps(cx, cy, i):
    puffs_at = [(cx - 14 + 6 * i, cy - 22 - 10 * i, 10), (cx + 12 - 4 * i, cy - 30 - 14 * i, 8), (cx + 2, cy - 46 - 12 * i, 6)]
    return puffs(puffs_at, M(STEAM), width=2, opacity=0.85, ink=STEAM[1])


def jet(cx, cy, height, width, fray):
    """The steam column: narrow at the grate, billowing wider as it climbs."""
    circles = []
    for k in range(9):
        t = k / 8
        r = width * (0.35 + 0.65 * t) * (1 + fray * 0.25 * math.sin(k * 2.1))
        circles.append((cx + math.sin(k * 1.7) * width * 0.18 * (0.3 + fray), cy - 10 - t * height, r))
    return puffs(circles, M(STEAM), width=2.5, opacity=0.92 - 0.3 * fray, ink=STEAM[1])


def vent_frame(defs, state, i):
    cx, cy = VENT_W / 2, GRATE_Y
    lit = state != "Idle"
    body = grate(defs, cx, cy, lit)
    if state == "Warn":
        body += wisps(cx, cy, i)
    elif state == "Puff":
        height, width, fray = ((150, 30, 0.0), (230, 44, 0.2), (236, 48, 0.5), (200, 50, 1.0))[i]
        body += jet(cx, cy, height, width, fray)
    return body


def slick(defs, i):
    cx, cy = SLICK_W / 2, SLICK_H / 2
    pts = [(cx + math.cos(a) * 128 * (1 + 0.1 * math.sin(3 * a) + 0.06 * math.cos(5 * a)),
            cy + math.sin(a) * 34 * (1 + 0.18 * math.cos(4 * a)))
           for a in (2 * math.pi * k / 14 for k in range(14))]
    sheen = []
    for k, (tone, dx) in enumerate(((ENERGY[0], -60), (GOLD[0], 10), (MED_RED[2], 70))):
        x = cx + dx + 14 * math.sin((i + k) * 2.1)
        sheen.append(path(ellipse(x, cy - 6 + 4 * k, 34 - 4 * k, 5), tone, extra=' opacity="0.55"'))
    glints = [path(ellipse(cx - 80 + 50 * ((i + k) % 3), cy - 14 + 10 * k, 10, 2.5), WHITE[2], extra=' opacity="0.7"')
              for k in range(3)]
    return shaded(defs, blob(pts, 0.9), M(OIL), rim=(3, 3), details=sheen + glints, width=2.5)


def hazards(sheet):
    d = sheet.defs
    pivot = (0.5, (VENT_H - GRATE_Y) / VENT_H)
    sheet.add("Vent_Idle", VENT_W, VENT_H, vent_frame(d, "Idle", 0), pivot)
    sheet.add_run([(f"Vent_Warn_{i}", vent_frame(d, "Warn", i)) for i in range(2)], VENT_W, VENT_H, pivot)
    sheet.add_run([(f"Vent_Puff_{i}", vent_frame(d, "Puff", i)) for i in range(4)], VENT_W, VENT_H, pivot)
    sheet.add_run([(f"Slick_{i}", slick(d, i)) for i in range(3)], SLICK_W, SLICK_H, (0.5, 0.5))
