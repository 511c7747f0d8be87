// The autopilot through the headless app's command line, as the balance tools call it:
// one JSON line on stdout, the same line for the same seed, one error line and exit code 2
// for a level or a gun the content does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/app_process.h"

namespace evacapp {
namespace {

using engine::test_support::AppRun;
using engine::test_support::RunApp;

// The extra options follow the fixed ones. Prefs kept in memory mean that no run starts from what
// an earlier one saved, which the replay comparison depends on.
AppRun Autoplay(std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--autoplay", "--prefs", ":memory:"};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunApp(args);
}

// Counts newline characters, not pieces of text: "a\nb" gives 1. An expected count of 1 therefore
// also asks for the closing newline.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(AutoplayApp, PlaysLevelOneToTheHelicopterAndTellsItInOneLineThatReplaysExactly) {
  const AppRun first = Autoplay({"--level", "1", "--seed", "5"});
  const AppRun again = Autoplay({"--level", "1", "--seed", "5"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(Lines(first.out), 1u) << first.out;
  EXPECT_EQ(first.out, again.out);
  // The ordered type keeps the keys as they were printed; the plain json type sorts them by name,
  // and the check of their order would mean nothing.
  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(first.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : line.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "seed", "result", "seconds", "shots", "coins", "health"}));
  EXPECT_EQ(line["level"], 1);
  EXPECT_EQ(line["seed"], 5);
  EXPECT_EQ(line["result"], "win");
  EXPECT_GT(line["seconds"].get<double>(), 10.0);
  EXPECT_GT(line["shots"].get<int>(), 10) << "it fought its way there";
  EXPECT_GT(line["coins"].get<int>(), 0);
  EXPECT_GT(line["health"].get<int>(), 0);
}

TEST(AutoplayApp, RunsOutOfTimeAtTheFrameLimit) {
  // At 60 frames a second, 300 frames last 5 seconds, hence the bound below. Running out of frames
  // is a result like a win, so the exit code stays 0.
  const AppRun run = Autoplay({"--level", "2", "--frames", "300"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json line = nlohmann::json::parse(run.out);
  EXPECT_EQ(line["result"], "timeout");
  EXPECT_LE(line["seconds"].get<double>(), 5.0);
}

TEST(AutoplayApp, ALevelOrAGunTheContentDoesNotHaveIsOneErrorLineAndExitCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--level", "999"}, "no level 999"},
      {{"--level", "1", "--loadout", "Pistol,Bazooka"}, "Bazooka"},
      {{"--level", "1", "--loadout", "Shotgun,Pistol"}, "Shotgun"},  // each gun has its slot
      {{"--level", "1", "--loadout", "Pistol,Shotgun,SMG"}, "GUN_A,GUN_B"},
  };
  for (const Case& c : cases) {
    const AppRun run = Autoplay(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    // Nothing may reach stdout on failure, or a tool reading results there would take it for a
    // played level.
    EXPECT_EQ(run.out, "") << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // A find that may only match at position 0, so the error line has to begin with the app's
    // prefix.
    EXPECT_EQ(run.err.rfind("evac: ", 0), 0u) << run.err;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
  }
}

TEST(AutoplayApp, TakesALoadoutOfTheGunChoicesNames) {
  // The frame cap keeps the run short. How it ends is not checked, only that the chosen guns were
  // fired.
  const AppRun run = Autoplay({"--level", "1", "--loadout", "SMG,Shotgun", "--frames", "900"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GT(nlohmann::json::parse(run.out)["shots"].get<int>(), 0);
}

}  // namespace
}  // namespace evacapp
