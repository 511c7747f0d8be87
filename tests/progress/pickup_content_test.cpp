#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "progress/global_value.h"
#include "progress/pickup_range.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

// The game's own pickup templates, lying in a level built from the game's content.
class PickupContentTest : public test::PickupRange {
 protected:
  void SetUp() override { OpenGameContent(); }
};

TEST_F(PickupContentTest, EachTemplateLoadsCleanlyAsATriggerOnTheItemLayerAndIsCollectedByTouch) {
  struct Case {
    const char* path;
    const char* sound;
    std::function<void(test::Collector&)> check;
  };
  const Case cases[] = {
      {"Pickups/Coin", "Sounds/Coin", [](test::Collector&) { EXPECT_EQ(GlobalValue::SavedCoins(), 205); }},
      {"Pickups/Health", "Sounds/Pickup_Health",
       [](test::Collector& soldier) { EXPECT_EQ(soldier.heals, std::vector<int>{30}); }},
      {"Pickups/Ammo", "Sounds/Pickup_Ammo", [](test::Collector&) {}},
      {"Pickups/Gun_Shotgun", "Sounds/Reload",
       [](test::Collector&) { EXPECT_EQ(GunManager::Instance()->getGunID()->gunID, "Shotgun"); }},
      {"Pickups/Gun_MachineGun", "Sounds/Reload",
       [](test::Collector&) { EXPECT_EQ(GunManager::Instance()->getGunID()->gunID, "MachineGun"); }},
  };
  test::Collector* soldier = Soldier();
  float x = 2.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::LogCapture log;
    engine::GameObject* pickup = Make(c.path, {x, 0});
    ASSERT_NE(pickup, nullptr);
    Step(12);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_EQ(pickup->layer(), session->content().NameToLayer("Item"));
    EXPECT_TRUE(pickup->GetComponent<engine::Collider2D>()->isTrigger());
    EXPECT_EQ(pickup->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_NE(pickup->GetComponent<ICanCollect>(), nullptr);

    const engine::Ref<engine::GameObject> lying = pickup;
    const size_t played = Played(c.sound);
    WalkTo(soldier, {x, 0});
    c.check(*soldier);
    EXPECT_EQ(Played(c.sound), played + 1);
    EXPECT_TRUE(!lying || !lying->activeSelf()) << "a coin is switched off, the rest destroyed";
    x += 3.0f;
  }
}

TEST_F(PickupContentTest, TheCoinSpins) {
  engine::GameObject* coin = Make("Pickups/Coin", {0, 0});
  auto* renderer = coin->GetComponent<engine::SpriteRenderer>();
  Step();
  const engine::Sprite* first = renderer->sprite.get();
  Step(6);
  EXPECT_TRUE(coin->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Spin"));
  EXPECT_NE(renderer->sprite.get(), first);
}

}  // namespace
}  // namespace evacgame
