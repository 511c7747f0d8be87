// The headless app as a player's shell or CI runs it: a child process, its exit code, its
// one error line and the files it writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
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
  // The axis and the Escape key are never released, so both are still held when the scripted dump
  // is taken at frame 5 and when the run ends.
  WriteFile(dir / "input.jsonl",
            "{\"frame\": 2, \"axis\": \"Horizontal\", \"value\": 1}\n"
            "{\"frame\": 4, \"key\": \"Escape\", \"state\": \"down\"}\n"
            "{\"frame\": 5, \"dump\": \"mid.json\"}\n");
  // Seed, prefs and input are the same in both runs and only the name of the dump differs, so that
  // the two files can be laid side by side.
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
  // Compares the raw text and not the parsed values, so the order of the keys and the way numbers
  // are written must repeat too.
  EXPECT_EQ(ReadFile(dir / "second.json"), dump);
  nlohmann::json final = nlohmann::json::parse(dump);
  EXPECT_EQ(final["frame"], 12);
  EXPECT_TRUE(final["objects"].is_array() && !final["objects"].empty());
  // The script names its dump without a folder, and the file lands beside the script. Both runs
  // write it; this reads the second one's.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "mid.json"))["frame"], 5);
}

// Lines the app itself wrote, as against the engine's log lines echoed before them.
int EvacLines(const std::string& err) {
  int lines = 0;
  // Steps from one line start to the next. For "warn\nevac: x\n" the starts are 0 and 5, the next
  // is 13, the length of the text, and the count is 1.
  for (size_t start = 0; start < err.size(); start = err.find('\n', start) + 1) {
    if (err.compare(start, 6, "evac: ") == 0) ++lines;
    // A last line without a newline has to stop here: find gives npos, npos + 1 wraps round to 0,
    // and the loop would begin again at the first line.
    if (err.find('\n', start) == std::string::npos) break;
  }
  return lines;
}

// A level opened by number starts on its mission panel with the settings object and the
// SDK facade of the start scene beside it; a number with no level gets the loader's line.
TEST(HeadlessApp, PlayOpensTheNumberedLevelOnItsMissionPanel) {
  ScratchDir dir;
  // The dump of frame 1 shows the mission panel before the button's handler is called on frame 2;
  // the dump at the end of the run shows the game after it.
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
    // A level that does not exist is an error in the log and not a failed start, so even level 99
    // exits with 0.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each case writes the same two files again, so they are read before the next run replaces
    // them.
    const nlohmann::json first = nlohmann::json::parse(ReadFile(dir / "first.json"));
    const nlohmann::json last = nlohmann::json::parse(ReadFile(dir / "last.json"));
    EXPECT_EQ(first["scene"], "Playing") << c.level;
    // The object may be absent, so the pointer is tested before its fields are read.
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
    // Gathers every error line and compares the whole list, so an error nobody expected fails the
    // case as surely as a missing one.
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
  // A name that would print a forged summary line and colour the terminal.
  WriteFile(dir / "forged.jsonl",
            "{\"frame\": 1, \"axis\": \"X\\nevac: ran 300 frames of scene \\\"Logo\\\" (seed 0): 0 warnings, 0 "
            "errors\\u001b[2J\", \"value\": 1}\n");
  // Field names are matched by case: "Arg" is refused and not skipped, since the call would
  // otherwise run without the argument its writer meant to give.
  WriteFile(dir / "typo.jsonl", "{\"frame\": 1, \"call\": \"MenuManager.Pause\", \"Arg\": 2}\n");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string error;
  };
  // Exit code 2 stands for a command line the app does not accept, 1 for an accepted one whose
  // content, scene or input then fails.
  const Case cases[] = {
      {{"--headless", "--frams", "3"}, 2, "evac: unknown option --frams"},
      {{"--headless", "--content", dir / "nowhere"}, 1, "has no usable scene list"},
      {{"--headless", "--scene", "Atlantis", "--prefs", ":memory:"}, 1, "scene \"Atlantis\" could not be loaded"},
      {{"--headless", "--input", dir / "missing.jsonl"}, 1, "cannot be read"},
      {{"--headless", "--prefs", ":memory:", "--input", dir / "bad.jsonl"},
       1,
       "input line 2: unknown axis \"Sideways\""},
      {{"--headless", "--prefs", ":memory:", "--input", dir / "forged.jsonl"},
       1,
       "unknown axis \"X\\nevac: ran 300 frames of scene \"Logo\" (seed 0): 0 warnings, 0 errors\\x1b[2J\""},
      {{"--headless", "--prefs", ":memory:", "--input", dir / "typo.jsonl"},
       1,
       "input line 1: unknown field \"Arg\" in a \"call\" event"},
      {{"--headless", "--input", dir / ""}, 1, "is a folder, not a file"},
      {{"--headless", "--screenshot", dir / "a.png"}, 2, "option --screenshot draws with the desktop app"},
  };
  for (const Case& c : cases) {
    auto run = RunApp(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.error << "\n" << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // The count guards the forged name above: if its newline were printed as it is, the text after
    // it would start a second line with the app's prefix.
    EXPECT_EQ(EvacLines(run.err), 1) << run.err;
  }
}

// A dump named by a script stays in the script's folder whatever the folder holds: links
// to files and folders outside, a FIFO nobody reads.
TEST(HeadlessApp, ScriptDumpsNeverLeaveTheScriptsFolder) {
  ScratchDir dir;
  // The script gets a folder of its own inside the scratch folder, so that the targets of the
  // links lie outside the one and are still cleared away with the other.
  const std::filesystem::path scripts = dir / "scripts";
  std::filesystem::create_directories(scripts / "sub");
  std::filesystem::create_directories(dir / "elsewhere");
  WriteFile(dir / "outside.txt", "keep");
  std::filesystem::create_symlink(dir / "outside.txt", scripts / "link.json");
  std::filesystem::create_directory_symlink(dir / "elsewhere", scripts / "linked");
  // Opening a FIFO for writing normally waits until someone reads it, so an app that opened it
  // without looking first would hang here and not fail.
  ASSERT_EQ(mkfifo((scripts / "fifo.json").c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* error;  ///< nullptr: written
  };
  // The last case is the counterpart of the refusals: an ordinary subfolder is allowed, so it is
  // the links and the FIFO that are turned down, not every name with a slash.
  const Case cases[] = {
      {"link.json", "is a link"},
      {"linked/made.json", "would land outside the script's folder"},
      {"fifo.json", "is not a regular file"},
      {"sub/ok.json", nullptr},
  };
  for (const Case& c : cases) {
    // The script is written anew for each case under the same name, always in the folder that
    // holds the links.
    WriteFile(scripts / "run.jsonl", "{\"frame\": 1, \"dump\": \"" + std::string(c.name) + "\"}\n");
    auto run = RunApp({"--headless", "--frames", "2", "--prefs", ":memory:", "--input", scripts / "run.jsonl"});
    if (c.error) {
      EXPECT_EQ(run.exitCode, 1) << c.name;
      EXPECT_NE(run.err.find(c.error), std::string::npos) << c.name << ": " << run.err;
    } else {
      EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
      EXPECT_FALSE(ReadFile(scripts / c.name).empty()) << c.name;
    }
  }
  // An error message alone does not prove that nothing was written through a link before it, so
  // the targets themselves are looked at once all cases have run.
  EXPECT_EQ(ReadFile(dir / "outside.txt"), "keep");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "elsewhere"));
}

TEST(HeadlessApp, EventsPastTheLastFrameAreReportedOnce) {
  ScratchDir dir;
  WriteFile(dir / "late.jsonl",
            "{\"frame\": 2, \"axis\": \"Horizontal\", \"value\": 1}\n"
            "{\"frame\": 9, \"axis\": \"Horizontal\", \"value\": 0}\n"
            "{\"frame\": 12, \"dump\": \"late.json\"}\n");
  // Of the three events only the one at frame 2 falls within five frames. Those at 9 and 12 are
  // left over, and the dump counts as an event like the axis change.
  auto run = RunApp({"--headless", "--frames", "5", "--prefs", ":memory:", "--input", dir / "late.jsonl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Both late events share a single warning, and the run still counts as a success.
  EXPECT_NE(run.out.find("1 warnings"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("2 events come after the last frame (5) and are not played; the first is on line 2"),
            std::string::npos)
      << run.err;
}

TEST(HeadlessApp, AFullScreenRequestKeepsTheScreenAndSaysSoInOneInformationalLine) {
  ScratchDir dir;
  auto run = RunApp({"--headless", "--content", EVAC_SOURCE_DIR "/tests/data/headless", "--scene", "Display",
                     "--frames", "3", "--prefs", ":memory:", "--dump-state", dir / "dump.json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("0 warnings, 0 errors"), std::string::npos) << run.out;
  const nlohmann::json dump = nlohmann::json::parse(ReadFile(dir / "dump.json"));
  nlohmann::json lines = nlohmann::json::array();
  // Picks out the lines about the screen by their prefix, so that other messages of the run do not
  // matter.
  for (const nlohmann::json& line : dump["log"]) {
    if (line["text"].get<std::string>().starts_with("screen:")) lines.push_back(line);
  }
  // Equality with a list of one asks for exactly one such line, at the plain "log" level, which is
  // why the summary above can still count 0 warnings.
  EXPECT_EQ(lines, nlohmann::json::parse(R"([{"level": "log", "text":
      "screen: a full-screen view of 800x600 was asked for; without a window the screen stays 1280x720"}])"));
}

}  // namespace
}  // namespace evacapp
