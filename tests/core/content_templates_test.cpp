// Every template the game ships builds in the level scene without an error line: a template
// nothing uses yet (an effect made for a later piece) is checked all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

namespace fs = std::filesystem;

// Resource paths of the templates: JSON files that are not sheets, animation sets or sounds.
std::vector<std::string> ShippedTemplates(const fs::path& resources) {
  std::vector<std::string> paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    if (fs::path(entry.path().stem()).has_extension()) continue;  // NAME.sheet.json, NAME.anim.json, ...
    paths.push_back(fs::relative(entry.path(), resources).replace_extension().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(ContentTemplates, EveryShippedTemplateBuildsInTheLevelSceneWithoutAnErrorLine) {
  evacapp::GameSession session({{}, 0, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
  std::string error;
  ASSERT_TRUE(session.StartLevel(1, error)) << error;
  const std::vector<std::string> paths = ShippedTemplates(evacapp::GameSession::DefaultContentDir() + "/resources");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    engine::LogCapture log;
    auto made = session.content().resources().LoadTemplate(path);
    ASSERT_NE(made, nullptr) << path;
    engine::Instantiate(made.get(), engine::Vec3{0.0f, -2.0f, 0.0f});
    session.engine().Step(1.0f / 60.0f);
    for (const engine::LogLine& line : log.Lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << path << ": " << line.text;
    }
  }
  GlobalValue::levelPlaying = 1;
}

}  // namespace
}  // namespace evacgame
