"""The level helicopter: its sheet (the rotor frames and the boarding sign) and its animation
set, Animations/HelicopterLevel.anim.json.

Landing and take-off reuse the four rotor drawings: the flight clips carry the drawn body
with events on every frame (HelicopterBody's SetHeight and SetAhead), so the helicopter
comes down from the sky and leaves up and ahead without another picture in the sheet.
"""
import json

import props
from palette import HAZARD, INK, INNER_W, STEEL, WHITE
from sheet import Sheet
from svgkit import Material, path, poly, rrect, shaded

FRAME_RATE = 16
ROTOR_RATE = 20
LAND_FRAMES = 16      # about a second from the sky to the street
AWAY_FRAMES = 20
LAND_HEIGHT = 9.0     # world units above its place the landing starts
AWAY_HEIGHT = 12.0    # and where the take-off leaves the view, up and ahead
AWAY_AHEAD = 8.0
HIDDEN_HEIGHT = 14.0  # well above any view of the street
SIGN_W, SIGN_H = 130, 170


def sign(defs):
    """A hazard-yellow board on a post with a white arrow pointing down at the cargo door."""
    cx = SIGN_W / 2
    board = rrect(8, 8, SIGN_W - 16, 104, 12)
    arrow = poly([(cx - 16, 28), (cx + 16, 28), (cx + 16, 62), (cx + 36, 62), (cx, 98), (cx - 36, 62), (cx - 16, 62)])
    return "".join([
        path(rrect(cx - 6, 108, 12, SIGN_H - 112, 4), STEEL[0], INK, 3),
        shaded(defs, board, Material(*HAZARD), shade=[rrect(0, 80, SIGN_W, 40, 0)], light=[rrect(18, 14, SIGN_W - 36, 5, 2.5)]),
        path(rrect(14, 14, SIGN_W - 28, 92, 9), "none", INK, INNER_W),
        path(arrow, WHITE[0], INK, 3.5),
    ])


def ease_in(t):
    return t * t


def helicopter(sheet):
    props.helicopter(sheet)
    sheet.add("Sign", SIGN_W, SIGN_H, sign(sheet.defs))


def build(name, max_width):
    sheet = Sheet(name, max_width)
    helicopter(sheet)
    return sheet


def place(time, ahead, height):
    return [{"time": round(time, 4), "function": "SetAhead", "arg": round(ahead, 3)},
            {"time": round(time, 4), "function": "SetHeight", "arg": round(height, 3)}]


def flight(name, count, path_at):
    """A clip of count rotor frames, each one carrying the body to path_at(k) = (ahead, height)."""
    events = [e for k in range(count) for e in place(k / FRAME_RATE, *path_at(k))]
    return {"name": name, "frameRate": FRAME_RATE, "loop": False, "events": events,
            "frames": [f"Sprites/Helicopter/Fly_{k % 4}" for k in range(count)]}


def anim_sets(_sheet):
    rotor = [f"Sprites/Helicopter/Fly_{k}" for k in range(4)]
    show = lambda mode: [{"parameter": "show", "mode": mode}]  # noqa: E731
    flyaway = [{"parameter": "flyaway", "mode": "if"}]
    data = {
        "parameters": [{"name": "show", "type": "bool", "default": True}, {"name": "flyaway", "type": "trigger"}],
        "clips": [
            {"name": "Landed", "frameRate": ROTOR_RATE, "loop": True, "frames": rotor, "events": place(0, 0, 0)},
            {"name": "Hidden", "frameRate": ROTOR_RATE, "loop": True, "frames": rotor[:1],
             "events": place(0, 0, HIDDEN_HEIGHT)},
            # slows to a touch on the street
            flight("Land", LAND_FRAMES, lambda k: (0, LAND_HEIGHT * ease_in(1 - k / (LAND_FRAMES - 1)))),
            # lifts gently, then climbs away
            flight("FlyAway", AWAY_FRAMES, lambda k: (AWAY_AHEAD * ease_in((k + 1) / AWAY_FRAMES),
                                                       AWAY_HEIGHT * ease_in((k + 1) / AWAY_FRAMES))),
            {"name": "Gone", "frameRate": ROTOR_RATE, "loop": True, "frames": rotor[:1],
             "events": place(0, AWAY_AHEAD, HIDDEN_HEIGHT)},
        ],
        "states": [{"name": s, "clip": s} for s in ("Landed", "Hidden", "Land", "FlyAway", "Gone")],
        "defaultState": "Landed",
        "transitions": [
            {"from": "Landed", "to": "Hidden", "conditions": show("ifNot")},
            {"from": "Land", "to": "Hidden", "conditions": show("ifNot")},
            {"from": "Hidden", "to": "Land", "conditions": show("if")},
            {"from": "Land", "to": "Landed", "hasExitTime": True, "exitTime": 1},
            {"from": "Landed", "to": "FlyAway", "conditions": flyaway},
            {"from": "Land", "to": "FlyAway", "conditions": flyaway},
            {"from": "FlyAway", "to": "Gone", "hasExitTime": True, "exitTime": 1},
        ],
    }
    return {"HelicopterLevel": json.dumps(data, ensure_ascii=False, indent=1) + "\n"}
