#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {
namespace {

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 Rotate(Vec2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// Andrew's monotone chain; collinear and repeated points are dropped, so a hull with fewer
// than three points has no area.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(points.size() * 2);
  size_t k = 0;
  auto turnsLeft = [&](Vec2 p) { return Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) > 0.0f; };
  for (Vec2 p : points) {
    while (k >= 2 && !turnsLeft(p)) --k;
    hull[k++] = p;
  }
  size_t lower = k + 1;
  for (size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && !turnsLeft(points[i])) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

std::string CanonicalPolygon(ShapeGeometry& geometry) {
  if (geometry.points.size() < 3 || geometry.points.size() > kMaxPolygonVertices) {
    return "a polygon needs 3 to 8 points, got " + std::to_string(geometry.points.size());
  }
  std::vector<Vec2> hull = ConvexHull(geometry.points);
  if (hull.size() < 3) return "the polygon's points are collinear";
  geometry.points = std::move(hull);
  return {};
}

std::string CheckValues(const ShapeGeometry& geometry) {
  bool finite = IsFinite(geometry.offset) && IsFinite(geometry.halfExtents) && std::isfinite(geometry.radius);
  for (Vec2 p : geometry.points) finite = finite && IsFinite(p);
  return finite ? std::string{} : "the geometry holds a value that is not finite";
}

void SetNormals(WorldShape& out) {
  for (int i = 0; i < out.count; ++i) {
    Vec2 edge = out.vertices[static_cast<size_t>((i + 1) % out.count)] - out.vertices[static_cast<size_t>(i)];
    out.normals[static_cast<size_t>(i)] = Vec2{edge.y, -edge.x}.Normalized();
  }
}

// Maps points of the shape's own frame (relative to its offset) to the world.
class Placer {
 public:
  Placer(const ShapeGeometry& geometry, const Placement& placement) : offset_(geometry.offset), placement_(placement) {}
  Vec2 operator()(Vec2 local) const {
    Vec2 inObject = offset_ + local;
    inObject = {inObject.x * placement_.scale.x, inObject.y * placement_.scale.y};
    return placement_.position + Rotate(inObject, placement_.rotation.x, placement_.rotation.y);
  }

 private:
  Vec2 offset_;
  Placement placement_;
};

void PlacePolygon(const Vec2* local, size_t count, const Placer& place, bool mirrored,
                  WorldShape& out) {
  out.form = ShapeForm::Polygon;
  out.count = static_cast<int>(count);
  for (size_t i = 0; i < count; ++i) out.vertices[i] = place(local[i]);
  // A mirroring scale turns the winding clockwise.
  if (mirrored) std::reverse(out.vertices.begin(), out.vertices.begin() + out.count);
  SetNormals(out);
}

Aabb BoundsOf(const Vec2* points, size_t count) {
  Aabb box{points[0], points[0]};
  for (size_t i = 1; i < count; ++i) box = Aabb::Union(box, {points[i], points[i]});
  return box;
}

MassData PolygonMass(const WorldShape& shape, float density) {
  // Triangle fan from the first vertex; second moments are taken about that vertex and
  // moved to the centroid at the end.
  Vec2 origin = shape.vertices[0];
  float area = 0.0f;
  Vec2 weighted;
  float second = 0.0f;
  for (int i = 1; i + 1 < shape.count; ++i) {
    Vec2 e1 = shape.vertices[static_cast<size_t>(i)] - origin;
    Vec2 e2 = shape.vertices[static_cast<size_t>(i + 1)] - origin;
    float cross = Cross(e1, e2);
    area += 0.5f * cross;
    weighted += (e1 + e2) * (cross / 6.0f);
    float xx = e1.x * e1.x + e1.x * e2.x + e2.x * e2.x;
    float yy = e1.y * e1.y + e1.y * e2.y + e2.y * e2.y;
    second += cross * (xx + yy) / 12.0f;
  }
  MassData data;
  if (area <= 0.0f) return data;
  Vec2 centroidOffset = weighted / area;
  data.mass = density * area;
  data.center = origin + centroidOffset;
  data.inertia = density * second - data.mass * centroidOffset.SqrLength();
  return data;
}

}  // namespace

Placement Placement::Turned(Vec2 position, float degrees) {
  float radians = degrees * Mathf::Deg2Rad;
  return {position, {std::cos(radians), std::sin(radians)}, Vec2::One()};
}

std::string CanonicalizeGeometry(ShapeGeometry& geometry) {
  std::string bad = CheckValues(geometry);
  if (!bad.empty()) return bad;
  switch (geometry.kind) {
    case ShapeKind::Box:
      if (geometry.halfExtents.x <= 0.0f || geometry.halfExtents.y <= 0.0f) {
        return "a box needs positive half extents";
      }
      return {};
    case ShapeKind::Circle:
      return geometry.radius < 0.0f ? "a circle needs a radius of 0 or more" : std::string{};
    case ShapeKind::Polygon:
      return CanonicalPolygon(geometry);
    case ShapeKind::Chain:
      return geometry.points.size() < 2 ? "a chain needs 2 or more points" : std::string{};
  }
  return "unknown shape kind";
}

void PlaceShape(const ShapeGeometry& geometry, const Placement& placement, WorldShape& out) {
  constexpr float kCollapsed = 1e-6f;
  Vec2 scale = placement.scale;
  out.empty = std::fabs(scale.x) < kCollapsed || std::fabs(scale.y) < kCollapsed;
  Placer place(geometry, placement);
  switch (geometry.kind) {
    case ShapeKind::Circle:
      out.form = ShapeForm::Circle;
      out.center = place(Vec2{});
      out.radius = geometry.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
      out.bounds = Aabb::AroundCircle(out.center, out.radius);
      return;
    case ShapeKind::Chain:
      out.form = ShapeForm::Chain;
      out.chain.resize(geometry.points.size());
      for (size_t i = 0; i < geometry.points.size(); ++i) out.chain[i] = place(geometry.points[i]);
      out.bounds = BoundsOf(out.chain.data(), out.chain.size());
      return;
    case ShapeKind::Box: {
      Vec2 h = geometry.halfExtents;
      std::array<Vec2, 4> corners = {{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
      PlacePolygon(corners.data(), corners.size(), place, scale.x * scale.y < 0.0f, out);
      break;
    }
    case ShapeKind::Polygon:
      PlacePolygon(geometry.points.data(), geometry.points.size(), place,
                   scale.x * scale.y < 0.0f, out);
      break;
  }
  out.bounds = BoundsOf(out.vertices.data(), static_cast<size_t>(out.count));
}

MassData ComputeMass(const WorldShape& shape, float density) {
  MassData data;
  if (shape.empty) return data;
  if (shape.form == ShapeForm::Circle) {
    data.mass = density * Mathf::PI * shape.radius * shape.radius;
    data.center = shape.center;
    data.inertia = 0.5f * data.mass * shape.radius * shape.radius;
    return data;
  }
  if (shape.form == ShapeForm::Polygon) return PolygonMass(shape, density);
  return data;  // a chain has no area
}

}  // namespace engine
