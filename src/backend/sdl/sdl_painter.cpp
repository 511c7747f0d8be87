/*
 * Clears the target, then turns the draw commands into SDL copies in list order, so later ones
 * cover earlier ones. A quad samples a bank image or the white texel, and a text is a finished
 * texture from the text cache. Tint and opacity are state on those shared textures, so they are
 * set again before each draw. The renderer must outlive the painter, whose destructor destroys
 * textures made with it.
 */
#include "backend/sdl/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping comes first because a value outside 0 to 1 would not fit the byte; 0.5 gives 128.
Uint8 Byte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

// One axis of a scrolled quad: the texture slides by offset (texels) and wraps, so the quad
// shows at most two pieces of its source side by side.
struct Span {
  float source = 0.0f;  // start in the texture
  float length = 0.0f;  // texels
  float at = 0.0f;      // start in the quad, fraction of its size
  float size = 0.0f;    // fraction of the quad
};

// Returns how many entries of out are filled. Only the fraction of scroll counts, and floor keeps
// it positive: -0.75 acts as 0.25. With start 10 and length 100 that is an offset of 25, giving
// texels 35 to 110 over the first 0.75 of the quad, then 10 to 35 over the last 0.25.
int Split(float start, float length, float scroll, Span out[2]) {
  float offset = length > 0.0f ? (scroll - std::floor(scroll)) * length : 0.0f;
  if (offset <= 0.0f || length <= 0.0f) {
    out[0] = {start, length, 0.0f, 1.0f};
    return 1;
  }
  float first = (length - offset) / length;
  out[0] = {start + offset, length - offset, 0.0f, first};
  out[1] = {start, offset, first, 1.0f - first};
  return 2;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const TextureBank& textures, SdlTextCache& text)
    : renderer_(renderer), textures_(textures), text_(text) {
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  // All four bytes are equal, so the machine's byte order does not matter.
  const Uint32 texel = 0xFFFFFFFFu;
  if (white_) {
    SDL_UpdateTexture(white_, nullptr, &texel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
}

SdlPainter::~SdlPainter() {
  for (auto& [id, entry] : uploaded_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  if (white_) SDL_DestroyTexture(white_);
}

void SdlPainter::Paint(const DrawList& list) {
  SDL_SetRenderDrawColor(renderer_, Byte(list.clearColor.r), Byte(list.clearColor.g), Byte(list.clearColor.b), 255);
  SDL_RenderClear(renderer_);
  for (const DrawCommand& command : list.commands) {
    if (const auto* quad = std::get_if<DrawQuad>(&command))
      PaintQuad(*quad);
    else
      PaintText(std::get<DrawText>(command));
  }
  // This may destroy cached textures, so it has to follow the last text drawn.
  text_.EndFrame();
}

SDL_Texture* SdlPainter::TextureFor(int id) {
  const Texture* texture = textures_.Get(id);
  if (!texture || texture->pixels.empty()) return white_;
  Uploaded& entry = uploaded_[id];
  if (entry.version == texture->version && entry.texture) return entry.texture;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  // A new texture, not an update of the old one, lets an image change size along with its version.
  entry.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width, texture->height);
  entry.version = texture->version;
  // The version is already stored, but the null texture makes the next call try again.
  if (!entry.texture) return white_;
  SDL_UpdateTexture(entry.texture, nullptr, texture->pixels.data(), texture->width * 4);
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  return entry.texture;
}

void SdlPainter::PaintQuad(const DrawQuad& quad) {
  SDL_Texture* texture = quad.texture < 0 ? white_ : TextureFor(quad.texture);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, Byte(quad.color.r), Byte(quad.color.g), Byte(quad.color.b));
  SDL_SetTextureAlphaMod(texture, Byte(quad.color.a));
  Rect source = quad.texture < 0 ? Rect{0, 0, 1, 1} : quad.source;
  Span xs[2];
  Span ys[2];
  int nx = Split(source.x, source.width, quad.uvOffset.x, xs);
  // Texture rows run downwards while the offset scrolls upwards, as the world's y does.
  int ny = Split(source.y, source.height, -quad.uvOffset.y, ys);
  const SDL_FPoint origin{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2};
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  for (int ix = 0; ix < nx; ++ix) {
    for (int iy = 0; iy < ny; ++iy) {
      // A flipped quad mirrors where each piece sits as well as the piece itself.
      float ax = quad.flipX ? 1.0f - xs[ix].at - xs[ix].size : xs[ix].at;
      float ay = quad.flipY ? 1.0f - ys[iy].at - ys[iy].size : ys[iy].at;
      SDL_Rect src{static_cast<int>(std::lround(xs[ix].source)), static_cast<int>(std::lround(ys[iy].source)),
                   static_cast<int>(std::lround(xs[ix].length)), static_cast<int>(std::lround(ys[iy].length))};
      SDL_FRect dst{origin.x + ax * quad.size.x, origin.y + ay * quad.size.y, xs[ix].size * quad.size.x,
                    ys[iy].size * quad.size.y};
      // SDL takes the pivot relative to the piece, so each piece turns about the centre of the
      // whole quad. For a quad 100 wide centred at 200, a piece starting at 225 gets pivot x -25.
      SDL_FPoint pivot{quad.center.x - dst.x, quad.center.y - dst.y};
      // SDL turns clockwise for positive angles; the minus makes positive rotation
      // counterclockwise on screen.
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, -quad.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
    }
  }
}

void SdlPainter::PaintText(const DrawText& text) {
  // The alignment counts along rows of three: 5 is column 2, row 1, so right and middle.
  int column = static_cast<int>(text.align) % 3;  // left, centre, right
  int row = static_cast<int>(text.align) / 3;     // upper, middle, lower
  SdlTextCache::Run run =
      text_.Get(text.text, static_cast<int>(std::lround(text.size)), static_cast<int>(std::lround(text.box.width)),
                static_cast<SdlTextCache::LineAlign>(column));
  if (!run.texture) return;
  SDL_SetTextureColorMod(run.texture, Byte(text.color.r), Byte(text.color.g), Byte(text.color.b));
  SDL_SetTextureAlphaMod(run.texture, Byte(text.color.a));
  // Column / 2 is the share of spare width left of the run: 0, 60 or 120 for a run of 80 in a box
  // of 200.
  float x = text.box.x + (text.box.width - static_cast<float>(run.width)) * static_cast<float>(column) / 2.0f;
  float y = text.box.y + (text.box.height - static_cast<float>(run.height)) * static_cast<float>(row) / 2.0f;
  // Without a box width, x is an anchor: at 100, a run of 80 starts at 100, 60 or 20.
  if (text.box.width <= 0.0f) x = text.box.x - static_cast<float>(run.width) * static_cast<float>(column) / 2.0f;
  SDL_FRect dst{x, y, static_cast<float>(run.width), static_cast<float>(run.height)};
  SDL_RenderCopyF(renderer_, run.texture, nullptr, &dst);
}

}  // namespace engine
