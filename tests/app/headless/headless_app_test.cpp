// The headless app as a player's shell or CI runs it: a child process, its exit code, its
// one error line and the files it writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

TEST(HeadlessApp, ReplaysARunByteForByteAndWritesScriptedDumps) {
  ScratchDir dir;
  WriteFile(dir / "input.jsonl",
            "{\"frame\": 2, \"axis\": \"Horizontal\", \"value\": 1}\n"
            "{\"frame\": 4, \"key\": \"Escape\", \"state\": \"down\"}\n"
            "{\"frame\": 5, \"dump\": \"mid.json\"}\n");
  auto run = [&](const std::string& dump) {
    return RunApp({"--headless", "--frames", "12", "--seed", "42", "--prefs", ":memory:", "--input",
                   dir / "input.jsonl", "--dump-state", dir / dump});
  };
  auto first = run("first.json");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.out.find("ran 12 frames"), std::string::npos) << first.out;
  auto second = run("second.json");
  ASSERT_EQ(second.exitCode, 0) << second.err;

  std::string dump = ReadFile(dir / "first.json");
  ASSERT_FALSE(dump.empty());
  EXPECT_EQ(ReadFile(dir / "second.json"), dump);
  nlohmann::json final = nlohmann::json::parse(dump);
  EXPECT_EQ(final["frame"], 12);
  EXPECT_TRUE(final["objects"].is_array() && !final["objects"].empty());
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "mid.json"))["frame"], 5);
}

// A level opened by number starts on its mission panel with the settings object and the
// SDK facade of the start scene beside it; a number with no level gets the loader's line.
TEST(HeadlessApp, PlayOpensTheNumberedLevelOnItsMissionPanel) {
  ScratchDir dir;
  WriteFile(dir / "play.jsonl",
            "{\"frame\": 1, \"dump\": \"first.json\"}\n"
            "{\"frame\": 2, \"call\": \"MenuManager.BeginGame\"}\n");
  struct Case {
    const char* level;
    const char* levelObject;  ///< the copy of the level's template; nullptr when there is none
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"3", "Level 3", {}},
      {"1", "Level 1", {}},
      {"99", nullptr, {"NO LEVEL IN RESOURCE: Level 99"}},
  };
  for (const Case& c : cases) {
    auto run = RunApp({"--headless", "--play", c.level, "--frames", "30", "--prefs", ":memory:", "--input",
                       dir / "play.jsonl", "--dump-state", dir / "last.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json first = nlohmann::json::parse(ReadFile(dir / "first.json"));
    const nlohmann::json last = nlohmann::json::parse(ReadFile(dir / "last.json"));
    EXPECT_EQ(first["scene"], "Playing") << c.level;
    EXPECT_TRUE(ObjectNamed(first, "MissionInfor") && (*ObjectNamed(first, "MissionInfor"))["active"]) << c.level;
    EXPECT_NE(ComponentOf(first, "GameMode", "GameMode"), nullptr) << c.level;
    EXPECT_NE(ComponentOf(first, "TarnSdk", "TarnSdk"), nullptr) << c.level;
    EXPECT_EQ(ObjectNamed(first, "Splash"), nullptr) << c.level << ": the start scene was replaced";
    if (c.levelObject) {
      EXPECT_NE(ObjectNamed(last, c.levelObject), nullptr) << c.level;
    }
    const nlohmann::json* hub = ComponentOf(last, "GameManager", "GameManager");
    ASSERT_NE(hub, nullptr) << c.level;
    EXPECT_EQ((*hub)["State"], 1) << c.level << ": the start button began play";
    std::vector<std::string> errors;
    for (const nlohmann::json& line : last["log"]) {
      if (line["level"] == "error") errors.push_back(line["text"]);
    }
    EXPECT_EQ(errors, c.errors) << c.level;
  }
}

TEST(HeadlessApp, FailsWithOneClearLineOnBadStarts) {
  ScratchDir dir;
  WriteFile(dir / "bad.jsonl",
            "{\"frame\": 1, \"dump\": \"a.json\"}\n{\"frame\": 2, \"axis\": \"Sideways\", \"value\": 1}\n");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string error;
  };
  const Case cases[] = {
      {{"--headless", "--frams", "3"}, 2, "evac: unknown option --frams"},
      {{"--headless", "--content", dir / "nowhere"}, 1, "has no usable scene list"},
      {{"--headless", "--scene", "Atlantis", "--prefs", ":memory:"}, 1, "scene \"Atlantis\" could not be loaded"},
      {{"--headless", "--input", dir / "missing.jsonl"}, 1, "cannot be read"},
      {{"--headless", "--prefs", ":memory:", "--input", dir / "bad.jsonl"},
       1,
       "input line 2: unknown axis \"Sideways\""},
  };
  for (const Case& c : cases) {
    auto run = RunApp(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.error << "\n" << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace evacapp
