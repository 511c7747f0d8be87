#include "backend/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "platform/log/log.h"

namespace engine {
namespace {

// Runs not drawn for this many frames are dropped: long enough that texts shown every few
// frames (blinking, paged) stay, short enough that counters do not pile up textures.
constexpr int kKeepFrames = 120;
constexpr int kMaxFontSize = 512;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, FontChoice font) : renderer_(renderer), font_(std::move(font)) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
    font_.path.clear();
  }
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : runs_) {
    if (entry.run.texture) SDL_DestroyTexture(entry.run.texture);
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::FontOfSize(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(font_.path.c_str(), size, font_.faceIndex);
  if (!font) Log::Error("text: cannot open font " + font_.path + ": " + TTF_GetError());
  fonts_[size] = font;
  return font;
}

SdlTextCache::Run SdlTextCache::Get(const std::string& text, int size, int wrapWidth, LineAlign lines) {
  if (text.empty() || !hasFont()) return {};
  const int fontSize = std::clamp(size, 1, kMaxFontSize);
  const int wrap = std::max(0, wrapWidth);
  // Looked up by view: a text drawn every frame is copied only when it is first rendered.
  auto it = runs_.find(KeyOrder::View(text, fontSize, wrap, lines));
  if (it == runs_.end()) {
    Key key{text, fontSize, wrap, lines};
    const Run run = Render(key);
    it = runs_.emplace(std::move(key), Entry{run, 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.run;
}

SdlTextCache::Run SdlTextCache::Render(const Key& key) {
  const auto& [text, size, wrapWidth, lines] = key;
  TTF_Font* font = FontOfSize(size);
  if (!font) return {};
  ++renders_;
  // The font of a size is shared by every run of it, so the line alignment is set per run.
  static_assert(static_cast<int>(LineAlign::Centre) == TTF_WRAPPED_ALIGN_CENTER &&
                static_cast<int>(LineAlign::Right) == TTF_WRAPPED_ALIGN_RIGHT);
  TTF_SetFontWrappedAlign(font, static_cast<int>(lines));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
  if (!surface) return {};
  Run run{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
  return run;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
    it = runs_.erase(it);
  }
}

}  // namespace engine
