#pragma once
// SdlImageSource: the baked sprite sheets (content/art/NAME.svg -> artDir/NAME.png) read
// with SDL_image into the engine's RGBA8 textures, for the render service's image hook.
#include <optional>
#include <string>

#include "platform/render/texture_bank.h"

namespace engine {

/// Loads artDir/imageName.png as straight-alpha RGBA8 rows, top to bottom, in a texture
/// named imageName. A missing or unreadable file, or a name that is not a plain file
/// name, logs one error line and gives nullopt.
std::optional<Texture> LoadPngImage(const std::string& artDir, const std::string& imageName);

}  // namespace engine
