#pragma once
// SdlPainter: paints a frame's DrawList with an SDL renderer. It uploads the texture bank's
// images as they appear or change and draws text through the text cache; it knows nothing
// of cameras, sorting or the game.
#include <map>

#include "backend/sdl/sdl_text_cache.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture_bank.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlPainter {
 public:
  SdlPainter(SDL_Renderer* renderer, const TextureBank& textures, SdlTextCache& text);
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  /// Clears to the list's colour and paints every command, back to front.
  void Paint(const DrawList& list);

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    int version = -1;
  };

  void PaintQuad(const DrawQuad& quad);
  void PaintText(const DrawText& text);
  SDL_Texture* TextureFor(int id);

  SDL_Renderer* renderer_;
  const TextureBank& textures_;
  SdlTextCache& text_;
  std::map<int, Uploaded> uploaded_;
  SDL_Texture* white_ = nullptr;  // plain rectangles are a white texel stretched and tinted
};

}  // namespace engine
