"""SVG building blocks every sheet shares: numbers, affine maps, path shapes and shaded parts.

All coordinates are SVG pixels (y down). A part is drawn in its own local space and placed
by an affine map, so one definition serves every frame that shows it.
"""
import math
import re

from palette import INK, OUTLINE_W


def num(v):
    """Compact decimal text: two places, no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text



class Affine:
    """A 2D affine map [a c e; b d f] as in SVG's matrix()."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    @staticmethod
    def translate(x, y):
        return Affine(1, 0, 0, 1, x, y)

    @staticmethod
    def rotate(deg):
        r = math.radians(deg)
        return Affine(math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)

    @staticmethod
    def scale(sx, sy=None):
        return Affine(sx, 0, 0, sx if sy is None else sy, 0, 0)

    def __matmul__(self, o):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = o.m
        return Affine(a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
                      a * E + c * F + e, b * E + d * F + f)

    def apply(self, x, y):
        a, b, c, d, e, f = self.m
        return (a * x + c * y + e, b * x + d * y + f)

    def angle(self):
        """Rotation in degrees (clockwise on screen, as SVG's rotate)."""
        return math.degrees(math.atan2(self.m[1], self.m[0]))

    def svg(self):
        return "matrix(" + " ".join(num(v) for v in self.m) + ")"


# ---- path shapes -------------------------------------------------------------------------

def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    return (f"M{num(cx - rx)},{num(cy)}a{num(rx)},{num(ry)} 0 1,0 {num(2 * rx)},0"
            f"a{num(rx)},{num(ry)} 0 1,0 {num(-2 * rx)},0Z")


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return f"M{num(x)},{num(y)}h{num(w)}v{num(h)}h{num(-w)}Z"
    return (f"M{num(x + r)},{num(y)}h{num(w - 2 * r)}a{num(r)},{num(r)} 0 0,1 {num(r)},{num(r)}"
            f"v{num(h - 2 * r)}a{num(r)},{num(r)} 0 0,1 {num(-r)},{num(r)}h{num(-(w - 2 * r))}"
            f"a{num(r)},{num(r)} 0 0,1 {num(-r)},{num(-r)}v{num(-(h - 2 * r))}"
            f"a{num(r)},{num(r)} 0 0,1 {num(r)},{num(-r)}Z")


def poly(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def blob(points, tension=1.0, closed=True):
    """A smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += (f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} "
              f"{num(p2[0])},{num(p2[1])}")
    return d + ("Z" if closed else "")


def capsule(x1, y1, r1, x2, y2, r2):
    """Two circles joined by their outer tangents: a tapered limb from (x1,y1) to (x2,y2)."""
    dx, dy = x2 - x1, y2 - y1
    dist = math.hypot(dx, dy)
    if dist <= abs(r1 - r2) + 1e-6:
        return circle(x1, y1, max(r1, r2))
    base = math.atan2(dy, dx)
    off = math.acos((r1 - r2) / dist)
    a1, a2 = base + off, base - off
    p1 = (x1 + r1 * math.cos(a1), y1 + r1 * math.sin(a1))
    p2 = (x2 + r2 * math.cos(a1), y2 + r2 * math.sin(a1))
    p3 = (x2 + r2 * math.cos(a2), y2 + r2 * math.sin(a2))
    p4 = (x1 + r1 * math.cos(a2), y1 + r1 * math.sin(a2))
    big2 = 1 if off < math.pi / 2 else 0
    return (f"M{num(p1[0])},{num(p1[1])}L{num(p2[0])},{num(p2[1])}"
            f"A{num(r2)},{num(r2)} 0 {1 - big2},0 {num(p3[0])},{num(p3[1])}"
            f"L{num(p4[0])},{num(p4[1])}"
            f"A{num(r1)},{num(r1)} 0 {big2},0 {num(p1[0])},{num(p1[1])}Z")


def star(cx, cy, r_out, r_in, count=5, turn=-90.0):
    points = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(points)




# ---- painted elements --------------------------------------------------------------------

def path(d, fill="none", stroke=None, width=None, extra=""):
    attrs = f'd="{d}" fill="{fill}"'
    if stroke:
        attrs += (f' stroke="{stroke}" stroke-width="{num(width if width is not None else OUTLINE_W)}"'
                  ' stroke-linejoin="round" stroke-linecap="round"')
    return f"<path {attrs}{extra}/>"


def line(points, color=INK, width=2.0, extra=""):
    return path(poly(points, closed=False), "none", color, width, extra)


def group(children, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>" + "".join(children) + "</g>"


def mix(a, b, t):
    """The colour a share t of the way from a to b (both "#rrggbb")."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


HEX = re.compile(r"#[0-9a-fA-F]{6}\b")


def recolour(svg, change):
    """The svg with every "#rrggbb" colour but the ink replaced by change(colour): a tinted
    copy of a drawing (a poisoned or frozen look) whose outlines stay ink."""
    return HEX.sub(lambda m: m.group(0) if m.group(0).lower() == INK else change(m.group(0).lower()), svg)


class Material:
    """One paint: base colour with its shade and highlight tone (top-left light)."""

    def __init__(self, base, shade, light):
        self.base, self.shade, self.light = base, shade, light


class Defs:
    """Collects the sheet's shared definitions (parts, clip paths, gradients) once each."""

    def __init__(self):
        self.items = {}
        self._auto = 0

    def add(self, ident, body):
        if ident not in self.items:
            self.items[ident] = body
        return ident

    def fresh(self, prefix):
        self._auto += 1
        return f"{prefix}{self._auto}"

    def svg(self):
        return "<defs>" + "".join(self.items.values()) + "</defs>"


def shaded(defs, d, mat, shade=(), light=(), rim=None, details=(), outline=True, width=None, ink=INK):
    """A filled shape lit from the top left, clipped shading inside, ink outline on top.

    shade/light: path data painted in the shade/highlight tone, clipped to the shape, so
    they may be drawn loosely. rim=(dx, dy) adds a shade rim: the base shape shifted by
    (-dx, -dy) over a shade fill leaves a crescent of shade on the far side.
    details: finished SVG snippets drawn over the shading, under the outline.
    """
    clip = defs.fresh("c")
    defs.add(clip, f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
    inner = []
    if rim:
        inner.append(path(d, mat.shade))
        inner.append(path(d, mat.base, extra=f' transform="translate({num(-rim[0])},{num(-rim[1])})"'))
    for s in shade:
        inner.append(path(s, mat.shade))
    for s in light:
        inner.append(path(s, mat.light))
    inner.extend(details)
    out = [path(d, mat.base), f'<g clip-path="url(#{clip})">' + "".join(inner) + "</g>"]
    if outline:
        out.append(path(d, "none", ink, width))
    return "".join(out)



def linear_gradient(defs, ident, stops, x1=0, y1=0, x2=0, y2=1):
    body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' +
                   (f' stop-opacity="{num(a)}"' if a is not None else "") + "/>"
                   for o, c, a in ((s + (None,))[:3] for s in stops))
    defs.add(ident, f'<linearGradient id="{ident}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" '
                    f'y2="{num(y2)}">{body}</linearGradient>')
    return f"url(#{ident})"



def puffs(circles, mat, width=None, shade_shift=(0.1, 0.14), light=True, opacity=None, ink=INK):
    """A cloud, fireball or smoke ball made of overlapping circles (cx, cy, r) with one
    outline round their union: ink strokes first, then the fills cover the inner edges."""
    w = OUTLINE_W if width is None else width
    out = [path(circle(x, y, r), ink, ink, 2 * w) for x, y, r in circles]
    out += [path(circle(x, y, r), mat.shade) for x, y, r in circles]
    out += [path(circle(x - r * shade_shift[0], y - r * shade_shift[1], r * 0.82), mat.base) for x, y, r in circles]
    if light:
        # only the puffs on the lit upper-left side of the cluster catch a highlight
        mx = sum(c[0] for c in circles) / len(circles)
        my = sum(c[1] for c in circles) / len(circles)
        out += [path(circle(x - r * 0.36, y - r * 0.42, r * 0.3), mat.light)
                for x, y, r in circles if r > 8 and (x - mx) + (y - my) < -0.15 * r]
    op = f' opacity="{num(opacity)}"' if opacity is not None and opacity < 1 else ""
    return f"<g{op}>" + "".join(out) + "</g>"
