/*
 * Checks how an animation set file becomes an AnimationSet, and what is reported when parts of it
 * are wrong. One test loads the good Soldier set from the test data and follows its indices
 * between parameters, clips, states and transitions. The others write small JSON files into a
 * scratch folder, start an engine on that folder and load the sets through its resources. A log
 * capture around each of those loads shows that one fault gives one error line, while the returned
 * pointer shows whether the rest of the set survived.
 */
#include "platform/anim/animation_set_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/anim_test_engine.h"
#include "platform/content/content_files.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

TEST(AnimationSetReaderTest, ReadsParametersClipsStatesAndTransitions) {
  test::AnimTestEngine t;
  LogCapture capture;
  std::shared_ptr<const AnimationSet> set = t.content->resources().Load<AnimationSet>("Anim/Soldier");
  ASSERT_NE(set, nullptr);
  // No line of any level may be logged, so even a warning about the good file fails the test.
  EXPECT_EQ(capture.Lines().size(), 0u);
  EXPECT_EQ(set->file, "resources/Anim/Soldier.anim.json");

  // FindParameter, FindClip and FindState give signed indices into the set's vectors, so they are
  // cast before use as subscripts.
  const AnimationSet::Parameter& ammo = set->parameters[static_cast<size_t>(set->FindParameter("Ammo"))];
  EXPECT_EQ(ammo.type, AnimationSet::ParameterType::Int);
  EXPECT_EQ(ammo.initial.integer, 3);
  EXPECT_EQ(set->states[static_cast<size_t>(set->defaultState)].name, "Idle");

  const AnimationSet::Clip& run = set->clips[static_cast<size_t>(set->FindClip("Run"))];
  EXPECT_FLOAT_EQ(run.length, 0.4f);  // 2 frames at 5 per second
  ASSERT_EQ(run.events.size(), 2u);
  EXPECT_EQ(run.events[0].time, 0.0f);  // sorted by time whatever the file's order
  // The argument is a variant. std::get throws if it holds another type, so this checks that the
  // number was read as an int as well as its value.
  EXPECT_EQ(std::get<int>(run.events[1].arg), 1);
  ASSERT_NE(run.frames[1].get(), nullptr);
  EXPECT_EQ(run.frames[1]->name, "Sprites/Soldier/Run_1");
  // A state may have no clip, and ClipOf then gives null, so its result has to be tested before
  // use.
  EXPECT_EQ(set->ClipOf(set->FindState("Empty")), nullptr);

  // Transitions live in one list, and both anyStateTransitions and a state's own transitions hold
  // indices into it. Index 3 is the fourth transition in that list, and index 1 under Attack is
  // the attackToIdle looked at here.
  ASSERT_EQ(set->anyStateTransitions, std::vector<int>{3});
  const AnimationSet::Transition& attackToIdle = set->transitions[1];
  EXPECT_EQ(set->states[static_cast<size_t>(set->FindState("Attack"))].transitions, std::vector<int>{1});
  EXPECT_TRUE(attackToIdle.hasExitTime);
  EXPECT_EQ(attackToIdle.to, set->FindState("Idle"));

  ASSERT_EQ(set->points.size(), 2u);
  EXPECT_EQ(set->points.at("Muzzle").x, 0.82f);
  EXPECT_EQ(set->points.at("Muzzle").y, 1.05f);
  EXPECT_EQ(set->points.at("Eye").y, 1.6f);
}

TEST(AnimationSetReaderTest, EachFaultIsOneLineNamingTheFileAndJsonPath) {
  struct Case {
    std::string json;
    std::string where;  // the JSON path and message after the file name
    bool loads;         // whether the rest of the set is still used
  };
  // Wraps the given text in the smallest set that loads, with a single Idle state, so that the one
  // fault in each case comes from the text itself.
  auto withState = [](const std::string& rest) { return R"({"states": [{"name": "Idle"}], )" + rest + "}"; };
  // A transition Idle -> Idle on one condition, after the given parameters.
  auto withCondition = [&](const std::string& parameters, const std::string& condition) {
    // Empty parameters leave an empty list, which is how a condition on Q comes to name a
    // parameter that does not exist.
    return withState(R"("parameters": [)" + parameters + R"(], "transitions": [{"from": "Idle", "to": "Idle",)" +
                     R"( "conditions": [)" + condition + "]}]");
  };
  // Three faults leave nothing to use: text that does not parse, a root that is not an object, and
  // an empty state list. In the other cases the set still loads despite the faulty part. The last
  // case is a valid JSON number, but 1e300 is far beyond the range of a float (about 3.4e38), so
  // it is refused as a coordinate.
  const Case cases[] = {
      {"{\"states\": [", "not valid JSON", false},
      {"[]", "$: expected an object", false},
      {R"({"states": []})", "$.states: expected at least one state", false},
      {R"({"states": [{"clip": "Idle"}, {"name": "Idle"}]})", "$.states[0].name: missing", true},
      {withState(R"("parameters": [{"name": "P", "type": "double"}])"), "$.parameters[0].type: expected trigger", true},
      {withState(R"("parameters": [{"name": "P", "type": "int", "default": 1.5}])"),
       "$.parameters[0].default: expected a value of its type (int)", true},
      {withState(R"("clips": [{"name": "C", "frameRate": 0}])"), "$.clips[0].frameRate: expected a number above 0",
       true},
      {withState(R"("clips": [{"name": "C", "frames": ["Sprites/A", "Nope/B"]}])"),
       "$.clips[0].frames[1]: missing sprite 'Nope/B'", true},
      {withState(R"("clips": [{"name": "C", "loops": false}])"), "$.clips[0].loops: unknown key", true},
      {withState(R"("clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}])"),
       "$.clips[0].events[0].time: after the end", true},
      {withState(R"("clips": [{"name": "C", "length": 1, "events": [{"time": 0, "function": "F", "arg": [1]}]}])"),
       "$.clips[0].events[0].arg: expected true", true},
      {R"({"states": [{"name": "Idle", "clip": "Nope"}]})", "$.states[0].clip: no clip named 'Nope'", true},
      {R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})", "$.states[1].name: a state named 'Idle' comes earlier",
       true},
      {R"({"states": [{"name": "Any"}, {"name": "Idle"}]})", "$.states[0].name: 'Any' names every state", true},
      {withState(R"("defaultState": "Run")"), "$.defaultState: expected the name of a state", true},
      {withState(R"("transitions": [{"from": "Any", "to": "Run"}])"), "$.transitions[0].to: no state named 'Run'",
       true},
      {withState(R"("transitions": [{"from": "Idle", "to": "Idle", "exitTime": "end"}])"),
       "$.transitions[0].exitTime: expected a number", true},
      {withCondition("", R"({"parameter": "Q", "mode": "if"})"),
       "$.transitions[0].conditions[0].parameter: no parameter named 'Q'", true},
      {withCondition(R"({"name": "B", "type": "bool"})", R"({"parameter": "B", "mode": "greater"})"),
       "$.transitions[0].conditions[0].mode: 'greater' does not apply", true},
      {withCondition(R"({"name": "I", "type": "int"})", R"({"parameter": "I", "mode": "equal"})"),
       "$.transitions[0].conditions[0].mode: expected if, ifNot", true},
      {withCondition(R"({"name": "I", "type": "int"})", R"({"parameter": "I", "mode": "equals", "threshold": 0.5})"),
       "$.transitions[0].conditions[0].threshold: expected a whole number", true},
      {withState(R"("points": [[0.8, 1]])"), "$.points: expected an object of named [x, y] points", true},
      {withState(R"("points": {"Muzzle": [0.8, "up"]})"), "$.points.Muzzle: expected [x, y]", true},
      {withState(R"("points": {"Muzzle": [0.8]})"), "$.points.Muzzle: expected [x, y]", true},
      {withState(R"("points": {"Muzzle": [1e300, 1]})"), "$.points.Muzzle: expected [x, y]", true},
  };
  test_support::ScratchDir dir;
  // The case's index ties it to its file: case 4 is loaded as Anim/Bad4 and stored as
  // resources/Anim/Bad4.anim.json.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = "Anim/Bad" + std::to_string(i);
    test::WriteContentFile(dir, "resources/" + path + ".anim.json", cases[i].json);
  }
  test::AnimTestEngine t(dir / "");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = "Anim/Bad" + std::to_string(i);
    // A new capture for each case keeps the count of lines to this load alone.
    LogCapture capture;
    std::shared_ptr<const AnimationSet> set = t.content->resources().Load<AnimationSet>(path);
    EXPECT_EQ(set != nullptr, cases[i].loads) << cases[i].json;
    // Exactly one line means that a fault must not set off further errors about the parts that
    // depend on it. The check is fatal because the next lines read the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u) << cases[i].json;
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    // Searches for the text rather than comparing the whole line, so a case can give just the
    // start of a long message, such as a list of accepted modes.
    EXPECT_NE(capture.Lines()[0].text.find("resources/" + path + ".anim.json: " + cases[i].where), std::string::npos)
        << capture.Lines()[0].text;
  }
  // A path with no file gives null, as an unusable file does.
  EXPECT_EQ(t.content->resources().Load<AnimationSet>("Anim/Absent"), nullptr);
}

TEST(AnimationSetReaderTest, ABadPointIsLeftOutAndTheOthersKept) {
  test_support::ScratchDir dir;
  // Muzzle is an object instead of an [x, y] pair, so it is dropped with one error, while Eye is
  // well formed and has to survive beside it.
  test::WriteContentFile(dir, "resources/Anim/Points.anim.json",
                         R"({"states": [{"name": "Idle"}], "points": {"Muzzle": {"x": 1}, "Eye": [0.1, 1.6]}})");
  test::AnimTestEngine t(dir / "");
  LogCapture capture;
  std::shared_ptr<const AnimationSet> set = t.content->resources().Load<AnimationSet>("Anim/Points");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  ASSERT_EQ(set->points.size(), 1u);
  EXPECT_EQ(set->points.at("Eye").x, 0.1f);
}

}  // namespace
}  // namespace engine
