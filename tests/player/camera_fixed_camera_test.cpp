#include "player/fixed_camera.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_mode.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "player/camera_scene.h"

namespace evacgame {
namespace {

TEST(FixedCameraTest, TheVisibleWidthIsTheDesignWidthOnEveryScreenShape) {
  // 1280x720 at size 3.8 shows 3.8 x 16/9 either side of the centre.
  const float designHalfWidth = 3.8f * 16.0f / 9.0f;
  struct Case {
    int width, height;
    const char* scene;
    engine::Vec2 resolution;  // the settings object's, where the scene has one
    bool resized;
    float size;  // the camera's orthographic size afterwards
    bool error;
  };
  const Case cases[] = {
      {1280, 720, "Fixed", {1280, 720}, true, 3.8f, false},
      {2400, 1080, "Fixed", {1280, 720}, true, designHalfWidth * 1080.0f / 2400.0f, false},
      {2400, 1080, "FixedAlone", {}, false, 5.0f, false},  // opened without the settings object: as authored
      {2400, 1080, "Fixed", {1280, 0}, false, 5.0f, true},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.scene;
    SCOPED_TRACE(what);
    engine::LogCapture log;
    test::CameraScene scene(c.width, c.height);
    ASSERT_TRUE(scene.Start(c.scene));
    if (GameMode* mode = GameMode::Instance()) mode->resolution = c.resolution;
    scene.Step();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
    if (c.resized) {
      EXPECT_NEAR(camera->orthographicSize * camera->aspect(), designHalfWidth, 1e-4f);
      EXPECT_NEAR(scene.Get<FixedCamera>("Main Camera")->fixedWidth, designHalfWidth, 1e-4f);
    }
    EXPECT_EQ(log.Contains("FixedCamera"), c.error);
  }
}

}  // namespace
}  // namespace evacgame
