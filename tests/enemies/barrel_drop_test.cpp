/*
 * Calls the Spawn methods of two drop components a thousand times per case and compares the number
 * of drops with a range, or with an exact count where the chance is 0 or 1. Templates are loaded
 * and assigned by hand, with no enemy content involved. The first test clears the drops after each
 * death, because it checks that a single pooled coin is reused. The second lets them pile up and
 * counts them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "enemies/spawn_item_helper.h"
#include "enemies/spawn_object_on_die.h"
#include "platform/pool/object_pool.h"
#include "progress/coin_item.h"
#include "progress/pickup_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

// Enemy drops, counted over many deaths on the session's seeded stream.
class BarrelDropTest : public test::PickupRange {
 protected:
  // The limits in both tables are worked out for this number, so changing it means working them
  // out again.
  static constexpr int kDeaths = 1000;

  engine::AssetRef<engine::Template> Asset(const char* path) {
    return {session->content().resources().LoadTemplate(path), path};
  }
  engine::GameObject* Enemy(Vec2 at) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->transform()->SetPosition(engine::Vec3(at));
    return enemy;
  }
};

TEST_F(BarrelDropTest, ADeathDropsAPooledCoinNowAndThenAndTheForcedItemEveryTime) {
  struct Case {
    float chance;
    int fewestCoins;  // of kDeaths; a 0.2 chance gives 200 with a spread of about 13
    int mostCoins;
  };
  // The limits 150 and 250 lie about four spreads from the expected 200, wide enough that a fair
  // stream hardly ever leaves them.
  const Case cases[] = {{0.2f, 150, 250}, {0.0f, 0, 0}, {1.0f, kDeaths, kDeaths}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    Open(kTestContent, "Level");
    auto* drop = Enemy({4, 1})->AddComponent<SpawnObjectOnDie>();
    drop->chanceSpawnMoney = c.chance;
    drop->coinObj = Asset("Pickups/Coin");
    drop->forceItem = Asset("Pickups/Ammo");
    std::map<int, int> values;
    int coins = 0;
    for (int death = 0; death < kDeaths; ++death) {
      drop->Spawn();
      // A coin returned to the pool is still found here, so only an active one counts as this
      // death's drop.
      for (engine::GameObject* coin : All("Coin")) {
        if (!coin->activeSelf()) continue;
        ++coins;
        ++values[coin->GetComponent<CoinItem>()->rewarded];
        EXPECT_EQ(coin->transform()->position(), engine::Vec3(4, 1, 0));
        coin->SetActive(false);  // collected, back to the pool
      }
      for (engine::GameObject* item : All("Ammo")) {
        // The forced item may land off the enemy's position, by up to 0.5 sideways but only 0.1 in
        // height, while the coin above must lie exactly on it.
        const engine::Vec3 offset = item->transform()->position() - engine::Vec3(4, 1, 0);
        EXPECT_LE(std::fabs(offset.x), 0.5f);
        EXPECT_LE(std::fabs(offset.y), 0.1f);
        engine::Destroy(item);
      }
      Step();
    }
    EXPECT_GE(coins, c.fewestCoins);
    EXPECT_LE(coins, c.mostCoins);
    // The coin is switched off before the next death, so a second one would mean that the pool was
    // passed over. With a chance of 0 there may be none at all.
    EXPECT_LE(engine::ObjectPool::Current().CountFor(drop->coinObj.get()), 1u) << "one coin serves every drop";
    // The map is empty then, and begin() and rbegin() must not be read.
    if (coins == 0) continue;
    EXPECT_EQ(values.begin()->first, 5);
    EXPECT_EQ(values.rbegin()->first, 9) << "values stay below coinGiveMax";
    // The map is sorted, so its ends are the lowest and highest values. Five different whole
    // numbers from 5 to 9 mean that each of 5, 6, 7, 8 and 9 came up.
    EXPECT_EQ(values.size(), 5u);
  }
}

TEST_F(BarrelDropTest, AnItemDropsAtTheSpawnPointWithItsChance) {
  struct Case {
    const char* name;
    float chance;
    bool items;
    bool ownPoint;  // a spawn point of its own, or none set
    int fewest;     // drops of kDeaths
    int most;
  };
  const Case cases[] = {
      {"about half with 0.5", 0.5f, true, true, 440, 560},
      {"none with 0", 0.0f, true, true, 0, 0},
      {"every time with 1, at the enemy without a point", 1.0f, true, false, kDeaths, kDeaths},
      {"none without items", 1.0f, false, true, 0, 0},
  };
  const char* kinds[] = {"Coin", "Ammo", "Health"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kTestContent, "Level");
    engine::GameObject* enemy = Enemy({-3, 0});
    auto* helper = enemy->AddComponent<SpawnItemHelper>();
    engine::Vec3 point{-3, 0, 0};
    if (c.ownPoint) {
      engine::GameObject* hand = engine::GameObject::Create("Hand");
      hand->transform()->SetParent(enemy->transform());
      // Local to the enemy at (-3, 0), so the point in the world is (-2.5, 1). Without a hand the
      // drops are expected at the enemy itself.
      hand->transform()->SetLocalPosition({0.5f, 1, 0});
      helper->spawnPoint = hand->transform();
      point = {-2.5f, 1, 0};
    }
    helper->chanceSpawn = c.chance;
    if (c.items) {
      for (const char* kind : kinds) helper->Items.push_back(Asset((std::string("Pickups/") + kind).c_str()));
    }
    Step();
    for (int death = 0; death < kDeaths; ++death) helper->Spawn();

    int drops = 0;
    for (const char* kind : kinds) {
      const std::vector<engine::GameObject*> dropped = All(kind);
      // Checked only where each death drops something; a case that expects no drops would fail
      // here.
      if (c.most == kDeaths) {
        EXPECT_FALSE(dropped.empty()) << kind << " is chosen now and then";
      }
      for (engine::GameObject* item : dropped) EXPECT_EQ(item->transform()->position(), point);
      drops += static_cast<int>(dropped.size());
    }
    EXPECT_GE(drops, c.fewest);
    EXPECT_LE(drops, c.most);
  }
}

}  // namespace
}  // namespace evacgame
