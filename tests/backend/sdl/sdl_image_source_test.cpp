/*
 * Tests the two ways of reading a PNG by directory and name: LoadPngImage, which decodes the
 * pixels, and ReadPngSize, which gives the dimensions alone. Baked sheets are compared with their
 * SVG source and the two readers with each other; those tests are skipped when EVAC_ART_DIR is not
 * defined. The bad-input test writes its own files to a scratch directory, so it runs on every
 * build.
 */
#include "backend/sdl/sdl_image_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "art/sheet_files.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

using test_support::ScratchDir;

// Rows are stored one after another at 4 bytes a pixel: in a texture 100 wide, pixel (3, 2) starts
// at (2 * 100 + 3) * 4 = 812. The coordinates must lie inside the texture.
const std::uint8_t* PixelAt(const Texture& texture, int x, int y) {
  return texture.pixels.data() +
         (static_cast<size_t>(y) * static_cast<size_t>(texture.width) + static_cast<size_t>(x)) * 4;
}

TEST(SdlImageSource, LoadsABakedSheetAtItsSvgSizeWithStraightRgbaPixels) {
#ifndef EVAC_ART_DIR
  GTEST_SKIP() << "sprite sheets are not baked on this build (no rsvg-convert)";
#else
  LogCapture log;
  std::optional<Texture> texture = LoadPngImage(EVAC_ART_DIR, "Barrels");
  ASSERT_TRUE(texture.has_value()) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_EQ(texture->name, "Barrels");

  auto size = test_support::ReadSvgSize(test_support::ArtSourceDir() / "Barrels.svg");
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(texture->width, size->width);
  EXPECT_EQ(texture->height, size->height);
  ASSERT_EQ(texture->pixels.size(), static_cast<size_t>(texture->width * texture->height * 4));

  // The middle of the red barrel's body: opaque, red above green and blue (so the bytes
  // are in R, G, B, A order), and the gutter round the frames stays clear.
  std::ifstream in(test_support::SpritesDir() / "Barrels.sheet.json");
  const nlohmann::json rect = nlohmann::json::parse(in)["frames"]["Explosive_Intact"]["rect"];
  // The sample point is worked out from the committed frame rect, so it follows the barrel if the
  // frame moves within the sheet.
  const int x = rect[0].get<int>() + rect[2].get<int>() / 2 - 12;
  const int y = rect[1].get<int>() + rect[3].get<int>() * 3 / 4;
  const std::uint8_t* red = PixelAt(*texture, x, y);
  EXPECT_EQ(red[3], 255);
  // The sum is done in int, so adding 80 to a byte cannot wrap round past 255.
  EXPECT_GT(red[0], red[1] + 80);
  EXPECT_GT(red[0], red[2] + 80);
  EXPECT_EQ(PixelAt(*texture, 0, 0)[3], 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
#endif
}

TEST(SdlImageSource, EveryBakedSheetsSizeFromItsHeaderIsTheDecodedSizeWithNoPixels) {
#ifndef EVAC_ART_DIR
  GTEST_SKIP() << "sprite sheets are not baked on this build (no rsvg-convert)";
#else
  int sheets = 0;
  for (const auto& entry : std::filesystem::directory_iterator(EVAC_ART_DIR)) {
    if (entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    std::optional<Texture> sized = ReadPngSize(EVAC_ART_DIR, name);
    std::optional<Texture> decoded = LoadPngImage(EVAC_ART_DIR, name);
    ASSERT_TRUE(sized && decoded) << name;
    EXPECT_EQ(sized->name, name);
    EXPECT_EQ(std::pair(sized->width, sized->height), std::pair(decoded->width, decoded->height)) << name;
    EXPECT_TRUE(sized->pixels.empty()) << name;
    ++sheets;
  }
  // Without this count, an empty directory would pass, as the loop would check nothing.
  EXPECT_GT(sheets, 10);
#endif
}

TEST(SdlImageSource, MissingUnreadableOrEscapingImagesGiveNothingAndOneLine) {
  ScratchDir dir;
  test_support::WriteFile(dir / "Broken.png", "not a png at all");
  // The length is given because the bytes contain zeros, where a plain C string would end. The 16
  // bytes are the 8-byte signature, the chunk length and "IHDR", with no dimensions after them.
  test_support::WriteFile(dir / "Truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  // A header with no width: nothing can be made of it, though it starts as a PNG does.
  test_support::WriteFile(dir / "Empty.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\0\0\0\0\x10", 24));
  struct Case {
    const char* name;
    const char* logged;
  };
  const Case cases[] = {
      {"Missing", "Missing.png"},
      {"Broken", "Broken.png"},
      {"Truncated", "Truncated.png"},
      {"Empty", "Empty.png"},
      {"../Broken", "not a plain file name"},
      {"", "not a plain file name"},
  };
  // Decoded or only sized, a bad image is the same single line.
  for (auto* read : {&LoadPngImage, &ReadPngSize}) {
    for (const Case& c : cases) {
      // A new capture for each read keeps the count of one error per image exact.
      LogCapture log;
      EXPECT_FALSE(read(dir / "", c.name).has_value()) << c.name;
      EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
      EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }
  }
}

}  // namespace
}  // namespace engine
