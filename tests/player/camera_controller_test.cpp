#include "player/camera_controller.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "player/camera_scene.h"

namespace evacgame {
namespace {

// The Drag scene: the camera at (5, 1, -10) with orthographic size 3.8 on a 1280x720
// screen, its view held inside [-6, 20].
constexpr float kHalfWidth = 3.8f * 16.0f / 9.0f;
constexpr float kLowestX = -6.0f + kHalfWidth;
constexpr float kHighestX = 20.0f - kHalfWidth;

// The Drag scene, working and played, with a pointer to drag it by.
struct DragLevel {
  bool Open() {
    if (!scene.Start("Drag")) return false;
    controller = scene.Get<CameraController>("Main Camera");
    scene.Step(2);  // it starts working a frame after it started
    GameManager::Instance()->State = GameState::Playing;
    return controller != nullptr;
  }
  engine::Vec3 Camera() const { return controller->transform()->position(); }
  // Long enough for the easing to arrive.
  void Settle() { scene.Step(600); }
  void Press(float x) {
    scene.input().PointerDown({x, 300});
    scene.Step();
  }
  void MoveTo(float x) {
    scene.input().PointerMove({x, 300});
    scene.Step();
  }
  void Release() {
    scene.input().PointerUp(scene.input().mousePosition());
    scene.Step();
  }

  test::CameraScene scene;
  CameraController* controller = nullptr;
};

class CameraControllerTest : public ::testing::Test, protected DragLevel {
 protected:
  void SetUp() override { ASSERT_TRUE(Open()); }
};

TEST(CameraControllerDragTest, DraggingMovesTheViewTheOtherWayInsideItsLimits) {
  struct Case {
    const char* what;
    GameState state;
    float distanceScale;
    float from, to;  // pointer x, pixels
    float cameraX;
  };
  const Case cases[] = {
      {"dragging left", GameState::Playing, 1, 640, 440, 7},
      {"dragging right", GameState::Playing, 1, 640, 840, 3},
      {"far right, scaled", GameState::Playing, 5, 640, 0, kHighestX},
      {"far left, scaled", GameState::Playing, 5, 0, 1280, kLowestX},
      {"while paused", GameState::Pause, 1, 640, 440, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragLevel level;
    ASSERT_TRUE(level.Open());
    GameManager::Instance()->State = c.state;
    level.controller->distanceScale = c.distanceScale;
    level.Press(c.from);
    level.MoveTo(c.to);
    level.Settle();
    EXPECT_NEAR(level.Camera().x, c.cameraX, 1e-4f);
    EXPECT_EQ(level.Camera().y, 1.0f);
    EXPECT_NEAR(level.Camera().z, -10.0f, 1e-6f) << "the camera keeps its depth";

    // After the release the pointer moves the view no more.
    level.Release();
    level.MoveTo(c.to + 300);
    level.Settle();
    EXPECT_NEAR(level.Camera().x, c.cameraX, 1e-4f);
  }
}

TEST_F(CameraControllerTest, TheCameraEasesAFixedFractionOfTheWayEachFrame) {
  Press(640);
  MoveTo(440);  // the target is now 2 units to the right
  scene.Step();
  EXPECT_NEAR(Camera().x, 5 + 2 * (2 * 0.02f), 1e-5f);
  scene.Step();
  EXPECT_NEAR(Camera().x, 5 + 2 * (1 - 0.96f * 0.96f), 1e-5f);
}

TEST_F(CameraControllerTest, ASecondDragStartsWhereTheCameraIsAndATapLeavesNoDragBehind) {
  Press(640);
  MoveTo(440);
  Settle();
  Release();
  ASSERT_NEAR(Camera().x, 7, 1e-4f);

  // A tap shorter than a frame: pressed and released before the frame reads them.
  scene.input().PointerDown({1000, 300});
  scene.input().PointerUp({1000, 300});
  scene.Step();
  Press(100);
  Settle();
  EXPECT_NEAR(Camera().x, 7, 1e-4f) << "the new press begins a drag of its own";
  MoveTo(300);
  Settle();
  EXPECT_NEAR(Camera().x, 5, 1e-4f);
}

TEST(CameraControllerStartTest, ACameraPlacedOutsideItsLimitsEasesInsideOnceItWorks) {
  test::CameraScene scene;
  ASSERT_TRUE(scene.Start("Drag"));
  auto* controller = scene.Get<CameraController>("Main Camera");
  controller->transform()->SetPosition({-20, 1, -10});
  scene.Step(600);
  EXPECT_NEAR(controller->transform()->position().x, kLowestX, 1e-4f);
}

}  // namespace
}  // namespace evacgame
