// The siege of level 6 played through the headless app the way a player uses its zones and
// boosts: the lightning button lights up both candidate zones, a tap on the one the first
// Grunts walk into strikes them there (the other goes dark), and a double arrow taken from
// the boost panel shows its icon and the seconds it has left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacapp {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

// Zone 2 of level 6 (x 6 on the street's middle) on the 1280 x 720 screen, with the camera
// held at the street's left end.
constexpr const char* kZone2OnScreen = "[1042, 483]";

std::string ZonesAndBoostScript() {
  return ScriptLine(30, "\"call\": \"MenuManager.BeginGame\"") +
         ScriptLine(300, "\"call\": \"AffectZoneButton.OnClick\", \"object\": \"LightningZoneButton\"") +
         ScriptLine(302, "\"dump\": \"armed.json\"") + ScriptLine(310, std::string("\"tap\": ") + kZone2OnScreen) +
         ScriptLine(400, "\"dump\": \"struck.json\"") + ScriptLine(400, "\"call\": \"BoostItemUI.BoostItem\"") +
         ScriptLine(410, "\"call\": \"BoostItemUI.ActiveDoubleArror\"") + ScriptLine(470, "\"dump\": \"boost.json\"");
}

bool IsActive(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}
bool Striking(const json& dump, const std::string& zone) {
  return IsActive(dump, zone) && (*ComponentOf(dump, zone, "AffectZone"))["isActived"].get<bool>();
}

// Health the enemies have lost: the soldier never fires, so only a zone hurts them.
int HealthLost(const json& dump) {
  int lost = 0;
  for (const json& object : dump["objects"]) {
    for (const json& component : object["components"]) {
      if (component["type"] != "SmartEnemyGrounded") continue;
      lost += component["fields"]["health"].get<int>() - component["fields"]["currentHealth"].get<int>();
    }
  }
  return lost;
}

bool ShowsText(const json& dump, const std::string& name, const std::string& text) {
  for (const json& object : dump["objects"]) {
    if (object["name"] != name) continue;
    for (const json& component : object["components"]) {
      if (component["type"] == "Text" && component["fields"]["text"] == text) return true;
    }
  }
  return false;
}

TEST(ZoneBoostRun, APlayerArmsAZoneTapsItWhereTheyGatherAndTakesADoubleArrow) {
  ScriptedAppRun play({"--play", "6"}, ZonesAndBoostScript(), 470);
  ASSERT_EQ(play.exitCode, 0) << play.err;

  const json armed = play.Dump("armed.json");
  EXPECT_TRUE((*ComponentOf(armed, "Zones", "AffectZoneManager"))["isChecking"].get<bool>());
  EXPECT_TRUE(IsActive(armed, "Zone 1")) << "every candidate lights up";
  EXPECT_TRUE(IsActive(armed, "Zone 2"));
  EXPECT_EQ(HealthLost(armed), 0);

  const json struck = play.Dump("struck.json");
  EXPECT_FALSE(IsActive(struck, "Zone 1")) << "the one not picked goes dark";
  EXPECT_TRUE(Striking(struck, "Zone 2"));
  EXPECT_GE(HealthLost(struck), 20) << "the lightning strikes the Grunts inside";

  const json boost = play.Dump("boost.json");
  EXPECT_TRUE(IsActive(boost, "DoubleIcon"));
  EXPECT_TRUE(ShowsText(boost, "Timer", "23")) << "25 s from frame 410, one second gone";
  EXPECT_EQ((*ComponentOf(boost, "Boosts", "BoostItemUI"))["currentNumberOfArrows"], 1) << "double";
  EXPECT_EQ(boost["prefs"].value("ItemDoubleArrow", 0), 2) << "one of the three spent";
}

}  // namespace
}  // namespace evacapp
