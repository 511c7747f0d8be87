"""The enemies' animation sets (content/resources/Enemies/KIND.anim.json), one per kind,
made from the kinds' frame tables so their frames and points follow the rig.

Every set has the same parameters, states and clips, which the enemy code drives:
  speed (float, 1 moving, 0 standing), isRunning, isStunning, isFreezing, isLighting,
  isPoisoning, isDead (bools), and the triggers showup, spawn, hit, melee, stun,
  callMinion, shoot and throw.
States: Spawn (trigger spawn, once, then Idle), Idle, Walk (speed > 0.5), Run (isRunning),
Poison (isPoisoning while moving), Attack (melee, shoot or throw by kind; once, then back),
Hurt (hit; once, then back), Stun, Frozen and Shock (while isStunning, isFreezing,
isLighting), Dead (isDead; its clip is "Die", whose length times the body's removal).
Dead wins over Frozen, Frozen over Shock, Shock over Stun, and those over attacks, hurts
and movement. A kind immune to poison or freezing plays its walk or idle in that state.
The bosses that call minions add Roar (callMinion; once, then back), the Overlord's shot
Shoot (shoot, calling AnimRangeAttack; once, then back) beside his melee Attack, and the
Juggernaut's slam calls AnimSlam with its strike.
"""
import enemies
from soldier_sets import clip, text, trigger

PARAMETERS = [("speed", "float"), ("isRunning", "bool"), ("isStunning", "bool"), ("isFreezing", "bool"),
              ("isLighting", "bool"), ("isPoisoning", "bool"), ("isDead", "bool"), ("showup", "trigger"),
              ("spawn", "trigger"), ("hit", "trigger"), ("melee", "trigger"), ("stun", "trigger"),
              ("callMinion", "trigger"), ("shoot", "trigger"), ("throw", "trigger")]

# Frames per second of each clip at a tempo of 1; a kind's tempo scales its idle, gait and strike.
RATES = {"Idle": 6, "Walk": 12, "Run": 16, "Attack": 14, "Shoot": 14, "Roar": 2, "Hurt": 10, "Stun": 8, "Spawn": 10,
         "Die": 10, "Frozen": 8, "Shock": 16}
TEMPO = {"Grunt": 1.0, "Runner": 1.3, "Brute": 0.8, "Bloater": 0.75, "Hazmat": 1.0, "Gunner": 1.0, "Warlord": 0.7,
         "Juggernaut": 0.55, "Overlord": 0.6}
TEMPO_CLIPS = ("Idle", "Walk", "Run", "Attack", "Shoot")
# The bosses' blows and shots play slower still than their gait, so the wind-up before the
# impact lasts about half a second: long enough to see it coming and step away.
STRIKE_TEMPO = {"Juggernaut": 0.5, "Overlord": 0.45}
WALK_THRESHOLD = 0.5

# The attack's trigger and the operations its clip calls, by kind; melee kinds use the rest.
RANGED = {"Gunner": ("shoot", "AnimRangeAttack"), "Hazmat": ("throw", "AnimThrowAttack")}


def tidy(r):
    r = round(r, 1)
    return int(r) if r == int(r) else r


def rate(kind, name):
    if name in ("Attack", "Shoot") and kind.name in STRIKE_TEMPO:
        return tidy(RATES[name] * STRIKE_TEMPO[kind.name])
    return tidy(RATES[name] * (TEMPO[kind.name] if name in TEMPO_CLIPS else 1.0))


def frames(kind, anim):
    count = next(c for name, c, _ in enemies.animations(kind) if name == anim)
    sheet = enemies.sheet_of(kind, anim)
    return [f"Sprites/{sheet}/{anim}_{i}" for i in range(count)]


def attack_clip(kind):
    fps = rate(kind, "Attack")
    sprites = frames(kind, "Attack")
    hit = round(kind.hit / fps, 4)
    if kind.name in RANGED:
        events = [{"time": hit, "function": RANGED[kind.name][1]}]
    else:
        events = [{"time": hit, "function": "AnimMeleeAttackStart"}] + \
            ([{"time": hit, "function": "AnimSlam"}] if kind.slam else []) + \
            [{"time": round((len(sprites) - 1) / fps, 4), "function": "AnimMeleeAttackEnd"}]
    return {**clip("Attack", fps, False, sprites), "events": events}


def shoot_clip(kind):
    fps = rate(kind, "Shoot")
    events = [{"time": round(kind.shot_hit / fps, 4), "function": "AnimRangeAttack"}]
    return {**clip("Shoot", fps, False, frames(kind, "Shoot")), "events": events}


def clips(kind):
    has = {name for name, _, _ in enemies.animations(kind)}
    walk = frames(kind, "Walk")
    out = [clip("Idle", rate(kind, "Idle"), True, frames(kind, "Idle")),
           clip("Walk", rate(kind, "Walk"), True, walk)]
    # Without run frames the walk plays faster; the Runner's walk is a sprint already.
    out.append(clip("Run", rate(kind, "Run"), True, frames(kind, "Run")) if "Run" in has else
               clip("Run", tidy(rate(kind, "Walk") * 1.5), True, walk))
    # The poisoned walk has every other step of the walk, so at half the rate it keeps its pace.
    out.append(clip("Poison", tidy(rate(kind, "Walk") / 2), True, frames(kind, "Poison")) if "Poison" in has else
               clip("Poison", rate(kind, "Walk"), True, walk))
    out.append(attack_clip(kind))
    if kind.shots:
        out.append(shoot_clip(kind))
    if kind.calls:
        out.append(clip("Roar", rate(kind, "Roar"), False, frames(kind, "Roar")))
    out += [clip("Hurt", rate(kind, "Hurt"), False, frames(kind, "Hurt")),
            clip("Stun", rate(kind, "Stun"), True, frames(kind, "Stun")),
            clip("Frozen", rate(kind, "Frozen"), False, frames(kind, "Frozen")) if "Frozen" in has else
            clip("Frozen", rate(kind, "Idle"), True, frames(kind, "Idle")),
            clip("Shock", rate(kind, "Shock"), True, frames(kind, "Shock")),
            clip("Spawn", rate(kind, "Spawn"), False, frames(kind, "Spawn")),
            clip("Die", rate(kind, "Die"), False, frames(kind, "Dead"))]
    return out


def when(*conditions):
    """Conditions from (parameter, mode) or (parameter, mode, threshold)."""
    return [{"parameter": c[0], "mode": c[1], **({"threshold": c[2]} if len(c) > 2 else {})} for c in conditions]


def go(origin, target, *conditions):
    return {"from": origin, "to": target, "conditions": when(*conditions)}


def transitions(kind):
    alive = ("isDead", "ifNot")
    moving, standing = ("speed", "greater", WALK_THRESHOLD), ("speed", "less", WALK_THRESHOLD)
    attack_trigger = RANGED.get(kind.name, ("melee",))[0]
    # Held states, from any state, each below the ones before it.
    out = [go("Any", "Dead", ("isDead", "if")),
           go("Any", "Frozen", ("isFreezing", "if"), alive),
           go("Any", "Shock", ("isLighting", "if"), ("isFreezing", "ifNot"), alive),
           go("Any", "Stun", ("isStunning", "if"), ("isLighting", "ifNot"), ("isFreezing", "ifNot"), alive),
           go("Any", "Spawn", ("spawn", "if"), alive)]
    # An attack or a flinch starts from movement and plays to its end, so the attack's end
    # event is not cut short by a hit.
    for state in ("Idle", "Walk", "Run", "Poison"):
        out += [trigger(state, "Attack", attack_trigger), trigger(state, "Hurt", "hit")]
        out += [trigger(state, extra, cue) for extra, cue in extra_states(kind)]
    out += [go("Idle", "Poison", ("isPoisoning", "if"), moving), go("Idle", "Run", ("isRunning", "if"), moving),
            go("Idle", "Walk", moving),
            go("Walk", "Poison", ("isPoisoning", "if")), go("Walk", "Run", ("isRunning", "if")), go("Walk", "Idle", standing),
            go("Run", "Poison", ("isPoisoning", "if")), go("Run", "Idle", standing), go("Run", "Walk", ("isRunning", "ifNot")),
            go("Poison", "Idle", standing), go("Poison", "Walk", ("isPoisoning", "ifNot")),
            go("Stun", "Idle", ("isStunning", "ifNot")), go("Frozen", "Idle", ("isFreezing", "ifNot")),
            go("Shock", "Idle", ("isLighting", "ifNot"))]
    once = ("Attack", "Hurt", "Spawn") + tuple(extra for extra, _ in extra_states(kind))
    out += [{"from": state, "to": "Idle", "hasExitTime": True, "exitTime": 1} for state in once]
    return out


def extra_states(kind):
    """The bosses' states beside the common ones, with the trigger that starts each."""
    return ([("Shoot", "shoot")] if kind.shots else []) + ([("Roar", "callMinion")] if kind.calls else [])


STATES = [("Idle", "Idle"), ("Walk", "Walk"), ("Run", "Run"), ("Poison", "Poison"), ("Attack", "Attack"), ("Hurt", "Hurt"),
          ("Stun", "Stun"), ("Frozen", "Frozen"), ("Shock", "Shock"), ("Spawn", "Spawn"), ("Dead", "Die")]


def states(kind):
    return STATES + [(extra, extra) for extra, _ in extra_states(kind)]


def anim_set(kind):
    return {"parameters": [{"name": name, "type": t} for name, t in PARAMETERS],
            "clips": clips(kind),
            "states": [{"name": state, "clip": c} for state, c in states(kind)],
            "defaultState": "Idle",
            "transitions": transitions(kind),
            "points": enemies.points(kind)}


def anim_sets(kind):
    """Set name -> file text for the kind."""
    return {kind.name: text(anim_set(kind))}
