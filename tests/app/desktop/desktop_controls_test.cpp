/*
 * Feeds made-up SDL events for keys, pad buttons and the stick to the desktop controls and reads
 * the outcome from the input system, as a game would. Feed hands over a batch of events and then
 * begins an input frame, so the presses and releases of that batch show as this frame's until the
 * next Feed. The tests share no state, but within one test whatever is not released stays held.
 */
#include "app/desktop/desktop_controls.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/engine.h"
#include "platform/input/input_system.h"

namespace evacapp {
namespace {

using engine::KeyCode;

// The zeroed rest matters: a repeat count of 0 marks a first press and not the keyboard's
// auto-repeat.
SDL_Event Key(SDL_Scancode code, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = code;
  return event;
}

SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

// The value is SDL's raw one, from -32768 to 32767, and SDL's vertical axis grows downwards.
SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = value;
  return event;
}

class ControlsTest : public ::testing::Test {
 protected:
  void Feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) controls.Handle(event, input, 1.0f, 1280, 720);
    // Has to come after the events: the checks that follow a Feed expect the new presses to belong
    // to the frame that is now current.
    input.BeginFrame();
  }

  engine::Engine engine;
  engine::InputSystem input;
  DesktopControls controls;
};

TEST_F(ControlsTest, KeysHoldTheirButtonsAndMoveTheAxes) {
  struct Case {
    SDL_Scancode code;
    KeyCode key;
    const char* button;  // nullptr: the key holds no button
  };
  const Case cases[] = {
      {SDL_SCANCODE_J, KeyCode::J, "Shoot"},           {SDL_SCANCODE_SPACE, KeyCode::Space, "Shoot"},
      {SDL_SCANCODE_K, KeyCode::K, "Melee"},           {SDL_SCANCODE_G, KeyCode::G, nullptr},
      {SDL_SCANCODE_R, KeyCode::R, nullptr},           {SDL_SCANCODE_Q, KeyCode::Q, nullptr},
      {SDL_SCANCODE_ESCAPE, KeyCode::Escape, nullptr},
  };
  for (const Case& c : cases) {
    Feed({Key(c.code, true)});
    EXPECT_TRUE(input.GetKeyDown(c.key)) << engine::KeyName(c.key);
    if (c.button) {
      EXPECT_TRUE(input.GetButtonDown(c.button)) << engine::KeyName(c.key);
    }
    // Let go before the next case, because J and Space share a button: with J still down, Space
    // would find "Shoot" already held and there would be no new press to see.
    Feed({Key(c.code, false)});
    EXPECT_FALSE(input.GetKey(c.key));
    if (c.button) {
      EXPECT_TRUE(input.GetButtonUp(c.button));
    }
  }
  Feed({Key(SDL_SCANCODE_D, true), Key(SDL_SCANCODE_UP, true)});
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
}

TEST_F(ControlsTest, AButtonHeldByTwoKeysIsLetGoByTheLast) {
  Feed({Key(SDL_SCANCODE_J, true), Key(SDL_SCANCODE_SPACE, true)});
  Feed({Key(SDL_SCANCODE_J, false)});
  EXPECT_TRUE(input.GetButton("Shoot"));
  // The pad's A takes hold before Space lets go, so "Shoot" passes from one holder to the next
  // without a gap.
  Feed({PadButton(SDL_CONTROLLER_BUTTON_A, true), Key(SDL_SCANCODE_SPACE, false)});
  EXPECT_TRUE(input.GetButton("Shoot"));
  // The keyboard's J went up two batches ago; it is the pad's A that holds this key now.
  EXPECT_TRUE(input.GetKey(KeyCode::J));
  Feed({PadButton(SDL_CONTROLLER_BUTTON_A, false)});
  EXPECT_FALSE(input.GetButton("Shoot"));
}

TEST_F(ControlsTest, PadButtonsStandInForKeysAndTheStickMoves) {
  // Walks the controls' own table, so a binding added there is checked here without a change.
  for (const PadBinding& binding : DesktopControls::PadBindings()) {
    Feed({PadButton(binding.button, true)});
    EXPECT_TRUE(input.GetKeyDown(binding.key)) << engine::KeyName(binding.key);
    Feed({PadButton(binding.button, false)});
  }
  for (auto [button, name] :
       {std::pair{SDL_CONTROLLER_BUTTON_A, "Submit"}, std::pair{SDL_CONTROLLER_BUTTON_B, "Cancel"}}) {
    Feed({PadButton(button, true)});
    EXPECT_TRUE(input.GetButtonDown(name)) << name;  // the menus' confirm and back
    Feed({PadButton(button, false)});
    EXPECT_FALSE(input.GetButton(name)) << name;
  }
  Feed({Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), Stick(SDL_CONTROLLER_AXIS_LEFTY, -32767)});
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);  // stick up is the game's up
  // 3000 of 32767 is about 0.09 of the full way. Without a dead zone the axis would read that and
  // not 0.
  Feed({Stick(SDL_CONTROLLER_AXIS_LEFTX, 3000)});
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // inside the dead zone
}

}  // namespace
}  // namespace evacapp
