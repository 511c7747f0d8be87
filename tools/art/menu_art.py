"""The home menu's pieces: round system buttons (back, close, settings, map arrows), the
level tiles of the world map (passed, next, locked), the padlock, the upgrade step dots
and the shop's tabs. They share the HUD's materials, outline and button shape (ui.py)."""
from palette import BRASS, BTN_GRENADE, BTN_SYSTEM, GOLD, INK, STAR_EMPTY, UI_FRAME, UI_ICON, UI_OUTLINE_W, UI_PANEL
from svgkit import Material, circle, ellipse, line, path, poly, rrect, shaded
from ui import button, glyph

M = lambda t: Material(*t)  # noqa: E731
W = UI_OUTLINE_W


def icon_arrow(defs, facing):
    s = facing
    return glyph(defs, poly([(-22 * s, 0), (6 * s, -28), (6 * s, -12), (26 * s, -12), (26 * s, 12), (6 * s, 12),
                             (6 * s, 28)]))


def icon_home(defs):
    house = poly([(-28, -2), (0, -28), (28, -2), (20, -2), (20, 26), (6, 26), (6, 8), (-6, 8), (-6, 26), (-20, 26),
                  (-20, -2)])
    return glyph(defs, house)


def icon_close(defs):
    pts = [[(-18, -18), (18, 18)], [(-18, 18), (18, -18)]]
    return "".join(line(p, INK, 18) for p in pts) + "".join(line(p, UI_ICON[0], 9) for p in pts)


def icon_gear(defs):
    teeth = "".join(f'<g transform="rotate({a})">' + glyph(defs, rrect(-7, -32, 14, 16, 3)) + "</g>"
                    for a in range(0, 360, 45))
    return teeth + glyph(defs, circle(0, 0, 22)) + path(circle(0, 0, 9), BTN_SYSTEM[1], INK, W)


def padlock(defs, size):
    c = size / 2
    shackle = f"M{c - 16},{c}V{c - 14}A16,16 0 0,1 {c + 16},{c - 14}V{c}"
    body = rrect(c - 26, c - 4, 52, 40, 8)
    return (path(shackle, "none", INK, 14) + path(shackle, "none", UI_FRAME[1], 7) +
            shaded(defs, body, M(BRASS), rim=(2, 3), width=W,
                   details=[path(circle(c, c + 12, 6), INK), path(rrect(c - 2.5, c + 14, 5, 12, 2), INK)]))


def level_tile(defs, size, mat, frame):
    d = rrect(W / 2 + 1, W / 2 + 1, size - W - 2, size - W - 6, 20)
    return (path(rrect(W / 2 + 1, W / 2 + 5, size - W - 2, size - W - 6, 20), INK) +
            shaded(defs, d, M(mat), shade=[rrect(0, size - 26, size, 30, 0)], light=[rrect(0, 0, size, 16, 0)], width=W) +
            path(rrect(12, 12, size - 24, size - 30, 13), "none", frame, 3) +
            path(ellipse(size * 0.34, size * 0.2, size * 0.2, size * 0.07), "#ffffff", extra=' opacity="0.2"'))


def dot(defs, size, on):
    c = size / 2
    mat = GOLD if on else STAR_EMPTY
    return shaded(defs, circle(c, c, c - W), M(mat), rim=(1.5, 2), width=3,
                  light=[ellipse(c - 3, c - 4, c * 0.35, c * 0.22)] if on else [])


def tab(defs, w, h, on):
    mat = UI_FRAME if on else UI_PANEL
    edge = UI_FRAME[2] if on else UI_PANEL[2]
    return (shaded(defs, rrect(W / 2, W / 2, w - W, h - W, 16), M(mat), shade=[rrect(0, h - 14, w, 16, 0)], width=W) +
            path(rrect(10, 8, w - 20, h - 20, 10), "none", edge, 2.5))


BUTTONS = [("Button_Close", icon_close),
           ("Button_Settings", icon_gear), ("Button_Home", icon_home),
           ("Arrow_Left", lambda d: icon_arrow(d, 1)), ("Arrow_Right", lambda d: icon_arrow(d, -1))]


def menu(sheet):
    d = sheet.defs
    for name, icon in BUTTONS:
        sheet.add(name, 128, 128, button(d, 128, M(BTN_SYSTEM), f'<g transform="scale(0.8)">{icon(d)}</g>'), (0.5, 0.5))
    sheet.add("Level_Passed", 132, 132, level_tile(d, 132, UI_PANEL, UI_FRAME[0]), (0.5, 0.5))
    sheet.add("Level_Next", 132, 132, level_tile(d, 132, BTN_GRENADE, GOLD[2]), (0.5, 0.5))
    sheet.add("Level_Locked", 132, 132, level_tile(d, 132, STAR_EMPTY, STAR_EMPTY[2]), (0.5, 0.5))
    sheet.add("Lock", 96, 96, padlock(d, 96), (0.5, 0.5))
    sheet.add("Dot_On", 28, 28, dot(d, 28, True), (0.5, 0.5))
    sheet.add("Dot_Off", 28, 28, dot(d, 28, False), (0.5, 0.5))
    sheet.add("Tab_Active", 240, 72, tab(d, 240, 72, True), (0.5, 0.5))
    sheet.slices["Tab_Active"] = (20, 20, 20, 20)
    sheet.add("Tab_Inactive", 240, 72, tab(d, 240, 72, False), (0.5, 0.5))
    sheet.slices["Tab_Inactive"] = (20, 20, 20, 20)
