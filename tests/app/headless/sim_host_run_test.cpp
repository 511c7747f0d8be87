// The real headless app under the simulated Android host: free coins through a stand-in
// advert, paid once whatever the host repeats; interstitials where the game offers them;
// the analytics reports of a level played and of the shop; login failure answered with a
// logout; the host's exit dialog or the game's own; and host lines of the input script, bad
// ones included, reaching the game's bridge.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/app_process.h"
#include "support/dump_reading.h"
#include "support/scratch_dir.h"
#include "support/scripted_app_run.h"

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

class SimHostRun {
 public:
  SimHostRun(std::vector<std::string> opening, const std::string& script, int frames, const std::string& config = "") {
    WriteFile(dir_ / "run.jsonl", script);
    std::vector<std::string> args = {"--headless", "--host", "sim", "--host-log", dir_ / "host.jsonl"};
    if (!config.empty()) {
      WriteFile(dir_ / "host.json", config);
      args.insert(args.end(), {"--host-config", dir_ / "host.json"});
    }
    args.insert(args.end(), opening.begin(), opening.end());
    args.insert(args.end(), {"--frames", std::to_string(frames), "--prefs", ":memory:", "--input", dir_ / "run.jsonl"});
    run = RunApp(args);
  }

  json Dump(const std::string& name) const { return json::parse(ReadFile(dir_ / name)); }
  std::vector<json> HostLog() const {
    std::vector<json> lines;
    std::istringstream text(ReadFile(dir_ / "host.jsonl"));
    for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
    return lines;
  }
  /// The analytics reports the game sent (code 20), in order.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const json& line : HostLog()) {
      if (line["dir"] == "received" && line.value("code", 0) == 20) reports.push_back(line["msg"]);
    }
    return reports;
  }
  /// The codes the game sent, in order, analytics reports (code 20, see Reports) left out.
  std::vector<int> CodesReceived() const {
    std::vector<int> codes;
    for (const json& line : HostLog()) {
      if (line["dir"] == "received" && line.contains("code") && line["code"] != 20) codes.push_back(line["code"]);
    }
    return codes;
  }

  engine::test_support::AppRun run;

 private:
  ScratchDir dir_;
};

std::string Dump(int frame, const std::string& name) { return ScriptLine(frame, "\"dump\": \"" + name + "\""); }
std::string Host(int frame, const std::string& text) { return ScriptLine(frame, "\"host\": " + json(text).dump()); }

int Coins(const json& dump) { return dump["prefs"].value("Coins", 200); }

TEST(SimHostRun, FreeCoinsComeOnceAfterTheStandInAdvert) {
  const std::string script = ScriptLine(10, "\"call\": \"RewardAdsitem.WatchVideoAd\"") + Dump(30, "advert.json") +
                             Host(90, R"({"type":7,"msg":"1"})") +  // a repeated report
                             Host(91, R"({"type":7,"msg":"1")") + Host(92, std::string(3000, '[')) +
                             Host(93, R"({"type":"7","msg":{"x":1}})") + Dump(120, "after.json");
  SimHostRun sim({"--scene", "Menu"}, script, 120);
  ASSERT_EQ(sim.run.exitCode, 0) << sim.run.err;

  const json advert = sim.Dump("advert.json");
  EXPECT_NE(ObjectNamed(advert, "SimHostAdvert"), nullptr);
  const json after = sim.Dump("after.json");
  EXPECT_EQ(ObjectNamed(after, "SimHostAdvert"), nullptr);
  EXPECT_EQ(Coins(after), Coins(advert) + 300);
  EXPECT_EQ(sim.CodesReceived(), std::vector<int>{5});
  for (const json& line : after["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

std::string Call(int frame, const std::string& call, const std::string& rest = "") {
  return ScriptLine(frame, "\"call\": \"" + call + "\"" + rest);
}
std::string Key(int frame, const std::string& key, const char* state) {
  return ScriptLine(frame, "\"key\": \"" + key + "\", \"state\": \"" + state + "\"");
}
std::string Press(int frame, const std::string& key) { return Key(frame, key, "down") + Key(frame + 1, key, "up"); }

bool Shows(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}

// The start scene's login comes first, then one interstitial (code 3) per offer the host
// says it can fill: the level's start, victory, game over. The stand-in advert is up at
// once and gone after its second; the result panel comes after its own delay of 1.5 s.
TEST(SimHostRun, InterstitialsShowWhereTheGameOffersThemAndTheHostHasOne) {
  const std::string begin = Call(20, "MenuManager.BeginGame");
  SimHostRun victory({"--play", "1"},
                     begin + Call(100, "GameManager.Victory") + Dump(101, "advert.json") + Dump(200, "after.json"),
                     200);
  ASSERT_EQ(victory.run.exitCode, 0) << victory.run.err;
  EXPECT_EQ(victory.CodesReceived(), (std::vector<int>{1, 3, 3}));
  EXPECT_TRUE(Shows(victory.Dump("advert.json"), "SimHostAdvert"));
  EXPECT_FALSE(Shows(victory.Dump("after.json"), "SimHostAdvert"));
  EXPECT_TRUE(Shows(victory.Dump("after.json"), "VictotyUI"));

  SimHostRun gameOver({"--play", "1"},
                      begin + Call(100, "GameManager.GameOver") + Dump(101, "advert.json") + Dump(200, "after.json"),
                      200);
  ASSERT_EQ(gameOver.run.exitCode, 0) << gameOver.run.err;
  EXPECT_EQ(gameOver.CodesReceived(), (std::vector<int>{1, 3, 3}));
  EXPECT_TRUE(Shows(gameOver.Dump("advert.json"), "SimHostAdvert"));
  EXPECT_FALSE(Shows(gameOver.Dump("after.json"), "SimHostAdvert"));
  EXPECT_TRUE(Shows(gameOver.Dump("after.json"), "FailUI"));

  SimHostRun gameOverFirst({"--play", "1"}, Call(20, "GameManager.GameOver"), 20);
  ASSERT_EQ(gameOverFirst.run.exitCode, 0) << gameOverFirst.run.err;
  EXPECT_EQ(gameOverFirst.CodesReceived(), (std::vector<int>{1, 3}));

  SimHostRun none({"--play", "1"}, begin + Call(30, "GameManager.GameOver"), 30, R"({"intersReady": false})");
  ASSERT_EQ(none.run.exitCode, 0) << none.run.err;
  EXPECT_EQ(none.CodesReceived(), std::vector<int>{1});
}

// Level 1 as a player loses it: begun, a grenade (50) and a rocket strike (100) bought of
// the 200 coins, a second strike refused for want of coins, and the soldier left standing
// until the first wave overruns him. Then a level won, reported as such.
TEST(SimHostRun, ALevelPlayedReportsItsStartItsPurchasesAndItsEndInOrder) {
  const std::string lost = Call(20, "MenuManager.BeginGame") + Press(120, "G") + Press(140, "H") + Press(160, "H");
  SimHostRun play({"--play", "1"}, lost + Dump(2100, "end.json"), 2100, R"({"intersReady": false})");
  ASSERT_EQ(play.run.exitCode, 0) << play.run.err;
  EXPECT_EQ((*ComponentOf(play.Dump("end.json"), "GameManager", "GameManager"))["State"], 2) << "the soldier fell";
  EXPECT_EQ(play.Reports(),
            (std::vector<std::string>{R"({"eventName":"level_start","data":{"level":1}})",
                                      R"({"eventName":"item_buy","data":{"item":"GrenadeButton","coins":50}})",
                                      R"({"eventName":"item_buy","data":{"item":"RocketButton","coins":100}})",
                                      R"({"eventName":"level_fail","data":{"level":1}})"}));

  SimHostRun won({"--play", "3"}, Call(20, "MenuManager.BeginGame") + Call(40, "GameManager.Victory"), 40);
  ASSERT_EQ(won.run.exitCode, 0) << won.run.err;
  EXPECT_EQ(won.Reports(), (std::vector<std::string>{R"({"eventName":"level_start","data":{"level":3}})",
                                                     R"({"eventName":"level_win","data":{"level":3}})"}));
}

// Only what is paid for is reported: a gun unlock refused for want of coins sends nothing;
// two videos bring 600 coins, each reported once although the host repeats the first result.
TEST(SimHostRun, TheShopReportsUpgradesUnlocksAndFreeCoinsOncePaid) {
  const std::string card = ", \"object\": ";
  const std::string script =
      Call(5, "MainMenuHomeScene.OpenShop", ", \"arg\": true") +
      Call(10, "ShopCharacterUpgrade.UnlockPrice", card + "\"Card DualPistols\"") +    // 200 coins of 600
      Call(15, "ShopCharacterUpgrade.Upgrade", card + "\"Card Pistol\"") +             // 100 left
      Call(20, "RewardAdsitem.WatchVideoAd") + Host(100, R"({"type":7,"msg":"1"})") +  // 400
      Call(110, "RewardAdsitem.WatchVideoAd") +
      Call(200, "ShopCharacterUpgrade.UnlockPrice", card + "\"Card DualPistols\"") +  // 700, then 100
      Dump(210, "end.json");
  SimHostRun shop({"--scene", "Menu"}, script, 210, R"({"intersReady": false})");
  ASSERT_EQ(shop.run.exitCode, 0) << shop.run.err;
  EXPECT_EQ(Coins(shop.Dump("end.json")), 100);
  EXPECT_EQ(shop.Reports(),
            (std::vector<std::string>{R"({"eventName":"gun_upgrade","data":{"gun":"Pistol","step":1,"coins":100}})",
                                      R"({"eventName":"free_coins","data":{"coins":300}})",
                                      R"({"eventName":"free_coins","data":{"coins":300}})",
                                      R"({"eventName":"gun_unlock","data":{"gun":"DualPistols","coins":600}})"}));
}

TEST(SimHostRun, AFailedLoginIsAnsweredWithALogout) {
  SimHostRun sim({}, "", 10, R"({"loginSucceeds": false})");
  ASSERT_EQ(sim.run.exitCode, 0) << sim.run.err;
  EXPECT_EQ(sim.CodesReceived(), (std::vector<int>{1, 23}));
}

TEST(SimHostRun, TheBackKeyOpensTheHostsExitDialog) {
  SimHostRun sim({}, ScriptLine(5, "\"key\": \"Escape\", \"state\": \"down\""), 100);
  ASSERT_EQ(sim.run.exitCode, 0) << sim.run.err;
  EXPECT_NE(sim.run.out.find("ran 5 frames"), std::string::npos) << sim.run.out;
  EXPECT_EQ(sim.CodesReceived().back(), 8);
}

// On the home menu the exit button and the back key each ask the host once whether it has
// its own exit dialog: a host that has one is sent one exit (and the run ends there, as the
// player leaves through it); one without leaves the game's confirmation up, whose yes quits.
TEST(SimHostRun, TheHomeMenusExitGoesToTheHostsDialogOrTheGamesOwnAsTheHostSays) {
  const std::string exitButton = Call(30, "MainMenuHomeScene.OpenExitGame", ", \"arg\": true");
  const std::string backKey = Press(30, "Escape");
  for (const std::string& leave : {exitButton, backKey}) {
    SimHostRun host({"--scene", "Menu"}, leave, 100, R"({"supportExit": true})");
    ASSERT_EQ(host.run.exitCode, 0) << host.run.err;
    EXPECT_NE(host.run.out.find("ran 30 frames"), std::string::npos) << host.run.out;
    EXPECT_EQ(host.CodesReceived(), std::vector<int>{8});

    SimHostRun own({"--scene", "Menu"}, leave + Dump(40, "asked.json") + Call(60, "MainMenuHomeScene.QuitGame"), 100,
                   R"({"supportExit": false})");
    ASSERT_EQ(own.run.exitCode, 0) << own.run.err;
    EXPECT_NE(own.run.out.find("ran 60 frames"), std::string::npos) << own.run.out;
    EXPECT_TRUE(ObjectNamed(own.Dump("asked.json"), "ExitUI")->at("active").get<bool>());
    EXPECT_EQ(own.CodesReceived(), std::vector<int>{});
  }
}

TEST(SimHostRun, BadHostSettingsStopTheRunWithOneLine) {
  SimHostRun sim({}, "", 5, R"({"videoRedy": true})");
  EXPECT_NE(sim.run.exitCode, 0);
  EXPECT_NE(sim.run.err.find("unknown member \"videoRedy\""), std::string::npos) << sim.run.err;
}

}  // namespace
}  // namespace evacapp
