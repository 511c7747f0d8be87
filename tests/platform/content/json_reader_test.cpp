/*
 * Checks JsonReader::Parse against a table of small texts around the depth limit and against a
 * folder of conformance files, with nlohmann::json as the yardstick. Parse hands back an optional
 * and, on refusal, fills an error string; the tests use that string to tell a text that is too
 * deep from one that is not JSON.
 */
#include "platform/content/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Nested(2) gives "[[1]]", so the default text is valid JSON at any depth and only the limit can
// refuse it.
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonReaderTest, RefusesNestingPastTheLimitCountingOnlyBracketsOutsideStrings) {
  struct Case {
    const char* name;
    std::string text;
    int maxDepth;
    // When false, the error must be the depth message even if the text is malformed as well, as
    // with the unclosed one.
    bool taken;
  };
  // The mixed case opens four brackets against a limit of 3. In the escaped backslash case the
  // string ends at its second quote, so the brackets after it count and reach 3 against a limit of
  // 2.
  const Case cases[] = {
      {"arrays at the limit", Nested(3), 3, true},
      {"arrays one past it", Nested(4), 3, false},
      {"objects and arrays mixed", R"({"a": {"b": [[]]}})", 3, false},
      {"brackets inside strings", R"(["[[[[", "{{{{"])", 1, true},
      {"an escaped quote keeps the string open", R"(["\"[[[["])", 1, true},
      {"an escaped backslash closes the string", R"(["\\", [[1]]])", 2, false},
      {"an unclosed deep text", std::string(5, '[') + "\"", 3, false},
      {"the stated limit", Nested(JsonReader::kMaxDepth), JsonReader::kMaxDepth, true},
      {"one past the stated limit", Nested(JsonReader::kMaxDepth + 1), JsonReader::kMaxDepth, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<json> parsed = JsonReader::Parse(c.text, error, c.maxDepth);
    EXPECT_EQ(parsed.has_value(), c.taken);
    if (!c.taken) {
      EXPECT_EQ(error, "nested deeper than " + std::to_string(c.maxDepth) + " levels");
    }
  }
}

// A public JSON conformance corpus (tests/data/json-test-suite): the reader takes exactly
// what the parser takes, apart from the depth limit, and nothing crashes.
TEST(JsonReaderTest, TakesWhatTheParserTakesAcrossAConformanceCorpusApartFromTheDepthLimit) {
  fs::path corpus = fs::path(EVAC_SOURCE_DIR) / "tests" / "data" / "json-test-suite";
  ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
  int files = 0;
  std::set<std::string> tooDeep;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    std::string text = test_support::ReadFile(entry.path().string());
    // The parser reads a NUL byte as the end of the text; valid JSON never holds one.
    bool parserTakes = text.find('\0') == std::string::npos && json::accept(text);
    // Tests the parser against the corpus's own verdict before relying on it below; i files carry
    // no verdict.
    if (name[0] == 'y' || name[0] == 'n') {
      EXPECT_EQ(parserTakes, name[0] == 'y');
    }

    std::string error;
    std::optional<json> parsed = JsonReader::Parse(text, error);
    if (parsed) {
      EXPECT_TRUE(parserTakes);
      EXPECT_EQ(*parsed, json::parse(text));
    } else if (error.starts_with("nested deeper")) {
      tooDeep.insert(name);
      std::string ignored;
      // With the limit raised out of the way, the same text must get the parser's verdict, so
      // depth was the sole reason for the refusal.
      EXPECT_EQ(JsonReader::Parse(text, ignored, 1'000'000).has_value(), parserTakes);
    } else {
      EXPECT_FALSE(parserTakes);
      EXPECT_EQ(error, "not valid JSON");
    }
  }
  EXPECT_GT(files, 300);
  // An exact set, so a lower limit that refused further corpus files would fail here.
  EXPECT_EQ(tooDeep,
            (std::set<std::string>{"i_structure_500_nested_arrays.json", "n_structure_100000_opening_arrays.json",
                                   "n_structure_open_array_object.json"}));
}

}  // namespace
}  // namespace engine
