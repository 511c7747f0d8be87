#include "player/back_ground_controller_x.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "player/camera_scene.h"

namespace evacgame {
namespace {

using Follow = BackGroundControllerX::Follow;

// The Parallax scene: the camera starts at x = 4; the layers Far, Mid and Near scroll at
// the default rates 0.1, 0.2 and 0.3; Far's texture sits 0.25 up.
struct ParallaxLevel {
  bool Open() {
    if (!scene.Start("Parallax")) return false;
    backdrop = scene.Get<BackGroundControllerX>("Backdrop");
    return backdrop != nullptr;
  }
  engine::Vec2 Offset(const char* layer) const { return scene.Get<engine::SpriteRenderer>(layer)->textureOffset; }
  void ExpectLayers(float far, float mid, float near) const {
    EXPECT_NEAR(Offset("Far").x, far, 1e-5f);
    EXPECT_NEAR(Offset("Mid").x, mid, 1e-5f);
    EXPECT_NEAR(Offset("Near").x, near, 1e-5f);
    EXPECT_EQ(Offset("Far").y, 0.25f);
  }

  test::CameraScene scene;
  BackGroundControllerX* backdrop = nullptr;
};

TEST(BackGroundControllerXTest, LayersScrollByTheCameraTravelAtTheirRatesWrappedToOneTexture) {
  struct Case {
    float travel;
    float far, mid, near;
  };
  const Case cases[] = {
      {3, 0.3f, 0.6f, 0.9f},
      {12, 0.2f, 0.4f, 0.6f},
      {25, 0.5f, 0.0f, 0.5f},
      {-3, -0.3f, -0.6f, -0.9f},  // the remainder keeps the sign of the travel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.travel);
    ParallaxLevel level;
    ASSERT_TRUE(level.Open());
    level.scene.Step();  // it notes where the camera starts
    engine::Camera::main()->transform()->SetPosition({4 + c.travel, 0, -10});
    level.scene.Step(3);  // long enough for a fixed step
    level.ExpectLayers(c.far, c.mid, c.near);
  }
}

TEST(BackGroundControllerXTest, AutoScrollingRunsOnTheClockOfItsTimeBase) {
  struct Case {
    Follow timeBase;
    float scrolled;  // after two frames of 1/60 s at 30 units a second
  };
  // Fixed steps come every 0.02 s of game time and begin after the start: one in two frames.
  const Case cases[] = {{Follow::FixedStep, 30 * 0.02f}, {Follow::EveryFrame, 30 * 2 / 60.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.timeBase));
    ParallaxLevel level;
    ASSERT_TRUE(level.Open());
    level.backdrop->autoScrolling = true;
    level.backdrop->autoScrollingSpeed = 30;
    level.backdrop->timeBase = c.timeBase;
    engine::Camera::main()->transform()->SetPosition({50, 0, -10});  // auto-scrolling ignores the camera
    level.scene.Step(2);
    level.ExpectLayers(c.scrolled * 0.1f, c.scrolled * 0.2f, c.scrolled * 0.3f);
  }
}

}  // namespace
}  // namespace evacgame
