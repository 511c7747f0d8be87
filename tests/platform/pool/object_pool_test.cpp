/*
 * Exercises a pool that hands out copies of a template and reuses those that have been switched
 * off. The fixture's engine carries a content service that must know Launcher by name before the
 * template's JSON can be built into an object. Copies are counted by the template's address, so
 * one template object serves the whole test. The tests spawn, switch off and spawn again, then
 * compare pointers, counts and the positions Launcher noted to tell a reused copy from a new one.
 */
#include "platform/pool/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/content/template_asset.h"
#include "platform/engine/engine.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

// Notes where it stands each time it is switched on: a pooled shot is launched by its
// activation, so its placement must be done by then.
class Launcher : public Behaviour {
 public:
  std::vector<Vec3> launchedAt;
  int awakes = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { launchedAt.push_back(transform()->position()); }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    engine.AddService(std::make_unique<Content>(engine, "unused"))->registry().Register<Launcher>("Launcher");
    shot.file = "Shot.json";
    shot.root = nlohmann::json::parse(R"({"name": "Shot", "components": [{"type": "Launcher"}]})");
  }
  GameObject* Spawn(std::optional<Vec3> at = std::nullopt, bool active = true) {
    return ObjectPool::Current().Spawn(shot, at, active);
  }
  static Launcher* LauncherOf(GameObject* object) { return object->GetComponent<Launcher>(); }
  size_t Count() const { return ObjectPool::Current().CountFor(&shot); }

  Engine engine;
  Template shot;
};

TEST_F(ObjectPoolTest, OnlyInactiveInstancesAreReused) {
  GameObject* a = Spawn();
  GameObject* b = Spawn();
  EXPECT_NE(a, b);
  EXPECT_EQ(Count(), 2u);
  a->SetActive(false);
  EXPECT_EQ(Spawn(), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(LauncherOf(a)->awakes, 1);
  EXPECT_EQ(Count(), 2u);
  // The reuse above left a active again and b was never switched off, so no copy is free and the
  // pool has to grow from 2 to 3.
  EXPECT_NE(Spawn(), b) << "b is still in use";
  EXPECT_EQ(Count(), 3u);
}

TEST_F(ObjectPoolTest, APlacedSpawnIsInPlaceBeforeItIsSwitchedOnAndAnUnplacedOneStaysWhereItWas) {
  GameObject* shotObject = Spawn(Vec3{1, 2, 0});
  EXPECT_EQ(LauncherOf(shotObject)->launchedAt, (std::vector<Vec3>{{1, 2, 0}}));
  shotObject->SetActive(false);
  EXPECT_EQ(Spawn(Vec3{3, 4, 0}), shotObject);
  shotObject->SetActive(false);
  // Without a position the reused copy keeps the place of its last launch, which is why {3, 4, 0}
  // is expected twice below.
  EXPECT_EQ(Spawn(), shotObject);
  EXPECT_EQ(LauncherOf(shotObject)->launchedAt, (std::vector<Vec3>{{1, 2, 0}, {3, 4, 0}, {3, 4, 0}}));
}

TEST_F(ObjectPoolTest, AnInactiveSpawnStaysTheCallersUntilItHasBeenUsed) {
  GameObject* first = Spawn(std::nullopt, false);
  // The first copy is inactive at this point and still must not be handed out again. Being
  // inactive is not enough to be free: the copy must have been active at some time since it was
  // spawned.
  GameObject* second = Spawn(std::nullopt, false);
  EXPECT_NE(first, second);
  first->SetActive(true);
  first->SetActive(false);
  EXPECT_EQ(Spawn(), first);
}

TEST_F(ObjectPoolTest, ANewUnplacedCopyStandsWhereTheTemplatePutsIt) {
  // The template is edited before the first spawn, so the only copy is built from these values.
  shot.root["position"] = {2, 3, 0};
  shot.root["rotation"] = {0, 180, 0};
  GameObject* copy = Spawn();
  EXPECT_EQ(copy->transform()->position(), (Vec3{2, 3, 0}));
  EXPECT_EQ(copy->transform()->eulerAngles(), (Vec3{0, 180, 0}));
}

TEST_F(ObjectPoolTest, AnInactiveSpawnRunsNoHooksUntilTheCallerSwitchesItOn) {
  GameObject* grenade = Spawn(Vec3{5, 0, 0}, false);
  EXPECT_FALSE(grenade->activeSelf());
  EXPECT_EQ(LauncherOf(grenade)->awakes, 0);
  EXPECT_TRUE(LauncherOf(grenade)->launchedAt.empty());
  grenade->transform()->SetPosition({6, 1, 0});
  grenade->SetActive(true);
  EXPECT_EQ(LauncherOf(grenade)->awakes, 1);
  EXPECT_EQ(LauncherOf(grenade)->launchedAt, (std::vector<Vec3>{{6, 1, 0}}));

  grenade->SetActive(false);
  // Reuse follows the same rule as a new copy: it is moved but left off, so OnEnable does not run
  // and the launch count stays at 1.
  EXPECT_EQ(Spawn(Vec3{7, 0, 0}, false), grenade);
  EXPECT_FALSE(grenade->activeSelf());
  EXPECT_EQ(grenade->transform()->position(), (Vec3{7, 0, 0}));
  EXPECT_EQ(LauncherOf(grenade)->launchedAt.size(), 1u);
}

TEST_F(ObjectPoolTest, DestroyedInstancesAndThoseOfASceneLeftBehindLeaveThePool) {
  GameObject* a = Spawn();
  Spawn();
  a->SetActive(false);
  Destroy(a);
  // The step carries out the pending destroy, which takes the count from 2 to 1. The copy that
  // remains is still active, so the next spawn makes a new one.
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(Count(), 1u);
  GameObject* next = Spawn();
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(Count(), 2u);

  next->SetActive(false);
  engine.scenes().SetBuildList({"Level", "Menu"});
  engine.scenes().LoadNow("Menu");
  // Loading another scene drops both copies, the active one as well as the idle one.
  EXPECT_EQ(Count(), 0u);
  EXPECT_NE(Spawn(), nullptr);
}

TEST_F(ObjectPoolTest, ALiveObjectServesAsATemplateOfItsOwn) {
  GameObject* original = GameObject::Create("Original");
  original->transform()->SetPosition({2, 0, 0});
  GameObject* copy = ObjectPool::Current().Spawn(*original);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->name(), "Original");
  EXPECT_EQ(copy->transform()->position(), (Vec3{2, 0, 0}));
  copy->SetActive(false);
  EXPECT_EQ(ObjectPool::Current().Spawn(*original, Vec3{0, 3, 0}), copy);
  EXPECT_EQ(copy->transform()->position(), (Vec3{0, 3, 0}));
  // Copies of a live object are counted under that object's own address, apart from those of the
  // shot template.
  EXPECT_EQ(ObjectPool::Current().CountFor(original), 1u);
  EXPECT_EQ(Count(), 0u);
}

}  // namespace
}  // namespace engine
