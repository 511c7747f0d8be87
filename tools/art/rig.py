"""Skeletal rigs: parts hung on bones with pivots, posed per frame by angles and offsets.

A frame's space has its origin at the character's pivot (between the feet on the ground),
x forward (characters face right) and y down, as SVG. Every part is drawn in its bone's
local space with the pivot at the origin and, for limbs, hanging down (+y) at angle 0.
"""
import math

from svgkit import Affine, num


class Bone:
    def __init__(self, name, parent, at, part=None, z=0.0, extent=()):
        self.name = name
        self.parent = parent
        self.at = at            # rest offset of the pivot in the parent's space
        self.part = part        # id of the part definition drawn at this bone, or None
        self.z = z              # draw order, low first
        self.extent = extent    # (x, y, r) circles in local space that bound the part


class Pose:
    """One frame: local angles (degrees, clockwise on screen) and pivot offsets per bone."""

    def __init__(self):
        self.angles = {}
        self.offsets = {}
        self.parts = {}          # bone -> part id drawn instead of the rest part
        self.z = {}              # bone -> draw order instead of the rest order
        self.hidden = set()
        self.world = {}          # bone -> world map that replaces its chain (a dropped gun)
        self.root = Affine()     # placement of the whole skeleton in the frame
        self.under = []          # (z, svg) snippets in frame space drawn among the parts
        self.boxes = []          # (x0, y0, x1, y1) frame-space boxes of those snippets, for sizing cells
        self.ground = None       # bone names whose extents must rest on y = 0
        self.lift = 0.0          # height above the ground once settled (a bounce)
        self.center = 0.0        # share of the way to centring the body on the pivot (lying down)

    def shift(self, bone, dx, dy):
        ox, oy = self.offsets.get(bone, (0.0, 0.0))
        self.offsets[bone] = (ox + dx, oy + dy)


class Rig:
    def __init__(self, bones):
        self.bones = {}
        for b in bones:
            assert b.parent is None or b.parent in self.bones, b.name
            self.bones[b.name] = b

    def solve(self, pose):
        world = {}
        for b in self.bones.values():
            if b.name in pose.world:
                world[b.name] = pose.world[b.name]
                continue
            parent = world[b.parent] if b.parent else pose.root
            ox, oy = pose.offsets.get(b.name, (0.0, 0.0))
            world[b.name] = (parent @ Affine.translate(b.at[0] + ox, b.at[1] + oy)
                             @ Affine.rotate(pose.angles.get(b.name, 0.0)))
        return world

    def extent_points(self, world, names):
        for name in names:
            for x, y, r in self.bones[name].extent:
                px, py = world[name].apply(x, y)
                yield px, py, r

    def bounds(self, world, names=None):
        names = names or [n for n, b in self.bones.items() if b.part]
        xs0, ys0, xs1, ys1 = [], [], [], []
        for px, py, r in self.extent_points(world, names):
            xs0.append(px - r)
            ys0.append(py - r)
            xs1.append(px + r)
            ys1.append(py + r)
        return min(xs0), min(ys0), max(xs1), max(ys1)

    def settle(self, pose):
        """Solves the pose, lowering or raising it so its ground bones touch y = 0."""
        world = self.solve(pose)
        if pose.ground:
            lowest = max(py + r for px, py, r in self.extent_points(world, pose.ground))
            pose.root = Affine.translate(0, -lowest - pose.lift) @ pose.root
            world = self.solve(pose)
        if pose.center:
            x0, _, x1, _ = self.bounds(world)
            pose.root = Affine.translate(-pose.center * (x0 + x1) / 2, 0) @ pose.root
            world = self.solve(pose)
        return world

    def draw(self, world, pose):
        items = []
        for b in self.bones.values():
            part = pose.parts.get(b.name, b.part)
            if part is None or b.name in pose.hidden:
                continue
            items.append((pose.z.get(b.name, b.z), f'<use xlink:href="#{part}" transform="{world[b.name].svg()}"/>'))
        items.extend(pose.under)
        items.sort(key=lambda it: it[0])
        return "".join(svg for _, svg in items)


def two_bone(shoulder, target, l1, l2, bend=1.0):
    """World directions (degrees, atan2 in SVG space) of a two-bone chain reaching target.

    bend=+1 bends the middle joint clockwise of the straight line (an elbow pointing down
    and back for an arm reaching forward), -1 the other way. Out of reach, the chain
    points straight at the target.
    """
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    d = max(1e-6, min(math.hypot(dx, dy), l1 + l2 - 1e-4))
    base = math.atan2(dy, dx)
    cos_a = max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
    a1 = base + bend * math.acos(cos_a)
    elbow = (shoulder[0] + l1 * math.cos(a1), shoulder[1] + l1 * math.sin(a1))
    a2 = math.atan2(target[1] - elbow[1], target[0] - elbow[0])
    return math.degrees(a1), math.degrees(a2)


def reach(rig, pose, upper, fore, target, bend=1.0):
    """Sets the local angles of upper and fore so the end of fore lies on target (world)."""
    world = rig.solve(pose)
    ub, fb = rig.bones[upper], rig.bones[fore]
    parent = world[ub.parent]
    ox, oy = pose.offsets.get(upper, (0.0, 0.0))
    shoulder = parent.apply(ub.at[0] + ox, ub.at[1] + oy)
    l1 = math.hypot(*fb.at)
    hand = [b for b in rig.bones.values() if b.parent == fore]
    l2 = math.hypot(*hand[0].at) if hand else l1
    a1, a2 = two_bone(shoulder, target, l1, l2, bend)
    pose.angles[upper] = (a1 - 90.0) - parent.angle()
    pose.angles[fore] = a2 - a1


def frame_svg(rig, pose, cell_h, pivot_x):
    """The posed rig settled and placed in a cell whose pivot is at (pivot_x, cell_h);
    returns the svg and the bones' world maps (frame space, origin at the pivot)."""
    world = rig.settle(pose)
    return (f'<g transform="translate({num(pivot_x)},{num(cell_h)})">' + rig.draw(world, pose) + "</g>"), world
