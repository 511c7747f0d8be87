/*
 * Play starting and the soldier's contact both lead to Begin, which hands the wave to the level's
 * manager, optionally narrows the camera's range and destroys the trigger's object. The begun flag
 * is raised before any of this, so later calls do nothing.
 */
#include "objectives/wave_trigger.h"

#include "core/game_manager.h"
#include "objectives/level_enemy_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "player/camera_follow.h"

namespace evacgame {

void WaveTrigger::IPlay() {
  if (beginOnStart) Begin();
}

void WaveTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  // With no soldier registered, contacts are ignored.
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (soldier && other && other->gameObject() == soldier->gameObject()) Begin();
}

void WaveTrigger::Begin() {
  if (begun) return;
  begun = true;
  if (LevelEnemyManager* manager = LevelEnemyManager::Instance()) {
    manager->BeginWave(enemyWave);
  } else {
    engine::Log::Error("WaveTrigger \"" + name() + "\": the level has no LevelEnemyManager; its wave does not begin");
  }
  if (useLimitOption) {
    if (CameraFollow* camera = CameraFollow::Instance()) {
      // With the default limits a trigger at x = 20 holds the camera between 12 and 24.
      const float x = transform()->position().x;
      camera->TempLimitCamera(x - limitLeft, x + limitRight);
    }
  }
  engine::Destroy(gameObject());
}

void WaveTrigger::Fields(engine::FieldVisitor& v) {
  v("beginOnStart", beginOnStart);
  v("callHelicopter", callHelicopter);
  v("enemyWave", enemyWave);
  v("useLimitOption", useLimitOption);
  v("limitLeft", limitLeft);
  v("limitRight", limitRight);
}

}  // namespace evacgame
