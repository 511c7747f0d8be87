// A level fought through the headless app, built on a copy of the game's content whose
// Level 1 brings its enemies only through wave triggers: one begun by play that locks the
// camera, one on the street that the soldier walks into, whose enemy rises out of the
// ground. Once both waves are cleared the camera is let go.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_reading.h"
#include "support/scratch_dir.h"
#include "support/scripted_app_run.h"

namespace evacgame {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScratchDir;
using engine::test_support::ScriptLine;
using nlohmann::json;

// The dump holds the enum as a plain number, so this copy has to change along with the enum.
constexpr int kBurrowUp = 1;  // STARTBEHAVIOR::BURROWUP

// Describes one street object with a trigger box and a WaveTrigger. The box is 1 wide and 4 high
// around y -2, so it covers heights from -4 to 0 and half a unit to either side of x.
json Trigger(const std::string& name, float x, const json& fields) {
  json trigger = {{"name", name},
                  {"position", {x, -2, 0}},
                  {"components",
                   {{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 4}}, {"isTrigger", true}}}},
                    {{"type", "WaveTrigger"}, {"fields", fields}}}}};
  return trigger;
}

// In these initialiser lists, a list made up only of pairs that begin with a string becomes a JSON
// object, and anything else an array. That is why a single component still needs its own extra
// pair of braces to end up inside an array.
json WaveLevel() {
  const json opening = {{"beginOnStart", true},
                        {"useLimitOption", true},
                        {"enemyWave",
                         {{"wait", 0.5},
                          {"enemySpawns",
                           {{{"spawnPos", 1},
                             {"wait", 0},
                             {"enemy", {"Enemies/Grunt"}},
                             {"numberEnemy", 2},
                             {"rateMin", 0.3},
                             {"rateMax", 0.3}}}}}}};
  // Leaves out beginOnStart, so this wave waits for a touch. Its trigger at 0.5 covers x from 0 to
  // 1, to the right of the soldier's place at -2.5, and he has to walk into it.
  const json street = {
      {"enemyWave",
       {{"wait", 0},
        {"enemySpawns", {{{"spawnPos", 3}, {"wait", 0}, {"enemy", {"Enemies/Runner"}}, {"numberEnemy", 1}}}}}}};
  return {
      {"name", "Level 1"},
      {"components", {{{"type", "LevelWave"}, {"fields", {{"missionInformation", "接近直升机！"}}}}}},
      {"children",
       {{{"name", "PlayerShowpoint"}, {"position", {-2.5, -1.3, 0}}, {"components", {{{"type", "PlayerShowpoint"}}}}},
        Trigger("Opening Wave", 4, opening),
        Trigger("Street Wave", 0.5f, street),
        {{"template", "Objectives/Helicopter"}, {"name", "Helicopter"}, {"position", {40, -1.2, 0}}}}}};
}

// The lines are not in frame order, since the one for frame 800 comes before the shots from 110
// on, so playback has to go by frame number. Walking lasts from frame 40 to 100, before the first
// shot.
std::string Script() {
  std::string script = ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"");
  script += ScriptLine(40, "\"axis\": \"Horizontal\", \"value\": 1");
  script += ScriptLine(100, "\"axis\": \"Horizontal\", \"value\": 0");
  // Taken after both waves have spawned and well before the Runner is struck down at 800, as the
  // test looks that enemy up in this dump.
  script += ScriptLine(300, "\"dump\": \"waves.json\"");
  // The street's enemy rises behind him, crouched under his line of fire: struck down here.
  script += ScriptLine(800, "\"call\": \"SmartEnemyGrounded.Die\", \"object\": \"Runner\"");
  // A press every 16 frames, each released one frame later. The last falls at 1486 and is released
  // at 1487, ahead of the final dump.
  for (int frame = 110; frame < 1500; frame += 16) {
    script += ScriptLine(frame, "\"button\": \"Shoot\", \"state\": \"down\"");
    script += ScriptLine(frame + 1, "\"button\": \"Shoot\", \"state\": \"up\"");
  }
  return script + ScriptLine(1500, "\"dump\": \"cleared.json\"");
}

TEST(WaveLevelRun, TriggersBeginTheirWavesLockTheCameraAndClearingThemLetsItGo) {
  ScratchDir content;
  // The level file is overwritten next, so the run works on a scratch copy and leaves the source
  // content as it is.
  std::filesystem::copy(EVAC_SOURCE_DIR "/content", content / "", std::filesystem::copy_options::recursive);
  engine::test_support::WriteFile(content / "resources/Levels/Level 1.json", WaveLevel().dump());
  engine::test_support::ScriptedAppRun play({"--content", content / "", "--play", "1"}, Script(), 1500);
  ASSERT_EQ(play.exitCode, 0) << play.err;

  const json waves = play.Dump("waves.json");
  // A trigger leaves the world once it has begun its wave, so its absence shows that it fired.
  EXPECT_EQ(ObjectNamed(waves, "Opening Wave"), nullptr);
  EXPECT_EQ(ObjectNamed(waves, "Street Wave"), nullptr) << "the soldier walked into it";
  const json* manager = ComponentOf(waves, "LevelEnemyManager", "LevelEnemyManager");
  ASSERT_NE(manager, nullptr);
  // Two grunts from the opening wave and one runner from the street.
  EXPECT_EQ((*manager)["listEnemySpawned"].size(), 3u);
  const json* camera = ComponentOf(waves, "Main Camera", "CameraFollow");
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ((*camera)["_min"][0].get<float>(), -4.0f);
  EXPECT_FLOAT_EQ((*camera)["_max"][0].get<float>(), 8.0f);
  const json* runner = ComponentOf(waves, "Runner", "SmartEnemyGrounded");
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ((*runner)["startBehavior"], kBurrowUp);

  const json cleared = play.Dump("cleared.json");
  const json* released = ComponentOf(cleared, "Main Camera", "CameraFollow");
  ASSERT_NE(released, nullptr);
  // Being let go means the camera's range equals its own left and right limits again, so the test
  // compares the fields with each other and needs no fixed numbers.
  EXPECT_EQ((*released)["_min"][0], (*released)["limitLeft"]) << "every wave cleared";
  EXPECT_EQ((*released)["_max"][0], (*released)["limitRight"]);
  // One error line anywhere in the dumped log fails the test, so the hand-built level must also
  // load without complaint.
  for (const json& line : cleared["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
}  // namespace evacgame
