#include "app/web/browser/browser_art.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/log/log.h"

namespace evacapp {
namespace {

// Width and height of a decoded image, or -1 when the page has none of that name.
EM_JS(int, evac_art_width, (const char* name), {
  const image = Module.evacShell.images.get(UTF8ToString(name));
  return image ? image.width : -1;
});

EM_JS(int, evac_art_height, (const char* name), {
  const image = Module.evacShell.images.get(UTF8ToString(name));
  return image ? image.height : -1;
});

EM_JS(void, evac_art_copy, (const char* name, unsigned char* pixels), {
  const key = UTF8ToString(name);
  HEAPU8.set(Module.evacShell.images.get(key).data, pixels);
  Module.evacShell.images.delete(key);  // the game holds its own copy from here on
});

}  // namespace

engine::ImageSource BrowserArt() {
  return [](const std::string& name) -> std::optional<engine::Texture> {
    const int width = evac_art_width(name.c_str());
    const int height = evac_art_height(name.c_str());
    if (width < 0 || height < 0) {
      engine::Log::Error("art: the page has no image \"" + name + "\"");
      return std::nullopt;
    }
    engine::Texture texture;
    texture.name = name;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    evac_art_copy(name.c_str(), texture.pixels.data());
    return texture;
  };
}

}  // namespace evacapp
