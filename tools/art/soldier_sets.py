"""The soldier's animation sets (content/resources/Animations/Soldier*.anim.json), made from
the Soldier sheet so their frames and anchor points follow the rig.

Each gun kind has a set whose poses hold that kind's gun (Idle_Pistol, Shoot_Pistol, ...)
and whose "Muzzle" point is the sheet's Muzzle_ point of that kind; the melee set strikes
with the knife, carries the rifle in its other poses and names no muzzle. SoldierIdle is
the still-standing loop the title scene shows.
"""
import json

import soldier
from svgkit import num

PARAMETERS = [("speed", "float"), ("shoot", "trigger"), ("reload", "trigger"), ("hurt", "trigger"),
              ("dead", "trigger"), ("melee-attack", "trigger"), ("swap-gun", "trigger"), ("reloading", "bool"),
              ("isReloadPerShootNeeded", "bool")]

SHOT_RATES = {"Pistol": 18, "Rifle": 24, "Shotgun": 14, "Heavy": 30}  # frames per second of a gun's Shoot clip
MELEE_RATE = 20


def frames(anim, first=0, count=None):
    total = next(a.count for a in soldier.ANIMS if a.name == anim)
    last = total if count is None else first + count
    return [f"Sprites/Soldier/{anim}_{i}" for i in range(first, last)]


def clip(name, rate, loop, sprites):
    return {"name": name, "frameRate": rate, "loop": loop, "frames": sprites}


def trigger(origin, target, parameter, mode="if"):
    return {"from": origin, "to": target, "conditions": [{"parameter": parameter, "mode": mode}]}


def gun_looks(kind):
    """The frames of a set that holds a gun of that kind in every pose. The swap's first
    half puts the last gun away with empty hands, as it may have been any gun; once he lies
    dead the gun is under him."""
    looks = {state: frames(f"{state}_{kind}") for state in ("Idle", "Walk", "Reload", "Hurt")}
    looks["Swap"] = frames("Stow") + frames(f"Draw_{kind}")
    looks["Dead"] = frames(f"Dead_{kind}") + frames("Dead", soldier.FALLING)
    return looks


# The melee set's frames: the knife is out only to strike, the rifle is carried low.
MELEE_LOOKS = {"Idle": frames("Idle"), "Walk": frames("Walk"), "Reload": frames("Swap", 1, 2), "Hurt": frames("Hurt"),
               "Dead": frames("Dead"), "Swap": frames("Swap")}


def action_set(action, action_trigger, action_clip, looks, points):
    """A set of the soldier holding one weapon: action is its Shoot or Melee state, looks
    names the frames of every other state."""
    clips = [clip("Idle", 6, True, looks["Idle"]), clip("Walk", 14, True, looks["Walk"]), action_clip,
             clip("Reload", 8, True, looks["Reload"]), clip("Hurt", 10, False, looks["Hurt"]),
             clip("Swap", 12, False, looks["Swap"]), clip("Dead", 10, False, looks["Dead"])]
    # The triggers that cut into any state but Dead, in the order they are tried.
    interrupts = [("Dead", "dead"), ("Hurt", "hurt"), ("Swap", "swap-gun"), (action, action_trigger),
                  ("Reload", "reload")]
    transitions = [trigger(origin, target, parameter)
                   for origin in ("Idle", "Walk", action, "Reload", "Hurt", "Swap")
                   for target, parameter in interrupts]
    transitions += [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]},
        trigger("Idle", "Reload", "isReloadPerShootNeeded"),
        trigger("Walk", "Reload", "isReloadPerShootNeeded"),
        {"from": "Reload", "to": "Idle", "conditions": [{"parameter": "reloading", "mode": "ifNot"},
                                                        {"parameter": "isReloadPerShootNeeded", "mode": "ifNot"}]},
    ]
    transitions += [{"from": state, "to": "Idle", "hasExitTime": True, "exitTime": 1}
                    for state in (action, "Hurt", "Swap")]
    anim_set = {"parameters": [{"name": name, "type": kind} for name, kind in PARAMETERS],
                "clips": clips,
                "states": [{"name": c["name"], "clip": c["name"]} for c in clips],
                "defaultState": "Idle",
                "transitions": transitions}
    if points:
        anim_set["points"] = points
    return anim_set


def text(anim_set):
    """One line per list entry, so a change reads as a small diff."""
    lines = []
    for key, value in anim_set.items():
        if isinstance(value, list):
            entries = [f"    {json.dumps(entry)}" for entry in value]
            lines.append(f'  "{key}": [\n' + ",\n".join(entries) + "\n  ]")
        elif key == "points":
            entries = [f'"{name}": [{num(x)}, {num(y)}]' for name, (x, y) in value.items()]
            lines.append(f'  "{key}": {{' + ", ".join(entries) + "}")
        else:
            lines.append(f'  "{key}": {json.dumps(value)}')
    result = "{\n" + ",\n".join(lines) + "\n}\n"
    json.loads(result)
    return result


def anim_sets(sheet):
    """Set name -> file text, from the built Soldier sheet."""
    sets = {}
    for kind in soldier.GUNS:
        shoot = clip("Shoot", SHOT_RATES[kind], False, frames(f"Shoot_{kind}"))
        sets[f"Soldier{kind}"] = action_set("Shoot", "shoot", shoot, gun_looks(kind),
                                            {"Muzzle": sheet.points[f"Muzzle_{kind}"]})
    sets["SoldierMelee"] = action_set("Melee", "melee-attack", clip("Melee", MELEE_RATE, False, frames("Melee")),
                                      MELEE_LOOKS, {})
    sets["SoldierIdle"] = {"clips": [clip("Idle", 6, True, frames("Idle"))], "states": [{"name": "Idle", "clip": "Idle"}]}
    return {name: text(anim_set) for name, anim_set in sets.items()}
