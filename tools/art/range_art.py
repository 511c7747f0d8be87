"""The firing range's targets (Range sheet): a round board on a wooden stand, drawn in two
parts so the board can rock back on its hinge when hit.

- Stand: two crossed legs and an upright post on a sandbag, its foot on the ground (the
  pivot, bottom centre); the post top carries the board's hinge 0.62 units up.
- Board: the face of rings, cream and hostile red with an ink bull, on a plank backing;
  its pivot is its bottom centre, the hinge.
- Board_Hit: the same board as a hit lights it, the rings washed towards the flash tone
  and a burst of splinters over the bull.
"""
from palette import FLASH, HOSTILE_RED, INK, INNER_W, PLANK, SANDBAG, SCRAP, SPARK, WHITE, WOOD
from svgkit import Material, circle, ellipse, line, mix, num, path, poly, rrect, shaded, star

M = lambda t: Material(*t)  # noqa: E731

STAND_W, STAND_H = 110, 76
BOARD_W, BOARD_H = 100, 104
RADIUS = 44
RINGS = (1.0, 0.78, 0.56, 0.34)


def stand(defs):
    cx, base = STAND_W / 2, STAND_H - 4
    legs = [shaded(defs, poly([(cx - 42, base), (cx - 34, base), (cx + 4, base - 46), (cx - 2, base - 48)]), M(WOOD),
                   rim=(1.5, 1.5), width=INNER_W + 1),
            shaded(defs, poly([(cx + 42, base), (cx + 34, base), (cx - 4, base - 46), (cx + 2, base - 48)]), M(WOOD),
                   rim=(1.5, 1.5), width=INNER_W + 1)]
    post = shaded(defs, rrect(cx - 6, 6, 12, base - 12, 3), M(WOOD), rim=(2, 0),
                  light=[rrect(cx - 5, 10, 3, base - 22, 1.5)],
                  details=[line([(cx + 1, 16), (cx + 1, base - 18)], WOOD[1], INNER_W)])
    bag = shaded(defs, ellipse(cx, base - 6, 26, 9), M(SANDBAG), rim=(2, 2.5),
                 light=[ellipse(cx - 10, base - 10, 8, 3)],
                 details=[line([(cx - 16, base - 6), (cx + 16, base - 5)], SANDBAG[1], INNER_W)])
    hinge = path(circle(cx, 8, 4), SCRAP[2], INK, INNER_W)
    return "".join(legs) + post + bag + hinge


def rings(defs, cx, cy, wash):
    out = []
    for k, share in enumerate(RINGS):
        tone = WHITE if k % 2 == 0 else HOSTILE_RED
        tone = tuple(mix(c, FLASH[2], wash) for c in tone)
        out.append(shaded(defs, circle(cx, cy, RADIUS * share), M(tone), rim=(2.5 * share, 2.5 * share),
                          light=[ellipse(cx - RADIUS * share * 0.45, cy - RADIUS * share * 0.5, RADIUS * share * 0.22,
                                         RADIUS * share * 0.12)],
                          width=INNER_W if k else None))
    out.append(path(circle(cx, cy, RADIUS * 0.12), INK))
    return "".join(out)


def board(defs, hit=False):
    cx, cy = BOARD_W / 2, BOARD_H - 4 - RADIUS
    backing = shaded(defs, rrect(cx - 10, cy - RADIUS - 2, 20, 2 * RADIUS + 6, 4), M(PLANK), rim=(2, 0))
    face = rings(defs, cx, cy, 0.55 if hit else 0.0)
    if not hit:
        return backing + face
    burst = path(star(cx, cy, 20, 8, 8, -90 + 22.5), SPARK[0], INK, INNER_W)
    chips = "".join(f'<g transform="translate({num(cx + dx)},{num(cy + dy)}) rotate({num(a)})">' +
                    path(poly([(-5, -1.5), (5, -1), (4, 1.5), (-4, 1.5)]), PLANK[2], INK, INNER_W) + "</g>"
                    for dx, dy, a in ((-30, -30, -35), (28, -34, 30), (34, 6, 75), (-36, 10, 15)))
    return backing + face + burst + chips


def range_sheet(sheet):
    sheet.add("Stand", STAND_W, STAND_H, stand(sheet.defs), pivot=(0.5, 4 / STAND_H))
    sheet.add("Board", BOARD_W, BOARD_H, board(sheet.defs), pivot=(0.5, 4 / BOARD_H))
    sheet.add("Board_Hit", BOARD_W, BOARD_H, board(sheet.defs, hit=True), pivot=(0.5, 4 / BOARD_H))
