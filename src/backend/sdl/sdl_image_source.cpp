#include "backend/sdl/sdl_image_source.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/log/log.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Image names come from content; a separator or a leading dot could point outside the
// art folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

Texture CopyPixels(const std::string& name, SDL_Surface* rgba) {
  Texture texture;
  texture.name = name;
  texture.width = rgba->w;
  texture.height = rgba->h;
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  texture.pixels.resize(row * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(texture.pixels.data() + row * static_cast<size_t>(y), source + static_cast<ptrdiff_t>(y) * rgba->pitch,
                row);
  }
  SDL_UnlockSurface(rgba);
  return texture;
}

}  // namespace

std::optional<Texture> LoadPngImage(const std::string& artDir, const std::string& imageName) {
  if (!IsPlainName(imageName)) {
    Log::Error("art: image name \"" + imageName + "\" is not a plain file name");
    return std::nullopt;
  }
  const std::string file = (std::filesystem::path(artDir) / (imageName + ".png")).string();
  SurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) {
    Log::Error("art: cannot load " + file + ": " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 is R, G, B, A bytes in memory whatever the machine's byte order; SDL keeps
  // the PNG's straight alpha through the conversion.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Log::Error("art: cannot convert " + file + " to RGBA: " + SDL_GetError());
    return std::nullopt;
  }
  return CopyPixels(imageName, rgba.get());
}

}  // namespace engine
