#include "backend/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/sdl/font_locator.h"

namespace engine {
namespace {

/// Where the ink of a run's first and last line begins and ends, in pixels from its left.
struct LineExtents {
  int firstLeft = -1, firstRight = -1, lastLeft = -1, lastRight = -1;
};

/// Widens [left, right] to the opaque pixels of one row of the canvas.
void InkOfRow(const SDL_Surface& canvas, int y, int& left, int& right) {
  const auto* row = static_cast<const Uint32*>(canvas.pixels) + static_cast<ptrdiff_t>(y) * (canvas.pitch / 4);
  for (int x = 0; x < canvas.w; ++x) {
    if ((row[x] & 0xff000000u) < 0x80000000u) continue;
    left = left < 0 ? x : std::min(left, x);
    right = std::max(right, x);
  }
}

/// Draws the run onto the clear canvas; its upper half holds the first line, its lower half the last.
LineExtents Measure(SDL_Renderer* renderer, SDL_Surface* canvas, const SdlTextCache::Run& run) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_Rect place{0, 0, run.width, run.height};
  SDL_RenderCopy(renderer, run.texture, nullptr, &place);
  LineExtents out;
  for (int y = 0; y < run.height / 2; ++y) InkOfRow(*canvas, y, out.firstLeft, out.firstRight);
  for (int y = run.height / 2; y < run.height; ++y) InkOfRow(*canvas, y, out.lastLeft, out.lastRight);
  return out;
}

// A two-line text whose lines differ in length: each alignment sets the short line against
// the long one as a reader expects of a centred or right-aligned label.
TEST(SdlTextCache, TheLinesOfAWrappedRunFollowTheirAlignment) {
  FontChoice font = LocateFont();
  if (font.path.empty()) GTEST_SKIP() << "no font on this machine";
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 600, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(canvas, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  ASSERT_NE(renderer, nullptr);
  {
    SdlTextCache cache(renderer, font);
    const std::string text = "II\nIIIIIIIIIIII";
    struct Case {
      SdlTextCache::LineAlign lines;
      const char* name;
    };
    for (Case c : {Case{SdlTextCache::LineAlign::Left, "left"}, Case{SdlTextCache::LineAlign::Centre, "centre"},
                   Case{SdlTextCache::LineAlign::Right, "right"}}) {
      SCOPED_TRACE(c.name);
      SdlTextCache::Run run = cache.Get(text, 40, 500, c.lines);
      ASSERT_NE(run.texture, nullptr);
      LineExtents ink = Measure(renderer, canvas, run);
      ASSERT_GE(ink.firstLeft, 0);
      ASSERT_GE(ink.lastLeft, 0);
      const int slack = 4;  // side bearings of the glyphs
      switch (c.lines) {
        case SdlTextCache::LineAlign::Left:
          EXPECT_NEAR(ink.firstLeft, ink.lastLeft, slack);
          break;
        case SdlTextCache::LineAlign::Centre:
          EXPECT_NEAR(ink.firstLeft + ink.firstRight, ink.lastLeft + ink.lastRight, 2 * slack);
          break;
        case SdlTextCache::LineAlign::Right:
          EXPECT_NEAR(ink.firstRight, ink.lastRight, slack);
          break;
      }
    }
    EXPECT_EQ(cache.renderCount(), 3) << "each alignment is a run of its own";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
}

}  // namespace
}  // namespace engine
