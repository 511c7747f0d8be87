#include "platform/physics/narrow_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A ray that starts this close behind a segment still counts as starting on it, so a ray
// cast from a point on an edge is not lost to rounding.
constexpr double kOnSegment = 1e-6;

size_t At(int i) { return static_cast<size_t>(i); }

Vec2d ClosestOnSegment(Vec2d p, Vec2d a, Vec2d b) {
  Vec2d e = b - a;
  double ee = e.SqrLength();
  if (ee <= 0.0) return a;
  double t = std::clamp(Dot(p - a, e) / ee, 0.0, 1.0);
  return a + e * t;
}

double SegmentDistanceSq(Vec2d p, Vec2d a, Vec2d b) { return (p - ClosestOnSegment(p, a, b)).SqrLength(); }

// Point nearest to p on the edges joining consecutive points; `closed` also joins the last
// point back to the first.
Vec2d NearestOnEdges(const Vec2d* points, int count, bool closed, Vec2d p) {
  Vec2d best = points[0];
  double bestSq = kInfinity;
  int edges = closed ? count : count - 1;
  for (int i = 0; i < edges; ++i) {
    Vec2d c = ClosestOnSegment(p, points[At(i)], points[At((i + 1) % count)]);
    double dd = (p - c).SqrLength();
    if (dd < bestSq) {
      bestSq = dd;
      best = c;
    }
  }
  return best;
}

CastHit StartsInside(Vec2d origin, Vec2d direction) { return {true, 0.0, origin, -direction}; }

// Parameter along the ray where it meets segment ab, or a negative value.
double RaySegment(Vec2d origin, Vec2d direction, Vec2d a, Vec2d b, double maxDistance) {
  Vec2d e = b - a;
  Vec2d w = a - origin;
  double denom = Cross(direction, e);
  if (std::fabs(denom) <= 1e-12 * std::max(1.0, e.Length())) {
    if (std::fabs(Cross(w, direction)) > kOnSegment * std::max(1.0, w.Length())) return -1.0;
    double ta = Dot(a - origin, direction);
    double tb = Dot(b - origin, direction);
    if (std::max(ta, tb) < 0.0) return -1.0;
    double t = std::min(ta, tb) <= 0.0 ? 0.0 : std::min(ta, tb);
    return t <= maxDistance ? t : -1.0;
  }
  double t = Cross(w, e) / denom;
  double s = Cross(w, direction) / denom;
  if (s < 0.0 || s > 1.0 || t < -kOnSegment || t > maxDistance) return -1.0;
  return std::max(t, 0.0);
}

// Clips the ray against every edge's half plane; the last plane it enters gives the
// normal. A ray that never enters one started inside.
CastHit RayPolygon(const WorldShape& shape, Vec2d origin, Vec2d direction, double maxDistance) {
  double lower = 0.0;
  double upper = maxDistance;
  int entered = -1;
  for (int i = 0; i < shape.count; ++i) {
    Vec2d n = shape.normals[At(i)];
    double numerator = Dot(n, shape.vertices[At(i)] - origin);
    double denominator = Dot(n, direction);
    if (denominator == 0.0) {
      if (numerator < 0.0) return {};
    } else if (denominator < 0.0 && numerator < lower * denominator) {
      lower = numerator / denominator;
      entered = i;
    } else if (denominator > 0.0 && numerator < upper * denominator) {
      upper = numerator / denominator;
    }
    if (upper < lower) return {};
  }
  if (entered < 0) return StartsInside(origin, direction);
  return {true, lower, origin + direction * lower, shape.normals[At(entered)]};
}

CastHit RayChain(const WorldShape& shape, Vec2d origin, Vec2d direction, double maxDistance) {
  CastHit best;
  for (size_t i = 0; i + 1 < shape.chain.size(); ++i) {
    Vec2d a = shape.chain[i];
    Vec2d b = shape.chain[i + 1];
    double t = RaySegment(origin, direction, a, b, best.hit ? best.distance : maxDistance);
    if (t < 0.0 || (best.hit && t >= best.distance)) continue;
    if (t == 0.0) return StartsInside(origin, direction);
    Vec2d e = b - a;
    Vec2d n = Vec2d{e.y, -e.x}.Normalized();
    best = {true, t, origin + direction * t, Dot(n, direction) > 0.0 ? -n : n};
  }
  return best;
}

// Closest of the candidate hits of a circle sweep, each given as the centre's travel and the
// contact normal.
struct SweepBest {
  double distance = kInfinity;
  Vec2d normal;
  void Offer(double t, Vec2d n) {
    if (t >= 0.0 && t < distance) {
      distance = t;
      normal = n;
    }
  }
  void OfferCircle(Vec2d c, double r, Vec2d origin, Vec2d direction, double maxDistance) {
    CastHit h = RayCastCircle(c, r, origin, direction, std::min(maxDistance, distance));
    if (h.hit) Offer(h.distance, h.normal);
  }
  void OfferEdge(Vec2d a, Vec2d b, Vec2d n, double r, Vec2d origin, Vec2d direction, double maxDistance) {
    Offer(RaySegment(origin, direction, a + n * r, b + n * r, std::min(maxDistance, distance)), n);
  }
};

// The swept disc first touches the shape where its centre meets the shape grown by the
// radius: offset edges joined by discs around the corners.
CastHit SweepGrown(const WorldShape& shape, Vec2d center, double radius, Vec2d direction, double maxDistance) {
  SweepBest best;
  if (shape.form == ShapeForm::Circle) {
    best.OfferCircle(shape.center, shape.radius + radius, center, direction, maxDistance);
  } else if (shape.form == ShapeForm::Polygon) {
    for (int i = 0; i < shape.count; ++i) {
      Vec2d a = shape.vertices[At(i)];
      Vec2d b = shape.vertices[At((i + 1) % shape.count)];
      best.OfferEdge(a, b, shape.normals[At(i)], radius, center, direction, maxDistance);
      best.OfferCircle(a, radius, center, direction, maxDistance);
    }
  } else {
    for (size_t i = 0; i < shape.chain.size(); ++i) {
      Vec2d a = shape.chain[i];
      best.OfferCircle(a, radius, center, direction, maxDistance);
      if (i + 1 == shape.chain.size()) break;
      Vec2d b = shape.chain[i + 1];
      Vec2d n = Vec2d{b.y - a.y, a.x - b.x}.Normalized();
      best.OfferEdge(a, b, n, radius, center, direction, maxDistance);
      best.OfferEdge(a, b, -n, radius, center, direction, maxDistance);
    }
  }
  if (best.distance > maxDistance) return {};
  Vec2d moved = center + direction * best.distance;
  return {true, best.distance, ClosestPoint(shape, moved), best.normal};
}

// A convex piece of a shape: a point or a segment (with a radius for circles) or a polygon.
struct Convex {
  const Vec2d* points = nullptr;
  const Vec2d* normals = nullptr;  // polygons only
  int count = 0;
  double radius = 0.0;
};

Convex PolygonPiece(const WorldShape& shape) { return {shape.vertices.data(), shape.normals.data(), shape.count, 0.0}; }

Convex SegmentPiece(const Vec2d* points) { return {points, nullptr, points[0] == points[1] ? 1 : 2, 0.0}; }

void Project(const Convex& piece, Vec2d axis, double& lo, double& hi) {
  lo = hi = Dot(piece.points[0], axis);
  for (int i = 1; i < piece.count; ++i) {
    double d = Dot(piece.points[At(i)], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

bool SeparatedOn(Vec2d axis, const Convex& a, const Convex& b) {
  double loA = 0.0;
  double hiA = 0.0;
  double loB = 0.0;
  double hiB = 0.0;
  Project(a, axis, loA, hiA);
  Project(b, axis, loB, hiB);
  return hiA < loB || hiB < loA;
}

// Edge normals of the owner piece; a segment also offers its own direction, which
// separates collinear segments.
bool OwnAxesSeparate(const Convex& owner, const Convex& a, const Convex& b) {
  if (owner.count >= 3) {
    for (int i = 0; i < owner.count; ++i) {
      if (SeparatedOn(owner.normals[At(i)], a, b)) return true;
    }
    return false;
  }
  if (owner.count == 2) {
    Vec2d e = owner.points[1] - owner.points[0];
    return SeparatedOn({e.y, -e.x}, a, b) || SeparatedOn(e, a, b);
  }
  return false;
}

bool CoresIntersect(const Convex& a, const Convex& b) {
  if (a.count == 1 && b.count == 1) return a.points[0] == b.points[0];
  return !OwnAxesSeparate(a, a, b) && !OwnAxesSeparate(b, a, b);
}

// Between two disjoint convex pieces the nearest pair is a vertex of one and an edge of the
// other.
double VertexEdgeDistanceSq(const Convex& verticesOf, const Convex& edgesOf) {
  double best = kInfinity;
  int edges = edgesOf.count >= 3 ? edgesOf.count : 1;
  for (int e = 0; e < edges; ++e) {
    Vec2d a = edgesOf.points[At(e)];
    Vec2d b = edgesOf.points[At(edgesOf.count == 1 ? 0 : (e + 1) % edgesOf.count)];
    for (int v = 0; v < verticesOf.count; ++v) {
      best = std::min(best, SegmentDistanceSq(verticesOf.points[At(v)], a, b));
    }
  }
  return best;
}

bool ConvexOverlap(const Convex& a, const Convex& b) {
  if (CoresIntersect(a, b)) return true;
  double reach = a.radius + b.radius;
  if (reach <= 0.0) return false;
  double d = std::min(VertexEdgeDistanceSq(a, b), VertexEdgeDistanceSq(b, a));
  return d <= reach * reach;
}

// Calls visit(piece) for each convex piece of the shape until it returns true.
template <typename Visit>
bool AnyPiece(const WorldShape& shape, Visit&& visit) {
  switch (shape.form) {
    case ShapeForm::Circle:
      return visit(Convex{&shape.center, nullptr, 1, shape.radius});
    case ShapeForm::Polygon:
      return visit(PolygonPiece(shape));
    case ShapeForm::Chain:
      for (size_t i = 0; i + 1 < shape.chain.size(); ++i) {
        if (visit(SegmentPiece(&shape.chain[i]))) return true;
      }
      return false;
  }
  return false;
}

template <typename Visit>
void ForEachPiece(const WorldShape& shape, Visit&& visit) {
  AnyPiece(shape, [&](const Convex& piece) {
    visit(piece);
    return false;
  });
}

// Where a point stands against a piece's core: inside a polygon (with the edge it is least
// deep behind), or outside with the nearest core point.
struct CoreContact {
  bool inside = false;
  Vec2d nearest;
  Vec2d normal;             // inside only: outward normal of the nearest edge
  double separation = 0.0;  // inside only: <= 0
};

CoreContact ContactWithCore(const Convex& piece, Vec2d p) {
  CoreContact contact;
  if (piece.count == 1) {
    contact.nearest = piece.points[0];
    return contact;
  }
  if (piece.count == 2) {
    contact.nearest = ClosestOnSegment(p, piece.points[0], piece.points[1]);
    return contact;
  }
  contact.separation = -kInfinity;
  for (int i = 0; i < piece.count; ++i) {
    double s = Dot(piece.normals[At(i)], p - piece.points[At(i)]);
    if (s > contact.separation) {
      contact.separation = s;
      contact.normal = piece.normals[At(i)];
    }
  }
  contact.inside = contact.separation <= 0.0;
  if (!contact.inside) contact.nearest = NearestOnEdges(piece.points, piece.count, true, p);
  return contact;
}

// A circle centre exactly on a core gives no direction; a segment is left on its upper
// side, as ground is.
Vec2d FallbackNormal(const Convex& piece) {
  if (piece.count != 2) return Vec2d::Up();
  Vec2d e = piece.points[1] - piece.points[0];
  Vec2d n = Vec2d{-e.y, e.x}.Normalized();
  return n.y < 0.0 || (n.y == 0.0 && n.x < 0.0) ? -n : n;
}

// A disc (centre, radius) against a piece with its own radius; the normal pushes the disc.
Penetration DiscAgainst(Vec2d center, double radius, const Convex& piece) {
  CoreContact contact = ContactWithCore(piece, center);
  double reach = radius + piece.radius;
  if (contact.inside) return {true, contact.normal, reach - contact.separation};
  Vec2d d = center - contact.nearest;
  double distance = d.Length();
  if (distance >= reach) return {};
  Vec2d normal = distance > 0.0 ? d / distance : FallbackNormal(piece);
  return {true, normal, reach - distance};
}

// Separating axes of two pieces without radius: the smallest push that parts them.
Penetration SatPenetration(const Convex& body, const Convex& obstacle) {
  Penetration best{true, {}, kInfinity};
  auto tryAxis = [&](Vec2d axis) {
    if (axis == Vec2d{}) return true;
    double loA = 0.0;
    double hiA = 0.0;
    double loB = 0.0;
    double hiB = 0.0;
    Project(body, axis, loA, hiA);
    Project(obstacle, axis, loB, hiB);
    if (hiA <= loB || hiB <= loA) return false;
    double up = hiB - loA;
    double down = hiA - loB;
    if (std::min(up, down) < best.depth) best = {true, up <= down ? axis : -axis, std::min(up, down)};
    return true;
  };
  auto allAxes = [&](const Convex& piece) {
    if (piece.count >= 3) {
      for (int i = 0; i < piece.count; ++i) {
        if (!tryAxis(piece.normals[At(i)])) return false;
      }
      return true;
    }
    if (piece.count == 1) return true;
    Vec2d e = (piece.points[1] - piece.points[0]).Normalized();
    return tryAxis({e.y, -e.x}) && tryAxis(e);
  };
  if (body.count == 1 || obstacle.count == 1) return {};  // a bare point has no area to push
  if (!allAxes(body) || !allAxes(obstacle)) return {};
  return best;
}

Penetration PiecePenetration(const Convex& body, const Convex& obstacle) {
  if (body.radius > 0.0) return DiscAgainst(body.points[0], body.radius, obstacle);
  if (obstacle.radius > 0.0) {
    Penetration p = DiscAgainst(obstacle.points[0], obstacle.radius, body);
    p.normal = -p.normal;
    return p;
  }
  return SatPenetration(body, obstacle);
}

// Largest signed distance of the point beyond an edge line: <= 0 inside the polygon.
double PolygonSeparation(const WorldShape& shape, Vec2d p) {
  double separation = -kInfinity;
  for (int i = 0; i < shape.count; ++i) {
    separation = std::max(separation, Dot(shape.normals[At(i)], p - shape.vertices[At(i)]));
  }
  return separation;
}

}  // namespace

CastHit RayCastCircle(Vec2d center, double radius, Vec2d origin, Vec2d direction, double maxDistance) {
  Vec2d m = origin - center;
  double rr = radius * radius;
  if (m.SqrLength() <= rr) return StartsInside(origin, direction);
  double b = Dot(m, direction);
  if (b >= 0.0) return {};
  // Measured from the closest approach instead of solving the quadratic directly, which
  // loses every digit when the circle is small and far away.
  Vec2d closest = m - direction * b;
  double h = rr - closest.SqrLength();
  if (h < 0.0) return {};
  double t = std::max(0.0, -b - std::sqrt(h));
  if (t > maxDistance) return {};
  Vec2d point = origin + direction * t;
  return {true, t, point, (point - center).Normalized()};
}

CastHit RayCastBox(const Aabbd& box, Vec2d origin, Vec2d direction, double maxDistance) {
  if (box.Contains(origin)) return StartsInside(origin, direction);
  double lower = 0.0;
  double upper = maxDistance;
  Vec2d normal;
  // Narrows [lower, upper] to the slab between min and max along one axis; entering through
  // the min face means facing -axis.
  auto slab = [&](double min, double max, double o, double d, Vec2d axis) {
    if (d == 0.0) return min <= o && o <= max;
    double t1 = (min - o) / d;
    double t2 = (max - o) / d;
    Vec2d n = -axis;
    if (t1 > t2) {
      std::swap(t1, t2);
      n = axis;
    }
    if (t1 > lower) {
      lower = t1;
      normal = n;
    }
    upper = std::min(upper, t2);
    return lower <= upper;
  };
  if (!slab(box.min.x, box.max.x, origin.x, direction.x, {1.0, 0.0}) ||
      !slab(box.min.y, box.max.y, origin.y, direction.y, {0.0, 1.0})) {
    return {};
  }
  return {true, lower, origin + direction * lower, normal};
}

CastHit RayCastShape(const WorldShape& shape, Vec2d origin, Vec2d direction, double maxDistance) {
  if (shape.empty) return {};
  switch (shape.form) {
    case ShapeForm::Circle:
      return RayCastCircle(shape.center, shape.radius, origin, direction, maxDistance);
    case ShapeForm::Polygon:
      return RayPolygon(shape, origin, direction, maxDistance);
    case ShapeForm::Chain:
      return RayChain(shape, origin, direction, maxDistance);
  }
  return {};
}

CastHit CircleCastShape(const WorldShape& shape, Vec2d center, double radius, Vec2d direction, double maxDistance) {
  if (shape.empty) return {};
  if (radius <= 0.0) return RayCastShape(shape, center, direction, maxDistance);
  if (OverlapsCircle(shape, center, radius)) {
    return {true, 0.0, ClosestPoint(shape, center), -direction};
  }
  return SweepGrown(shape, center, radius, direction, maxDistance);
}

bool OverlapsCircle(const WorldShape& shape, Vec2d center, double radius) {
  if (shape.empty) return false;
  double rr = radius * radius;
  switch (shape.form) {
    case ShapeForm::Circle: {
      double reach = shape.radius + radius;
      return (center - shape.center).SqrLength() <= reach * reach;
    }
    case ShapeForm::Polygon: {
      double separation = PolygonSeparation(shape, center);
      if (separation <= 0.0) return true;
      if (separation > radius) return false;
      for (int i = 0; i < shape.count; ++i) {
        Vec2d a = shape.vertices[At(i)];
        Vec2d b = shape.vertices[At((i + 1) % shape.count)];
        if (SegmentDistanceSq(center, a, b) <= rr) return true;
      }
      return false;
    }
    case ShapeForm::Chain:
      for (size_t i = 0; i + 1 < shape.chain.size(); ++i) {
        if (SegmentDistanceSq(center, shape.chain[i], shape.chain[i + 1]) <= rr) return true;
      }
      return false;
  }
  return false;
}

bool OverlapsShape(const WorldShape& a, const WorldShape& b) {
  if (a.empty || b.empty || !a.bounds.Overlaps(b.bounds)) return false;
  if (a.form == ShapeForm::Circle) return OverlapsCircle(b, a.center, a.radius);
  if (b.form == ShapeForm::Circle) return OverlapsCircle(a, b.center, b.radius);
  return AnyPiece(
      a, [&](const Convex& pa) { return AnyPiece(b, [&](const Convex& pb) { return ConvexOverlap(pa, pb); }); });
}

Vec2d ClosestPoint(const WorldShape& shape, Vec2d point) {
  switch (shape.form) {
    case ShapeForm::Circle: {
      Vec2d d = point - shape.center;
      if (d.SqrLength() <= shape.radius * shape.radius) return point;
      return shape.center + d.Normalized() * shape.radius;
    }
    case ShapeForm::Polygon:
      if (PolygonSeparation(shape, point) <= 0.0) return point;
      return NearestOnEdges(shape.vertices.data(), shape.count, true, point);
    case ShapeForm::Chain:
      return NearestOnEdges(shape.chain.data(), static_cast<int>(shape.chain.size()), false, point);
  }
  return point;
}

Penetration FindPenetration(const WorldShape& body, const WorldShape& obstacle) {
  Penetration deepest;
  if (body.empty || obstacle.empty || !body.bounds.Overlaps(obstacle.bounds)) return deepest;
  ForEachPiece(body, [&](const Convex& a) {
    ForEachPiece(obstacle, [&](const Convex& b) {
      Penetration p = PiecePenetration(a, b);
      if (p.overlaps && p.depth > deepest.depth) deepest = p;
    });
  });
  return deepest;
}

}  // namespace engine
