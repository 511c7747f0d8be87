/*
 * Checks the reader of line-based JSON input scripts at three levels: a valid script with each
 * kind of event, a table of single bad lines with their messages, and a folder of JSON files that
 * need only be accepted or refused in an orderly way. Parse returns an empty optional on failure
 * and puts the reason in the error string, which the tests examine.
 */
#include "app/automation/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace evacapp {
namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScript, ReadsEachEventKindInFrameOrder) {
  std::string error;
  // The lines are out of frame order on purpose, and one is blank while another ends in a carriage
  // return and line feed; the parser has to cope with all three.
  std::optional<InputScript> script = InputScript::Parse(
      "{\"frame\": 30, \"axis\": \"Horizontal\", \"value\": -0.5}\n"
      "\n"
      "{\"frame\": 2, \"button\": \"Shoot\", \"state\": \"down\"}\r\n"
      "{\"frame\": 30, \"key\": \"Escape\", \"state\": \"up\"}\n"
      "{\"frame\": 30, \"tap\": [640, 360]}\n"
      "{\"frame\": 31, \"call\": \"Level.Play\", \"object\": \"Level 3\", \"arg\": 7}\n"
      "{\"frame\": 90, \"dump\": \"state-90.json\"}\n"
      "{\"frame\": 91, \"host\": \"{\\\"type\\\":7\"}\n"
      "{\"frame\": 92, \"host\": \"\"}\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& events = script->events();
  // Nine lines are given, but the blank one makes no event.
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].kind, Kind::Button);
  EXPECT_EQ(events[0].line, 3);
  EXPECT_TRUE(events[0].down);

  auto frame30 = script->EventsAt(30);
  ASSERT_EQ(frame30.size(), 3u);
  EXPECT_EQ(frame30[0].kind, Kind::Axis);
  EXPECT_FLOAT_EQ(frame30[0].value, -0.5f);
  EXPECT_EQ(frame30[1].key, engine::KeyCode::Escape);
  EXPECT_FALSE(frame30[1].down);
  EXPECT_FLOAT_EQ(frame30[2].point.y, 360.0f);

  const ScriptEvent& call = script->EventsAt(31)[0];
  EXPECT_EQ(call.name, "Level.Play");
  EXPECT_EQ(call.object, "Level 3");
  // std::get throws if the argument was stored as another type, so this also checks that 7 is kept
  // as an int and not as a floating-point number.
  EXPECT_EQ(std::get<int>(call.arg), 7);
  EXPECT_EQ(script->EventsAt(90)[0].name, "state-90.json");
  EXPECT_TRUE(script->EventsAt(29).empty());
  // A host text is taken as it is, even when it is no JSON at all or empty.
  EXPECT_EQ(script->EventsAt(91)[0].kind, Kind::Host);
  EXPECT_EQ(script->EventsAt(91)[0].name, "{\"type\":7");
  EXPECT_EQ(script->EventsAt(92)[0].name, "");
}

TEST(InputScript, NamesTheLineOfTheFirstBadEvent) {
  struct Case {
    std::string line;
    const char* error;
  };
  // Each entry holds one bad line and a fragment of its message. The 300 open brackets go past the
  // depth limit of 256, so the parser must report the nesting instead of recursing on.
  const Case cases[] = {
      {"{\"frame\": 1, \"axis\": ", "not valid JSON"},
      {"{\"frame\": 1, \"tap\": " + std::string(300, '['), "nested deeper than 256 levels"},
      {"[1, 2]", "expected a JSON object"},
      {"{\"axis\": \"Horizontal\", \"value\": 1}", "\"frame\" must be a frame number from 1"},
      {"{\"frame\": 0, \"dump\": \"a.json\"}", "\"frame\" must be a frame number from 1"},
      {"{\"frame\": 1.5, \"dump\": \"a.json\"}", "\"frame\" must be a frame number from 1"},
      {"{\"frame\": 1}", "no event"},
      {"{\"frame\": 1, \"axis\": \"Horizontal\", \"value\": 1, \"tap\": [1, 2]}", "one event per line"},
      {"{\"frame\": 1, \"axis\": \"Horizontal\", \"value\": 2}", "\"value\" must be a number from -1 to 1"},
      {"{\"frame\": 1, \"button\": \"Shoot\", \"state\": \"pressed\"}", "\"state\" must be \"down\" or \"up\""},
      {"{\"frame\": 1, \"key\": \"Hyper\", \"state\": \"down\"}", "unknown key \"Hyper\""},
      {"{\"frame\": 1, \"tap\": [1]}", "\"tap\" must be [x, y]"},
      {"{\"frame\": 1, \"call\": \"BeginGame\"}", "\"call\" must be \"Type.Operation\""},
      {"{\"frame\": 1, \"call\": \"A.B\", \"arg\": [1]}", "\"arg\" must be a bool, number or string"},
      {"{\"frame\": 1, \"dump\": \"../escape.json\"}", "inside the script's folder"},
      {"{\"frame\": 1, \"dump\": \"/tmp/escape.json\"}", "inside the script's folder"},
      {"{\"frame\": 1, \"dump\": 5}", "\"dump\" must be a name"},
      {"{\"frame\": 1, \"host\": {\"type\": 7}}", "\"host\" must be the text of a host message"},
      {"{\"frame\": 1, \"host\": \"x\", \"object\": \"PellReceive\"}", "unknown field \"object\""},
  };
  for (const Case& c : cases) {
    std::string error;
    std::string text = "{\"frame\": 1, \"dump\": \"ok.json\"}\n" + c.line + "\n";
    EXPECT_FALSE(InputScript::Parse(text, error)) << c.line;
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(error.rfind("input line 2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
  }
}

// Scripts come from outside: every file of a JSON conformance corpus, read as a script,
// is taken or refused with a line number, and nothing crashes.
TEST(InputScript, SurvivesAJsonConformanceCorpus) {
  namespace fs = std::filesystem;
  fs::path corpus = fs::path(EVAC_SOURCE_DIR) / "tests" / "data" / "json-test-suite";
  // Checked first because iterating over a missing directory would throw.
  ASSERT_TRUE(fs::is_directory(corpus));
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != ".json") continue;
    // Binary mode hands the parser the file's exact bytes, with no line ending translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // Either outcome is accepted, since a valid JSON file need not be a valid script; only a
    // refusal has something to check, namely that it names a line.
    if (!InputScript::Parse(text.str(), error)) {
      EXPECT_EQ(error.rfind("input line ", 0), 0u) << entry.path();
    }
    ++files;
  }
  // Guards against a pass with an empty or cut-down folder, where the loop would have checked
  // little or nothing.
  EXPECT_GT(files, 300);
}

}  // namespace
}  // namespace evacapp
