#pragma once
// SdlImageSource: the baked sprite sheets (content/art/NAME.svg -> artDir/NAME.png) read
// with SDL_image into the engine's RGBA8 textures, for the render service's image hook;
// or, for an app that never paints them, only their sizes from the PNG's header.
#include <optional>
#include <string>

#include "platform/render/texture_bank.h"

namespace engine {

/// Loads artDir/imageName.png as straight-alpha RGBA8 rows, top to bottom, in a texture
/// named imageName. A missing or unreadable file, or a name that is not a plain file
/// name, logs one error line and gives nullopt.
std::optional<Texture> LoadPngImage(const std::string& artDir, const std::string& imageName);

/// The same image's size alone, read from the header of artDir/imageName.png (no pixels
/// decoded, the texture's pixels left empty); the same error lines as LoadPngImage for a
/// missing file or a bad name, and one for a file that does not start as a PNG.
std::optional<Texture> ReadPngSize(const std::string& artDir, const std::string& imageName);

}  // namespace engine
