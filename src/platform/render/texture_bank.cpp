#include "platform/render/texture_bank.h"

namespace engine {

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

const Texture* TextureBank::Get(int id) const {
  return id >= 0 && id < count() ? &textures_[static_cast<size_t>(id)] : nullptr;
}

}  // namespace engine
