/*
 * Follows a rocket strike from the sky zone to its effect on enemies, in a level with a soldier
 * and a following camera. The manager fires, the newest active rocket is picked up, and it is
 * either triggered by hand or left to fall until its landing triggers it. Splitting the two shows
 * whether a failure lies in the blow or in the fall.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.h"
#include "platform/object/ref.h"
#include "weapons/grenade_rocket_level.h"
#include "weapons/rocket_controller.h"
#include "weapons/rocket_manager.h"

namespace evacgame {
namespace {

using engine::Vec2;

class RocketStrikeTest : public test::GrenadeRocketLevel {
 protected:
  Enemy* MakeEnemy(Vec2 at) {
    auto source = session->content().resources().LoadTemplate("Enemies/Brute");
    EXPECT_TRUE(source);
    return engine::Instantiate(source.get(), engine::Vec3(at))->GetComponent<Enemy>();
  }
  RocketManager* Manager() const { return RocketManager::Instance(); }
};

TEST_F(RocketStrikeTest, EachRocketStartsInsideTheSkyZoneWhichRidesWithTheCamera) {
  const engine::Transform* camera = Find("Main Camera")->transform();
  std::vector<float> cameraXs;
  for (float soldierX : {-2.5f, 12.0f}) {
    SCOPED_TRACE(soldierX);
    soldier->transform()->SetPosition({soldierX, -2.0f, 0.0f});
    // One second for the camera to catch up before the zone is read.
    Step(60);
    cameraXs.push_back(camera->position().x);
    const engine::Aabb zone = Manager()->SkyZone();
    EXPECT_NEAR((zone.min.x + zone.max.x) / 2, cameraXs.back(), 1e-3f);
    for (int i = 0; i < 20; ++i) {
      Manager()->FireRocket();
      // No frame passes between firing and reading, so this is still the starting point.
      const Vec2 at = Active("Rocket").back()->transform()->position().xy();
      EXPECT_GE(at.x, zone.min.x);
      EXPECT_LE(at.x, zone.max.x);
      EXPECT_GE(at.y, zone.min.y);
      EXPECT_LE(at.y, zone.max.y);
    }
    for (engine::GameObject* rocket : Active("Rocket")) engine::Destroy(rocket);
  }
  // Had the camera stayed put, the zone checks would pass without showing that the zone moves.
  EXPECT_GT(cameraXs[1], cameraXs[0] + 5.0f) << "the camera should have followed the soldier";
  // Two soldier positions with 20 rockets each, one whistle per rocket.
  EXPECT_EQ(Played("Sounds/Rocket_Whistle"), 40u);
}

TEST_F(RocketStrikeTest, AnImpactHurtsEveryActiveEnemyAlikeWhereverItStands) {
  Enemy* near = MakeEnemy({2.0f, -2.0f});
  Enemy* far = MakeEnemy({400.0f, -2.0f});
  Enemy* away = MakeEnemy({5.0f, -2.0f});
  Step();
  // Switched off after a frame in the level, so it has its full health but is inactive when the
  // rocket strikes.
  away->gameObject()->SetActive(false);
  const int full = near->currentHealth;

  Manager()->FireRocket();
  // A Ref turns false once its object is destroyed, which a plain pointer could not report.
  engine::Ref<engine::GameObject> rocket = Active("Rocket").back();
  // Called directly to skip the fall, so only the blow is under test.
  rocket->GetComponent<RocketController>()->TriggerFire();
  Step();

  EXPECT_FALSE(rocket) << "the rocket is gone after its impact";
  // The enemy at x 400 loses the same 150 as the one at x 2, so distance does not weaken the blow.
  EXPECT_EQ(near->currentHealth, full - 150);
  EXPECT_EQ(far->currentHealth, full - 150);
  EXPECT_EQ(away->currentHealth, full) << "a switched-off enemy is not in the level";
  EXPECT_EQ(Played("Sounds/Rocket_Impact"), 1u);
  EXPECT_EQ(Active("RocketBlast").size(), 1u);
}

TEST_F(RocketStrikeTest, ARocketFallsOntoTheStreetAndItsLandingDealsTheBlow) {
  Enemy* enemy = MakeEnemy({2.0f, -2.0f});
  Step();
  const int full = enemy->currentHealth;
  Manager()->FireRocket();
  engine::Ref<engine::GameObject> rocket = Active("Rocket").back();
  Vec2 last = rocket->transform()->position().xy();
  for (int frame = 0; frame < 120 && rocket; ++frame) {
    // Saved before each step, because the rocket's position can no longer be read after the frame
    // that removes it.
    last = rocket->transform()->position().xy();
    Step();
  }
  // Checked first, since a rocket still falling after 120 frames would make the last position
  // meaningless as a landing point.
  ASSERT_FALSE(rocket) << "its landing animation never called TriggerFire";
  EXPECT_EQ(enemy->currentHealth, full - 150);
  // Where the soldier can walk, and so where the enemies come at him.
  EXPECT_GE(last.y, soldier->limitBelowPos - 0.5f);
  EXPECT_LE(last.y, soldier->limitAbovePos + 0.5f);
}

}  // namespace
}  // namespace evacgame
