/*
 * Takes two barrel templates of the game through their whole life: intact, shaking from a light
 * hit, then burst. Both cases run in the same level and session, so sounds are compared with a
 * count taken just before each hit, and dropped items are removed before the next case. A log
 * capture opened before each barrel is made also turns content errors into failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/barrel.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/physics/collider_2d.h"
#include "progress/pickup_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

// The game's own barrel templates, standing in a level built from the game's content.
class BarrelContentTest : public test::PickupRange {
 protected:
  // Replaces the base SetUp instead of extending it, so these tests run on the game's content.
  void SetUp() override { OpenGameContent(); }

  /// The explosion effect comes from another folder; until it is there, its absence is the
  /// only fault allowed.
  void ExpectNoErrorsBut(const engine::LogCapture& log) const {
    const bool effectPresent = session->content().resources().LoadTemplate("Effects/Explosion") != nullptr;
    for (const engine::LogLine& line : log.Lines()) {
      if (line.level != engine::LogLevel::Error) continue;
      const bool missingEffect = line.text.find("missing resource 'Effects/Explosion'") != std::string::npos;
      // Once the effect can be loaded the condition is false for any error line, so the exemption
      // ends without an edit here.
      EXPECT_TRUE(!effectPresent && missingEffect) << line.text;
    }
  }
};

TEST_F(BarrelContentTest, EachBarrelShakesWhenHitAndBurstsAsItsTypeSays) {
  struct Case {
    const char* path;
    BARREL_TYPE type;
    const char* remains;
    const char* blowSound;
  };
  const Case cases[] = {
      {"Barrels/Wood", BARREL_TYPE::Rewarded, "Wood_Burst", "Sounds/Melee_Hit"},
      {"Barrels/Explosive", BARREL_TYPE::Explosion, "Explosive_Burst", "Sounds/Explosion"},
  };
  const char* items[] = {"Coin", "Ammo", "Health"};
  float x = -4.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::LogCapture log;
    engine::GameObject* object = Make(c.path, {x, -2});
    ASSERT_NE(object, nullptr);
    // Two units to the side and half a unit above the barrel's position: the explosive barrel must
    // reach it, the wooden one must leave it unhurt.
    test::DamageProbe* enemy = Target("Enemy", {x + 2, -1.5f});
    Step();
    auto* barrel = object->GetComponent<Barrel>();
    EXPECT_EQ(barrel->barrelType, c.type);
    EXPECT_EQ(object->layer(), session->content().NameToLayer("Barrel"));
    EXPECT_FALSE(object->GetComponent<engine::Collider2D>()->isTrigger());

    // Sounds/Melee_Hit is also the wooden barrel's blow sound, so a fixed total would mix the two
    // up.
    const size_t hitsBefore = Played("Sounds/Melee_Hit");
    barrel->TakeDamage(1, {}, {}, nullptr);
    Step();
    EXPECT_TRUE(object->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Hit"));
    EXPECT_EQ(Played("Sounds/Melee_Hit"), hitsBefore + 1);
    // Gives the Hit state time to run out, so the animator is back in Intact.
    Step(30);
    EXPECT_TRUE(object->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Intact"));

    const size_t blowsBefore = Played(c.blowSound);
    // Together with the earlier hit of 1 this makes 10, which has to be enough to burst either
    // barrel.
    barrel->TakeDamage(9, {}, {}, nullptr);
    Step();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(Played(c.blowSound), blowsBefore + 1);
    const std::vector<engine::GameObject*> remains = All(c.remains);
    ASSERT_EQ(remains.size(), 1u);
    EXPECT_EQ(remains.front()->transform()->position(), engine::Vec3(x, -1.5f, 0));
    size_t scattered = 0;
    for (const char* item : items) scattered += All(item).size();
    EXPECT_EQ(scattered, c.type == BARREL_TYPE::Rewarded ? 2u : 0u);
    EXPECT_EQ(enemy->taken.size(), c.type == BARREL_TYPE::Explosion ? 1u : 0u);
    // The check above does not stop the test, and front() must not be called on an empty vector.
    if (!enemy->taken.empty()) {
      EXPECT_EQ(enemy->taken.front().damage, 20.0f);
    }
    ExpectNoErrorsBut(log);
    // Without this the second case would count the two items of the first and fail its expected
    // zero.
    for (const char* item : items) {
      for (engine::GameObject* left : All(item)) engine::Destroy(left);
    }
    // Moves the second barrel to 4, six units from the enemy left at -2 by the first case.
    x += 8.0f;
  }
}

}  // namespace
}  // namespace evacgame
