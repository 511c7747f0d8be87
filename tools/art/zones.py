"""Affect zones and boosts: the ground glow of a candidate zone while the user picks one,
its brighter look while it strikes, the strikes shown on an enemy (a lightning bolt, a
frost shell, a poison cloud), the HUD icons of the zone buttons, the boost panel and the
game-speed button, and the level props that turn or curve (a spinning saw, a ramp)."""
import math

from palette import ENERGY, FLASH, FROST, HAZARD, INK, INNER_W, SPARK, STEEL, STEEL_LIGHT, TOXIC, UI_OUTLINE_W
from svgkit import blob, circle, ellipse, group, linear_gradient, path, poly, rrect, star

ZONE_W, ZONE_H = 400, 300      # 4 by 3 world units: the depth of the street
ICON = 96                      # HUD icons
KINDS = {"Lightning": ENERGY, "Frost": FROST, "Poison": TOXIC}
PULSE = (0.55, 0.75, 1.0)      # glow strength of each arming frame


def ground_glow(defs, tone, strength, ident):
    """An oval of light on the ground with a dashed rim: a place that can be picked."""
    fill = linear_gradient(defs, ident, [(0, tone[2], 0.4 * strength), (0.5, tone[0], 0.7 * strength),
                                         (1, tone[1], 0.45 * strength)])
    cx, cy = ZONE_W / 2, ZONE_H / 2
    rim = f' stroke-dasharray="18 10" opacity="{strength:.2f}"'
    return (path(ellipse(cx, cy, cx - 6, cy - 6), fill) +
            path(ellipse(cx, cy, cx - 6, cy - 6), "none", tone[2], 8, rim) +
            path(ellipse(cx, cy, (cx - 6) * 0.55, (cy - 6) * 0.55), "none", tone[0], 3, f' opacity="{strength * 0.7:.2f}"'))


def arming(defs, i):
    return ground_glow(defs, FLASH, PULSE[i], f"zone_arm_{i}")


def striking(defs, i):
    """The picked zone at work: a solid bright oval with sparks rising from its rim."""
    cx, cy = ZONE_W / 2, ZONE_H / 2
    body = ground_glow(defs, SPARK, 1.0, f"zone_strike_{i}")
    sparks = "".join(path(star(cx + math.cos(a) * (cx - 30), cy + math.sin(a) * (cy - 26), 12, 5, 4, i * 22),
                          SPARK[2], INK, INNER_W)
                     for a in (math.radians(k * 45 + i * 15) for k in range(8)))
    return body + sparks


def bolt(i):
    """A lightning bolt from the top of the frame down to the enemy's feet."""
    w, h = 90, 320
    jag = [(w / 2, 0)]
    for k in range(1, 8):
        jag.append((w / 2 + (18 if (k + i) % 2 else -18), h * k / 8))
    jag.append((w / 2, h - 6))
    outer = "".join(path(poly(jag, False), "none", tone, width, extra)
                    for tone, width, extra in ((ENERGY[1], 16, ' opacity="0.45"'), (ENERGY[0], 8, ""),
                                               (ENERGY[2], 3, "")))
    return outer + path(ellipse(w / 2, h - 8, 30 - i * 6, 7), ENERGY[2], None, None, ' opacity="0.8"')


def frost_shell(i):
    """Ice crystals growing around the enemy's legs."""
    w, h = 150, 130
    shards = []
    for k in range(7):
        x = 18 + k * 19
        top = h - (40 + ((k * 37) % 5) * 14) * (0.6 + 0.2 * i)
        shards.append(path(poly([(x - 11, h - 4), (x, top), (x + 11, h - 4)]), FROST[0], INK, INNER_W + 0.5))
        shards.append(path(poly([(x - 3, h - 8), (x, top + 10), (x + 4, h - 8)]), FROST[2]))
    return "".join(shards)


def poison_cloud(i):
    """Green bubbles drifting up from the enemy."""
    w, h = 150, 150
    bubbles = []
    for k in range(8):
        x = 25 + (k * 41) % 100
        y = h - 15 - ((k * 29 + i * 23) % 110)
        r = 8 + (k % 3) * 5
        bubbles.append(path(circle(x, y, r), TOXIC[0], INK, INNER_W, ' opacity="0.85"'))
        bubbles.append(path(circle(x - r * 0.35, y - r * 0.35, r * 0.3), TOXIC[2]))
    return "".join(bubbles)


def badge(tone):
    """The round plate every zone and boost icon sits on."""
    c = ICON / 2
    return (path(circle(c, c, c - 4), tone[1], INK, UI_OUTLINE_W) +
            path(circle(c, c - 3, c - 12), tone[0]) + path(ellipse(c, c - 20, c - 26, 10), tone[2], None, None,
                                                          ' opacity="0.6"'))


def lightning_icon():
    c = ICON / 2
    return badge(("#3a4f7a", "#26324f", "#6f88bd")) + path(
        poly([(c + 6, 16), (c - 16, c + 4), (c - 2, c + 4), (c - 8, ICON - 16), (c + 16, c - 6), (c + 2, c - 6)]),
        ENERGY[2], INK, INNER_W + 1)


def frost_icon():
    c = ICON / 2
    arms = "".join(path(poly([(c, c), (c + math.cos(a) * 30, c + math.sin(a) * 30)], False), "none", FROST[2], 6)
                   for a in (math.radians(k * 60) for k in range(6)))
    return badge(("#3f6f8f", "#2b4f68", "#7fb2d0")) + arms + path(circle(c, c, 7), FROST[2], INK, INNER_W)


def poison_icon():
    c = ICON / 2
    drop = blob([(c, 18), (c + 20, c + 8), (c + 12, ICON - 20), (c - 12, ICON - 20), (c - 20, c + 8)], 0.9)
    return badge(("#4d6a24", "#36491a", "#7f9c3e")) + path(drop, TOXIC[0], INK, INNER_W + 1) + path(
        circle(c - 7, c + 4, 6), TOXIC[2])


def arrow(x, y, tone, length=54):
    shaft = path(poly([(x, y), (x + length, y)], False), "none", INK, 9) + path(
        poly([(x, y), (x + length, y)], False), "none", STEEL_LIGHT[2], 4)
    head = path(poly([(x + length + 14, y), (x + length - 4, y - 11), (x + length - 4, y + 11)]), tone, INK, INNER_W + 1)
    fletch = path(poly([(x, y), (x - 10, y - 10), (x + 6, y)]), tone, INK, INNER_W)
    return shaft + head + fletch


def boost_icon(tone, rows):
    base = badge(("#5a4a30", "#3f3322", "#8a7350"))
    return base + "".join(arrow(16, y, tone) for y in rows)


def toggle_icon():
    c = ICON / 2
    return badge(("#6a4a8a", "#4a3462", "#9a7ab8")) + path(star(c, c, 28, 12, 5), HAZARD[0], INK, INNER_W + 1)


def speed_icon():
    c = ICON / 2
    chev = "".join(path(poly([(x, 28), (x + 20, c), (x, ICON - 28)], False), "none", INK, 12) +
                   path(poly([(x, 28), (x + 20, c), (x, ICON - 28)], False), "none", FLASH[2], 6)
                   for x in (24, 46))
    return badge(("#2f6a4a", "#1f4a33", "#5f9a7a")) + chev


def speed_glow():
    c = ICON / 2
    return path(circle(c, c, c - 6), "none", FLASH[0], 8, ' opacity="0.9"')


def saw(i):
    """A spinning saw blade on its hub; the frames turn it a tooth's share at a time."""
    s = 120
    c = s / 2
    teeth = star(c, c, c - 3, c - 15, 12, i * 10)
    return (path(teeth, STEEL_LIGHT[0], INK, UI_OUTLINE_W - 1) + path(circle(c, c, c - 24), STEEL_LIGHT[1]) +
            path(circle(c, c, 14), STEEL[0], INK, INNER_W) + path(circle(c, c, 5), HAZARD[0]))


def ramp(defs):
    """A curved earth ramp rising to the right: the body of the Bezier edge prop."""
    w, h = 400, 160
    fill = linear_gradient(defs, "ramp_dirt", [(0, "#c4936a"), (1, "#8a603d")])
    top = [(0, h), (80, h - 8), (180, h - 40), (280, h - 100), (400, h - 150)]
    body = blob(top + [(400, h), (0, h)], 0.4)
    edge = path(poly(top, False), "none", "#ecca94", 6)
    return path(body, fill, INK, 3) + edge


def zones(sheet):
    d = sheet.defs
    sheet.add_run([(f"Arming_{i}", arming(d, i)) for i in range(len(PULSE))], ZONE_W, ZONE_H, (0.5, 0.5))
    sheet.add_run([(f"Striking_{i}", striking(d, i)) for i in range(3)], ZONE_W, ZONE_H, (0.5, 0.5))
    sheet.add_run([(f"Bolt_{i}", bolt(i)) for i in range(3)], 90, 320, (0.5, 0.0))
    sheet.add_run([(f"FrostShell_{i}", frost_shell(i)) for i in range(3)], 150, 130, (0.5, 0.0))
    sheet.add_run([(f"PoisonCloud_{i}", poison_cloud(i)) for i in range(3)], 150, 150, (0.5, 0.0))
    icons = [("Icon_Lightning", lightning_icon()), ("Icon_Frost", frost_icon()), ("Icon_Poison", poison_icon()),
             ("Boost_Double", boost_icon(HAZARD[0], (36, 60))), ("Boost_Poison", boost_icon(TOXIC[0], (48,))),
             ("Boost_Freeze", boost_icon(FROST[2], (48,))), ("Boost_Toggle", toggle_icon()),
             ("Button_Speed", speed_icon()), ("Speed_Glow", speed_glow())]
    for name, body in icons:
        sheet.add(name, ICON, ICON, body, (0.5, 0.5))
    sheet.add_run([(f"Saw_{i}", saw(i)) for i in range(1)], 120, 120, (0.5, 0.5))
    sheet.add("Ramp", 400, 160, ramp(d), (0.0, 0.0))
