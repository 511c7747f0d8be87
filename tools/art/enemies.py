"""The seven enemy kinds on the shared humanoid, and every animation of their sheets.

Grunt (machete), Runner (small and fast, knife), Brute (big and slow, sledgehammer),
Bloater (swollen and toxic, belly slam, bursts when it dies), Hazmat (throws toxic
canisters, immune to poison), Gunner (frost suit and rifle, immune to freezing) and the
Warlord (the boss, armoured, a great cleaver), and the bosses closing worlds 2 and 3: the
Juggernaut (the plant's armoured giant, a pile-driver maul's ground slam) and the Overlord
(the harbour's chief, a harpoon gun he fires or swings). The bosses also roar to call their
minions, and the Overlord has a second attack, the shot.

The rig draws them facing right like the soldier; each frame is then mirrored about its
pivot, so an enemy faces left (-x) at yaw 0, the way enemies come at the player, and the
game turns it round with a yaw of 180 degrees. Mirrored, the light falls from the top
right while an enemy faces left, as it does on the soldier when he turns round.

One set of pose functions serves every kind: a kind is a table of measures, looks, arm
angles and strike frames (KINDS below).
"""
import math

import boss_parts as bp
import enemy_fx as fx
import enemy_parts as ep
import humanoid as hu
from palette import (ARMOUR, BLOAT, BRASS_DARK, CHARCOAL, CRIMSON, ENEMY_SKIN, ENERGY, FOUNDRY, FROST, FUR, GEAR, HAZMAT,
                     HOSTILE_RED, ICE, INK, NAVY, PLUM, RUST, SLATE, TEAL, TOXIC, TOXIC_DARK)
from rig import reach
from sheet import GUTTER
from svgkit import Affine, Material, mix, recolour

M = lambda t: Material(*t)  # noqa: E731
SOLE = Material("#1f1b18", "#16120f", "#2c2622")


class Strike:
    """One attack frame: near upper arm, forearm and held item as world directions (0 hangs
    down, -90 points forward, -180 up; the item as atan2 degrees), the body's lean, and what
    the frame shows besides: arc=(from, to, strength) a swing's trail round the shoulder,
    shift px the hips lunge forward, fx an effect ("stab", "dust", "splash", "trail"), far
    the far arm's directions (else the kind's guard or grip), empty when the hand has let go."""

    def __init__(self, upper, fore, tool, lean, arc=None, shift=0.0, fx=None, far=None, empty=False):
        self.upper, self.fore, self.tool, self.lean = upper, fore, tool, lean
        self.arc, self.shift, self.fx, self.far, self.empty = arc, shift, fx, far, empty


class Kind:
    """An enemy kind: measures (build), materials per limb (look), drawings (head, torso,
    weapon) and how it moves.

    hold: the near arm's carry (upper, fore, item) in world directions; guard: the far arm's,
    or grip: where on the two-handed weapon the far hand holds. stance: (feet spread, knee
    crouch, lean) of its idle. walk and run: hu.walk gaits (run None reuses the walk, played
    faster). attack: its Strike frames; hit: the frame that lands (strikes, fires or lets
    go). strike: where the blow lands at that frame, on the weapon ("tool") or the body.
    immune: "poison" or "freeze" it shrugs off, so it has no frames for it. sick: the tint
    of its poisoned look (colour, share). death: "fall" backwards or "burst".
    crown: the top of the drawn head in px above the neck, where stars circle and the health
    bar floats. body: the torso's reach (back, front) in px, head_extent and tool_extent extra circles
    (x, y, r) in the head's and the weapon's space: the room the drawings take beyond the
    rig's own estimate, from which the cells are cut. fight_sheet: animations drawn on a
    second sheet, NameFight, for a kind too big for one 2048 px texture.
    calls: it roars to call minions (the Roar animation). shots, shot_hit and muzzle: a
    second attack, a shot (the Shoot animation), its Strike frames, the frame that fires and
    the muzzle in the weapon's space. slam: its strike's impact also calls AnimSlam.
    """

    def __init__(self, **kw):
        self.weapon = None
        self.grip = None
        self.guard = None
        self.stance = (12, 2, 0)
        self.breath = 1.2
        self.walk_frames = 8
        self.run = None
        self.run_frames = 6
        self.immune = ()
        self.sick = (TOXIC[0], 0.42)
        self.death = "fall"
        self.drop = (28, 4)
        self.tool_extent = ()
        self.head_extent = ()
        self.body = (20, 20)
        self.extra_parts = {}
        self.fight_sheet = ()
        self.calls = False
        self.shots = ()
        self.slam = False
        self.__dict__.update(kw)
        self.prefix = self.name.lower()


# World directions of the arms: 0 hangs down, -90 points forward, -180 up.
KINDS = [
    Kind(name="Grunt", crown=54, head=ep.grunt_head, torso=ep.grunt_torso, weapon=ep.machete,
         build=hu.Build(thigh_r=(10, 8.5), shin_r=(8.5, 7), hip_x=(4.5, -4), upper_r=(7.5, 6.5), fore_r=(6.5, 5.5),
                        hand_r=6.8, shoulder=(2, -42)),
         look={"sleeve": M(SLATE), "forearm": M(SLATE), "glove": M(GEAR), "pants": M(SLATE), "boot": M(GEAR),
               "sole": SOLE, "hips": M(SLATE), "cuff": M(HOSTILE_RED), "pad": M(CHARCOAL)},
         hold=(-30, -75, -40), guard=(-30, -105),
         walk=dict(stride=26, knee=48, lean=5, bounce=2.5, arm_swing=22),
         run=dict(stride=38, knee=78, lean=12, bounce=5, arm_swing=40),
         attack=[Strike(-175, -228, -130, -4), Strike(-215, -258, -168, -9),
                 Strike(-120, -100, -30, 8, arc=(-215, -110, 1.0)), Strike(-60, -40, 30, 14, arc=(-180, -55, 0.6)),
                 Strike(-50, -60, 10, 10), Strike(-25, -65, -30, 3)],
         hit=2, reach=50, strike=("tool", (30, -2)), tool_extent=[(20, 0, 9), (44, -5, 9)], body=(20, 21),
         head_extent=[(-28, -30, 10)]),
    Kind(name="Runner", crown=46, head=ep.runner_head, torso=ep.runner_torso, weapon=ep.runner_knife,
         build=hu.Build(thigh=24, shin=23, ankle=9, torso=40, upper=19, fore=17, thigh_r=(8.5, 7), shin_r=(7, 6),
                        upper_r=(6.5, 5.5), fore_r=(5.5, 5), hand_r=6, hip_x=(3.5, -3.5), shoulder=(2, -33),
                        far_shoulder=(-3, -32), neck=(2, -40), foot=17, head_r=19),
         look={"sleeve": M(TEAL), "forearm": M(TEAL), "glove": M(CHARCOAL), "pants": M(CHARCOAL), "boot": M(GEAR),
               "sole": SOLE, "hips": M(CHARCOAL), "cuff": M(HOSTILE_RED)},
         hold=(-40, -110, -50), guard=(-20, -120), stance=(12, 10, 10), breath=1.7,
         walk=dict(stride=40, knee=80, lean=14, bounce=6, arm_swing=48),
         attack=[Strike(-40, -120, -60, 15), Strike(10, -80, -20, 10), Strike(-85, -88, -5, 25, shift=10, fx="stab"),
                 Strike(-88, -90, -4, 28, shift=10, fx="stab"), Strike(-40, -110, -40, 18), Strike(-40, -118, -55, 15)],
         hit=2, reach=44, strike=("tool", (26, 0)), tool_extent=[(16, 0, 7), (28, 0, 5)], drop=(24, 3), body=(16, 17)),
    Kind(name="Brute", crown=53, head=ep.brute_head, torso=ep.brute_torso, weapon=ep.sledgehammer,
         build=hu.Build(thigh=36, shin=34, ankle=13, torso=74, upper=32, fore=30, thigh_r=(18, 14), shin_r=(15, 12),
                        upper_r=(15, 13), fore_r=(13.5, 11.5), hand_r=12.5, hip_x=(8, -8), shoulder=(4, -62),
                        far_shoulder=(-8, -61), neck=(6, -72), foot=30, head_r=26),
         look={"sleeve": M(CHARCOAL), "forearm": M(ENEMY_SKIN), "glove": M(GEAR), "pants": M(CHARCOAL),
               "boot": M(GEAR), "sole": SOLE, "hips": M(CHARCOAL), "pad": M(PLUM), "epaulet": M(PLUM)},
         hold=(-12, -100, -62), grip=(16, 0), breath=0.85,
         walk=dict(stride=20, knee=36, lean=3, bounce=4, arm_swing=0),
         attack=[Strike(-120, -150, -100, -4), Strike(-175, -205, -165, -10),
                 Strike(-110, -80, -20, 8, arc=(-200, -95, 1.0)), Strike(-50, -30, 60, 18, arc=(-160, -40, 0.6), fx=("dust", 1.0)),
                 Strike(-48, -28, 62, 18, fx=("dust", 0.6)), Strike(-30, -70, -50, 5)],
         hit=3, reach=92, strike=("tool", (66, 0)), tool_extent=[(24, 0, 8), (66, 0, 19)], drop=(40, 9), body=(36, 43)),
    Kind(name="Bloater", crown=44, head=ep.bloater_head, torso=ep.bloater_torso,
         build=hu.Build(thigh=27, shin=25, ankle=10, torso=80, upper=24, fore=22, thigh_r=(15, 12), shin_r=(12.5, 10),
                        upper_r=(12, 10.5), fore_r=(10.5, 9), hand_r=10, hip_x=(7, -7), shoulder=(4, -66),
                        far_shoulder=(-8, -64), neck=(6, -72), foot=24, head_r=21),
         look={"sleeve": M(BLOAT), "forearm": M(BLOAT), "glove": M(BLOAT), "pants": M(CHARCOAL), "boot": M(GEAR),
               "sole": SOLE, "hips": M(CHARCOAL), "cuff": M(CHARCOAL)},
         hold=(-50, -80, None), guard=(-40, -70), breath=1.8, walk_frames=8,
         walk=dict(stride=18, knee=30, lean=-3, bounce=3.5, arm_swing=10),
         attack=[Strike(-150, -175, None, -10, far=(-140, -165)), Strike(-175, -200, None, -16, far=(-165, -195)),
                 Strike(40, 25, None, 20, shift=14, fx=("splash", 0), far=(50, 30)),
                 Strike(35, 20, None, 16, shift=12, fx=("splash", 1), far=(45, 25)),
                 Strike(-10, -40, None, 6, shift=4, far=(0, -30)), Strike(-40, -70, None, 0)],
         hit=2, reach=60, strike=("torso", (66, -26)), sick=(TOXIC_DARK[1], 0.5), death="burst", body=(36, 60),
         extra_parts={"torso_swell1": lambda d: ep.bloater_torso(d, 1.25), "torso_swell2": lambda d: ep.bloater_torso(d, 1.5)}),
    Kind(name="Hazmat", crown=57, head=ep.hazmat_head, torso=ep.hazmat_torso, weapon=ep.hazmat_canister,
         build=hu.Build(thigh=28, shin=27, torso=52, thigh_r=(10.5, 9), shin_r=(9, 7.5), upper_r=(8, 7), fore_r=(7, 6),
                        hand_r=7.2, hip_x=(4.5, -4), shoulder=(2, -44), far_shoulder=(-3, -43), neck=(2, -52), head_r=22),
         look={"sleeve": M(HAZMAT), "forearm": M(HAZMAT), "glove": M(GEAR), "pants": M(HAZMAT), "boot": M(GEAR),
               "sole": SOLE, "hips": M(HAZMAT), "cuff": M(GEAR), "pad": M(GEAR)},
         hold=(-10, -70, 0), guard=(-25, -95),
         walk=dict(stride=24, knee=44, lean=4, bounce=2.5, arm_swing=20),
         run=dict(stride=36, knee=72, lean=11, bounce=4.5, arm_swing=36),
         attack=[Strike(35, 5, 20, -6, far=(-60, -90)), Strike(115, 150, 30, -12, far=(-95, -110)),
                 Strike(-140, -120, -30, 10, arc=(130, 235, 0.9), empty=True, far=(-20, -40)),
                 Strike(-70, -55, -20, 14, empty=True, far=(10, -20)), Strike(-30, -60, -40, 6, empty=True),
                 Strike(-10, -70, 0, 0)],
         hit=2, reach=22, immune=("poison",), tool_extent=[(0, -4, 16)], drop=(26, 8), body=(33, 21)),
    Kind(name="Gunner", crown=54, head=ep.gunner_head, torso=ep.gunner_torso, weapon=ep.gunner_rifle,
         build=hu.Build(thigh=27, shin=26, torso=50, thigh_r=(10.5, 9), shin_r=(9, 7.5), upper_r=(8.5, 7.5), fore_r=(7.5, 6.5),
                        hand_r=7, hip_x=(4.5, -4), shoulder=(3, -41), far_shoulder=(-3, -40), neck=(2, -49), head_r=22),
         look={"sleeve": M(FROST), "forearm": M(FROST), "glove": M(CHARCOAL), "pants": M(CHARCOAL), "boot": M(GEAR),
               "sole": SOLE, "hips": M(CHARCOAL), "cuff": M(FUR), "pad": M(FUR)},
         hold=(-15, -95, -35), grip=ep.rifle_point("fore"),
         walk=dict(stride=25, knee=46, lean=4, bounce=2.5, arm_swing=0),
         run=dict(stride=36, knee=72, lean=11, bounce=4.5, arm_swing=0),
         attack=[Strike(-25, -100, -18, 0), Strike(-40, -110, 0, 2), Strike(-44, -118, -9, -3), Strike(-30, -100, -20, 0)],
         hit=1, immune=("freeze",), tool_extent=[(0, -4, 12), (30, -8, 10), (62, -10, 7), (-30, -6, 10)], drop=(30, 6),
         body=(22, 22)),
    Kind(name="Warlord", crown=133, head=ep.warlord_head, torso=ep.warlord_torso, weapon=ep.warlord_cleaver,
         build=hu.Build(thigh=58, shin=54, ankle=20, torso=118, upper=50, fore=47, thigh_r=(28, 22), shin_r=(24, 19),
                        upper_r=(23, 20), fore_r=(21, 18), hand_r=19, hip_x=(13, -13), shoulder=(6, -100),
                        far_shoulder=(-12, -98), neck=(8, -116), foot=46, head_r=40),
         look={"sleeve": M(CHARCOAL), "forearm": M(ARMOUR), "glove": M(GEAR), "pants": M(CHARCOAL), "boot": M(ARMOUR),
               "sole": SOLE, "hips": M(CRIMSON), "pad": M(ARMOUR), "epaulet": M(ARMOUR)},
         hold=(-20, -60, 58), grip=(26, 0), breath=1.6, stance=(12, 3, 0), walk_frames=6,
         walk=dict(stride=18, knee=34, lean=3, bounce=5, arm_swing=0),
         attack=[Strike(-150, -185, -150, -5), Strike(-205, -240, -200, -12),
                 Strike(-130, -110, -40, 6, arc=(-240, -125, 0.7)), Strike(-80, -60, 12, 16, arc=(-235, -80, 1.0)),
                 Strike(-45, -30, 52, 14, arc=(-190, -45, 0.5), fx=("dust", 1.4))],
         hit=3, reach=170, strike=("tool", (124, 18)),
         tool_extent=[(30, 0, 12), (94, 16, 26), (130, 18, 32), (162, 18, 26), (150, 40, 18), (168, 36, 14)],
         drop=(40, 58), body=(54, 60), head_extent=[(-16, -100, 16), (8, -30, 44)],
         fight_sheet=("Attack", "Shock", "Dead")),
    Kind(name="Juggernaut", crown=92, head=bp.juggernaut_head, torso=bp.juggernaut_torso, weapon=bp.juggernaut_maul,
         build=hu.Build(thigh=60, shin=56, ankle=22, torso=124, upper=52, fore=50, thigh_r=(32, 25), shin_r=(27, 21),
                        upper_r=(27, 23), fore_r=(24, 20), hand_r=21, hip_x=(15, -15), shoulder=(6, -104),
                        far_shoulder=(-14, -102), neck=(8, -122), foot=48, head_r=40),
         look={"sleeve": M(CHARCOAL), "forearm": M(FOUNDRY), "glove": M(GEAR), "pants": M(CHARCOAL), "boot": M(ARMOUR),
               "sole": SOLE, "hips": M(RUST), "pad": M(FOUNDRY), "epaulet": M(FOUNDRY)},
         hold=(-20, -60, 58), grip=(40, 0), breath=1.8, stance=(14, 4, 0), walk_frames=6,
         walk=dict(stride=16, knee=30, lean=3, bounce=6, arm_swing=0),
         # The maul climbs over his head and hangs there two frames before it falls: the cue.
         attack=[Strike(-140, -175, -140, -6), Strike(-190, -225, -190, -14), Strike(-196, -232, -196, -16),
                 Strike(-120, -100, -40, 8, arc=(-240, -110, 0.8)),
                 Strike(-62, -42, 55, 18, arc=(-220, -62, 1.0), fx=("dust", 1.9)),
                 Strike(-58, -40, 58, 17, fx=("dust", 1.1))],
         hit=4, reach=180, strike=("tool", (133, 0)), slam=True, calls=True,
         tool_extent=[(30, 0, 12), (80, 0, 12), (133, 0, 50)],
         drop=(40, 58), body=(78, 64), head_extent=[(8, -30, 46)],
         fight_sheet=("Attack", "Shock", "Dead")),
    Kind(name="Overlord", crown=100, head=bp.overlord_head, torso=bp.overlord_torso, weapon=bp.overlord_harpoon,
         build=hu.Build(thigh=58, shin=54, ankle=20, torso=120, upper=50, fore=47, thigh_r=(27, 21), shin_r=(23, 18),
                        upper_r=(23, 20), fore_r=(21, 18), hand_r=19, hip_x=(13, -13), shoulder=(6, -102),
                        far_shoulder=(-12, -100), neck=(8, -118), foot=46, head_r=40),
         look={"sleeve": M(NAVY), "forearm": M(NAVY), "glove": M(GEAR), "pants": M(CHARCOAL), "boot": M(GEAR),
               "sole": SOLE, "hips": M(NAVY), "cuff": M(CRIMSON), "epaulet": M(BRASS_DARK)},
         hold=(-15, -55, 35), grip=(70, -8), breath=1.6, stance=(12, 3, 0), walk_frames=6,
         walk=dict(stride=18, knee=34, lean=3, bounce=5, arm_swing=0),
         attack=[Strike(-150, -185, -150, -5), Strike(-210, -245, -205, -13),
                 Strike(-130, -110, -40, 6, arc=(-240, -125, 0.7)), Strike(-80, -60, 12, 16, arc=(-235, -80, 1.0)),
                 Strike(-45, -30, 52, 14, arc=(-190, -45, 0.5), fx=("dust", 1.4))],
         hit=3, reach=150, strike=("tool", (124, -8)), calls=True,
         # He levels the gun at his hip and holds his aim two frames before the harpoon leaves,
         # low enough that the shot flies at the soldier's chest.
         shots=[Strike(20, -15, 35, 0), Strike(8, -30, 14, 4), Strike(7, -31, 12, 4), Strike(2, -38, 6, -2)],
         shot_hit=3, muzzle=bp.HARPOON_MUZZLE,
         tool_extent=[(-60, 0, 22), (20, -8, 12), (80, -8, 12), (124, -8, 14), (152, -8, 12)],
         drop=(40, 58), body=(58, 58), head_extent=[(8, -30, 46)],
         fight_sheet=("Attack", "Shoot", "Shock", "Dead")),
]
BY_NAME = {k.name: k for k in KINDS}


# ---- parts and tinted looks ---------------------------------------------------------------------

def tint(colour, share):
    return lambda c: mix(c, colour, share)


# Looks that recolour every part of a kind (outlines stay ink): poisoned, frozen, and the two
# flickers of a shock, lit up and burnt dark.
LOOKS = {"ice": tint(ICE[2], 0.5), "zap": tint(ENERGY[2], 0.6), "zapdark": tint(INK, 0.7)}


def register(sheet, kind):
    d = sheet.defs
    p = kind.prefix
    before = set(d.items)
    hu.add_limbs(sheet, p, kind.build, kind.look)
    d.add(f"{p}_torso", f'<g id="{p}_torso">{kind.torso(d)}</g>')
    for mood in ("calm", "hurt", "dead"):
        name = f"{p}_head" if mood == "calm" else f"{p}_head_{mood}"
        d.add(name, f'<g id="{name}">{kind.head(d, mood)}</g>')
    if kind.weapon:
        d.add(f"{p}_weapon", f'<g id="{p}_weapon">{kind.weapon(d)}</g>')
    for name, draw in kind.extra_parts.items():
        d.add(f"{p}_{name}", f'<g id="{p}_{name}">{draw(d)}</g>')
    parts = [n for n in d.items if n not in before and n.startswith(p + "_")]
    looks = dict(LOOKS)
    if "poison" not in kind.immune:
        looks["sick"] = tint(*kind.sick)
    for look, change in looks.items():
        for name in parts:
            body = d.items[name].replace(f'id="{name}"', f'id="{name}_{look}"', 1)
            d.add(f"{name}_{look}", recolour(body, change))


def wear(rig, p, look):
    """Draws every part of the pose in a tinted look."""
    for name, bone in rig.bones.items():
        part = p.parts.get(name, bone.part)
        if part:
            p.parts[name] = f"{part}_{look}"


def arms(rig, kind, p, upper, fore, tool, far=None, empty=False):
    """The near arm by world directions, holding the weapon unless empty; the far arm on the
    weapon's grip, at far, or at the kind's guard."""
    held = kind.weapon and not empty
    if held:
        p.parts["tool"] = f"{kind.prefix}_weapon"
    world = hu.aim_arm(rig, p, "n", upper, fore, tool if held else None)
    if kind.grip and held and far is None:
        reach(rig, p, "upper_f", "fore_f", world["tool"].apply(*kind.grip), bend=1.0)
        p.z["hand_f"] = 21
    elif far or kind.guard:
        hu.aim_arm(rig, p, "f", *(far or kind.guard))
    return p


def add_fx(p, z, snippet):
    svg, box = snippet
    p.under.append((z, svg))
    p.boxes.append(box)


def visible(rig, p):
    return [n for n, b in rig.bones.items() if b.extent and p.parts.get(n, b.part) and n not in p.hidden]


def head_top(rig, kind, world):
    return world["head"].apply(3, -kind.crown)


# ---- animations ----------------------------------------------------------------------------------

def idle(rig, kind, i):
    spread, crouch, lean = kind.stance
    t = 2 * math.pi * i / 4
    p = hu.stand(kind.build, spread=spread, crouch=crouch)
    p.angles["pelvis"] = lean + (1.5 * math.sin(t) if lean else 0)
    p.shift("torso", 0, -kind.breath * (0.5 + 0.5 * math.sin(t)))
    p.angles["torso"] = -0.8 * math.sin(t)
    p.angles["head"] = -lean * 0.8 + 1.5 * math.sin(t - 0.9)
    hu.flat_feet(p, p.angles["pelvis"])
    u, f, tool = kind.hold
    bob = 3 * math.sin(t) * (0.5 if kind.grip else 1.0)
    return arms(rig, kind, p, u + bob, f + bob, tool + bob if tool is not None else None)


def walk(rig, kind, i, n=None, gait=None):
    n = n or kind.walk_frames
    gait = gait or kind.walk
    p = hu.walk(kind.build, i, n, **gait)
    u, f, tool = kind.hold
    swing = math.sin(2 * math.pi * i / n)
    if kind.grip:
        return arms(rig, kind, p, u + 4 * swing, f + 3 * swing, tool + 3 * swing)
    a = gait["arm_swing"]
    far = (kind.guard[0] + a * swing, kind.guard[1] + a * swing * 0.5) if kind.guard else None
    return arms(rig, kind, p, u - a * swing * 0.6, f - a * swing * 0.4,
                tool - a * swing * 0.3 if tool is not None else None, far)


def run(rig, kind, i):
    return walk(rig, kind, i, kind.run_frames, kind.run)


def attack(rig, kind, i):
    return strike_pose(rig, kind, kind.attack[i])


def shoot(rig, kind, i):
    return strike_pose(rig, kind, kind.shots[i])


def roar(rig, kind, i):
    """Calling the minions: feet planted wide, leaning back, weapon and fist thrown up."""
    spread, crouch, lean = ((18, 8, 4), (20, 3, -9))[i]
    p = hu.stand(kind.build, spread=spread, crouch=crouch)
    p.angles["pelvis"] = lean * 0.5
    p.angles["torso"] = lean * 0.5
    p.angles["head"] = (-4, -22)[i]
    hu.flat_feet(p, p.angles["pelvis"])
    lift = (0.45, 1.1)[i]
    arms(rig, kind, p, -60 - 100 * lift, -80 - 110 * lift, -90 - 100 * lift, far=(-40 - 110 * lift, -60 - 120 * lift))
    return p


def strike_pose(rig, kind, s):
    p = hu.stand(kind.build, spread=12 + (8 if s.shift else 0), crouch=5 + abs(s.lean) * 0.4)
    p.angles["pelvis"] = s.lean * 0.5
    p.angles["torso"] = s.lean * 0.5
    p.angles["head"] = -s.lean * 0.6
    if s.shift:
        p.shift("pelvis", s.shift * kind.build.thigh / 28, 0)
    hu.flat_feet(p, p.angles["pelvis"])
    arms(rig, kind, p, s.upper, s.fore, s.tool, s.far, s.empty)
    world = rig.settle(p)
    if s.arc:
        cx, cy = world["upper_n"].apply(0, 0)
        r = kind.reach + 12
        add_fx(p, 21, (hu.swoosh((cx, cy), r, *s.arc), (cx - r - 4, cy - r - 4, cx + r + 4, cy + r + 4)))
    if s.fx == "stab":
        add_fx(p, 21, fx.thrust(world["tool"].apply(30, 0)))
    elif s.fx and s.fx[0] == "dust":
        x, _ = strike_point(kind, world)
        add_fx(p, 22, fx.dust((x, -6), s.fx[1]))
    elif s.fx and s.fx[0] == "splash":
        add_fx(p, 22, fx.splash(strike_point(kind, world), 18, s.fx[1]))
    return p


def strike_point(kind, world):
    on, at = kind.strike
    return world[on].apply(*at)


def hurt(rig, kind, i):
    p = hu.flinch(kind.build, i)
    p.parts["head"] = f"{kind.prefix}_head_hurt"
    u, f, tool = kind.hold
    flung = (-120, -160) if kind.guard else None
    return arms(rig, kind, p, u - 40 * (1 - i * 0.5), f - 30 * (1 - i * 0.5), tool - 30 if tool is not None else None,
                flung)


def stun(rig, kind, i):
    """Dazed: the knees sag, the body sways and the head lolls under circling stars."""
    t = 2 * math.pi * i / 4
    p = hu.stand(kind.build, spread=14, crouch=9)
    p.angles["pelvis"] = kind.stance[2] * 0.5 + 4 * math.sin(t)
    p.angles["torso"] = -3 * math.sin(t)
    p.angles["head"] = 8 + 14 * math.sin(t + 0.8)
    hu.flat_feet(p, p.angles["pelvis"])
    p.parts["head"] = f"{kind.prefix}_head_hurt"
    u, f, tool = kind.hold
    droop = 4 * math.sin(t + 0.5)
    arms(rig, kind, p, u + 35 + droop, f + 55 + droop, tool + 60 if tool is not None else None,
         None if kind.grip else (12 + droop, 2 + droop))
    world = rig.settle(p)
    hx, hy = head_top(rig, kind, world)
    r = kind.build.head_r
    back, front, box = fx.stars((hx, hy - r * 0.05), r * 1.3, t + 0.3, r * 0.55)
    p.under += [(13.5, back), (25, front)]
    p.boxes.append(box)
    return p


# Rising out of the ground: (share of the height still below, near arm, far arm, lean, head)
# with the arms as world directions, or "ground" to claw at the dirt in front of or behind the body.
SPAWN = [(0.74, (-140, -165), (-150, -160), 0, -14), (0.6, (-160, -196), (-148, -182), 0, -18),
         (0.4, "ground", "ground", 10, -6), (0.17, "ground", (-40, -80), 16, 0), (0.0, None, None, 4, 2)]


def spawn(rig, kind, i):
    sink, near, far, lean, head = SPAWN[i]
    b = kind.build
    height = kind.height
    if near is None:
        p = hu.stand(b, spread=12, crouch=6)
    else:
        p = hu.stand(b, spread=8, crouch=4)
    if i == 3:  # a knee comes up over the lip of the hole
        p.angles["thigh_n"] = -70
        p.angles["shin_n"] = 95
    p.angles["pelvis"] = lean
    p.angles["head"] = head - lean * 0.5
    p.lift = -sink * height
    if near is None:
        u, f, tool = kind.hold
        arms(rig, kind, p, u + 30, f + 40, tool + 50 if tool is not None else None)
    else:
        world = rig.settle(p)
        px = world["pelvis"].apply(0, 0)[0]
        for side, where, ground_x in (("n", near, b.hip_height * 0.55), ("f", far, -b.hip_height * 0.35)):
            if where == "ground":
                reach(rig, p, f"upper_{side}", f"fore_{side}", (px + ground_x, -b.hand_r * 0.6), bend=1.0)
            else:
                hu.aim_arm(rig, p, side, *where)
    world = rig.settle(p)
    px = world["pelvis"].apply(0, 0)[0]
    width = 2 * (b.thigh_r[0] * 2 + b.hip_x[0] - b.hip_x[1]) + 20
    add_fx(p, 17, fx.mound(SHEET_DEFS[0], px, width, 8 + height * 0.06, i))
    return p


def dead(rig, kind, i):
    p = hu.fall(kind.build, i)
    prefix = kind.prefix
    p.parts["head"] = f"{prefix}_head_dead" if i >= 3 else f"{prefix}_head_hurt"
    flail = hu.FALL[i][3]
    for side, spread in (("n", 1.0), ("f", 0.85)):
        p.angles[f"upper_{side}"] = (-130 * flail - 12 * (1 - flail)) * spread
        p.angles[f"fore_{side}"] = -30 * flail - 25 * (1 - flail)
    if kind.weapon:
        p.parts["tool"] = f"{prefix}_weapon"
        if i < 3:
            p.angles["tool"] = (-40, -90, -140)[i]
        else:
            p.world["tool"] = Affine.translate(kind.drop[0], -kind.drop[1]) @ Affine.rotate(-4)
            p.z["tool"] = 0
    return p


def burst(rig, kind, i):
    """The Bloater's death: it swells, bursts in a toxic splash and leaves its legs in a pool."""
    b = kind.build
    if i < 2:
        p = hu.stand(b, spread=14, crouch=4)
        p.parts["torso"] = f"{kind.prefix}_torso_swell{i + 1}"
        p.parts["head"] = f"{kind.prefix}_head_hurt"
        p.angles["head"] = -12 - 6 * i
        p.shift("torso", (-2, 2)[i], 0)
        hu.aim_arm(rig, p, "n", -100 - 20 * i, -120 - 25 * i)
        hu.aim_arm(rig, p, "f", -80 - 20 * i, -110 - 20 * i)
        return p
    p = hu.fall(b, (0, 1, 5, 5)[i - 2]) if i > 2 else hu.stand(b, spread=14, crouch=6)
    p.hidden |= {"torso", "head", "upper_n", "fore_n", "hand_n", "upper_f", "fore_f", "hand_f"}
    world = rig.settle(p)
    if i == 2:
        cx, cy = world["torso"].apply(20, -b.torso * 0.5)
        add_fx(p, 25, fx.splash((cx, cy), b.torso * 0.8, 0))
    elif i == 3:
        cx, cy = world["pelvis"].apply(0, -30)
        add_fx(p, 25, fx.splash((cx, cy), b.torso * 0.6, 2))
    else:
        x0, _, x1, _ = rig.bounds(world, visible(rig, p))
        cx = (x0 + x1) / 2
        w = (x1 - x0) + 40
        svg = fx.puddle(SHEET_DEFS[0], w, 22, M(TOXIC), 70 + i, ((w * 0.3, 4), (w * 0.7, 3 + (i == 5))))
        add_fx(p, 0.5, (f'<g transform="translate({cx - w / 2:.2f},-18)">{svg}</g>', (cx - w / 2, -18, cx + w / 2, 4)))
    return p


def frozen(rig, kind, i):
    """Caught by the cold mid-flinch: the ice climbs to the chest, then closes over the head."""
    p = hu.stand(kind.build, spread=12, crouch=3)
    p.angles["head"] = -6
    u, f, tool = kind.hold
    arms(rig, kind, p, u - 20, f - 25, tool - 15 if tool is not None else None)
    p.parts["head"] = f"{kind.prefix}_head_hurt"
    wear(rig, p, "ice")
    world = rig.settle(p)
    add_fx(p, 30, fx.ice_block(rig.bounds(world, visible(rig, p)), i))
    return p


def shock(rig, kind, i):
    """Jolted by lightning: limbs thrown out, the body flickering lit up and burnt dark."""
    p = hu.stand(kind.build, spread=16, crouch=6 + 4 * i)
    p.angles["pelvis"] = -4 + 6 * i
    p.angles["head"] = -18 + 12 * i
    hu.flat_feet(p, p.angles["pelvis"])
    p.parts["head"] = f"{kind.prefix}_head_hurt"
    u, f, tool = kind.hold
    arms(rig, kind, p, -125 + 25 * i, -160 + 40 * i, tool - 30 + 30 * i if tool is not None else None,
         far=(-105 - 20 * i, -150 + 20 * i))
    wear(rig, p, ("zap", "zapdark")[i])
    world = rig.settle(p)
    add_fx(p, 30, fx.lightning(rig.bounds(world, visible(rig, p)), i))
    return p


def poison(rig, kind, i):
    """A sick, hunched walk in a toxic tint, bubbles rising off the shoulders."""
    p = walk(rig, kind, i * 2)
    p.angles["pelvis"] = p.angles.get("pelvis", 0) + 7
    p.angles["head"] = p.angles.get("head", 0) + 12
    p.parts["head"] = f"{kind.prefix}_head_hurt"
    wear(rig, p, "sick")
    world = rig.settle(p)
    hx, hy = head_top(rig, kind, world)
    r = kind.build.head_r
    tone = TOXIC if kind.sick[0] != TOXIC_DARK[1] else TOXIC_DARK
    add_fx(p, 25, fx.bubbles(hx - r * 1.6, hx + r * 1.2, hy + r, i, r * 0.42, tone))
    return p


def animations(kind):
    """(name, frame count, pose function) of every animation the kind has."""
    out = [("Idle", 4, idle), ("Walk", kind.walk_frames, walk)]
    if kind.run:
        out.append(("Run", kind.run_frames, run))
    out.append(("Attack", len(kind.attack), attack))
    if kind.shots:
        out.append(("Shoot", len(kind.shots), shoot))
    if kind.calls:
        out.append(("Roar", 2, roar))
    out += [("Hurt", 2, hurt), ("Stun", 4, stun), ("Spawn", len(SPAWN), spawn),
            ("Dead", len(hu.FALL), burst if kind.death == "burst" else dead)]
    if "freeze" not in kind.immune:
        out.append(("Frozen", 2, frozen))
    out.append(("Shock", 2, shock))
    if "poison" not in kind.immune:
        out.append(("Poison", kind.walk_frames // 2, poison))
    return out


def sheet_of(kind, anim):
    """The sheet an animation of the kind is drawn on."""
    return kind.name + "Fight" if anim in kind.fight_sheet else kind.name


def sheet_names(kind):
    return [kind.name] + ([kind.name + "Fight"] if kind.fight_sheet else [])


# ---- the sheet -----------------------------------------------------------------------------------

MARGIN = 6  # px of room round the parts' bounds; the extents are circles, not the drawn outline
SHEET_DEFS = [None]  # the defs of the sheet being built, for snippets that shade (the mound, a puddle)


def cell(rig, poses, worlds):
    """Room in front of the pivot, behind it and above it for the poses, as a width whose
    pivot fraction is a whole hundredth (the frame list's precision)."""
    x0 = y0 = math.inf
    x1 = -math.inf
    for p, world in zip(poses, worlds):
        bx0, by0, bx1, _ = rig.bounds(world, visible(rig, p))
        for b in p.boxes:
            bx0, by0, bx1 = min(bx0, b[0]), min(by0, b[1]), max(bx1, b[2])
        x0, y0, x1 = min(x0, bx0), min(y0, by0), max(x1, bx1)
    front, back, height = math.ceil(x1 + MARGIN), math.ceil(-x0 + MARGIN), math.ceil(-y0 + MARGIN)
    width = front + back
    while True:
        for f in range(front, width - back + 1):
            if f * 100 % width == 0:
                return f, width, height
        width += 1


def to_sheet(x, y):
    """A frame-space point of the rig (facing right, y down) as a sheet point: world units
    from the pivot as drawn, mirrored to face left, y up."""
    return (-x / 100.0, -y / 100.0)


def rigged(kind):
    """The kind's skeleton with the room its drawings take (see Kind: body, head_extent, tool_extent)."""
    rig = hu.skeleton(kind.prefix, kind.build)
    rig.bones["tool"].extent = list(kind.tool_extent)
    back, front = kind.body
    r = (back + front) / 2
    b = kind.build
    rig.bones["torso"].extent = [((front - back) / 2, -y, r) for y in (r * 0.8, b.torso * 0.5, b.torso - r * 0.7)]
    crown = kind.build.head_r * 0.6
    rig.bones["head"].extent = rig.bones["head"].extent + [(3, crown - kind.crown, crown)] + list(kind.head_extent)
    if not hasattr(kind, "height"):
        p = idle(rig, kind, 0)
        kind.height = -rig.bounds(rig.settle(p), [n for n in visible(rig, p) if n != "tool"])[1]
    return rig


def points(kind):
    """The kind's anchors as sheet points: HealthBar over the head of its idle, and where its
    attack lands (Strike), fires (Muzzle) or lets go (Throw) on the attack's hit frame."""
    rig = rigged(kind)
    out = {"HealthBar": to_sheet(*head_top(rig, kind, rig.settle(idle(rig, kind, 0))))}
    out["HealthBar"] = (out["HealthBar"][0], out["HealthBar"][1] + 0.12)
    world = rig.settle(attack(rig, kind, kind.hit))
    if kind.shots:
        shot = rig.settle(shoot(rig, kind, kind.shot_hit))
        out["Muzzle"] = to_sheet(*shot["tool"].apply(*kind.muzzle))
    if kind.name == "Gunner":
        out["Muzzle"] = to_sheet(*world["tool"].apply(*ep.rifle_point("muzzle")))
    elif kind.name == "Hazmat":
        out["Throw"] = to_sheet(*world["hand_n"].apply(0, 0))
    else:
        out["Strike"] = to_sheet(*strike_point(kind, world))
    return out


def packed(groups, max_width):
    """The animations in an order that fills the sheet's rows: tallest first, each in the
    first row with room left for it (the sheet starts a row where one is full)."""
    rows = []
    for group in sorted(groups, key=lambda g: -g[0]):
        need = len(group[1]) * (group[2] + 2 * GUTTER)
        row = next((r for r in rows if r[0] >= need), None)
        if row is None:
            row = [max_width - (need if need <= max_width else need % max_width), []]
            rows.append(row)
        else:
            row[0] -= need
        row[1].append(group)
    return [g for _, row in rows for g in row]


def build(sheet, kind):
    """The kind's frames that belong on this sheet, named like the soldier's (Idle_0, Walk_3,
    ...) and facing left; the kind's points go on its main sheet."""
    SHEET_DEFS[0] = sheet.defs
    register(sheet, kind)
    rig = rigged(kind)
    groups = []
    for name, count, make in animations(kind):
        if sheet_of(kind, name) != sheet.name:
            continue
        poses = [make(rig, kind, i) for i in range(count)]
        worlds = [rig.settle(p) for p in poses]
        front, width, height = cell(rig, poses, worlds)
        frames = [(f"{name}_{i}", f'<g transform="translate({front},{height}) scale(-1,1)">{rig.draw(w, p)}</g>')
                  for i, (p, w) in enumerate(zip(poses, worlds))]
        groups.append((height, frames, width, front / width))
    if sheet.name == kind.name:
        sheet.points.update(points(kind))
    for height, frames, width, pivot in packed(groups, sheet.max_width):
        sheet.add_run(frames, width, height, pivot=(pivot, 0.0))
    w, h = sheet.layout()
    assert w <= 2048 and h <= 2048, f"{sheet.name}: the sheet is {w}x{h}, over a phone's 2048 px texture"
