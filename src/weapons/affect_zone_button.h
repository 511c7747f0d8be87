#pragma once
// AffectZoneButton: the HUD button that arms one kind of affect zone. It waits
// delayOnStart seconds after the level starts, then coolDown seconds from each pick, its
// fill image showing the cool-down pass and its label the whole seconds left (empty in the
// last one). Pressed when ready it asks the level's zone manager to show the candidates,
// and stays off until a zone has been picked, when the cool-down starts over. A level with
// no zone manager shows no zone buttons.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/affect_zone_type.h"

namespace evacgame {

class AffectZoneButton : public engine::Behaviour {
 public:
  AffectZoneType affectType = AffectZoneType::Lighting;
  float delayOnStart = 2.0f;
  float coolDown = 3.0f;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> timerTxt;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  /// Starts the cool-down over from coolDown.
  void StartCountingDown();
  /// The button's click, bound to its Button in content.
  void OnClick();
  bool CanUse() const { return canUse; }
  float CoolDownLeft() const { return coolDownCounter; }

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void CountDown();
  void ShowCoolDown();

  float coolDownCounter = 0.0f;
  bool allowWork = true;
  bool allowCounting = false;
  bool canUse = true;
};

}  // namespace evacgame
