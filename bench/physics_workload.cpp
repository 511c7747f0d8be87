// Runs the physics query workload (physics-workload.md)
// and prints one line per (N, query kind, mask). With --check it also compares every line
// with the exact answers and exits with 1 when one differs.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/physics_workload_scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace {

using physics_workload::Expected;
using physics_workload::PassResult;

// One untimed warm-up pass, then the timed one.
bool RunLine(const Expected& line, physics_workload::Queries& queries, bool check) {
  queries.Run(line);
  auto start = std::chrono::steady_clock::now();
  PassResult result = queries.Run(line);
  auto stop = std::chrono::steady_clock::now();
  double ns = std::chrono::duration<double, std::nano>(stop - start).count() / physics_workload::kQueryCount;
  const char* mask = line.mask == physics_workload::kMaskAll ? "all" : "0";
  if (line.ray) {
    std::printf("physics N=%d ray mask=%s hits=%lld dist_sum=%.3f ns_per_query=%.1f\n", line.count, mask,
                result.hits, result.distSum, ns);
  } else {
    std::printf("physics N=%d overlap mask=%s hits=%lld ns_per_query=%.1f\n", line.count, mask, result.hits, ns);
  }
  if (!check || physics_workload::Matches(line, result)) return true;
  std::fprintf(stderr, "physics N=%d %s mask=%s: expected hits=%lld dist_sum=%.3f\n", line.count,
               line.ray ? "ray" : "overlap", mask, line.hits, line.distSum);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  physics_workload::Queries queries;
  bool ok = true;
  std::unique_ptr<engine::Engine> engine;
  int built = 0;
  for (const Expected& line : physics_workload::kExpected) {
    if (line.count != built) {
      engine.reset();
      engine = std::make_unique<engine::Engine>();
      engine->AddService(std::make_unique<engine::PhysicsWorld>());
      physics_workload::BuildScene(line.count);
      built = line.count;
    }
    ok = RunLine(line, queries, check) && ok;
  }
  std::fflush(stdout);
  return ok ? 0 : 1;
}
