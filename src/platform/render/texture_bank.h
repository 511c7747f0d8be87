#pragma once
// TextureBank: the frame's images by id. Art is drawn or decoded into RGBA8 pixels on the
// platform side; a backend uploads a texture when it first sees its id or when its
// version moves on.
//
// Images come by name from the ImageSource the app or the art pipeline installs; the bank
// asks it once per name, when a sprite sheet first needs that image. An app that never
// paints (the headless one) gets images by their size alone: no pixels, nothing decoded.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  /// RGBA8, rows top to bottom, straight alpha; empty for an image known by its size alone,
  /// which no painter is given.
  std::vector<std::uint8_t> pixels;
  int version = 0;  ///< raised on every change of pixels
};

/// Makes the pixels of a named image, or nothing when it has no such image.
using ImageSource = std::function<std::optional<Texture>(const std::string& name)>;

class TextureBank {
 public:
  void SetImageSource(ImageSource source) { source_ = std::move(source); }
  /// Id of the named texture, asking the image source for it when the bank has none yet;
  /// -1 when neither has it, its size is not positive or the source's pixels do not fit it.
  int Acquire(const std::string& name);
  /// Adds (or replaces, keeping the id) the texture of that name; returns its id.
  int Put(Texture texture);
  /// Id of a named texture, or -1.
  int Find(const std::string& name) const;
  /// The texture with that id, or nullptr.
  const Texture* Get(int id) const;
  int count() const { return static_cast<int>(textures_.size()); }
  /// Bytes of pixels the bank holds, all textures together.
  size_t pixelBytes() const;

 private:
  std::vector<Texture> textures_;
  ImageSource source_;
};

}  // namespace engine
