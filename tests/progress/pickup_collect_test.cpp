/*
 * Lays coins, health, ammo and gun pickups in a small test level and checks what touching them
 * does to the saved coins, the soldier, the guns and the sounds. Cases in the first two tests open
 * their own session, make the soldier far away, lay the pickups, step once and then let WalkTo
 * bring about the touch. Open has to come first, because it replaces the session that owns the
 * objects and the sound record. The last test calls Collect directly in a scene without managers
 * and reads the log instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "player/player_controller.h"
#include "progress/coin_item.h"
#include "progress/global_value.h"
#include "progress/pickup_range.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

using engine::Vec2;

class PickupCollectTest : public test::PickupRange {
 protected:
  // Searches the running gun manager's list by id and returns null when no gun matches. It needs
  // an open scene that has a gun manager, so the "Bare" scene can't use it.
  GunTypeID* Gun(const std::string& gunID) const {
    for (const auto& gun : GunManager::Instance()->listGun) {
      if (gun->gunID == gunID) return gun.Get();
    }
    return nullptr;
  }
};

TEST_F(PickupCollectTest, CoinsAddToTheSavedTotalAtOnceAndStayInTheSceneSwitchedOff) {
  struct Case {
    const char* name;
    std::vector<int> coins;  // values of the coins lying where the soldier steps
    int soldierBodies;
    int saved;  // on the starting 200
  };
  const Case cases[] = {
      {"one coin", {5}, 1, 205},
      {"two coins touched in one frame", {5, 7}, 1, 212},
      {"a coin touched by two bodies at once counts once", {5}, 2, 205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kTestContent, "Level");
    PlayerController* soldier = Soldier(c.soldierBodies);
    std::vector<engine::GameObject*> coins;
    for (int value : c.coins) {
      // The size is read before the push, so two coins land at x = 3.0 and 3.2, close enough for a
      // soldier put at x = 3 to touch both together.
      coins.push_back(Make("Pickups/Coin", {3.0f + 0.2f * static_cast<float>(coins.size()), 0.0f}));
      coins.back()->GetComponent<CoinItem>()->Init(value);
    }
    Step();
    // The soldier is still at x = -50 here, so any later gain comes from the touch: 200 + 5 + 7 =
    // 212 in the second case.
    ASSERT_EQ(GlobalValue::SavedCoins(), 200);

    WalkTo(soldier, {3, 0});
    EXPECT_EQ(GlobalValue::SavedCoins(), c.saved);
    std::vector<std::pair<std::string, engine::Color>> shown;
    for (int value : c.coins) shown.emplace_back("+" + std::to_string(value), engine::Color::Yellow());
    EXPECT_EQ(Texts(), shown);
    // One sound per coin, not per touching body: the two-body case expects a single play.
    EXPECT_EQ(Played("Sounds/Coin"), c.coins.size());
    for (engine::GameObject* coin : coins) {
      EXPECT_FALSE(coin->activeSelf());
      EXPECT_FALSE(coin->IsDestroying()) << "a coin is kept for re-use";
    }
    // The soldier stays on the coins for five more frames, which would expose a coin that pays
    // again.
    Step(5);
    // All also finds inactive objects, so coins that are switched off still count here.
    EXPECT_EQ(All("Coin").size(), c.coins.size());
    EXPECT_EQ(GlobalValue::SavedCoins(), c.saved) << "nothing is counted twice later";
  }
}

TEST_F(PickupCollectTest, EachOtherPickupAppliesItsEffectPlaysItsSoundAndIsRemoved) {
  struct Case {
    const char* path;
    const char* sound;
    std::function<void(PlayerController&)> arrange;
    std::function<void(PlayerController&)> check;
  };
  // Each arrange step leaves room for the effect to show. Health goes 100 - 50 + 30 = 80, which
  // the bar shows as 0.8. Ammo takes A1 from 50 to 80, while B1 starts at 25 and stops at 40.
  const Case cases[] = {
      {"Pickups/Health", "Sounds/Health", [](PlayerController& soldier) { soldier.TakeDamage(50, {}, {}, nullptr); },
       [](PlayerController& soldier) { EXPECT_FLOAT_EQ(Health(soldier), 0.8f) << "healed by 30 once"; }},
      {"Pickups/Ammo", "Sounds/Ammo",
       [this](PlayerController&) {
         Gun("A1")->bullet(50);
         Gun("B1")->bullet(25);
       },
       [this](PlayerController&) {
         EXPECT_EQ(Gun("A1")->bullet(), 80);
         EXPECT_EQ(Gun("B1")->bullet(), 40) << "capped at the gun's capacity";
       }},
      {"Pickups/Gun", "Sounds/Gun", [this](PlayerController&) { Gun("B1")->bullet(3); },
       [this](PlayerController& soldier) {
         EXPECT_EQ(GunManager::Instance()->getGunID(), Gun("B1")) << "the catalogue's gun is in hand";
         EXPECT_EQ(soldier.gunTypeID.Get(), Gun("B1"));
         EXPECT_EQ(Gun("B1")->bullet(), 40);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Open(kTestContent, "Level");
    PlayerController* soldier = Soldier(2);  // both bodies touch the pickup at once: it counts once
    c.arrange(*soldier);
    engine::GameObject* pickup = Make(c.path, {-2, 0});
    // The name is copied now because the pickup is destroyed during WalkTo and its pointer can't
    // be used after that.
    const std::string name = pickup->name();
    Step();

    WalkTo(soldier, {-2, 0});
    c.check(*soldier);
    EXPECT_EQ(Played(c.sound), 1u);
    EXPECT_TRUE(All(name).empty()) << "destroyed at the end of the frame";
    EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  }
}

TEST_F(PickupCollectTest, WithoutTheLevelsManagersAPickupSaysSoAndStillLeaves) {
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"Pickups/Coin", "CoinItem.Collect: no floating text manager"},
      {"Pickups/Health", "HearthItem.Collect: no registered player"},
      {"Pickups/Ammo", "BulletPack.Collect: no gun manager"},
      {"Pickups/Gun", "CollectGunItem.Collect: no gun manager"},
  };
  // Opened once for the whole table, so the coin's 5 stays in the balance until the final check of
  // 205.
  Open(kTestContent, "Bare");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* pickup = Make(c.path, {0, 0});
    const std::string name = pickup->name();
    // Capturing starts after the pickup is made, so the single expected error comes from Collect
    // or the step after it.
    engine::LogCapture log;
    pickup->GetComponent<ICanCollect>()->Collect();
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.error));
    // A pickup that was destroyed is not in the list, and one that was kept must be inactive, so
    // both ways of leaving pass.
    for (engine::GameObject* left : All(name)) EXPECT_FALSE(left->activeSelf());
  }
  EXPECT_EQ(GlobalValue::SavedCoins(), 205) << "the coin's value is saved all the same";
}

}  // namespace
}  // namespace evacgame
