#!/usr/bin/python3
"""Writes the levels: content/resources/Levels/Level 1.json .. Level 30.json, ten to a world
(1 the suburb, 2 the industrial zone, 3 the harbour).

Each level is described below in a few lines and this script spells it out as the level's
content object. Run from anywhere: /usr/bin/python3 tools/levels/make_levels.py [--check]
--check writes nothing and fails when a committed level differs from what is described here.

The street runs from x -5 to 50 (the camera's bounds) and the soldier walks it between
y -3.65 and -0.8; he starts at x -2.5. What a description holds:

  mission      NORMAL, SURVIVOR, FENCE or GIRL (the line shown and what else can lose the
               level); timer=SECONDS hides the helicopter until that countdown ends.
  waves        trigger(x, group, ...): a wave trigger across the street at x, begun when the
               soldier walks into it, or at the start with start=True (put those behind him,
               x < -3). lock=(left, right) holds the camera from x - left to x + right until
               the wave is cleared: keep left + right above the view's width, 13.5. wait= is
               the pause before the first group.
               group(side, kinds, count, ...): side R / L from that edge of the screen, LR
               either edge, MID rising from the ground anywhere in view; kinds "Grunt Runner"
               (each enemy picks one); wait= before the group, rate=(min, max) between enemies,
               hp= / speed= / dmg= the extra fraction over the template (0.5 = +50 %).
               A start trigger holds the opening stretch (x -5 to 11) unless it says
               otherwise. Every wave's runner lets the camera go once no enemy of the
               level is left, whichever wave it runs, and a trigger begun while another
               wave still spawns takes over that wave's remaining groups: so every
               trigger but the last locks, and the next lies beyond its lock, where the
               soldier comes only once it is cleared. The script refuses other layouts.
  props        barrels: (kind, x, y) with kind Explosive, Wood, GasCylinder or CargoCrate.
  pickups      (kind, x, y): Coin, Ammo, Health, Gun_Shotgun, Gun_MachineGun. coins(x, y, n)
               lays a short row.
  tougher      (hp, dmg) added to the hp= and dmg= of every group of the level (taken off when
               negative, down to none): the knob the balance report (tools/balance,
               docs/balance.md) turns.
  helicopter   x of the helicopter that ends the level (it stands at y -2).
  fence        x of the fence the soldier defends (FENCE levels); fence_health= its health
               (the template's 1000 otherwise).
  girl         (x, y) where the girl waits (GIRL levels); she follows the soldier from there.
               Behind him (x < -2.5) the first wave meets him before her.
"""
import argparse
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS_DIR = os.path.join(ROOT, "content", "resources", "Levels")

NORMAL, SURVIVOR, FENCE, GIRL = 0, 1, 2, 3  # MISSION_TYPE
ON_START, TIMER = 0, 1  # SHOW_HELICOPTER
SIDES = {"LR": 0, "R": 1, "L": 2, "MID": 3}  # SpawnPos

STREET_Y = -2.2  # middle of the walkable band
HELICOPTER_Y = -1.2  # its skids on the street's far edge
HELICOPTER_REACH = 2.5  # the soldier touches its box this far left of it
FENCE_FOOT_Y = -3.95  # just below the street, so the fence runs across all of it


def group(side, kinds, count, wait=2.0, rate=(1.0, 2.0), hp=0.0, speed=0.0, dmg=0.0):
    return {
        "spawnPos": SIDES[side],
        "wait": wait,
        "enemy": ["Enemies/" + kind for kind in kinds.split()],
        "numberEnemy": count,
        "rateMin": rate[0],
        "rateMax": rate[1],
        "customHealth": hp,
        "customSpeed": speed,
        "randomSpeed": True,
        "customAttackDmg": dmg,
    }


OPENING_LOCK = (1.0, 15.0)  # around a start trigger at x -4: the street from -5 to 11


def trigger(x, *groups, start=False, lock=None, wait=1.0):
    if start and lock is None:
        lock = OPENING_LOCK
    return {"x": x, "start": start, "lock": lock, "wait": wait, "groups": list(groups)}


def check_waves(number, level):
    """Each wave but the last locks the camera, and the next trigger lies beyond the lock; the
    helicopter waiting from the start lies beyond them all, so no lock lets him reach it."""
    waves = level["waves"]
    if "timer" not in level:
        for wave in waves:
            if wave["lock"] and level["helicopter"] - HELICOPTER_REACH <= wave["x"] + wave["lock"][1]:
                sys.exit(f"Level {number}: the helicopter is in reach of the lock at x {wave['x']}")
    for wave, following in zip(waves, waves[1:]):
        if wave["lock"] is None:
            sys.exit(f"Level {number}: the wave at x {wave['x']} holds no lock but is not the last")
        reach = wave["x"] + wave["lock"][1]
        if following["x"] - 0.5 <= reach:
            sys.exit(f"Level {number}: the trigger at x {following['x']} lies inside the lock that ends at {reach}")


def coins(x, y, n=3):
    return [("Coin", x + 0.7 * i, y) for i in range(n)]


# Pickups of the ninety-second sieges' held stretch: coin rows enough for a rocket strike or
# two when the screen fills, and a machine gun.
RUINS_PICKUPS = (coins(0.0, -2.4) + coins(8.0, -1.3)
    + [("Gun_Shotgun", 4.0, -2.2), ("Ammo", 9.0, -3.0), ("Health", 2.0, -3.3), ("Ammo", 0.5, -1.2),
     ("Health", 10.5, -1.4)]
    + coins(5.0, -3.3, 4) + coins(1.0, -1.2, 4) + [("Gun_MachineGun", 6.0, -1.6)])

# Pickups of the bosses' street, cleared and then held at its end.
BOSS_STREET_PICKUPS = (coins(2.0, -2.2) + coins(15.0, -1.3) + coins(26.0, -3.0)
    + [("Gun_Shotgun", 5.0, -3.0), ("Ammo", 10.0, -2.0), ("Health", 22.0, -2.8), ("Gun_MachineGun", 31.0, -2.2),
     ("Ammo", 33.0, -1.3), ("Health", 36.0, -3.2), ("Health", 28.0, -1.2)])

# Pickups of the street before a fence at x 27.
FENCE_PICKUPS = (coins(4.0, -2.0) + coins(14.0, -1.4) + coins(21.0, -3.0)
    + [("Ammo", 17.0, -2.0), ("Gun_MachineGun", 22.0, -3.2), ("Health", 24.5, -1.2), ("Ammo", 20.0, -1.4)])

# Pickups of the short sieges' stretch by the helicopter at x 4.
SHEDS_PICKUPS = (coins(0.0, -1.4) + coins(5.0, -2.9) + coins(9.0, -1.3)
    + [("Ammo", 1.5, -2.0), ("Health", 6.0, -1.2), ("Gun_MachineGun", 9.0, -3.0), ("Health", 2.5, -3.2)])

# Pickups of the long street of four held stretches.
LONG_STREET_PICKUPS = (coins(2.0, -2.2) + coins(15.0, -1.3) + coins(26.0, -3.0) + coins(42.0, -1.8)
    + [("Gun_Shotgun", 5.0, -3.0), ("Ammo", 10.0, -2.0), ("Health", 22.0, -2.8), ("Gun_MachineGun", 31.0, -2.2),
     ("Ammo", 33.0, -1.3), ("Health", 36.0, -1.4)])


LEVELS = [
    # 1: the first walk to the helicopter, Grunts only, one at a time and then from behind.
    dict(
        info="穿过街道，登上直升机！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt", 3, wait=1.0, rate=(2.0, 3.0)), start=True, wait=1.0),
            trigger(14.0, group("R", "Grunt", 3, wait=1.0, rate=(1.5, 2.5)), group("L", "Grunt", 2, wait=2.0),
                    lock=(7.0, 8.0)),
            trigger(30.0, group("LR", "Grunt", 4, wait=1.0, rate=(1.5, 2.5))),
        ],
        props=[("Explosive", 19.5, -2.0), ("Wood", 9.0, -3.0), ("Wood", 33.0, -1.4)],
        pickups=coins(0.0, -1.5) + coins(10.0, -2.8) + coins(24.0, -1.8) + coins(36.0, -2.6)
        + [("Ammo", 8.0, -2.0), ("Ammo", 22.0, -3.0), ("Health", 34.0, -2.0)],
        helicopter=45.0,
    ),
    # 2: Runners join the Grunts; the street is held at its middle and the ground gives way.
    dict(
        info="小心快速的跑者！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner", 4, wait=1.0, rate=(1.5, 2.5)), start=True, wait=1.0),
            trigger(18.0, group("LR", "Runner", 3, wait=1.0, rate=(1.0, 1.5)),
                    group("MID", "Grunt", 3, wait=2.0, rate=(1.0, 2.0)), group("R", "Grunt Runner", 3, wait=2.0),
                    lock=(7.0, 8.0)),
            trigger(34.0, group("L", "Runner", 2, wait=1.0), group("R", "Grunt", 3, wait=1.0, rate=(1.0, 2.0))),
        ],
        props=[("Explosive", 12.0, -1.6), ("Explosive", 23.5, -2.8), ("Wood", 28.0, -1.2), ("Wood", 38.0, -3.2)],
        pickups=coins(3.0, -2.6) + coins(14.0, -1.4) + coins(30.0, -2.4) + coins(40.0, -1.6)
        + [("Ammo", 16.0, -3.0), ("Gun_Shotgun", 26.0, -2.2), ("Health", 36.0, -2.0)],
        helicopter=45.0,
    ),
    # 3: the girl to bring home; they come at both of them from both ends of the street.
    dict(
        info="带着女孩，一起撤离！",
        mission=GIRL,
        girl=(-4.0, -1.8),
        waves=[
            trigger(-4.0, group("R", "Grunt", 3, wait=1.5, rate=(2.0, 3.0)), start=True, wait=1.0),
            trigger(16.0, group("L", "Runner", 2, wait=1.0, rate=(1.0, 1.5)),
                    group("R", "Grunt Runner", 4, wait=2.0, rate=(1.0, 2.0)), lock=(7.0, 8.0)),
            trigger(32.0, group("LR", "Grunt Runner", 4, wait=1.0, rate=(1.0, 2.0)),
                    group("MID", "Grunt", 5, wait=2.0, rate=(1.0, 2.0))),
        ],
        props=[("Explosive", 21.0, -1.5), ("Wood", 8.0, -3.0), ("Wood", 27.0, -3.3)],
        pickups=coins(4.0, -1.4) + coins(12.0, -3.0) + coins(25.0, -1.6) + coins(37.0, -2.2)
        + [("Ammo", 19.0, -3.0), ("Health", 30.0, -1.4)],
        helicopter=45.0,
    ),
    # 4: the first Brutes, slow and hard: the explosive barrels are where they walk.
    dict(
        info="用油桶对付壮汉！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner", 4, wait=1.0, rate=(1.5, 2.5)), start=True, wait=1.0),
            trigger(16.0, group("R", "Brute", 1, wait=1.0), group("LR", "Grunt Runner", 3, wait=3.0),
                    lock=(7.0, 8.0)),
            trigger(32.0, group("R", "Brute", 1, wait=1.0), group("MID", "Grunt", 3, wait=3.0),
                    group("L", "Runner", 3, wait=3.0), lock=(7.0, 8.0)),
        ],
        props=[("Explosive", 20.5, -2.0), ("Explosive", 21.0, -2.6), ("Explosive", 36.5, -1.8),
               ("Explosive", 37.0, -2.5), ("Wood", 10.0, -1.4)],
        pickups=coins(2.0, -2.2) + coins(12.0, -3.1) + coins(27.0, -1.4) + coins(41.0, -2.6)
        + [("Gun_Shotgun", 8.0, -2.2), ("Ammo", 26.0, -3.0), ("Health", 29.0, -1.5), ("Ammo", 40.0, -1.4)],
        helicopter=46.0,
    ),
    # 5: the fence across a held stretch that fills the screen: they come from the right
    # only, Bloaters among them, and the fence must stand until they stop.
    dict(
        info="守住栅栏，等他们退去！",
        mission=FENCE,
        fence=27.0,
        fence_health=700,
        waves=[
            trigger(-4.0, group("R", "Grunt", 2, wait=1.0, rate=(2.0, 3.0)), start=True, wait=1.0),
            trigger(24.0, group("R", "Grunt Runner", 4, wait=1.0, rate=(1.0, 2.0)),
                    group("R", "Bloater", 1, wait=2.0), group("R", "Grunt Runner", 4, wait=2.0, rate=(1.0, 2.0)),
                    group("R", "Bloater Grunt", 4, wait=2.0, rate=(1.5, 2.5)),
                    group("R", "Runner Grunt", 4, wait=2.0, rate=(0.8, 1.5)), lock=(6.0, 8.0)),
        ],
        props=[("Explosive", 29.0, -1.6), ("Explosive", 29.3, -3.0), ("Wood", 12.0, -2.8)],
        pickups=coins(4.0, -2.0) + coins(14.0, -1.4) + coins(22.0, -3.0)
        + [("Ammo", 17.0, -2.0), ("Gun_MachineGun", 22.0, -3.2), ("Health", 24.5, -1.2)],
        helicopter=46.0,
    ),
    # 6: a minute under siege: the street is held from the start and they come from every
    # side until the helicopter arrives.
    dict(
        info="坚持到直升机到来！",
        mission=SURVIVOR,
        timer=60.0,
        waves=[
            trigger(-4.0, group("R", "Grunt", 4, wait=1.0, rate=(1.0, 2.0)), group("L", "Runner", 3, wait=1.0),
                    group("MID", "Grunt", 3, wait=2.0, rate=(1.0, 1.5)),
                    group("LR", "Hazmat Grunt", 4, wait=2.0, rate=(1.0, 2.0), dmg=0.2),
                    group("LR", "Runner", 5, wait=2.0, rate=(0.6, 1.2), speed=0.3, dmg=0.2),
                    group("R", "Brute", 1, wait=2.0),
                    group("MID", "Grunt Runner", 5, wait=2.0, rate=(0.8, 1.5), dmg=0.2),
                    group("LR", "Grunt Hazmat", 5, wait=2.0, rate=(1.0, 2.0), hp=0.2, dmg=0.2),
                    start=True, wait=1.0),
        ],
        props=[("Explosive", 8.5, -1.6), ("Explosive", -4.0, -3.0), ("Wood", 3.0, -3.2)],
        pickups=coins(0.0, -1.4) + coins(5.0, -2.9)
        + [("Ammo", 1.5, -2.0), ("Health", 6.0, -1.2), ("Gun_Shotgun", 9.0, -3.0)],
        helicopter=4.0,
    ),
    # 7: Gunners and Hazmats fight from afar: step out of their line and close in.
    dict(
        info="躲开枪手的子弹！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner", 3, wait=1.0, rate=(2.0, 3.0)), start=True, wait=1.0),
            trigger(14.0, group("R", "Gunner", 4, wait=1.0, rate=(1.0, 2.0)), group("L", "Runner", 4, wait=2.0),
                    group("R", "Hazmat Gunner", 3, wait=2.0, hp=0.2), lock=(7.0, 8.0)),
            trigger(30.0, group("MID", "Grunt Runner", 3, wait=1.0), group("R", "Gunner Hazmat", 4, wait=2.0, hp=0.2),
                    group("L", "Brute", 2, wait=2.0, rate=(3.0, 4.0)), group("R", "Grunt Runner", 3, wait=2.0),
                    lock=(7.0, 8.0)),
        ],
        props=[("Explosive", 19.0, -1.2), ("Explosive", 34.5, -3.2), ("Wood", 8.0, -2.0), ("Wood", 26.0, -1.4)],
        pickups=coins(3.0, -3.0) + coins(11.0, -1.2) + coins(24.0, -2.8) + coins(40.0, -2.0)
        + [("Gun_MachineGun", 10.0, -2.4), ("Ammo", 22.0, -2.0), ("Health", 28.0, -3.2), ("Ammo", 38.0, -1.4)],
        helicopter=46.0,
    ),
    # 8: the girl again, through Bloaters and Gunners: keep the bursting ones away from her.
    dict(
        info="保护女孩，别让胖子靠近！",
        mission=GIRL,
        girl=(-4.0, -1.8),
        waves=[
            trigger(-4.0, group("R", "Grunt Runner", 4, wait=1.0, rate=(1.5, 2.5)), start=True, wait=1.0),
            trigger(15.0, group("R", "Bloater", 3, wait=1.0, rate=(2.0, 3.0)), group("L", "Runner Grunt", 3, wait=2.0),
                    group("R", "Gunner", 2, wait=2.0, hp=0.2), lock=(7.0, 8.0)),
            trigger(31.0, group("MID", "Grunt", 3, wait=1.0, hp=0.2), group("LR", "Bloater Runner", 4, wait=2.0, hp=0.2),
                    group("R", "Gunner Hazmat", 3, wait=2.0, hp=0.2), group("MID", "Grunt Runner", 4, wait=2.0, hp=0.2),
                    lock=(7.0, 8.0)),
        ],
        props=[("Explosive", 20.0, -2.2), ("Explosive", 36.0, -1.4), ("Wood", 9.0, -1.4), ("Wood", 27.0, -3.0)],
        pickups=coins(3.0, -1.4) + coins(12.0, -2.8) + coins(25.0, -1.6) + coins(40.0, -3.0)
        + [("Gun_Shotgun", 7.0, -2.6), ("Ammo", 23.0, -3.0), ("Health", 29.0, -1.4), ("Ammo", 39.0, -2.0)],
        helicopter=46.0,
    ),
    # 9: a minute and a half in the ruins against every kind on foot but the Warlord,
    # tougher than before.
    dict(
        info="坚持九十秒！",
        mission=SURVIVOR,
        timer=90.0,
        waves=[
            trigger(-4.0, group("LR", "Grunt Runner", 5, wait=1.0, rate=(0.8, 1.5), dmg=0.25),
                    group("R", "Gunner Hazmat", 4, wait=2.0, rate=(1.0, 2.0)),
                    group("MID", "Grunt", 4, wait=2.0, rate=(0.6, 1.2), dmg=0.25),
                    group("L", "Brute Bloater", 2, wait=2.0),
                    group("LR", "Runner", 5, wait=2.0, rate=(0.6, 1.0), speed=0.3, dmg=0.25),
                    group("R", "Bloater Gunner", 4, wait=2.0, rate=(1.0, 2.0), hp=0.3),
                    group("MID", "Grunt Runner Hazmat", 5, wait=2.0, rate=(0.8, 1.5), hp=0.3, dmg=0.25),
                    group("LR", "Brute Grunt", 3, wait=2.0, rate=(1.5, 2.5), hp=0.2),
                    group("LR", "Grunt Runner Gunner", 5, wait=2.0, rate=(0.8, 1.5), hp=0.3, dmg=0.25),
                    start=True, lock=(1.0, 17.0), wait=1.0),
        ],
        props=[("Explosive", 3.0, -1.4), ("Explosive", 11.0, -3.2), ("Explosive", 11.5, -1.3), ("Wood", 7.0, -3.3)],
        pickups=RUINS_PICKUPS,
        helicopter=9.5,
    ),
    # 10: the Warlord before the helicopter: clear the street, then hold the last stretch
    # against his escort, him, and the Gunners that come after him.
    dict(
        info="击败军阀，登上直升机！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 4, wait=1.0, rate=(1.5, 2.5)), start=True, wait=1.0),
            trigger(12.0, group("LR", "Bloater Hazmat", 3, wait=1.0, rate=(1.5, 2.5)),
                    group("MID", "Grunt Runner", 4, wait=2.0), lock=(7.0, 8.0)),
            trigger(22.0, group("R", "Brute", 2, wait=1.0, rate=(4.0, 5.0)),
                    group("L", "Gunner Runner", 3, wait=3.0), lock=(7.0, 7.0)),
            trigger(32.0, group("LR", "Grunt Runner", 4, wait=2.0, rate=(1.5, 2.5), hp=0.3),
                    group("MID", "Grunt Hazmat", 4, wait=2.0, hp=0.3), group("R", "Warlord", 1, wait=3.0),
                    group("L", "Gunner", 2, wait=6.0, rate=(2.0, 3.0)), lock=(8.0, 9.0)),
        ],
        props=[("Explosive", 8.0, -1.4), ("Explosive", 18.0, -3.0), ("Explosive", 29.0, -1.6),
               ("Explosive", 39.0, -2.2), ("Explosive", 39.5, -3.0), ("Wood", 21.0, -1.3)],
        pickups=BOSS_STREET_PICKUPS,
        helicopter=47.0,
    ),
    # World 2, the industrial zone: Gunners and Hazmats on every street, the heavies in pairs,
    # and every kind a little tougher each level.
    # 11: into the plant: the mix of world 1's middle, a fifth tougher, Gunners from the start.
    dict(
        info="进入工业区！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner", 4, wait=1.0, rate=(1.5, 2.5), hp=0.2), start=True, wait=1.0),
            trigger(15.0, group("LR", "Grunt Runner", 4, wait=1.0, rate=(1.0, 2.0), hp=0.2),
                    group("R", "Hazmat Gunner", 3, wait=2.0, hp=0.2), group("MID", "Grunt", 3, wait=2.0, hp=0.2),
                    lock=(7.0, 8.0)),
            trigger(31.0, group("R", "Brute", 1, wait=1.0), group("L", "Runner Grunt", 4, wait=2.0, hp=0.2),
                    group("R", "Gunner", 3, wait=2.0, hp=0.2)),
        ],
        props=[("GasCylinder", 20.0, -1.6), ("GasCylinder", 34.0, -2.6), ("Wood", 9.0, -3.0), ("Wood", 27.0, -1.3)],
        pickups=coins(2.0, -2.2) + coins(12.0, -3.0) + coins(25.0, -1.6) + coins(38.0, -2.4)
        + [("Ammo", 10.0, -2.0), ("Gun_Shotgun", 18.0, -3.0), ("Health", 29.0, -2.2), ("Ammo", 40.0, -1.4)],
        helicopter=46.0,
    ),
    # 12: the girl across the yards, Runners coming at her from behind.
    dict(
        info="带女孩穿过工厂！",
        tougher=(0.3, 0.2),
        mission=GIRL,
        girl=(-4.0, -1.8),
        waves=[
            trigger(-4.0, group("R", "Grunt Runner", 4, wait=1.5, rate=(1.5, 2.5), hp=0.2), start=True, wait=1.0),
            trigger(15.0, group("L", "Runner", 4, wait=1.0, rate=(0.8, 1.5), hp=0.2),
                    group("R", "Gunner Grunt", 4, wait=2.0, hp=0.2), group("MID", "Hazmat", 2, wait=2.0),
                    lock=(7.0, 8.0)),
            trigger(31.0, group("LR", "Grunt Runner Hazmat", 5, wait=1.0, rate=(1.0, 2.0), hp=0.25),
                    group("R", "Bloater", 2, wait=2.0, rate=(2.0, 3.0)), group("MID", "Grunt", 3, wait=2.0, hp=0.25)),
        ],
        props=[("GasCylinder", 21.0, -2.4), ("Explosive", 36.0, -1.4), ("Wood", 8.0, -1.4), ("Wood", 26.0, -3.1)],
        pickups=coins(3.0, -1.4) + coins(12.0, -2.8) + coins(24.0, -1.6) + coins(39.0, -3.0)
        + [("Gun_Shotgun", 6.0, -2.6), ("Ammo", 19.0, -3.0), ("Health", 28.0, -1.4), ("Ammo", 41.0, -2.0)],
        helicopter=46.0,
    ),
    # 13: the plant's gate to hold: Brutes among them now, and Gunners that shoot at it.
    dict(
        info="守住工厂大门！",
        mission=FENCE,
        fence=27.0,
        fence_health=600,
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner", 3, wait=1.0, rate=(2.0, 3.0), hp=0.2), start=True, wait=1.0),
            trigger(24.0, group("R", "Grunt Runner", 5, wait=1.0, rate=(1.0, 2.0), hp=0.25),
                    group("R", "Brute", 1, wait=2.0), group("R", "Gunner Hazmat", 4, wait=2.0, rate=(1.5, 2.5), hp=0.25),
                    group("R", "Bloater Grunt", 4, wait=2.0, rate=(1.5, 2.5), hp=0.25),
                    group("R", "Runner Grunt", 5, wait=2.0, rate=(0.8, 1.5), hp=0.25), lock=(6.0, 8.0)),
        ],
        props=[("GasCylinder", 29.0, -1.6), ("GasCylinder", 29.3, -3.0), ("Wood", 12.0, -2.8)],
        pickups=FENCE_PICKUPS,
        helicopter=46.0,
    ),
    # 14: seventy-five seconds among the sheds, from every side and out of the ground.
    dict(
        info="坚持七十五秒！",
        tougher=(0.15, 0.2),
        mission=SURVIVOR,
        timer=75.0,
        waves=[
            trigger(-4.0, group("LR", "Grunt Runner", 5, wait=1.0, rate=(0.8, 1.5), hp=0.25, dmg=0.2),
                    group("R", "Gunner Hazmat", 4, wait=2.0, rate=(1.0, 2.0), hp=0.2),
                    group("MID", "Grunt", 4, wait=2.0, rate=(0.6, 1.2), hp=0.25),
                    group("L", "Brute", 1, wait=2.0),
                    group("LR", "Runner", 5, wait=2.0, rate=(0.6, 1.0), speed=0.3, dmg=0.2),
                    group("R", "Bloater Gunner", 4, wait=2.0, rate=(1.0, 2.0), hp=0.3),
                    group("MID", "Grunt Runner Hazmat", 5, wait=2.0, rate=(0.8, 1.5), hp=0.3, dmg=0.2),
                    group("LR", "Grunt Gunner", 5, wait=2.0, rate=(0.8, 1.5), hp=0.3, dmg=0.2),
                    start=True, wait=1.0),
        ],
        props=[("GasCylinder", 8.5, -1.6), ("Explosive", -4.0, -3.0), ("Wood", 3.0, -3.2)],
        pickups=SHEDS_PICKUPS,
        helicopter=4.0,
    ),
    # 15: two Brutes side by side behind the steam: the gas cylinders are where they walk.
    dict(
        info="用气罐对付壮汉！",
        tougher=(0.0, 0.1),
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 5, wait=1.0, rate=(1.2, 2.2), hp=0.3), start=True, wait=1.0),
            trigger(16.0, group("R", "Brute", 2, wait=1.0, rate=(2.0, 3.0)), group("LR", "Grunt Runner", 4, wait=3.0, hp=0.3),
                    group("MID", "Hazmat", 3, wait=2.0, hp=0.3), lock=(7.0, 8.0)),
            trigger(32.0, group("R", "Brute Bloater", 2, wait=1.0), group("L", "Runner", 4, wait=2.0, speed=0.2, hp=0.3),
                    group("R", "Gunner Hazmat", 4, wait=2.0, hp=0.3), lock=(7.0, 8.0)),
        ],
        props=[("GasCylinder", 20.5, -2.0), ("GasCylinder", 21.0, -2.7), ("GasCylinder", 36.5, -1.8),
               ("Explosive", 37.0, -2.6), ("Wood", 10.0, -1.4)],
        pickups=coins(2.0, -2.2) + coins(12.0, -3.1) + coins(27.0, -1.4) + coins(42.0, -2.6)
        + [("Gun_Shotgun", 8.0, -2.2), ("Ammo", 26.0, -3.0), ("Health", 29.0, -1.5), ("Ammo", 41.0, -1.4)],
        helicopter=47.0,
    ),
    # 16: the girl again, through Bloaters that burst and Gunners on the gantries.
    dict(
        info="保护女孩，穿过管道区！",
        tougher=(0.7, 0.5),
        mission=GIRL,
        girl=(-4.0, -1.8),
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner", 4, wait=1.0, rate=(1.5, 2.5), hp=0.3), start=True, wait=1.0),
            trigger(15.0, group("R", "Bloater", 3, wait=1.0, rate=(2.0, 3.0), hp=0.2),
                    group("L", "Runner Grunt", 4, wait=2.0, hp=0.3), group("R", "Gunner", 3, wait=2.0, hp=0.3),
                    lock=(7.0, 8.0)),
            trigger(31.0, group("MID", "Grunt Hazmat", 4, wait=1.0, hp=0.3), group("LR", "Bloater Runner", 4, wait=2.0, hp=0.3),
                    group("R", "Gunner Hazmat", 4, wait=2.0, hp=0.3), group("L", "Brute", 1, wait=2.0),
                    lock=(7.0, 8.0)),
        ],
        props=[("GasCylinder", 20.0, -2.2), ("GasCylinder", 36.0, -1.4), ("Wood", 9.0, -1.4), ("Wood", 27.0, -3.0)],
        pickups=coins(3.0, -1.4) + coins(12.0, -2.8) + coins(25.0, -1.6) + coins(41.0, -3.0)
        + [("Gun_MachineGun", 7.0, -2.6), ("Ammo", 23.0, -3.0), ("Health", 29.0, -1.4), ("Ammo", 40.0, -2.0)],
        helicopter=46.0,
    ),
    # 17: the warehouse door against a longer siege with Brutes in it.
    dict(
        info="守住仓库大门！",
        mission=FENCE,
        fence=27.0,
        fence_health=1200,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner", 4, wait=1.0, rate=(1.5, 2.5), hp=0.3), start=True, wait=1.0),
            trigger(24.0, group("R", "Grunt Gunner", 5, wait=1.0, rate=(1.0, 2.0), hp=0.3),
                    group("R", "Brute", 2, wait=2.0, rate=(3.0, 4.0)),
                    group("R", "Hazmat Runner", 5, wait=2.0, rate=(1.0, 2.0), hp=0.3, dmg=0.2),
                    group("R", "Bloater Gunner", 4, wait=2.0, rate=(1.5, 2.5), hp=0.3),
                    group("R", "Runner Grunt", 6, wait=2.0, rate=(0.6, 1.2), hp=0.3, dmg=0.2),
                    group("R", "Brute Bloater", 2, wait=2.0), lock=(6.0, 8.0)),
        ],
        props=[("GasCylinder", 29.0, -1.6), ("GasCylinder", 29.3, -3.0), ("GasCylinder", 31.0, -2.2), ("Wood", 12.0, -2.8)],
        pickups=FENCE_PICKUPS,
        helicopter=46.0,
    ),
    # 18: the long street of the plant, four held stretches, every kind tougher and harder hitting.
    dict(
        info="冲过炼钢厂！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 5, wait=1.0, rate=(1.2, 2.2), hp=0.35, dmg=0.1),
                    start=True, wait=1.0),
            trigger(12.0, group("LR", "Bloater Hazmat", 3, wait=1.0, rate=(1.5, 2.5), hp=0.35),
                    group("MID", "Grunt Runner", 4, wait=2.0, hp=0.35, dmg=0.1), lock=(7.0, 8.0)),
            trigger(22.0, group("R", "Brute", 2, wait=1.0, rate=(3.0, 4.0)),
                    group("L", "Gunner Runner", 4, wait=2.0, hp=0.35), lock=(7.0, 7.0)),
            trigger(32.0, group("LR", "Grunt Runner Hazmat", 5, wait=1.0, rate=(1.0, 2.0), hp=0.35, dmg=0.1),
                    group("R", "Gunner", 3, wait=2.0, hp=0.35), group("MID", "Bloater Grunt", 3, wait=2.0, hp=0.35),
                    lock=(8.0, 8.0)),
        ],
        props=[("GasCylinder", 8.0, -1.4), ("GasCylinder", 18.0, -3.0), ("GasCylinder", 29.0, -1.6),
               ("Explosive", 38.0, -2.2), ("Wood", 21.0, -1.3), ("Wood", 35.0, -3.2)],
        pickups=LONG_STREET_PICKUPS,
        helicopter=47.0,
    ),
    # 19: ninety seconds in the boiler yard, the last siege before the plant's giant.
    dict(
        info="在锅炉房坚持九十秒！",
        tougher=(0.3, 0.25),
        mission=SURVIVOR,
        timer=90.0,
        waves=[
            trigger(-4.0, group("LR", "Grunt Runner", 5, wait=1.0, rate=(0.8, 1.5), hp=0.35, dmg=0.25),
                    group("R", "Gunner Hazmat", 4, wait=2.0, rate=(1.0, 2.0), hp=0.3),
                    group("MID", "Grunt", 4, wait=2.0, rate=(0.6, 1.2), hp=0.35, dmg=0.25),
                    group("L", "Brute Bloater", 2, wait=2.0),
                    group("LR", "Runner", 6, wait=2.0, rate=(0.6, 1.0), speed=0.3, dmg=0.25),
                    group("R", "Bloater Gunner", 4, wait=2.0, rate=(1.0, 2.0), hp=0.35),
                    group("MID", "Grunt Runner Hazmat", 5, wait=2.0, rate=(0.8, 1.5), hp=0.35, dmg=0.25),
                    group("LR", "Brute Grunt", 3, wait=2.0, rate=(1.5, 2.5), hp=0.25),
                    group("LR", "Grunt Runner Gunner", 6, wait=2.0, rate=(0.8, 1.5), hp=0.35, dmg=0.25),
                    start=True, lock=(1.0, 17.0), wait=1.0),
        ],
        props=[("GasCylinder", 3.0, -1.4), ("GasCylinder", 11.0, -3.2), ("Explosive", 11.5, -1.3), ("Wood", 7.0, -3.3)],
        pickups=RUINS_PICKUPS,
        helicopter=9.5,
    ),
    # 20: the plant's giant before the helicopter, his escort first and Gunners after him.
    dict(
        info="击败钢铁巨人，登上直升机！",
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 5, wait=1.0, rate=(1.5, 2.5), hp=0.2), start=True, wait=1.0),
            trigger(12.0, group("LR", "Bloater Hazmat", 3, wait=1.0, rate=(1.5, 2.5), hp=0.2),
                    group("MID", "Grunt Runner", 4, wait=2.0, hp=0.2), lock=(7.0, 8.0)),
            trigger(22.0, group("R", "Brute", 2, wait=1.0, rate=(4.0, 5.0)),
                    group("L", "Gunner Runner", 4, wait=3.0, hp=0.2), lock=(7.0, 7.0)),
            trigger(32.0, group("LR", "Grunt Runner", 3, wait=2.0, rate=(1.5, 2.5), hp=0.2),
                    group("MID", "Grunt Hazmat", 3, wait=2.0, hp=0.2), group("R", "Juggernaut", 1, wait=3.0),
                    group("L", "Gunner", 2, wait=6.0, rate=(2.0, 3.0), hp=0.2), lock=(8.0, 9.0)),
        ],
        props=[("GasCylinder", 18.0, -3.0), ("GasCylinder", 29.0, -1.6),
               ("GasCylinder", 39.0, -2.2), ("GasCylinder", 39.5, -3.0), ("Wood", 21.0, -1.3)],
        pickups=BOSS_STREET_PICKUPS,
        helicopter=47.0,
    ),
    # World 3, the harbour: the mixes of world 2 at half as much health again, faster and
    # harder hitting, Brutes and Bloaters in every fight, and the harbour's chief at the end.
    # 21: off the ships: Gunners along the quay and Runners between the crates.
    dict(
        info="登上码头！",
        tougher=(0.2, 0.2),
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner Runner", 5, wait=1.0, rate=(1.2, 2.2), hp=0.5), start=True, wait=1.0),
            trigger(15.0, group("LR", "Runner Hazmat", 5, wait=1.0, rate=(1.0, 2.0), hp=0.5, speed=0.1),
                    group("R", "Brute", 1, wait=2.0), group("MID", "Grunt Gunner", 4, wait=2.0, hp=0.5),
                    lock=(7.0, 8.0)),
            trigger(31.0, group("R", "Bloater Brute", 2, wait=1.0, rate=(2.0, 3.0)),
                    group("L", "Runner Grunt", 5, wait=2.0, hp=0.5, dmg=0.2), group("R", "Gunner", 4, wait=2.0, hp=0.5)),
        ],
        props=[("CargoCrate", 9.0, -3.0), ("CargoCrate", 27.0, -1.3), ("Explosive", 20.0, -1.6), ("Explosive", 34.0, -2.6)],
        pickups=coins(2.0, -2.2) + coins(12.0, -3.0) + coins(25.0, -1.6) + coins(38.0, -2.4)
        + [("Ammo", 10.0, -2.0), ("Gun_MachineGun", 18.0, -3.0), ("Health", 29.0, -2.2), ("Ammo", 40.0, -1.4)],
        helicopter=46.0,
    ),
    # 22: the dock gate against Brutes and Bloaters, Gunners shooting over them.
    dict(
        info="守住码头大门！",
        mission=FENCE,
        fence=27.0,
        fence_health=1300,
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner", 4, wait=1.0, rate=(1.5, 2.5), hp=0.5), start=True, wait=1.0),
            trigger(24.0, group("R", "Grunt Runner", 5, wait=1.0, rate=(1.0, 2.0), hp=0.5),
                    group("R", "Brute Bloater", 2, wait=2.0, rate=(2.5, 3.5)),
                    group("R", "Gunner Hazmat", 5, wait=2.0, rate=(1.2, 2.2), hp=0.5),
                    group("R", "Bloater Grunt", 4, wait=2.0, rate=(1.5, 2.5), hp=0.5),
                    group("R", "Runner Grunt", 6, wait=2.0, rate=(0.6, 1.2), hp=0.5),
                    group("R", "Brute", 1, wait=2.0), lock=(6.0, 8.0)),
        ],
        props=[("Explosive", 29.0, -1.6), ("Explosive", 29.3, -3.0), ("CargoCrate", 12.0, -2.8), ("CargoCrate", 20.5, -1.3)],
        pickups=coins(4.0, -2.0) + coins(14.0, -1.4) + coins(21.0, -3.0)
        + [("Ammo", 17.0, -2.0), ("Gun_MachineGun", 22.0, -3.2), ("Health", 24.5, -1.2), ("Ammo", 20.0, -2.2)],
        helicopter=46.0,
    ),
    # 23: the girl along the quay, both ends of it coming for her.
    dict(
        info="带女孩登船！",
        tougher=(0.4, 0.2),
        mission=GIRL,
        girl=(-4.0, -1.8),
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 5, wait=1.5, rate=(1.5, 2.5), hp=0.5), start=True, wait=1.0),
            trigger(15.0, group("L", "Runner", 5, wait=1.0, rate=(0.8, 1.5), hp=0.5, speed=0.1),
                    group("R", "Gunner Hazmat", 4, wait=2.0, hp=0.5), group("MID", "Bloater", 2, wait=2.0),
                    lock=(7.0, 8.0)),
            trigger(31.0, group("LR", "Grunt Runner Hazmat", 6, wait=1.0, rate=(1.0, 2.0), hp=0.5, dmg=0.2),
                    group("R", "Brute", 1, wait=2.0), group("MID", "Grunt Gunner", 4, wait=2.0, hp=0.5), lock=(7.0, 8.0)),
        ],
        props=[("Explosive", 21.0, -2.4), ("Explosive", 36.0, -1.4), ("CargoCrate", 8.0, -1.4), ("CargoCrate", 26.0, -3.1)],
        pickups=coins(3.0, -1.4) + coins(12.0, -2.8) + coins(24.0, -1.6) + coins(41.0, -3.0)
        + [("Gun_MachineGun", 6.0, -2.6), ("Ammo", 19.0, -3.0), ("Health", 28.0, -1.4), ("Ammo", 40.0, -2.0)],
        helicopter=46.0,
    ),
    # 24: eighty seconds between the container stacks.
    dict(
        info="在集装箱间坚持八十秒！",
        tougher=(0.2, 0.25),
        mission=SURVIVOR,
        timer=80.0,
        waves=[
            trigger(-4.0, group("LR", "Grunt Runner", 6, wait=1.0, rate=(0.8, 1.5), hp=0.5, dmg=0.3),
                    group("R", "Gunner Hazmat", 4, wait=2.0, rate=(1.0, 2.0), hp=0.5),
                    group("MID", "Grunt", 4, wait=2.0, rate=(0.6, 1.2), hp=0.5, dmg=0.3),
                    group("L", "Brute Bloater", 2, wait=2.0),
                    group("LR", "Runner", 6, wait=2.0, rate=(0.6, 1.0), speed=0.3, dmg=0.3),
                    group("R", "Bloater Gunner", 4, wait=2.0, rate=(1.0, 2.0), hp=0.5),
                    group("MID", "Grunt Runner Hazmat", 5, wait=2.0, rate=(0.8, 1.5), hp=0.5, dmg=0.3),
                    group("LR", "Brute Grunt Gunner", 5, wait=2.0, rate=(1.0, 2.0), hp=0.5, dmg=0.3),
                    start=True, wait=1.0),
        ],
        props=[("Explosive", 8.5, -1.6), ("Explosive", -4.0, -3.0), ("CargoCrate", 3.0, -3.2), ("CargoCrate", 10.0, -2.6)],
        pickups=SHEDS_PICKUPS,
        helicopter=4.0,
    ),
    # 25: the crane yard, held three times, Brutes in pairs among the Gunners.
    dict(
        info="穿过起重机场！",
        tougher=(0.5, 0.3),
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 5, wait=1.0, rate=(1.2, 2.2), hp=0.55, dmg=0.2),
                    start=True, wait=1.0),
            trigger(16.0, group("R", "Brute", 2, wait=1.0, rate=(2.0, 3.0)),
                    group("LR", "Grunt Runner Hazmat", 5, wait=3.0, hp=0.55, dmg=0.2),
                    group("MID", "Gunner", 3, wait=2.0, hp=0.55), lock=(7.0, 8.0)),
            trigger(32.0, group("R", "Brute Bloater", 3, wait=1.0, rate=(2.0, 3.0)),
                    group("L", "Runner", 5, wait=2.0, speed=0.3, hp=0.55, dmg=0.2),
                    group("R", "Gunner Hazmat", 5, wait=2.0, hp=0.55), lock=(7.0, 8.0)),
        ],
        props=[("Explosive", 20.5, -2.0), ("Explosive", 21.0, -2.7), ("Explosive", 36.5, -1.8),
               ("Explosive", 37.0, -2.6), ("CargoCrate", 10.0, -1.4), ("CargoCrate", 27.0, -3.0)],
        pickups=coins(2.0, -2.2) + coins(12.0, -3.1) + coins(27.0, -1.4) + coins(42.0, -2.6)
        + [("Gun_Shotgun", 8.0, -2.2), ("Ammo", 26.0, -3.0), ("Health", 29.0, -1.5), ("Ammo", 41.0, -1.4),
           ("Gun_MachineGun", 30.0, -2.4)],
        helicopter=47.0,
    ),
    # 26: the girl through the fish market: Bloaters bursting close, Runners from behind.
    dict(
        info="保护女孩，穿过鱼市！",
        tougher=(0.6, 0.4),
        mission=GIRL,
        girl=(-4.0, -1.8),
        waves=[
            trigger(-4.0, group("R", "Grunt Gunner Runner", 5, wait=1.0, rate=(1.5, 2.5), hp=0.6), start=True, wait=1.0),
            trigger(15.0, group("R", "Bloater", 3, wait=1.0, rate=(2.0, 3.0), hp=0.3),
                    group("L", "Runner Grunt", 5, wait=2.0, hp=0.6, speed=0.2),
                    group("R", "Gunner Hazmat", 4, wait=2.0, hp=0.6), lock=(7.0, 8.0)),
            trigger(31.0, group("MID", "Grunt Hazmat", 5, wait=1.0, hp=0.6, dmg=0.3),
                    group("LR", "Bloater Runner", 4, wait=2.0, hp=0.6),
                    group("R", "Gunner", 4, wait=2.0, hp=0.6), group("L", "Brute", 2, wait=2.0, rate=(3.0, 4.0)),
                    lock=(7.0, 8.0)),
        ],
        props=[("Explosive", 20.0, -2.2), ("Explosive", 36.0, -1.4), ("CargoCrate", 9.0, -1.4), ("CargoCrate", 27.0, -3.0)],
        pickups=coins(3.0, -1.4) + coins(12.0, -2.8) + coins(25.0, -1.6) + coins(41.0, -3.0)
        + [("Gun_MachineGun", 7.0, -2.6), ("Ammo", 23.0, -3.0), ("Health", 29.0, -1.4), ("Ammo", 40.0, -2.0),
           ("Health", 35.0, -3.0)],
        helicopter=46.0,
    ),
    # 27: the fuel depot's fence against the longest stream from the right.
    dict(
        info="守住油库！",
        mission=FENCE,
        fence=27.0,
        fence_health=1800,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 4, wait=1.0, rate=(1.5, 2.5), hp=0.6), start=True, wait=1.0),
            trigger(24.0, group("R", "Grunt Gunner", 6, wait=1.0, rate=(1.0, 2.0), hp=0.6),
                    group("R", "Brute", 2, wait=2.0, rate=(3.0, 4.0)),
                    group("R", "Hazmat Runner", 6, wait=2.0, rate=(1.0, 2.0), hp=0.6, speed=0.2),
                    group("R", "Bloater Gunner", 5, wait=2.0, rate=(1.5, 2.5), hp=0.6),
                    group("R", "Runner Grunt", 6, wait=2.0, rate=(0.6, 1.2), hp=0.6),
                    group("R", "Brute Bloater", 2, wait=2.0, rate=(2.0, 3.0)), lock=(6.0, 8.0)),
        ],
        props=[("Explosive", 29.0, -1.6), ("Explosive", 29.3, -3.0), ("Explosive", 31.0, -2.2), ("CargoCrate", 12.0, -2.8)],
        pickups=FENCE_PICKUPS,
        helicopter=46.0,
    ),
    # 28: ninety seconds on the pier with nowhere to go, every kind at once.
    dict(
        info="在栈桥上坚持九十秒！",
        tougher=(0.3, 0.25),
        mission=SURVIVOR,
        timer=90.0,
        waves=[
            trigger(-4.0, group("LR", "Grunt Runner", 6, wait=1.0, rate=(0.8, 1.5), hp=0.6, dmg=0.35),
                    group("R", "Gunner Hazmat", 5, wait=2.0, rate=(1.0, 2.0), hp=0.6),
                    group("MID", "Grunt", 5, wait=2.0, rate=(0.6, 1.2), hp=0.6, dmg=0.35),
                    group("L", "Brute Bloater", 2, wait=2.0),
                    group("LR", "Runner", 6, wait=2.0, rate=(0.6, 1.0), speed=0.35, dmg=0.35),
                    group("R", "Bloater Gunner", 5, wait=2.0, rate=(1.0, 2.0), hp=0.6),
                    group("MID", "Grunt Runner Hazmat", 6, wait=2.0, rate=(0.8, 1.5), hp=0.6, dmg=0.35),
                    group("LR", "Brute Grunt", 3, wait=2.0, rate=(1.5, 2.5), hp=0.4),
                    group("LR", "Grunt Runner Gunner", 6, wait=2.0, rate=(0.8, 1.5), hp=0.6, dmg=0.35),
                    start=True, lock=(1.0, 17.0), wait=1.0),
        ],
        props=[("Explosive", 3.0, -1.4), ("Explosive", 11.0, -3.2), ("Explosive", 11.5, -1.3), ("CargoCrate", 7.0, -3.3)],
        pickups=RUINS_PICKUPS,
        helicopter=9.5,
    ),
    # 29: the harbour's main road, four held stretches, the heavies in every one.
    dict(
        info="杀出港口大道！",
        tougher=(-0.2, -0.1),
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 6, wait=1.0, rate=(1.2, 2.2), hp=0.65, dmg=0.3),
                    start=True, wait=1.0),
            trigger(12.0, group("LR", "Bloater Hazmat", 4, wait=1.0, rate=(1.5, 2.5), hp=0.65),
                    group("MID", "Grunt Runner", 5, wait=2.0, hp=0.65, dmg=0.3), lock=(7.0, 8.0)),
            trigger(22.0, group("R", "Brute", 2, wait=1.0, rate=(3.0, 4.0), hp=0.2),
                    group("L", "Gunner Runner", 5, wait=2.0, hp=0.65), lock=(7.0, 7.0)),
            trigger(32.0, group("LR", "Grunt Runner Hazmat", 6, wait=1.0, rate=(1.0, 2.0), hp=0.65, dmg=0.3),
                    group("R", "Gunner", 4, wait=2.0, hp=0.65), group("MID", "Bloater Brute", 3, wait=2.0, hp=0.3),
                    lock=(8.0, 8.0)),
        ],
        props=[("Explosive", 8.0, -1.4), ("Explosive", 18.0, -3.0), ("Explosive", 29.0, -1.6),
               ("Explosive", 38.0, -2.2), ("CargoCrate", 21.0, -1.3), ("CargoCrate", 35.0, -3.2)],
        pickups=LONG_STREET_PICKUPS,
        helicopter=47.0,
    ),
    # 30: the harbour's chief on his own quay, his escort before him; he shoots from afar, so
    # nothing else shoots from behind.
    dict(
        info="击败港口霸主，登上直升机！",
        tougher=(-0.3, -0.2),
        mission=NORMAL,
        waves=[
            trigger(-4.0, group("R", "Grunt Runner Gunner", 6, wait=1.0, rate=(1.5, 2.5), hp=0.65, dmg=0.3),
                    start=True, wait=1.0),
            trigger(12.0, group("LR", "Bloater Hazmat", 4, wait=1.0, rate=(1.5, 2.5), hp=0.65),
                    group("MID", "Grunt Runner", 5, wait=2.0, hp=0.65, dmg=0.3), lock=(7.0, 8.0)),
            trigger(22.0, group("R", "Brute", 2, wait=1.0, rate=(4.0, 5.0)),
                    group("L", "Gunner Runner", 5, wait=3.0, hp=0.65), lock=(7.0, 7.0)),
            trigger(32.0, group("LR", "Grunt Runner", 3, wait=2.0, rate=(1.5, 2.5), hp=0.4, dmg=0.2),
                    group("MID", "Grunt Hazmat", 3, wait=2.0, hp=0.4), group("R", "Overlord", 1, wait=3.0),
                    lock=(8.0, 9.0)),
        ],
        props=[("Explosive", 8.0, -1.4), ("Explosive", 18.0, -3.0), ("Explosive", 29.0, -1.6),
               ("Explosive", 39.0, -2.2), ("Explosive", 39.5, -3.0), ("CargoCrate", 21.0, -1.3)],
        pickups=coins(2.0, -2.2) + coins(15.0, -1.3) + coins(26.0, -3.0)
        + [("Gun_Shotgun", 5.0, -3.0), ("Ammo", 10.0, -2.0), ("Health", 22.0, -2.8), ("Gun_MachineGun", 31.0, -2.2),
           ("Ammo", 33.0, -1.3), ("Health", 36.0, -3.2), ("Health", 28.0, -1.2), ("Health", 40.0, -1.6), ("Health", 43.0, -2.8)]
        # coins enough for a rocket strike or two at the chief
        + coins(34.0, -2.6, 4) + coins(37.0, -1.4, 4),
        helicopter=47.0,
    ),
]


def placed(template, name, x, y, **extra):
    return dict({"template": template, "name": name, "position": [x, y, 0]}, **extra)


def numbered(items, folder, suffix=""):
    """Places each (kind, x, y) from folder/kind, named 'Kind N' (counting per kind)."""
    seen = {}
    out = []
    for kind, x, y in items:
        seen[kind] = seen.get(kind, 0) + 1
        label = kind.replace("_", " ") + suffix
        out.append(placed(f"{folder}/{kind}", f"{label} {seen[kind]}", x, y))
    return out


def wave_object(index, wave):
    fields = {
        "beginOnStart": wave["start"],
        "enemyWave": {"wait": wave["wait"], "enemySpawns": wave["groups"]},
        "useLimitOption": wave["lock"] is not None,
    }
    if wave["lock"]:
        fields["limitLeft"], fields["limitRight"] = wave["lock"]
    return {
        "name": f"Wave {index}",
        "position": [wave["x"], STREET_Y, 0],
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [1.0, 4.0], "isTrigger": True}},
            {"type": "WaveTrigger", "fields": fields},
        ],
    }


def objectives(level):
    out = [placed("Objectives/Helicopter", "Helicopter", level["helicopter"], HELICOPTER_Y)]
    if "fence" in level:
        fence = placed("Objectives/Fence", "Fence", level["fence"], FENCE_FOOT_Y)
        if "fence_health" in level:
            fence["components"] = [{"type": "TheFortrest", "fields": {"maxHealth": level["fence_health"]}}]
        out.append(fence)
    if "girl" in level:
        out.append(placed("Objectives/Girl", "Girl", *level["girl"]))
    return out


LEVELS_PER_WORLD = 10
# The backdrop set of each world after the first, whose street is the level scene's own.
BACKDROPS = {2: "Sprites/Factory", 3: "Sprites/Harbour"}


def toughened(waves, hp, dmg):
    """The waves with hp and dmg more on every group (less, when negative, down to the kind's
    own figures; rounded, so the files keep short numbers)."""
    more = lambda extra, by: max(0.0, round(extra + by, 3))
    out = []
    for wave in waves:
        groups = [dict(g, customHealth=more(g["customHealth"], hp), customAttackDmg=more(g["customAttackDmg"], dmg))
                  for g in wave["groups"]]
        out.append(dict(wave, groups=groups))
    return out


def level_object(number, level):
    check_waves(number, level)
    if "tougher" in level:
        level = dict(level, waves=toughened(level["waves"], *level["tougher"]))
    mission = {"missionType": level["mission"], "showHelicopter": ON_START}
    if "timer" in level:
        mission.update(showHelicopter=TIMER, timer=level["timer"])
    components = [{"type": "LevelWave", "fields": {"missionInformation": level["info"], "mission": mission}}]
    world = (number - 1) // LEVELS_PER_WORLD + 1
    if world in BACKDROPS:
        components.append({"type": "LevelBackdrop", "fields": {"backdrop": BACKDROPS[world]}})
    out = {
        "name": f"Level {number}",
        "components": components,
        "children": [
            {"name": "PlayerShowpoint", "position": [-2.5, -1.5, 0], "components": [{"type": "PlayerShowpoint"}]},
            {"name": "Props", "children": numbered(level["props"], "Barrels", " Barrel")},
            {"name": "Pickups", "children": numbered(level["pickups"], "Pickups")},
            {"name": "Waves", "children": [wave_object(i + 1, w) for i, w in enumerate(level["waves"])]},
            {"name": "Objectives", "children": objectives(level)},
        ],
    }
    add_zones_and_props(number, out)
    return out


def add_zones_and_props(number, level_obj):
    """Zones where a wave gathers (the fences' approaches, the sieges), a saw by the far wall
    of level 2's held stretch and a ramp at its lower edge between waves, the plant's steam
    vents and the harbour's oil slicks, and a boost item lying in about every other level.
    The saw and the ramp stand at the street's edges, outside the band the soldier walks; the
    vents and slicks lie on the street where he walks between fights. All of them go under a
    group of their own, "Street", not "Props". None lies where a level's fight goes unless
    the player takes it there: the saw cuts only who walks along the wall, a vent warns
    before each puff, a slick only slows, and a zone strikes only once armed."""
    siege, long_siege, fence = [(0.0, 1.0), (6.0, 1.0)], [(-1.5, 1.0), (5.0, 1.6), (11.0, 1.0)], [(21.5, 1.0), (30.2, 1.0)]
    zones = {5: fence, 6: siege, 9: long_siege, 13: fence, 14: siege, 17: fence, 19: long_siege, 22: fence, 24: siege,
             27: fence, 28: long_siege}
    vent = lambda i, x, y: ("Props/SteamVent", f"Vent {i}", x, y)
    slick = lambda i, x, y: ("Props/OilSlick", f"Slick {i}", x, y)
    props = {2: [("Props/SpinningSaw", "Saw 1", 21.0, -0.4), ("Props/CurvedRamp", "Ramp 1", 28.5, -3.9)],
             11: [vent(1, 12.5, -2.4), vent(2, 28.5, -1.6)], 12: [vent(1, 13.0, -2.6)],
             15: [vent(1, 13.5, -1.8), vent(2, 29.5, -2.8)], 16: [vent(1, 13.0, -2.0)],
             18: [vent(1, 10.0, -2.8), vent(2, 20.0, -1.6), vent(3, 30.0, -2.4)], 20: [vent(1, 10.0, -2.2)],
             21: [slick(1, 13.0, -2.2), slick(2, 29.0, -2.6)], 23: [slick(1, 13.0, -1.8)],
             25: [slick(1, 13.5, -2.0), slick(2, 29.5, -2.4)], 26: [slick(1, 13.0, -2.6)],
             29: [slick(1, 10.0, -2.0), slick(2, 20.0, -2.6), slick(3, 30.0, -1.8)], 30: [slick(1, 10.0, -2.4)]}
    boosts = {2: [("Double", 24.5, -2.0)], 4: [("Poison", 13.5, -1.6)], 7: [("Freeze", 17.0, -2.8)],
              10: [("Double", 19.0, -2.0)], 11: [("Double", 23.0, -2.6)], 15: [("Poison", 24.0, -1.6)],
              16: [("Freeze", 22.0, -2.6)], 18: [("Double", 16.0, -2.0)], 20: [("Double", 19.0, -2.0)],
              21: [("Freeze", 23.0, -1.8)], 23: [("Poison", 22.0, -2.2)], 25: [("Double", 24.0, -2.2)],
              26: [("Freeze", 21.0, -2.0)], 29: [("Poison", 16.0, -2.4)],
              30: [("Freeze", 19.0, -2.0), ("Double", 34.0, -2.2)]}
    if number in props:
        street = [placed(template, name, x, y) for template, name, x, y in props[number]]
        level_obj["children"].append({"name": "Street", "children": street})
    children = {child["name"]: child for child in level_obj["children"]}
    children["Pickups"]["children"] += [placed(f"Pickups/Boost_{kind}", f"Boost {kind} {i + 1}", x, y)
                                        for i, (kind, x, y) in enumerate(boosts.get(number, []))]
    if number not in zones:
        return
    placed_zones = []
    for i, (x, width) in enumerate(zones[number], start=1):
        zone = dict(placed("Zones/AffectZone", f"Zone {i}", x, STREET_Y), id=f"zone{i}")
        if width != 1.0:
            zone["scale"] = [width, 1]
        placed_zones.append(zone)
    level_obj["children"].append({
        "name": "Zones",
        "components": [{"type": "AffectZoneManager",
                        "fields": {"affectZoneList": [f"#{zone['id']}" for zone in placed_zones]}}],
        "children": placed_zones,
    })


def text_of(number, level):
    return json.dumps(level_object(number, level), indent=1, ensure_ascii=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a committed level differs")
    args = parser.parse_args()
    stale = []
    for number, level in enumerate(LEVELS, start=1):
        path = os.path.join(LEVELS_DIR, f"Level {number}.json")
        text = text_of(number, level)
        if args.check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if stale:
        sys.exit("levels differ from tools/levels/make_levels.py: " + ", ".join(stale))


if __name__ == "__main__":
    main()
