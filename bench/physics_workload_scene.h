#pragma once
// The seeded scene and query set of the physics workload, shared by the benchmark program
// and its test so both build exactly the same world. Every number is drawn from splitmix64
// streams in the order the workload defines them.
//
// This is a benchmark of the query engine: the scene goes straight into a PhysicsSpace
// through its own API, from the workload's doubles, and the queries are asked of the space
// in doubles too, so the scene is exactly the written one. Colliders on objects would first
// round it to the game's floats, and at N = 1000 a ray that misses a box corner by 6e-6
// would then hit it. The game's path adds its conversions and the sync before each query.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/physics_space.h"

namespace physics_workload {

inline constexpr int kQueryCount = 10000;
inline constexpr uint64_t kSceneSeed = 42;
inline constexpr uint64_t kRaySeed = 7;
inline constexpr uint64_t kOverlapSeed = 9;
inline constexpr double kRayLength = 100.0;
inline constexpr uint32_t kMaskAll = 0xF;  // the four layers the scene uses
inline constexpr uint32_t kMaskLayer0 = 0x1;

inline uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

/// Uniform in [0, 1).
inline double Uniform(uint64_t& state) { return static_cast<double>(Next(state) >> 11) * 0x1.0p-53; }

/// One collider of the scene as drawn: a box (width, height) or a circle (radius).
struct SceneCollider {
  double x = 0.0;
  double y = 0.0;
  bool box = true;
  double width = 0.0;
  double height = 0.0;
  double radius = 0.0;
  int layer = 0;
};

struct Ray {
  double x = 0.0;
  double y = 0.0;
  double dx = 0.0;
  double dy = 0.0;
};

struct Circle {
  double x = 0.0;
  double y = 0.0;
  double radius = 0.0;
};

/// N colliders: boxes at even indices, circles at odd ones, on layer i % 4.
inline std::vector<SceneCollider> MakeScene(int count) {
  uint64_t s = kSceneSeed;
  std::vector<SceneCollider> scene(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    SceneCollider& c = scene[static_cast<size_t>(i)];
    c.x = 200.0 * Uniform(s);
    c.y = -10.0 + 20.0 * Uniform(s);
    c.box = i % 2 == 0;
    c.layer = i % 4;
    if (c.box) {
      c.width = 0.2 + 1.8 * Uniform(s);
      c.height = 0.2 + 1.8 * Uniform(s);
    } else {
      c.radius = 0.1 + 0.9 * Uniform(s);
    }
  }
  return scene;
}

/// The scene as static shapes of the space, in the order drawn (which is also their serial
/// order), with the broadphase built whole as a loaded level gets it.
inline void BuildScene(int count, engine::PhysicsSpace& space) {
  uint64_t serial = 0;
  for (const SceneCollider& c : MakeScene(count)) {
    engine::ShapeDef def;
    def.geometry.kind = c.box ? engine::ShapeKind::Box : engine::ShapeKind::Circle;
    def.geometry.halfExtents = {c.width / 2.0, c.height / 2.0};
    def.geometry.radius = c.radius;
    def.placement.position = {c.x, c.y};
    def.layer = c.layer;
    def.serial = ++serial;
    space.CreateShape(std::move(def));
  }
  space.Optimize();
}

inline std::vector<Ray> MakeRays() {
  uint64_t s = kRaySeed;
  std::vector<Ray> rays(kQueryCount);
  for (Ray& ray : rays) {
    ray.x = 200.0 * Uniform(s);
    ray.y = -10.0 + 20.0 * Uniform(s);
    double angle = 2.0 * 3.14159265358979323846 * Uniform(s);
    ray.dx = std::cos(angle);
    ray.dy = std::sin(angle);
  }
  return rays;
}

inline std::vector<Circle> MakeCircles() {
  uint64_t s = kOverlapSeed;
  std::vector<Circle> circles(kQueryCount);
  for (Circle& circle : circles) {
    circle.x = 200.0 * Uniform(s);
    circle.y = -10.0 + 20.0 * Uniform(s);
    circle.radius = 0.5 + 2.5 * Uniform(s);
  }
  return circles;
}

struct PassResult {
  long long hits = 0;
  double distSum = 0.0;
};

/// Closest hit of every ray: hits counts the rays that hit.
inline PassResult RunRays(const engine::PhysicsSpace& space, const std::vector<Ray>& rays, uint32_t mask) {
  PassResult result;
  const engine::QueryFilter filter{mask, true};
  for (const Ray& ray : rays) {
    engine::SpaceHit hit = space.Cast({ray.x, ray.y}, 0.0, {ray.dx, ray.dy}, kRayLength, filter);
    if (hit.shape < 0) continue;
    ++result.hits;
    result.distSum += hit.distance;
  }
  return result;
}

/// Every shape each circle overlaps: hits is the total over all circles.
inline PassResult RunOverlaps(const engine::PhysicsSpace& space, const std::vector<Circle>& circles, uint32_t mask,
                              std::vector<int32_t>& scratch) {
  PassResult result;
  const engine::QueryFilter filter{mask, true};
  for (const Circle& circle : circles) {
    space.OverlapCircleAll({circle.x, circle.y}, circle.radius, filter, scratch);
    result.hits += static_cast<long long>(scratch.size());
  }
  return result;
}

/// One line of the workload with its exact answer, from a brute-force run with exact shapes.
struct Expected {
  int count = 0;
  bool ray = true;
  uint32_t mask = kMaskAll;
  long long hits = 0;
  double distSum = 0.0;
};

inline constexpr Expected kExpected[] = {
    {100, true, kMaskAll, 4284, 51507.558},  {100, true, kMaskLayer0, 1659, 27656.628},
    {100, false, kMaskAll, 4602, 0.0},       {100, false, kMaskLayer0, 1263, 0.0},
    {1000, true, kMaskAll, 9060, 18331.351}, {1000, true, kMaskLayer0, 6807, 44790.372},
    {1000, false, kMaskAll, 45033, 0.0},     {1000, false, kMaskLayer0, 11952, 0.0},
    {10000, true, kMaskAll, 9975, 175.304},  {10000, true, kMaskLayer0, 9725, 4844.331},
    {10000, false, kMaskAll, 451812, 0.0},   {10000, false, kMaskLayer0, 117154, 0.0},
};

/// Hits exact, distance sums within 0.1%, as the workload judges every implementation.
inline bool Matches(const Expected& expected, const PassResult& result) {
  if (result.hits != expected.hits) return false;
  if (!expected.ray) return true;
  return std::fabs(result.distSum - expected.distSum) <= 0.001 * expected.distSum;
}

/// The queries of every line, made once.
struct Queries {
  std::vector<Ray> rays = MakeRays();
  std::vector<Circle> circles = MakeCircles();
  std::vector<int32_t> scratch;

  PassResult Run(const engine::PhysicsSpace& space, const Expected& line) {
    return line.ray ? RunRays(space, rays, line.mask) : RunOverlaps(space, circles, line.mask, scratch);
  }
};

}  // namespace physics_workload
