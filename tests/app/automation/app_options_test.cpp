/*
 * Pins down the command line parser from both sides. One test feeds valid lines and compares the
 * resulting fields; the other feeds invalid lines and looks for the expected reason in the error
 * text. An empty error string is the sign of success throughout.
 */
#include "app/automation/app_options.h"

#include <gtest/gtest.h>

namespace evacapp {
namespace {

TEST(AppOptions, ReadsEveryOptionOfTheAutomationInterface) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, so a parser going through a signed or
  // narrower type would fail here.
  ParsedOptions parsed = ParseAppOptions({"--headless", "--scene", "Playing", "--level", "3", "--frames", "90",
                                          "--seed", "18446744073709551615", "--prefs", ":memory:", "--content", "mod",
                                          "--input", "in.jsonl", "--dump-state", "out.json"});
  // Stops the test at once, since the fields of a refused line would only add misleading failures.
  ASSERT_EQ(parsed.error, "");
  const AppOptions& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Playing");
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.prefsPath, ":memory:");
  EXPECT_EQ(o.contentDir, "mod");
  EXPECT_EQ(o.inputScript, "in.jsonl");
  EXPECT_EQ(o.dumpState, "out.json");
  // Without --play the level number stays 0, which no valid --play can give because levels start
  // at 1.
  EXPECT_FALSE(o.play);
  EXPECT_EQ(ParseAppOptions({"--play", "7"}).options.play, 7);
  // The host options are parsed as a group, because a config or log without --host sim is refused,
  // as the cases of the next test show.
  ParsedOptions host = ParseAppOptions({"--host", "sim", "--host-config", "host.json", "--host-log", "host.jsonl"});
  ASSERT_EQ(host.error, "");
  EXPECT_EQ(host.options.host, "sim");
  EXPECT_EQ(host.options.hostConfig, "host.json");
  EXPECT_EQ(host.options.hostLog, "host.jsonl");
  // Autoplay is given both --headless and --level, the two companions whose absence the next test
  // expects to be refused.
  ParsedOptions autoplay = ParseAppOptions({"--headless", "--autoplay", "--level", "4", "--loadout", "SMG,Sniper"});
  ASSERT_EQ(autoplay.error, "");
  EXPECT_TRUE(autoplay.options.autoplay);
  EXPECT_EQ(autoplay.options.loadout, "SMG,Sniper");
  EXPECT_EQ(ParseAppOptions({"--headless", "--soak", "50"}).options.soak, 50);
}

TEST(AppOptions, RejectsBadCommandLinesWithOneReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The cases cover single options first (unknown, without a value, out of range, trailing
  // characters), then combinations that clash or lack a companion. The twenty-digit seed is above
  // 2^64 - 1, so it must be reported rather than wrapped round.
  const Case cases[] = {
      {{"--fly"}, "unknown option --fly"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "0"}, "option --frames expects a frame count from 1, got \"0\""},
      {{"--frames", "12x"}, "option --frames expects a frame count from 1"},
      {{"--level", "-2"}, "option --level expects a level number from 1"},
      {{"--seed", "-1"}, "option --seed expects a whole number from 0"},
      {{"--seed", "99999999999999999999"}, "option --seed expects a whole number from 0"},
      {{"--scene", ""}, "option --scene needs a non-empty value"},
      {{"--play", "0"}, "option --play expects a level number from 1"},
      {{"--play", "2", "--scene", "Logo"}, "option --play opens the level scene itself; leave out --scene"},
      {{"--level", "2", "--play", "2"}, "option --play sets the level itself; leave out --level"},
      {{"--host", "android"}, "option --host expects sim"},
      {{"--host-log", "h.jsonl"}, "add --host sim"},
      {{"--host-config", "h.json"}, "add --host sim"},
      {{"--headless", "--autoplay"}, "option --autoplay needs --level N"},
      {{"--autoplay", "--level", "1"}, "add --headless"},
      {{"--headless", "--autoplay", "--level", "1", "--input", "a.jsonl"}, "leave out --input"},
      {{"--headless", "--soak", "3", "--level", "1"}, "option --soak chooses the levels itself"},
      {{"--headless", "--soak", "0"}, "option --soak expects a level count from 1"},
      {{"--headless", "--level", "1", "--loadout", "Pistol,Shotgun"}, "add --autoplay or --soak"},
  };
  for (const Case& c : cases) {
    ParsedOptions parsed = ParseAppOptions(c.args);
    // Looks for a fragment anywhere in the message, so wording around it may change without
    // touching the table. A line accepted by mistake has an empty error and fails here too.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.args[0] << ": " << parsed.error;
  }
}

}  // namespace
}  // namespace evacapp
