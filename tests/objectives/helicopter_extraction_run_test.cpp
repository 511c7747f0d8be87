// The end of a level as a player reaches it, through the headless app: a small level of the
// test data (tests/data/objectives) put into the game's content in place of its levels, the
// mission begun, the soldier walking right until he reaches the helicopter. He boards, it
// flies off and the level is won.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/session/game_session.h"
#include "support/dump_reading.h"
#include "support/scratch_dir.h"
#include "support/scripted_app_run.h"

namespace evacgame {
namespace {

namespace fs = std::filesystem;
using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScratchDir;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

constexpr int kSuccess = 3;  // GameState::Success

// The game's content with its levels swapped for the test data's, linked rather than copied.
class ContentWithTestLevels {
 public:
  ContentWithTestLevels() {
    const fs::path game = evacapp::GameSession::DefaultContentDir();
    const fs::path resources = fs::path(dir_ / "resources");
    fs::create_directory(resources);
    for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
      if (entry.path().filename() != "resources")
        fs::create_symlink(entry.path(), dir_ / entry.path().filename().string());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(game / "resources")) {
      if (entry.path().filename() != "Levels") fs::create_symlink(entry.path(), resources / entry.path().filename());
    }
    fs::create_directory_symlink(EVAC_SOURCE_DIR "/tests/data/objectives/Levels", resources / "Levels");
  }
  std::string path() const { return dir_ / ""; }

 private:
  ScratchDir dir_;
};

bool IsActive(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}

TEST(HelicopterExtractionRun, TheSoldierWalksToTheHelicopterBoardsAndTheLevelIsWon) {
  ContentWithTestLevels content;
  ScriptedAppRun run({"--content", content.path(), "--play", "1"},
                     ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"") +
                         ScriptLine(40, "\"axis\": \"Horizontal\", \"value\": 1") +
                         ScriptLine(100, "\"dump\": \"walking.json\"") + ScriptLine(420, "\"dump\": \"won.json\""),
                     420);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const json walking = run.Dump("walking.json");
  EXPECT_EQ((*ComponentOf(walking, "GameManager", "GameManager"))["State"], 1) << "still on his way";
  EXPECT_TRUE(IsActive(walking, "Sign"));

  const json won = run.Dump("won.json");
  EXPECT_EQ((*ComponentOf(won, "GameManager", "GameManager"))["State"], kSuccess);
  EXPECT_FALSE(IsActive(won, "Soldier")) << "he is aboard";
  EXPECT_FALSE(IsActive(won, "Sign"));
  EXPECT_TRUE(IsActive(won, "VictotyUI"));
  EXPECT_EQ(won["prefs"].value("LevelReached", 0), 1);
  const json* body = ObjectNamed(won, "Body");
  const json* helicopter = ObjectNamed(won, "Helicopter");
  ASSERT_TRUE(body && helicopter);
  EXPECT_GT((*body)["position"][1].get<float>(), (*helicopter)["position"][1].get<float>() + 8) << "it has flown off";
  for (const json& line : won["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
}  // namespace evacgame
