"""The guns, drawn once at hand size (grip centre at the origin, muzzle toward +x).

The soldier holds them at scale 1; the Guns sheet shows them larger as icons. Each drawing
returns its svg and its named points: grip (near hand), fore (far hand), muzzle.
"""
from palette import (BRASS, ENERGY, GEAR, INK, INNER_W, OLIVE_GUN, OUTLINE_W, POLYMER, STEEL,
                     STEEL_LIGHT, WOOD)
from svgkit import Defs, Material, circle, group, line, num, path, poly, rrect, shaded

M = lambda t: Material(*t)  # noqa: E731


class Pen:
    """Outline widths for a drawing shown at scale s, so every size has the same ink."""

    def __init__(self, defs, s):
        self.defs, self.s = defs, s
        self.w, self.iw = OUTLINE_W / s, INNER_W / s

    def bar(self, x, y, w, h, r, mat, details=()):
        """A machined block: shade along its bottom, a highlight line along its top."""
        d = rrect(x, y, w, h, r)
        return shaded(self.defs, d, M(mat), shade=[rrect(x - 1, y + h * 0.62, w + 2, h, 0)],
                      light=[rrect(x + 1.5, y + 1.2, max(0.0, w - 3), max(1.0, h * 0.16), 0.5)],
                      details=details, width=self.w)

    def shape(self, points, mat, shade_from=0.6, details=()):
        """A polygon part shaded below the given fraction of its height."""
        ys = [p[1] for p in points]
        xs = [p[0] for p in points]
        top, bottom = min(ys), max(ys)
        cut = top + (bottom - top) * shade_from
        return shaded(self.defs, poly(points), M(mat),
                      shade=[rrect(min(xs) - 2, cut, max(xs) - min(xs) + 4, bottom - cut + 4, 0)],
                      light=[rrect(min(xs) - 2, top - 2, max(xs) - min(xs) + 4, 2.2 + (bottom - top) * 0.08, 0)],
                      details=details, width=self.w)

    def slots(self, x, y, count, step, w=2.2, h=3.0):
        return "".join(path(rrect(x + i * step, y, w, h, 0.8), INK) for i in range(count))

    def rivet(self, x, y, r=1.1):
        return path(circle(x, y, r), STEEL_LIGHT[2]) + path(circle(x + 0.3, y + 0.3, r * 0.55), STEEL[1])


def pistol(defs, s=1.0):
    p = Pen(defs, s)
    svg = [
        p.shape([(-4, -5), (3.5, -5), (2.5, 7), (-4.5, 7.5)], POLYMER, 0.55,
                details=[line([(-2.8, -1.5), (1.6, -1.5)], POLYMER[1], p.iw), line([(-3, 2), (1.6, 2)], POLYMER[1], p.iw)]),
        p.shape([(3, -5), (6, -5), (6.5, -1.5), (3, -1)], STEEL, 0.5),
        p.bar(-6, -12.5, 26, 8, 1.5, STEEL, details=[p.slots(-3.5, -11.2, 3, 2.8, 1.6, 4.5)]),
        p.bar(18.5, -10.5, 3, 4, 0.6, STEEL_LIGHT),
        path(rrect(13, -14.5, 2.5, 2.5, 0.4), INK),
    ]
    return group(svg), {"grip": (0, 0), "fore": (1, 3), "muzzle": (21.5, -8.5), "box": (-6, -14.5, 21.5, 7.5)}


def smg(defs, s=1.0):
    p = Pen(defs, s)
    svg = [
        line([(-6, -9), (-22, -10), (-23, -2), (-8, -4)], STEEL[0], 2.4 / s),
        line([(-6, -9), (-22, -10), (-23, -2), (-8, -4)], INK, 0.9 / s),
        p.shape([(-3.5, -4), (3.5, -4), (2, 8), (-4.5, 7.5)], POLYMER, 0.55),
        p.shape([(8, -4), (14, -4), (15, 16), (9, 16)], STEEL, 0.7, details=[line([(9.6, 4), (13.8, 4)], STEEL[1], p.iw)]),
        p.bar(-8, -14, 30, 10, 2, POLYMER, details=[p.slots(12, -11.5, 3, 3.2)]),
        p.bar(22, -11, 9, 5, 1, STEEL),
        p.bar(30, -12, 5, 7, 1, STEEL_LIGHT),
        path(rrect(-2, -18, 8, 4, 1), INK),
    ]
    return group(svg), {"grip": (0, 0), "fore": (11, 4), "muzzle": (35, -8.5), "box": (-23.5, -18, 35, 16)}


def assault_rifle(defs, s=1.0):
    p = Pen(defs, s)
    svg = [
        p.shape([(-27, -12), (-8, -13), (-8, -3), (-24, 3), (-28, 2)], OLIVE_GUN, 0.55,
                details=[path(rrect(-29.5, -12.5, 4, 15, 1.2), GEAR[0], INK, p.iw)]),
        p.shape([(-3, -4), (4, -4), (2, 8.5), (-4.5, 7.5)], POLYMER, 0.55),
        p.shape([(8, -4), (15, -4), (18, 6), (14, 14), (7, 12), (9, 4)], STEEL, 0.7,
                details=[line([(9.5, 1.5), (15.6, 1.5)], STEEL[1], p.iw), line([(9.6, 6), (16.5, 6)], STEEL[1], p.iw)]),
        p.bar(-9, -14.5, 31, 11.5, 2.5, OLIVE_GUN, details=[path(rrect(4, -11.5, 9, 3, 1), INK)]),
        p.bar(21, -13, 21, 9, 2.5, OLIVE_GUN, details=[p.slots(24, -11, 4, 4.3, 2.2, 3.5)]),
        p.bar(41, -10.5, 10, 4.5, 1, STEEL),
        p.bar(49.5, -12, 6, 7.5, 1.2, STEEL_LIGHT),
        p.bar(-3, -19.5, 13, 5, 1.5, POLYMER),
        path(poly([(37, -13), (38.5, -18), (40.5, -18), (40.5, -13)]), STEEL[0], INK, p.iw),
    ]
    return group(svg), {"grip": (0, 0), "fore": (31, -3), "muzzle": (55.5, -8.2), "box": (-29.5, -19.5, 55.5, 14)}


def shotgun_body(defs, s=1.0):
    p = Pen(defs, s)
    svg = [
        p.shape([(-28, -12), (-7, -12), (-6, -3), (-4, 5), (-9, 6), (-12, -2), (-25, 3), (-29, 1)], WOOD, 0.5,
                details=[line([(-24, -7.5), (-12, -8)], WOOD[2], p.iw)]),
        p.bar(-8, -14, 20, 10, 2.5, STEEL, details=[p.rivet(4, -9.5)]),
        p.bar(10, -12.5, 47, 5.5, 1.5, STEEL),
        p.bar(12, -7.2, 38, 3.8, 1.2, STEEL),
        path(circle(55, -15, 1.6), STEEL_LIGHT[0], INK, p.iw),
    ]
    return group(svg), {"grip": (0, 0), "fore": (26, -1), "muzzle": (57, -9.8), "box": (-29, -16.6, 57, 6)}


def shotgun_pump(defs, s=1.0):
    """The sliding fore-end, drawn apart so the pump action can move it."""
    p = Pen(defs, s)
    return p.bar(17, -8.5, 18, 8, 3, WOOD, details=[p.slots(20, -6.2, 5, 3, 1.2, 3.5)])


def dual_pistol(defs, s=1.0):
    """The twin-barrel hand cannon: two stacked slides that fire together."""
    p = Pen(defs, s)
    svg = [
        p.shape([(-4, -4), (4, -4), (3, 9), (-5, 9.5)], WOOD, 0.55,
                details=[line([(-2.8, 0), (2, 0)], WOOD[2], p.iw), line([(-3, 4), (1.8, 4)], WOOD[2], p.iw)]),
        p.bar(-7, -11.5, 28, 7.5, 1.5, STEEL_LIGHT),
        p.bar(-7, -18.5, 28, 7.5, 1.5, STEEL, details=[p.slots(-4, -17, 3, 2.8, 1.6, 4.5)]),
        p.bar(20, -18, 3.5, 6.5, 0.8, STEEL_LIGHT),
        p.bar(20, -11, 3.5, 6.5, 0.8, STEEL),
        p.shape([(3, -4), (7, -4), (7.5, 0), (3, 0.5)], STEEL, 0.5),
    ]
    return group(svg), {"grip": (0, 0), "fore": (1, 3), "muzzle": (23.5, -11.5), "box": (-7, -18.5, 23.5, 9.5)}


def machine_gun(defs, s=1.0):
    p = Pen(defs, s)
    shroud_holes = "".join(path(circle(40 + i * 5.5, -9.5, 1.4), INK) for i in range(5))
    belt = "".join(path(rrect(4.5 + i * 3.6, 9 + (i % 2) * 0.6, 2.6, 6.5, 1), BRASS[0], INK, p.iw) for i in range(4))
    svg = [
        p.shape([(-30, -14), (-9, -15), (-9, -2), (-26, 4), (-31, 3)], POLYMER, 0.55,
                details=[path(rrect(-32, -14.5, 4.5, 18, 1.2), GEAR[0], INK, p.iw)]),
        p.shape([(-3, -3), (4, -3), (2, 9), (-4.5, 8)], POLYMER, 0.55),
        p.bar(-10, -18, 44, 16, 3, STEEL, details=[p.rivet(-5, -13), p.rivet(28, -13), path(rrect(8, -15, 14, 3.5, 1), INK)]),
        p.bar(2, -2, 16, 11, 2, OLIVE_GUN, details=[p.rivet(10, 3.5)]),
        belt,
        p.bar(33, -14.5, 30, 10, 3, STEEL, details=[shroud_holes]),
        p.bar(62, -12, 8, 5.5, 1.2, STEEL_LIGHT),
        path(poly([(6, -18), (8, -25), (22, -25), (24, -18)], closed=False), "none", INK, 2.6 / s),
        line([(6, -18), (8, -25), (22, -25), (24, -18)], STEEL_LIGHT[0], 1.2 / s),
    ]
    return group(svg), {"grip": (0, 0), "fore": (37, -3), "muzzle": (70, -9.3), "box": (-32, -25, 70, 15.5)}


def sniper_rifle(defs, s=1.0):
    p = Pen(defs, s)
    svg = [
        p.shape([(-32, -11), (-9, -12), (-7, -3), (-13, -3), (-18, 2), (-29, 3), (-33, 1)], OLIVE_GUN, 0.5,
                details=[path(rrect(-34.5, -11.5, 4, 14.5, 1.2), GEAR[0], INK, p.iw)]),
        p.shape([(-3, -4), (4, -4), (2, 8.5), (-4.5, 7.5)], POLYMER, 0.55),
        p.bar(-9, -13.5, 30, 10, 2.5, OLIVE_GUN),
        p.shape([(7, -4), (13, -4), (13.5, 5), (7.5, 5)], STEEL, 0.6),
        p.bar(20, -11.5, 52, 4.5, 1.2, STEEL),
        p.bar(70, -13, 9, 7.5, 1.4, STEEL_LIGHT, details=[p.slots(72, -11.5, 2, 3.2, 1.4, 4.5)]),
        p.bar(-4, -23, 30, 6.5, 3, POLYMER),
        p.bar(-7, -24.5, 6, 9.5, 2, POLYMER),
        p.bar(23, -25.5, 7, 11.5, 2, POLYMER, details=[path(rrect(26.5, -23.5, 2, 7.5, 1), ENERGY[2])]),
        line([(2, -16.5), (2, -13.5)], INK, 2.2 / s), line([(18, -16.5), (18, -13.5)], INK, 2.2 / s),
    ]
    return group(svg), {"grip": (0, 0), "fore": (28, -3), "muzzle": (79, -9.2), "box": (-34.5, -25.5, 79, 8.5)}


def laser_gun(defs, s=1.0):
    p = Pen(defs, s)
    coil = "".join(path(rrect(19 + i * 5, -16.5, 2.6, 13, 1.2), ENERGY[0], INK, p.iw) for i in range(4))
    glow = path(rrect(15.5, -12, 26, 4, 2), ENERGY[2])
    svg = [
        p.shape([(-24, -11), (-8, -14), (-8, -3), (-20, 1), (-25, -1)], STEEL_LIGHT, 0.55),
        p.shape([(-3, -4), (4, -4), (2, 8.5), (-4.5, 7.5)], POLYMER, 0.55),
        p.bar(-9, -17, 26, 14, 6, STEEL_LIGHT, details=[path(rrect(-3, -13.5, 12, 3.5, 1.7), ENERGY[0], INK, p.iw)]),
        p.bar(14, -14, 30, 8, 4, POLYMER, details=[glow]),
        coil,
        p.bar(42, -15, 8, 10, 3, STEEL_LIGHT),
        path(circle(50, -10, 2.6), ENERGY[2], INK, p.iw),
        p.shape([(8, -3), (14, -3), (13, 6), (8, 6)], ENERGY, 0.6),
    ]
    return group(svg), {"grip": (0, 0), "fore": (26, -3), "muzzle": (52.5, -10), "box": (-25, -17, 52.5, 8.5)}


def knife(defs, s=1.0):
    """Combat knife held in a fist at the origin, blade along +x."""
    p = Pen(defs, s)
    blade = [(3, -3.5), (22, -4), (29, -1.5), (22, 2.5), (3, 2.5)]
    return group([
        shaded(defs, poly(blade), M(STEEL_LIGHT), shade=[rrect(0, 0.3, 32, 4, 0)],
               light=[rrect(4, -3.6, 20, 1.4, 0.5)], width=p.w),
        line([(5, -0.6), (21, -1)], STEEL[0], p.iw),
        p.bar(1.5, -6, 3, 11, 1, GEAR),
        p.bar(-9, -3, 11, 5.5, 2.5, GEAR),
    ])


# Icons on the Guns sheet, in the catalogue's order: (frame name, drawing)
ICONS = [
    ("Pistol", pistol),
    ("SMG", smg),
    ("AssaultRifle", assault_rifle),
    ("Shotgun", lambda defs, s: (group([shotgun_body(defs, s)[0], shotgun_pump(defs, s)]), shotgun_body(defs, s)[1])),
    ("DualPistols", dual_pistol),
    ("MachineGun", machine_gun),
    ("SniperRifle", sniper_rifle),
    ("Laser", laser_gun),
]


def icon_sheet(sheet, icon_w=224, icon_h=112, max_scale=3.2):
    """Each gun fitted and centred in its frame; pivot at the frame's centre for UI placement."""
    for name, draw in ICONS:
        x0, y0, x1, y1 = draw(Defs(), 1.0)[1]["box"]
        s = min(max_scale, (icon_w - 16) / (x1 - x0), (icon_h - 16) / (y1 - y0))
        svg, _ = draw(sheet.defs, s)
        body = (f'<g transform="translate({num(icon_w / 2 - (x0 + x1) / 2 * s)},{num(icon_h / 2 - (y0 + y1) / 2 * s)}) '
                f'scale({num(s)})">{svg}</g>')
        sheet.add(name, icon_w, icon_h, body, pivot=(0.5, 0.5))
