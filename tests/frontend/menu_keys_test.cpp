// The way from the splash into the first level played with keys and a gamepad's buttons
// only, by the headless app: the arrows walk the focus, Return and the pad's A press, Escape
// and the pad's B go back one panel at a time.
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

// A key, or a pad button ("Submit", "Cancel"), pressed at frame and let go on the next.
std::string Press(int frame, const std::string& kind, const std::string& name) {
  return ScriptLine(frame, "\"" + kind + "\": \"" + name + "\", \"state\": \"down\"") +
         ScriptLine(frame + 1, "\"" + kind + "\": \"" + name + "\", \"state\": \"up\"");
}
std::string Key(int frame, const std::string& key) { return Press(frame, "key", key); }
std::string Pad(int frame, const std::string& button) { return Press(frame, "button", button); }
std::string Dump(int frame, const std::string& name) { return ScriptLine(frame, "\"dump\": \"" + name + "\""); }

bool Active(const json& dump, const std::string& name) {
  const json* object = ObjectNamed(dump, name);
  return object && (*object)["active"].get<bool>();
}

TEST(MenuKeys, FromTheSplashIntoTheFirstLevelWithoutAPointer) {
  const std::string script =
      // Home: the first push shows the ring on "开始游戏", the second moves it to the shop.
      Key(310, "DownArrow") + Key(330, "DownArrow") + Key(350, "Return") + Dump(380, "shop.json") + Key(390, "Escape") +
      Dump(410, "shopClosed.json") +
      // Back on the home screen the focus starts again on "开始游戏": the map.
      Key(420, "Return") + Dump(450, "map.json") + Key(460, "Escape") + Dump(480, "home.json") + Key(490, "Return") +
      Key(530, "Return") + Dump(560, "choice.json") +        // level 1
      Pad(570, "Cancel") + Dump(590, "choiceClosed.json") +  // the pad's B
      Pad(600, "Submit") + Key(640, "Return") +              // level 1, then "出发"
      Key(760, "Return") + Dump(780, "playing.json") +       // the mission panel
      Key(800, "Escape") + Key(820, "DownArrow") + Dump(840, "paused.json") + Pad(850, "Cancel") +
      Dump(870, "resumed.json");
  ScriptedAppRun run({}, script, 870);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const json shop = run.Dump("shop.json");
  EXPECT_TRUE(Active(shop, "Shop"));
  EXPECT_FALSE(Active(shop, "MapUI"));
  const json shopClosed = run.Dump("shopClosed.json");
  EXPECT_FALSE(Active(shopClosed, "Shop"));
  EXPECT_FALSE(Active(shopClosed, "ExitUI")) << "Escape closed the shop only, not the home screen too";

  EXPECT_TRUE(Active(run.Dump("map.json"), "MapUI"));
  const json home = run.Dump("home.json");
  EXPECT_FALSE(Active(home, "MapUI"));
  EXPECT_FALSE(Active(home, "ExitUI"));

  EXPECT_TRUE(Active(run.Dump("choice.json"), "GunChoice"));
  const json choiceClosed = run.Dump("choiceClosed.json");
  EXPECT_FALSE(Active(choiceClosed, "GunChoice"));
  EXPECT_TRUE(Active(choiceClosed, "MapUI"));

  const json playing = run.Dump("playing.json");
  ASSERT_EQ(playing["scene"], "Playing");
  EXPECT_FALSE(Active(playing, "MissionInfor"));
  EXPECT_EQ((*ComponentOf(playing, "GameManager", "GameManager"))["State"], 1) << "the mission began";

  const json paused = run.Dump("paused.json");
  EXPECT_TRUE(Active(paused, "PauseUI"));
  EXPECT_EQ(paused["timeScale"], 0.0);
  const json resumed = run.Dump("resumed.json");
  EXPECT_FALSE(Active(resumed, "PauseUI")) << "the pad's B is the pause panel's back";
  EXPECT_NE(resumed["timeScale"], 0.0);
}

// Escape leaves the topmost screen only: the controls lab before the settings under it, and
// the firing range back to the home scene.
TEST(MenuKeys, EscapeClosesTheControlsLabThenTheSettingsAndLeavesTheRange) {
  const std::string script = ScriptLine(300, "\"call\": \"MainMenuHomeScene.Setting\", \"arg\": true") +
                             ScriptLine(310, "\"call\": \"ControlsLab.Show\", \"arg\": true") + Dump(320, "lab.json") +
                             Key(330, "Escape") + Dump(340, "labClosed.json") + Key(350, "Escape") +
                             Dump(360, "settingsClosed.json");
  ScriptedAppRun menu({}, script, 360);
  ASSERT_EQ(menu.exitCode, 0) << menu.err;
  EXPECT_TRUE(Active(menu.Dump("lab.json"), "Controls"));
  const json labClosed = menu.Dump("labClosed.json");
  EXPECT_FALSE(Active(labClosed, "Controls"));
  EXPECT_TRUE(Active(labClosed, "Settings"));
  EXPECT_FALSE(Active(menu.Dump("settingsClosed.json"), "Settings"));

  ScriptedAppRun range({"--scene", "Range"}, Key(60, "Escape") + Dump(240, "left.json"), 240);
  ASSERT_EQ(range.exitCode, 0) << range.err;
  EXPECT_EQ(range.Dump("left.json")["scene"], "Menu");
}

}  // namespace
}  // namespace evacgame
