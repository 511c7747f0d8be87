/*
 * Drives shots through real physics steps on the shared range and checks which contact hook fires
 * and how a shot begins, hits, returns and ends. The first fixture parks a recording probe on one
 * target at a time, so the hook choice is tested apart from flight. The second fires pooled shots
 * out of the soldier, then reads what the damage probes, the sound recording and the active
 * effects kept. Those records belong to the session, so a table case that counts them calls SetUp
 * again to begin from zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "weapons/projectile.h"
#include "weapons/projectile_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

// Names the hook the contact rule chose for each contact.
class ContactProbe : public Projectile {
 public:
  void OnNotCollideWith(engine::Collider2D* other) override { calls.push_back("NotCollideWith " + other->name()); }
  void OnCollideOwner() override { calls.push_back("Owner"); }
  void OnCollideTakeDamage(engine::Collider2D* other, ICanTakeDamage*) override {
    calls.push_back("TakeDamage " + other->name());
  }
  void OnCollideTakeDamageBodyPart(engine::Collider2D* other, ICanTakeDamageBodyPart*) override {
    calls.push_back("BodyPart " + other->name());
  }
  void OnCollideOther(engine::Collider2D* other) override { calls.push_back("Other " + other->name()); }

  // Compared whole with the expected list, so a missing, extra or repeated call fails the case as
  // surely as a wrong hook.
  std::vector<std::string> calls;
};

class ProjectileContactTest : public test::ProjectileRange {
 protected:
  // The base call must come first, because Damageable and Block look up layers in the session it
  // opens. The soldier covers x -3.5 to -2.5 and the stranger -6.5 to -5.5, so neither reaches the
  // origin, where targets and probes are made.
  void SetUp() override {
    ProjectileRange::SetUp();
    soldier = Damageable("Soldier", {-3, 0}, {1, 2}, "Player")->gameObject();
    stranger = Block("Stranger", {-6, 0}, {1, 1}, "Default");
  }

  // A null owner is allowed and gives an unowned probe. With no direction and no carrier speed, it
  // moves only when a test places it.
  ContactProbe* Probe(engine::GameObject* owner) {
    engine::GameObject* object = engine::GameObject::Create("Probe");
    object->SetLayer(session->content().NameToLayer("Projectile"));
    object->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    // Targets made by Block have a collider but no rigidbody, so the probe supplies the body in
    // each such pair.
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* probe = object->AddComponent<ContactProbe>();
    // "Item" is left out on purpose: the off-the-mask case needs a layer that this mask does not
    // hold.
    probe->LayerCollision = static_cast<int>(session->content().GetMask({"Player", "Enemy", "Projectile", "Obstacle"}));
    probe->Initialize(owner, {}, {});
    return probe;
  }

  // A shot that stays where it is and reacts to nothing itself.
  SimpleProjectile* StillShot(engine::GameObject* owner) {
    SimpleProjectile* shot = Shot({});
    shot->Initialize(owner, {}, {});
    // An empty mask matches no layer, so what the probe records comes from the probe's own rule
    // and the shot does not end on the contact.
    shot->LayerCollision = 0;
    shot->gameObject()->SetName("Other shot");
    return shot;
  }

  // Also the owner of probes and fired shots, and a damage probe itself, so a shot that wrongly
  // hurt its owner would leave a record.
  engine::GameObject* soldier = nullptr;
  engine::GameObject* stranger = nullptr;
};

// The table also fixes precedence: a target with both damage interfaces gets the plain damage hook
// alone. Two shots with no owner count as having the same one, so they ignore each other just as
// shots of one owner do.
TEST_F(ProjectileContactTest, EachContactGoesToTheHookTheRuleNames) {
  enum class Toucher { Wall, Damageable, BodyPart, DamageableBodyPart, Owner, SameOwnerShot, OtherOwnerShot };
  struct Case {
    const char* name;
    Toucher toucher;
    const char* layer;
    bool probeOwned;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"off the mask", Toucher::Damageable, "Item", true, {"NotCollideWith Target"}},
      {"its owner", Toucher::Owner, "Player", true, {"Owner"}},
      {"damageable", Toucher::Damageable, "Enemy", true, {"TakeDamage Target"}},
      {"body part", Toucher::BodyPart, "Enemy", true, {"BodyPart Target"}},
      {"damageable before body part", Toucher::DamageableBodyPart, "Enemy", true, {"TakeDamage Target"}},
      {"neither", Toucher::Wall, "Obstacle", true, {"Other Target"}},
      {"shot of the same owner", Toucher::SameOwnerShot, "Projectile", true, {}},
      {"unowned shots", Toucher::SameOwnerShot, "Projectile", false, {}},
      {"shot of another owner", Toucher::OtherOwnerShot, "Projectile", true, {"Other Other shot"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactProbe* probe = Probe(c.probeOwned ? soldier : nullptr);
    engine::GameObject* toucher = nullptr;
    switch (c.toucher) {
      case Toucher::Owner:
        toucher = soldier;
        break;
      case Toucher::SameOwnerShot:
        // Takes the owner from the probe, so the unowned case gives both shots null here and the
        // owned case gives both the soldier.
        toucher = StillShot(probe->Owner())->gameObject();
        break;
      case Toucher::OtherOwnerShot:
        toucher = StillShot(stranger)->gameObject();
        break;
      default:
        toucher = Block("Target", {}, {1, 1}, c.layer);
        // The plain body part is excluded here and gets its component below, while
        // DamageableBodyPart passes both conditions and carries both.
        if (c.toucher != Toucher::Wall && c.toucher != Toucher::BodyPart) toucher->AddComponent<test::DamageProbe>();
        if (c.toucher == Toucher::BodyPart || c.toucher == Toucher::DamageableBodyPart) {
          toucher->AddComponent<test::BodyPartProbe>();
        }
    }
    probe->transform()->SetPosition(toucher->transform()->position());
    // The overlap lasts three frames, yet the lists hold at most one entry: a contact is reported
    // on entry and not again while it lasts.
    Step(3);
    EXPECT_EQ(probe->calls, c.calls);
    engine::Destroy(probe->gameObject());
    // The soldier belongs to the fixture and later cases still use him as owner, so he must
    // outlive the loop.
    if (toucher != soldier) engine::Destroy(toucher);
    Step();
  }
}

class SimpleProjectileTest : public ProjectileContactTest {
 protected:
  // A shot fired to the right from inside the soldier.
  SimpleProjectile* Fire(float newDamage = 0.0f, bool explosive = false, const WeaponEffect* effect = nullptr) {
    // The start point is the soldier's centre, so each shot has to leave its owner's collider
    // before it can reach anything else.
    SimpleProjectile* shot = Shot({-3, 0});
    shot->Initialize(soldier, {1, 0}, {}, explosive, false, newDamage, effect);
    return shot;
  }
  const std::vector<test::DamageTaken>& SoldierHits() { return soldier->GetComponent<test::DamageProbe>()->taken; }
};

TEST_F(SimpleProjectileTest, AShotPassesItsOwnerAndHurtsTheFirstTargetOnceThenEndsThere) {
  struct Case {
    const char* name;
    // Zero means no override, and the shot then deals the 30 of its template; 12.5 replaces that
    // amount.
    float newDamage;
    bool explosive;
    float damage;
    int booms;
  };
  const Case cases[] = {
      {"own damage", 0.0f, false, 30.0f, 0},
      {"damage override", 12.5f, false, 12.5f, 0},
      {"explosive", 0.0f, true, 30.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh range
    test::DamageProbe* first = Damageable("First", {2, 0});
    // Second's near face is at x 2.05, inside First, which spans 1.75 to 2.25. At 10 units a
    // second a shot covers about 0.17 a frame, so one that flew on after its hit would reach
    // Second within a few frames.
    test::DamageProbe* second = Damageable("Second", {2.3f, 0});
    SimpleProjectile* shot = nullptr;
    {
      // The sender's record is gone long before the shot lands.
      WeaponEffect poison;
      // The shot is given the address of this local, so it has to take the values over during
      // Initialize.
      poison.effectType = WEAPON_EFFECT::POISON;
      poison.poisonChance = 0.75f;
      shot = Fire(c.newDamage, c.explosive, &poison);
    }
    // StepUntilOff returns -1 when the frames run out, so a shot that never ends fails here.
    ASSERT_GT(StepUntilOff(shot->gameObject(), 120), 0);

    EXPECT_TRUE(SoldierHits().empty());
    EXPECT_TRUE(second->taken.empty());
    ASSERT_EQ(first->taken.size(), 1u);
    const test::DamageTaken& hit = first->taken.front();
    EXPECT_FLOAT_EQ(hit.damage, c.damage);
    EXPECT_EQ(hit.force, Vec2{});
    // The shot is switched off but not destroyed, so its resting place can still be read and must
    // match the reported hit point exactly.
    EXPECT_EQ(hit.hitPoint, shot->transform()->position().xy());
    EXPECT_NEAR(hit.hitPoint.x, 1.75f - 0.1f, 0.25f);  // touching the target's face
    EXPECT_EQ(hit.instigator, soldier);
    EXPECT_EQ(hit.bodyPart, BODYPART::NONE);
    ASSERT_TRUE(hit.effect);
    EXPECT_EQ(hit.effect->effectType, WEAPON_EFFECT::POISON);
    EXPECT_FLOAT_EQ(hit.effect->poisonChance, 0.75f);
    EXPECT_EQ(hit.forceEffect, WEAPON_EFFECT::NONE);
    EXPECT_EQ(Played("Sounds/Hit"), 1u);
    EXPECT_EQ(Played("Sounds/Miss"), 0u);
    EXPECT_EQ(Active("Puff"), 1);
    EXPECT_EQ(Active("Boom"), c.booms);
  }
}

TEST_F(SimpleProjectileTest, AShotEndsWithTheMissSoundOnAWallAndWhenItIsShot) {
  for (bool shotDown : {false, true}) {
    SCOPED_TRACE(shotDown ? "shot down" : "wall");
    SetUp();  // a fresh range
    Block("Wall", {2, 0}, {0.5f, 3}, "Obstacle");
    SimpleProjectile* shot = Fire();
    // Five frames at 10 units a second bring the shot to about x -2.2, far short of the wall face
    // at 1.75. An end below x 0 therefore shows that the damage stopped it, not the wall.
    Step(5);
    if (shotDown) static_cast<ICanTakeDamage*>(shot)->TakeDamage(100, {}, {}, stranger);
    ASSERT_GT(StepUntilOff(shot->gameObject(), 120), 0);
    EXPECT_EQ(Played("Sounds/Miss"), 1u);
    EXPECT_EQ(Played("Sounds/Hit"), 0u);
    EXPECT_EQ(Active("Puff"), 1);
    EXPECT_LT(shot->transform()->position().x, shotDown ? 0.0f : 2.0f);
  }
}

TEST_F(SimpleProjectileTest, AShotThatHitsNothingEndsWhenItsLifeRunsOutAndStaysAListener) {
  SimpleProjectile* shot = Fire();
  Step();
  GameManager* hub = GameManager::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(std::count(hub->listeners.begin(), hub->listeners.end(), static_cast<IListener*>(shot)), 1);

  // The added 1 is the frame stepped before the listener check. The life is 3 s, so about 180
  // frames are due; a shot that never ended would give 0 and fail.
  const int frames = 1 + StepUntilOff(shot->gameObject(), 400);
  EXPECT_NEAR(frames, 3.0f * 60.0f, 1.0f);
  // 3 s at 10 units a second from -3 is 27. The tolerance of 0.2 is little more than one frame of
  // flight.
  EXPECT_NEAR(shot->transform()->position().x, -3.0f + 10.0f * 3.0f, 0.2f);
  EXPECT_EQ(Active("Puff"), 1);
  EXPECT_EQ(Played("Sounds/Miss"), 0u);
  // Ending switches the shot off without removing it from the hub, and it must not be listed twice
  // either.
  EXPECT_EQ(std::count(hub->listeners.begin(), hub->listeners.end(), static_cast<IListener*>(shot)), 1);
}

TEST_F(SimpleProjectileTest, AStopMovingEventFreezesFlightAndAgeingUntilItIsLifted) {
  SimpleProjectile* shot = Fire();
  Step(60);
  const Vec2 frozenAt = shot->transform()->position().xy();
  shot->IOnStopMovingOn();
  // Five seconds on hold exceed the whole 3 s life, so a shot that still aged would be off by now.
  // One second was used before the stop, which leaves the 120 frames expected after it.
  Step(300);
  EXPECT_TRUE(shot->gameObject()->activeSelf());
  EXPECT_EQ(shot->transform()->position().xy(), frozenAt);
  shot->IOnStopMovingOff();
  EXPECT_NEAR(StepUntilOff(shot->gameObject(), 400), 2.0f * 60.0f, 1.0f);
}

TEST_F(SimpleProjectileTest, AnExplosiveShotAllowedBackFliesHomeAndIsPutAwayOnArrival) {
  SimpleProjectile* shot = Shot({-3, 0});
  shot->gameObject()->SetActive(false);
  // Changed while the shot is off, so that switching it on begins the flight with the short life.
  shot->timeToLive = 0.5f;
  shot->gameObject()->SetActive(true);
  // The carrier's sideways speed adds to the flight; its vertical speed does not.
  shot->Initialize(soldier, {1, 0}, {0.5f, 3.0f}, true, true);
  ASSERT_TRUE(shot->CanGoBackOwner());
  Step(30);
  const float out = shot->transform()->position().x + 3.0f;
  // The carrier's 0.5 joins the direction before the speed of 10 is applied: (1 + 0.5) * 10 = 15
  // units a second, or 7.5 in half a second.
  EXPECT_NEAR(out, 15.0f * 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(shot->transform()->position().y, 0.0f);

  const int frames = StepUntilOff(shot->gameObject(), 120);
  // The way home runs at the plain 10 without the carrier's share, and ends once the shot is
  // within kArrivalDistance. From 7.5 units out that is 45 frames, less the arrival distance.
  EXPECT_NEAR(frames, (out - SimpleProjectile::kArrivalDistance) / 10.0f * 60.0f, 1.5f);
  EXPECT_LT(engine::Distance(shot->transform()->position().xy(), {-3, 0}), SimpleProjectile::kArrivalDistance);
  EXPECT_EQ(Active("Puff"), 0);
  EXPECT_EQ(Active("Boom"), 0);
  EXPECT_TRUE(SoldierHits().empty());

  // The pool hands the same shot out again: it flies out on a new life, as the other variant.
  SimpleProjectile* again = Shot({-3, 0});
  // The checks below look for state left from the first flight, so they mean something only if the
  // pool returned this very object.
  ASSERT_EQ(again, shot);
  again->Initialize(soldier, {1, 0}, {});
  Step(30);
  // Half a second at 10 units a second should reach about x 2; a shot still homing would stay near
  // the soldier at -3.
  EXPECT_GT(again->transform()->position().x, 0.0f);
  EXPECT_TRUE(again->NormalFX->activeSelf());
  EXPECT_FALSE(again->DartFX->activeSelf());
}

TEST_F(SimpleProjectileTest, TheVariantShownFollowsTheExplosiveFlag) {
  for (bool explosive : {false, true}) {
    SimpleProjectile* shot = Fire(0.0f, explosive);
    Step();
    EXPECT_EQ(shot->NormalFX->activeSelf(), !explosive);
    EXPECT_EQ(shot->DartFX->activeSelf(), explosive);
  }
}

TEST_F(SimpleProjectileTest, BothInitializeFormsSetWhatTheyCarry) {
  SimpleProjectile* shot = Shot({});
  const WeaponEffect freeze = test::Effect(WEAPON_EFFECT::FREEZE);

  shot->Initialize(soldier, {0, 2}, {1, 1}, true, true, 7.0f, &freeze);
  EXPECT_EQ(shot->Owner(), soldier);
  // The direction is kept at its given length of 2, not normalized.
  EXPECT_EQ(shot->Direction(), (Vec2{0, 2}));
  EXPECT_EQ(shot->InitialVelocity(), (Vec2{1, 1}));
  EXPECT_TRUE(shot->Explosion);
  EXPECT_TRUE(shot->CanGoBackOwner());
  EXPECT_FLOAT_EQ(shot->NewDamage(), 7.0f);
  EXPECT_NEAR(shot->transform()->eulerAngles().z, 90.0f, 1e-3f);  // x-axis along the direction
  EXPECT_TRUE(shot->DartFX->activeSelf());

  shot->Initialize(soldier, {1, 0}, {}, false, true);
  EXPECT_FALSE(shot->CanGoBackOwner()) << "only an explosive shot may come back";
  EXPECT_NEAR(shot->transform()->eulerAngles().z, 0.0f, 1e-3f);

  // The second form rolls the damage and leaves the object turned as it is.
  shot->transform()->SetEulerAngles({0, 0, 30});
  // The roll is random, so repeated calls check that the result stays within both bounds, ends
  // included.
  for (int roll = 0; roll < 50; ++roll) {
    shot->Initialize(stranger, {-1, 0}, {}, true, 10.0f, 20.0f, 0.5f, {2, 1}, &freeze);
    EXPECT_GE(shot->NewDamage(), 10.0f);
    EXPECT_LE(shot->NewDamage(), 20.0f);
  }
  EXPECT_EQ(shot->Owner(), stranger);
  EXPECT_EQ(shot->Direction(), (Vec2{-1, 0}));
  // Facing along {-1, 0} would be 180 degrees, so 30 shows that this form did not turn the object.
  EXPECT_NEAR(shot->transform()->eulerAngles().z, 30.0f, 1e-3f);
  // Equal bounds leave one possible roll, which makes an exact comparison possible.
  shot->Initialize(stranger, {-1, 0}, {}, false, 15.0f, 15.0f);
  EXPECT_FLOAT_EQ(shot->NewDamage(), 15.0f);
}

}  // namespace
}  // namespace evacgame
