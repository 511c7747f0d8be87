// The muzzle point following the soldier's animation set, over tests/data/spine_helper: a
// soldier-like template whose Muzzle child sits at (0.5, 1) and whose sets name their
// muzzles at (0.7, 1.1) (Pistol), (0.9, 0.95) (Heavy) or not at all (Melee).
#include "player/player_spine_helper.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/anim_test_engine.h"
#include "platform/content/content.h"
#include "platform/object/game_object.h"
#include "player/player_components.h"

namespace evacgame {
namespace {

constexpr engine::Vec3 kSoldierAt{3.0f, -2.0f, 0.0f};

class PlayerSpineHelperTest : public ::testing::Test {
 protected:
  PlayerSpineHelperTest() : t(EVAC_SOURCE_DIR "/tests/data/spine_helper") {
    RegisterPlayerComponents(t.content->registry());
    auto source = t.content->resources().LoadTemplate("Soldier");
    soldier = source ? t.content->Instantiate(*source, kSoldierAt, std::nullopt) : nullptr;
  }

  void Face(bool right) { soldier->transform()->SetEulerAngles({0.0f, right ? 0.0f : 180.0f, 0.0f}); }
  engine::Animator* animator() const { return soldier->GetComponent<engine::Animator>(); }
  PlayerSpineHelper* helper() const { return soldier->GetComponent<PlayerSpineHelper>(); }

  engine::test::AnimTestEngine t;
  engine::GameObject* soldier = nullptr;
};

void ExpectAt(engine::Vec2 actual, float x, float y) {
  EXPECT_NEAR(actual.x, kSoldierAt.x + x, 1e-5f);
  EXPECT_NEAR(actual.y, kSoldierAt.y + y, 1e-5f);
}

TEST_F(PlayerSpineHelperTest, TheFirePointIsTheCurrentSetsMuzzleOnWhicheverSideTheSoldierFaces) {
  ASSERT_NE(soldier, nullptr);
  struct Case {
    const char* set;
    bool facingRight;
    float x, y;  // the expected fire point, from the soldier
  };
  // In this order: every swap is read in the frame it happens, under either facing, and a
  // point placed while facing left is right again once the soldier turns back.
  const Case cases[] = {
      {"Animations/Pistol", true, 0.7f, 1.1f},   {"Animations/Pistol", false, -0.7f, 1.1f},
      {"Animations/Heavy", false, -0.9f, 0.95f}, {"Animations/Heavy", true, 0.9f, 0.95f},
      {"Animations/Melee", true, 0.5f, 1.0f},    {"Animations/Melee", false, -0.5f, 1.0f},
      {"Animations/Pistol", false, -0.7f, 1.1f}, {"Animations/Pistol", true, 0.7f, 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + (c.facingRight ? " facing right" : " facing left"));
    animator()->SetAnimationSet(t.Set(c.set));
    Face(c.facingRight);
    ExpectAt(helper()->GetFireWorldPoint(), c.x, c.y);
    t.Frames(1);
    ExpectAt(helper()->GetFireWorldPoint(), c.x, c.y);
  }
}

TEST_F(PlayerSpineHelperTest, TheMuzzleChildIsMovedWithinTheFrameOfTheSwap) {
  ASSERT_NE(soldier, nullptr);
  engine::Transform* muzzle = soldier->transform()->Find("Muzzle");
  ASSERT_NE(muzzle, nullptr);
  EXPECT_NEAR(muzzle->localPosition().x, 0.7f, 1e-5f);  // placed as the soldier was made
  animator()->SetAnimationSet(t.Set("Animations/Heavy"));
  t.Frames(1);
  EXPECT_NEAR(muzzle->localPosition().x, 0.9f, 1e-5f);
  EXPECT_NEAR(muzzle->localPosition().y, 0.95f, 1e-5f);
}

}  // namespace
}  // namespace evacgame
