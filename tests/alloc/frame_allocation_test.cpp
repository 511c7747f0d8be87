// Once a level is warm, a frame of a fight takes nothing from the heap: a phone's frame
// budget has no room for the allocator's stalls, and a leak-free pool is what keeps a long
// fight from fragmenting memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "alloc/counting_allocator.h"
#include "bench/busy_level_scene.h"
#include "platform/log/log.h"

namespace {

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
  evacbench::BusyLevel level;
  ASSERT_EQ(level.error(), "");
  // Five seconds: the crowd meets the soldier and the first hits fill the pools.
  for (int frame = 0; frame < 300; ++frame) level.Step();
  int framesTaking = 0;
  int firstTaking = -1;
  for (int frame = 0; frame < 1000; ++frame) {
    evactest::CountAllocations count;
    level.Step();
    if (count.taken() == 0) continue;
    ++framesTaking;
    if (firstTaking < 0) firstTaking = frame;
  }
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(framesTaking, 0) << "first at warm frame " << firstTaking;
  // Still a fight at the end: the crowd strikes and is being shot.
  EXPECT_GT(level.Share(evacgame::ENEMYSTATE::ATTACK), 0.0);
  EXPECT_GT(level.HitsTaken(), 0);
  EXPECT_TRUE(evacgame::GameManager::IsPlaying());
}

}  // namespace
