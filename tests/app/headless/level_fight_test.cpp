// Fights through the headless app, played as a player plays them: each level opened with
// --play N, the mission begun from its panel, the first wave coming down the street. A
// soldier who keeps firing kills them as they come and their coins fall where they die; one
// who stands there and never fires is overrun in every level.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacapp {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

constexpr int kGameOver = 2;  // GameState::GameOver
constexpr int kPlaying = 1;   // GameState::Playing
constexpr int kDeath = 5;     // ENEMYSTATE::DEATH

// The mission panel's start button, as the player presses it.
std::string BeginTheMission() { return ScriptLine(30, "\"call\": \"MenuManager.BeginGame\""); }

// One press of the fire button every 16 frames, as fast as the pistol fires.
std::string KeepFiring(int from, int to) {
  std::string script;
  for (int frame = from; frame < to; frame += 16) {
    script += ScriptLine(frame, "\"button\": \"Shoot\", \"state\": \"down\"");
    script += ScriptLine(frame + 1, "\"button\": \"Shoot\", \"state\": \"up\"");
  }
  return script;
}

// A level played as a player reaches it, on a store of its own.
struct LevelPlay : ScriptedAppRun {
  LevelPlay(int level, const std::string& script, int frames)
      : ScriptedAppRun({"--play", std::to_string(level)}, script, frames) {}
};

const json* FieldsOf(const json& object, const std::string& type) {
  for (const json& component : object["components"]) {
    if (component["type"] == type) return &component["fields"];
  }
  return nullptr;
}

// Every object of the dump carrying that component.
std::vector<const json*> ObjectsWith(const json& dump, const std::string& type) {
  std::vector<const json*> found;
  for (const json& object : dump["objects"]) {
    if (FieldsOf(object, type)) found.push_back(&object);
  }
  return found;
}

int GameStateOf(const json& dump) { return (*ComponentOf(dump, "GameManager", "GameManager"))["State"]; }
float SoldierHealth(const json& dump) { return (*ComponentOf(dump, "Soldier", "PlayerController"))["currentHealth"]; }

bool SamePlace(const json& a, const json& b) {
  return std::fabs(a["position"][0].get<float>() - b["position"][0].get<float>()) < 1e-3f &&
         std::fabs(a["position"][1].get<float>() - b["position"][1].get<float>()) < 1e-3f;
}

void ExpectNoErrorScriptLine(const json& dump) {
  for (const json& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

TEST(LevelFight, ASoldierWhoKeepsFiringKillsTheEnemiesAsTheyComeAndTheirCoinsFallWhereTheyDie) {
  LevelPlay play(1, BeginTheMission() + KeepFiring(60, 1500) + ScriptLine(1500, "\"dump\": \"fight.json\""), 1500);
  ASSERT_EQ(play.exitCode, 0) << play.err;
  const json dump = play.Dump("fight.json");
  EXPECT_EQ(GameStateOf(dump), kPlaying) << "still on his feet";
  EXPECT_GT(SoldierHealth(dump), 0.0f);
  EXPECT_LT(dump["prefs"].value("gunIDPistol", 99), 99) << "he fired";

  const std::vector<const json*> enemies = ObjectsWith(dump, "SmartEnemyGrounded");
  ASSERT_FALSE(enemies.empty());
  std::vector<const json*> dead;
  for (const json* enemy : enemies) {
    if ((*FieldsOf(*enemy, "SmartEnemyGrounded"))["enemyState"] == kDeath) dead.push_back(enemy);
  }
  EXPECT_GE(dead.size(), 3u) << "of " << enemies.size();
  for (const json* enemy : dead) {
    EXPECT_LT((*FieldsOf(*enemy, "SmartEnemyGrounded"))["currentHealth"].get<int>(), 1) << (*enemy)["name"];
  }

  // A coin from the pool lies on the street where one of them fell.
  int coinsWhereTheyFell = 0;
  for (const json* coin : ObjectsWith(dump, "CoinItem")) {
    if (!(*coin)["active"].get<bool>()) continue;
    for (const json* enemy : dead) coinsWhereTheyFell += SamePlace(*coin, *enemy) ? 1 : 0;
  }
  EXPECT_GT(coinsWhereTheyFell, 0);
  ExpectNoErrorScriptLine(dump);
}

// Standing still with the gun down, the soldier is unhurt until the first wave reaches him,
// then falls within half a minute, having killed none: every level sends a wave at him as
// play begins, and a wave never lets up until it is shot down.
class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsLostByASoldierWhoStandsStillWithoutFiring) {
  LevelPlay play(
      GetParam(),
      BeginTheMission() + ScriptLine(180, "\"dump\": \"early.json\"") + ScriptLine(2100, "\"dump\": \"end.json\""),
      2100);
  ASSERT_EQ(play.exitCode, 0) << play.err;
  const json early = play.Dump("early.json");
  EXPECT_EQ(GameStateOf(early), kPlaying);
  EXPECT_EQ(SoldierHealth(early), (*ComponentOf(early, "Soldier", "PlayerController"))["health"].get<float>());

  const json end = play.Dump("end.json");
  EXPECT_EQ(GameStateOf(end), kGameOver);
  EXPECT_LE(SoldierHealth(end), 0.0f);
  for (const json* enemy : ObjectsWith(end, "SmartEnemyGrounded")) {
    EXPECT_NE((*FieldsOf(*enemy, "SmartEnemyGrounded"))["enemyState"], kDeath) << (*enemy)["name"];
  }
  EXPECT_EQ(end["prefs"].value("LevelReached", 0), 0) << "nothing recorded as passed";
  ExpectNoErrorScriptLine(end);
}

INSTANTIATE_TEST_SUITE_P(World1, EveryLevel, testing::Range(1, 11), [](const testing::TestParamInfo<int>& level) {
  return "Level" + std::to_string(level.param);
});

}  // namespace
}  // namespace evacapp
