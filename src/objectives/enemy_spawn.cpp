/*
 * Passes a spawn group's settings to the visitor by name: place, timing, templates, number, and
 * the bonuses to health, speed and damage.
 */
#include "objectives/enemy_spawn.h"

#include "platform/content/field_visitor.h"

namespace evacgame {

void EnemySpawn::Fields(engine::FieldVisitor& v) {
  v("spawnPos", spawnPos);
  v("wait", wait);
  v("enemy", enemy);
  v("numberEnemy", numberEnemy);
  v("rateMin", rateMin);
  v("rateMax", rateMax);
  v("customHealth", customHealth);
  v("customSpeed", customSpeed);
  v("randomSpeed", randomSpeed);
  v("customAttackDmg", customAttackDmg);
}

}  // namespace evacgame
