#pragma once
// SpawnItemHelper: an enemy's chance of dropping one item, picked at random from a list,
// when it is hit or when it dies (the enemy calls Spawn as its settings say).
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace evacgame {

class SpawnItemHelper : public engine::Behaviour {
 public:
  bool spawnWhenHit = false;  ///< a drop chance on each hit reaction
  bool spawnWhenDie = true;   ///< a drop chance on death
  float chanceSpawn = 0.5f;   ///< probability of a drop
  std::vector<engine::AssetRef<engine::Template>> Items;
  /// Where items appear; the component's own object when unset at start.
  engine::Ref<engine::Transform> spawnPoint;

  /// Maybe drops one item, a new copy at the spawn point.
  void Spawn();

  void Start() override;
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
