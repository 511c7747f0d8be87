// A level of another world dresses the level scene's three parallax layers in its own set;
// a set with a layer missing is named in one line and the scene's own layers stay whole.
#include "core/level_backdrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_session.h"
#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

TEST(LevelBackdropTest, TheLevelsSetReplacesTheScenesLayersOnlyWhenItIsWhole) {
  struct Case {
    int level;
    const char* shown;  // the set the layers show
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {10, "Street", {}},  // no set of its own
      {11, "Dock", {}},
      {12, "Street", {"Level 12: no backdrop sprite Sprites/Backdrops/Plant_Near; the scene's own backdrop stays"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Level " + std::to_string(c.level));
    engine::LogCapture log;
    GlobalValue::levelPlaying = c.level;
    test::LevelSession game;
    ASSERT_TRUE(game.Start("Start"));
    game.Load("Backdrop");
    game.Step();

    for (const char* layer : {"Far", "Mid", "Near"}) {
      const auto* renderer = game.Find(layer)->GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(renderer->sprite.path(), std::string("Sprites/Backdrops/") + c.shown + "_" + layer);
      EXPECT_TRUE(renderer->sprite) << layer;
    }
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines()) {
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_EQ(errors, c.errors);
  }
  GlobalValue::levelPlaying = 1;
}

}  // namespace
}  // namespace evacgame
