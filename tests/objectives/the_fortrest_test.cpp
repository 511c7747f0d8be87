/*
 * Hits the content's fence directly through TakeDamage and checks what follows from one blow:
 * health, picture, percent text, shake, sound and the hub's game over. The numbers rest on a full
 * health of 1000. The last two tests put real enemies in front of the fence and let them do the
 * striking, which needs a soldier beyond it and a started game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/smart_enemy_grounded.h"
#include "frontend/floating_text_manager.h"
#include "objectives/fortrest_babe_level.h"
#include "objectives/the_fortrest.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"

namespace evacgame {
namespace {

using engine::Vec2;

class TheFortrestTest : public test::FortrestBabeLevel {
 protected:
  static constexpr Vec2 kAt{0, -3.95f};

  /// The content's fence at kAt, past its first frame, with its first `pictures` pictures.
  TheFortrest* Fence(size_t pictures = 5) {
    auto* fence = Make("Objectives/Fence", kAt)->GetComponent<TheFortrest>();
    Step();
    // Shortened only after the fence has started with its full list; the first picture stays right
    // because health is still full. A count above the content's own would append empty pictures.
    fence->stateFortrestSprites.resize(pictures);
    return fence;
  }
  // Compares the reported index and the sprite on the renderer, since the index alone could move
  // on while the old picture stayed up. The list is indexed only once the index matches.
  static bool Shows(const TheFortrest* fence, size_t picture) {
    return fence->ShownPicture() == picture &&
           fence->fortrestSprite->sprite.get() == fence->stateFortrestSprites[picture].get();
  }
  Vec2 At(const TheFortrest* fence) const { return fence->transform()->position().xy(); }
};

TEST_F(TheFortrestTest, ItsPictureStepsOnAsItsHealthFallsBelowEachEqualShareAndTheLastShowsAtZero) {
  struct Case {
    size_t pictures;
    float health;
    size_t shown;
  };
  // The last picture is kept for zero and below, so n pictures split 1000 into n - 1 shares. With
  // four a share is 333.3: 667 still shows picture 0, 666 shows 1, 333 shows 2 and 0 shows 3. With
  // five the first step is at 750, which itself still counts as intact. A single picture stays up
  // throughout.
  const Case cases[] = {
      {4, 999, 0}, {4, 667, 0}, {4, 666, 1},  {4, 334, 1}, {4, 333, 2},  {4, 0.5f, 2}, {4, 0, 3},
      {4, -80, 3}, {5, 750, 0}, {5, 749, 1},  {5, 499, 2}, {5, 249, 3},  {5, 0, 4},    {1, 500, 0},
      {1, 0, 0},   {2, 999, 0}, {2, 0.5f, 0}, {2, -1, 1},  {4, 1200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pictures) + " pictures at " + std::to_string(c.health));
    TheFortrest* fence = Fence(c.pictures);
    EXPECT_TRUE(Shows(fence, 0)) << "it starts intact";
    // The damage is chosen to land exactly on the case's health. For 1200 it is -200, and neither
    // that nor -80 is clamped in currentHealth.
    fence->TakeDamage(1000 - c.health, {}, {}, nullptr);
    EXPECT_FLOAT_EQ(fence->currentHealth, c.health);
    EXPECT_TRUE(Shows(fence, c.shown)) << "shows " << fence->ShownPicture();
    EXPECT_EQ(hub->State, c.health <= 0 ? GameState::GameOver : GameState::Menu);
    engine::Destroy(fence->gameObject());
    // The cases at or below zero leave the hub in GameOver, which would spoil the state check of
    // the next one.
    hub->State = GameState::Menu;
    Step();
  }
}

TEST_F(TheFortrestTest, EveryHitShowsTheHealthLeftAsAWholeRedPercentOnOneTextAboveTheFence) {
  TheFortrest* fence = Fence();
  struct Hit {
    float damage;
    const char* shown;
  };
  // Health runs 999.5, 500, 199.8, -50.2, 9949.8, -10050.2. The percent is cut, not rounded, so
  // 99.95 reads 99% and 19.98 reads 19%, and it is held between 0 and 100 although the health is
  // not.
  for (const Hit& hit : std::vector<Hit>{
           {0.5f, "99%"}, {499.5f, "50%"}, {300.2f, "19%"}, {250.0f, "0%"}, {-10000.0f, "100%"}, {20000.0f, "0%"}}) {
    fence->TakeDamage(hit.damage, {}, {}, nullptr);
    Step(20);  // blows come faster than a text's life
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << "one text, brought up to date, after the hit of " << hit.damage;
    EXPECT_EQ(texts[0].first, hit.shown);
    EXPECT_EQ(texts[0].second, engine::Color::Red());
  }
}

TEST_F(TheFortrestTest, AHitAfterItsTextHasGoneShowsANewOneAndLeavesThePoolsOtherTextsAlone) {
  TheFortrest* fence = Fence();
  fence->TakeDamage(100, {}, {}, nullptr);
  Step(90);  // the text's second of life is over: back in the pool
  EXPECT_TRUE(Texts().empty());
  // The pool hands that text to the next caller, an enemy's critical strike on the fence.
  FloatingTextManager::Instance()->ShowText("CRIT!", kAt, {0, 1}, engine::Color::Red());
  fence->TakeDamage(100, {}, {}, nullptr);
  Step();
  std::vector<std::string> shown;
  for (const auto& [text, colour] : Texts()) shown.push_back(text);
  // The order of the texts is not under test, so they are sorted; "80%" comes first because digits
  // precede letters.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"80%", "CRIT!"}));
}

TEST_F(TheFortrestTest, EveryHitAtOrBelowZeroRepeatsTheGameOverAndTheHubTakesItOnlyOnce) {
  TheFortrest* fence = Fence();
  fence->TakeDamage(1000, {}, {}, nullptr);
  EXPECT_EQ(hub->State, GameState::GameOver);
  // An odd time scale serves as a marker: the state is already GameOver and cannot reveal a second
  // call, but the scale going back to 1 does.
  engine::Time::SetTimeScale(2.0f);
  fence->TakeDamage(5, {}, {}, nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the hub heard the second call";
  EXPECT_EQ(hub->State, GameState::GameOver);
  Step();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].first, "0%");
}

TEST_F(TheFortrestTest, AHitShakesItSidewaysForAShakeLengthAndANewHitStartsTheShakeOver) {
  TheFortrest* fence = Fence();
  // Steps the given frames and returns the largest sideways distance from the resting place,
  // checking on each frame that the height has not changed.
  const auto swayOver = [&](int frames) {
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      EXPECT_FLOAT_EQ(At(fence).y, kAt.y);
      most = std::fmax(most, std::fabs(At(fence).x - kAt.x));
    }
    return most;
  };
  fence->TakeDamage(10, {}, {}, nullptr);
  EXPECT_GT(swayOver(9), 0.01f);
  EXPECT_LE(swayOver(3), fence->amount);
  fence->TakeDamage(10, {}, {}, nullptr);  // 0.2 s in: 0.05 s of the first shake were left
  EXPECT_GT(swayOver(12), 0.01f) << "the second shake runs its own length";
  // Twelve frames and these four make 16, just past the 15 of a 0.25 s shake, so the fence must be
  // back exactly at kAt.
  swayOver(4);
  EXPECT_EQ(At(fence), kAt) << "and leaves it where it stood";
  EXPECT_EQ(swayOver(20), 0.0f);

  fence->TakeDamage(5000, {}, {}, nullptr);
  EXPECT_EQ(swayOver(5), 0.0f) << "the hit that wrecks it does not shake it";
}

TEST_F(TheFortrestTest, AHitThatBreaksABoardSoundsApartFromOneThatDoesNot) {
  TheFortrest* fence = Fence();
  fence->TakeDamage(100, {}, {}, nullptr);
  fence->TakeDamage(100, {}, {}, nullptr);
  // Health goes 900, 800, 700. Only this third hit crosses 750, the first picture boundary, so it
  // plays the break sound in place of the hit sound.
  fence->TakeDamage(100, {}, {}, nullptr);
  EXPECT_EQ(Played("Sounds/Objectives/Fence_Hit"), 2u);
  EXPECT_EQ(Played("Sounds/Objectives/Fence_Break"), 1u);
}

TEST_F(TheFortrestTest, AFenceWithoutPicturesSaysSoOnceAndStillTakesItsHits) {
  engine::LogCapture log;
  engine::GameObject* object = engine::GameObject::Create("Bare Fence");
  object->AddComponent<engine::SpriteRenderer>();
  auto* fence = object->AddComponent<TheFortrest>();
  Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Bare Fence"));
  fence->TakeDamage(400, {}, {}, nullptr);
  fence->TakeDamage(600, {}, {}, nullptr);
  EXPECT_EQ(hub->State, GameState::GameOver);
  // Still one error: the missing pictures are reported at the start and not again with each hit.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TheFortrestTest, AGruntWalkingAtTheSoldierStopsAtTheFenceAndBreaksItsBoards) {
  PutSoldier({-6, -2});
  TheFortrest* fence = Fence();
  fence->currentHealth = 760;  // one strike from the second picture
  auto* grunt = Make("Enemies/Grunt", {3, -2})->GetComponent<SmartEnemyGrounded>();
  Step();
  hub->StartGame();
  // The wait is limited to about 600 frames, ten seconds, so a grunt that never strikes fails the
  // next check and does not hang the run.
  int frames = 0;
  while (fence->currentHealth == 760 && frames++ < 600) Step();
  EXPECT_LT(fence->currentHealth, 760);
  EXPECT_TRUE(Shows(fence, 1));
  Step(360);
  EXPECT_LT(fence->currentHealth, 740) << "it goes on striking";
  EXPECT_GT(grunt->transform()->position().x, 0.65f) << "from its own side";
}

TEST_F(TheFortrestTest, EveryKindOfEnemyThatReachesTheFenceStaysAtItUntilItBreaks) {
  PutSoldier({-6, -2});
  TheFortrest* fence = Fence();
  // Floats near a million are 0.0625 apart, so ordinary blows still lower the value and the final
  // comparison can notice them.
  fence->currentHealth = 1e6f;  // it outlasts the run: they must keep at it, not walk on
  const char* kinds[] = {"Grunt", "Runner", "Bloater", "Brute", "Gunner", "Hazmat", "Warlord"};
  std::vector<engine::Ref<SmartEnemyGrounded>> enemies;
  // Seven rows 0.4 apart, from -3.4 up to -1.0, give each enemy its own line to the fence.
  float y = -3.4f;
  for (const char* kind : kinds) {
    enemies.emplace_back(Make(std::string("Enemies/") + kind, {6, y})->GetComponent<SmartEnemyGrounded>());
    y += 0.4f;
  }
  Step();
  hub->StartGame();
  for (int frame = 0; frame < 1200; ++frame) {
    Step();
    for (size_t i = 0; i < enemies.size(); ++i) {
      // Checked on every frame, because an enemy that crossed and came back would pass a check
      // made only at the end.
      ASSERT_GT(enemies[i]->transform()->position().x, 0.65f) << kinds[i] << " crossed at frame " << frame;
    }
  }
  EXPECT_LT(fence->currentHealth, 1e6f);
  for (size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_EQ(enemies[i]->enemyState, ENEMYSTATE::ATTACK) << kinds[i] << " is at it";
  }
}

}  // namespace
}  // namespace evacgame
