// The headless app as a player's shell or CI runs it: a child process, its exit code, its
// one error line and the files it writes.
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

TEST(HeadlessApp, AFullScreenRequestKeepsTheScreenAndSaysSoInOneInformationalLine) {
  ScratchDir dir;
  auto run = RunApp({"--headless", "--content", EVAC_SOURCE_DIR "/tests/data/headless", "--scene", "Display",
                     "--frames", "3", "--prefs", ":memory:", "--dump-state", dir / "dump.json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("0 warnings, 0 errors"), std::string::npos) << run.out;
  const nlohmann::json dump = nlohmann::json::parse(ReadFile(dir / "dump.json"));
  nlohmann::json lines = nlohmann::json::array();
  for (const nlohmann::json& line : dump["log"]) {
    if (line["text"].get<std::string>().starts_with("screen:")) lines.push_back(line);
  }
  EXPECT_EQ(lines, nlohmann::json::parse(R"([{"level": "log", "text":
      "screen: a full-screen view of 800x600 was asked for; without a window the screen stays 1280x720"}])"));
}

}  // namespace
}  // namespace evacapp
