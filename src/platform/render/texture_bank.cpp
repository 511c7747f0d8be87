#include "platform/render/texture_bank.h"

namespace engine {
namespace {

// A backend reads width * height texels; a short buffer would send it past the end. No
// pixels at all is an image known by its size only.
bool PixelsFitItsSize(const Texture& texture) {
  if (texture.width <= 0 || texture.height <= 0) return false;
  return texture.pixels.empty() ||
         texture.pixels.size() == static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
}

}  // namespace

int TextureBank::Put(Texture texture) {
  int id = Find(texture.name);
  if (id < 0) {
    textures_.push_back(std::move(texture));
    return count() - 1;
  }
  Texture& slot = textures_[static_cast<size_t>(id)];
  texture.version = slot.version + 1;
  slot = std::move(texture);
  return id;
}

int TextureBank::Find(const std::string& name) const {
  for (size_t i = 0; i < textures_.size(); ++i) {
    if (textures_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int TextureBank::Acquire(const std::string& name) {
  int id = Find(name);
  if (id >= 0 || !source_) return id;
  std::optional<Texture> made = source_(name);
  if (!made || !PixelsFitItsSize(*made)) return -1;
  made->name = name;
  return Put(std::move(*made));
}

const Texture* TextureBank::Get(int id) const {
  return id >= 0 && id < count() ? &textures_[static_cast<size_t>(id)] : nullptr;
}

size_t TextureBank::pixelBytes() const {
  size_t bytes = 0;
  for (const Texture& texture : textures_) bytes += texture.pixels.size();
  return bytes;
}

}  // namespace engine
