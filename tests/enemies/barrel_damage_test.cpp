/*
 * Follows a single barrel under hits: when the camera's position lets it be hit, what happens
 * without a camera, which way its bar faces and how damage wears it down. Whether it can be hit is
 * asked of the physics world, and its remaining health is read from the scale of its bar, so the
 * tests see the effects and not the barrel's own bookkeeping. Changes to the camera, the barrel's
 * position or its scale need a step before they are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/barrel.h"
#include "enemies/health_bar_enemy_new.h"
#include "platform/log/log.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "progress/pickup_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

class BarrelDamageTest : public test::PickupRange {
 protected:
  /// A barrel of the test content at `at`, past its first frame.
  Barrel* Place(const char* path, Vec2 at) {
    Barrel* barrel = Make(path, at)->GetComponent<Barrel>();
    Step();
    return barrel;
  }
  bool Hittable(const Barrel* barrel) const {
    const int mask = static_cast<int>(session->content().GetMask({"Barrel"}));
    return engine::Physics2D::OverlapPoint(barrel->transform()->position().xy(), mask) != nullptr;
  }
  // NAN equals nothing, so a missing or second bar fails the comparison instead of matching by
  // chance.
  float BarFill() const {
    auto bars = engine::FindObjectsOfType<HealthBarEnemyNew>(true);
    return bars.size() == 1 ? bars.front()->healthBar->localScale().x : NAN;
  }
};

TEST_F(BarrelDamageTest, ABarrelCanBeHitOnlyWithinHalfTheViewWidthAndAHalfUnitOfTheCamera) {
  struct Case {
    float cameraX;
    float barrelX;
    bool hittable;
  };
  // The view is 10 units high on a 16:9 screen: 8.89 units each side, so 9.39 with the margin.
  const Case cases[] = {
      {0, 0, true},      {0, 9.3f, true}, {0, -9.3f, true}, {0, 9.5f, false},
      {0, -9.5f, false}, {0, 40, false},  {35, 40, true},   {35, 0, false},
  };
  Barrel* barrel = Place("Barrels/Explosive", {0, 0});
  EXPECT_NEAR(barrel->activeDistance, 1280.0f / 720.0f * 5.0f + 0.5f, 1e-4f);
  engine::Transform* camera = engine::Camera::main()->transform();
  // One barrel goes through all the rows, so they also prove that it can be hit again after being
  // out of range: off at 40 with the camera at 0, then on once the camera moves to 35, five units
  // away.
  for (const Case& c : cases) {
    camera->SetPosition({c.cameraX, 0, -10});
    barrel->transform()->SetPosition({c.barrelX, 0, 0});
    Step();
    EXPECT_EQ(Hittable(barrel), c.hittable) << "camera at " << c.cameraX << ", barrel at " << c.barrelX;
  }
}

TEST_F(BarrelDamageTest, WithoutACameraABarrelSaysSoAndStaysHittableWhereverItIs) {
  // The camera has to be gone before the barrel is placed, so that the barrel finds none from its
  // first frame on.
  engine::Destroy(engine::Camera::main()->gameObject());
  Step();
  engine::LogCapture log;
  Barrel* barrel = Place("Barrels/Explosive", {100, 0});
  Step();
  EXPECT_TRUE(log.Contains("no main camera"));
  // Two frames have passed since the barrel was made, so a complaint repeated each frame would be
  // counted twice.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(Hittable(barrel));

  engine::GameObject* late = engine::GameObject::Create("Late Camera");
  late->SetTag("MainCamera");
  late->AddComponent<engine::Camera>();
  Step();
  EXPECT_TRUE(Hittable(barrel)) << "a camera that comes later does not switch it off for good";
}

TEST_F(BarrelDamageTest, ItsBarTakesTheSideOfTheBarrelsScaleAndAZeroScaleCountsAsMirrored) {
  Barrel* barrel = Place("Barrels/Explosive", {0, 0});
  auto bars = engine::FindObjectsOfType<HealthBarEnemyNew>(true);
  ASSERT_EQ(bars.size(), 1u);
  engine::Transform* bar = bars.front()->transform();
  // Read before the barrel's scale is changed, as the reference for the size that has to survive.
  const engine::Vec3 authored = bar->localScale();
  for (const float side : {-2.0f, 0.0f, 3.0f}) {
    barrel->transform()->SetLocalScale({side, 1, 1});
    Step();
    // Only the sign follows the barrel: at a scale of -2 or 3 the bar keeps its authored width,
    // and 0 falls on the negative side.
    const float expected = side > 0 ? std::fabs(authored.x) : -std::fabs(authored.x);
    EXPECT_EQ(bar->localScale(), engine::Vec3(expected, authored.y, authored.z)) << "barrel scale " << side;
  }
}

// Each hit loses its fraction before it is taken from the 10 points: 9.99 removes 9 and leaves a
// fill of 0.1, 0.5 removes none. A hit that leaves the barrel standing plays the hit sound, while
// the one that bursts it plays only the blow, which is why ten hits of 1 give nine hit sounds.
TEST_F(BarrelDamageTest, HitsWearTheBarrelDownByWholePointsAndTheLastOneBurstsIt) {
  struct Case {
    const char* name;
    std::vector<float> hits;
    bool standing;
    size_t hitSounds;
    float fill;  // of its bar; a burst barrel's bar shows zero
  };
  const std::vector<float> nineOnes(9, 1.0f);
  const std::vector<float> tenOnes(10, 1.0f);
  const Case cases[] = {
      {"nine hits of 1 leave one point", nineOnes, true, 9, 0.1f},
      {"the tenth bursts it", tenOnes, false, 9, 0},
      {"half a point does nothing but shake it", {0.5f}, true, 1, 1},
      {"9.99 takes nine points", {9.99f}, true, 1, 0.1f},
      {"one big hit bursts it at once", {1e30f}, false, 0, 0},
      {"a burst barrel takes no more hits", {10, 5, 5}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kTestContent, "Level");
    Barrel* barrel = Place("Barrels/Explosive", {1, -2});
    // The hits land without a frame between them, and the loop goes on after a burst. The pointer
    // stays usable because a burst barrel is switched off, not destroyed. The 1e30 row lies far
    // beyond the range of an int and must still count as a huge hit.
    for (float damage : c.hits) barrel->TakeDamage(damage, {3, 3}, {1, -2}, nullptr);
    Step();
    EXPECT_EQ(barrel->gameObject()->activeSelf(), c.standing);
    EXPECT_EQ(Played("Sounds/Hit"), c.hitSounds);
    EXPECT_EQ(Played("Sounds/Blow"), c.standing ? 0u : 1u);
    EXPECT_FLOAT_EQ(BarFill(), c.fill);
    const std::vector<engine::GameObject*> effects = All("Blow");
    ASSERT_EQ(effects.size(), c.standing ? 0u : 1u);
    if (c.standing) continue;
    // Half a unit above the barrel's position of (1, -2).
    EXPECT_EQ(effects.front()->transform()->position(), engine::Vec3(1, -1.5f, 0));
    EXPECT_NEAR(effects.front()->transform()->eulerAngles().z, 30.0f, 1e-3f) << "the effect keeps its own rotation";
  }
}

}  // namespace
}  // namespace evacgame
