#pragma once
// ControlsLab: the settings page where the player sets up the on-screen controls: stick
// size, button size, opacity, a left-handed layout, a fixed or floating stick, auto-fire
// and, where the device has a motor, vibration (its row is hidden elsewhere). Every change is saved at once; the next
// level is laid out with it (ControlsLayout).
#include "frontend/controls_settings.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace evacgame {

class ControlsLab final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> stickSizeText;
  engine::Ref<engine::Text> buttonSizeText;
  engine::Ref<engine::Text> opacityText;
  engine::Ref<engine::Text> handText;
  engine::Ref<engine::Text> stickModeText;
  engine::Ref<engine::Text> autoFireText;
  engine::Ref<engine::GameObject> vibrationRow;
  engine::Ref<engine::Text> vibrationText;

  void Show(bool open);
  void CycleStickSize();
  void CycleButtonSize();
  void CycleOpacity();
  void ToggleLeftHanded();
  void ToggleFloatingStick();
  void ToggleAutoFire();
  void ToggleVibration();
  void Fields(engine::FieldVisitor& v) override;

 private:
  void Refresh();
  void Changed();  // saves, then shows

  ControlsSettings settings_;
};

}  // namespace evacgame
