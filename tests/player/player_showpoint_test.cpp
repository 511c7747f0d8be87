/*
 * Checks that a PlayerShowpoint places the registered player on itself, a frame late, and logs a
 * message when none is registered. Both tests open the level first, so its soldier has started
 * before the point is created.
 */
#include "player/player_showpoint.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "player/player_level.h"

namespace evacgame {
namespace {

TEST(PlayerShowpointTest, MovesTheRegisteredSoldierOntoItselfOneFrameAfterItStarts) {
  test::PlayerLevel level;
  ASSERT_TRUE(level.Open());
  engine::GameObject* point = engine::GameObject::Create("Showpoint");
  point->transform()->SetPosition({3, -1, 0});
  point->AddComponent<PlayerShowpoint>();
  level.Step();
  EXPECT_EQ(level.soldier->transform()->position(), (engine::Vec3{0, -2, 0})) << "not in the frame it starts";
  level.Step();
  EXPECT_EQ(level.soldier->transform()->position(), (engine::Vec3{3, -1, 0}));
}

TEST(PlayerShowpointTest, ReportsALevelWithoutASoldier) {
  test::PlayerLevel level;
  ASSERT_TRUE(level.Open());
  // Only the registration is cleared; the soldier object itself stays in the level.
  GameManager::Instance()->Player = nullptr;
  engine::LogCapture log;
  engine::GameObject::Create("Showpoint")->AddComponent<PlayerShowpoint>();
  // One frame for the point to start and one for the placing.
  level.Step(2);
  EXPECT_TRUE(log.Contains("PlayerShowpoint: there is no registered player to place"));
}

}  // namespace
}  // namespace evacgame
