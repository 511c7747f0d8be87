/*
 * Runs content folders that each hold one mistake through project load, scene load and one engine
 * step, and checks that the log ends up with exactly one error line. A table supplies the cases;
 * for each, good default files are written first and the case's own files are laid over them.
 * Every case gets its own scratch folder, log capture and engine, so no count carries over to the
 * next. An object placed after the bad one shows whether the load went on.
 */
#include "platform/content/content_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/content/test_components.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

struct BadContentCase {
  const char* name;
  // The scene's first object; a plain "Witness" follows it.
  std::string object;
  // The file and JSON path the one error line names.
  std::string file;
  // Empty when the error concerns the file as a whole; the expected prefix then stops after the
  // file name.
  std::string path;
  // Files written over the defaults.
  std::vector<std::pair<std::string, std::string>> files = {};
  // Whether the rest of the scene still loads.
  bool witness = true;
};

// fields is spliced in as raw JSON, so it must be a complete object with its own braces.
std::string LeaderWith(const std::string& fields) {
  return R"({"components": [{"type": "Leader", "fields": )" + fields + "}]}";
}

const char* const kScene = "scenes/Main.json";

std::vector<BadContentCase> Cases() {
  const std::string fields = "$.objects[0].components[0].fields";
  return {
      {"a scene file that does not parse", "", kScene, "", {{kScene, R"({"objects": [{"name": "Witness"})"}}, false},
      {"layers that are not a list",
       R"({"name": "Plain"})",
       "layers.json",
       "$.layers",
       {{"layers.json", R"(["Default"])"}}},
      {"an unknown component type", R"({"components": [{"type": "Nope"}]})", kScene, "$.objects[0].components[0].type"},
      {"an unknown object key", R"({"nmae": "A"})", kScene, "$.objects[0].nmae"},
      {"an unknown field", LeaderWith(R"({"healht": 3})"), kScene, fields + ".healht"},
      {"an unknown field of a record", LeaderWith(R"({"loot": {"count": 2}})"), kScene, fields + ".loot.count"},
      {"a field of the wrong type", LeaderWith(R"({"health": "many"})"), kScene, fields + ".health"},
      {"a game time of the wrong type", LeaderWith(R"({"seenAt": "noon"})"), kScene, fields + ".seenAt"},
      {"a whole number out of range", LeaderWith(R"({"health": 1e12})"), kScene, fields + ".health"},
      {"a list element of the wrong type", LeaderWith(R"({"waypoints": [[1, 2], ["x", 3]]})"), kScene,
       fields + ".waypoints[1][0]"},
      {"an object name of the wrong type", R"({"name": 5})", kScene, "$.objects[0].name"},
      {"an active flag of the wrong type", R"({"active": "yes"})", kScene, "$.objects[0].active"},
      {"a position too short", R"({"position": [1]})", kScene, "$.objects[0].position"},
      {"an unknown layer", R"({"layer": "Lava"})", kScene, "$.objects[0].layer"},
      {"a duplicate id", R"({"id": "w", "children": [{"id": "w"}]})", kScene, "$.objects[0].children[0].id"},
      {"a dangling reference", LeaderWith(R"({"second": "#ghost"})"), kScene, fields + ".second"},
      {"a reference to an object without the component",
       R"({"id": "me", "components": [{"type": "Leader", "fields": {"secondMover": "#me"}}]})", kScene,
       fields + ".secondMover"},
      {"a missing asset", LeaderWith(R"({"drop": "Nowhere"})"), kScene, fields + ".drop"},
      {"a missing template", R"({"template": "Nowhere"})", kScene, "$.objects[0].template"},
      {"a bad field inside a template",
       R"({"template": "Broken"})",
       "resources/Broken.json",
       "$.components[0].fields.health",
       {{"resources/Broken.json", R"({"components": [{"type": "Leader", "fields": {"health": true}}]})"}}},
  };
}

// A failed ASSERT returns from this function only, so the loop in the test still goes on to the
// next case.
void LoadAndExpectOneErrorLine(const BadContentCase& c) {
  test_support::ScratchDir scratch;
  std::string folder = scratch / "content";
  test::WriteContentFile(folder, "scenes/build.json", R"({"scenes": ["Main"]})");
  test::WriteContentFile(folder, "layers.json", R"({"layers": ["Default"]})");
  test::WriteContentFile(folder, kScene, R"({"objects": [)" + c.object + R"(, {"name": "Witness"}]})");
  // Comes after the defaults so that a case can replace one of them. The case with an empty object
  // depends on this, since its default scene text would hold a stray comma.
  for (const auto& [path, text] : c.files) test::WriteContentFile(folder, path, text);

  // Set up before the project loads, because the error about layers.json must be counted too.
  LogCapture capture;
  Engine engine;
  Content& content = test::AddContent(engine, folder);
  // Has to hold for every case: bad layers give an error line but do not fail the project.
  ASSERT_TRUE(content.LoadProject());
  engine.scenes().LoadNow("Main");
  engine.Step(1.0f / 60.0f);

  std::string lines;
  for (const LogLine& line : capture.Lines()) lines += line.text + "\n";
  ASSERT_EQ(capture.Count(LogLevel::Error), 1u) << lines;
  std::string prefix = "content: " + c.file + ": " + (c.path.empty() ? "" : c.path + ": ");
  // rfind with position 0 matches only at the very start. As lines holds every level, the error
  // must also be the first line captured, for example "content: scenes/Main.json:
  // $.objects[0].nmae: ".
  EXPECT_EQ(lines.rfind(prefix, 0), 0u) << lines;
  EXPECT_EQ(GameObject::Find("Witness") != nullptr, c.witness);
}

TEST(ContentErrorsTest, EachBadPieceOfContentGivesOneErrorLineNamingItsFileAndPathAndTheLoadGoesOn) {
  for (const BadContentCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    LoadAndExpectOneErrorLine(c);
  }
}

}  // namespace
}  // namespace engine
