// Scripted runs of the first level through the headless app, read back from state dumps:
// start the mission, walk over the coins, fire every gun, strike, pause, win and move on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacapp {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

// Opened directly, the level scene reports that once per load; nothing else may go wrong.
void ExpectOnlyTheDirectOpeningReported(const json& dump) {
  for (const json& line : dump["log"]) {
    if (line["level"] == "error") {
      EXPECT_EQ(line["text"], "PLAY GAME CORRECTLY FROM THE LOGO SCENE");
    }
  }
}

bool IsActive(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}

// The level scene opened directly, as the scenarios below were written for.
struct LevelRun : ScriptedAppRun {
  LevelRun(const std::string& script, int frames) : ScriptedAppRun({"--scene", "Playing"}, script, frames) {}
};

TEST(LevelScenario, TheSoldierStartsTheMissionWalksAndPicksUpCoins) {
  LevelRun run(ScriptLine(100, "\"call\": \"MenuManager.BeginGame\"") +
                   ScriptLine(110, "\"axis\": \"Horizontal\", \"value\": 1") +
                   ScriptLine(150, "\"axis\": \"Horizontal\", \"value\": 0") +
                   ScriptLine(160, "\"dump\": \"end.json\""),
               160);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json dump = run.Dump("end.json");

  const json* soldier = ObjectNamed(dump, "Soldier");
  const json* spawn = ObjectNamed(dump, "PlayerShowpoint");
  ASSERT_NE(soldier, nullptr);
  ASSERT_NE(spawn, nullptr);
  // Two thirds of a second at a walk.
  EXPECT_GT((*soldier)["position"][0].get<float>(), (*spawn)["position"][0].get<float>() + 2.0f)
      << "walked right from the spawn point";
  EXPECT_GT(dump["prefs"].value("Coins", 0), 0) << "coins on the way are saved at once";
  ExpectOnlyTheDirectOpeningReported(dump);
}

// Opened directly, the level carries the whole catalogue; the next-gun button walks through
// it. Each gun is held on "Shoot" for one second: a single-shot gun fires once for the one
// press, an automatic one as often as its rate allows.
TEST(LevelScenario, EveryGunOfTheCatalogueFiresAtItsOwnRateAndSwapsToTheNext) {
  const int guns = 8;
  const int start = 120;
  const int span = 120;
  std::string script = ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"");
  for (int i = 0; i < guns; ++i) {
    const int t = start + i * span;
    if (i > 0) script += ScriptLine(t, "\"call\": \"UI_UI.NextGun\"");
    script += ScriptLine(t + 30, "\"button\": \"Shoot\", \"state\": \"down\"");
    script += ScriptLine(t + 90, "\"button\": \"Shoot\", \"state\": \"up\"");
    script += ScriptLine(t + span - 1, "\"dump\": \"gun-" + std::to_string(i) + ".json\"");
  }
  LevelRun run(script, start + guns * span);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::map<std::string, int> seen;
  for (int i = 0; i < guns; ++i) {
    json dump = run.Dump("gun-" + std::to_string(i) + ".json");
    const json* soldier = ComponentOf(dump, "Soldier", "PlayerController");
    ASSERT_NE(soldier, nullptr);
    const std::string inHand = (*soldier)["gunTypeID"];  // "GunManager/Rifle:GunTypeID"
    const std::string name = inHand.substr(inHand.find('/') + 1, inHand.find(':') - inHand.find('/') - 1);
    ++seen[name];
    const json* gun = ComponentOf(dump, name, "GunTypeID");
    ASSERT_NE(gun, nullptr) << name;
    const int fired = (*gun)["maxBullet"].get<int>() - dump["prefs"].value("gunID" + name, -1);
    const bool automatic = (*gun)["shootingMethob"] == 1;
    const double rate = (*gun)["rate"];
    if (automatic) {
      // Shots land on whole frames, so a shot may wait up to one frame longer than the rate.
      EXPECT_GE(fired, static_cast<int>(1.0 / (rate + 1.0 / 60.0))) << name;
      EXPECT_LE(fired, static_cast<int>(std::ceil(1.0 / rate))) << name;
    } else {
      EXPECT_EQ(fired, 1) << name;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(guns)) << "each swap takes the next gun";
}

TEST(LevelScenario, MeleeTakesTheKnifeThenStrikesAndShootTakesTheGunBack) {
  LevelRun run(
      ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"") +
          ScriptLine(100, "\"button\": \"Melee\", \"state\": \"down\"") +
          ScriptLine(101, "\"button\": \"Melee\", \"state\": \"up\"") + ScriptLine(102, "\"dump\": \"knife.json\"") +
          ScriptLine(110, "\"button\": \"Melee\", \"state\": \"down\"") +
          ScriptLine(111, "\"button\": \"Melee\", \"state\": \"up\"") + ScriptLine(112, "\"dump\": \"strike.json\"") +
          ScriptLine(130, "\"button\": \"Shoot\", \"state\": \"down\"") +
          ScriptLine(131, "\"button\": \"Shoot\", \"state\": \"up\"") + ScriptLine(132, "\"dump\": \"gun.json\""),
      132);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ((*ComponentOf(run.Dump("knife.json"), "Soldier", "PlayerController"))["weaponState"], 0);
  const json strike = run.Dump("strike.json");
  EXPECT_GT((*ComponentOf(strike, "Soldier", "PlayerMeleeWeapon"))["lastAttackTime"].get<double>(), 0.0);
  EXPECT_EQ((*ComponentOf(strike, "Soldier", "Animator"))["animationSet"], "Animations/SoldierMelee");
  const json gun = run.Dump("gun.json");
  EXPECT_EQ((*ComponentOf(gun, "Soldier", "PlayerController"))["weaponState"], 1);
  EXPECT_EQ(gun["prefs"].value("gunIDPistol", -1), (*ComponentOf(gun, "Pistol", "GunTypeID"))["maxBullet"])
      << "the press that takes the gun back fires nothing";
}

// Escape pauses (the pause button's key): the music is muted and time frozen; Escape again
// resumes. The finish-level test button wins the level, the victory panel saves the stars
// and offers the next level, which loads behind the bar.
TEST(LevelScenario, PauseResumeWinAndMoveOnToTheNextLevel) {
  LevelRun run(
      ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"") +
          ScriptLine(100, "\"key\": \"Escape\", \"state\": \"down\"") +
          ScriptLine(101, "\"key\": \"Escape\", \"state\": \"up\"") + ScriptLine(101, "\"dump\": \"paused.json\"") +
          ScriptLine(110, "\"key\": \"Escape\", \"state\": \"down\"") +
          ScriptLine(111, "\"key\": \"Escape\", \"state\": \"up\"") + ScriptLine(111, "\"dump\": \"resumed.json\"") +
          ScriptLine(120, "\"call\": \"TestFinishLevelBtn.FinishLevel\"") + ScriptLine(245, "\"dump\": \"won.json\"") +
          ScriptLine(250, "\"call\": \"MenuManager.LoadNextLevel\"") + ScriptLine(252, "\"dump\": \"loading.json\"") +
          ScriptLine(340, "\"dump\": \"next.json\""),
      340);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto musicMuted = [](const json& dump) {
    for (const json& component : (*ObjectNamed(dump, "SoundManager"))["components"]) {
      if (component["type"] == "AudioSource" && component["fields"]["loop"] == true) return component["fields"]["mute"];
    }
    return json();
  };

  const json paused = run.Dump("paused.json");
  EXPECT_EQ(paused["timeScale"], 0.0);
  EXPECT_TRUE(IsActive(paused, "PauseUI"));
  EXPECT_FALSE(IsActive(paused, "UI"));
  EXPECT_EQ(musicMuted(paused), true);

  const json resumed = run.Dump("resumed.json");
  EXPECT_EQ(resumed["timeScale"], 1.0);
  EXPECT_FALSE(IsActive(resumed, "PauseUI"));
  EXPECT_TRUE(IsActive(resumed, "UI"));
  EXPECT_EQ(musicMuted(resumed), false);

  const json won = run.Dump("won.json");
  EXPECT_TRUE(IsActive(won, "VictotyUI"));
  EXPECT_TRUE(IsActive(won, "NextButton"));
  EXPECT_EQ(won["prefs"].value("LevelStars1", 0), 3);
  EXPECT_EQ(won["prefs"].value("LevelReached", 0), 1);

  const json loading = run.Dump("loading.json");
  EXPECT_TRUE(IsActive(loading, "LoadingUI"));
  const json next = run.Dump("next.json");
  EXPECT_FALSE(IsActive(next, "LoadingUI"));
  EXPECT_FALSE(IsActive(next, "VictotyUI"));
  EXPECT_TRUE(IsActive(next, "MissionInfor")) << "the new level opens on its mission panel";
  EXPECT_EQ((*ObjectNamed(next, "Soldier"))["position"], (*ObjectNamed(next, "PlayerShowpoint"))["position"])
      << "at the new level's spawn point";
  ExpectOnlyTheDirectOpeningReported(next);
}

}  // namespace
}  // namespace evacapp
