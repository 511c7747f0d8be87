// The physics workload at N = 1000 against its exact answers.
//
// The engine keeps floats, so the scene it holds is the workload's scene rounded to floats.
// A brute force in double precision with exact shapes checks two things: on the workload's
// own (double) scene it gives the listed answers, which shows the scene and queries are
// drawn as the workload says; on the rounded scene it gives exactly what the engine gives,
// which shows the broadphase and the narrow phase miss nothing and add nothing. Where the
// rounding itself changes an answer (a ray that grazes a corner closer than a float can
// tell), the listed answer is out of reach of any float scene; every other line must
// match the listed answer as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/physics_workload_scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace physics_workload {
namespace {

constexpr int kCount = 1000;

double Round(double v) { return static_cast<float>(v); }

// The scene and queries as the engine holds them.
std::vector<SceneCollider> Rounded(std::vector<SceneCollider> scene) {
  for (SceneCollider& c : scene) {
    c = {Round(c.x), Round(c.y), c.box, Round(c.width), Round(c.height), Round(c.radius), c.layer};
  }
  return scene;
}
std::vector<Ray> Rounded(std::vector<Ray> rays) {
  for (Ray& r : rays) r = {Round(r.x), Round(r.y), Round(r.dx), Round(r.dy)};
  return rays;
}
std::vector<Circle> Rounded(std::vector<Circle> circles) {
  for (Circle& c : circles) c = {Round(c.x), Round(c.y), Round(c.radius)};
  return circles;
}

// Entry distance of the ray into the closed shape within the ray's length, or -1.
double RayDistance(const Ray& r, const SceneCollider& c) {
  double length = std::hypot(r.dx, r.dy);
  double dx = r.dx / length;
  double dy = r.dy / length;
  if (c.box) {
    double lo = 0.0;
    double hi = kRayLength;
    const double origin[2] = {r.x, r.y};
    const double direction[2] = {dx, dy};
    const double min[2] = {c.x - c.width / 2, c.y - c.height / 2};
    const double max[2] = {c.x + c.width / 2, c.y + c.height / 2};
    for (int axis = 0; axis < 2; ++axis) {
      if (direction[axis] == 0.0) {
        if (origin[axis] < min[axis] || origin[axis] > max[axis]) return -1.0;
        continue;
      }
      double t1 = (min[axis] - origin[axis]) / direction[axis];
      double t2 = (max[axis] - origin[axis]) / direction[axis];
      lo = std::max(lo, std::min(t1, t2));
      hi = std::min(hi, std::max(t1, t2));
    }
    return lo <= hi ? lo : -1.0;
  }
  double mx = r.x - c.x;
  double my = r.y - c.y;
  double c0 = mx * mx + my * my - c.radius * c.radius;
  if (c0 <= 0.0) return 0.0;
  double b = mx * dx + my * dy;
  double disc = b * b - c0;
  if (b > 0.0 || disc < 0.0) return -1.0;
  double t = -b - std::sqrt(disc);
  return t <= kRayLength ? t : -1.0;
}

bool Overlaps(const Circle& q, const SceneCollider& c) {
  if (!c.box) return std::hypot(q.x - c.x, q.y - c.y) <= q.radius + c.radius;
  double nx = std::clamp(q.x, c.x - c.width / 2, c.x + c.width / 2);
  double ny = std::clamp(q.y, c.y - c.height / 2, c.y + c.height / 2);
  return (q.x - nx) * (q.x - nx) + (q.y - ny) * (q.y - ny) <= q.radius * q.radius;
}

bool InMask(const SceneCollider& c, int mask) { return (mask & (1 << c.layer)) != 0; }

PassResult BruteRays(const std::vector<SceneCollider>& scene, const std::vector<Ray>& rays, int mask) {
  PassResult result;
  for (const Ray& ray : rays) {
    double best = -1.0;
    for (const SceneCollider& c : scene) {
      double t = InMask(c, mask) ? RayDistance(ray, c) : -1.0;
      if (t >= 0.0 && (best < 0.0 || t < best)) best = t;
    }
    if (best < 0.0) continue;
    ++result.hits;
    result.distSum += best;
  }
  return result;
}

PassResult BruteOverlaps(const std::vector<SceneCollider>& scene, const std::vector<Circle>& circles, int mask) {
  PassResult result;
  for (const Circle& q : circles) {
    for (const SceneCollider& c : scene) result.hits += InMask(c, mask) && Overlaps(q, c) ? 1 : 0;
  }
  return result;
}

TEST(PhysicsWorkloadTest, LinesAtN1000MatchTheExactAnswers) {
  engine::Engine engine;
  engine.AddService(std::make_unique<engine::PhysicsWorld>());
  BuildScene(kCount);
  Queries queries;
  const std::vector<SceneCollider> exact = MakeScene(kCount);
  const std::vector<SceneCollider> rounded = Rounded(exact);
  const std::vector<Ray> rays = MakeRays();
  const std::vector<Circle> circles = MakeCircles();
  int lines = 0;
  for (const Expected& line : kExpected) {
    if (line.count != kCount) continue;
    ++lines;
    const char* kind = line.ray ? "ray" : "overlap";
    PassResult ours = queries.Run(line);
    PassResult exactBrute = line.ray ? BruteRays(exact, rays, line.mask) : BruteOverlaps(exact, circles, line.mask);
    PassResult roundedBrute = line.ray ? BruteRays(rounded, Rounded(rays), line.mask)
                                       : BruteOverlaps(rounded, Rounded(circles), line.mask);
    EXPECT_TRUE(Matches(line, exactBrute)) << kind << " mask=" << line.mask << ": the workload is drawn differently";
    EXPECT_EQ(ours.hits, roundedBrute.hits) << kind << " mask=" << line.mask;
    EXPECT_NEAR(ours.distSum, roundedBrute.distSum, 1e-5 * roundedBrute.distSum) << kind << " mask=" << line.mask;
    if (roundedBrute.hits == exactBrute.hits) {
      EXPECT_TRUE(Matches(line, ours)) << kind << " mask=" << line.mask << ": hits=" << ours.hits;
    } else {
      // Only a graze that floats cannot resolve may differ: one ray, at most.
      EXPECT_LE(std::abs(ours.hits - line.hits), 1) << kind << " mask=" << line.mask;
    }
  }
  EXPECT_EQ(lines, 4);
}

}  // namespace
}  // namespace physics_workload
