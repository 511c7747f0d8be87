// The way a player goes from the start of the program into a level, played by the headless
// app with taps where the buttons are drawn on a 1280x720 screen: the splash, the home
// menu, the world map, the first level's button, the gun choice and its play button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_reading.h"
#include "support/scripted_app_run.h"

namespace evacgame {
namespace {

using engine::test_support::ComponentOf;
using engine::test_support::ObjectNamed;
using engine::test_support::ScriptedAppRun;
using engine::test_support::ScriptLine;
using nlohmann::json;

std::string Tap(int frame, int x, int y) {
  return ScriptLine(frame, "\"tap\": [" + std::to_string(x) + ", " + std::to_string(y) + "]");
}
std::string Dump(int frame, const std::string& name) { return ScriptLine(frame, "\"dump\": \"" + name + "\""); }

bool Active(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}

TEST(MenuFlow, FromTheSplashThroughTheMapAndTheGunChoiceIntoTheFirstLevel) {
  const std::string script = Dump(300, "home.json") + Tap(310, 1020, 340) +    // start: the map
                             Dump(340, "map.json") + Tap(350, 250, 270) +      // level 1
                             Dump(360, "choice.json") + Tap(380, 1005, 636) +  // play
                             Dump(470, "level.json");
  ScriptedAppRun run({}, script, 470);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const json home = run.Dump("home.json");
  EXPECT_EQ(home["scene"], "Menu");
  EXPECT_TRUE(Active(home, "StartUI"));
  EXPECT_FALSE(Active(home, "MapUI"));
  EXPECT_NE(ObjectNamed(home, "GameMode"), nullptr) << "the settings object came along";

  const json map = run.Dump("map.json");
  EXPECT_TRUE(Active(map, "MapUI"));
  EXPECT_TRUE(Active(map, "Next")) << "level 1 is the next to play";
  EXPECT_EQ((*ComponentOf(map, "Level 2", "Button"))["interactable"], false);

  const json choice = run.Dump("choice.json");
  EXPECT_TRUE(Active(choice, "GunChoice"));
  EXPECT_EQ(choice["prefs"].value("GUNTYPEtypeA", ""), "Pistol") << "slot A's default";
  EXPECT_FALSE(choice["prefs"].contains("GUNTYPEtypeB")) << "no slot-B gun is unlocked";

  const json level = run.Dump("level.json");
  EXPECT_EQ(level["scene"], "Playing");
  const json* guns = ComponentOf(level, "GunManager", "GunManager");
  ASSERT_NE(guns, nullptr);
  EXPECT_EQ((*guns)["listGunPicked"], json::array({"GunManager/Pistol:GunTypeID"}));
  for (const json& line : level["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

TEST(MenuFlow, TheExitDialogsQuitEndsTheProgramAfterItsFrame) {
  const std::string script = Tap(310, 66, 66) +                               // the start panel's exit button
                             Dump(320, "dialog.json") + Tap(330, 510, 445) +  // 退出
                             Dump(330, "quit.json") + Dump(331, "after.json");
  ScriptedAppRun run({}, script, 600);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Active(run.Dump("dialog.json"), "ExitUI"));
  const json quit = run.Dump("quit.json");
  EXPECT_EQ(quit["frame"], 330);
  bool logged = false;
  for (const json& line : quit["log"]) logged |= line["text"] == "Application.Quit: exit code 0";
  EXPECT_TRUE(logged);
  EXPECT_ANY_THROW(run.Dump("after.json")) << "no frame ran after the quit";
}

}  // namespace
}  // namespace evacgame
