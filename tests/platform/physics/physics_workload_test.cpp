// The physics workload at N = 1000 against the exact answers it lists: the same scene and
// queries as the benchmark, on the physics space, judged as the workload judges every
// implementation (hits equal, dist_sum within 0.1%). N = 1000 holds the ray that misses a
// box corner by 6e-6, which only exact shapes in double precision get right.
#include <gtest/gtest.h>

#include "bench/physics_workload_scene.h"

namespace physics_workload {
namespace {

constexpr int kCount = 1000;

TEST(PhysicsWorkloadTest, LinesAtN1000MatchTheListedAnswers) {
  engine::PhysicsSpace space;
  BuildScene(kCount, space);
  Queries queries;
  int lines = 0;
  for (const Expected& line : kExpected) {
    if (line.count != kCount) continue;
    ++lines;
    PassResult ours = queries.Run(space, line);
    const char* kind = line.ray ? "ray" : "overlap";
    EXPECT_EQ(ours.hits, line.hits) << kind << " mask=" << line.mask;
    if (line.ray) {
      EXPECT_NEAR(ours.distSum, line.distSum, 0.001 * line.distSum) << kind << " mask=" << line.mask;
    }
  }
  EXPECT_EQ(lines, 4);
}

}  // namespace
}  // namespace physics_workload
