/*
 * Checks a collider's geometry, places it in the world and computes its mass. CanonicalizeGeometry
 * has to accept the geometry first, because PlaceShape fills fixed vertex arrays and reads a first
 * point without checking counts. PlaceShape sends local points through a Placer, and ComputeMass
 * reads only the placed result, so its figures already include the scale. Polygons stay
 * counter-clockwise throughout: the outward normals and the positive areas of the mass sum both
 * depend on it.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

Vec2d Rotate(Vec2d v, double c, double s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// Andrew's monotone chain; collinear and repeated points are dropped, so a hull with fewer
// than three points has no area.
std::vector<Vec2d> ConvexHull(std::vector<Vec2d> points) {
  std::sort(points.begin(), points.end(), [](Vec2d a, Vec2d b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2d> hull(points.size() * 2);
  size_t k = 0;
  // Strictly greater than zero, so straight runs and repeats are popped: for (0,0), (1,0), (2,0)
  // the cross product is 0 and (1,0) goes.
  auto turnsLeft = [&](Vec2d p) { return Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) > 0.0; };
  for (Vec2d p : points) {
    while (k >= 2 && !turnsLeft(p)) --k;
    hull[k++] = p;
  }
  // The upper chain may pop its own points but not the rightmost one, where the lower chain ended.
  size_t lower = k + 1;
  // Starts at the second last point, as the last is already in the hull. The size must not be 0 or
  // the subtraction wraps; the caller has ensured at least 3.
  for (size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && !turnsLeft(points[i])) --k;
    hull[k++] = points[i];
  }
  // The upper chain ends on the starting point again, so that duplicate is cut off. Collinear
  // input leaves two points here.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

std::string CanonicalPolygon(ShapeGeometry& geometry) {
  // The limit applies to the points as given, before the hull: nine points are refused even if
  // their hull is a square.
  if (geometry.points.size() < 3 || geometry.points.size() > kMaxPolygonVertices) {
    return "a polygon needs 3 to 8 points, got " + std::to_string(geometry.points.size());
  }
  std::vector<Vec2d> hull = ConvexHull(geometry.points);
  if (hull.size() < 3) return "the polygon's points are collinear";
  geometry.points = std::move(hull);
  return {};
}

// Covers every field whatever the kind, so a box with a NaN radius is refused too. It has to run
// first: NaN would slip past the sign checks and break the hull's sort order.
std::string CheckValues(const ShapeGeometry& geometry) {
  bool finite = IsFinite(geometry.offset) && IsFinite(geometry.halfExtents) && std::isfinite(geometry.radius);
  for (Vec2d p : geometry.points) finite = finite && IsFinite(p);
  return finite ? std::string{} : "the geometry holds a value that is not finite";
}

void SetNormals(WorldShape& out) {
  for (int i = 0; i < out.count; ++i) {
    Vec2d edge = out.vertices[static_cast<size_t>((i + 1) % out.count)] - out.vertices[static_cast<size_t>(i)];
    // The edge turned a quarter clockwise: a bottom edge (1,0) gives (0,-1), which points out of a
    // counter-clockwise polygon.
    out.normals[static_cast<size_t>(i)] = Vec2d{edge.y, -edge.x}.Normalized();
  }
}

// Maps points of the shape's own frame (relative to its offset) to the world.
class Placer {
 public:
  Placer(const ShapeGeometry& geometry, const Placementd& placement)
      : offset_(geometry.offset), placement_(placement) {}
  Vec2d operator()(Vec2d local) const {
    // The offset is added before scaling, so it is stretched, mirrored and turned with the shape:
    // offset (1,0) at scale (2,1) and 90 degrees lands at position + (0,2).
    Vec2d inObject = offset_ + local;
    inObject = {inObject.x * placement_.scale.x, inObject.y * placement_.scale.y};
    return placement_.position + Rotate(inObject, placement_.rotation.x, placement_.rotation.y);
  }

 private:
  Vec2d offset_;
  Placementd placement_;
};

void PlacePolygon(const Vec2d* local, size_t count, const Placer& place, bool mirrored, WorldShape& out) {
  out.form = ShapeForm::Polygon;
  out.count = static_cast<int>(count);
  for (size_t i = 0; i < count; ++i) out.vertices[i] = place(local[i]);
  // A mirroring scale turns the winding clockwise.
  if (mirrored) std::reverse(out.vertices.begin(), out.vertices.begin() + out.count);
  // Must follow the reversal, since each normal belongs to the edge that starts at the vertex of
  // the same index.
  SetNormals(out);
}

// Needs at least one point, as the box starts from the first.
Aabbd BoundsOf(const Vec2d* points, size_t count) {
  Aabbd box{points[0], points[0]};
  for (size_t i = 1; i < count; ++i) box = Aabbd::Union(box, {points[i], points[i]});
  return box;
}

MassData PolygonMass(const WorldShape& shape, double density) {
  // Triangle fan from the first vertex; second moments are taken about that vertex and
  // moved to the centroid at the end.
  Vec2d origin = shape.vertices[0];
  double area = 0.0;
  Vec2d weighted;
  double second = 0.0;
  for (int i = 1; i + 1 < shape.count; ++i) {
    Vec2d e1 = shape.vertices[static_cast<size_t>(i)] - origin;
    Vec2d e2 = shape.vertices[static_cast<size_t>(i + 1)] - origin;
    double cross = Cross(e1, e2);
    area += 0.5 * cross;
    // A triangle's centroid lies at (e1 + e2) / 3 from the origin vertex and its area is cross /
    // 2, hence the sixth.
    weighted += (e1 + e2) * (cross / 6.0);
    double xx = e1.x * e1.x + e1.x * e2.x + e2.x * e2.x;
    double yy = e1.y * e1.y + e1.y * e2.y + e2.y * e2.y;
    second += cross * (xx + yy) / 12.0;
  }
  MassData data;
  // Leaves the mass at zero and avoids dividing by a zero area.
  if (area <= 0.0) return data;
  Vec2d centroidOffset = weighted / area;
  data.mass = density * area;
  data.center = origin + centroidOffset;
  // Parallel axis theorem. For a unit square at density 1, second is 2/3 and the squared offset
  // 1/2, which leaves 1/6.
  data.inertia = density * second - data.mass * centroidOffset.SqrLength();
  return data;
}

}  // namespace

Placementd Placementd::Turned(Vec2d position, double degrees) {
  double radians = degrees * (kPi / 180.0);
  return {position, {std::cos(radians), std::sin(radians)}, Vec2d::One()};
}

std::string CanonicalizeGeometry(ShapeGeometry& geometry) {
  std::string bad = CheckValues(geometry);
  if (!bad.empty()) return bad;
  switch (geometry.kind) {
    case ShapeKind::Box:
      if (geometry.halfExtents.x <= 0.0 || geometry.halfExtents.y <= 0.0) {
        return "a box needs positive half extents";
      }
      return {};
    case ShapeKind::Circle:
      // Unlike a box's extents, a radius of exactly 0 is accepted.
      return geometry.radius < 0.0 ? "a circle needs a radius of 0 or more" : std::string{};
    case ShapeKind::Polygon:
      return CanonicalPolygon(geometry);
    case ShapeKind::Chain:
      return geometry.points.size() < 2 ? "a chain needs 2 or more points" : std::string{};
  }
  return "unknown shape kind";
}

void PlaceShape(const ShapeGeometry& geometry, const Placementd& placement, WorldShape& out) {
  constexpr double kCollapsed = 1e-6;
  Vec2d scale = placement.scale;
  // One collapsed axis is enough. Only the flag is set: the form, points and bounds are still
  // filled in below.
  out.empty = std::fabs(scale.x) < kCollapsed || std::fabs(scale.y) < kCollapsed;
  Placer place(geometry, placement);
  switch (geometry.kind) {
    case ShapeKind::Circle:
      out.form = ShapeForm::Circle;
      out.center = place(Vec2d{});
      // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at
      // scale (2,-3) becomes 1.5.
      out.radius = geometry.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
      out.bounds = Aabbd::AroundCircle(out.center, out.radius);
      return;
    case ShapeKind::Chain:
      out.form = ShapeForm::Chain;
      out.chain.resize(geometry.points.size());
      for (size_t i = 0; i < geometry.points.size(); ++i) out.chain[i] = place(geometry.points[i]);
      out.bounds = BoundsOf(out.chain.data(), out.chain.size());
      return;
    case ShapeKind::Box: {
      Vec2d h = geometry.halfExtents;
      std::array<Vec2d, 4> corners = {{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
      // Only one negative axis mirrors; two amount to a half turn, which keeps the winding, and
      // their product is positive.
      PlacePolygon(corners.data(), corners.size(), place, scale.x * scale.y < 0.0, out);
      break;
    }
    case ShapeKind::Polygon:
      PlacePolygon(geometry.points.data(), geometry.points.size(), place, scale.x * scale.y < 0.0, out);
      break;
  }
  // Only boxes and polygons get here; circles and chains have set their bounds and returned.
  out.bounds = BoundsOf(out.vertices.data(), static_cast<size_t>(out.count));
}

MassData ComputeMass(const WorldShape& shape, double density) {
  MassData data;
  if (shape.empty) return data;
  if (shape.form == ShapeForm::Circle) {
    data.mass = density * kPi * shape.radius * shape.radius;
    data.center = shape.center;
    data.inertia = 0.5 * data.mass * shape.radius * shape.radius;
    return data;
  }
  if (shape.form == ShapeForm::Polygon) return PolygonMass(shape, density);
  return data;  // a chain has no area
}

}  // namespace engine
