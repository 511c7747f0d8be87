#pragma once
// AutoDestroy: ends its object a while after each switch-on — switched off (a pooled effect
// going back to the pool) when onlyDisactive, else destroyed. The wait starts a frame late,
// so whoever just took the object from the pool can still set its time with Init. Switching
// the object off stops the wait with it.
#include "platform/object/behaviour.h"
#include "platform/routine/routine.h"

namespace evacgame {

class AutoDestroy : public engine::Behaviour {
 public:
  bool onlyDisactive = false;
  float destroyAfterTime = 3.0f;  ///< seconds of game time, after the first frame

  void Init(float delay);

  void OnEnable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine EndLater();
};

}  // namespace evacgame
