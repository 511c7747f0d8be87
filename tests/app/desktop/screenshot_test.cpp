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
  SDL_FreeSurface(image);
}

}  // namespace
}  // namespace evacapp
