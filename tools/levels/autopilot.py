#!/usr/bin/python3
"""Plays a level of the headless app as a careful player would, and prints the moves it made.

Every step (STEP frames) the autopilot reads a state dump of the run so far and picks its
next move: line up with the nearest enemy and fire at it, back off one that got too close
(further from the heavy hitters, whose blows reach further), throw a grenade into a crowd,
call a rocket strike with earned coins when the screen fills or the Warlord comes, walk on
toward the helicopter when nothing is near. The run
replays exactly from its seed, so each step replays the moves so far from the start and
dumps where they lead. The moves it prints are the input of a run that ends the same way:
tests/app/headless/mission_scenarios_test.cpp keeps them as its scripted players.

Usage: tools/levels/autopilot.py LEVEL [--app PATH] [--content DIR] [--frames N] [--step N] [--beyond X]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPEED = 4.5  # the soldier's walk, units per second
PLAYING, SUCCESS = 1, 3
DEATH = 5
REACH = 7.5  # fire at enemies this close
TOO_CLOSE = 1.5  # an enemy this close is about to strike
# Those whose blows reach further: the Warlord's lands 2.4 units ahead of him, 1.7 wide.
KEEP_OFF = {"Warlord": 5.0, "Brute": 2.2, "Bloater": 2.3}
GRENADE_PRICE, ROCKET_PRICE = 50, 100
ON_SCREEN = 7.0  # half the view's width, about
CROWD = 4  # this many on screen is worth a rocket strike (it hits every enemy of the level)
ROCKET_EVERY = 240  # frames between strikes: let one land before paying for the next
TOP, BOTTOM = -0.8, -3.65  # the street's far and near edges, where the soldier walks
PICKUPS = ("BulletPack", "HearthItem", "CollectGunItem")  # coins come by the way
HEAVY = ("Brute", "Bloater", "Warlord")  # worth a grenade of their own
BEGIN_FRAME = 30
FIRST_MOVE = 40


def fields(obj, kind):
    for component in obj["components"]:
        if component["type"] == kind:
            return component["fields"]
    return None


# What the hands do during a move besides the stick: nothing, tap fire as fast as the
# pistol takes it, throw one grenade then fire (into a pair, or at a heavy one), or call
# one rocket strike then fire.
NONE, FIRE, GRENADE, ROCKET = "none", "fire", "grenade", "rocket"
KEYS = {GRENADE: "G", ROCKET: "H"}


class Moves:
    """The moves so far; each (frames, dx, dy, action) lasts its frames."""

    def __init__(self):
        self.moves = []

    def add(self, frames, dx, dy, action):
        last = self.moves[-1] if self.moves else None
        if last and action in (NONE, FIRE) and last[1:] == (dx, dy, action):
            self.moves[-1] = (last[0] + frames,) + last[1:]
        else:
            self.moves.append((frames, dx, dy, action))

    def end(self):
        return FIRST_MOVE + sum(m[0] for m in self.moves)

    def last(self, wanted):
        frame, last = FIRST_MOVE, -1000
        for frames, _, _, action in self.moves:
            last = frame if action == wanted else last
            frame += frames
        return last

    def script(self):
        lines = [(BEGIN_FRAME, '"call": "MenuManager.BeginGame"')]
        frame = FIRST_MOVE
        for frames, dx, dy, action in self.moves:
            lines.append((frame, f'"axis": "Horizontal", "value": {dx}'))
            lines.append((frame, f'"axis": "Vertical", "value": {dy}'))
            if action in KEYS:
                lines.append((frame, '"key": "%s", "state": "down"' % KEYS[action]))
                lines.append((frame + 1, '"key": "%s", "state": "up"' % KEYS[action]))
            if action != NONE:
                for tap in range(frame + (2 if action in KEYS else 0), frame + frames - 1, 8):
                    lines.append((tap, '"button": "Shoot", "state": "down"'))
                    lines.append((tap + 1, '"button": "Shoot", "state": "up"'))
            frame += frames
        lines.append((frame, '"axis": "Horizontal", "value": 0'))
        lines.append((frame, '"axis": "Vertical", "value": 0'))
        lines.sort(key=lambda line: line[0])
        return "".join('{"frame": %d, %s}\n' % line for line in lines)


def run(app, level, moves, folder, content=None, extra=1):
    end = moves.end() + extra
    script = moves.script() + '{"frame": %d, "dump": "d.json"}\n' % end
    with open(os.path.join(folder, "s.jsonl"), "w") as f:
        f.write(script)
    command = [app, "--headless", "--play", str(level), "--frames", str(end), "--prefs", ":memory:",
               "--input", os.path.join(folder, "s.jsonl")]
    subprocess.run(command + (["--content", content] if content else []), check=True, capture_output=True)
    with open(os.path.join(folder, "d.json")) as f:
        return json.load(f)


def read(dump):
    state = {"enemies": [], "heavy": [], "helicopter": None, "pickups": []}
    for obj in dump["objects"]:
        if obj["name"] == "GameManager":
            state["state"] = fields(obj, "GameManager")["State"]
        elif obj["name"] == "Soldier" and fields(obj, "PlayerController"):
            state["soldier"] = obj["position"][:2]
            state["right"] = abs(obj["rotation"][1]) < 1
            controller = fields(obj, "PlayerController")
            state["hp"] = controller["currentHealth"]
            state["bounds"] = (controller["limitLeft"], controller["limitRight"])
        elif fields(obj, "HellicopterFinishPoint") is not None:
            heli = fields(obj, "HellicopterFinishPoint")
            if heli.get("isShowing", True):
                state["helicopter"] = obj["position"][:2]
        camera = fields(obj, "CameraFollow")
        if camera:
            # A wave's lock narrows the camera's range; the middle of it is the place to hold.
            state["lock"] = None
            if camera["_min"][0] > camera["limitLeft"] or camera["_max"][0] < camera["limitRight"]:
                state["lock"] = (camera["_min"][0] + camera["_max"][0]) / 2
        if obj["active"] and any(fields(obj, kind) is not None for kind in PICKUPS):
            state["pickups"].append(obj["position"][:2])
        enemy = fields(obj, "SmartEnemyGrounded")
        if enemy and obj["active"] and enemy["enemyState"] != DEATH:
            state["enemies"].append(obj["position"][:2] + [obj["name"]])
            if obj["name"] in HEAVY:
                state["heavy"].append(obj["position"][:2])
    state["coins"] = dump["prefs"].get("Coins", 0)
    state["ammo"] = {k[5:]: v for k, v in dump["prefs"].items() if k.startswith("gunID")}
    return state


def decide(state, step, beyond):
    """One move: (frames, dx, dy, action). Enemies past x beyond are left alone."""
    sx, sy = state["soldier"]
    on_screen = [e for e in state["enemies"] if abs(e[0] - sx) < ON_SCREEN and e[0] < beyond]
    boss = any(e[2] == "Warlord" for e in on_screen)
    if (len(on_screen) >= CROWD or boss) and state["coins"] >= ROCKET_PRICE \
            and state["frame"] - state["lastRocket"] > ROCKET_EVERY:
        return (2, 0, 0, ROCKET)
    near = sorted((e for e in state["enemies"] if abs(e[0] - sx) < REACH and e[0] < beyond),
                  key=lambda e: abs(e[0] - sx))
    if near:
        ex, ey, kind = near[0]
        side = 1 if ex > sx else -1
        if abs(ex - sx) < KEEP_OFF.get(kind, TOO_CLOSE):
            # Step back from a blow when there is room behind; the shot still hits one
            # pressed against the barrel, so with none he stands and fires.
            left, right = state["bounds"]
            room = (sx - left) if side > 0 else (right - sx)
            behind = [e for e in near if (e[0] - sx) * side < 0 and abs(e[0] - sx) < 3]
            if room > 2.0 and not behind:
                return (step // 2, -side, 0, NONE)
            # Hemmed in: slip up or down the street out of the blow's reach, away from it.
            up = ey < sy if abs(ey - sy) > 0.1 else sy < (TOP + BOTTOM) / 2
            if (up and sy < TOP - 1.0) or (not up and sy > BOTTOM + 1.0):
                return (step // 2, -side if room > 0.5 else 0, 1 if up else -1, NONE)
        # The shot leaves the muzzle a little above the soldier's feet line; an enemy stands
        # in it when its feet are close to his.
        if abs(ey - sy) > 0.25:
            frames = max(2, min(step, round(abs(ey - sy) / SPEED * 60)))
            return (frames, 0, 1 if ey > sy else -1, NONE)
        if abs(ex - sx) < 0.5:
            return (step // 2, 0, 0, FIRE)  # on top of him: the shot starts behind the muzzle
        if (side > 0) != state["right"]:
            # Pressed against the edge of the view he cannot turn toward it: a step off first.
            left, right = state["bounds"]
            if (side > 0 and sx >= right - 0.2) or (side < 0 and sx <= left + 0.2):
                return (8, -side, 0, NONE)
            return (2, side, 0, NONE)
        # A grenade lands about 4 units ahead: worth one when two or more stand there.
        crowd = sum(1 for e in near if 2.5 < (e[0] - sx) * side < 5.5)
        crowd += 2 * sum(1 for e in state["heavy"] if 2.5 < (e[0] - sx) * side < 5.5 and abs(e[1] - sy) < 0.5)
        throw = crowd >= 2 and state["coins"] >= GRENADE_PRICE and state["frame"] - state["lastGrenade"] > 300
        return (step, 0, 0, GRENADE if throw else FIRE)
    left, right = state["bounds"]
    ahead = [p for p in state["pickups"] if left < p[0] < right and sx - 4 < p[0] < sx + 10]
    if ahead and not near:
        px, py = min(ahead, key=lambda p: abs(p[0] - sx) + abs(p[1] - sy))
        dx = 0 if abs(px - sx) < 0.2 else (1 if px > sx else -1)
        dy = 0 if abs(py - sy) < 0.2 else (1 if py > sy else -1)
        frames = max(2, min(step, round(max(abs(px - sx), abs(py - sy)) / SPEED * 60)))
        return (frames, dx, dy, NONE)
    # One firing from beyond reach (a Gunner down the street): close in on him, but wait for
    # the heavy ones where there is room to back away.
    ahead = sorted((e for e in state["enemies"] if e[0] < beyond and abs(e[0] - sx) < 2 * ON_SCREEN
                    and e[2] not in HEAVY), key=lambda e: abs(e[0] - sx))
    if ahead:
        return (step // 2, 1 if ahead[0][0] > sx else -1, 0, NONE)
    if state["helicopter"] and not state["enemies"]:
        hx, hy = state["helicopter"]
        return (step, 1 if hx > sx else -1, 0 if abs(hy - sy) < 0.3 else (1 if hy > sy else -1), NONE)
    hold = state["lock"]
    if hold is not None and state["heavy"]:
        # A heavy one on its way: wait for it with room to back away from it.
        left, right = state["bounds"]
        hold = left + 3.0 if state["heavy"][0][0] > sx else right - 3.0
    if hold is not None and abs(hold - sx) > 1:
        return (step, 1 if hold > sx else -1, 0, NONE)
    if state["enemies"] or state["lock"] is not None:
        return (step, 0, 0, NONE)  # they are on their way: hold the line
    return (step, 1, 0, NONE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("level", type=int)
    parser.add_argument("--app", default=os.path.join(ROOT, "build", "release", "src", "app", "evac"))
    parser.add_argument("--frames", type=int, default=6000)
    parser.add_argument("--step", type=int, default=30)
    parser.add_argument("--content", help="a content folder other than the sources' own")
    parser.add_argument("--beyond", type=float, default=1e9,
                        help="leave enemies past this x alone (the fence's far side, to let it fall)")
    args = parser.parse_args()
    moves = Moves()
    with tempfile.TemporaryDirectory() as folder:
        while moves.end() < args.frames:
            state = read(run(args.app, args.level, moves, folder, args.content))
            print(f"frame {moves.end()}: soldier {[round(v, 2) for v in state['soldier']]} hp {state['hp']} "
                  f"ammo {state['ammo']} coins {state['coins']} enemies {len(state['enemies'])} "
                  f"state {state['state']}", file=sys.stderr)
            if state["state"] != PLAYING:
                break
            state["frame"] = moves.end()
            state["lastGrenade"] = moves.last(GRENADE)
            state["lastRocket"] = moves.last(ROCKET)
            moves.add(*decide(state, args.step, args.beyond))
    print(json.dumps({"level": args.level, "state": state["state"], "hp": state["hp"], "end": moves.end()}))
    for move in moves.moves:
        print("{%d, %d, %d, Hand::%s}," % (move[0], move[1], move[2], move[3].capitalize()))


if __name__ == "__main__":
    main()
