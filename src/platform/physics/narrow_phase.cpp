#include "platform/physics/narrow_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A ray that starts this close behind a segment still counts as starting on it, so a ray
// cast from a point on an edge is not lost to rounding.
constexpr float kOnSegment = 1e-6f;

size_t At(int i) { return static_cast<size_t>(i); }

Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 e = b - a;
  float ee = e.SqrLength();
  if (ee <= 0.0f) return a;
  float t = std::clamp(Dot(p - a, e) / ee, 0.0f, 1.0f);
  return a + e * t;
}

float SegmentDistanceSq(Vec2 p, Vec2 a, Vec2 b) { return (p - ClosestOnSegment(p, a, b)).SqrLength(); }

CastHit StartsInside(Vec2 origin, Vec2 direction) { return {true, 0.0f, origin, -direction}; }

CastHit RayCircle(Vec2 center, float radius, Vec2 origin, Vec2 direction, float maxDistance) {
  Vec2 m = origin - center;
  float rr = radius * radius;
  if (m.SqrLength() <= rr) return StartsInside(origin, direction);
  float b = Dot(m, direction);
  if (b >= 0.0f) return {};
  // Measured from the closest approach instead of solving the quadratic directly, which
  // loses every digit when the circle is small and far away.
  Vec2 closest = m - direction * b;
  float h = rr - closest.SqrLength();
  if (h < 0.0f) return {};
  float t = std::max(0.0f, -b - std::sqrt(h));
  if (t > maxDistance) return {};
  Vec2 point = origin + direction * t;
  return {true, t, point, (point - center).Normalized()};
}

// Parameter along the ray where it meets segment ab, or a negative value.
float RaySegment(Vec2 origin, Vec2 direction, Vec2 a, Vec2 b, float maxDistance) {
  Vec2 e = b - a;
  Vec2 w = a - origin;
  float denom = Cross(direction, e);
  if (std::fabs(denom) <= 1e-12f * std::max(1.0f, e.Length())) {
    if (std::fabs(Cross(w, direction)) > kOnSegment * std::max(1.0f, w.Length())) return -1.0f;
    float ta = Dot(a - origin, direction);
    float tb = Dot(b - origin, direction);
    if (std::max(ta, tb) < 0.0f) return -1.0f;
    float t = std::min(ta, tb) <= 0.0f ? 0.0f : std::min(ta, tb);
    return t <= maxDistance ? t : -1.0f;
  }
  float t = Cross(w, e) / denom;
  float s = Cross(w, direction) / denom;
  if (s < 0.0f || s > 1.0f || t < -kOnSegment || t > maxDistance) return -1.0f;
  return std::max(t, 0.0f);
}

// Clips the ray against every edge's half plane; the last plane it enters gives the
// normal. A ray that never enters one started inside.
CastHit RayPolygon(const WorldShape& shape, Vec2 origin, Vec2 direction, float maxDistance) {
  float lower = 0.0f;
  float upper = maxDistance;
  int entered = -1;
  for (int i = 0; i < shape.count; ++i) {
    Vec2 n = shape.normals[At(i)];
    float numerator = Dot(n, shape.vertices[At(i)] - origin);
    float denominator = Dot(n, direction);
    if (denominator == 0.0f) {
      if (numerator < 0.0f) return {};
    } else if (denominator < 0.0f && numerator < lower * denominator) {
      lower = numerator / denominator;
      entered = i;
    } else if (denominator > 0.0f && numerator < upper * denominator) {
      upper = numerator / denominator;
    }
    if (upper < lower) return {};
  }
  if (entered < 0) return StartsInside(origin, direction);
  return {true, lower, origin + direction * lower, shape.normals[At(entered)]};
}

CastHit RayChain(const WorldShape& shape, Vec2 origin, Vec2 direction, float maxDistance) {
  CastHit best;
  for (size_t i = 0; i + 1 < shape.chain.size(); ++i) {
    Vec2 a = shape.chain[i];
    Vec2 b = shape.chain[i + 1];
    float t = RaySegment(origin, direction, a, b, best.hit ? best.distance : maxDistance);
    if (t < 0.0f || (best.hit && t >= best.distance)) continue;
    if (t == 0.0f) return StartsInside(origin, direction);
    Vec2 e = b - a;
    Vec2 n = Vec2{e.y, -e.x}.Normalized();
    best = {true, t, origin + direction * t, Dot(n, direction) > 0.0f ? -n : n};
  }
  return best;
}

// Closest of the candidate hits of a circle sweep, each given as the centre's travel and the
// contact normal.
struct SweepBest {
  float distance = kInfinity;
  Vec2 normal;
  void Offer(float t, Vec2 n) {
    if (t >= 0.0f && t < distance) {
      distance = t;
      normal = n;
    }
  }
  void OfferCircle(Vec2 c, float r, Vec2 origin, Vec2 direction, float maxDistance) {
    CastHit h = RayCircle(c, r, origin, direction, std::min(maxDistance, distance));
    if (h.hit) Offer(h.distance, h.normal);
  }
  void OfferEdge(Vec2 a, Vec2 b, Vec2 n, float r, Vec2 origin, Vec2 direction, float maxDistance) {
    Offer(RaySegment(origin, direction, a + n * r, b + n * r, std::min(maxDistance, distance)), n);
  }
};

// The swept disc first touches the shape where its centre meets the shape grown by the
// radius: offset edges joined by discs around the corners.
CastHit SweepGrown(const WorldShape& shape, Vec2 center, float radius, Vec2 direction,
                   float maxDistance) {
  SweepBest best;
  if (shape.form == ShapeForm::Circle) {
    best.OfferCircle(shape.center, shape.radius + radius, center, direction, maxDistance);
  } else if (shape.form == ShapeForm::Polygon) {
    for (int i = 0; i < shape.count; ++i) {
      Vec2 a = shape.vertices[At(i)];
      Vec2 b = shape.vertices[At((i + 1) % shape.count)];
      best.OfferEdge(a, b, shape.normals[At(i)], radius, center, direction, maxDistance);
      best.OfferCircle(a, radius, center, direction, maxDistance);
    }
  } else {
    for (size_t i = 0; i < shape.chain.size(); ++i) {
      Vec2 a = shape.chain[i];
      best.OfferCircle(a, radius, center, direction, maxDistance);
      if (i + 1 == shape.chain.size()) break;
      Vec2 b = shape.chain[i + 1];
      Vec2 n = Vec2{b.y - a.y, a.x - b.x}.Normalized();
      best.OfferEdge(a, b, n, radius, center, direction, maxDistance);
      best.OfferEdge(a, b, -n, radius, center, direction, maxDistance);
    }
  }
  if (best.distance > maxDistance) return {};
  Vec2 moved = center + direction * best.distance;
  return {true, best.distance, ClosestPoint(shape, moved), best.normal};
}

// A convex piece of a shape: a point or a segment (with a radius for circles) or a polygon.
struct Convex {
  const Vec2* points = nullptr;
  const Vec2* normals = nullptr;  // polygons only
  int count = 0;
  float radius = 0.0f;
};

Convex PolygonPiece(const WorldShape& shape) { return {shape.vertices.data(), shape.normals.data(), shape.count, 0.0f}; }

Convex SegmentPiece(const Vec2* points) {
  return {points, nullptr, points[0] == points[1] ? 1 : 2, 0.0f};
}

void Project(const Convex& piece, Vec2 axis, float& lo, float& hi) {
  lo = hi = Dot(piece.points[0], axis);
  for (int i = 1; i < piece.count; ++i) {
    float d = Dot(piece.points[At(i)], axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

bool SeparatedOn(Vec2 axis, const Convex& a, const Convex& b) {
  float loA = 0.0f;
  float hiA = 0.0f;
  float loB = 0.0f;
  float hiB = 0.0f;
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
    Vec2 e = owner.points[1] - owner.points[0];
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
float VertexEdgeDistanceSq(const Convex& verticesOf, const Convex& edgesOf) {
  float best = kInfinity;
  int edges = edgesOf.count >= 3 ? edgesOf.count : 1;
  for (int e = 0; e < edges; ++e) {
    Vec2 a = edgesOf.points[At(e)];
    Vec2 b = edgesOf.points[At(edgesOf.count == 1 ? 0 : (e + 1) % edgesOf.count)];
    for (int v = 0; v < verticesOf.count; ++v) {
      best = std::min(best, SegmentDistanceSq(verticesOf.points[At(v)], a, b));
    }
  }
  return best;
}

bool ConvexOverlap(const Convex& a, const Convex& b) {
  if (CoresIntersect(a, b)) return true;
  float reach = a.radius + b.radius;
  if (reach <= 0.0f) return false;
  float d = std::min(VertexEdgeDistanceSq(a, b), VertexEdgeDistanceSq(b, a));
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
  Vec2 nearest;
  Vec2 normal;  // inside only: outward normal of the nearest edge
  float separation = 0.0f;  // inside only: <= 0
};

CoreContact ContactWithCore(const Convex& piece, Vec2 p) {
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
    float s = Dot(piece.normals[At(i)], p - piece.points[At(i)]);
    if (s > contact.separation) {
      contact.separation = s;
      contact.normal = piece.normals[At(i)];
    }
  }
  contact.inside = contact.separation <= 0.0f;
  float best = kInfinity;
  for (int i = 0; !contact.inside && i < piece.count; ++i) {
    Vec2 c = ClosestOnSegment(p, piece.points[At(i)], piece.points[At((i + 1) % piece.count)]);
    float dd = (p - c).SqrLength();
    if (dd < best) {
      best = dd;
      contact.nearest = c;
    }
  }
  return contact;
}

// A circle centre exactly on a core gives no direction; a segment is left on its upper
// side, as ground is.
Vec2 FallbackNormal(const Convex& piece) {
  if (piece.count != 2) return Vec2::Up();
  Vec2 e = piece.points[1] - piece.points[0];
  Vec2 n = Vec2{-e.y, e.x}.Normalized();
  return n.y < 0.0f || (n.y == 0.0f && n.x < 0.0f) ? -n : n;
}

// A disc (centre, radius) against a piece with its own radius; the normal pushes the disc.
Penetration DiscAgainst(Vec2 center, float radius, const Convex& piece) {
  CoreContact contact = ContactWithCore(piece, center);
  float reach = radius + piece.radius;
  if (contact.inside) return {true, contact.normal, reach - contact.separation};
  Vec2 d = center - contact.nearest;
  float distance = d.Length();
  if (distance >= reach) return {};
  Vec2 normal = distance > 0.0f ? d / distance : FallbackNormal(piece);
  return {true, normal, reach - distance};
}

// Separating axes of two pieces without radius: the smallest push that parts them.
Penetration SatPenetration(const Convex& body, const Convex& obstacle) {
  Penetration best{true, {}, kInfinity};
  auto tryAxis = [&](Vec2 axis) {
    if (axis == Vec2{}) return true;
    float loA = 0.0f;
    float hiA = 0.0f;
    float loB = 0.0f;
    float hiB = 0.0f;
    Project(body, axis, loA, hiA);
    Project(obstacle, axis, loB, hiB);
    if (hiA <= loB || hiB <= loA) return false;
    float up = hiB - loA;
    float down = hiA - loB;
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
    Vec2 e = (piece.points[1] - piece.points[0]).Normalized();
    return tryAxis({e.y, -e.x}) && tryAxis(e);
  };
  if (body.count == 1 || obstacle.count == 1) return {};  // a bare point has no area to push
  if (!allAxes(body) || !allAxes(obstacle)) return {};
  return best;
}

Penetration PiecePenetration(const Convex& body, const Convex& obstacle) {
  if (body.radius > 0.0f) return DiscAgainst(body.points[0], body.radius, obstacle);
  if (obstacle.radius > 0.0f) {
    Penetration p = DiscAgainst(obstacle.points[0], obstacle.radius, body);
    p.normal = -p.normal;
    return p;
  }
  return SatPenetration(body, obstacle);
}

// Largest signed distance of the point beyond an edge line: <= 0 inside the polygon.
float PolygonSeparation(const WorldShape& shape, Vec2 p) {
  float separation = -kInfinity;
  for (int i = 0; i < shape.count; ++i) {
    separation = std::max(separation, Dot(shape.normals[At(i)], p - shape.vertices[At(i)]));
  }
  return separation;
}

}  // namespace

CastHit RayCastCircle(Vec2 center, float radius, Vec2 origin, Vec2 direction, float maxDistance) {
  return RayCircle(center, radius, origin, direction, maxDistance);
}

CastHit RayCastBox(const Aabb& box, Vec2 origin, Vec2 direction, float maxDistance) {
  if (box.Contains(origin)) return StartsInside(origin, direction);
  float lower = 0.0f;
  float upper = maxDistance;
  Vec2 normal;
  // Narrows [lower, upper] to the slab between min and max along one axis; entering through
  // the min face means facing -axis.
  auto slab = [&](float min, float max, float o, float d, Vec2 axis) {
    if (d == 0.0f) return min <= o && o <= max;
    float t1 = (min - o) / d;
    float t2 = (max - o) / d;
    Vec2 n = -axis;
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
  if (!slab(box.min.x, box.max.x, origin.x, direction.x, {1.0f, 0.0f}) ||
      !slab(box.min.y, box.max.y, origin.y, direction.y, {0.0f, 1.0f})) {
    return {};
  }
  return {true, lower, origin + direction * lower, normal};
}

bool CircleOverlapsBox(Vec2 center, float radius, const Aabb& box) {
  float dx = std::max({box.min.x - center.x, 0.0f, center.x - box.max.x});
  float dy = std::max({box.min.y - center.y, 0.0f, center.y - box.max.y});
  return dx * dx + dy * dy <= radius * radius;
}

CastHit RayCastShape(const WorldShape& shape, Vec2 origin, Vec2 direction, float maxDistance) {
  if (shape.empty) return {};
  switch (shape.form) {
    case ShapeForm::Circle:
      return RayCircle(shape.center, shape.radius, origin, direction, maxDistance);
    case ShapeForm::Polygon:
      return RayPolygon(shape, origin, direction, maxDistance);
    case ShapeForm::Chain:
      return RayChain(shape, origin, direction, maxDistance);
  }
  return {};
}

CastHit CircleCastShape(const WorldShape& shape, Vec2 center, float radius, Vec2 direction,
                        float maxDistance) {
  if (shape.empty) return {};
  if (radius <= 0.0f) return RayCastShape(shape, center, direction, maxDistance);
  if (OverlapsCircle(shape, center, radius)) {
    return {true, 0.0f, ClosestPoint(shape, center), -direction};
  }
  return SweepGrown(shape, center, radius, direction, maxDistance);
}

bool OverlapsCircle(const WorldShape& shape, Vec2 center, float radius) {
  if (shape.empty) return false;
  float rr = radius * radius;
  switch (shape.form) {
    case ShapeForm::Circle: {
      float reach = shape.radius + radius;
      return (center - shape.center).SqrLength() <= reach * reach;
    }
    case ShapeForm::Polygon: {
      float separation = PolygonSeparation(shape, center);
      if (separation <= 0.0f) return true;
      if (separation > radius) return false;
      for (int i = 0; i < shape.count; ++i) {
        Vec2 a = shape.vertices[At(i)];
        Vec2 b = shape.vertices[At((i + 1) % shape.count)];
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
  return AnyPiece(a, [&](const Convex& pa) {
    return AnyPiece(b, [&](const Convex& pb) { return ConvexOverlap(pa, pb); });
  });
}

Vec2 ClosestPoint(const WorldShape& shape, Vec2 point) {
  switch (shape.form) {
    case ShapeForm::Circle: {
      Vec2 d = point - shape.center;
      if (d.SqrLength() <= shape.radius * shape.radius) return point;
      return shape.center + d.Normalized() * shape.radius;
    }
    case ShapeForm::Polygon:
      if (PolygonSeparation(shape, point) <= 0.0f) return point;
      break;
    case ShapeForm::Chain:
      break;
  }
  const Vec2* points = shape.form == ShapeForm::Chain ? shape.chain.data() : shape.vertices.data();
  int count = shape.form == ShapeForm::Chain ? static_cast<int>(shape.chain.size()) : shape.count;
  int edges = shape.form == ShapeForm::Chain ? count - 1 : count;
  Vec2 best = points[0];
  float bestSq = kInfinity;
  for (int i = 0; i < edges; ++i) {
    Vec2 c = ClosestOnSegment(point, points[At(i)], points[At((i + 1) % count)]);
    float dd = (point - c).SqrLength();
    if (dd < bestSq) {
      bestSq = dd;
      best = c;
    }
  }
  return best;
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
