/*
 * Translates one frame's hands into engine input. Apply is called once before each engine step: it
 * first lifts the keys pressed by the previous call, then sets axes, fire button, keys and tap, so
 * a key stays down for one step.
 */
#include "app/autoplay/autopilot_input.h"

#include "platform/input/input_system.h"

namespace evacapp {
namespace {

constexpr int kTapEvery = 8;  // frames from one press of the fire button to the next
constexpr const char* kFire = "Shoot";

}  // namespace

void AutopilotInput::Apply(const Autopilot::Hands& hands, bool automatic) {
  LetGoOfKeys();
  input_.SetVirtualAxis("Horizontal", hands.stickX);
  input_.SetVirtualAxis("Vertical", hands.stickY);
  // Counts frames of unbroken fire. A gun that is not automatic gets the button on frames 1, 9, 17
  // and so on, and it is up in between; a pause restarts the count, so new fire begins with a
  // press at once.
  fireFrames_ = hands.fire ? fireFrames_ + 1 : 0;
  input_.SetVirtualButton(kFire, hands.fire && (automatic || fireFrames_ % kTapEvery == 1));
  auto press = [this](bool wanted, engine::KeyCode key) {
    if (!wanted) return;
    input_.SetKey(key, true);
    keysDown_ = true;
  };
  press(hands.grenade, engine::KeyCode::G);
  press(hands.rocket, engine::KeyCode::H);
  press(hands.nextGun, engine::KeyCode::Q);
  if (hands.tap) {
    input_.PointerDown(*hands.tap);
    input_.PointerUp(*hands.tap);
  }
}

void AutopilotInput::LetGoOfKeys() {
  if (!keysDown_) return;
  for (engine::KeyCode key : {engine::KeyCode::G, engine::KeyCode::H, engine::KeyCode::Q}) input_.SetKey(key, false);
  keysDown_ = false;
}

void AutopilotInput::Release() {
  LetGoOfKeys();
  Apply({}, false);
}

}  // namespace evacapp
