// The real headless app under the simulated Android host: free coins through a stand-in
// advert, paid once whatever the host repeats; an interstitial when a level begins; login
// failure answered with a logout; the host's exit dialog; and host lines of the input
// script, bad ones included, reaching the game's bridge.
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
  /// The codes the game sent, in order.
  std::vector<int> CodesReceived() const {
    std::vector<int> codes;
    for (const json& line : HostLog()) {
      if (line["dir"] == "received" && line.contains("code")) codes.push_back(line["code"]);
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

// The start scene's login comes first, then one interstitial (code 3) per offer the host
// says it can fill: the level's start, victory, game over.
TEST(SimHostRun, InterstitialsShowWhereTheGameOffersThemAndTheHostHasOne) {
  const std::string begin = ScriptLine(20, "\"call\": \"MenuManager.BeginGame\"");
  SimHostRun victory({"--play", "1"}, begin + ScriptLine(100, "\"call\": \"GameManager.Victory\""), 100);
  ASSERT_EQ(victory.run.exitCode, 0) << victory.run.err;
  EXPECT_EQ(victory.CodesReceived(), (std::vector<int>{1, 3, 3}));

  SimHostRun gameOver({"--play", "1"}, ScriptLine(20, "\"call\": \"GameManager.GameOver\""), 20);
  ASSERT_EQ(gameOver.run.exitCode, 0) << gameOver.run.err;
  EXPECT_EQ(gameOver.CodesReceived(), (std::vector<int>{1, 3}));

  SimHostRun none({"--play", "1"}, begin + ScriptLine(30, "\"call\": \"GameManager.GameOver\""), 30,
                  R"({"intersReady": false})");
  ASSERT_EQ(none.run.exitCode, 0) << none.run.err;
  EXPECT_EQ(none.CodesReceived(), std::vector<int>{1});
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

TEST(SimHostRun, BadHostSettingsStopTheRunWithOneLine) {
  SimHostRun sim({}, "", 5, R"({"videoRedy": true})");
  EXPECT_NE(sim.run.exitCode, 0);
  EXPECT_NE(sim.run.err.find("unknown member \"videoRedy\""), std::string::npos) << sim.run.err;
}

}  // namespace
}  // namespace evacapp
