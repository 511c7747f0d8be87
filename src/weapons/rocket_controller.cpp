#include "weapons/rocket_controller.h"

#include <vector>

#include "enemies/enemy.h"
#include "frontend/sound_manager.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace evacgame {

void RocketController::TriggerFire() {
  SoundManager::PlaySfx(soundExplosion);
  if (explosionFX) {
    engine::Content::Current().Instantiate(*explosionFX.get(), transform()->position(), engine::Quaternion::Identity());
  }
  // The list is taken before any blow lands: a dying enemy drops coins and items, which
  // adds objects to the scene while it is walked.
  std::vector<engine::Ref<Enemy>> struck;
  for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) struck.emplace_back(enemy);
  for (const engine::Ref<Enemy>& enemy : struck) {
    if (Enemy* target = enemy.Get()) target->TakeDamage(damage, {0.0f, -1.0f}, {0.0f, 0.0f}, gameObject());
  }
  engine::Destroy(gameObject());
}

void RocketController::Fields(engine::FieldVisitor& v) {
  v("soundExplosion", soundExplosion);
  v("explosionFX", explosionFX);
  v("damage", damage);
}

}  // namespace evacgame
