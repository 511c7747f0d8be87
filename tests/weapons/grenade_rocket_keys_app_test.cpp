// The G and H keys (a gamepad's LB and RB stand in for them) buy through the HUD buttons in
// the headless app, played as a player reaches level 1: the price comes off the coins and
// the grenade is seen in the air, then the rocket falling.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacgame {
namespace {

using engine::test_support::ObjectNamed;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

std::string Press(int frame, const char* key) {
  return ScriptLine(frame, std::string("\"key\": \"") + key + "\", \"state\": \"down\"") +
         ScriptLine(frame + 1, std::string("\"key\": \"") + key + "\", \"state\": \"up\"");
}

// A new store holds no coins key; the saved coins read as a new player's 200.
int Coins(const json& dump) { return dump["prefs"].value("Coins", 200); }

TEST(GrenadeRocketKeys, GAndHBuyAGrenadeAndARocketThroughTheirButtons) {
  const std::string script = ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"") +
                             ScriptLine(99, "\"dump\": \"before.json\"") + Press(100, "G") +
                             ScriptLine(110, "\"dump\": \"grenade.json\"") + Press(120, "H") +
                             ScriptLine(125, "\"dump\": \"rocket.json\"");
  ScriptedAppRun run({"--play", "1"}, script, 130);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json before = run.Dump("before.json");
  const json grenade = run.Dump("grenade.json");
  const json rocket = run.Dump("rocket.json");

  EXPECT_EQ(ObjectNamed(before, "Grenade"), nullptr) << "none is thrown before the key";
  const json* thrown = ObjectNamed(grenade, "Grenade");
  ASSERT_NE(thrown, nullptr);
  EXPECT_TRUE((*thrown)["active"].get<bool>());
  EXPECT_EQ(Coins(grenade), Coins(before) - 50);

  EXPECT_EQ(ObjectNamed(grenade, "Rocket"), nullptr);
  EXPECT_NE(ObjectNamed(rocket, "Rocket"), nullptr);
  EXPECT_EQ(Coins(rocket), Coins(before) - 150);
}

}  // namespace
}  // namespace evacgame
