#include "enemies/spawn_item_helper.h"

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/time/random.h"

namespace evacgame {

void SpawnItemHelper::Start() {
  if (!spawnPoint) spawnPoint = transform();
}

void SpawnItemHelper::Spawn() {
  if (Items.empty() || engine::Random::value() >= chanceSpawn) return;
  const auto& item = engine::Random::Pick(Items);
  // The point may be gone (or the enemy may die before its first frame): drop at the enemy.
  const engine::Transform* point = spawnPoint ? spawnPoint.Get() : transform();
  if (item) engine::Instantiate(item.get(), point->position());
}

void SpawnItemHelper::Fields(engine::FieldVisitor& v) {
  v("spawnWhenHit", spawnWhenHit);
  v("spawnWhenDie", spawnWhenDie);
  v("chanceSpawn", chanceSpawn);
  v("Items", Items);
  v("spawnPoint", spawnPoint);
}

}  // namespace evacgame
