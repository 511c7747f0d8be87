/*
 * Checks a camera's conversions between world, screen and viewport points, and the rule that picks
 * the main camera. The conversion test walks a table of hand-computed points, building a new world
 * for each, and runs each point both ways so that a pair of matching errors cannot cancel out. The
 * main camera test changes one condition at a time on three cameras in a single world, so each
 * step depends on the state the previous one left.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/render_test_world.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(CameraTest, ConversionsPlaceKnownPointsAndRoundTripAtTwoScreenShapes) {
  struct Case {
    int width, height;
    float size;
    Vec3 eye;
    Vec3 world;   // a point of the world ...
    Vec3 screen;  // ... and where it shows, in pixels from the top left
  };
  // The size is half the visible height in world units. At 720 pixels and size 5 a unit is 72
  // pixels, so a point 5 below the eye lands at 360 + 5 * 72 = 720. At 800 pixels and size 4 a
  // unit is 100 pixels, so (1.5, -2) shows at (300 + 150, 400 + 200). The screen's z is the
  // distance from the eye, 3 - (-10) = 13 in the third case.
  const Case cases[] = {
      {1280, 720, 5.0f, {2, 1, -10}, {2, 1, 0}, {640, 360, 10}},                    // centre
      {1280, 720, 5.0f, {2, 1, -10}, {2 + 5 * 16.0f / 9.0f, 6, 0}, {1280, 0, 10}},  // top right
      {1280, 720, 5.0f, {2, 1, -10}, {2, -4, 3}, {640, 720, 13}},                   // bottom edge
      {600, 800, 4.0f, {0, 0, 0}, {-3, 4, 0}, {0, 0, 0}},                           // portrait, top left
      {600, 800, 4.0f, {0, 0, 0}, {1.5f, -2, 0}, {450, 600, 0}},
  };
  for (const Case& c : cases) {
    test::RenderTestWorld world(c.width, c.height);
    Camera* camera = world.AddCamera(c.eye, c.size);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(c.width) / static_cast<float>(c.height)) << what;

    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f, what);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f, what);
    const Vec3 viewport = camera->WorldToViewportPoint(c.world);
    // Viewport coordinates run from 0 to 1 with y going up, while screen y goes down, hence the
    // flip. Depth passes through unchanged.
    ExpectNear(viewport, {c.screen.x / c.width, 1.0f - c.screen.y / c.height, c.screen.z}, 1e-5f, what);
    ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-4f, what);
    ExpectNear(camera->ViewportToScreenPoint(viewport), c.screen, 1e-3f, what);
    ExpectNear(camera->ScreenToViewportPoint(c.screen), viewport, 1e-5f, what);

    // The draw list shows the point where the screen conversion says it is.
    const Vec2 drawn = camera->view().ToDrawList(c.world.xy());
    EXPECT_NEAR(drawn.x, c.screen.x, 1e-3f) << what;
    EXPECT_NEAR(drawn.y, c.screen.y, 1e-3f) << what;
  }
}

TEST(CameraTest, MainIsTheEarliestMadeEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  test::RenderTestWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = world.AddCamera({}, 5);
  Camera* untagged = world.AddCamera({}, 5, "Untagged");
  Camera* second = world.AddCamera({}, 5);
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // The camera component itself stays enabled here; its inactive object is enough to rule it out.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  untagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), untagged);

  // Creation order decides, not the order cameras were switched on.
  second->gameObject()->SetActive(true);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  Destroy(first->gameObject());
  world.Frame();
  // The untagged camera was made before the second one, so it is next in line even though it got
  // its tag later.
  EXPECT_EQ(Camera::main(), untagged);
}

}  // namespace
}  // namespace engine
