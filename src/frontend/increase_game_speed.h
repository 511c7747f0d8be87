#pragma once
// IncreaseGameSpeed: the play display's game-speed button. Pressed at normal speed it raises
// the time scale to timeSpeedUp and blinks blinkingObj; pressed at any other scale it goes
// back to normal speed and leaves blinkingObj shown. The label names the speed. A hint
// (helperObj) points at the button 10 s after the start until it has been used once, which
// is remembered under "IncreaseGameSpeedDontShowAgain".
//
// Victory, game over and leaving the level set the time scale to 1 without telling the
// button, so its label and blinking stay as they were until it is pressed again.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class IncreaseGameSpeed : public engine::Behaviour {
 public:
  static constexpr const char* kDontShowAgainKey = "IncreaseGameSpeedDontShowAgain";

  float timeSpeedUp = 2.0f;
  engine::Ref<engine::GameObject> blinkingObj;
  engine::Ref<engine::Text> speedTxt;
  engine::Ref<engine::GameObject> helperObj;

  /// The button.
  void ChangeSpeed();
  /// Shows the hint unless the button has been used before; due 10 s after the start.
  void ShowHelperIfUnused();

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Blinking();
  void StopBlinking();
  void SetLabel(float speed);

  engine::RoutineHandle blinking;
};

}  // namespace evacgame
