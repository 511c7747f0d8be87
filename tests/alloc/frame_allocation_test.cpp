// Once a level is warm, a frame of a fight takes nothing from the heap: a phone's frame
// budget has no room for the allocator's stalls, and a leak-free pool is what keeps a long
// fight from fragmenting memory.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "alloc/counting_allocator.h"
#include "bench/busy_level_scene.h"
#include "platform/log/log.h"

namespace {

constexpr int kMostWarmUp = 3600;
constexpr int kSettle = 600;

// Seen from outside, so the compiler cannot drop the allocations behind it.
const void* volatile sink = nullptr;

// Without the replacement linked in, every count would read 0 and the frame test pass.
TEST(CountingAllocator, CountsWhatIsTakenWhileItLives) {
  evactest::CountAllocations count;
  auto text = std::make_unique<std::string>(64, 'x');  // the string, then its characters
  sink = text->data();
  EXPECT_EQ(count.taken(), 2u);
}

TEST(FrameAllocations, AWarmFightTakesNothingFromTheHeap) {
  engine::Log::SetEchoToStderr(false);
  static constexpr std::array<const char*, 5> kKinds = {"Enemies/Grunt", "Enemies/Runner", "Enemies/Brute",
                                                        "Enemies/Gunner", "Enemies/Bloater"};
  evacbench::BusyLevel level(kKinds);
  ASSERT_EQ(level.error(), "");
  // Warm: each of the crowd has struck (and so sized what it keeps for its strikes), and the
  // pools have met some seconds of the whole crowd fighting at once.
  const int arrived = level.PlayUntilAllStruck(kMostWarmUp);
  ASSERT_LT(arrived, kMostWarmUp) << "some of the crowd never reached the soldier";
  for (int frame = 0; frame < kSettle; ++frame) level.Step();
  std::string taking;
  for (int frame = 0; frame < 1000; ++frame) {
    const size_t taken = [&level] {
      evactest::CountAllocations count;
      level.Step();
      return count.taken();
    }();
    if (taken > 0) taking += " " + std::to_string(frame) + ":" + std::to_string(taken);
  }
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(taking, "") << "frame:allocations";
  // Still a fight at the end: the crowd strikes and is being shot.
  EXPECT_GT(level.Share(evacgame::ENEMYSTATE::ATTACK), 0.0);
  EXPECT_GT(level.HitsTaken(), 0);
  EXPECT_TRUE(evacgame::GameManager::IsPlaying());
}

}  // namespace
