/*
 * Checks how SortingLayers::Load turns a JSON file into an ordered list of layer names. For each
 * case the test writes the text to a scratch directory, or nothing at all, loads it through
 * Resources, and compares both the names and the errors logged on the way.
 */
#include "platform/render/sorting_layers.h"

#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

TEST(SortingLayersTest, ReadsTheListBackToFrontKeepingDefaultAndReportingBadEntries) {
  struct Case {
    const char* file;  // nullptr: no file at all
    std::vector<std::string> names;
    std::vector<std::string> errors;
  };
  // In the fifth case only entry 0 is kept: entries 1 to 3 are reported by index, and "Default",
  // absent from the list, goes in front.
  const Case cases[] = {
      {nullptr, {"Default"}, {}},
      {R"({"sortingLayers": ["Sky", "Default", "Front"]})", {"Sky", "Default", "Front"}, {}},
      {R"({"sortingLayers": ["Sky", "Front"]})", {"Default", "Sky", "Front"}, {}},
      {R"({"sortingLayers": "Sky"})", {"Default"}, {"sorting_layers.json: $.sortingLayers: expected a list"}},
      {R"({"sortingLayers": ["Sky", 3, "", "Sky"], "layers": []})",
       {"Default", "Sky"},
       {"$.layers: unknown key", "$.sortingLayers[1]: expected a layer name",
        "$.sortingLayers[2]: expected a layer name", "$.sortingLayers[3]: layer 'Sky' is listed twice"}},
      {"[nope", {"Default"}, {"sorting_layers.json: not valid JSON"}},
  };
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    test_support::ScratchDir dir;
    if (c.file) test_support::WriteFile(dir / SortingLayers::kFile, c.file);
    LogCapture capture;
    const SortingLayers layers = SortingLayers::Load(Resources(dir / ""));
    const std::string what = c.file ? c.file : "no file";
    EXPECT_EQ(layers.names(), c.names) << what;
    // Comparing the count too makes an unexpected extra error fail the case.
    EXPECT_EQ(capture.Count(LogLevel::Error), c.errors.size()) << what;
    for (const std::string& error : c.errors) EXPECT_TRUE(capture.Contains(error)) << what << ": " << error;
  }
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
