#pragma once
// AutoDisableParticleSystemHelper: ends a particle effect once every emitter on its object
// and under it has finished — switched off (back to the pool) when OnlyDeactivate, else
// destroyed. It looks every half second of game time from each switch-on.
#include "platform/object/behaviour.h"
#include "platform/routine/routine.h"

namespace evacgame {

class AutoDisableParticleSystemHelper : public engine::Behaviour {
 public:
  bool OnlyDeactivate = true;

  void OnEnable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine EndWhenFinished();
  /// Whether a live emitter still has particles in flight or keeps emitting.
  bool IsAlive() const;
};

}  // namespace evacgame
