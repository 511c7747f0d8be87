#!/usr/bin/python3
"""Writes the tutorial scene, content/scenes/Tutorial.json.

The scene is the level scene "Playing" (content/scenes/Playing.json) without its level
loader and with, in its place, the tutorial's own grounds (a LevelWave with the helicopter)
and the guide (TutorialGuide) with its five lessons; the level menus get a hint board, a hand
on each control a lesson teaches and the closing panel, which stands in for their victory
panel. Run it again after changing Playing.json, so the tutorial keeps playing like the
levels. The look comes from the home menu's writer (make_menu.py).

Run from anywhere: /usr/bin/python3 tools/content/make_tutorial.py [--check]
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_menu import (BLUE, CREAM, DIM, FACE, FILL, FRAME, GOLD, GREEN, HEADER, ROOT, board, call,  # noqa: E402
                       flat_button, image, label, node, rect)

SCENE = os.path.join(ROOT, "content", "scenes", "Tutorial.json")
MENUS = "#levelMenus"
SOFT = [0.72, 0.74, 0.8, 1]


def hint_board():
    """The lesson under way: its number, the line asking for it, the keys and pad buttons; a
    little right of the middle, clear of the next-gun button beside the gun panel."""
    return node("TutorialHint", rect((0.5, 0), pos=(50, 118), size=(560, 128), pivot=(0.5, 0)), id="tutorialHint",
                active=False, children=[
        node("Frame", FILL, image(color=FRAME)),
        node("Face", rect((0, 0), (1, 1), size=(-8, -8)), image(color=FACE), children=[
            node("Badge", rect((0, 0.5), pos=(14, 0), size=(92, 92), pivot=(0, 0.5)), image(color=HEADER), children=[
                label("Step", FILL, "1/5", 36, GOLD, id="tutorialStep")]),
            label("Line", rect((0, 0), (1, 0), pos=(54, 14), size=(-132, 56), pivot=(0.5, 0)), "", 30, CREAM,
                  id="tutorialLine"),
            label("Keys", rect((0, 0), (1, 0), pos=(54, 72), size=(-132, 34), pivot=(0.5, 0)), "", 22, SOFT,
                  id="tutorialKeys")])])


def pointer(name, id, x, up, anchor_x):
    """A hand on a control: its fingertip (the top of the picture) x in from the bottom corner
    (anchor_x 0 the left one, 1 the right one) and up above it, the hand hanging below."""
    return node(name, rect((anchor_x, 1), pos=(x, -up), size=(72, POINTER_HEIGHT), pivot=(0.5, 0)), image("Sprites/UI/Pointer"),
                id=id, active=False)


LEVEL_MENUS = os.path.join(ROOT, "content", "resources", "UI", "LevelMenus.json")
POINTER_HEIGHT = 112


def control_place(name):
    """Where a play-display control sits, read from the level menus so the hands follow
    the layout: (x from its corner, height of its middle above the bottom, anchor_x)."""
    def find(node):
        if node.get("name") == name:
            return node
        return next((hit for hit in map(find, node.get("children", [])) if hit), None)

    with open(LEVEL_MENUS, encoding="utf-8") as source:
        control = find(json.load(source))
    fields = next(c["fields"] for c in control["components"] if c["type"] == "UiRect")
    return fields["anchoredPosition"][0], -fields["anchoredPosition"][1], fields["anchorMin"][0]


def pointer_on(name, id, control):
    """A hand with its fingertip a little under the control's middle, never hanging off the
    bottom of the screen."""
    x, middle, anchor_x = control_place(control)
    return pointer(name, id, x, max(middle - 20, POINTER_HEIGHT - 10), anchor_x)


def pointers():
    return [pointer_on("MovePointer", "pointMove", "Joystick"), pointer_on("ShootPointer", "pointShoot", "ShootButton"),
            pointer_on("MeleePointer", "pointMelee", "MeleeButton"),
            pointer_on("GrenadePointer", "pointGrenade", "GrenadeButton")]


def closing_panel():
    menus = lambda method: [call(MENUS, "MenuManager", method)]  # noqa: E731
    return node("TutorialDone", FILL, image(color=DIM, hit=True), id="tutorialDone", active=False, children=[
        board("Board", rect(size=(600, 400)), "训练完成", header=118, children=[
            label("Line", rect((0, 0), (1, 0), pos=(0, 150), size=(-60, 50), pivot=(0.5, 0)), "你已经学会了全部基本操作！",
                  32),
            label("Line2", rect((0, 0), (1, 0), pos=(0, 204), size=(-60, 44), pivot=(0.5, 0)), "去战场上营救幸存者吧。",
                  28, SOFT),
            flat_button("HomeButton", rect((0.5, 1), pos=(-135, -36), size=(240, 84), pivot=(0.5, 1)), "返回主菜单",
                        menus("LoadHomeMenuScene"), GREEN, 32),
            flat_button("AgainButton", rect((0.5, 1), pos=(135, -36), size=(240, 84), pivot=(0.5, 1)), "再练一次",
                        menus("RestarLevel"), BLUE, 32)])])


def grunts(count, rate):
    """A wave of Grunts from the right edge of the view, half a second after the lesson begins."""
    return {"wait": 0.5, "enemySpawns": [
        {"spawnPos": 1, "wait": 0.0, "enemy": ["Enemies/Grunt"], "numberEnemy": count, "rateMin": rate[0],
         "rateMax": rate[1], "customHealth": 0.0, "customSpeed": 0.0, "randomSpeed": False, "customAttackDmg": 0.0}]}


# action: 0 MOVE, 1 SHOOT, 2 MELEE, 3 GRENADE, 4 BOARD (src/frontend/tutorial_step.h).
LESSONS = [
    {"action": 0, "hint": "拖动左下角的摇杆，走几步！", "keys": "键盘 A / D 或方向键 · 手柄左摇杆", "pointer": "#pointMove"},
    {"action": 1, "hint": "按右下角的射击键开火！", "keys": "键盘 J 或空格 · 手柄 A 键", "pointer": "#pointShoot"},
    {"action": 2, "hint": "敌人来了！贴近它，挥刀砍它！", "keys": "近战键 · 键盘 K · 手柄 X 键", "pointer": "#pointMelee",
     "enemyWave": grunts(1, (1.0, 1.6))},
    {"action": 3, "hint": "一群敌人！扔颗手雷炸飞他们！", "keys": "手雷键 · 键盘 G · 手柄左肩键 · 这颗免费",
     "pointer": "#pointGrenade", "enemyWave": grunts(3, (0.4, 0.7))},
    {"action": 4, "hint": "直升机到了！走过去登机撤离！", "keys": "跟着箭头走到直升机旁", "pointer": None},
]


def guide():
    return {"name": "TutorialGuide", "components": [{"type": "TutorialGuide", "fields": {
        "steps": LESSONS, "hintUI": "#tutorialHint", "hintTxt": "#tutorialLine", "keysTxt": "#tutorialKeys",
        "stepTxt": "#tutorialStep", "moveDistance": 3.0, "nextStepDelay": 1.0, "doneTip": "干得好！",
        "soundStepDone": "Sounds/Tutorial/Step_Done"}}]}


def grounds():
    """The street of the lessons: barrels off the soldier's lane, the helicopter a short walk on."""
    return {"name": "Tutorial Grounds", "components": [{"type": "LevelWave", "fields": {
        "missionInformation": "新兵训练：学会移动、射击、近战和手雷，然后登上直升机！",
        "mission": {"missionType": 0, "showHelicopter": 0}}}], "children": [
        {"name": "PlayerShowpoint", "position": [-2.5, -1.5, 0], "components": [{"type": "PlayerShowpoint"}]},
        {"name": "Props", "children": [
            {"template": "Barrels/Wood", "name": "Wood Barrel 1", "position": [6.0, -3.4, 0]},
            {"template": "Barrels/Explosive", "name": "Explosive Barrel 1", "position": [11.5, -3.4, 0]}]},
        {"name": "Objectives", "children": [
            {"template": "Objectives/Helicopter", "name": "Helicopter", "position": [16.0, -1.2, 0]}]}]}


def level_menus():
    return {"template": "UI/LevelMenus", "id": MENUS[1:],
            "components": [{"type": "MenuManager", "fields": {"StartUI": None, "VictotyUI": "#tutorialDone"}}],
            "children": [hint_board()] + pointers() + [closing_panel()]}


def tutorial_scene():
    with open(os.path.join(ROOT, "content", "scenes", "Playing.json"), encoding="utf-8") as source:
        playing = json.load(source)
    objects = []
    for entry in playing["objects"]:
        if entry.get("name") == "LevelManager":
            continue
        if entry.get("template") == "UI/LevelMenus":
            objects += [guide(), grounds(), level_menus()]
        else:
            objects.append(entry)
    return json.dumps({"objects": objects}, ensure_ascii=False, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed file instead of writing")
    args = parser.parse_args()
    content = tutorial_scene()
    old = open(SCENE, encoding="utf-8").read() if os.path.exists(SCENE) else None
    if old == content:
        return 0
    if args.check:
        print("out of date (run tools/content/make_tutorial.py): content/scenes/Tutorial.json", file=sys.stderr)
        return 1
    with open(SCENE, "w", encoding="utf-8") as out:
        out.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
