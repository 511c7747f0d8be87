/*
 * Brings barrels down with direct TakeDamage calls and checks what that does around them: an
 * explosive barrel hurts targets in reach and sets off its neighbour, a reward barrel scatters
 * items. Barrels are placed one at a time, each with a frame of its own before it is hit. Results
 * are then read from the damage probes, the count of sounds played and the objects found by name.
 * No frame passes between the last TakeDamage and the first checks, so a burst has to finish
 * inside the call, chain included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/barrel.h"
#include "progress/pickup_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

class BarrelBurstTest : public test::PickupRange {
 protected:
  // The path must name a template that exists, since the result of Make is used unchecked.
  Barrel* Place(const char* path, Vec2 at) {
    Barrel* barrel = Make(path, at)->GetComponent<Barrel>();
    Step();
    return barrel;
  }
};

TEST_F(BarrelBurstTest, AnExplosionHurtsEachDamageableTargetInItsRadiusOnceWithTheBarrelsOwnDamage) {
  struct Expected {
    const char* target;
    Vec2 at;
    const char* layer;
    std::vector<Vec2> hitPoints;  // one per hit; every hit is for 20, with no push
    bool fromSecondBarrel;
  };
  // The first barrel stands at the origin, a second one 2.5 units to its left (inside its
  // radius of 3); the targets' boxes are half a unit wide.
  const Expected expected[] = {
      {"near", {1.5f, 0}, "Enemy", {{1.25f, 0}}, false},
      {"at the edge", {3.1f, 0}, "Enemy", {{2.85f, 0}}, false},
      {"out of reach", {3.4f, 0}, "Enemy", {}, false},
      {"off the target layers", {1, 0.5f}, "Player", {}, false},
      {"reached by the chain only", {-4.5f, 0}, "Enemy", {{-4.25f, 0}}, true},
  };
  Barrel* first = Place("Barrels/Explosive", {0, 0});
  // Hit points lie on the side of the box that faces the barrel: a centre at 3.1 less 0.25 gives
  // 2.85, inside the radius of 3, while 3.4 gives 3.15, outside it. The target at -4.5 has its
  // near side at -4.25, too far from the origin but 1.75 from this barrel.
  Barrel* second = Place("Barrels/Explosive", {-2.5f, 0});
  // Has a collider on a target layer and stands within both radii, but nothing on it takes damage,
  // so the blast must pass over it.
  engine::GameObject* bystander = engine::GameObject::Create("no contract");
  bystander->SetLayer(session->content().NameToLayer("Enemy"));
  bystander->transform()->SetPosition({-1, 0, 0});
  bystander->AddComponent<engine::BoxCollider2D>();
  std::vector<test::DamageProbe*> targets;
  for (const Expected& e : expected) targets.push_back(Target(e.target, e.at, e.layer));
  Step();

  first->TakeDamage(1000, {}, {}, nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(second->gameObject()->activeSelf()) << "a barrel in range bursts in turn";
  EXPECT_EQ(Played("Sounds/Blow"), 2u);
  for (size_t i = 0; i < targets.size(); ++i) {
    const Expected& e = expected[i];
    SCOPED_TRACE(e.target);
    // Stops the test on a wrong count, because the loop below indexes taken by the expected hits.
    ASSERT_EQ(targets[i]->taken.size(), e.hitPoints.size());
    for (size_t h = 0; h < e.hitPoints.size(); ++h) {
      const test::DamageTaken& hit = targets[i]->taken[h];
      EXPECT_EQ(hit.damage, 20.0f);
      EXPECT_EQ(hit.force, Vec2(0, 0));
      EXPECT_NEAR(hit.hitPoint.x, e.hitPoints[h].x, 1e-4f);
      EXPECT_NEAR(hit.hitPoint.y, e.hitPoints[h].y, 1e-4f);
      EXPECT_EQ(hit.instigator, (e.fromSecondBarrel ? second : first)->gameObject());
    }
  }
  // A blast that lingered would add a second hit during these frames.
  Step(10);
  for (test::DamageProbe* target : targets) EXPECT_LE(target->taken.size(), 1u) << "an explosion is over at once";
}

TEST_F(BarrelBurstTest, ARewardBarrelScattersItsItemsWithinAUnitOfItsCentre) {
  struct Case {
    const char* name;
    int amount;
    bool items;
    size_t scattered;  // per barrel
  };
  const Case cases[] = {
      {"two by default", 2, true, 2},
      {"as many as its amount", 5, true, 5},
      {"none without items", 2, false, 0},
  };
  constexpr int kBarrels = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh level for each case keeps the items of the previous one out of the count.
    Open(kTestContent, "Level");
    std::vector<engine::GameObject*> scattered;
    float widest = 0.0f;
    for (int i = 0; i < kBarrels; ++i) {
      Barrel* barrel = Place("Barrels/Reward", {2, -1});
      barrel->amount = c.amount;
      if (!c.items) barrel->spawnItem.clear();
      barrel->TakeDamage(10, {}, {}, nullptr);
      ASSERT_FALSE(barrel->gameObject()->activeSelf());
    }
    for (const char* item : {"Coin", "Ammo"}) {
      for (engine::GameObject* object : All(item)) {
        scattered.push_back(object);
        const engine::Vec3 offset = object->transform()->position() - engine::Vec3(2, -1, 0);
        // The bound holds for each axis, so items may land in a square two units wide, corners
        // included.
        EXPECT_LE(std::fabs(offset.x), 1.0f);
        EXPECT_LE(std::fabs(offset.y), 1.0f);
        EXPECT_EQ(offset.z, 0.0f);
        EXPECT_EQ(object->transform()->eulerAngles(), engine::Vec3(0, 0, 0));
        widest = std::fmax(widest, std::fmax(std::fabs(offset.x), std::fabs(offset.y)));
      }
      if (c.scattered > 0) {
        EXPECT_FALSE(All(item).empty()) << item << " is chosen now and then";
      }
    }
    // Twelve barrels with an amount of 5 must leave exactly 60 items, whatever the mix of coins
    // and ammo.
    EXPECT_EQ(scattered.size(), c.scattered * kBarrels);
    if (c.scattered > 0) {
      EXPECT_GT(widest, 0.5f) << "items spread out";
    }
  }
}

}  // namespace
}  // namespace evacgame
