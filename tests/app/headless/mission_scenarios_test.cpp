// Each kind of mission played through the headless app the way a player plays it, with the
// stick, the fire button and the grenade and rocket keys only: a player who walks, lines up
// with the enemies, fires, steps back from their blows, throws a grenade into a crowd and
// calls a rocket strike when the screen fills reaches the helicopter and wins; one who
// stands still, lets the fence fall or leaves the girl to them loses. Each run is a few
// thousand frames of the real level.
//
// The winning players are the moves tools/levels/autopilot.py made on these levels: a run
// replays exactly from its seed, so the same moves win the same way. When a level or the
// game's rules change, run the autopilot again and paste its moves here (level 1's, which
// the round trip plays too, in level_moves.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless/level_moves.h"
#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacapp {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;
using test::EndOf;
using test::Hand;
using test::kNormalWin;
using test::Move;
using test::ScriptOf;

// The dump gives the game's state as a bare integer, so this and the next constant repeat the
// enum's numbers by hand. If the enum is reordered they must change with it, or the tests will
// compare against the wrong state.
constexpr int kGameOver = 2;  // GameState::GameOver
// The winning runs must end in this state and the losing ones in kGameOver. A run still in play at
// its last dump matches neither, so a level that merely drags on fails both kinds of test.
constexpr int kSuccess = 3;   // GameState::Success

// The level played as a player reaches it, on a store of its own: the moves, then the hands
// let go for `after` frames; dumps at `early` and at the end.
struct MissionPlay : ScriptedAppRun {
  // The last dump falls on the same frame as the run's length, so nothing is simulated after it.
  // Level 3's moves add up to 2315 frames: they start at frame 40, end at 2355, and with `after`
  // at 240 both the dump and the run end at 2595. `early` has to lie before that end for its dump
  // to be reached. Its line is written after those of the moves although its frame usually falls
  // among them, so the script's text is not in frame order.
  MissionPlay(int level, const std::vector<Move>& moves, int after, int early = 300)
      : ScriptedAppRun({"--play", std::to_string(level)},
                       ScriptOf(moves) + ScriptLine(early, "\"dump\": \"early.json\"") +
                           ScriptLine(EndOf(moves) + after, "\"dump\": \"end.json\""),
                       EndOf(moves) + after) {}
};

// Looks up one component's fields and falls back to an empty object, which lets callers chain
// value() with a default instead of testing for null. The reference usually points into `dump`, so
// the dump must outlive it: keep the dump in a named variable while the result is in use.
const json& Fields(const json& dump, const std::string& object, const std::string& type) {
  // It has to be an empty object and not a default-constructed json, because value() throws on a
  // null json. Being static, it is still there after the return, so handing out a reference to it
  // is valid.
  static const json none = json::object();
  // A null here means that the object or the component was not found; both cases end in the same
  // empty fallback.
  const json* fields = ComponentOf(dump, object, type);
  return fields ? *fields : none;
}

// The default of -1 equals neither state constant, so a dump without a GameManager fails the state
// check with a readable number instead of crashing the test.
int GameStateOf(const json& dump) { return Fields(dump, "GameManager", "GameManager").value("State", -1); }
// Takes the component's type as well as the object's name because the soldier, the girl and the
// fence each keep their health in a component of a different type, though under the same field
// name.
float HealthOf(const json& dump, const std::string& object, const std::string& type) {
  // A missing object, component or field reads as zero health. A check that health is above zero
  // therefore also proves that the object is in the dump.
  return Fields(dump, object, type).value("currentHealth", 0.0f);
}
// False has two meanings here: the object is switched off, or the dump has no object of that name.
// Where the difference matters, callers pair this with ObjectNamed or with a health check that a
// missing object cannot pass.
bool IsActive(const json& dump, const std::string& name) {
  // The lookup finds inactive objects too, which is why the flag is still read afterwards.
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}

// Stricter than the check in level_scenario_test.cpp, which lets one known message pass because
// its runs open the level scene directly. These runs are opened with --play, so no error line is
// excused.
void ExpectNoErrorLine(const json& dump) {
  // EXPECT and not ASSERT, so the loop goes on after a failure and one run reports every error
  // line in the log with its text.
  for (const json& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

// Level 3, the girl brought home.
const std::vector<Move> kGirlWin = {
    {150, 1, 0, Hand::None}, {5, 0, 1, Hand::None},   {90, 0, 0, Hand::Fire},  {90, 1, 0, Hand::None},
    {15, -1, 0, Hand::None}, {4, 0, -1, Hand::None},  {2, 1, 0, Hand::None},   {90, 0, 0, Hand::Fire},
    {60, 1, 0, Hand::None},  {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},   {90, 0, 0, Hand::Fire},
    {210, 1, 0, Hand::None}, {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {21, 1, -1, Hand::None},
    {15, -1, 0, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {60, -1, 0, Hand::None},
    {9, 0, 1, Hand::None},   {60, 0, 0, Hand::Fire},  {10, 0, 1, Hand::None},  {30, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},
    {15, -1, 0, Hand::None}, {17, 0, 1, Hand::None},  {2, 1, 0, Hand::None},   {60, 0, 0, Hand::Fire},
    {10, 0, 1, Hand::None},  {60, 0, 0, Hand::Fire},  {30, 1, 0, Hand::None},  {15, -1, 0, Hand::None},
    {30, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Fire},  {5, 0, 1, Hand::None},
    {60, 0, 0, Hand::Fire},  {8, 0, -1, Hand::None},  {30, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},
    {385, 1, 0, Hand::None}, {14, 0, -1, Hand::None}, {180, 0, 0, Hand::Fire}, {4, 0, 1, Hand::None},
    {30, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},
};
// Level 5, the fence held against the waves from the right.
const std::vector<Move> kFenceWin = {
    {120, 1, 0, Hand::None}, {5, 0, 1, Hand::None},   {90, 0, 0, Hand::Fire},  {90, 1, 0, Hand::None},
    {15, -1, 0, Hand::None}, {4, 0, -1, Hand::None},  {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None},
    {2, 1, 0, Hand::None},   {90, 0, 0, Hand::Fire},  {180, 1, 0, Hand::None}, {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},  {40, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {24, 1, -1, Hand::None},
    {17, -1, 0, Hand::None}, {30, 1, 1, Hand::None},  {90, 1, 0, Hand::None},  {15, -1, 0, Hand::None},
    {30, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {60, 0, 0, Hand::Fire},  {30, 0, 1, Hand::None},
    {30, 0, 0, Hand::Fire},  {30, 1, 0, Hand::None},  {15, -1, 0, Hand::None}, {21, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},   {60, 0, 0, Hand::Fire},
    {7, 0, 1, Hand::None},   {30, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {15, -1, 0, Hand::None},
    {24, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {15, -1, 0, Hand::None}, {24, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},   {60, 0, 0, Hand::Fire},
    {21, 0, 1, Hand::None},  {30, 0, 0, Hand::Fire},  {60, 1, 0, Hand::None},  {15, -1, 0, Hand::None},
    {12, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {30, 0, 0, Hand::Fire},  {7, 0, 1, Hand::None},   {60, 0, 0, Hand::Fire},  {120, 1, 0, Hand::None},
    {15, -1, 0, Hand::None}, {19, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None},
    {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {15, -1, 0, Hand::None},
    {13, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {15, -1, 0, Hand::None},
    {9, 0, 1, Hand::None},   {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},  {8, 0, 1, Hand::None},   {90, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None}, {15, -1, 0, Hand::None},
    {4, 0, 1, Hand::None},   {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {30, 0, 0, Hand::Fire},  {4, 0, -1, Hand::None},  {30, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},
    {15, -1, 0, Hand::None}, {21, 0, -1, Hand::None}, {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None},
    {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Fire},  {12, 0, -1, Hand::None}, {30, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},  {330, 1, 0, Hand::None},
};
// Level 5 again, played the same way but leaving alone every enemy on the fence's far side
// (tools/levels/autopilot.py 5 --beyond 26): he shoots only those that get through.
const std::vector<Move> kFenceLetFall = {
    {120, 1, 0, Hand::None},  {5, 0, 1, Hand::None},   {90, 0, 0, Hand::Fire},  {90, 1, 0, Hand::None},
    {15, -1, 0, Hand::None},  {4, 0, -1, Hand::None},  {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None},
    {2, 1, 0, Hand::None},    {90, 0, 0, Hand::Fire},  {180, 1, 0, Hand::None}, {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},   {40, 1, -1, Hand::None}, {30, 1, 1, Hand::None},  {24, 1, -1, Hand::None},
    {17, -1, 0, Hand::None},  {30, 1, 1, Hand::None},  {90, 1, 0, Hand::None},  {90, -1, 0, Hand::None},
    {1020, 0, 0, Hand::None},
};
// Level 6, a minute under siege until the helicopter comes.
const std::vector<Move> kSurvivalWin = {
    {30, 1, -1, Hand::None}, {53, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 0, Hand::None},
    {24, 0, 1, Hand::None},  {60, 0, 0, Hand::Fire},    {30, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {7, 0, -1, Hand::None},  {2, 1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {30, 1, 0, Hand::None},  {18, 0, -1, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},
    {4, 0, 1, Hand::None},   {30, 0, 0, Hand::Fire},    {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},
    {24, 0, 1, Hand::None},  {30, 0, 0, Hand::Fire},    {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},
    {5, 0, -1, Hand::None},  {30, 0, 0, Hand::Fire},    {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},
    {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},   {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},
    {30, 1, 0, Hand::None},  {25, 0, -1, Hand::None},   {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},
    {30, 1, 0, Hand::None},  {5, 0, 1, Hand::None},     {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},
    {30, 1, 0, Hand::None},  {30, -1, 0, Hand::None},   {9, 0, -1, Hand::None},  {2, 1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, 1, 0, Hand::None},    {30, -1, 0, Hand::None}, {30, 1, 0, Hand::None},
    {30, -1, 0, Hand::None}, {60, 0, 0, Hand::Fire},    {30, 1, 0, Hand::None},  {28, 0, 1, Hand::None},
    {60, 0, 0, Hand::Fire},  {7, 0, 1, Hand::None},     {2, -1, 0, Hand::None},  {240, 0, 0, Hand::Fire},
    {30, -1, 0, Hand::None}, {30, 1, 0, Hand::None},    {17, 0, -1, Hand::None}, {60, 0, 0, Hand::Fire},
    {10, 0, -1, Hand::None}, {90, 0, 0, Hand::Fire},    {18, 0, 1, Hand::None},  {2, -1, 0, Hand::None},
    {30, 0, 0, Hand::Fire},  {30, 0, 0, Hand::Grenade}, {30, 0, 0, Hand::Fire},  {90, 0, 0, Hand::None},
    {20, 0, -1, Hand::None}, {2, 1, 0, Hand::None},     {270, 0, 0, Hand::Fire}, {21, 0, 1, Hand::None},
    {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {30, 1, 0, Hand::None},  {23, 0, -1, Hand::None},
    {90, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {45, 1, 0, Hand::None},  {12, 0, 1, Hand::None},
    {2, -1, 0, Hand::None},  {60, 0, 0, Hand::Fire},    {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {30, 1, 0, Hand::None},  {8, 0, 1, Hand::None},
    {2, -1, 0, Hand::None},  {90, 0, 0, Hand::Fire},    {60, 0, 0, Hand::None},  {4, 0, -1, Hand::None},
    {90, 0, 0, Hand::Fire},  {30, 0, 0, Hand::None},
};

// Level 9, a minute and a half under siege, held with the machine gun found in the ruins.
const std::vector<Move> kSiegeWin = {
    {30, 1, 1, Hand::None},    {33, 1, -1, Hand::None},   {24, 1, 1, Hand::None},   {26, 1, 0, Hand::None},
    {30, 1, -1, Hand::None},   {16, 0, 1, Hand::None},    {30, 0, 0, Hand::Fire},   {10, 1, -1, Hand::None},
    {24, 1, 1, Hand::None},    {15, -1, 0, Hand::None},   {10, 0, -1, Hand::None},  {30, 0, 0, Hand::Fire},
    {10, 0, 1, Hand::None},    {2, 1, 0, Hand::None},     {30, 0, 0, Hand::Fire},   {19, 0, -1, Hand::None},
    {30, 0, 0, Hand::Fire},    {30, -1, 0, Hand::None},   {20, 0, 1, Hand::None},   {30, 0, 0, Hand::Fire},
    {60, -1, 0, Hand::None},   {90, 0, 0, Hand::None},    {2, 1, 0, Hand::None},    {60, 0, 0, Hand::Fire},
    {30, 0, 0, Hand::None},    {16, 0, -1, Hand::None},   {90, 0, 0, Hand::Fire},   {8, 0, -1, Hand::None},
    {60, 0, 0, Hand::Fire},    {9, 0, 1, Hand::None},     {60, 0, 0, Hand::Fire},   {79, 1, 0, Hand::None},
    {60, -1, 0, Hand::None},   {90, 0, 0, Hand::None},    {19, 0, 1, Hand::None},   {60, 0, 0, Hand::Fire},
    {30, 0, 0, Hand::None},    {15, -1, 0, Hand::None},   {2, 1, 0, Hand::None},    {60, 0, 0, Hand::Fire},
    {30, 0, 0, Hand::None},    {15, 1, 0, Hand::None},    {8, 0, -1, Hand::None},   {2, -1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},    {30, 0, 0, Hand::None},    {30, -1, 0, Hand::None},  {2, 1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},    {30, 1, 0, Hand::None},    {90, 0, 0, Hand::None},   {25, 0, -1, Hand::None},
    {2, -1, 0, Hand::None},    {120, 0, 0, Hand::Fire},   {28, 0, 1, Hand::None},   {60, 0, 0, Hand::Fire},
    {30, 0, 0, Hand::Grenade}, {30, 0, 0, Hand::Fire},    {60, 0, 0, Hand::None},   {4, 0, 1, Hand::None},
    {30, 0, 0, Hand::Fire},    {18, 0, -1, Hand::None},   {2, 1, 0, Hand::None},    {30, 0, 0, Hand::Fire},
    {9, 0, -1, Hand::None},    {2, -1, 0, Hand::None},    {30, 0, 0, Hand::Fire},   {25, 0, 1, Hand::None},
    {30, 0, 0, Hand::Fire},    {3, 0, 1, Hand::None},     {2, 1, 0, Hand::None},    {60, 0, 0, Hand::Fire},
    {120, 0, 0, Hand::None},   {6, 0, -1, Hand::None},    {90, 0, 0, Hand::Fire},   {15, 0, -1, Hand::None},
    {90, 0, 0, Hand::Fire},    {30, 0, 0, Hand::None},    {22, 0, 1, Hand::None},   {90, 0, 0, Hand::Fire},
    {7, 0, -1, Hand::None},    {150, 0, 0, Hand::Fire},   {120, 0, 0, Hand::None},  {14, 0, -1, Hand::None},
    {2, -1, 0, Hand::None},    {60, 0, 0, Hand::Fire},    {60, 0, 0, Hand::None},   {14, 0, -1, Hand::None},
    {60, 0, 0, Hand::Fire},    {30, 0, 0, Hand::None},    {14, 0, 1, Hand::None},   {60, 0, 0, Hand::Fire},
    {60, 0, 0, Hand::None},    {19, 0, 1, Hand::None},    {60, 0, 0, Hand::Fire},   {30, 0, 0, Hand::None},
    {15, 1, 0, Hand::None},    {18, 0, -1, Hand::None},   {2, -1, 0, Hand::None},   {30, 0, 0, Hand::Fire},
    {73, 1, 0, Hand::None},    {60, -1, 0, Hand::None},   {21, 0, 1, Hand::None},   {2, 1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},    {30, 0, 0, Hand::Grenade}, {180, 0, 0, Hand::Fire},  {23, 0, -1, Hand::None},
    {90, 0, 0, Hand::Fire},    {30, 0, 0, Hand::Grenade}, {30, 0, 0, Hand::Fire},   {2, -1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},    {13, 0, 1, Hand::None},    {60, 0, 0, Hand::Fire},   {19, 0, -1, Hand::None},
    {60, 0, 0, Hand::Fire},    {26, 0, 1, Hand::None},    {30, 0, 0, Hand::Fire},   {12, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},     {30, 0, 0, Hand::Fire},    {12, 0, 1, Hand::None},   {2, -1, 0, Hand::None},
    {60, 0, 0, Hand::Fire},    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},   {90, -1, 0, Hand::None},
    {30, 0, 0, Hand::None},    {570, 1, 0, Hand::None},   {480, -1, 0, Hand::None},
};
// Level 10, the Warlord: kept at a distance his blows do not reach, shot down with a rocket
// strike and grenades on the way.
const std::vector<Move> kWarlordWin = {
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},
    {3, 0, 1, Hand::None},     {60, 0, 0, Hand::Fire},  {30, 1, -1, Hand::None},   {49, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},     {15, -1, 0, Hand::None},
    {2, 1, 0, Hand::None},     {30, 0, 0, Hand::Fire},  {30, 1, 1, Hand::None},    {15, -1, 0, Hand::None},
    {5, 0, -1, Hand::None},    {2, 1, 0, Hand::None},   {15, -1, 0, Hand::None},   {2, 1, 0, Hand::None},
    {30, 0, 0, Hand::Fire},    {60, 1, 0, Hand::None},  {15, -1, 0, Hand::None},   {17, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},     {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},     {60, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {30, -1, 0, Hand::None},
    {17, 0, -1, Hand::None},   {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Grenade}, {30, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},    {30, -1, 0, Hand::None}, {90, 0, 0, Hand::None},    {14, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},     {90, 0, 0, Hand::Fire},  {15, -1, 0, Hand::None},   {2, 1, 0, Hand::None},
    {30, 0, 0, Hand::Grenade}, {2, -1, 0, Hand::None},  {120, 0, 0, Hand::Fire},   {15, -1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {24, 0, 1, Hand::None},
    {2, -1, 0, Hand::None},    {60, 0, 0, Hand::Fire},  {30, -1, 0, Hand::None},   {60, 1, 0, Hand::None},
    {4, 0, 1, Hand::None},     {2, -1, 0, Hand::None},  {60, 0, 0, Hand::Fire},    {60, 1, 0, Hand::None},
    {18, 0, -1, Hand::None},   {2, -1, 0, Hand::None},  {60, 0, 0, Hand::Fire},    {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {27, 0, -1, Hand::None},   {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {25, 1, 1, Hand::None},  {30, 1, 0, Hand::None},    {30, -1, 0, Hand::None},
    {6, 0, -1, Hand::None},    {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Grenade}, {90, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {30, -1, 0, Hand::None},
    {12, 0, -1, Hand::None},   {2, 1, 0, Hand::None},   {60, 0, 0, Hand::Fire},    {30, 0, 0, Hand::Grenade},
    {60, 0, 0, Hand::Fire},    {27, 1, 0, Hand::None},  {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {60, -1, 0, Hand::None},
    {30, 0, -1, Hand::None},   {60, 0, 0, Hand::Fire},  {22, 0, 1, Hand::None},    {90, 0, 0, Hand::Fire},
    {19, 0, -1, Hand::None},   {60, 0, 0, Hand::Fire},  {30, -1, 1, Hand::None},   {17, -1, -1, Hand::None},
    {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None}, {30, 1, 1, Hand::None},    {30, 1, -1, Hand::None},
    {30, 1, 1, Hand::None},    {19, 1, -1, Hand::None}, {24, 1, 1, Hand::None},    {30, 1, -1, Hand::None},
    {10, 1, 0, Hand::None},    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {15, -1, 0, Hand::None},   {15, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},     {15, -1, 0, Hand::None}, {2, 1, 0, Hand::None},     {30, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},    {15, -1, 0, Hand::None}, {18, 0, -1, Hand::None},   {2, 1, 0, Hand::None},
    {15, -1, 0, Hand::None},   {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Fire},    {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {45, -1, 0, Hand::None}, {8, 0, 1, Hand::None},     {60, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},    {13, 0, -1, Hand::None}, {60, 0, 0, Hand::Fire},    {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {2, -1, 0, Hand::None},
    {90, 0, 0, Hand::Fire},    {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {45, -1, 0, Hand::None},
    {120, 0, 0, Hand::Fire},   {15, 1, 0, Hand::None},  {2, -1, 0, Hand::None},    {60, 0, 0, Hand::Fire},
    {30, 1, 1, Hand::None},    {30, -1, 0, Hand::None}, {4, 0, -1, Hand::None},    {90, 0, 0, Hand::Fire},
    {180, 1, 0, Hand::None},   {2, 0, 0, Hand::Rocket}, {75, -1, 0, Hand::None},   {23, 0, -1, Hand::None},
    {2, 1, 0, Hand::None},     {270, 0, 0, Hand::Fire}, {15, -1, 0, Hand::None},   {2, 1, 0, Hand::None},
    {180, 0, 0, Hand::Fire},   {15, -1, 0, Hand::None}, {5, 0, -1, Hand::None},    {60, 0, 0, Hand::Fire},
    {5, 0, 1, Hand::None},     {2, 1, 0, Hand::None},   {30, 0, 0, Hand::Fire},    {15, -1, 0, Hand::None},
    {30, 0, 0, Hand::Fire},    {2, 1, 0, Hand::None},   {120, 0, 0, Hand::Fire},   {15, -1, 0, Hand::None},
    {2, 1, 0, Hand::None},     {60, 0, 0, Hand::Fire},  {71, 1, 0, Hand::None},    {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},  {30, 1, -1, Hand::None},   {30, 1, 1, Hand::None},
    {30, 1, -1, Hand::None},
};

// One winning run: which level to open, which moves to play there and what to call the mission. It
// is the parameter of MissionWin, so it is kept small enough to copy freely.
struct Win {
  // Serves twice: it becomes part of the test's name, and the test body compares it with "Survior"
  // to recognise a siege. The spelling must stay the same in both places, and it may hold only
  // letters, digits and underscores, as gtest demands of test names.
  const char* mission;
  int level;
  // Points at one of the move tables at namespace scope and does not own it. Those tables live as
  // long as the program, so the pointer stays valid however late the test runs. A table local to a
  // function would not do.
  const std::vector<Move>* moves;
};

// One run per level, so that the runs go side by side under ctest.
class MissionWin : public testing::TestWithParam<Win> {};

// One body judges every kind of mission. The checks on the soldier, the state and the saved
// progress hold for all levels, while those on the girl and the fence apply only where the dump
// has such an object. The wait of 240 frames after the last move is four seconds at 60 frames a
// second, twice what the departure needs, so the end dump shows the finished victory and not the
// boarding.
TEST_P(MissionWin, IsWonByAPlayerWhoFightsHisWayToTheHelicopter) {
  // A reference is enough, since gtest keeps the parameter alive for the whole test.
  const Win& win = GetParam();
  // The moves end at the helicopter; the departure takes two seconds more.
  MissionPlay play(win.level, *win.moves, 240);
  // ASSERT leaves the test at once: after a failed run the dumps read below may not exist, and the
  // error output shown here says more than a failure to read them would.
  ASSERT_EQ(play.exitCode, 0) << play.err;
  // Taken at frame 300, which is 270 frames or 4.5 seconds after the mission began at frame 30.
  // That is far inside the minute or more that a siege lasts, so its countdown is still running.
  // Only the helicopter check below uses this dump.
  const json early = play.Dump("early.json");
  // Held in a named variable because the helpers return references and pointers into it.
  const json end = play.Dump("end.json");
  // Success is checked apart from the saved progress further down, so a failure tells a level that
  // was not won from a win that was not recorded.
  EXPECT_EQ(GameStateOf(end), kSuccess);
  // Boarding switches the soldier off but leaves him in the dump. This line alone would also pass
  // if he were missing altogether; the next one rules that out, since a missing soldier reads as
  // zero health.
  EXPECT_FALSE(IsActive(end, "Soldier")) << "he boarded";
  // Together with the line above this means present, switched off and alive, which sets boarding
  // apart from dying.
  EXPECT_GT(HealthOf(end, "Soldier", "PlayerController"), 0.0f);
  // The run has a store of its own, so the number can only come from this play. The default of 0
  // stands for a key that was never written and matches no level in the list, as the lowest is 1.
  EXPECT_EQ(end["prefs"].value("LevelReached", 0), win.level) << "the level is recorded as passed";
  // Derived from the moves instead of being stored in Win, so pasting in new moves cannot leave a
  // stale flag behind. As the tables stand it is true for levels 6, 9 and 10 and false for 1, 3
  // and 5. A rocket strike does not count.
  const bool threw =
      std::any_of(win.moves->begin(), win.moves->end(), [](const Move& m) { return m.hand == Hand::Grenade; });
  // Compares in both directions. A run with a throw must still have the object in its last dump,
  // long after the grenade went off, and a run without one must have no such object at all.
  // Whether it is active plays no part.
  EXPECT_EQ(ObjectNamed(end, "Grenade") != nullptr, threw) << "a grenade from the pool, once thrown";
  // Asking for the object first matters, because IsActive is false for a missing girl too and her
  // health would read as zero, which would fail the levels that have no girl.
  if (ObjectNamed(end, "Girl")) {
    EXPECT_FALSE(IsActive(end, "Girl")) << "she boarded too";
    // Being switched off does not by itself tell boarding from death, so her health has to be
    // above zero as well.
    EXPECT_GT(HealthOf(end, "Girl", "BabeFollower"), 0.0f);
  }
  // The fence does not board anything, so unlike the girl it is judged by its health alone: some
  // of it must be left when the helicopter leaves.
  if (ObjectNamed(end, "Fence")) {
    EXPECT_GT(HealthOf(end, "Fence", "TheFortrest"), 0.0f);
  }
  // The conversion to std::string makes == compare the text. Between two const char pointers it
  // would compare addresses, which need not be equal even for the same words.
  const bool timed = std::string(win.mission) == "Survior";
  // On a siege `timed` is true and the field must be false at frame 300; on the other missions it
  // must already be true. The default is true, so on a siege a missing component or field fails
  // the check instead of passing as a helicopter not yet shown.
  EXPECT_EQ(Fields(early, "Helicopter", "HellicopterFinishPoint").value("isShowing", true), !timed)
      << "a siege's helicopter comes only when its countdown ends";
  ExpectNoErrorLine(end);
}

// Each entry must pair a level with the moves made on that level, because the moves are blind:
// they are played by frame number and do not react to what happens. "Normal" and "Survior" appear
// twice each, with different levels and tables.
INSTANTIATE_TEST_SUITE_P(EachKindOfMission, MissionWin,
                         testing::Values(Win{"Normal", 1, &kNormalWin}, Win{"ProtectMan", 3, &kGirlWin},
                                         Win{"DefenseFence", 5, &kFenceWin}, Win{"Survior", 6, &kSurvivalWin},
                                         Win{"Survior", 9, &kSiegeWin}, Win{"Normal", 10, &kWarlordWin}),
                         [](const testing::TestParamInfo<Win>& win) {
                           // Gives names such as NormalLevel1 and SurviorLevel9. The level number
                           // is needed to keep them apart, since gtest refuses two parameters with
                           // the same name and a mission alone would repeat.
                           return std::string(win.param.mission) + "Level" + std::to_string(win.param.level);
                         });

// Standing still loses every level (EveryLevel in level_fight_test.cpp); the fence and the
// girl lose theirs too, with the soldier unhurt. The fence: the player who shoots only what
// gets through sees the waves from the right break it down. The girl: the soldier slips
// into the corner behind her as play begins, and the first wave walks into her.
TEST(MissionScenario, TheFenceBrokenOrTheGirlKilledLosesTheLevelWithTheSoldierUnhurt) {
  // A losing run and the object whose end decides it. The checks are the same for both cases, so
  // everything that differs between them is kept here.
  struct Loss {
    const char* mission;
    int level;
    // Held by value, unlike the pointer in Win, so that a short list of moves can be written in
    // place in the table below.
    std::vector<Move> moves;
    // Frames to wait with the stick and buttons released once the moves are done. It has to be
    // long enough for the enemies to finish the job.
    int after;
    // The object and the component type under which HealthOf finds the health that must run out.
    const char* object;
    const char* type;
  };
  // The waits differ because of where the idle time sits. The fence's moves already end with 1020
  // idle frames and add up to 2014, so they end at frame 2054 and 60 more are enough: the run
  // stops at 2114. The girl's are a single second of the stick held left and down, ending at frame
  // 100, so nearly all of her run is the wait of 2200 frames, about 37 seconds, and it stops at
  // 2300.
  const Loss losses[] = {
      {"DefenseFence", 5, kFenceLetFall, 60, "Fence", "TheFortrest"},
      {"ProtectMan", 3, {{60, -1, -1, Hand::None}}, 2200, "Girl", "BabeFollower"},
  };
  // Both losses are played one after the other within a single test. An ASSERT that fails inside
  // the loop leaves the whole test, so the second is not played if the first run does not exit
  // properly.
  for (const Loss& loss : losses) {
    // Both cases fail on the same source lines, so the trace adds the mission and level to each
    // message. It lasts until the end of this pass of the loop.
    SCOPED_TRACE(std::string(loss.mission) + ", level " + std::to_string(loss.level));
    // Keeps the default early dump at frame 300, which lies inside both runs, though only the end
    // dump is read here.
    MissionPlay play(loss.level, loss.moves, loss.after);
    ASSERT_EQ(play.exitCode, 0) << play.err;
    const json end = play.Dump("end.json");
    // Game over while the soldier lives, as checked below, shows that the level was lost through
    // the fence or the girl and not through his own death.
    EXPECT_EQ(GameStateOf(end), kGameOver);
    // At most zero, and not exactly zero, because the last blow may take more than was left.
    EXPECT_LE(HealthOf(end, loss.object, loss.type), 0.0f);
    EXPECT_GT(HealthOf(end, "Soldier", "PlayerController"), 0.0f);
    // A soldier who had boarded would be switched off, as in the winning runs. Still being active
    // shows that he was left on the street when the level ended.
    EXPECT_TRUE(IsActive(end, "Soldier"));
    // The store starts out empty for this run, so the default of 0 is what a loss must leave
    // behind. Any other number would mean that losing had recorded progress.
    EXPECT_EQ(end["prefs"].value("LevelReached", 0), 0) << "nothing recorded as passed";
    ExpectNoErrorLine(end);
  }
}

}  // namespace
}  // namespace evacapp
