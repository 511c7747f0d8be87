/*
 * Flattens a draw list into one run of floats and one joined text, then hands both to the page in
 * a single call. While quads are being added, textures the page lacks are sent ahead, so they
 * arrive before the frame that uses them. The buffers are members refilled for each frame, while
 * uploaded_ lasts from frame to frame.
 */
#include "app/web/browser/web_painter.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <initializer_list>

namespace evacapp {
namespace {

EM_JS(void, evac_paint_texture, (int id, int width, int height, const unsigned char* pixels),
      { Module.evacShell.texture(id, width, height, HEAPU8.subarray(pixels, pixels + width * height * 4)); });

EM_JS(void, evac_paint_frame,
      (int width, int height, const float* clear, const float* records, int count, const char* texts, int textBytes), {
        Module.evacShell.paint(width, height, HEAPF32.subarray(clear >> 2, (clear >> 2) + 3),
                               HEAPF32.subarray(records >> 2, (records >> 2) + count), UTF8ToString(texts, textBytes));
      });

constexpr char kTextSeparator = '\x1e';

}  // namespace

void WebPainter::Paint(const engine::DrawList& list) {
  records_.clear();
  texts_.clear();
  textCount_ = 0;
  for (const engine::DrawCommand& command : list.commands) {
    if (const auto* quad = std::get_if<engine::DrawQuad>(&command))
      AddQuad(*quad);
    else
      AddText(std::get<engine::DrawText>(command));
  }
  const float clear[3] = {list.clearColor.r, list.clearColor.g, list.clearColor.b};
  // The count is of floats, not records: one quad and one text make 30.
  evac_paint_frame(list.screenWidth, list.screenHeight, clear, records_.data(), static_cast<int>(records_.size()),
                   texts_.data(), static_cast<int>(texts_.size()));
}

void WebPainter::Upload(int id) {
  const engine::Texture* texture = textures_.Get(id);
  if (!texture) return;
  // A new id is entered with the current version, so added is what tells a first upload from an
  // unchanged texture.
  auto [it, added] = uploaded_.try_emplace(id, texture->version);
  if (!added && it->second == texture->version) return;
  it->second = texture->version;
  evac_paint_texture(id, texture->width, texture->height, texture->pixels.data());
}

void WebPainter::AddQuad(const engine::DrawQuad& quad) {
  int texture = quad.texture;
  if (texture >= 0) {
    Upload(texture);
    // An id the bank does not know is drawn as a plain quad.
    if (!textures_.Get(texture)) texture = -1;
  }
  // Flipped both ways gives 3.
  const float flags = (quad.flipX ? 1.0f : 0.0f) + (quad.flipY ? 2.0f : 0.0f);
  for (float value : {0.0f, static_cast<float>(texture), quad.source.x, quad.source.y, quad.source.width,
                      quad.source.height, quad.center.x, quad.center.y, quad.size.x, quad.size.y, quad.rotation, flags,
                      quad.color.r, quad.color.g, quad.color.b, quad.color.a, quad.uvOffset.x, quad.uvOffset.y}) {
    records_.push_back(value);
  }
}

void WebPainter::AddText(const engine::DrawText& text) {
  // Tested by count, not by texts_ being empty: after an empty first text the separator is still
  // needed to keep the second at index 1.
  if (textCount_ > 0) texts_ += kTextSeparator;
  texts_ += text.text;
  for (float value :
       {1.0f, text.box.x, text.box.y, text.box.width, text.box.height, text.size, text.color.r, text.color.g,
        text.color.b, text.color.a, static_cast<float>(text.align), static_cast<float>(textCount_)}) {
    records_.push_back(value);
  }
  ++textCount_;
}

}  // namespace evacapp
