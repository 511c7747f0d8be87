#pragma once
// EnemySpawn: one group of a wave, as content writes it: where its enemies appear, which
// templates they are copied from, how many, how fast after each other, and how much
// stronger than their templates they are.
#include <vector>

#include "objectives/spawn_pos.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"

namespace engine {
class FieldVisitor;
}

namespace evacgame {

struct EnemySpawn {
  SpawnPos spawnPos = SpawnPos::LeftAndRight;
  float wait = 3.0f;  ///< seconds before the group's first enemy
  /// Each enemy of the group is a copy of one of these, picked at random.
  std::vector<engine::AssetRef<engine::Template>> enemy;
  int numberEnemy = 5;
  float rateMin = 1.0f;  ///< shortest pause after each enemy, seconds
  float rateMax = 2.0f;  ///< longest pause after each enemy, seconds
  /// Extra health as a fraction of the template's (0.5 = +50 %); used when above 0.
  float customHealth = 0.0f;
  /// Extra walking speed as a fraction of the template's; used when above 0.
  float customSpeed = 0.0f;
  /// The extra speed is a random part of the customSpeed bonus rather than all of it.
  bool randomSpeed = true;
  /// Extra attack damage as a fraction; used when above 0.
  float customAttackDmg = 0.0f;

  void Fields(engine::FieldVisitor& v);
};

}  // namespace evacgame
