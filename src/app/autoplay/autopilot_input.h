#pragma once
// AutopilotInput: the autopilot's thumbs on the engine's input, the same way an input
// script plays: the virtual stick axes, the fire button, the HUD's keys (G grenade, H
// rocket strike, Q next gun) pressed for one frame and let go the next, and taps at screen
// points. Fire holds the button for an automatic gun and taps it for the others, as fast
// as a thumb does.
#include "app/autoplay/autopilot.h"

namespace engine {
class InputSystem;
}  // namespace engine

namespace evacapp {

class AutopilotInput {
 public:
  explicit AutopilotInput(engine::InputSystem& input) : input_(input) {}

  /// Sets the input for the next frame; automatic: the gun in hand fires while held.
  void Apply(const Autopilot::Hands& hands, bool automatic);
  /// Lets go of everything (between levels).
  void Release();

 private:
  void LetGoOfKeys();

  engine::InputSystem& input_;
  int fireFrames_ = 0;
  bool keysDown_ = false;
};

}  // namespace evacapp
