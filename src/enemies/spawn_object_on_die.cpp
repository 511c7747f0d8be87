/*
 * Rolls and places a dying enemy's loot. Spawn makes one roll for the coin, which DropCoin takes
 * from the object pool and gives its value, then creates the extra item if one is set. The two
 * drops are independent, so a death can leave both, one or neither.
 */
#include "enemies/spawn_object_on_die.h"

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"
#include "platform/time/random.h"
#include "progress/coin_item.h"

namespace evacgame {

namespace {
// Half-widths of the item's random offset: up to 0.5 to either side and 0.1 up or down, at
// unchanged depth.
constexpr float kItemSpreadX = 0.5f;
constexpr float kItemSpreadY = 0.1f;
}  // namespace

void SpawnObjectOnDie::Spawn() {
  if (engine::Random::value() <= chanceSpawnMoney) DropCoin();
  if (forceItem) {
    const engine::Vec3 spread{engine::Random::Range(-kItemSpreadX, kItemSpreadX),
                              engine::Random::Range(-kItemSpreadY, kItemSpreadY), 0.0f};
    engine::Instantiate(forceItem.get(), transform()->position() + spread);
  }
}

void SpawnObjectOnDie::DropCoin() {
  // Drawn before the template check, so a missing coin template doesn't shift later random draws.
  // With 5 and 10 the value is 5 to 9.
  const int value = engine::Random::Range(coinGiveMin, coinGiveMax);
  if (!coinObj) return;
  engine::GameObject* coin = engine::ObjectPool::Current().Spawn(*coinObj.get(), transform()->position());
  if (!coin) return;
  if (auto* item = coin->GetComponent<CoinItem>()) {
    // A pooled coin may have been used before, so its value is set on each drop.
    item->Init(value);
  } else {
    engine::Log::Error("SpawnObjectOnDie: the coin template '" + coinObj.path() + "' has no CoinItem");
  }
}

void SpawnObjectOnDie::Fields(engine::FieldVisitor& v) {
  v("chanceSpawnMoney", chanceSpawnMoney);
  v("coinGiveMin", coinGiveMin);
  v("coinGiveMax", coinGiveMax);
  v("coinObj", coinObj);
  v("forceItem", forceItem);
}

}  // namespace evacgame
