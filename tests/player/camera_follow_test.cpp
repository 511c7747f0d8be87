#include "player/camera_follow.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "player/camera_scene.h"

namespace evacgame {
namespace {

// The soldier as the camera sees it: something registered as the hub's player.
class Soldier : public engine::Behaviour {};

// The Follow scene: the camera at (0, 1) with orthographic size 3.8 on a 16:9 screen and
// the default bounds, x in [-5, 50] and y in [-3, 5].
constexpr float kHalfWidth = 3.8f * 16.0f / 9.0f;
constexpr float kLowestX = -5.0f + kHalfWidth;
constexpr float kHighestX = 50.0f - kHalfWidth;

// The Follow scene, started, with a soldier at the origin registered as the hub's player.
struct FollowLevel {
  bool Open() {
    if (!scene.Start("Follow")) return false;
    scene.Step();
    follow = scene.Get<CameraFollow>("Main Camera");
    soldier = engine::GameObject::Create("Soldier")->AddComponent<Soldier>();
    GameManager::Instance()->Player = soldier;
    return follow != nullptr;
  }
  // Where the camera is after the soldier stood at (x, y) for a frame.
  engine::Vec3 FollowFrom(float x, float y = 0.0f) {
    soldier->transform()->SetPosition({x, y, 0.0f});
    scene.Step();
    return follow->transform()->position();
  }

  test::CameraScene scene;
  CameraFollow* follow = nullptr;
  Soldier* soldier = nullptr;
};

class CameraFollowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(level.Open()); }

  FollowLevel level;
  CameraFollow* follow() { return level.follow; }
  engine::Vec3 FollowFrom(float x, float y = 0.0f) { return level.FollowFrom(x, y); }
};

TEST(CameraFollowBoundsTest, KeepsTheSoldierInViewInsideTheLevelRectangle) {
  struct Case {
    const char* what;
    void (*setUp)(CameraFollow&);
    engine::Vec2 soldier;
    engine::Vec2 camera;
  };
  auto defaults = [](CameraFollow&) {};
  auto withOffset = [](CameraFollow& f) { f.offset = {2, 9}; };
  const Case cases[] = {
      {"inside the bounds", defaults, {20, 7}, {20, 1}},
      {"past the right bound", defaults, {100, 0}, {kHighestX, 1}},
      {"past the left bound", defaults, {-100, 0}, {kLowestX, 1}},
      {"with an offset", withOffset, {20, 0}, {22, 1}},
      {"above the top bound", [](CameraFollow& f) { f.followY = true; }, {20, 10}, {20, 5 - 3.8f}},
      {"below the bottom bound", [](CameraFollow& f) { f.followY = true; }, {20, -10}, {20, -3 + 3.8f}},
      {"not following x", [](CameraFollow& f) { f.followX = false; }, {20, 0}, {0, 1}},
      {"under manual control", [](CameraFollow& f) { f.manualControl = true; }, {20, 0}, {0, 1}},
      {"a smoothing above 1 snaps", [](CameraFollow& f) { f.smooth = 3; }, {20, 0}, {20, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FollowLevel level;
    ASSERT_TRUE(level.Open());
    c.setUp(*level.follow);
    const engine::Vec3 at = level.FollowFrom(c.soldier.x, c.soldier.y);
    EXPECT_NEAR(at.x, c.camera.x, 1e-4f);
    EXPECT_NEAR(at.y, c.camera.y, 1e-4f);
    EXPECT_EQ(at.z, -10.0f);
  }
}

TEST_F(CameraFollowTest, SmoothingCoversThatFractionOfTheRemainingDistanceEachFrame) {
  follow()->smooth = 0.5f;
  EXPECT_FLOAT_EQ(FollowFrom(20).x, 10.0f);
  EXPECT_FLOAT_EQ(FollowFrom(20).x, 15.0f);
  EXPECT_FLOAT_EQ(FollowFrom(20).x, 17.5f);
}

TEST_F(CameraFollowTest, AWaveNarrowsTheHorizontalRangeUntilTheDefaultsAreRestored) {
  EXPECT_EQ(CameraFollow::Instance(), follow());
  follow()->followY = true;
  follow()->TempLimitCamera(10, 40);
  EXPECT_NEAR(FollowFrom(100).x, 40 - kHalfWidth, 1e-4f);
  EXPECT_NEAR(FollowFrom(0).x, 10 + kHalfWidth, 1e-4f);
  EXPECT_NEAR(FollowFrom(25).x, 25, 1e-4f);
  EXPECT_NEAR(FollowFrom(25, 10).y, 5 - 3.8f, 1e-4f) << "the vertical bounds stay";

  // A stretch narrower than the view is shown in the middle, wherever the soldier is.
  follow()->TempLimitCamera(10, 12);
  EXPECT_NEAR(FollowFrom(100).x, 11, 1e-4f);
  EXPECT_NEAR(FollowFrom(-100).x, 11, 1e-4f);

  follow()->SetDefaultLimit();
  EXPECT_NEAR(FollowFrom(100).x, kHighestX, 1e-4f);
  EXPECT_EQ(follow()->_min, (engine::Vec2{-5, -3}));
  EXPECT_EQ(follow()->_max, (engine::Vec2{50, 5}));
}

TEST_F(CameraFollowTest, StaysWhereItIsWhileThereIsNoSoldier) {
  GameManager::Instance()->Player = nullptr;
  EXPECT_EQ(FollowFrom(20).x, 0.0f);
  GameManager::Instance()->Player = level.soldier;
  EXPECT_NEAR(FollowFrom(20).x, 20, 1e-4f);
  engine::Destroy(level.soldier->gameObject());
  level.scene.Step(2);
  EXPECT_NEAR(follow()->transform()->position().x, 20, 1e-4f);
}

}  // namespace
}  // namespace evacgame
