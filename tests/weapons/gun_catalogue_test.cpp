// The game's own gun catalogue (content/resources/Guns) as the menus and levels load it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/session/game_session.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/sprite_sheet_loader.h"
#include "weapons/gun_components.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

// The members are built in the order declared, before SetUp runs, so the log is already capturing
// when the session starts and the catalogue loads. The error check in the first test depends on
// that order.
class GunCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gun components must be in the registry before the template that uses them is
    // instantiated below.
    RegisterGunComponents(session.content().registry());
    std::shared_ptr<const engine::Template> catalogue = session.content().resources().LoadTemplate("Guns/GunManager");
    ASSERT_TRUE(catalogue);
    engine::GameObject* root = session.content().Instantiate(*catalogue, std::nullopt, std::nullopt);
    session.engine().Step(1.0f / 60.0f);
    ASSERT_NE(root, nullptr);
    manager = root->GetComponent<GunManager>();
    ASSERT_NE(manager, nullptr);
  }

  engine::LogCapture log;
  evacapp::GameSession session{{}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
  GunManager* manager = nullptr;
};

TEST_F(GunCatalogueTest, EveryGunLoadsWithoutContentErrors) {
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  // A lower bound, so guns can be added without touching the test.
  ASSERT_GE(manager->listGun.size(), 8u);
  std::set<std::string> ids;
  for (const engine::Ref<GunTypeID>& ref : manager->listGun) {
    ASSERT_TRUE(ref);
    const GunTypeID& gun = *ref;
    // insert reports false for an id already in the set, so a repeated gunID fails at its second
    // record and is named in the message.
    EXPECT_TRUE(ids.insert(gun.gunID).second) << "duplicate " << gun.gunID;
    EXPECT_TRUE(gun.icon) << gun.gunID;
    EXPECT_TRUE(gun.soundFire) << gun.gunID;
    EXPECT_TRUE(gun.reloadSound) << gun.gunID;
  }
}

TEST_F(GunCatalogueTest, GunsAreFitForPlayAndTheShop) {
  // Counts the guns a new player owns from the start: exactly one is allowed, and it must belong
  // in slot A.
  int unlockedByDefault = 0;
  std::set<GUNTYPE> slots;
  for (const engine::Ref<GunTypeID>& ref : manager->listGun) {
    ASSERT_TRUE(ref);
    const GunTypeID& gun = *ref;
    slots.insert(gun.gunType);
    if (gun.unlockDefault) {
      ++unlockedByDefault;
      EXPECT_EQ(gun.gunType, GUNTYPE::typeA) << gun.gunID;
    }
    EXPECT_GT(gun.maxBullet, 0) << gun.gunID;
    EXPECT_GT(gun.rate, 0.0f) << gun.gunID;
    EXPECT_GE(gun.maxBulletPerShoot, 1) << gun.gunID;
    EXPECT_TRUE(gun.accuracy >= 0.0f && gun.accuracy <= 1.0f) << gun.gunID;
    EXPECT_TRUE(gun.minPercentAffect >= 0 && gun.minPercentAffect <= 100) << gun.gunID;
    ASSERT_FALSE(gun.UpgradeSteps.empty()) << gun.gunID;
    // The first step is the gun as it comes and costs nothing.
    EXPECT_EQ(gun.UpgradeSteps.front().price, 0) << gun.gunID;
    // Price and damage must both rise strictly from step to step: prices 0, 100, 100 would fail at
    // step 2. A gun with a single step skips the loop and passes.
    for (size_t i = 1; i < gun.UpgradeSteps.size(); ++i) {
      EXPECT_GT(gun.UpgradeSteps[i].price, gun.UpgradeSteps[i - 1].price) << gun.gunID << " step " << i;
      EXPECT_GT(gun.UpgradeSteps[i].damage, gun.UpgradeSteps[i - 1].damage) << gun.gunID << " step " << i;
    }
  }
  EXPECT_EQ(unlockedByDefault, 1);
  // Comparing whole sets demands that both slots have a gun and that no gun has another type.
  EXPECT_EQ(slots, (std::set<GUNTYPE>{GUNTYPE::typeA, GUNTYPE::typeB}));
  // Dereferences every entry unchecked. That is sound here because the loop above leaves the test
  // at the first empty reference.
  auto any = [&](auto feel) {
    return std::any_of(manager->listGun.begin(), manager->listGun.end(), [&](const auto& ref) { return feel(*ref); });
  };
  EXPECT_TRUE(any([](const GunTypeID& g) { return g.shootingMethob == ShootingMethob::AutoShoot; }));
  EXPECT_TRUE(any([](const GunTypeID& g) { return g.reloadPerShoot && g.maxBulletPerShoot > 1; }));
  EXPECT_TRUE(any([](const GunTypeID& g) { return g.dualShot; }));
}

}  // namespace
}  // namespace evacgame
