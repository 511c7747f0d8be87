#include "app/web/browser/browser_art.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/log/log.h"

namespace evacapp {
namespace {

// Width and height of a listed sheet, or -1 when the page lists none of that name.
EM_JS(int, evac_art_width, (const char* name), {
  const sheet = Module.evacShell.sheets.get(UTF8ToString(name));
  return sheet ? sheet.width : -1;
});

EM_JS(int, evac_art_height, (const char* name), {
  const sheet = Module.evacShell.sheets.get(UTF8ToString(name));
  return sheet ? sheet.height : -1;
});

// Copies the decoded pixels, which the page then lets go; 0 while they are not there yet.
EM_JS(int, evac_art_copy, (const char* name, unsigned char* pixels), {
  const key = UTF8ToString(name);
  const image = Module.evacShell.images.get(key);
  if (!image) return 0;
  HEAPU8.set(image.data, pixels);
  Module.evacShell.images.delete(key);
  return 1;
});

engine::Texture Sheet(const std::string& name, int width, int height) {
  engine::Texture texture;
  texture.name = name;
  texture.width = width;
  texture.height = height;
  texture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  return texture;
}

}  // namespace

engine::ImageSource BrowserArt() {
  return [](const std::string& name) -> std::optional<engine::Texture> {
    const int width = evac_art_width(name.c_str());
    const int height = evac_art_height(name.c_str());
    if (width <= 0 || height <= 0) {
      engine::Log::Error("art: the page has no sheet \"" + name + "\"");
      return std::nullopt;
    }
    engine::Texture texture = Sheet(name, width, height);
    evac_art_copy(name.c_str(), texture.pixels.data());
    return texture;
  };
}

void ArtArrived(engine::TextureBank& textures, const std::string& name) {
  const engine::Texture* held = textures.Get(textures.Find(name));
  if (!held) return;  // the game has not asked yet; it copies the pixels when it does
  engine::Texture texture = Sheet(name, held->width, held->height);
  if (evac_art_copy(name.c_str(), texture.pixels.data())) textures.Put(std::move(texture));
}

}  // namespace evacapp
