/*
 * Fires arrows along a test range and checks their whole life: flight, hit, sticking, and being
 * put away for reuse. An arrow takes its owner and direction from Initialize and its damage, speed
 * and effects from Init, then sweeps the path it covers in each frame. What it meets decides its
 * end: a wounded target ends it on the next frame, while a wall holds it for three seconds. Probes
 * on the targets record the damage they receive, and the tests step the range frame by frame to
 * time the rest. Tests with several cases call SetUp again for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "frontend/floating_text.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "weapons/projectile_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

constexpr float kHeadLength = 0.5f;  // the "head" point of the test arrow, ahead of its origin

class ArrowProjectileTest : public test::ProjectileRange {
 protected:
  // Also called by the tests themselves between cases, so it has to leave a complete new range
  // each time, soldier included.
  void SetUp() override {
    ProjectileRange::SetUp();
    // The arrows start inside the soldier, who is on a layer they hit.
    soldier = Damageable("Soldier", {}, {1, 2}, "Player")->gameObject();
  }

  // Fires from the origin. The damage bounds 25 and 26 exclude the upper one, so the roll is
  // always 25 and tests can compare exactly.
  ArrowProjectile* Fire(Vec2 velocity, float gravityScale = 0.0f, bool critical = false, float heightLimit = -1.0f,
                        const WeaponEffect* effect = nullptr, WEAPON_EFFECT forced = WEAPON_EFFECT::NONE) {
    ArrowProjectile* arrow = Arrow({});
    arrow->Initialize(soldier, velocity.Normalized(), {});
    arrow->Init(25, 26, velocity, gravityScale, critical, effect, forced, heightLimit);
    return arrow;
  }
  // Steps until the target has been hit (or the frames run out).
  void StepUntilHit(const test::DamageProbe* target, int maxFrames = 120) {
    // Stops on the very frame of the hit, while the arrow is still stuck in the target; one more
    // step would put it away.
    for (int frame = 0; frame < maxFrames && target->taken.empty(); ++frame) Step();
  }
  std::string Picture(const ArrowProjectile* arrow) const { return arrow->arrowImage->sprite.path(); }
  /// The floating texts shown under the in-level menu.
  std::vector<FloatingText*> Texts() const {
    std::vector<FloatingText*> texts;
    for (engine::Transform* child : engine::GameObject::Find("Menu")->transform()->children()) {
      auto* text = child->gameObject()->GetComponent<FloatingText>();
      // Inactive texts are skipped because they are not on screen.
      if (text && child->gameObject()->activeSelf()) texts.push_back(text);
    }
    return texts;
  }

  engine::GameObject* soldier = nullptr;
};

TEST_F(ArrowProjectileTest, TheSweepFindsATargetOfAnyThicknessAtAnySpeedAndTheArrowSticksThere) {
  struct Case {
    const char* name;
    float speed;
    float width;
  };
  // At 600 units a second and 60 frames a second the arrow moves 10 units a frame. It passes the
  // thin target at x = 5 inside its first step, so comparing positions at the end of each frame
  // would miss it.
  const Case cases[] = {
      {"slow into a thick target", 6.0f, 0.5f},
      {"through a thin target within one frame", 600.0f, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh range
    test::DamageProbe* target = Damageable("Target", {5, 0}, {c.width, 2});
    const WeaponEffect freeze = test::Effect(WEAPON_EFFECT::FREEZE);
    // The arrow's own effect and the forced one differ, so the checks below would notice if they
    // were swapped.
    ArrowProjectile* arrow = Fire({c.speed, 0}, 0.0f, false, -1.0f, &freeze, WEAPON_EFFECT::LIGHTING);
    StepUntilHit(target);

    // The arrow starts inside its owner, on a layer it can hit, and must still leave him unharmed.
    EXPECT_TRUE(soldier->GetComponent<test::DamageProbe>()->taken.empty());
    ASSERT_EQ(target->taken.size(), 1u);
    const test::DamageTaken& hit = target->taken.front();
    // The near side of the target: 4.75 for the thick one, which puts the arrow's origin at 4.25
    // with its head touching.
    const float face = 5.0f - c.width / 2.0f;
    EXPECT_NEAR(arrow->transform()->position().x, face - kHeadLength, 1e-3f) << "the head lies on the hit point";
    EXPECT_FLOAT_EQ(hit.damage, 25.0f);
    EXPECT_EQ(hit.force, Vec2{});
    // The reported hit point is the arrow's origin, half a unit behind the head that made contact.
    EXPECT_EQ(hit.hitPoint, arrow->transform()->position().xy());
    EXPECT_EQ(hit.instigator, soldier);
    EXPECT_EQ(hit.bodyPart, BODYPART::NONE);
    ASSERT_TRUE(hit.effect);
    EXPECT_EQ(hit.effect->effectType, WEAPON_EFFECT::FREEZE);
    EXPECT_EQ(hit.forceEffect, WEAPON_EFFECT::LIGHTING);
    EXPECT_EQ(Played("Sounds/Hit"), 1u);
    EXPECT_EQ(arrow->transform()->parent(), target->transform());
    EXPECT_EQ(Picture(arrow), "Sprites/Arrows/ArrowBlood");

    // This frame puts the arrow away. It must also leave its parent, and the target must not be
    // hurt a second time.
    Step();
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "a wounding arrow ends on the next frame";
    EXPECT_EQ(arrow->transform()->parent(), nullptr);
    EXPECT_EQ(Active("Puff"), 1);
    EXPECT_EQ(target->taken.size(), 1u);
  }
}

TEST_F(ArrowProjectileTest, AnArrowStaysStuckForThreeSecondsInWhatItCannotWound) {
  // A body part met in flight is treated like a wall: the arrow sticks and plays the miss sound,
  // and the part takes no damage.
  for (bool bodyPart : {false, true}) {
    SCOPED_TRACE(bodyPart ? "a body part" : "a wall");
    SetUp();  // a fresh range
    engine::GameObject* wall = Block("Wall", {5, 0}, {0.5f, 2}, bodyPart ? "Enemy" : "Obstacle");
    auto* part = bodyPart ? wall->AddComponent<test::BodyPartProbe>() : nullptr;
    ArrowProjectile* arrow = Fire({30, 0});
    // Getting a parent is the sign that the arrow has stuck.
    for (int frame = 0; frame < 60 && arrow->transform()->parent() == nullptr; ++frame) Step();
    ASSERT_EQ(arrow->transform()->parent(), wall->transform());
    EXPECT_EQ(Played("Sounds/Miss"), 1u);
    EXPECT_EQ(Picture(arrow), "Sprites/Arrows/Arrow");
    if (part) {
      EXPECT_TRUE(part->taken.empty());
    }

    // Stuck means carried along.
    const Vec2 stuckAt = arrow->transform()->position().xy();
    // Only the wall is moved; the arrow follows because it is now the wall's child.
    wall->transform()->SetPosition({5, 1, 0});
    EXPECT_EQ(arrow->transform()->position().xy(), (stuckAt + Vec2{0, 1}));

    // Three seconds are 180 frames, give or take one.
    EXPECT_NEAR(StepUntilOff(arrow->gameObject(), 400), 3.0f * 60.0f, 1.0f);
    EXPECT_EQ(arrow->transform()->parent(), nullptr);
    EXPECT_EQ(Active("Puff"), 1);
    EXPECT_EQ(Played("Sounds/Hit"), 0u);
  }
}

TEST_F(ArrowProjectileTest, AnArrowThatHitsNothingEndsWhenItsLifeRunsOutOrThreeSecondsBelowItsHeightLimit) {
  struct Case {
    const char* name;
    float gravityScale;
    float heightLimit;
    int framesToEnd;  // from the start, or from crossing the limit
    size_t missSounds;
  };
  // The first arrow flies level at height 0, never crosses its limit of -1, and is counted from
  // the start: 181 frames. The second falls past -2 and is counted from that frame: 180 more, with
  // a miss sound.
  const Case cases[] = {
      // Its life ends on the frame the time runs out; it is put away on the next.
      {"life runs out", 0.0f, -1.0f, 3 * 60 + 1, 0},
      {"falls below the limit", 1.0f, -2.0f, 3 * 60, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh range
    ArrowProjectile* arrow = Fire({1, 0}, c.gravityScale, false, c.heightLimit);
    int frame = 0;
    // Zero means the limit has not been crossed. No real crossing can be zero, since frame is
    // already 1 after the first step.
    int crossed = 0;
    // The cap keeps an arrow that never ends from hanging the test; the count below then fails
    // instead.
    while (arrow->gameObject()->activeSelf() && frame < 600) {
      Step();
      ++frame;
      if (!crossed && arrow->transform()->position().y < c.heightLimit) crossed = frame;
    }
    EXPECT_NEAR(frame - crossed, c.framesToEnd, 1);
    EXPECT_EQ(Played("Sounds/Miss"), c.missSounds);
    EXPECT_EQ(Active("Puff"), 1);
  }
}

TEST_F(ArrowProjectileTest, ACriticalArrowDealsTheSameDamageAndShowsCritAboveTheTarget) {
  for (bool critical : {false, true}) {
    SCOPED_TRACE(critical ? "critical" : "normal");
    SetUp();  // a fresh range
    test::DamageProbe* target = Damageable("Target", {5, 0});
    Fire({30, 0}, 0.0f, critical);
    StepUntilHit(target);
    ASSERT_EQ(target->taken.size(), 1u);
    // A critical hit changes only what is shown, not the damage.
    EXPECT_FLOAT_EQ(target->taken.front().damage, 25.0f);
    const std::vector<FloatingText*> texts = Texts();
    if (!critical) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->floatingText->text(), "CRIT!");
    EXPECT_EQ(texts.front()->floatingText->color, engine::Color::Yellow());
    // A unit above the target's own position, wherever the arrow struck it.
    const engine::Vec3 over = engine::Camera::main()->WorldToScreenPoint({5, 1, 0});
    // The text lives in screen space, so the point above the target is converted by the camera
    // before comparing.
    EXPECT_NEAR(texts.front()->transform()->position().x, over.x, 0.01f);
    EXPECT_NEAR(texts.front()->transform()->position().y, over.y, 0.01f);
  }
}

TEST_F(ArrowProjectileTest, InitRollsAWholeDamageBelowTheUpperBoundAndLaunchesTheBody) {
  struct Case {
    int min;
    int max;
    std::set<int> seen;
  };
  // The upper bound is left out, so 5 to 8 gives 5, 6 or 7. Equal bounds are allowed and give that
  // one value.
  const Case cases[] = {{10, 11, {10}}, {10, 10, {10}}, {5, 8, {5, 6, 7}}};
  // Created switched off, so the rolls below can be repeated on an arrow that is not flying.
  ArrowProjectile* arrow = Arrow({}, false);
  for (const Case& c : cases) {
    std::set<int> seen;
    // With even rolls, a hundred tries make it practically impossible to miss one of three values.
    for (int roll = 0; roll < 100; ++roll) {
      arrow->Init(c.min, c.max, {}, 0.0f, false);
      seen.insert(arrow->Damage());
    }
    EXPECT_EQ(seen, c.seen) << c.min << ".." << c.max;
  }

  // Loaded before it is switched on, it still flies off as loaded, turned along its flight.
  arrow->Initialize(soldier, {1, 0}, {});
  arrow->Init(1, 2, {3, 3}, 0.5f, false);
  arrow->gameObject()->SetActive(true);
  auto* body = arrow->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
  // Six frames are a tenth of a second, enough to cover about 0.3 units at a sideways speed of 3.
  Step(6);
  EXPECT_GT(arrow->transform()->position().x, 0.2f);
  const Vec2 v = body->velocity();
  // Gravity bends the flight away from the 45 degrees of the launch, so the angle is compared with
  // the present velocity. The tolerance of 3 degrees allows for the turn lagging slightly behind.
  EXPECT_NEAR(arrow->transform()->eulerAngles().z, std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg, 3.0f);
}

TEST_F(ArrowProjectileTest, ABodyPartHitPassesTheDamageAndThePushWithoutEffectOrReactions) {
  engine::GameObject* hip = Block("Hip", {5, 0}, {0.5f, 0.5f});
  auto* part = hip->AddComponent<test::BodyPartProbe>();
  ArrowProjectile* arrow = Arrow({4, 0});
  const WeaponEffect poison = test::Effect(WEAPON_EFFECT::POISON);
  // Set up by hand instead of with Fire, because this arrow needs a push of its own. The effect is
  // given here and again in Init, to show that neither reaches the body part.
  arrow->Initialize(soldier, {1, 0}, {}, false, 0.0f, 0.0f, 0.0f, {3, 1}, &poison);
  // With no speed and no gravity the arrow stays at (4, 0), which makes the hit point exact.
  arrow->Init(20, 21, {}, 0.0f, false, &poison, WEAPON_EFFECT::POISON);

  // Called directly, since an arrow in flight only sticks in a body part and does not wound it.
  arrow->OnCollideTakeDamageBodyPart(hip->GetComponent<engine::Collider2D>(), part);
  ASSERT_EQ(part->taken.size(), 1u);
  const test::DamageTaken& hit = part->taken.front();
  EXPECT_FLOAT_EQ(hit.damage, 20.0f);
  EXPECT_EQ(hit.force, (Vec2{3, 1}));
  EXPECT_EQ(hit.hitPoint, (Vec2{4, 0}));
  EXPECT_EQ(hit.instigator, soldier);
  EXPECT_FALSE(hit.effect);
  EXPECT_EQ(hit.pushBackPercent + hit.knockDownRagdollPercent + hit.shockPercent, 0.0f);
  EXPECT_EQ(arrow->transform()->parent(), hip->transform());
  EXPECT_EQ(Picture(arrow), "Sprites/Arrows/ArrowBlood");
  Step();
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(Played("Sounds/Hit"), 0u);
}

TEST_F(ArrowProjectileTest, AnArrowThatKillsItsTargetStaysLooseAndStillEnds) {
  test::DamageProbe* target = Damageable("Target", {5, 0});
  // Must be set before the arrow is fired, as the target dies during the hit itself.
  target->diesOfAHit = true;
  ArrowProjectile* arrow = Fire({30, 0});
  StepUntilHit(target);
  ASSERT_EQ(target->taken.size(), 1u);
  // An arrow hung on a dying target would share its fate, so it stays without a parent and is put
  // away by its own next frame.
  EXPECT_EQ(arrow->transform()->parent(), nullptr);
  EXPECT_EQ(StepUntilOff(arrow->gameObject(), 10), 1);
}

TEST_F(ArrowProjectileTest, AnArrowThatIsShotEndsOnTheNextFrame) {
  ArrowProjectile* arrow = Fire({1, 0});
  // After ten frames the arrow has gone about a sixth of a unit and has most of its three seconds
  // left, so only the shot can explain its end.
  Step(10);
  static_cast<ICanTakeDamage*>(arrow)->TakeDamage(10, {}, {}, nullptr);
  EXPECT_EQ(StepUntilOff(arrow->gameObject(), 10), 1);
  EXPECT_EQ(Active("Puff"), 1);
}

TEST_F(ArrowProjectileTest, AReusedArrowStartsLooseWithItsOwnPictureAndSweepsOnlyItsNewFlight) {
  test::DamageProbe* target = Damageable("Target", {5, 0});
  ArrowProjectile* first = Fire({600, 0});
  StepUntilHit(target);
  Step();
  ASSERT_FALSE(first->gameObject()->activeSelf());

  ArrowProjectile* again = Arrow({20, 0});
  // Confirms that the range handed back the same arrow; with a new one the checks below would
  // prove nothing about reuse.
  ASSERT_EQ(again, first);
  again->Initialize(soldier, {1, 0}, {});
  again->Init(25, 26, {600, 0}, 0.0f, false);
  EXPECT_EQ(again->transform()->parent(), nullptr);
  EXPECT_EQ(Picture(again), "Sprites/Arrows/Arrow");
  Step(10);
  // The first flight ended just short of the target at x = 5. A sweep still starting from there
  // would cross the target on the way to 20 and wound it again.
  EXPECT_EQ(target->taken.size(), 1u) << "the way back from its last end is not part of its flight";
  EXPECT_GT(again->transform()->position().x, 20.0f);
}

}  // namespace
}  // namespace evacgame
