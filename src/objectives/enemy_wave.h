#pragma once
// EnemyWave: a start delay and the groups of enemies spawned one after the other, kept
// with the level content (on the wave trigger that begins it).
#include <vector>

#include "objectives/enemy_spawn.h"

namespace engine {
class FieldVisitor;
}

namespace evacgame {

struct EnemyWave {
  float wait = 3.0f;  ///< seconds from the start of the wave to its first group
  std::vector<EnemySpawn> enemySpawns;

  void Fields(engine::FieldVisitor& v);
};

}  // namespace evacgame
