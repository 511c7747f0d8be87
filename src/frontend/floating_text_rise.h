#pragma once
// FloatingTextRise: the life of one floating text, part of its template. Each time the
// text is switched on its label starts where the template put it and rises riseDistance
// over lifeTime seconds of game time; the last fadeTime seconds fade the group out, and
// then the text switches itself off, which hands it back to the object pool. A paused
// game holds the text where it is.
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"

namespace evacgame {

class FloatingTextRise : public engine::Behaviour {
 public:
  engine::Ref<engine::UiRect> label;       ///< the rectangle that rises; content
  engine::Ref<engine::CanvasGroup> group;  ///< what fades; content
  float riseDistance = 60.0f;              ///< canvas units
  float lifeTime = 1.0f;                   ///< seconds from switched on to switched off
  float fadeTime = 0.4f;                   ///< the last seconds of lifeTime, fading out

  void Awake() override;
  void OnEnable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine FadeAndSwitchOff();

  engine::Vec2 startPosition;  ///< the label's anchored position as authored
  float startAlpha = 1.0f;     ///< the group's alpha as authored
};

}  // namespace evacgame
