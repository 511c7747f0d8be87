#pragma once
// WebPainter: hands a frame's DrawList to the page's canvas painter. Commands travel as one
// block of numbers plus one block of UTF-8 texts; images travel once per id and version.
// The record layout here and in web/shell/painter.js is one contract:
//
//   quad (18 numbers): 0, texture (-1 plain), source x y w h, centre x y, size x y,
//                      rotation, flags (1 flip x, 2 flip y), colour r g b a, offset x y
//   text (12 numbers): 1, box x y w h, size, colour r g b a, align, text index
#include <map>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/texture_bank.h"

namespace evacapp {

class WebPainter {
 public:
  explicit WebPainter(const engine::TextureBank& textures) : textures_(textures) {}

  void Paint(const engine::DrawList& list);

 private:
  void AddQuad(const engine::DrawQuad& quad);
  void AddText(const engine::DrawText& text);
  void Upload(int id);

  const engine::TextureBank& textures_;
  std::map<int, int> uploaded_;  // texture id -> version the page has
  std::vector<float> records_;
  std::string texts_;
  int textCount_ = 0;
};

}  // namespace evacapp
