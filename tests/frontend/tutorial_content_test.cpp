// The tutorial scene is written by its generator from the level scene; a change to either
// that was not regenerated would leave the tutorial playing unlike the levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace evacgame {
namespace {

namespace fs = std::filesystem;

TEST(TutorialContent, CommittedSceneMatchesTheGenerator) {
  const fs::path python = "/usr/bin/python3";
  if (!fs::exists(python)) GTEST_SKIP() << "no " << python;
  const std::string command =
      python.string() + " " + (fs::path(EVAC_SOURCE_DIR) / "tools/content/make_tutorial.py").string() + " --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: " << command.substr(0, command.size() - 8);
}

}  // namespace
}  // namespace evacgame
