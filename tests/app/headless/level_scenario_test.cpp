// Scripted runs of the first level through the headless app, read back from state dumps:
// start the mission, walk over the coins, fire every gun, strike, pause, win and move on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/app_process.h"
#include "support/dump_reading.h"
#include "support/scratch_dir.h"

namespace evacapp {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ReadFile;
using engine::test_support::RunApp;
using engine::test_support::ScratchDir;
using engine::test_support::WriteFile;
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

// Runs the level scene with the script; dumps named in it are read back by name.
class LevelRun {
 public:
  explicit LevelRun(const std::string& script, int frames) {
    WriteFile(dir_ / "run.jsonl", script);
    auto run = RunApp({"--headless", "--scene", "Playing", "--frames", std::to_string(frames), "--prefs",
                       dir_ / "prefs.sqlite", "--input", dir_ / "run.jsonl"});
    exitCode = run.exitCode;
    err = run.err;
  }
  json Dump(const std::string& name) const { return json::parse(ReadFile(dir_ / name)); }

  int exitCode = -1;
  std::string err;

 private:
  ScratchDir dir_;
};

std::string Line(int frame, const std::string& rest) {
  return "{\"frame\": " + std::to_string(frame) + ", " + rest + "}\n";
}

TEST(LevelScenario, TheSoldierStartsTheMissionWalksAndPicksUpCoins) {
  LevelRun run(Line(100, "\"call\": \"MenuManager.BeginGame\"") + Line(110, "\"axis\": \"Horizontal\", \"value\": 1") +
                   Line(150, "\"axis\": \"Horizontal\", \"value\": 0") + Line(160, "\"dump\": \"end.json\""),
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
  std::string script = Line(30, "\"call\": \"MenuManager.BeginGame\"");
  for (int i = 0; i < guns; ++i) {
    const int t = start + i * span;
    if (i > 0) script += Line(t, "\"call\": \"UI_UI.NextGun\"");
    script += Line(t + 30, "\"button\": \"Shoot\", \"state\": \"down\"");
    script += Line(t + 90, "\"button\": \"Shoot\", \"state\": \"up\"");
    script += Line(t + span - 1, "\"dump\": \"gun-" + std::to_string(i) + ".json\"");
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
  LevelRun run(Line(30, "\"call\": \"MenuManager.BeginGame\"") +
                   Line(100, "\"button\": \"Melee\", \"state\": \"down\"") +
                   Line(101, "\"button\": \"Melee\", \"state\": \"up\"") + Line(102, "\"dump\": \"knife.json\"") +
                   Line(110, "\"button\": \"Melee\", \"state\": \"down\"") +
                   Line(111, "\"button\": \"Melee\", \"state\": \"up\"") + Line(112, "\"dump\": \"strike.json\"") +
                   Line(130, "\"button\": \"Shoot\", \"state\": \"down\"") +
                   Line(131, "\"button\": \"Shoot\", \"state\": \"up\"") + Line(132, "\"dump\": \"gun.json\""),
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
  LevelRun run(Line(30, "\"call\": \"MenuManager.BeginGame\"") + Line(100, "\"key\": \"Escape\", \"state\": \"down\"") +
                   Line(101, "\"key\": \"Escape\", \"state\": \"up\"") + Line(101, "\"dump\": \"paused.json\"") +
                   Line(110, "\"key\": \"Escape\", \"state\": \"down\"") +
                   Line(111, "\"key\": \"Escape\", \"state\": \"up\"") + Line(111, "\"dump\": \"resumed.json\"") +
                   Line(120, "\"call\": \"TestFinishLevelBtn.FinishLevel\"") + Line(245, "\"dump\": \"won.json\"") +
                   Line(250, "\"call\": \"MenuManager.LoadNextLevel\"") + Line(252, "\"dump\": \"loading.json\"") +
                   Line(340, "\"dump\": \"next.json\""),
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
