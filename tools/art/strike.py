"""Support weapons: the live grenade in flight (its fuse sparking), the rocket of a strike
falling nose first with its flame and smoke streak, and the ground shock ring of its impact.
The thrown grenade, the HUD icons and the fireball come from effects.py and ui.py."""
import props
from effects import rocket
from palette import FLASH, FIRE, INK, INNER_W, SMOKE_LIGHT, SPARK
from svgkit import blob, ellipse, group, linear_gradient, path, rrect, star

ROCKET_W, ROCKET_H = 96, 28    # the side view in effects.rocket, nose towards +x
ROCKET_SCALE = 1.3
FALL_W, FALL_H = 56, 200       # a falling frame: streak on top, the nose at the bottom
NOSE_GAP = 4                   # pixels from the nose to the frame's bottom edge
FLICKER = (1.0, 0.72, 0.88)    # flame length of each falling frame


def fuse_spark(cx, cy, size, turn):
    return (path(star(cx, cy, size, size * 0.42, 6, turn), SPARK[1], INK, INNER_W) +
            path(star(cx, cy, size * 0.55, size * 0.25, 6, turn + 30), SPARK[2]))


def live_grenade(defs, i):
    cx, cy, r = 17, 26, 11
    return props.grenade(defs, cx, cy, r) + fuse_spark(cx + r * 0.1, cy - r * 1.55, 6 - i * 1.5, i * 20)


def exhaust(defs, cx, top, tail, flicker):
    """The streak from the top of the frame down to the tail, a flame licking up from it."""
    smoke = linear_gradient(defs, "strike_smoke", [(0, SMOKE_LIGHT[2], 0), (0.55, SMOKE_LIGHT[0], 0.55),
                                                   (1, FLASH[0], 0.9)])
    flame_len = 34 * flicker
    flame = blob([(cx - 9, tail), (cx - 5, tail - flame_len * 0.55), (cx, tail - flame_len),
                  (cx + 5, tail - flame_len * 0.55), (cx + 9, tail)], 0.7)
    core = ellipse(cx, tail - flame_len * 0.25, 4, flame_len * 0.25)
    return (path(rrect(cx - 7, top, 14, tail - top, 7), smoke) +
            path(flame, FIRE[0], INK, INNER_W + 0.5) + path(core, FLASH[2]))


def falling_rocket(defs, i):
    cx = FALL_W / 2
    length = ROCKET_W * ROCKET_SCALE
    tail = FALL_H - NOSE_GAP - length
    # rotate(90) turns the side view's +x (the nose) to point down the frame.
    body = group([rocket(defs, ROCKET_W, ROCKET_H)],
                 f"translate({cx + ROCKET_H * ROCKET_SCALE / 2} {tail}) rotate(90) scale({ROCKET_SCALE})")
    return exhaust(defs, cx, 2, tail + 14, FLICKER[i]) + body


def shock_ring(i, w, h):
    grow = 0.45 + 0.275 * i
    rx, ry = (w / 2 - 4) * grow, (h / 2 - 4) * grow
    fade = f' opacity="{1.0 - 0.3 * i:.2f}"'
    return (path(ellipse(w / 2, h / 2, rx, ry), "none", FIRE[0], 9 - 2 * i, fade) +
            path(ellipse(w / 2, h / 2, rx, ry), "none", FLASH[2], 3, fade))


def strike(sheet):
    d = sheet.defs
    sheet.add_run([(f"Grenade_{i}", live_grenade(d, i)) for i in range(2)], 36, 44, (0.5, 0.5))
    sheet.add_run([(f"Rocket_{i}", falling_rocket(d, i)) for i in range(len(FLICKER))], FALL_W, FALL_H,
                  (0.5, NOSE_GAP / FALL_H))
    sheet.add_run([(f"Shock_{i}", shock_ring(i, 300, 90)) for i in range(3)], 300, 90, (0.5, 0.5))
