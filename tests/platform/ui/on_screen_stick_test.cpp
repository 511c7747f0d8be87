/*
 * Drags a pointer over an on-screen stick and checks the axes it feeds into InputSystem, the knob
 * it moves and the place where it stands. The first test covers the arithmetic from pixels to axis
 * values; the second covers a stick that an OnScreenStickArea moves to the finger. Both lay the
 * scene out with one Step before touching it, since the stick's centre is read from its rectangle,
 * and both end with a lift that must bring everything back to rest.
 */
#include "platform/ui/on_screen_stick.h"

#include <gtest/gtest.h>

#include "platform/ui/on_screen_stick_area.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

TEST(OnScreenStickTest, TheOffsetFromTheCentreDrivesTheAxesBeyondTheDeadZoneAndReleasesToZero) {
  struct Case {
    int width;
    int height;
    Vec2 offset;  // pointer from the stick's centre, screen pixels (y down)
    float horizontal;
    float vertical;
    Vec2 knob;  // canvas units
  };
  // Range 100 units, dead zone 0.2: beyond it the axes rise linearly from 0 to 1 at the rim.
  const Case cases[] = {
      {1280, 720, {0, 0}, 0, 0, {0, 0}},
      {1280, 720, {15, 0}, 0, 0, {15, 0}},
      {1280, 720, {100, 0}, 1, 0, {100, 0}},
      {1280, 720, {300, 0}, 1, 0, {100, 0}},
      {1280, 720, {0, -60}, 0, 0.5f, {0, -60}},
      {1280, 720, {60, 80}, 0.6f, -0.8f, {60, 80}},
      {1280, 720, {30, 40}, 0.225f, -0.3f, {30, 40}},
      {2400, 1080, {93.75f, 0}, 0.375f, 0, {50, 0}},  // 1.875 pixels per unit
  };
  for (const Case& c : cases) {
    test::UiTestScene scene(c.width, c.height);
    // Bottom-left corner of the screen, centred 200 units in from both edges.
    GameObject* base =
        scene.MakeRect("Stick", scene.MakeCanvas("Canvas"), {{0, 1}, {0, 1}, {0.5f, 0.5f}, {200, -200}, {200, 200}});
    auto* stick = base->AddComponent<OnScreenStick>();
    stick->deadZone = 0.2f;
    auto* knob = scene.MakeRect("Knob", base, test::RectLayout{})->GetComponent<UiRect>();
    stick->knob = knob;
    // The rectangle read below is only worked out by a frame's layout.
    scene.Step();
    const Rect& r = base->GetComponent<UiRect>()->rect();
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    std::string what = std::to_string(c.offset.x) + "," + std::to_string(c.offset.y) + " at " + std::to_string(c.width);

    scene.input->PointerDown(centre, 3);  // pressed at the centre, then dragged
    scene.Step();
    // The offset is in screen pixels while the range is in canvas units: on the wide screen 93.75
    // / 1.875 = 50 units, hence (0.5 - 0.2) / 0.8 = 0.375. An offset of 300 leaves the knob on the
    // rim at 100.
    scene.input->PointerMove(centre + c.offset, 3);
    scene.Step();
    EXPECT_NEAR(scene.input->GetAxis("Horizontal"), c.horizontal, 1e-5f) << what;
    EXPECT_NEAR(scene.input->GetAxis("Vertical"), c.vertical, 1e-5f) << what;
    EXPECT_NEAR(knob->anchoredPosition.x, c.knob.x, 1e-4f) << what;
    EXPECT_NEAR(knob->anchoredPosition.y, c.knob.y, 1e-4f) << what;

    scene.input->PointerUp(centre + c.offset, 3);
    scene.Step();
    EXPECT_EQ(scene.input->GetAxis("Horizontal"), 0.0f) << what;
    EXPECT_EQ(scene.input->GetAxis("Vertical"), 0.0f) << what;
    EXPECT_EQ(knob->anchoredPosition, Vec2{}) << what;
  }
}

TEST(OnScreenStickTest, AFloatingStickComesToATouchInItsAreaAndGoesBackOnTheLift) {
  struct Case {
    const char* what;
    bool floating;
    Vec2 touch;   // then dragged 100 pixels right, the stick's full range
    Vec2 centre;  // of the stick while held
    float horizontal;
  };
  // 200 units in from the left and bottom edges of the 1280x720 screen: (200, 720 - 200).
  const Vec2 rest{200, 520};
  const Case cases[] = {
      {"floating, pressed in the area", true, {400, 300}, {400, 300}, 1},
      {"floating, pressed on the stick off its centre", true, {230, 520}, {230, 520}, 1},
      {"floating, pressed in the other half", true, {900, 300}, rest, 0},
      {"floating, pressed on the bar above the area", true, {400, 50}, rest, 0},
      {"fixed, pressed in the area", false, {400, 300}, rest, 0},
      {"fixed, pressed on the stick off its centre", false, {230, 520}, rest, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiTestScene scene;
    GameObject* canvas = scene.MakeCanvas("Canvas");
    // The left half of the screen under a bar 100 units high, beneath the stick.
    GameObject* area = scene.MakeRect("Area", canvas, {{0, 0}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, -100}});
    // Made after the area, so it lies on top and a press on the stick reaches the stick itself
    // rather than the area.
    GameObject* base = scene.MakeRect("Stick", canvas, {{0, 1}, {0, 1}, {0.5f, 0.5f}, {200, -200}, {200, 200}});
    auto* stick = base->AddComponent<OnScreenStick>();
    stick->floating = c.floating;
    area->AddComponent<OnScreenStickArea>()->stick = stick;
    // Reads the rectangle afresh on each call, so it gives the place from the latest layout.
    const auto centre = [base] {
      const Rect& r = base->GetComponent<UiRect>()->rect();
      return Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    scene.Step();
    ASSERT_EQ(centre(), rest);

    scene.input->PointerDown(c.touch, 1);
    scene.Step();
    // A floating stick is already centred on the touch, so these 100 pixels are its whole range.
    // The fixed one pressed at x = 230 ends 130 from its centre, which is held to 1.
    scene.input->PointerMove(c.touch + Vec2{100, 0}, 1);
    scene.Step();
    EXPECT_EQ(centre(), c.centre);
    EXPECT_NEAR(scene.input->GetAxis("Horizontal"), c.horizontal, 1e-5f);

    scene.input->PointerUp(c.touch + Vec2{100, 0}, 1);
    scene.Step();
    EXPECT_EQ(centre(), rest);
    EXPECT_EQ(scene.input->GetAxis("Horizontal"), 0.0f);
  }
}

}  // namespace
}  // namespace engine
