#include "platform/render/screen.h"

#include <gtest/gtest.h>

#include "support/screen_requests.h"

namespace engine {
namespace {

using Sizes = std::vector<std::pair<int, int>>;

TEST(ScreenTest, RequestsReachTheInstalledBackendAtOnePixelOrMoreAndNoneWithoutOne) {
  test_support::ScreenRequests app;
  Screen::Install(&app);
  Screen::RequestFullScreen(800, 600);
  Screen::RequestFullScreen(0, -3);  // a backend must never be asked for no view at all
  Screen::Install(nullptr);
  Screen::RequestFullScreen(640, 480);
  EXPECT_EQ(app.asked, (Sizes{{800, 600}, {1, 1}}));
  EXPECT_EQ(Screen::width(), 1280) << "a request alone changes nothing; the app sets the size";
}

}  // namespace
}  // namespace engine
