// A player's first session and his return, played by the headless app on one store file
// with taps where the buttons are drawn on 1280x720: the splash, the home menu, the map and
// level 1 won at the helicopter; home again, the pistol upgraded with the coins earned, tried
// in the firing range and back to its card; free coins for the shotgun, both slots chosen
// and level 2 begun. A second start on the same store finds all of it kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless/level_moves.h"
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
using engine::test_support::ScriptLine;
using engine::test_support::WriteFile;
using nlohmann::json;

constexpr int kSuccess = 3;  // GameState::Success
// The frames before level 1's first one: the splash and the menu, then the play button's
// load (menu_flow_test.cpp taps the same buttons at the same frames).
constexpr int kBeforeLevel = 382;

std::string Tap(int frame, int x, int y) {
  return ScriptLine(frame, "\"tap\": [" + std::to_string(x) + ", " + std::to_string(y) + "]");
}
std::string Dump(int frame, const std::string& name) { return ScriptLine(frame, "\"dump\": \"" + name + "\""); }

// Runs of the app on one store, each with its own script; dumps read back by name.
class Player {
 public:
  int Play(const std::string& script, int frames) {
    WriteFile(dir_ / "run.jsonl", script);
    const engine::test_support::AppRun run = RunApp({"--headless", "--frames", std::to_string(frames), "--prefs",
                                                     dir_ / "prefs.sqlite", "--input", dir_ / "run.jsonl"});
    err = run.err;
    return run.exitCode;
  }
  json Dump(const std::string& name) const { return json::parse(ReadFile(dir_ / name)); }

  std::string err;

 private:
  ScratchDir dir_;
};

const json& Fields(const json& dump, const std::string& object, const std::string& type) {
  static const json none = json::object();
  const json* fields = ComponentOf(dump, object, type);
  return fields ? *fields : none;
}
bool Active(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}
void ExpectNoErrorLine(const json& dump) {
  for (const json& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

// The first session, from the level's end (frame `won`) on.
std::string AfterTheWin(int won) {
  const auto at = [won](int frame) { return won + frame; };
  std::string script = Dump(at(0), "won.json") + ScriptLine(at(0), "\"call\": \"MenuManager.LoadHomeMenuScene\"") +
                       ScriptLine(at(30), "\"call\": \"MainMenuHomeScene.OpenShop\", \"arg\": true") +
                       Tap(at(40), 305, 405) +  // the pistol's next step
                       Tap(at(50), 323, 249);   // its try button
  for (int shot = 0; shot < 3; ++shot) {
    script += ScriptLine(at(100 + 15 * shot), "\"button\": \"Shoot\", \"state\": \"down\"");
    script += ScriptLine(at(101 + 15 * shot), "\"button\": \"Shoot\", \"state\": \"up\"");
  }
  script += Dump(at(140), "range.json") + Tap(at(150), 1126, 66) +  // back to the shop
            Dump(at(170), "back.json") + Tap(at(180), 699, 168);    // the coins tab
  for (int video = 0; video < 4; ++video) script += Tap(at(190 + 10 * video), 640, 531);
  return script + Tap(at(230), 235, 168) + Tap(at(240), 237, 621) +  // the guns tab, the shotgun's unlock
         Tap(at(250), 1144, 72) + Tap(at(260), 1020, 340) +          // close the shop, the map
         Tap(at(300), 445, 270) +                                    // level 2
         Tap(at(310), 551, 251) + Tap(at(320), 551, 471) +           // the pistol, the shotgun
         Dump(at(330), "choice.json") + Tap(at(340), 1005, 636) + Dump(at(360), "level2.json");
}

TEST(RoundTrip, ALevelWonPaysForAnUpgradeTriedInTheRangeAndTheProgressOutlivesARestart) {
  Player player;
  const int won = test::EndOf(test::kNormalWin, kBeforeLevel) + 240;  // the departure takes two seconds
  const std::string first = Tap(300, 1020, 340) + Tap(350, 250, 270) + Tap(380, 1005, 636) +
                            test::ScriptOf(test::kNormalWin, kBeforeLevel) + AfterTheWin(won);
  ASSERT_EQ(player.Play(first, won + 360), 0) << player.err;

  const json level1 = player.Dump("won.json");
  EXPECT_EQ(Fields(level1, "GameManager", "GameManager").value("State", -1), kSuccess);
  const int earned = level1["prefs"].value("Coins", 0);
  EXPECT_GT(earned, 200) << "a fresh store's 200 and the coins picked up in the level";

  const json range = player.Dump("range.json");
  EXPECT_EQ(range["scene"], "Range");
  EXPECT_EQ(Fields(range, "Soldier", "PlayerController").value("gunTypeID", ""), "GunManager/Pistol:GunTypeID");
  EXPECT_EQ(Fields(range, "Damage", "Text").value("text", ""), "伤害 21-25") << "the pistol at its new step";
  const json& target = Fields(range, "Target 2", "RangeTarget");
  EXPECT_EQ(target.value("hits", 0), 3);
  EXPECT_GE(target.value("lastDamage", 0.0f), 21.0f);
  EXPECT_LE(target.value("lastDamage", 0.0f), 25.0f);

  const json back = player.Dump("back.json");
  EXPECT_EQ(back["scene"], "Menu");
  EXPECT_TRUE(Active(back, "Shop"));
  EXPECT_TRUE(Active(back, "UpgradePanel"));
  EXPECT_TRUE(Active(back, "Highlight")) << "the first card's, the pistol's, is lit";

  const json choice = player.Dump("choice.json");
  EXPECT_EQ(choice["prefs"].value("GUNTYPEtypeA", ""), "Pistol");
  EXPECT_EQ(choice["prefs"].value("GUNTYPEtypeB", ""), "Shotgun");
  EXPECT_EQ(choice["prefs"].value("Coins", 0), earned - 100 + 4 * 300 - 1200);

  const json level2 = player.Dump("level2.json");
  EXPECT_EQ(level2["scene"], "Playing");
  EXPECT_NE(ObjectNamed(level2, "Level 2"), nullptr);
  EXPECT_EQ(Fields(level2, "GunManager", "GunManager")["listGunPicked"],
            json::array({"GunManager/Pistol:GunTypeID", "GunManager/Shotgun:GunTypeID"}));
  for (const json* dump : {&level1, &range, &back, &choice, &level2}) ExpectNoErrorLine(*dump);

  // The second start: the splash, the home menu, the map.
  ASSERT_EQ(player.Play(Dump(300, "home.json") + Tap(310, 1020, 340) + Dump(340, "map.json"), 340), 0) << player.err;
  const json home = player.Dump("home.json");
  const json& kept = level2["prefs"];
  for (const char* key : {"Coins", "LevelReached", "LevelStars1", "PistolupgradeCurrent", "PistolUpgradeRangeDamage",
                          "isUnlockedShotgun", "GUNTYPEtypeA", "GUNTYPEtypeB"}) {
    EXPECT_EQ(home["prefs"][key], kept[key]) << key;
  }
  EXPECT_EQ(Fields(home, "Count", "Text").value("text", ""), std::to_string(kept.value("Coins", 0)));
  const json map = player.Dump("map.json");
  EXPECT_TRUE(Active(map, "MapUI"));
  EXPECT_EQ(Fields(map, "Level 2", "Button").value("interactable", false), true) << "level 2 is open";
  EXPECT_EQ(Fields(map, "Level 3", "Button").value("interactable", true), false);
  ExpectNoErrorLine(map);
}

}  // namespace
}  // namespace evacapp
