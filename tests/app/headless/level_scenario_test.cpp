// A scripted run of the first level through the headless app: start the mission, walk
// right over the coins, and read the outcome from the state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/app_process.h"
#include "support/scratch_dir.h"

namespace evacapp {
namespace {

using engine::test_support::ReadFile;
using engine::test_support::RunApp;
using engine::test_support::ScratchDir;
using engine::test_support::WriteFile;
using nlohmann::json;

const json* ObjectNamed(const json& dump, const std::string& name) {
  for (const json& object : dump["objects"]) {
    if (object["name"] == name) return &object;
  }
  return nullptr;
}

TEST(LevelScenario, TheSoldierStartsTheMissionWalksAndPicksUpCoins) {
  ScratchDir dir;
  WriteFile(dir / "walk.jsonl",
            "{\"frame\": 100, \"call\": \"MenuManager.BeginGame\"}\n"
            "{\"frame\": 110, \"axis\": \"Horizontal\", \"value\": 1}\n"
            "{\"frame\": 150, \"axis\": \"Horizontal\", \"value\": 0}\n");
  auto run = RunApp({"--headless", "--scene", "Playing", "--frames", "160", "--prefs", dir / "prefs.sqlite", "--input",
                     dir / "walk.jsonl", "--dump-state", dir / "end.json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json dump = json::parse(ReadFile(dir / "end.json"));

  const json* soldier = ObjectNamed(dump, "Soldier");
  ASSERT_NE(soldier, nullptr);
  EXPECT_GT((*soldier)["position"][0].get<float>(), -4.0f) << "walked right from the spawn point at x = -6";
  EXPECT_GT(dump["prefs"].value("Coins", 0), 0) << "coins on the way are saved at once";
  for (const json& line : dump["log"]) {
    if (line["level"] == "error") {
      EXPECT_EQ(line["text"], "PLAY GAME CORRECTLY FROM THE LOGO SCENE");
    }
  }
}

}  // namespace
}  // namespace evacapp
