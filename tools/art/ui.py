"""The HUD and menu pieces: round buttons with cream icons, the joystick, a nine-slice
panel, stars, small icons, the tutorial's pointing hand and the progress bar."""
import props
from palette import (BAR_FILL, BAR_TRACK, BRASS, BTN_FIRE, BTN_GRENADE, BTN_GUN, BTN_MELEE, BTN_ROCKET, BTN_SYSTEM,
                     GOLD, INK, STAR_EMPTY, UI_FRAME, UI_ICON, UI_OUTLINE_W, UI_PANEL, WHITE)
from svgkit import Material, blob, capsule, circle, ellipse, line, num, path, poly, rrect, shaded, star

M = lambda t: Material(*t)  # noqa: E731
W = UI_OUTLINE_W
ICON = M(UI_ICON)


def glyph(defs, d):
    """An icon shape: cream, ink outline, a sliver of shade at its lower right."""
    return shaded(defs, d, ICON, rim=(1.8, 2.2), width=W)


def button(defs, size, mat, icon):
    c, r = size / 2, size / 2 - W
    face = circle(c, c, r - 9)
    return "".join([
        path(circle(c, c + 3, r), INK),
        shaded(defs, circle(c, c, r), mat, rim=(4, 6), width=W),
        path(face, mat.shade, mat.shade, 2),
        shaded(defs, circle(c, c + 1.5, r - 10.5), mat, rim=(0, -3), width=0.01),
        path(ellipse(c - r * 0.22, c - r * 0.5, r * 0.42, r * 0.2), "#ffffff", extra=' opacity="0.35"'),
        f'<g transform="translate({num(c)},{num(c)}) scale(1.15)">{icon}</g>',
    ])


# Icons centred on the origin, about 76 px across.
def icon_shoot(defs):
    ring = path(circle(0, 0, 24), "none", INK, 14) + path(circle(0, 0, 24), "none", UI_ICON[0], 7)
    ticks = "".join(line([(0, -36), (0, -16)], INK, 14, extra=f' transform="rotate({a})"') +
                    line([(0, -36), (0, -16)], UI_ICON[0], 6.5, extra=f' transform="rotate({a})"') for a in (0, 90, 180, 270))
    return ring + ticks + path(circle(0, 0, 6.5), UI_ICON[0], INK, W)


def icon_melee(defs):
    blade = poly([(-6, 10), (22, -22), (30, -30), (26, -18), (2, 16)])
    return ('<g transform="rotate(-5)">' + glyph(defs, blade) + glyph(defs, rrect(-15, 9, 22, 8, 3)) +
            glyph(defs, capsule(-10, 20, 5.5, -24, 34, 5)) + "</g>")


def icon_grenade(defs):
    body = blob([(-20, 4), (-15, -14), (0, -20), (15, -14), (20, 4), (14, 20), (0, 26), (-14, 20)], 0.9)
    return (path(circle(16, -28, 7), "none", INK, 10) + path(circle(16, -28, 7), "none", UI_ICON[0], 4) +
            glyph(defs, body) + glyph(defs, rrect(-8, -29, 16, 10, 3)) +
            line([(-10, -6), (10, -6)], UI_ICON[1], 3) + line([(-11, 9), (11, 9)], UI_ICON[1], 3))


def icon_rocket(defs):
    body = blob([(-26, 6), (8, -28), (22, -30), (20, -16), (-14, 18)], 0.3)
    fin1 = poly([(-18, -2), (-32, -4), (-28, 10)])
    fin2 = poly([(-8, 12), (-6, 26), (-20, 22)])
    flame = blob([(-24, 14), (-38, 34), (-18, 24)], 0.5)
    return (path(flame, BTN_FIRE[2], INK, W) + glyph(defs, fin1) + glyph(defs, fin2) + glyph(defs, body) +
            path(circle(6, -14, 5), BTN_ROCKET[0], INK, 2.5))


def icon_next_gun(defs):
    gun = blob([(-32, -20), (10, -20), (12, -8), (-8, -8), (-10, -2), (-4, 0), (-6, 4), (-14, 4), (-16, 22),
                (-30, 22), (-26, -8), (-32, -9)], 0.15)
    arrow = poly([(6, 6), (20, 6), (20, -4), (36, 13), (20, 30), (20, 20), (6, 20)])
    return glyph(defs, gun) + glyph(defs, arrow)


def icon_pause(defs):
    return glyph(defs, rrect(-20, -24, 14, 48, 4)) + glyph(defs, rrect(6, -24, 14, 48, 4))


def speaker(defs):
    return glyph(defs, poly([(-30, -10), (-16, -10), (2, -26), (2, 26), (-16, 10), (-30, 10)]))


def icon_sound(defs, on):
    out = speaker(defs)
    if on:
        for r in (14, 26):
            arc = f"M{num(8 + r * 0.5)},{num(-r * 0.85)}A{r},{r} 0 0,1 {num(8 + r * 0.5)},{num(r * 0.85)}"
            out += path(arc, "none", INK, 11) + path(arc, "none", UI_ICON[0], 5)
    else:
        out += cross(22, 0, 10)
    return out


def cross(x, y, s):
    pts = [[(x - s, y - s), (x + s, y + s)], [(x - s, y + s), (x + s, y - s)]]
    return "".join(line(p, INK, 12) for p in pts) + "".join(line(p, BTN_ROCKET[2], 6) for p in pts)


def icon_music(defs, on):
    stems = poly([(-10, 16), (-10, -24), (22, -32), (22, 8), (16, 8), (16, -20), (-4, -15), (-4, 16)])
    out = glyph(defs, stems) + glyph(defs, ellipse(-15, 17, 10, 8)) + glyph(defs, ellipse(11, 9, 10, 8))
    if not on:
        out += line([(-30, 30), (30, -30)], INK, 12) + line([(-30, 30), (30, -30)], BTN_ROCKET[2], 6)
    return out


BUTTONS = [("Button_Shoot", BTN_FIRE, icon_shoot), ("Button_Melee", BTN_MELEE, icon_melee),
           ("Button_Grenade", BTN_GRENADE, icon_grenade), ("Button_Rocket", BTN_ROCKET, icon_rocket),
           ("Button_NextGun", BTN_GUN, icon_next_gun), ("Button_Pause", BTN_SYSTEM, icon_pause),
           ("Button_SoundOn", BTN_SYSTEM, lambda d: icon_sound(d, True)),
           ("Button_SoundOff", BTN_SYSTEM, lambda d: icon_sound(d, False)),
           ("Button_MusicOn", BTN_SYSTEM, lambda d: icon_music(d, True)),
           ("Button_MusicOff", BTN_SYSTEM, lambda d: icon_music(d, False))]


def joystick_base(defs, size):
    c = size / 2
    arrows = "".join(f'<g transform="translate({num(c)},{num(c)}) rotate({a})">' +
                     path(poly([(0, -c + 16), (14, -c + 32), (-14, -c + 32)]), UI_ICON[0], INK, 3,
                          extra=' opacity="0.8"') + "</g>" for a in (0, 90, 180, 270))
    return (path(circle(c, c, c - W), UI_PANEL[1], INK, W, extra=' fill-opacity="0.55"') +
            path(circle(c, c, c - 22), "none", UI_PANEL[2], 3, extra=' opacity="0.7"') +
            path(circle(c, c, c * 0.34), UI_PANEL[0], extra=' opacity="0.5"') + arrows)


def joystick_knob(defs, size):
    c, r = size / 2, size / 2 - W
    return (path(circle(c, c + 4, r), INK, extra=' opacity="0.35"') +
            shaded(defs, circle(c, c, r - 2), M(BTN_SYSTEM), rim=(5, 7), light=[ellipse(c - r * 0.3, c - r * 0.4, r * 0.35, r * 0.22)],
                   width=W, details=[path(circle(c, c, r * 0.5), "none", BTN_SYSTEM[1], 3)]))


def panel(defs, size, corner=40):
    d = rrect(W / 2 + 1, W / 2 + 1, size - W - 2, size - W - 2, 22)
    inner = rrect(12, 12, size - 24, size - 24, 14)
    rivets = "".join(shaded(defs, circle(x, y, 5), M(UI_FRAME), rim=(1.2, 1.2), width=2)
                     for x in (22, size - 22) for y in (22, size - 22))
    return (shaded(defs, d, M(UI_PANEL), shade=[rrect(0, size - 16, size, 20, 0)], light=[rrect(0, 0, size, 14, 0)], width=W) +
            path(inner, "none", UI_FRAME[0], 3) + path(rrect(16, 16, size - 32, size - 32, 11), "none", UI_PANEL[1], 2) + rivets)


def stars(defs, size, full):
    c = size / 2
    d = star(c, c + 3, c - 6, c * 0.45)
    if full:
        return shaded(defs, d, M(GOLD), rim=(3, 4), light=[ellipse(c - 10, c - 10, 9, 5)], width=W,
                      details=[path(star(c, c + 4, c * 0.5, c * 0.23), GOLD[2], extra=' opacity="0.45"')])
    return shaded(defs, d, M(STAR_EMPTY), rim=(-2, -3), width=W,
                  details=[path(star(c, c + 4, c * 0.55, c * 0.25), STAR_EMPTY[1])])


def ammo_icon(defs, size):
    out = []
    for k, x in enumerate((size * 0.28, size * 0.5, size * 0.72)):
        y0 = size * 0.2 + (k % 2) * 2
        bullet = blob([(x - 7, size - 10), (x - 7, y0 + 14), (x, y0), (x + 7, y0 + 14), (x + 7, size - 10)], 0.5)
        out.append(shaded(defs, bullet, M(BRASS), rim=(2.5, 0), width=3,
                          details=[path(rrect(x - 8, size * 0.62, 16, 4, 0), BRASS[1])]))
    return "".join(out)


def pointer(defs):
    """A gloved hand pointing up; the fingertip is the pivot."""
    finger = capsule(34, 12, 9, 34, 52, 10)
    fist = blob([(20, 48), (52, 44), (62, 58), (60, 84), (48, 100), (26, 100), (16, 82), (14, 62)], 0.8)
    thumb = capsule(18, 70, 8, 6, 56, 7)
    knuckles = [line([(44, 54), (56, 56)], WHITE[1], 3), line([(44, 66), (60, 68)], WHITE[1], 3),
                line([(44, 78), (58, 80)], WHITE[1], 3)]
    cuff = rrect(22, 96, 34, 12, 4)
    return (shaded(defs, cuff, M(BTN_GUN), rim=(0, 2), width=W) +
            shaded(defs, fist, M(WHITE), rim=(3, 3), details=knuckles, width=W) +
            shaded(defs, thumb, M(WHITE), rim=(2, 2), width=W) +
            shaded(defs, finger, M(WHITE), rim=(3, 0), light=[rrect(28, 12, 4, 24, 2)], width=W))


def bar_frame(defs, w, h):
    return (shaded(defs, rrect(W / 2, W / 2, w - W, h - W, (h - W) / 2), M(UI_PANEL), rim=(0, 3), width=W) +
            path(rrect(8, 8, w - 16, h - 16, (h - 16) / 2), BAR_TRACK, UI_FRAME[0], 2.5))


def bar_fill(defs, w, h):
    return shaded(defs, rrect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2), M(BAR_FILL), shade=[rrect(0, h * 0.62, w, h, 0)],
                  light=[rrect(h * 0.4, 4, w - h * 0.8, h * 0.2, h * 0.1)], width=3)


def ui(sheet):
    d = sheet.defs
    for name, mat, icon in BUTTONS:
        sheet.add(name, 160, 160, button(d, 160, M(mat), icon(d)), (0.5, 0.5))
    sheet.add("Joystick_Base", 256, 256, joystick_base(d, 256), (0.5, 0.5))
    sheet.add("Joystick_Knob", 128, 128, joystick_knob(d, 128), (0.5, 0.5))
    sheet.add("Panel", 192, 192, panel(d, 192), (0.5, 0.5))
    sheet.slices["Panel"] = (40, 40, 40, 40)
    sheet.add("Star_Empty", 96, 96, stars(d, 96, False), (0.5, 0.5))
    sheet.add("Star_Full", 96, 96, stars(d, 96, True), (0.5, 0.5))
    sheet.add("Coin", 64, 64, props.coin(d, 32, 32, 27), (0.5, 0.5))
    sheet.add("Ammo", 64, 64, ammo_icon(d, 64), (0.5, 0.5))
    sheet.add("Pointer", 72, 112, pointer(d), (34 / 72, 1 - 3 / 112))
    sheet.add("Bar_Frame", 400, 52, bar_frame(d, 400, 52), (0, 0.5))
    sheet.slices["Bar_Frame"] = (26, 0, 26, 0)
    sheet.add("Bar_Fill", 384, 36, bar_fill(d, 384, 36), (0, 0.5))
    sheet.slices["Bar_Fill"] = (18, 0, 18, 0)
