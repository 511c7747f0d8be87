#pragma once
// WaveTrigger: an area of the level that begins its wave when play begins (beginOnStart)
// or when the soldier walks into it, may lock the camera to a stretch of the level around
// it while the wave is fought, and then removes itself, so it begins its wave once.
#include <cstdint>

#include "core/i_listener.h"
#include "objectives/enemy_wave.h"
#include "platform/object/behaviour.h"

namespace evacgame {

/// Kept with the level content; nothing in the game acts on it.
enum class CALL_HELICOPTER : int32_t { No = 0, OnStart = 1, OnEnd = 2 };

class WaveTrigger : public engine::Behaviour, public IListener {
 public:
  bool beginOnStart = false;
  CALL_HELICOPTER callHelicopter = CALL_HELICOPTER::No;
  EnemyWave enemyWave;
  /// Lock the camera from limitLeft left of the trigger to limitRight right of it.
  bool useLimitOption = false;
  float limitLeft = 8.0f;
  float limitRight = 4.0f;

  void IPlay() override;
  /// Reacts to the soldier only, in every game state.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void Begin();

  /// Set by the first beginning: play starting and a contact in the same frame, or two of
  /// the soldier's colliders, must not begin the wave twice before the removal.
  bool begun = false;
};

}  // namespace evacgame
