#include "backend/sdl/sdl_image_source.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <string_view>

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

// The file of a plain image name, or nothing (with its error line) for another name.
std::optional<std::string> FileOf(const std::string& artDir, const std::string& imageName) {
  if (!IsPlainName(imageName)) {
    Log::Error("art: image name \"" + imageName + "\" is not a plain file name");
    return std::nullopt;
  }
  return (std::filesystem::path(artDir) / (imageName + ".png")).string();
}

// A PNG opens with its signature and then its IHDR chunk, whose first fields are the width
// and the height, big-endian.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
constexpr size_t kPngHeader = kPngStart.size() + 8;
constexpr std::uint32_t kMaxPngSide = 0x7fffffffu;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// The size in the header at the stream's start, as a texture without pixels; nothing for a
// stream that does not start as a PNG.
std::optional<Texture> SizeFromHeader(const std::string& name, std::istream& in) {
  std::array<std::uint8_t, kPngHeader> header{};
  in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  if (in.gcount() != static_cast<std::streamsize>(header.size()) ||
      std::memcmp(header.data(), kPngStart.data(), kPngStart.size()) != 0) {
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian(&header[kPngStart.size()]);
  const std::uint32_t height = BigEndian(&header[kPngStart.size() + 4]);
  if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return std::nullopt;
  Texture texture;
  texture.name = name;
  texture.width = static_cast<int>(width);
  texture.height = static_cast<int>(height);
  return texture;
}

}  // namespace

std::optional<Texture> ReadPngSize(const std::string& artDir, const std::string& imageName) {
  std::optional<std::string> file = FileOf(artDir, imageName);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Error("art: cannot load " + *file + ": the file cannot be opened");
    return std::nullopt;
  }
  std::optional<Texture> texture = SizeFromHeader(imageName, in);
  if (!texture) Log::Error("art: cannot load " + *file + ": not a PNG image");
  return texture;
}

std::optional<Texture> LoadPngImage(const std::string& artDir, const std::string& imageName) {
  std::optional<std::string> found = FileOf(artDir, imageName);
  if (!found) return std::nullopt;
  const std::string& file = *found;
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
