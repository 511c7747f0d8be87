// The desktop app's --screenshot mode as CI runs it: no display, the software renderer,
// a PNG of the window's size.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/app_process.h"
#include "support/scratch_dir.h"

namespace evacapp {
namespace {

using engine::test_support::RunApp;
using engine::test_support::ScratchDir;

TEST(Screenshot, RendersTheLastFrameToAPngOfTheWindowSize) {
  ScratchDir dir;
  auto run = RunApp({"--screenshot", dir / "shot.png", "--frames", "3", "--prefs", ":memory:"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("screenshot of frame 3 written to"), std::string::npos) << run.out;
  SDL_Surface* image = IMG_Load((dir / "shot.png").c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 1280);
  EXPECT_EQ(image->h, 720);
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(image);
  ASSERT_NE(pixels, nullptr);
  auto at = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    return row[x * 4] << 16 | row[x * 4 + 1] << 8 | row[x * 4 + 2];
  };
  // The start scene's title stands at the top: light glyphs over a darker band.
  int light = 0;
  for (int y = 50; y < 220; ++y) {
    for (int x = 400; x < 880; ++x) light += (at(x, y) >> 16) > 0xC0 ? 1 : 0;
  }
  EXPECT_GT(light, 2000) << "no text drawn in the title area";
  EXPECT_NE(at(10, 10), at(10, 360)) << "the picture is one colour";
  SDL_FreeSurface(pixels);
}

}  // namespace
}  // namespace evacapp
