/*
 * Checks what a full-screen request from the game does, once with only a picture to paint and once
 * with an SDL window. In both tests a software renderer paints into a 1280x720 surface, a
 * DesktopScreen takes the request, and the outcome is read from Current and from engine::Screen.
 * That screen size is shared by the whole process, so the fixture sets it before each test and
 * puts it back afterwards.
 */
#include "app/desktop/desktop_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/screen.h"

namespace evacapp {
namespace {

// SDL's offscreen driver: a window without a display, and a picture as --screenshot paints.
// The renderer always paints a picture: a window's own renderer would load graphics drivers
// that outlive the test.
class DesktopScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to precede SDL_Init, which picks the driver. The last argument, 0, leaves a driver
    // already named in the environment alone.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::Screen::SetResolution(1280, 720);
  }
  void TearDown() override {
    engine::Screen::SetResolution(1280, 720);
    SDL_Quit();
  }
};

TEST_F(DesktopScreenTest, OffscreenTheAskedViewIsScaledIntoThePictureAndBecomesTheGamesScreen) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(picture, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
  ASSERT_NE(renderer, nullptr);
  DesktopScreen::View view = DesktopScreen::Current(nullptr, renderer);
  EXPECT_EQ(view.width, 1280);
  EXPECT_EQ(view.height, 720);

  DesktopScreen(nullptr, renderer).RequestFullScreen(640, 360);
  EXPECT_EQ(engine::Screen::width(), 640);
  EXPECT_EQ(engine::Screen::height(), 360);
  view = DesktopScreen::Current(nullptr, renderer);
  EXPECT_EQ(view.width, 640);
  EXPECT_EQ(view.height, 360);
  EXPECT_EQ(view.pixelScale, 1.0f) << "SDL hands pointer events over in the view's pixels";
  int width = 0, height = 0;
  // The output size is the surface's own: a 640x360 view in a 1280x720 picture makes each of its
  // pixels cover two by two.
  SDL_GetRendererOutputSize(renderer, &width, &height);
  EXPECT_EQ(width, 1280) << "the picture keeps its size";
  EXPECT_EQ(height, 720);
  // The renderer goes before the surface, since it paints into the surface's memory.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(picture);
}

TEST_F(DesktopScreenTest, AWindowGoesFullScreenShowingTheAskedView) {
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(picture, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
  ASSERT_NE(renderer, nullptr);

  DesktopScreen(window, renderer).RequestFullScreen(800, 600);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  // The asked 4:3 view differs in shape from the 16:9 picture, so these numbers can only come from
  // the request.
  const DesktopScreen::View view = DesktopScreen::Current(window, renderer);
  EXPECT_EQ(view.width, 800);
  EXPECT_EQ(view.height, 600);
  EXPECT_EQ(engine::Screen::width(), 800);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(picture);
  SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace evacapp
