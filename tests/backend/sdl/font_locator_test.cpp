#include "backend/sdl/font_locator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

TEST(FontLocator, PrefersAKnownCjkFileThenFallsBackToAnyFont) {
  FontChoice usual = LocateFont();
  ASSERT_FALSE(usual.path.empty());
  EXPECT_TRUE(usual.cjk) << usual.path;  // the machine has its CJK font installed

  FontSearch none;
  none.cjkFiles = {"/nonexistent/font.ttc"};
  none.cjkPattern = ":lang=zz";  // a language no font covers
  FontChoice fallback = LocateFont(none);
  EXPECT_FALSE(fallback.cjk);
  EXPECT_TRUE(std::filesystem::exists(fallback.path)) << fallback.path;
}

}  // namespace
}  // namespace engine
