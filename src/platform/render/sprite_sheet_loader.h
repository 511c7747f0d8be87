#pragma once
// SpriteSheetLoader: reads sprite sheets (sprite_sheet.h) and puts their images into a
// TextureBank. The image comes from the bank when something put it there already, else
// from the bank's ImageSource; when neither has it, a magenta and black checker stands in
// for it (one warning line naming the image), large enough for every frame of the sheet,
// and keeps its id when the real image is put in the bank later.
//
// Install() makes Resources load SpriteSheet and Sprite assets through a loader; Resources
// caches both, so a sheet is read once however many of its sprites are asked for.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/sprite_sheet.h"
#include "platform/render/texture_bank.h"

namespace engine {

class ContentErrors;
class Resources;

class SpriteSheetLoader {
 public:
  /// Frames must lie within this many texels of the image's top-left corner.
  static constexpr int kMaxImageSide = 4096;

  explicit SpriteSheetLoader(TextureBank& textures) : textures_(textures) {}

  /// Registers the SpriteSheet and Sprite loaders on resources; textures must outlive it.
  static void Install(Resources& resources, TextureBank& textures);

  /// The sheet at a resource path. A missing file gives nullptr without a log line (the
  /// Resources contract); bad entries log one line each naming the file and JSON path
  /// and are left out.
  std::shared_ptr<SpriteSheet> LoadSheet(Resources& resources, const std::string& path);
  /// The sprite "PATH/FRAME", or nullptr when the sheet or the frame does not exist.
  static std::shared_ptr<Sprite> LoadSprite(Resources& resources, const std::string& path);

 private:
  struct Extent {
    int width = 1;
    int height = 1;
  };

  /// The image's texture when the bank or its source has the real one.
  const Texture* RealImage(const std::string& name);
  Extent ReadFrames(const nlohmann::json& frames, SpriteSheet& sheet, const Texture* image, ContentErrors& errors);
  bool ReadFrame(const nlohmann::json& node, const std::string& path, const Extent& limit, Sprite& sprite,
                 ContentErrors& errors);
  /// Whether the bank's texture of that name is still the checker this loader put there.
  bool IsPlaceholder(const std::string& name) const;
  /// Id of the placeholder texture named name, grown to cover extent.
  int Placeholder(const std::string& name, Extent extent);

  TextureBank& textures_;
  /// Texture version of each placeholder put in the bank; a newer version is the real image.
  std::map<std::string, int, std::less<>> placeholders_;
};

}  // namespace engine
