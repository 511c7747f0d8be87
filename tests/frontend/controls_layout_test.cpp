// The on-screen controls laid out by the player's settings: sizes about their corner,
// the left-handed swap with the stick moved clear of the side stack, the fade, and a
// return to the authored layout (settings never pile up on each other).
#include "frontend/controls_layout.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/on_screen_stick.h"
#include "platform/ui/ui_test_scene.h"

namespace evacgame {
namespace {

using engine::Rect;
using engine::Vec2;

class ControlsLayoutTest : public ::testing::Test {
 protected:
  ControlsLayoutTest() {
    engine::GameObject* canvas = scene.MakeCanvas("Canvas");
    stick = Control("Joystick", canvas, {0, 1}, {190, -180}, {250, 250}, 0.85f);
    shoot = Control("ShootButton", canvas, {1, 1}, {-150, -150}, {180, 180}, 1.0f);
    side = Control("NextGunButton", canvas, {1, 1}, {-96, -300}, {130, 130}, 1.0f);
    knob = scene.MakeRect("Knob", stick->gameObject(), {})->AddComponent<engine::Image>();
    stickControl = stick->gameObject()->AddComponent<engine::OnScreenStick>();
    area = scene.MakeRect("StickArea", canvas, {{0, 0}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, -100}})
               ->GetComponent<engine::UiRect>();
    layout = canvas->AddComponent<ControlsLayout>();
    layout->stick = stick;
    layout->stickArea = area;
    layout->buttons = {shoot};
    layout->sideButtons = {side};
    layout->mirrored = {stick, shoot};
    layout->stickInset = 150.0f;
    scene.Step();  // the layout's own start, with the stored (here default) settings
  }

  engine::UiRect* Control(const char* name, engine::GameObject* canvas, Vec2 corner, Vec2 position, Vec2 size,
                          float alpha) {
    engine::GameObject* object = scene.MakeRect(name, canvas, {corner, corner, {0.5f, 0.5f}, position, size});
    object->AddComponent<engine::Image>()->color.a = alpha;
    return object->GetComponent<engine::UiRect>();
  }

  void Placed(ControlsSettings settings) {
    layout->Apply(settings);
    scene.Step();
  }

  static Rect Box(Vec2 centre, float side) { return {centre.x - side / 2, centre.y - side / 2, side, side}; }
  static float Alpha(engine::UiRect* control) { return control->gameObject()->GetComponent<engine::Image>()->color.a; }

  engine::test::UiTestScene scene;
  engine::UiRect* stick = nullptr;
  engine::UiRect* shoot = nullptr;
  engine::UiRect* side = nullptr;
  engine::Image* knob = nullptr;
  engine::OnScreenStick* stickControl = nullptr;
  engine::UiRect* area = nullptr;
  ControlsLayout* layout = nullptr;
};

TEST_F(ControlsLayoutTest, SizesOpacityAndALeftHandComeFromTheAuthoredLayout) {
  Placed({120, 80, 50, true});
  // The stick: 1.2 times as big and as far from its corner, now the bottom-right one, and
  // 150 further in; the thumb button 0.8 times, in the bottom-left corner.
  EXPECT_EQ(stick->rect(), Box({1280 - 228 - 150, 720 - 216}, 300));
  EXPECT_EQ(shoot->rect(), Box({120, 720 - 120}, 144));
  EXPECT_EQ(side->rect(), Box({1280 - 96, 720 - 300}, 130));  // the side stack stays
  EXPECT_FLOAT_EQ(Alpha(stick), 0.425f);
  EXPECT_FLOAT_EQ(knob->color.a, 0.5f);
  EXPECT_FLOAT_EQ(Alpha(side), 0.5f);

  Placed({});
  EXPECT_EQ(stick->rect(), Box({190, 720 - 180}, 250));
  EXPECT_EQ(shoot->rect(), Box({1280 - 150, 720 - 150}, 180));
  EXPECT_FLOAT_EQ(Alpha(stick), 0.85f);
  EXPECT_FLOAT_EQ(knob->color.a, 1.0f);
}

TEST_F(ControlsLayoutTest, TheStickFloatsByTheSettingAndItsAreaTakesTheStickSideOfTheScreen) {
  EXPECT_FALSE(stickControl->floating);
  ControlsSettings floating;
  floating.floatingStick = true;
  floating.stickSize = 120;  // the area keeps its size
  Placed(floating);
  EXPECT_TRUE(stickControl->floating);
  EXPECT_EQ(area->rect(), (Rect{0, 100, 640, 620}));

  floating.leftHanded = true;
  Placed(floating);
  EXPECT_EQ(area->rect(), (Rect{640, 100, 640, 620}));
  Placed({});
  EXPECT_FALSE(stickControl->floating);
  EXPECT_EQ(area->rect(), (Rect{0, 100, 640, 620}));
}

}  // namespace
}  // namespace evacgame
