/*
 * Passes the wave's start delay and its list of groups to the visitor.
 */
#include "objectives/enemy_wave.h"

#include "platform/content/field_visitor.h"

namespace evacgame {

void EnemyWave::Fields(engine::FieldVisitor& v) {
  v("wait", wait);
  v("enemySpawns", enemySpawns);
}

}  // namespace evacgame
