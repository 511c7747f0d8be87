/*
 * Loads sprites by path through Resources once SpriteSheetLoader is installed, and checks what
 * reaches the TextureBank and the log. A path names a sheet and then a frame; the sheet names an
 * image, which the bank gets from its image source or, failing that, covers with a checker. The
 * tests follow that path with good files, with an image that arrives late, and with broken sheets
 * that must still give up their good frames. Texture ids are compared throughout, because sprites
 * refer to their image only by id.
 */
#include "platform/render/sprite_sheet_loader.h"

#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

const std::string kContent = EVAC_SOURCE_DIR "/tests/data/render/content";

// Each byte is 200, a value the checker's texels (0 and 255) don't have, so a single read tells
// this image from the placeholder.
Texture Image(int width, int height) {
  Texture image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 200);
  return image;
}

// Rows are stored one after another at four bytes a texel: in a 128 wide image, (8, 1) starts at
// byte (128 + 8) * 4 = 544. The point must lie inside the image, and the pointer lasts only as
// long as the pixel storage does.
const std::uint8_t* Texel(const Texture& texture, int x, int y) {
  return &texture.pixels[(static_cast<size_t>(y) * static_cast<size_t>(texture.width) + static_cast<size_t>(x)) * 4];
}

// Keeps expected warnings and errors off stderr while a test runs and turns the echo on again
// afterwards; the capture still sees them.
class SpriteSheetLoaderTest : public ::testing::Test {
 protected:
  SpriteSheetLoaderTest() { Log::SetEchoToStderr(false); }
  ~SpriteSheetLoaderTest() override { Log::SetEchoToStderr(true); }
  LogCapture capture;
};

TEST_F(SpriteSheetLoaderTest, LoadsNamedFramesWithTheirSheetsImageReadOnce) {
  Resources resources(kContent);
  TextureBank bank;
  int asked = 0;
  bank.SetImageSource([&](const std::string& name) -> std::optional<Texture> {
    ++asked;
    if (name == "Soldier") return Image(128, 96);
    return std::nullopt;
  });
  SpriteSheetLoader::Install(resources, bank);

  auto idle = resources.Load<Sprite>("Sprites/Soldier/Idle_1");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->name, "Sprites/Soldier/Idle_1");
  EXPECT_EQ(idle->rect, (Rect{64, 0, 64, 96}));
  EXPECT_EQ(idle->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(idle->worldSize(), (Vec2{1, 1.5f}));
  EXPECT_EQ(idle->texture, bank.Find("Soldier"));
  EXPECT_EQ(bank.Get(idle->texture)->width, 128);
  auto first = resources.Load<Sprite>("Sprites/Soldier/Idle_0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->texture, idle->texture);
  EXPECT_EQ(resources.Load<SpriteSheet>("Sprites/Soldier")->frames.size(), 2u);
  // Two frames and the sheet itself have been loaded by now, yet the source was asked for the
  // image once.
  EXPECT_EQ(asked, 1);

  // In order: a frame the sheet lacks, a sheet that doesn't exist, an empty frame name, and a path
  // with no frame part. Each gives null, and none of them may log anything.
  for (const char* missing : {"Sprites/Soldier/Walk_9", "Sprites/Nothing/Idle_0", "Sprites/Soldier/", "Soldier"}) {
    EXPECT_EQ(resources.Load<Sprite>(missing), nullptr) << missing;
  }
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SpriteSheetLoaderTest, AMissingImageShowsOneWarnedCheckerUntilTheRealImageTakesItsId) {
  Resources resources(kContent);
  TextureBank bank;
  // No image source is set on this bank, so the sheet's image can't be found and the checker has
  // to stand in.
  SpriteSheetLoader::Install(resources, bank);

  auto small = resources.Load<Sprite>("Sprites/Crate/Small");
  ASSERT_NE(small, nullptr);
  // Used only until the second sheet is loaded; after that the texture is fetched again by its id,
  // as growing the checker changes it.
  const Texture* placeholder = bank.Get(small->texture);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->name, "Crate");
  EXPECT_GE(placeholder->width, 100);  // covers the sheet's largest frame
  EXPECT_GE(placeholder->height, 70);
  EXPECT_EQ(std::vector<std::uint8_t>(Texel(*placeholder, 0, 0), Texel(*placeholder, 0, 0) + 4),
            (std::vector<std::uint8_t>{255, 0, 255, 255}));
  EXPECT_EQ(std::vector<std::uint8_t>(Texel(*placeholder, 8, 0), Texel(*placeholder, 8, 0) + 4),
            (std::vector<std::uint8_t>{0, 0, 0, 255}));

  // A second sheet on the same image grows the same checker; still one warning.
  auto lid = resources.Load<Sprite>("Sprites/CrateLid/Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->texture, small->texture);
  EXPECT_GE(bank.Get(lid->texture)->width, 120);
  EXPECT_GE(bank.Get(lid->texture)->height, 80);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains("image 'Crate' of resources/Sprites/Crate.sheet.json is missing", LogLevel::Warning));

  // The art arrives later under the same name: sprites already made keep their id, and a
  // sheet read now takes the real image as it is.
  Texture art = Image(128, 128);
  art.name = "Crate";
  // Putting a texture under a name the bank already holds must return the old id, or the sprites
  // made earlier would go on showing the checker.
  EXPECT_EQ(bank.Put(art), small->texture);
  auto band = resources.Load<Sprite>("Sprites/CrateBand/Band");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->texture, small->texture);
  EXPECT_EQ(bank.Get(band->texture)->width, 128);
  EXPECT_EQ(Texel(*bank.Get(band->texture), 0, 0)[0], 200);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(SpriteSheetLoaderTest, ReportsEachBadEntryNamingFileAndJsonPathAndKeepsTheGoodFrames) {
  struct Case {
    const char* sheet;
    std::vector<std::string> errors;
    int frames;  // -1: no sheet at all
  };
  // A fault costs only what depends on it. A bad image name or pivot is reported and the frame
  // stays, while a bad rect drops its frame: [60,0,8,8] would end at x = 68 in an image 64 texels
  // wide.
  const Case cases[] = {
      {"{", {"resources/Bad.sheet.json: not valid JSON"}, -1},
      {"[]", {"resources/Bad.sheet.json: $: expected a sprite sheet object"}, -1},
      {R"({"image": 3, "frames": {"A": {"rect": [0, 0, 8, 8]}}})",
       {"resources/Bad.sheet.json: $.image: expected the name of an image"},
       1},
      {R"({"image": "I", "pixelsPerUnit": 0, "frames": {}})", {"$.pixelsPerUnit: expected a number above 0"}, 0},
      {R"({"image": "I", "frames": []})", {"$.frames: expected an object of named frames"}, 0},
      {R"({"image": "I", "frames": {"A": 5, "B": {"rect": [0, 0, 8, 8]}}})",
       {"$.frames.A: expected a frame object"},
       1},
      {R"({"image": "I", "frames": {"A": {"rect": [0, 0, 8]}}})",
       {"$.frames.A.rect: expected [x, y, width, height]"},
       0},
      {R"({"image": "I", "frames": {"A": {"rect": [60, 0, 8, 8]}}})",
       {"resources/Bad.sheet.json: $.frames.A.rect: rect [60,0,8,8] is empty or outside the image (64x64 texels)"},
       0},
      {R"({"image": "I", "frames": {"A": {"rect": [0, 0, 0, 8]}}})", {"$.frames.A.rect: rect [0,0,0,8] is empty"}, 0},
      {R"({"image": "I", "frames": {"A": {"rect": [0, 0, 8, 8], "pivot": "middle"}}})",
       {"$.frames.A.pivot: expected [x, y]"},
       1},
      {R"({"image": "I", "scale": 2, "frames": {"A": {"rect": [0, 0, 8, 8], "offset": [1, 1]}}})",
       {"$.scale: unknown key", "$.frames.A.offset: unknown key"},
       1},
  };
  test_support::ScratchDir dir;
  std::filesystem::create_directories(dir / "resources");
  for (const Case& c : cases) {
    test_support::WriteFile(dir / "resources/Bad.sheet.json", c.sheet);
    // The same file is rewritten for each case, so Resources and the bank are made anew to keep an
    // earlier case's sheet from being served again.
    Resources resources(dir / "");
    TextureBank bank;
    bank.SetImageSource([](const std::string& name) -> std::optional<Texture> {
      if (name == "I") return Image(64, 64);
      return std::nullopt;
    });
    SpriteSheetLoader::Install(resources, bank);
    capture.Clear();
    auto sheet = resources.Load<SpriteSheet>("Bad");
    // Tells a sheet that failed to load (-1) from one that loaded with no usable frame (0).
    EXPECT_EQ(sheet ? static_cast<int>(sheet->frames.size()) : -1, c.frames) << c.sheet;
    EXPECT_EQ(capture.Lines().size(), c.errors.size()) << c.sheet;
    for (const std::string& error : c.errors) EXPECT_TRUE(capture.Contains(error)) << c.sheet << ": " << error;
  }
}

}  // namespace
}  // namespace engine
