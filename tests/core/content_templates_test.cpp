// Every template the game ships builds in the level scene without an error line: a template
// nothing uses yet (an effect made for a later piece) is checked all the same. Every enemy
// template takes part as docs/content.md puts one together, and the kinds play differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "enemies/check_target_helper.h"
#include "enemies/enemy_melee_attack.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "enemies/smart_enemy_grounded.h"
#include "enemies/spawn_item_helper.h"
#include "enemies/spawn_object_on_die.h"
#include "frontend/sorting_order_layer.h"
#include "platform/anim/animation_set.h"
#include "platform/anim/animator.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/sprite_renderer.h"
#include "progress/global_value.h"
#include "weapons/projectile.h"

namespace evacgame {
namespace {

namespace fs = std::filesystem;

// Resource paths of the templates: JSON files that are not sheets, animation sets or sounds.
std::vector<std::string> ShippedTemplates(const fs::path& resources) {
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The stem of "Grunt.sheet.json" is "Grunt.sheet", which still has an extension, so the file
    // is skipped; the stem of "Grunt.json" is "Grunt" and passes.
    if (fs::path(entry.path().stem()).has_extension()) continue;  // NAME.sheet.json, NAME.anim.json, ...
    // Gives the form LoadTemplate takes: "Enemies/Grunt.json" below the resources folder becomes
    // "Enemies/Grunt", with forward slashes on every platform.
    paths.push_back(fs::relative(entry.path(), resources).replace_extension().generic_string());
  }
  // Directory iteration has no fixed order; sorting makes each run build the templates in the same
  // sequence.
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(ContentTemplates, EveryShippedTemplateBuildsInTheLevelSceneWithoutAnErrorLine) {
  evacapp::GameSession session({{}, 0, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
  std::string error;
  ASSERT_TRUE(session.StartLevel(1, error)) << error;
  const std::vector<std::string> paths = ShippedTemplates(evacapp::GameSession::DefaultContentDir() + "/resources");
  // With no paths the loop below would pass without having checked anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    // A new capture for each template, opened before loading, so that an error from the load, the
    // copy or the first frame is reported under the right path.
    engine::LogCapture log;
    auto made = session.content().resources().LoadTemplate(path);
    ASSERT_NE(made, nullptr) << path;
    // The copies are not removed, so later templates are built into a level that already holds the
    // earlier ones.
    engine::Instantiate(made.get(), engine::Vec3{0.0f, -2.0f, 0.0f});
    session.engine().Step(1.0f / 60.0f);
    for (const engine::LogLine& line : log.Lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << path << ": " << line.text;
    }
  }
  // This value is static and outlives the session, so it is set back for the tests that run after
  // this one in the same process.
  GlobalValue::levelPlaying = 1;
}

// The kinds as the levels use them, built from their templates in the level scene before play.
class EnemyTemplates : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on a running
  // level that has already had one frame.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session.StartLevel(1, error)) << error;
    session.engine().Step(1.0f / 60.0f);
  }
  // Runs after a failed test body too, so the shared level number does not leak into the next
  // test.
  void TearDown() override { GlobalValue::levelPlaying = 1; }

  // Loads "Enemies/" plus the kind, places a copy and steps one frame, so the checks see the enemy
  // after its first frame. Returns null when the template cannot be loaded or its root object has
  // no SmartEnemyGrounded; callers assert on that. The enemy stays in the session's world, and the
  // pointer is good no longer than that.
  SmartEnemyGrounded* Build(const std::string& kind) {
    auto made = session.content().resources().LoadTemplate("Enemies/" + kind);
    if (!made) return nullptr;
    engine::GameObject* object = engine::Instantiate(made.get(), engine::Vec3{0.0f, -2.0f, 0.0f});
    session.engine().Step(1.0f / 60.0f);
    return object->GetComponent<SmartEnemyGrounded>();
  }

  // GoogleTest makes a new fixture for every test, so each one starts with its own session and an
  // empty memory store.
  evacapp::GameSession session{{{}, 0, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
};

// What every kind shares: a body sized to its art from the feet up, eyes that see its targets
// on both sides, its attack from the sheet's Strike, Muzzle or Throw point, the bar over its
// head, its own voice, every effect and a drop.
TEST_F(EnemyTemplates, EveryKindTakesPartAsAnEnemyTemplateIsPutTogether) {
  // Enemies go for the soldier, the fence he defends and the girl he escorts alike.
  const int targets = static_cast<int>(session.content().GetMask({"Player", "Fence", "Girl"}));
  for (const char* kind : {"Grunt", "Runner", "Brute", "Bloater", "Hazmat", "Gunner", "Warlord"}) {
    SCOPED_TRACE(kind);
    engine::LogCapture log;
    SmartEnemyGrounded* enemy = Build(kind);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(enemy->IsRefused());
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(enemy->gameObject()->layer(), session.content().NameToLayer("Enemy"));
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);

    const auto* animator = enemy->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->animationSet());
    EXPECT_EQ(animator->animationSet().path(), std::string("Enemies/") + kind);
    const auto& points = animator->animationSet()->points;
    // The named points of the sheet are the yardstick for the checks below. Each name is asserted
    // before its find, because the end iterator of a missing name must not be dereferenced.
    ASSERT_TRUE(points.contains("HealthBar"));
    const engine::Vec2 head = points.find("HealthBar")->second;
    const auto* sprite = enemy->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingLayerName, "Characters");
    const auto* depth = enemy->GetComponent<SortingOrderLayer>();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->updateType, UPDATE_TYPE::EveryFrame) << "it walks up and down the street";

    const auto* body = enemy->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->offset().x, 0.0f);
    // The offset is the centre of the box, so offset minus half the height is its lower edge,
    // which must lie at the object's origin. A box 1.8 high needs an offset of 0.9.
    EXPECT_NEAR(body->offset().y - body->size().y / 2, 0.0f, 1e-4f) << "from the feet";
    // The box must cover at least four fifths of the height of the HealthBar point and not rise
    // above it: for a point at 2.0, between 1.6 and 2.0.
    EXPECT_GE(body->size().y, 0.8f * head.y);
    EXPECT_LE(body->size().y, head.y);

    EXPECT_FLOAT_EQ(enemy->healthBarOffset.x, head.x);
    // The bar sits above the point, but by less than half a unit.
    EXPECT_GT(enemy->healthBarOffset.y, head.y);
    EXPECT_LT(enemy->healthBarOffset.y, head.y + 0.5f);

    const CheckTargetHelper* eyes = enemy->checkTarget.Get();
    ASSERT_NE(eyes, nullptr);
    // Compares the whole mask, so a missing layer fails just as an extra one does.
    EXPECT_EQ(eyes->targetLayer, targets);
    ASSERT_EQ(eyes->checkTargetType, CheckTargetHelper::CheckTargetType::Circle);
    EXPECT_EQ(eyes->circleOffset, engine::Vec2(0.0f, 0.0f)) << "centred, so it sees behind a turned enemy too";

    const auto* melee = enemy->GetComponent<EnemyMeleeAttack>();
    // Checks both directions: a melee enemy without the component fails, and so does another kind
    // that carries it. The range and throw checks below work the same way.
    EXPECT_EQ(melee != nullptr, enemy->attackType == ATTACKTYPE::MELEE);
    if (melee) {
      ASSERT_TRUE(points.contains("Strike"));
      const engine::Vec2 strike = points.find("Strike")->second;
      EXPECT_EQ(melee->targetLayer, targets);
      ASSERT_TRUE(melee->checkPoint);
      EXPECT_EQ(melee->checkPoint->parent(), enemy->transform()) << "it turns with the enemy";
      // The template repeats the sheet's point as a child transform, so moving the point in the
      // sheet alone makes this fail.
      EXPECT_EQ(melee->checkPoint->localPosition(), engine::Vec3(strike.x, strike.y, 0.0f));
      // For a strike point at negative x, the sum is how far the strike circle reaches from the
      // enemy's origin. With the point at -0.6 and a radius of 0.5 the reach is 1.1, and the eyes
      // must see further than that.
      EXPECT_GT(eyes->radius, -strike.x + melee->radiusCheck) << "it sees the soldier before it can reach him";
      // The rate is the time between swings, not swings per second: a clip of 0.8 s needs a rate
      // above 0.8.
      EXPECT_GT(melee->meleeRate, animator->GetClipLength("Attack")) << "one swing ends before the next";
      EXPECT_FALSE(melee->soundAttacks.empty());
    }

    // A gunner fires from the sheet's Muzzle point, a thrower lobs a projectile from its Throw point.
    const auto* gun = enemy->GetComponent<EnemyRangeAttack>();
    EXPECT_EQ(gun != nullptr, enemy->attackType == ATTACKTYPE::RANGE);
    if (gun) {
      ASSERT_TRUE(points.contains("Muzzle"));
      const engine::Vec2 muzzle = points.find("Muzzle")->second;
      // Despite its name, this mask holds those the gunner fires at, the same three layers as for
      // the other attacks.
      EXPECT_EQ(gun->enemyLayer, targets);
      ASSERT_TRUE(gun->firePoint);
      EXPECT_EQ(gun->firePoint->parent(), enemy->transform());
      EXPECT_EQ(gun->firePoint->localPosition(), engine::Vec3(muzzle.x, muzzle.y, 0.0f));
      EXPECT_TRUE(gun->soundShoot);
    }
    const auto* thrower = enemy->GetComponent<EnemyThrowAttack>();
    EXPECT_EQ(thrower != nullptr, enemy->attackType == ATTACKTYPE::THROW);
    if (thrower) {
      ASSERT_TRUE(points.contains("Throw"));
      const engine::Vec2 hand = points.find("Throw")->second;
      EXPECT_EQ(thrower->targetPlayer, targets);
      ASSERT_TRUE(thrower->throwPosition);
      EXPECT_EQ(thrower->throwPosition->parent(), enemy->transform());
      EXPECT_EQ(thrower->throwPosition->localPosition(), engine::Vec3(hand.x, hand.y, 0.0f));
      ASSERT_TRUE(thrower->grenade);
      // Placed in the world so that the components of the projectile can be inspected.
      engine::GameObject* thrown = engine::Instantiate(thrower->grenade.get(), engine::Vec3{0.0f, 0.0f, 0.0f});
      EXPECT_NE(thrown->GetComponent<Projectile>(), nullptr);
      ASSERT_NE(thrown->GetComponent<engine::Rigidbody2D>(), nullptr);
      EXPECT_EQ(thrown->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
      // The projectile has a collision mask of its own, apart from the thrower's, and the two have
      // to agree.
      EXPECT_EQ(thrown->GetComponent<Projectile>()->LayerCollision, targets);
    }

    for (const auto* sounds : {&enemy->soundHit, &enemy->soundDie, &enemy->soundShowUp}) {
      // An empty list would let the loop below pass without looking at a single clip.
      ASSERT_FALSE(sounds->empty());
      for (const auto& clip : *sounds) {
        EXPECT_TRUE(clip) << clip.path();
        // The underscore ends the name of the kind, so a clip of another kind whose name merely
        // begins the same way is not accepted.
        EXPECT_TRUE(clip.path().starts_with(std::string("Sounds/Enemies/") + kind + "_")) << clip.path();
      }
    }
    // At least two clips each, so hits and deaths need not sound the same every time.
    EXPECT_GE(enemy->soundHit.size(), 2u);
    EXPECT_GE(enemy->soundDie.size(), 2u);
    EXPECT_FALSE(enemy->soundSpawn.empty());
    for (const auto* effect : {&enemy->hitFX, &enemy->bloodPuddleFX, &enemy->dieFrozenFX, &enemy->disableFX}) {
      EXPECT_TRUE(*effect) << effect->path();
    }

    const auto* loot = enemy->GetComponent<SpawnObjectOnDie>();
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->coinObj.path(), "Pickups/Coin");
    EXPECT_GT(loot->chanceSpawnMoney, 0.0f);
    // Strictly less, so the number of coins can vary.
    EXPECT_LT(loot->coinGiveMin, loot->coinGiveMax);
    const auto* drop = enemy->GetComponent<SpawnItemHelper>();
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(drop->Items.empty());
    EXPECT_GT(drop->chanceSpawn, 0.0f);
  }
}

// What sets the kinds apart: how they attack, what moves them, how they die and what they
// shrug off; and the Grunt, Runner, Brute and Warlord rank as their names say.
TEST_F(EnemyTemplates, TheKindsPlayDifferently) {
  // One row of the table below: the traits in which a kind must match exactly. The puddle is the
  // last part of a path under "Effects/Enemies/".
  struct Case {
    const char* kind;
    ATTACKTYPE attack;
    HITBEHAVIOR hit;
    DIEBEHAVIOR die;
    bool freezes, poisons;
    const char* puddle;
  };
  const Case cases[] = {
      {"Grunt", ATTACKTYPE::MELEE, HITBEHAVIOR::CANKNOCKBACK, DIEBEHAVIOR::NORMAL, true, true, "BloodPuddle"},
      {"Runner", ATTACKTYPE::MELEE, HITBEHAVIOR::CANKNOCKBACK, DIEBEHAVIOR::NORMAL, true, true, "BloodPuddle"},
      {"Brute", ATTACKTYPE::MELEE, HITBEHAVIOR::NONE, DIEBEHAVIOR::NORMAL, true, true, "BloodPuddle"},
      {"Bloater", ATTACKTYPE::MELEE, HITBEHAVIOR::NONE, DIEBEHAVIOR::BLOWUP, true, true, "ToxicPuddle"},
      {"Hazmat", ATTACKTYPE::THROW, HITBEHAVIOR::CANKNOCKBACK, DIEBEHAVIOR::NORMAL, true, false, "BloodPuddle"},
      {"Gunner", ATTACKTYPE::RANGE, HITBEHAVIOR::CANKNOCKBACK, DIEBEHAVIOR::NORMAL, false, true, "BloodPuddle"},
      {"Warlord", ATTACKTYPE::MELEE, HITBEHAVIOR::NONE, DIEBEHAVIOR::NORMAL, true, true, "BloodPuddle"},
  };
  // Keeps every enemy by name for the comparisons after the loop. The lookups there use
  // operator[], which adds a null pointer for an unknown name, so the names must match those in
  // the table.
  std::map<std::string, SmartEnemyGrounded*> built;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SmartEnemyGrounded* enemy = built[c.kind] = Build(c.kind);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->attackType, c.attack);
    EXPECT_EQ(enemy->hitBehavior, c.hit);
    EXPECT_EQ(enemy->dieBehavior, c.die);
    EXPECT_EQ(enemy->canBeFreeze, c.freezes);
    EXPECT_EQ(enemy->canBePoison, c.poisons);
    EXPECT_EQ(enemy->bloodPuddleFX.path(), std::string("Effects/Enemies/") + c.puddle);
  }
  const SmartEnemyGrounded& bloater = *built["Bloater"];
  // Asserted first, since a loop over no effects would check nothing.
  ASSERT_FALSE(bloater.explosionFX.empty());
  for (const auto& fx : bloater.explosionFX) EXPECT_EQ(fx.path(), "Effects/Explosion");
  ASSERT_TRUE(bloater.dieFX);
  EXPECT_EQ(bloater.dieFX.path(), "Effects/Enemies/BloaterBurst") << "its burst's sound";

  // Yields null for a kind without a melee attack, and the callers dereference the result
  // directly, so it may be asked for melee kinds alone.
  auto strike = [&](const char* kind) { return built[kind]->GetComponent<EnemyMeleeAttack>(); };
  const SmartEnemyGrounded &grunt = *built["Grunt"], &runner = *built["Runner"], &brute = *built["Brute"],
                           &warlord = *built["Warlord"];
  // The three lines form a chain: Runner, Grunt, Brute, Warlord, from fastest to slowest. The
  // other kinds are not ranked by speed.
  EXPECT_GT(runner.walkSpeed, grunt.walkSpeed);
  EXPECT_GT(grunt.walkSpeed, brute.walkSpeed);
  EXPECT_GT(brute.walkSpeed, warlord.walkSpeed);
  EXPECT_LT(runner.health, grunt.health);
  EXPECT_GE(brute.health, 3 * grunt.health);
  // Together with the line above this puts the Warlord at twelve times the Grunt or more: a Grunt
  // with 100 health calls for a Brute with at least 300 and a Warlord with at least 1200.
  EXPECT_GE(warlord.health, 4 * brute.health);
  // A smaller rate means a shorter wait between swings. The next line sets the price for it: each
  // stab does less damage than the Grunt's blow.
  EXPECT_LT(strike("Runner")->meleeRate, strike("Grunt")->meleeRate) << "the Runner stabs the most often";
  EXPECT_LT(strike("Runner")->dealDamage, strike("Grunt")->dealDamage);
  EXPECT_GE(strike("Brute")->dealDamage, 3 * strike("Grunt")->dealDamage);
  EXPECT_GT(strike("Warlord")->dealDamage, strike("Brute")->dealDamage);
  // These are the remaining melee kinds; Hazmat and Gunner have no strike to compare.
  for (const char* kind : {"Grunt", "Runner", "Brute", "Bloater"}) {
    SCOPED_TRACE(kind);
    EXPECT_GT(strike("Warlord")->radiusCheck, strike(kind)->radiusCheck) << "the boss's strike is the widest";
    EXPECT_GT(strike("Warlord")->maxTargetPerHit, strike(kind)->maxTargetPerHit);
  }
  EXPECT_GT(warlord.healthBarOffset.y, 2 * grunt.healthBarOffset.y) << "his bar floats over his helmet";
}

}  // namespace
}  // namespace evacgame
