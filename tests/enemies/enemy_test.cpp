/*
 * Covers what the enemies share: taking hits, freezing, poison, burning and shock, the ways of
 * dying, burrowing up, registering with the hub and stopping at game over. The tests place a grunt
 * with Spawn, Place or Walker, act on it directly, step the game clock, then read its state, the
 * floating texts, the recorded sounds and the effect objects. Spawn leaves the enemy unstarted, so
 * health or dieBehavior can be changed before the first Step. Looping tests mostly call Open again
 * for each case, since texts, sounds and effects otherwise pile up and the counts would be wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_range.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"

namespace evacgame {
namespace {

using engine::Vec2;

class EnemyTest : public test::EnemyRange {
 protected:
  /// A walking grunt at the origin chasing a soldier far to its right.
  SmartEnemyGrounded* Walker() {
    Soldier({40, 0});
    SmartEnemyGrounded* enemy = Place({0, 0});
    Play();
    // Half a second of play brings the grunt to its walking speed of about 3, which the push
    // checks use as their baseline.
    Step(30);
    return enemy;
  }
  static bool AnimBool(Enemy& enemy, const char* name) { return enemy.GetComponent<engine::Animator>()->GetBool(name); }
  // One chance serves both freeze and poison, so 0 makes either roll fail and 1 makes either
  // succeed.
  static WeaponEffect Effect(WEAPON_EFFECT kind, float chance) {
    WeaponEffect effect;
    effect.effectType = kind;
    effect.freezeChance = chance;
    effect.poisonChance = chance;
    effect.poisonTime = 3;
    effect.poisonDamagePerSec = 20;
    return effect;
  }
};

TEST_F(EnemyTest, AHitTakesItsDamageTruncatedShowsItAndPlaysTheWholeReaction) {
  struct Case {
    float damage;
    int health;
    const char* shown;
  };
  // Damage loses its fraction before it is taken and shown: 20.7 takes 20, and 0.9 takes nothing
  // yet still shows "0". NaN counts as zero. 99.99 becomes 99 and leaves the grunt alive with 1
  // point, where rounding up would have killed it.
  const Case cases[] = {{0.9f, 100, "0"}, {20.7f, 80, "20"}, {NAN, 100, "0"}, {99.99f, 1, "99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Open(7);
    SmartEnemyGrounded* enemy = Walker();
    const float walking = FinalSpeed(*enemy).x;
    ASSERT_NEAR(walking, 3.0f, 0.05f);
    // From the left the attacker pushes toward +x, the way the grunt is walking, so the push adds
    // to its speed.
    engine::GameObject* attacker = Attacker(-5);
    enemy->TakeDamage(c.damage, {4, 1}, {0.3f, 1.0f}, attacker);
    // The push reaches finalSpeed in the next frame's update, so a frame has to run before the
    // speed is read.
    Step();
    EXPECT_EQ(enemy->currentHealth, c.health);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].first, c.shown);
    EXPECT_EQ(Texts()[0].second, engine::Color::Red());
    EXPECT_EQ(Played("Sounds/Hit"), 1u);
    EXPECT_GT(FinalSpeed(*enemy).x, walking + 0.3f) << "pushed away from the attacker, easing back";
    const auto hits = Active("Hit");
    ASSERT_EQ(hits.size(), 1u);
    // The hit effect is scattered up to 0.2 either way around the hit point, and the blood up to
    // 0.5 across and 0.25 up or down around the body.
    EXPECT_LE(std::fabs(hits[0]->transform()->position().x - 0.3f), 0.2f + 1e-5f);
    EXPECT_LE(std::fabs(hits[0]->transform()->position().y - 1.0f), 0.2f + 1e-5f);
    const auto blood = Active("Blood");
    ASSERT_EQ(blood.size(), 1u);
    const engine::Vec3 at = enemy->transform()->position();
    // The extra 0.1 allows for the frame the body has moved since the blood was dropped.
    EXPECT_LE(std::fabs(blood[0]->transform()->position().x - at.x), 0.5f + 0.1f);
    EXPECT_LE(std::fabs(blood[0]->transform()->position().y - at.y), 0.25f + 1e-5f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
  }
}

TEST_F(EnemyTest, AHitPushesAwayFromTheInstigatorAndLevelOrMissingCountsAsFromTheRight) {
  struct Case {
    const char* name;
    std::optional<float> attackerX;
    float pushX;
  };
  // The sign of the force's x is replaced: -4 is passed in, yet an attacker on the left gives +4.
  // Only its size is used, while y passes through as it is.
  const Case cases[] = {{"attacker to the left", -1.0f, 4},
                        {"attacker level", 0.0f, -4},
                        {"attacker to the right", 1.0f, -4},
                        {"no attacker", std::nullopt, -4}};
  SmartEnemyGrounded* enemy = Place({0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* attacker = c.attackerX ? Attacker(*c.attackerX) : nullptr;
    enemy->TakeDamage(1, {-4, 2}, {0, 1}, attacker);
    // Read without a Step in between, before the push starts to ease. Four hits on one enemy still
    // give 4, so a new push replaces the old one and does not add to it.
    const nlohmann::json push = FieldsOf(*enemy)["knockBackForce"];
    EXPECT_FLOAT_EQ(push[0].get<float>(), c.pushX);
    EXPECT_FLOAT_EQ(push[1].get<float>(), 2.0f);
  }
  // Four hits of one point each from 100.
  EXPECT_EQ(enemy->currentHealth, 96);
}

TEST_F(EnemyTest, AHitThatKillsKillsWhateverEffectItCarriesWithoutTryingIt) {
  for (const WEAPON_EFFECT kind :
       {WEAPON_EFFECT::NONE, WEAPON_EFFECT::FREEZE, WEAPON_EFFECT::POISON, WEAPON_EFFECT::LIGHTING}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Open(7);
    SmartEnemyGrounded* enemy = Walker();
    // A chance of 1 means that freeze or poison would surely take if it were tried, so finding no
    // effect shows that the killing hit skipped it.
    const WeaponEffect effect = Effect(kind, 1.0f);
    enemy->TakeDamage(150, {4, 0}, {0, 1}, Attacker(-5), BODYPART::NONE, &effect);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::DEATH);
    EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE);
    EXPECT_FALSE(enemy->isPlaying);
    // A killing hit plays the death sound in place of the hit sound.
    EXPECT_EQ(Played("Sounds/Hit"), 0u);
    EXPECT_EQ(Played("Sounds/Die"), 1u);
    EXPECT_EQ(Active("Die").size(), 1u);
    // The text shows the full damage dealt, not the 100 points that were left to lose.
    EXPECT_EQ(TextMessages(), std::vector<std::string>{"150"});
  }
}

TEST_F(EnemyTest, AnEffectTriedByAHitDecidesWhetherTheHitReacts) {
  struct Case {
    const char* name;
    std::optional<WeaponEffect> effect;
    WEAPON_EFFECT forceEffect;
    ENEMYEFFECT after;
    bool reacts;  // hit sound and push
  };
  // Trying a freeze or a poison silences the hit's reaction even if the roll fails; lighting and a
  // record of no effect let it through. Lighting ignores the chance, taking hold at 0. A forced
  // effect replaces the record's kind but needs a record to work with: without one, the last case
  // is a plain hit.
  const Case cases[] = {
      {"a freeze whose roll fails", Effect(WEAPON_EFFECT::FREEZE, 0), WEAPON_EFFECT::NONE, ENEMYEFFECT::NONE, false},
      {"a freeze that takes", Effect(WEAPON_EFFECT::FREEZE, 1), WEAPON_EFFECT::NONE, ENEMYEFFECT::FREEZE, false},
      {"a poison whose roll fails", Effect(WEAPON_EFFECT::POISON, 0), WEAPON_EFFECT::NONE, ENEMYEFFECT::NONE, false},
      {"a poison that takes", Effect(WEAPON_EFFECT::POISON, 1), WEAPON_EFFECT::NONE, ENEMYEFFECT::POISON, false},
      {"lighting", Effect(WEAPON_EFFECT::LIGHTING, 0), WEAPON_EFFECT::NONE, ENEMYEFFECT::FREEZE, true},
      {"a record of no effect", Effect(WEAPON_EFFECT::NONE, 1), WEAPON_EFFECT::NONE, ENEMYEFFECT::NONE, true},
      {"a forced freeze over the record's", Effect(WEAPON_EFFECT::NONE, 1), WEAPON_EFFECT::FREEZE, ENEMYEFFECT::FREEZE,
       false},
      {"a forced freeze without a record", std::nullopt, WEAPON_EFFECT::FREEZE, ENEMYEFFECT::NONE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    SmartEnemyGrounded* enemy = Walker();
    const float walking = FinalSpeed(*enemy).x;
    enemy->TakeDamage(10, {6, 0}, {0, 1}, Attacker(-5), BODYPART::NONE, c.effect ? &*c.effect : nullptr, c.forceEffect);
    EXPECT_EQ(enemy->GetEnemyEffect(), c.after);
    EXPECT_EQ(enemy->currentHealth, 90);
    EXPECT_EQ(TextMessages(), std::vector<std::string>{"10"});
    EXPECT_EQ(Active("Hit").size(), 1u);
    EXPECT_EQ(Played("Sounds/Hit"), c.reacts ? 1u : 0u);
    Step();
    // A freeze or a poison changes the walking speed itself, so the push can be told from the
    // speed only when no effect is left on the enemy.
    if (c.after == ENEMYEFFECT::NONE) {
      EXPECT_EQ(FinalSpeed(*enemy).x > walking + 1.0f, c.reacts) << "pushed only by a hit that reacts";
    }
  }
}

TEST_F(EnemyTest, ARepeatedFreezeDoesNotLengthenItAndLightingStopsAnEnemyThatCannotFreeze) {
  SmartEnemyGrounded* enemy = Walker();
  enemy->Freeze(2, nullptr);
  EXPECT_TRUE(AnimBool(*enemy, "isFreezing"));
  StepFor(1);
  // This comes a second into a two second freeze and is ignored. The checks fall at 1.9 and 2.1
  // seconds from the start; had the second freeze counted, the enemy would stay frozen until 6.
  enemy->Freeze(5, nullptr);
  StepFor(0.9f);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::FREEZE);
  StepFor(0.2f);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE) << "thawed two seconds after the first freeze";
  EXPECT_FALSE(AnimBool(*enemy, "isFreezing"));

  // The flag blocks Freeze but not Lighting, which puts the enemy in the same FREEZE effect under
  // its own animator flag.
  enemy->canBeFreeze = false;
  enemy->Freeze(2, nullptr);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE);
  const float x = enemy->transform()->position().x;
  enemy->Lighting(0.5f, nullptr);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::FREEZE);
  EXPECT_TRUE(AnimBool(*enemy, "isLighting"));
  // The checks at 0.4 and 0.6 seconds lie either side of the half second asked for.
  StepFor(0.4f);
  EXPECT_FLOAT_EQ(enemy->transform()->position().x, x) << "a lit enemy stands";
  StepFor(0.2f);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_FALSE(AnimBool(*enemy, "isLighting"));
  EXPECT_GT(enemy->transform()->position().x, x);
}

TEST_F(EnemyTest, PoisonTicksOncePerWholeSecondWithinItsResistedShare) {
  struct Case {
    float time;
    int ticks;
  };
  // The time is cut to whole seconds: 3.7 gives three ticks and 0.5 none, in which case the poison
  // is over before the call returns.
  for (const Case c : {Case{0.5f, 0}, Case{3.7f, 3}, Case{1.0f, 1}}) {
    SCOPED_TRACE(c.time);
    Open(7);
    SmartEnemyGrounded* enemy = Place({0, 0});
    enemy->Poison(20, c.time, nullptr);
    if (c.ticks == 0) {
      EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE) << "ends at once";
      EXPECT_FALSE(AnimBool(*enemy, "isPoisoning"));
      EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1.0f);
    } else {
      EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::POISON);
      EXPECT_TRUE(AnimBool(*enemy, "isPoisoning"));
      // Poison slows the enemy to three tenths of its speed until it ends.
      EXPECT_FLOAT_EQ(enemy->multipleSpeed, 0.3f);
    }
    const double start = engine::Time::time();
    int health = 100;
    // Each second is checked 0.05 s before and after it is due. The first tick comes a full second
    // after the start, and running on to five seconds shows that none follow the last.
    for (int second = 1; second <= 5; ++second) {
      StepUntil(start + second - 0.05);
      EXPECT_EQ(Texts().size(), static_cast<size_t>(std::min(second - 1, c.ticks))) << "before " << second << " s";
      StepUntil(start + second + 0.05);
      ASSERT_EQ(Texts().size(), static_cast<size_t>(std::min(second, c.ticks))) << "after " << second << " s";
      if (second <= c.ticks) {
        const int tick = std::stoi(Texts().back().first);
        EXPECT_TRUE(tick == 16 || tick == 17) << tick;
        // The health must fall by exactly the number shown, whichever of the two was drawn.
        health -= tick;
      }
      EXPECT_EQ(enemy->currentHealth, health);
    }
    EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE);
    EXPECT_FLOAT_EQ(enemy->multipleSpeed, 1.0f);
  }
}

TEST_F(EnemyTest, APoisonTickTakesSixteenOrSeventeenOfTwentyAtTenPercentResistance) {
  SmartEnemyGrounded* enemy = Spawn({0, 0});
  // Forty ticks of up to 17 take as much as 680, which would kill a grunt of 100. Health has to be
  // raised before the Step that starts the enemy.
  enemy->health = 10000;
  Step();
  enemy->Poison(20, 40, nullptr);
  // At one tick a second, 42 seconds leave room for all forty.
  StepFor(42);
  std::set<std::string> seen;
  for (const std::string& text : TextMessages()) seen.insert(text);
  EXPECT_EQ(Texts().size(), 40u);
  EXPECT_EQ(seen, (std::set<std::string>{"16", "17"}));
}

TEST_F(EnemyTest, BurningOverPoisonTakesTheEffectWhileThePoisonTicksOnAndLeavesItsMarks) {
  SmartEnemyGrounded* enemy = Place({0, 0});
  enemy->Poison(20, 3, nullptr);
  // An enemy holds one effect at a time, so this displaces the poison, whose ticks run on
  // regardless. A burn of 0 takes no health itself.
  enemy->Burning(0, nullptr);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::BURNING);
  StepFor(1.5f);
  EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE) << "the burn is out after a second";
  StepFor(2.0f);
  EXPECT_EQ(Texts().size(), 3u) << "all three poison ticks";
  EXPECT_TRUE(AnimBool(*enemy, "isPoisoning")) << "the poison's end no longer finds its effect";
  EXPECT_FLOAT_EQ(enemy->multipleSpeed, 0.3f);
}

TEST_F(EnemyTest, EffectsThatHurtEveryFrameDoSoWithoutNumbersAndEndOnTime) {
  struct Case {
    const char* name;
    // A pointer to the method that starts the effect, so burning and shock go through the same
    // steps.
    void (Enemy::*start)(float, engine::GameObject*);
    ENEMYEFFECT effect;
    float lasts;
  };
  const Case cases[] = {{"burning", &Enemy::Burning, ENEMYEFFECT::BURNING, 1.0f},
                        {"shock", &Enemy::Shoking, ENEMYEFFECT::SHOKING, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    SmartEnemyGrounded* enemy = Spawn({0, 0});
    // At 2 points a frame a burn costs about 120 and a shock about 240, more than the usual 100.
    enemy->health = 1000;
    Step();
    (enemy->*c.start)(2.9f, nullptr);
    StepFor(c.lasts - 0.1f);
    EXPECT_EQ(enemy->GetEnemyEffect(), c.effect);
    const int midway = enemy->currentHealth;
    EXPECT_LT(midway, 1000);
    EXPECT_EQ((1000 - midway) % 2, 0) << "2 whole points a frame";
    StepFor(0.2f);
    EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::NONE);
    // Five further frames without loss show that the damage stops together with the effect.
    const int after = enemy->currentHealth;
    Step(5);
    EXPECT_EQ(enemy->currentHealth, after);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Played("Sounds/Hit"), 0u);
  }
}

TEST_F(EnemyTest, ABlownUpDeathScattersPuddlesAndExplosionsAndMakesNoSound) {
  std::set<size_t> puddleCounts;
  std::set<size_t> explosionCounts;
  // The counts are random, so thirty seeds, each with its own level, are needed to see every
  // possible count turn up.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    Open(seed);
    // Away from the origin, so that scatter around the body can be told from scatter around the
    // world's centre.
    SmartEnemyGrounded* enemy = Spawn({2, -1});
    enemy->dieBehavior = DIEBEHAVIOR::BLOWUP;
    Step();
    enemy->TakeDamage(500, {0, 0}, {2, 0}, nullptr);
    EXPECT_EQ(enemy->GetEnemyEffect(), ENEMYEFFECT::EXPLOSION);
    // No Step is run after the hit: the body goes, and the puddles and explosions appear, within
    // TakeDamage itself.
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "a blown-up body goes at once";
    EXPECT_EQ(Played("Sounds/Die"), 0u);
    const auto blood = Active("Blood");
    // If there were no blood at all, this unsigned subtraction would wrap to a huge number and
    // fail the upper bound below.
    const size_t puddles = blood.size() - 1;  // one is the hit's own
    EXPECT_GE(puddles, 2u);
    EXPECT_LE(puddles, 4u);
    for (engine::GameObject* puddle : blood) {
      EXPECT_LE(std::fabs(puddle->transform()->position().x - 2), 1.0f + 1e-5f);
      // The body is at y = -1, so adding 1 gives the puddle's height relative to it.
      EXPECT_LE(std::fabs(puddle->transform()->position().y + 1), 0.5f + 1e-5f);
    }
    // The template lists two explosion effects, and a draw may use either, so both names are
    // counted together.
    const size_t explosions = Active("Explosion").size() + Active("Flames").size();
    EXPECT_GE(explosions, 1u);
    EXPECT_LE(explosions, 2u);
    puddleCounts.insert(puddles);
    explosionCounts.insert(explosions);
  }
  EXPECT_EQ(puddleCounts, (std::set<size_t>{2, 3, 4})) << "the count is drawn";
  EXPECT_EQ(explosionCounts, (std::set<size_t>{1, 2}));
}

TEST_F(EnemyTest, ABlowUpEnemyKilledByPoisonOrFireDiesTheNormalWay) {
  struct Case {
    const char* name;
    bool poison;
  };
  for (const Case c : {Case{"poison", true}, Case{"fire", false}}) {
    SCOPED_TRACE(c.name);
    Open(7);
    SmartEnemyGrounded* enemy = Spawn({0, 0});
    enemy->dieBehavior = DIEBEHAVIOR::BLOWUP;
    // Low enough that the first poison tick, 16 or 17, kills after a second, and that burning at 5
    // a frame kills on the second frame. Both fit into the 1.1 seconds below.
    enemy->health = 10;
    Step();
    if (c.poison) {
      enemy->Poison(20, 3, nullptr);
    } else {
      enemy->Burning(5, nullptr);
    }
    StepFor(1.1f);
    EXPECT_EQ(enemy->enemyState, ENEMYSTATE::DEATH);
    EXPECT_NE(enemy->GetEnemyEffect(), ENEMYEFFECT::EXPLOSION);
    EXPECT_EQ(Played("Sounds/Die"), 1u);
    EXPECT_TRUE(Active("Explosion").empty() && Active("Flames").empty());
  }
}

TEST_F(EnemyTest, AFrozenEnemyThatDiesLeavesItsFrozenEffectAtTheLastHitPoint) {
  SmartEnemyGrounded* enemy = Place({0, 0});
  enemy->Freeze(5, nullptr);
  // The frozen effect goes to the point given with this killing hit, not to the body at the
  // origin.
  enemy->TakeDamage(500, {0, 0}, {0.5f, 1.25f}, nullptr);
  const auto frozen = Active("DieFrozen");
  ASSERT_EQ(frozen.size(), 1u);
  EXPECT_EQ(frozen[0]->transform()->position(), engine::Vec3(0.5f, 1.25f, 0));
}

TEST_F(EnemyTest, ADeadOrStoppedEnemyIgnoresDamageEntirely) {
  SmartEnemyGrounded* enemy = Place({0, 0});
  // The flag alone is enough: the hit leaves no health loss, no text and no effect, so the later
  // counts of one belong to the killing hit.
  enemy->isStopping = true;
  enemy->TakeDamage(30, {1, 0}, {0, 1}, nullptr);
  EXPECT_EQ(enemy->currentHealth, 100);
  enemy->isStopping = false;
  enemy->TakeDamage(300, {1, 0}, {0, 1}, nullptr);
  enemy->TakeDamage(30, {1, 0}, {0, 1}, nullptr);
  // Health is not held at zero: 100 less 300 is -200. A further 30 taken by the dead enemy would
  // have made it -230.
  EXPECT_EQ(enemy->currentHealth, -200);
  EXPECT_EQ(TextMessages(), std::vector<std::string>{"300"});
  EXPECT_EQ(Active("Hit").size(), 1u);
  EXPECT_EQ(Played("Sounds/Die"), 1u);
}

TEST_F(EnemyTest, HugeDamageSaturatesTheHealthInsteadOfWrappingRound) {
  SmartEnemyGrounded* enemy = Place({0, 0});
  enemy->TakeDamage(1e30f, {0, 0}, {0, 1}, nullptr);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::DEATH);
  // Damage too large for an int is held at 2147483647 before it is taken. From 100 that leaves
  // -2147483547, which still fits.
  EXPECT_EQ(enemy->currentHealth, 100 - 2147483647);
  EXPECT_EQ(TextMessages(), std::vector<std::string>{"2147483647"});
}

TEST_F(EnemyTest, ABurrowUpRisesWithItsSoundAndWalksAfterTheSpawnDelay) {
  Soldier({40, 0});
  SmartEnemyGrounded* enemy = Spawn({0, 0});
  // Called before the first Step, so the enemy starts out burrowing instead of in the template's
  // walk.
  enemy->SpawnUp();
  Play();
  Step();
  EXPECT_EQ(enemy->startBehavior, STARTBEHAVIOR::BURROWUP);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::SPAWNING);
  EXPECT_EQ(Played("Sounds/Spawn"), 1u);
  // The spawn delay is one second, and the checks fall shortly before and shortly after it.
  StepFor(0.9f);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::SPAWNING);
  EXPECT_FLOAT_EQ(enemy->transform()->position().x, 0.0f) << "rising, not walking";
  StepFor(0.2f);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::WALK);
}

TEST_F(EnemyTest, EachActivationRegistersTheEnemyOnceAndPlaysItsShowUpSound) {
  SmartEnemyGrounded* enemy = Place({0, 0});
  enemy->gameObject()->SetActive(false);
  enemy->gameObject()->SetActive(true);
  // One sound from the first start and one from switching it on again; the single registration
  // below shows that the second activation did not add the enemy twice.
  EXPECT_EQ(Played("Sounds/ShowUp"), 2u);
  const auto& listeners = GameManager::Instance()->listeners;
  // The hub's list holds IListener pointers, so the enemy is converted to that base before
  // comparing.
  EXPECT_EQ(std::count(listeners.begin(), listeners.end(), static_cast<IListener*>(enemy)), 1);
  enemy->TakeDamage(500, {0, 0}, {0, 1}, nullptr);
  EXPECT_EQ(std::count(listeners.begin(), listeners.end(), static_cast<IListener*>(enemy)), 0) << "a death unregisters";
}

TEST_F(EnemyTest, GameOverStopsAPlayingEnemyWhereItStands) {
  Soldier({40, 0});
  SmartEnemyGrounded* enemy = Place({0, 0});
  Play();
  Step(10);
  GameManager::Instance()->GameOver();
  EXPECT_FALSE(enemy->isPlaying);
  EXPECT_EQ(enemy->enemyState, ENEMYSTATE::IDLE);
  // Setting the hub back to playing leaves the enemy's own cleared isPlaying as what keeps it
  // still; with the game left over, standing still would prove less.
  GameManager::Instance()->State = GameState::Playing;
  const float x = enemy->transform()->position().x;
  Step(10);
  EXPECT_FLOAT_EQ(enemy->transform()->position().x, x);
}

}  // namespace
}  // namespace evacgame
