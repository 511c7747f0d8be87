/*
 * Plays two fingers against a stick and a button on one canvas and reads the result through
 * InputSystem's named axes and buttons, as game code would. Pointer 1 stays on the stick
 * throughout while pointer 2 presses, lifts and taps the button, so each check also shows that
 * neither pointer disturbs the other. Pointer events are queued before a Step and their effect is
 * read after it.
 */
#include "platform/ui/on_screen_button.h"

#include <gtest/gtest.h>

#include "platform/ui/on_screen_stick.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

TEST(OnScreenButtonTest, TwoTouchesHoldTheStickAndAButtonAtOnce) {
  test::UiTestScene scene;
  GameObject* canvas = scene.MakeCanvas("Canvas");
  GameObject* stick = scene.MakeRect("Stick", canvas, test::BoxAt({200, 520}, {200, 200}));
  // Without a dead zone the axis is simply offset over range: 50 pixels of 100 give 0.5.
  stick->AddComponent<OnScreenStick>()->deadZone = 0.0f;
  auto* shoot = scene.MakeRect("Shoot", canvas, test::BoxAt({1100, 560}, {120, 120}))->AddComponent<OnScreenButton>();
  shoot->buttonName = "Shoot";
  InputSystem& input = *scene.input;

  input.PointerDown({250, 520}, 1);
  input.PointerDown({1100, 560}, 2);
  scene.Step();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.5f);
  EXPECT_TRUE(input.GetButton("Shoot"));
  EXPECT_TRUE(input.GetButtonDown("Shoot")) << "pressed in the frame the touch began";
  scene.Step();
  EXPECT_TRUE(input.GetButton("Shoot"));
  EXPECT_FALSE(input.GetButtonDown("Shoot")) << "one press, one frame";

  input.PointerUp({1100, 560}, 2);  // the button lifts; the stick is still held
  // Straight up by the full range; screen y runs down, so Vertical becomes +1.
  input.PointerMove({200, 420}, 1);
  scene.Step();
  EXPECT_FALSE(input.GetButton("Shoot"));
  EXPECT_TRUE(input.GetButtonUp("Shoot"));
  scene.Step();
  EXPECT_FALSE(input.GetButtonUp("Shoot"));

  input.PointerDown({1100, 560}, 2);  // a tap within one frame still presses once
  input.PointerUp({1100, 560}, 2);
  scene.Step();
  EXPECT_TRUE(input.GetButtonDown("Shoot"));
  EXPECT_FALSE(input.GetButton("Shoot"));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);

  input.PointerDown({1100, 560}, 2);
  scene.Step();
  EXPECT_TRUE(input.GetButton("Shoot"));
  shoot->gameObject()->SetActive(false);  // hidden while held: it lets go
  stick->SetActive(false);
  // Read with no Step in between: switching the objects off has to release the button and the axis
  // at once.
  EXPECT_FALSE(input.GetButton("Shoot"));
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace engine
