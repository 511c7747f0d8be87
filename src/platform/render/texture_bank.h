#pragma once
// TextureBank: the frame's images by id. Art is drawn or decoded into RGBA8 pixels on the
// platform side; a backend uploads a texture when it first sees its id or when its
// version moves on.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  ///< RGBA8, rows top to bottom, straight alpha
  int version = 0;                   ///< raised on every change of pixels
};

class TextureBank {
 public:
  /// Adds (or replaces, keeping the id) the texture of that name; returns its id.
  int Put(Texture texture);
  /// Id of a named texture, or -1.
  int Find(const std::string& name) const;
  /// The texture with that id, or nullptr.
  const Texture* Get(int id) const;
  int count() const { return static_cast<int>(textures_.size()); }

 private:
  std::vector<Texture> textures_;
};

}  // namespace engine
