#include "platform/content/object_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/test_components.h"
#include "platform/log/log.h"

namespace engine {
namespace {

using test::Leader;
using test::Mover;
using Hooks = std::vector<std::string>;

class ObjectBuilderTest : public ::testing::Test {
 protected:
  ObjectBuilderTest() { EXPECT_TRUE(content.LoadProject()); }
  // Good content loads without a single error line.
  void TearDown() override { EXPECT_EQ(capture.Count(LogLevel::Error), 0u); }

  LogCapture capture;
  Engine engine;
  Content& content = test::AddContent(engine, EVAC_SOURCE_DIR "/tests/data/content-core");
  std::shared_ptr<const Template> squad = content.resources().LoadTemplate("Squad");
};

// Every reference the Squad template makes inside itself lands in the tree under root.
void ExpectOwnParts(GameObject* root) {
  auto* leader = root->GetComponent<Leader>();
  ASSERT_NE(leader, nullptr);
  Transform* second = root->transform()->Find("Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(leader->second.Get(), second->gameObject());
  EXPECT_EQ(leader->secondMover.Get(), second->GetComponent<Mover>());
  EXPECT_EQ(leader->firePoint.Get(), root->transform()->Find("Second/Muzzle"));
  EXPECT_EQ(second->GetComponent<Mover>()->leader.Get(), root);
}

TEST_F(ObjectBuilderTest, EachTemplateCopyPointsAtItsOwnPartsAndIsAwakeWhenInstantiateReturns) {
  ASSERT_NE(squad, nullptr);
  GameObject* a = Instantiate(squad.get(), {1, 0, 0});
  GameObject* b = Instantiate(squad.get(), {-1, 0, 0});
  for (GameObject* copy : {a, b}) {
    SCOPED_TRACE(copy->transform()->position().x);
    ExpectOwnParts(copy);
    const Leader* leader = copy->GetComponent<Leader>();
    EXPECT_EQ(leader->hooks, (Hooks{"Awake", "OnEnable"}));
    EXPECT_EQ(leader->healthAtAwake, 7);
    EXPECT_TRUE(leader->secondAtAwake);
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), content.NameToLayer("Enemy"));
  }
  EXPECT_NE(a->GetComponent<Leader>()->second.Get(), b->GetComponent<Leader>()->second.Get());
  EXPECT_EQ(a->transform()->position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(b->transform()->Find("Second/Muzzle")->position(), (Vec3{-1 + 1 + 0.5f, 0.25f, 0}));
}

TEST_F(ObjectBuilderTest, FieldsTheContentLeavesOutKeepTheirDefaults) {
  const Leader* leader = Instantiate(squad.get(), {})->GetComponent<Leader>();
  EXPECT_EQ(leader->health, 7);
  EXPECT_EQ(leader->seenAt, 3600.0166666666667);
  EXPECT_EQ(leader->tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(leader->waypoints, (std::vector<Vec2>{{1, 2}, {3, 4}}));
  EXPECT_EQ(leader->loot.amount, 3);
  EXPECT_EQ(leader->drop.path(), "Loot/Coin");
  EXPECT_NE(leader->drop.get(), nullptr);

  EXPECT_EQ(leader->loot.item, "coin");
  EXPECT_EQ(leader->speed, 2.5f);
  EXPECT_EQ(leader->title, "grunt");
  EXPECT_TRUE(leader->armed);
  EXPECT_FALSE(leader->target);
  EXPECT_EQ(leader->second->GetComponent<Mover>()->speed, 2.5f);
}

TEST_F(ObjectBuilderTest, OverridesOnATemplateInstancePointOutsideItWhileItsOwnReferencesStayInside) {
  ASSERT_TRUE(engine.scenes().LoadNow("Playing"));
  GameObject* boss = GameObject::Find("Boss");
  ASSERT_NE(boss, nullptr);
  ExpectOwnParts(boss);
  const Leader* leader = boss->GetComponent<Leader>();
  EXPECT_EQ(boss->GetComponents<Leader>().size(), 1u);  // the entry changed the template's component
  EXPECT_EQ(leader->target.Get(), GameObject::Find("Player"));
  EXPECT_EQ(leader->health, 20);
  EXPECT_EQ(leader->healthAtAwake, 20);
  EXPECT_EQ(leader->waypoints.size(), 2u);
  EXPECT_EQ(boss->transform()->position(), (Vec3{5, 0, 0}));
}

TEST_F(ObjectBuilderTest, ACopyOfALiveObjectTakesItsStateAndRemapsOnlyReferencesInsideIt) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* original = Instantiate(squad.get(), {});
  Leader* leader = original->GetComponent<Leader>();
  leader->target = outside;
  leader->health = 42;
  leader->seenAt = 7200.0333333333333;
  leader->SetEnabled(false);
  leader->second->GetComponent<Mover>()->speed = 9.0f;

  GameObject* copy = Instantiate(original, {3, 0, 0});
  ASSERT_NE(copy, nullptr);
  ExpectOwnParts(copy);
  const Leader* copied = copy->GetComponent<Leader>();
  EXPECT_NE(copied, leader);
  EXPECT_EQ(copied->target.Get(), outside);
  EXPECT_EQ(copied->health, 42);
  EXPECT_EQ(copied->seenAt, 7200.0333333333333);
  EXPECT_FALSE(copied->enabled());
  EXPECT_EQ(copied->hooks, Hooks{"Awake"});
  EXPECT_EQ(copied->waypoints, leader->waypoints);
  EXPECT_EQ(copied->drop.get(), leader->drop.get());
  EXPECT_EQ(copied->second->GetComponent<Mover>()->speed, 9.0f);
  EXPECT_EQ(copy->transform()->position(), (Vec3{3, 0, 0}));
  ExpectOwnParts(original);  // the original is untouched
}

}  // namespace
}  // namespace engine
