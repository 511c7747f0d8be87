#include "platform/render/texture_bank.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A painter reads width * height texels of whatever the bank hands it, so a source's
// texture is taken only with every texel or, for an app that never paints, with none.
TEST(TextureBankTest, TakesASourcesTextureOnlyWithAllItsPixelsOrNone) {
  struct Case {
    int width, height;
    size_t bytes;
    bool taken;
  };
  const Case cases[] = {
      {4, 2, 32, true}, {4, 2, 0, true}, {4, 2, 28, false}, {4, 2, 36, false}, {0, 2, 0, false}, {4, -1, 0, false},
  };
  for (const Case& c : cases) {
    TextureBank bank;
    bank.SetImageSource([&](const std::string&) -> std::optional<Texture> {
      return Texture{"", c.width, c.height, std::vector<std::uint8_t>(c.bytes, 7), 0};
    });
    const int id = bank.Acquire("Art");
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.bytes) + " bytes");
    EXPECT_EQ(id >= 0, c.taken);
    if (id >= 0) {
      EXPECT_EQ(bank.Get(id)->name, "Art");
    }
    EXPECT_EQ(bank.pixelBytes(), c.taken ? c.bytes : 0u);
  }
}

}  // namespace
}  // namespace engine
