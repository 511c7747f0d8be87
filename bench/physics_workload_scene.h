#pragma once
// The seeded scene and query set of the physics workload, shared by the benchmark and by
// its test so both build exactly the same world. Every number is drawn from splitmix64
// streams in the order the workload defines them.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/physics_world.h"

namespace physics_workload {

inline constexpr int kQueryCount = 10000;
inline constexpr uint64_t kSceneSeed = 42;
inline constexpr uint64_t kRaySeed = 7;
inline constexpr uint64_t kOverlapSeed = 9;
inline constexpr float kRayLength = 100.0f;
inline constexpr uint32_t kMaskAll = 0xFu;  // the four layers the scene uses
inline constexpr uint32_t kMaskLayer0 = 0x1u;

inline uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

/// Uniform in [0, 1).
inline double Uniform(uint64_t& state) { return static_cast<double>(Next(state) >> 11) * 0x1.0p-53; }

struct Ray {
  engine::Vec2 origin;
  engine::Vec2 direction;
};

struct Circle {
  engine::Vec2 center;
  float radius = 0.0f;
};

/// N static colliders, one static body each: boxes at even indices, circles at odd ones,
/// on layer i % 4.
inline void BuildScene(engine::PhysicsWorld& world, int count) {
  uint64_t s = kSceneSeed;
  for (int i = 0; i < count; ++i) {
    double x = 200.0 * Uniform(s);
    double y = -10.0 + 20.0 * Uniform(s);
    engine::BodyDef body;
    body.position = {static_cast<float>(x), static_cast<float>(y)};
    engine::ShapeDef shape;
    shape.layer = i % 4;
    if (i % 2 == 0) {
      double width = 0.2 + 1.8 * Uniform(s);
      double height = 0.2 + 1.8 * Uniform(s);
      shape.geometry = engine::ShapeGeometry::Box({static_cast<float>(width / 2), static_cast<float>(height / 2)});
    } else {
      shape.geometry = engine::ShapeGeometry::Circle(static_cast<float>(0.1 + 0.9 * Uniform(s)));
    }
    world.CreateShape(world.CreateBody(body), shape);
  }
}

inline std::vector<Ray> MakeRays() {
  uint64_t s = kRaySeed;
  std::vector<Ray> rays(kQueryCount);
  for (Ray& ray : rays) {
    double x = 200.0 * Uniform(s);
    double y = -10.0 + 20.0 * Uniform(s);
    double angle = 2.0 * 3.14159265358979323846 * Uniform(s);
    ray.origin = {static_cast<float>(x), static_cast<float>(y)};
    ray.direction = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
  }
  return rays;
}

inline std::vector<Circle> MakeCircles() {
  uint64_t s = kOverlapSeed;
  std::vector<Circle> circles(kQueryCount);
  for (Circle& circle : circles) {
    double x = 200.0 * Uniform(s);
    double y = -10.0 + 20.0 * Uniform(s);
    circle.center = {static_cast<float>(x), static_cast<float>(y)};
    circle.radius = static_cast<float>(0.5 + 2.5 * Uniform(s));
  }
  return circles;
}

struct PassResult {
  long long hits = 0;
  double distSum = 0.0;
};

/// Closest hit of every ray: hits counts the rays that hit.
inline PassResult RunRays(const engine::PhysicsWorld& world, const std::vector<Ray>& rays, uint32_t mask) {
  PassResult result;
  engine::QueryFilter filter;
  filter.layerMask = mask;
  for (const Ray& ray : rays) {
    engine::RayHit hit = world.RayCast(ray.origin, ray.direction, kRayLength, filter);
    if (!hit.Hit()) continue;
    ++result.hits;
    result.distSum += hit.distance;
  }
  return result;
}

/// Every collider each circle overlaps: hits is the total over all circles.
inline PassResult RunOverlaps(const engine::PhysicsWorld& world, const std::vector<Circle>& circles,
                              uint32_t mask, std::vector<engine::ShapeId>& scratch) {
  PassResult result;
  engine::QueryFilter filter;
  filter.layerMask = mask;
  for (const Circle& circle : circles) {
    result.hits += world.OverlapCircleAll(circle.center, circle.radius, filter, scratch);
  }
  return result;
}

/// The exact answers, from a brute-force run with exact shapes.
struct Expected {
  int count = 0;
  bool ray = true;
  uint32_t mask = kMaskAll;
  long long hits = 0;
  double distSum = 0.0;
};

inline constexpr Expected kExpected[] = {
    {100, true, kMaskAll, 4284, 51507.558},     {100, true, kMaskLayer0, 1659, 27656.628},
    {100, false, kMaskAll, 4602, 0.0},          {100, false, kMaskLayer0, 1263, 0.0},
    {1000, true, kMaskAll, 9060, 18331.351},    {1000, true, kMaskLayer0, 6807, 44790.372},
    {1000, false, kMaskAll, 45033, 0.0},        {1000, false, kMaskLayer0, 11952, 0.0},
    {10000, true, kMaskAll, 9975, 175.304},     {10000, true, kMaskLayer0, 9725, 4844.331},
    {10000, false, kMaskAll, 451812, 0.0},      {10000, false, kMaskLayer0, 117154, 0.0},
};

/// Hits exact, distance sums within 0.1%.
inline bool Matches(const Expected& expected, const PassResult& result) {
  if (result.hits != expected.hits) return false;
  if (!expected.ray) return true;
  return std::fabs(result.distSum - expected.distSum) <= 0.001 * expected.distSum;
}

}  // namespace physics_workload
