/*
 * Moves the main camera to two places, steps a frame after each, and compares every rider with the
 * position its choice of axes predicts.
 */
#include "player/follow_camera.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "player/camera_scene.h"

namespace evacgame {
namespace {

TEST(FollowCameraTest, RidersTakeTheCameraPositionOnTheirChosenAxesAtDepthZero) {
  test::CameraScene scene;
  ASSERT_TRUE(scene.Start("Riders"));
  // Every rider starts at (1, 2, 5).
  struct Case {
    const char* rider;
    bool followsX, followsY;
  };
  const Case cases[] = {{"Along", true, false}, {"Up", false, true}, {"Both", true, true}, {"Neither", false, false}};
  for (const engine::Vec3 eye : {engine::Vec3{7, 3, -10}, engine::Vec3{-2, 4, -10}}) {
    engine::Camera::main()->transform()->SetPosition(eye);
    scene.Step();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.rider);
      // An axis that is not followed keeps its starting value, but z goes from 5 to 0 even for
      // "Neither". With the eye at (7, 3, -10), "Along" ends at (7, 2, 0).
      const engine::Vec3 expected{c.followsX ? eye.x : 1.0f, c.followsY ? eye.y : 2.0f, 0.0f};
      EXPECT_EQ(scene.Find(c.rider)->transform()->position(), expected);
    }
  }
}

}  // namespace
}  // namespace evacgame
