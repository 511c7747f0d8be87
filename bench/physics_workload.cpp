// Runs the physics query workload and prints one line per (N, query kind, mask).
// --check runs N = 1000 only. Either way the exit code is 1 when a line's hits or distance
// sum differ from the exact answers.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/physics_workload_scene.h"

namespace {

using physics_workload::Expected;
using physics_workload::PassResult;

struct Queries {
  std::vector<physics_workload::Ray> rays = physics_workload::MakeRays();
  std::vector<physics_workload::Circle> circles = physics_workload::MakeCircles();
  std::vector<engine::ShapeId> scratch;
};

PassResult RunPass(const engine::PhysicsWorld& world, const Expected& line, Queries& queries) {
  if (line.ray) return physics_workload::RunRays(world, queries.rays, line.mask);
  return physics_workload::RunOverlaps(world, queries.circles, line.mask, queries.scratch);
}

// One untimed warm-up pass, then the timed one.
bool RunLine(const engine::PhysicsWorld& world, const Expected& line, Queries& queries) {
  RunPass(world, line, queries);
  auto start = std::chrono::steady_clock::now();
  PassResult result = RunPass(world, line, queries);
  auto stop = std::chrono::steady_clock::now();
  double ns = std::chrono::duration<double, std::nano>(stop - start).count() / physics_workload::kQueryCount;
  const char* mask = line.mask == physics_workload::kMaskAll ? "all" : "0";
  if (line.ray) {
    std::printf("physics N=%d ray mask=%s hits=%lld dist_sum=%.3f ns_per_query=%.1f\n", line.count, mask,
                result.hits, result.distSum, ns);
  } else {
    std::printf("physics N=%d overlap mask=%s hits=%lld ns_per_query=%.1f\n", line.count, mask, result.hits, ns);
  }
  bool ok = physics_workload::Matches(line, result);
  if (!ok) {
    std::fprintf(stderr, "physics N=%d %s mask=%s: expected hits=%lld dist_sum=%.3f\n", line.count,
                 line.ray ? "ray" : "overlap", mask, line.hits, line.distSum);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  bool checkOnly = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  Queries queries;
  bool ok = true;
  std::unique_ptr<engine::PhysicsWorld> world;
  for (const Expected& line : physics_workload::kExpected) {
    if (checkOnly && line.count != 1000) continue;
    if (world == nullptr || world->ShapeCount() != line.count) {
      world = std::make_unique<engine::PhysicsWorld>();
      physics_workload::BuildScene(*world, line.count);
    }
    ok = RunLine(*world, line, queries) && ok;
  }
  std::fflush(stdout);
  return ok ? 0 : 1;
}
