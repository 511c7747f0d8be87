/*
 * Checks the game's own pickup templates: that they load without errors, are set up as kinematic
 * triggers on the item layer, and work when the soldier walks into them. The table test runs all
 * its cases in one session with one soldier, so health, coins and the gun in hand carry over from
 * case to case. A second test watches the coin's animation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "progress/pickup_range.h"

namespace evacgame {
namespace {

// The game's own pickup templates, lying in a level built from the game's content.
class PickupContentTest : public test::PickupRange {
 protected:
  // Replaces the base set-up, so the test level is not opened and the scene is the one
  // OpenGameContent builds by hand.
  void SetUp() override { OpenGameContent(); }
};

TEST_F(PickupContentTest, EachTemplateLoadsCleanlyAsATriggerOnTheItemLayerAndIsCollectedByTouch) {
  struct Case {
    const char* path;
    const char* sound;
    std::function<void(PlayerController&)> check;
  };
  // The ammo case has an empty check, so it covers only the set-up, the sound and the pickup's
  // disappearance.
  const Case cases[] = {
      {"Pickups/Coin", "Sounds/Coin", [](PlayerController&) { EXPECT_EQ(GlobalValue::SavedCoins(), 205); }},
      {"Pickups/Health", "Sounds/Pickup_Health",
       [](PlayerController& soldier) { EXPECT_FLOAT_EQ(Health(soldier), 0.8f) << "healed by 30"; }},
      {"Pickups/Ammo", "Sounds/Pickup_Ammo", [](PlayerController&) {}},
      {"Pickups/Gun_Shotgun", "Sounds/Reload",
       [](PlayerController& soldier) { EXPECT_EQ(soldier.gunTypeID->gunID, "Shotgun"); }},
      {"Pickups/Gun_MachineGun", "Sounds/Reload",
       [](PlayerController& soldier) { EXPECT_EQ(soldier.gunTypeID->gunID, "MachineGun"); }},
  };
  // The game's own soldier, hurt to half its health so that the health pack shows.
  PlayerController* soldier = Soldier();
  // 100 - 50 leaves 50, and the pack's 30 brings it to 80, the 0.8 expected above.
  soldier->TakeDamage(50, {}, {}, nullptr);
  // Pickups lie 3 units apart, at x = 2, 5, 8, 11 and 14, so the soldier reaches them one at a
  // time.
  float x = 2.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::LogCapture log;
    engine::GameObject* pickup = Make(c.path, {x, 0});
    ASSERT_NE(pickup, nullptr);
    // Twelve frames, 0.2 s, give errors from the first updates time to reach the log before the
    // touch.
    Step(12);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_EQ(pickup->layer(), session->content().NameToLayer("Item"));
    EXPECT_TRUE(pickup->GetComponent<engine::Collider2D>()->isTrigger());
    EXPECT_EQ(pickup->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_NE(pickup->GetComponent<ICanCollect>(), nullptr);

    // A raw pointer would dangle once the pickup is destroyed; this reference can be tested for
    // that first.
    const engine::Ref<engine::GameObject> lying = pickup;
    // Counted per case because both guns share "Sounds/Reload" and the session's record keeps
    // growing.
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
  // Taken after one step and compared six frames later: the state name alone would not prove that
  // the picture changes.
  const engine::Sprite* first = renderer->sprite.get();
  Step(6);
  EXPECT_TRUE(coin->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Spin"));
  EXPECT_NE(renderer->sprite.get(), first);
}

}  // namespace
}  // namespace evacgame
