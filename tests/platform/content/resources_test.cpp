/*
 * Copies every corpus file into a scratch content folder twice, as a scene and as a template, then
 * builds the scene, loads the template and makes a copy of it. One engine serves all files, so
 * objects pile up in the same world until a single step at the end. The log capture is shared too
 * and is cleared before each attempt, which ties the counted errors to one file.
 */
#include "platform/content/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/test_components.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only printed when a check fails, to show what was logged.
std::string Joined(const LogCapture& capture) {
  std::string text;
  for (const LogLine& line : capture.Lines()) text += line.text + "\n";
  return text;
}

// A public JSON conformance corpus (tests/data/json-test-suite): y_ files must be accepted,
// n_ files rejected, i_ files either way. Fed to the content reader as scenes and as
// templates, none may crash, and a file that is not read gives exactly one line naming it.
TEST(ResourcesTest, EveryConformanceCorpusFileIsReadOrRejectedWithOneLineAndNothingCrashes) {
  fs::path corpus = fs::path(EVAC_SOURCE_DIR) / "tests" / "data" / "json-test-suite";
  ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(corpus)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps runs comparable.
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  test_support::ScratchDir scratch;
  std::string folder = scratch / "content";
  // Subfolders are flattened to the bare file name, so names must be unique across the corpus.
  for (const fs::path& file : files) {
    std::string bytes = test_support::ReadFile(file.string());
    test::WriteContentFile(folder, "scenes/" + file.filename().string(), bytes);
    test::WriteContentFile(folder, "resources/" + file.filename().string(), bytes);
  }
  Engine engine;
  Content& content = test::AddContent(engine, folder);
  LogCapture capture;
  for (const fs::path& file : files) {
    // The content calls take names without the extension.
    std::string name = file.stem().string();
    char kind = name[0];
    SCOPED_TRACE(name);

    capture.Clear();
    bool built = content.BuildScene(name, engine.scenes().activeSceneHandle());
    if (!built) {
      EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << Joined(capture);
      EXPECT_TRUE(capture.Contains("scenes/" + name + ".json")) << Joined(capture);
    }

    capture.Clear();
    std::shared_ptr<const Template> asset = content.resources().LoadTemplate(name);
    if (asset) {
      content.Instantiate(*asset, {}, Quaternion::Identity());
    } else {
      EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << Joined(capture);
      EXPECT_TRUE(capture.Contains("resources/" + name + ".json")) << Joined(capture);
    }
    if (kind == 'y') {
      EXPECT_NE(asset, nullptr) << "a valid JSON file was rejected";
    } else if (kind == 'n') {
      EXPECT_EQ(asset, nullptr) << "an invalid JSON file was read";
    }
  }
  engine.Step(1.0f / 60.0f);
}

}  // namespace
}  // namespace engine
