// The bosses closing worlds 2 and 3 in a real level: each loads without a content complaint,
// strikes the soldier standing before it and roars a minion onto the street; the
// Juggernaut's blow shakes the ground; the Overlord swings at a soldier close by and shoots
// at one further off.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "enemies/boss_tactics.h"
#include "enemies/enemy_call_minion.h"
#include "enemies/smart_enemy_grounded.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

class BossTest : public ZoneLevel {
 protected:
  /// Also called by the tables for a fresh level each case.
  void SetUp() override {
    session.reset();
    ZoneLevel::SetUp();
    Step(62);
    feet = Find("Soldier")->transform()->position().xy();
  }
  /// The boss standing that far to the soldier's right, its first call due at once.
  engine::GameObject* Boss(const char* path, float ahead) {
    engine::GameObject* boss = Instantiate(path, {feet.x + ahead, feet.y});
    EXPECT_NE(boss, nullptr) << path;
    if (!boss) return nullptr;
    auto* caller = boss->GetComponent<EnemyCallMinion>();
    caller->delayCallMin = caller->delayCallMax = 0.5f;
    GameManager::Instance()->StartGame();
    return boss;
  }

  engine::Vec2 feet;
};

TEST_F(BossTest, EachBossStrikesTheSoldierBeforeItAndRoarsAMinionOntoTheStreet) {
  struct Case {
    const char* boss;
    const char* blow;  // heard for each target the blow reaches
    const char* roar;
  };
  const Case cases[] = {{"Enemies/Juggernaut", "Sounds/Enemies/Juggernaut_Attack", "Sounds/Enemies/Juggernaut_Roar"},
                        {"Enemies/Overlord", "Sounds/Enemies/Overlord_Attack", "Sounds/Enemies/Overlord_Roar"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    SetUp();
    engine::LogCapture log;
    engine::GameObject* boss = Boss(c.boss, 1.5f);
    ASSERT_NE(boss, nullptr);
    const auto* caller = boss->GetComponent<EnemyCallMinion>();
    const auto* tactics = boss->GetComponent<BossTactics>();
    bool roared = false;
    int mostMinions = 0;
    for (int frame = 0; frame < 6 * 60 && (Played(c.blow) == 0 || mostMinions == 0); ++frame) {
      Step();
      roared = roared || tactics->IsRoaring();
      mostMinions = std::max(mostMinions, caller->numberEnemyLive());
    }
    EXPECT_GE(Played(c.blow), 1u) << "the blow reached the soldier";
    EXPECT_TRUE(roared);
    EXPECT_GE(Played(c.roar), 2u) << "on showing up and on the roar";
    EXPECT_GE(mostMinions, 1) << "a minion landed on the street";
    for (const engine::LogLine& line : log.Lines()) {
      if (line.text.starts_with("render: image")) continue;  // no baked art in the tests
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }
}

TEST_F(BossTest, TheJuggernautsBlowShakesTheGroundWhereItLands) {
  engine::GameObject* boss = Boss("Enemies/Juggernaut", 1.5f);
  ASSERT_NE(boss, nullptr);
  for (int frame = 0; frame < 6 * 60 && Played("Sounds/Enemies/Juggernaut_Slam") == 0; ++frame) Step();
  ASSERT_EQ(Played("Sounds/Enemies/Juggernaut_Slam"), 1u);
  const engine::GameObject* wave = session->engine().world().Find("Juggernaut_Slam", true);
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->transform()->position().y, boss->transform()->position().y) << "on the ground";
  EXPECT_LT(wave->transform()->position().x, boss->transform()->position().x) << "in front of him, at the soldier";
}

TEST_F(BossTest, TheOverlordSwingsAtASoldierCloseByAndShootsAtOneFurtherOff) {
  struct Case {
    float ahead;
    const char* heard;
    const char* never;
  };
  const Case cases[] = {{1.5f, "Sounds/Enemies/Overlord_Attack", "Sounds/Enemies/Overlord_Shot"},
                        {5.0f, "Sounds/Enemies/Overlord_Shot", "Sounds/Enemies/Overlord_Attack"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    SetUp();
    engine::GameObject* boss = Boss("Enemies/Overlord", c.ahead);
    ASSERT_NE(boss, nullptr);
    boss->GetComponent<EnemyCallMinion>()->numberMinionMax = 0;  // only the two of them
    for (int frame = 0; frame < 6 * 60 && Played(c.heard) == 0; ++frame) Step();
    EXPECT_GE(Played(c.heard), 1u);
    EXPECT_EQ(Played(c.never), 0u);
  }
}

}  // namespace
}  // namespace evacgame::test
