#!/usr/bin/python3
"""Writes the firing range scene, content/scenes/Range.json.

The range is where a gun from the shop is tried: the street of the levels with three
targets on stands, one in each lane of the floor band, the soldier at the left with the
gun on trial, the stick and the fire and melee buttons of the play display, a board with
the gun's figures (damage per pellet, rated and measured shots per second, damage per
second) and a button back to the shop. It shares its look with the home menu's windows
(make_menu.py) and the street with the level scene.

Run from anywhere: /usr/bin/python3 tools/content/make_range.py [--check]
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

from make_menu import (BLUE, CREAM, FACE, FILL, FRAME, GOLD, HEADER, call, flat_button, image, label, loading_panel,  # noqa: E402
                       node, rect, tip_line)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "scenes", "Range.json")

SOLDIER = (-4.6, -2.3)
# The targets' feet, one per lane, the farther up the street the farther off, clear of the
# buttons; the soldier starts in the middle lane, facing its target.
TARGETS = [(4.4, -1.3), (1.9, -2.3), (-0.4, -3.3)]
HINGE = 0.64   # the board's hinge over the stand's foot (tools/art/range_art.py)
FACE_Y = 1.08  # the middle of the board over the foot: where a shot at the soldier's height goes


def sprite(name, sprite_path, pos, layer, order, scale=None, id=None):
    out = {"name": name, "position": list(pos), "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": sprite_path, "sortingLayerName": layer, "sortingOrder": order}}]}
    if id:
        out = {"id": id, **out}
    if scale:
        out["scale"] = list(scale)
    return out


def street():
    backdrop = {"name": "Backdrop", "children": [
        sprite("Background Far", "Sprites/Backgrounds/Far", (0, -3.0, 0), "Background", 0, (1.1, 1.1, 1)),
        sprite("Background Mid", "Sprites/Backgrounds/Mid", (0, -2.2, 0), "Background", 1, (1.1, 1.1, 1)),
        sprite("Background Near", "Sprites/Backgrounds/Near", (0, -1.7, 0), "Background", 2, (1.1, 1.1, 1))]}
    ground = {"name": "Ground", "children": [
        sprite(f"Floor {i + 1}", "Sprites/Backgrounds/Floor", (x, -6.76, 0), "Background", 3)
        for i, x in enumerate((-20.32, 0.0, 20.32))]}
    return [backdrop, ground]


def target(k, x, y):
    """A board on a stand, its foot at (x, y); drawn in front of what stands higher up."""
    order = round(-y / 0.05)
    board = f"board{k}"
    return {"name": f"Target {k + 1}", "layer": "Barrel", "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9], "offset": [0, FACE_Y]}},
        {"type": "RangeTarget", "fields": {"board": f"#{board}", "idleSprite": "Sprites/Range/Board",
                                           "hitSprite": "Sprites/Range/Board_Hit", "textOffset": [0, FACE_Y + 0.7]}}],
        "children": [sprite("Stand", "Sprites/Range/Stand", (0, 0, 0), "Characters", order),
                     sprite("Board", "Sprites/Range/Board", (0, HINGE, 0), "Characters", order + 1, id=board)]}


def figure(name, y, value, size, color, id):
    return label(name, rect((0, 0), pos=(24, y), size=(372, 40), pivot=(0, 0)), value, size, color, "MiddleLeft", id=id)


def figures_board():
    """The gun's figures, top left, clear of the targets and the buttons."""
    return node("Figures", rect((0, 0), pos=(24, 24), size=(420, 330), pivot=(0, 0)), image(color=FRAME), children=[
        node("Face", rect((0, 0), (1, 1), size=(-8, -8)), image(color=FACE)),
        node("Header", rect((0, 0), (1, 0), pos=(0, 4), size=(-8, 96), pivot=(0.5, 0)), image(color=HEADER)),
        node("Icon", rect((1, 0), pos=(-18, 14), size=(136, 68), pivot=(1, 0)), image("Sprites/Guns/Pistol", preserveAspect=True),
             id="gunIcon"),
        label("Name", rect((0, 0), pos=(24, 12), size=(250, 44), pivot=(0, 0)), "", 36, GOLD, "MiddleLeft", id="gunName"),
        label("Level", rect((0, 0), pos=(24, 56), size=(250, 34), pivot=(0, 0)), "", 26, CREAM, "MiddleLeft", id="level"),
        figure("Damage", 116, "", 30, CREAM, "damage"),
        figure("Rate", 160, "", 30, CREAM, "rate"),
        figure("Measured", 204, "", 30, [0.62, 0.88, 0.48, 1], "measured"),
        figure("DamagePerSecond", 248, "", 30, [1, 0.84, 0.36, 1], "dps"),
        label("Hint", rect((0, 0), pos=(24, 290), size=(372, 30), pivot=(0, 0)), "上下移动换靶，按住开火", 22,
              [0.97, 0.93, 0.82, 0.7], "MiddleLeft")])


def controls():
    """The play display's stick and buttons, where a level has them."""
    return [
        node("Joystick", rect((0, 1), pos=(190, -180), size=(250, 250)), image("Sprites/UI/Joystick_Base", [1, 1, 1, 0.85], hit=True),
             {"type": "OnScreenStick", "fields": {"movementRange": 80, "knob": "#knob"}}, children=[
                 node("Knob", rect(size=(124, 124)), image("Sprites/UI/Joystick_Knob"), id="knob")]),
        node("ShootButton", rect((1, 1), pos=(-150, -150), size=(180, 180)), image("Sprites/UI/Button_Shoot", hit=True),
             {"type": "OnScreenButton", "fields": {"buttonName": "Shoot"}}),
        node("MeleeButton", rect((1, 1), pos=(-330, -96), size=(124, 124)), image("Sprites/UI/Button_Melee", hit=True),
             {"type": "OnScreenButton", "fields": {"buttonName": "Melee"}})]


def canvas():
    menu = {"LoadingUI": "#loading", "slider": "#slider", "progressText": "#progressText", "TipGroup": "#tip",
            "TipText": "#tipText"}
    range_fields = {"gunNameTxt": "#gunName", "levelTxt": "#level", "damageTxt": "#damage", "rateTxt": "#rate",
                    "measuredTxt": "#measured", "dpsTxt": "#dps", "gunIcon": "#gunIcon"}
    title = node("Title", rect((0.5, 0), pos=(0, 24), size=(240, 76), pivot=(0.5, 0)), image(color=[0.06, 0.07, 0.1, 0.72]),
                 children=[node("Edge", rect((0, 1), (1, 1), size=(0, 4), pivot=(0.5, 1)), image(color=FRAME)),
                           label("Label", FILL, "靶场", 50, GOLD)])
    back = flat_button("BackButton", rect((1, 0), pos=(-24, 24), size=(260, 84), pivot=(1, 0)), "返回商店",
                       [call("#range", "FiringRange", "Back")], BLUE, 36, shortcut="Escape")
    return {"id": "range", "name": "RangeMenu", "layer": "UI",
            "components": [{"type": "Canvas", "fields": {"expand": True}}, FILL, {"type": "MenuManager", "fields": menu},
                           {"type": "FiringRange", "fields": range_fields}],
            "children": [figures_board(), title, back] + controls() + [tip_line(), loading_panel()]}


def range_scene():
    sounds = {"musicsGame": "Music/Map", "musicsGameVolume": 0.4, "soundClick": "Sounds/Click", "swapGun": "Sounds/Swap"}
    return {"objects": [
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, -0.9, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 3.8}}, {"type": "AudioListener"}]},
        *street(),
        {"template": "Guns/GunManager"},
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "FloatingTextManager", "components": [{"type": "FloatingTextManager",
                                                        "fields": {"FloatingText": "FloatingText"}}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": sounds}]},
        {"template": "Player/Soldier", "name": "Soldier", "position": [SOLDIER[0], SOLDIER[1], 0]},
        {"name": "Targets", "children": [target(k, x, y) for k, (x, y) in enumerate(TARGETS)]},
        canvas()]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed file instead of writing")
    args = parser.parse_args()
    content = json.dumps(range_scene(), ensure_ascii=False, indent=1) + "\n"
    old = open(OUT, encoding="utf-8").read() if os.path.exists(OUT) else None
    if old == content:
        return 0
    if args.check:
        print("out of date (run tools/content/make_range.py): " + os.path.relpath(OUT, ROOT), file=sys.stderr)
        return 1
    with open(OUT, "w", encoding="utf-8") as out:
        out.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
