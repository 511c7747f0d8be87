// Runs the physics query workload (physics-workload.md) on the physics space and prints one
// line per (N, query kind, mask). With --check it also compares every line with the exact
// answers: hits equal, dist_sum within 0.1%; it names every line that differs and exits
// with 1.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/physics_workload_scene.h"

namespace {

using physics_workload::Expected;
using physics_workload::PassResult;

const char* MaskLabel(const Expected& line) { return line.mask == physics_workload::kMaskAll ? "all" : "0"; }

// One untimed warm-up pass, then the timed one.
bool RunLine(const engine::PhysicsSpace& space, const Expected& line, physics_workload::Queries& queries, bool check) {
  queries.Run(space, line);
  auto start = std::chrono::steady_clock::now();
  PassResult result = queries.Run(space, line);
  auto stop = std::chrono::steady_clock::now();
  double ns = std::chrono::duration<double, std::nano>(stop - start).count() / physics_workload::kQueryCount;
  if (line.ray) {
    std::printf("physics N=%d ray mask=%s hits=%lld dist_sum=%.3f ns_per_query=%.1f\n", line.count, MaskLabel(line),
                result.hits, result.distSum, ns);
  } else {
    std::printf("physics N=%d overlap mask=%s hits=%lld ns_per_query=%.1f\n", line.count, MaskLabel(line), result.hits,
                ns);
  }
  if (!check || physics_workload::Matches(line, result)) return true;
  if (line.ray) {
    std::fprintf(stderr,
                 "MISMATCH physics N=%d ray mask=%s: hits=%lld dist_sum=%.3f, expected hits=%lld dist_sum=%.3f\n",
                 line.count, MaskLabel(line), result.hits, result.distSum, line.hits, line.distSum);
  } else {
    std::fprintf(stderr, "MISMATCH physics N=%d overlap mask=%s: hits=%lld, expected hits=%lld\n", line.count,
                 MaskLabel(line), result.hits, line.hits);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  physics_workload::Queries queries;
  bool ok = true;
  std::unique_ptr<engine::PhysicsSpace> space;
  int built = 0;
  for (const Expected& line : physics_workload::kExpected) {
    if (line.count != built) {
      space = std::make_unique<engine::PhysicsSpace>();
      physics_workload::BuildScene(line.count, *space);
      built = line.count;
    }
    ok = RunLine(*space, line, queries, check) && ok;
  }
  std::fflush(stdout);
  if (check) {
    std::fputs(ok ? "physics workload: every line matches the exact answers\n" : "physics workload: FAILED\n", stderr);
  }
  return ok ? 0 : 1;
}
