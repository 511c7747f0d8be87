// The headless app of the desktop build takes the baked art by its sizes alone: a level
// plays with every sheet on its real image's size, and not one texel is decoded.
#include "app/desktop/desktop_app.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_prefs_backend.h"

namespace evacapp {
namespace {

TEST(DesktopApp, ALevelPlaysOnTheBakedArtsSizesWithNoPixelDecoded) {
#ifndef EVAC_ART_DIR
  GTEST_SKIP() << "sprite sheets are not baked on this build (no rsvg-convert)";
#else
  engine::LogCapture log;
  GameSession session({{}, 0, 1}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, BakedArtSizes()});
  std::string error;
  ASSERT_TRUE(session.StartLevel(1, error)) << error;
  for (int frame = 0; frame < 30; ++frame) session.engine().Step(1.0f / 60.0f);
  EXPECT_GT(session.textures().count(), 5);
  EXPECT_EQ(session.textures().pixelBytes(), 0u);
  // A sheet whose image went unread would stand on a placeholder with a warning.
  EXPECT_FALSE(log.Contains("is missing", engine::LogLevel::Warning));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
#endif
}

}  // namespace
}  // namespace evacapp
