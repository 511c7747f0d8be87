// A new player's first run, played by the headless app from the start scene: the home menu
// offers the tutorial, its button opens it, the five lessons are done with the stick's
// axis, the shoot and melee buttons and the grenade button's key, the helicopter flies the
// soldier out, and the closing panel's button leads back home, where the tutorial now
// shows as finished.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacgame {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

constexpr int kSuccess = 3;  // GameState::Success
const std::vector<int> kDumpFrames = {350, 480, 700, 1000, 1500, 1800, 2100};

std::string Press(int frame, const std::string& event) {
  return ScriptLine(frame, event + ", \"state\": \"down\"") + ScriptLine(frame + 1, event + ", \"state\": \"up\"");
}
std::string Axis(int frame, int value) {
  return ScriptLine(frame, "\"axis\": \"Horizontal\", \"value\": " + std::to_string(value));
}

std::string FirstRun() {
  std::string script = ScriptLine(299, "\"dump\": \"home.json\"") + ScriptLine(300, "\"tap\": [240, 340]") +
                       ScriptLine(320, "\"call\": \"MenuManager.BeginGame\"") + Axis(330, 1) + Axis(390, 0);
  for (int frame : {420, 440, 460}) script += Press(frame, "\"button\": \"Shoot\"");
  // Knife in hand, waiting for the enemy the melee lesson sends, striking as it comes.
  for (int frame = 520; frame < 1300; frame += 30) script += Press(frame, "\"button\": \"Melee\"");
  script += Press(1400, "\"key\": \"G\"") + Axis(1470, 1) + Axis(1800, 0);
  for (int frame : kDumpFrames) script += ScriptLine(frame, "\"dump\": \"t" + std::to_string(frame) + ".json\"");
  return script + ScriptLine(2150, "\"tap\": [505, 482]") + ScriptLine(2200, "\"dump\": \"back.json\"");
}

bool Active(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}
int StepOf(const json& dump) { return (*ComponentOf(dump, "TutorialGuide", "TutorialGuide"))["currentStep"]; }

TEST(TutorialRun, ANewPlayerIsOfferedTheTutorialPlaysItThroughAndComesHomeWithItRemembered) {
  ScriptedAppRun run({}, FirstRun(), 2200);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const json home = run.Dump("home.json");
  EXPECT_TRUE(Active(home, "TutorialCallout"));

  std::vector<int> steps;
  for (int frame : kDumpFrames) {
    const json dump = run.Dump("t" + std::to_string(frame) + ".json");
    ASSERT_EQ(dump["scene"], "Tutorial") << frame;
    steps.push_back(StepOf(dump));
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 5})) << "one lesson after the other, none skipped";

  const json end = run.Dump("t2100.json");
  EXPECT_EQ((*ComponentOf(end, "GameManager", "GameManager"))["State"], kSuccess);
  EXPECT_TRUE(Active(end, "TutorialDone"));
  EXPECT_EQ(end["prefs"].value("TutorialDone", 0), 1);
  EXPECT_GE(end["prefs"].value("Coins", 200), 200) << "the lesson's grenade cost nothing";
  EXPECT_EQ(end["prefs"].value("LevelReached", 0), 0) << "no level was passed";
  for (const json& line : end["log"]) EXPECT_NE(line["level"], "error") << line["text"];

  const json back = run.Dump("back.json");
  EXPECT_EQ(back["scene"], "Menu");
  EXPECT_FALSE(Active(back, "TutorialCallout")) << "offered once";
  EXPECT_TRUE(Active(back, "TutorialDoneMark"));
}

}  // namespace
}  // namespace evacgame
