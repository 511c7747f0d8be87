#pragma once
// DrawList: everything one frame shows, in the order to paint it, in screen pixels with
// the origin at the top left and y down. The platform sorts and places; a backend (SDL,
// the browser canvas, a test) only paints, knowing nothing of the game or the camera.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec2.h"

namespace engine {

/// A rectangle: position of its top-left corner and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// A textured (or plain) rectangle. The source texels are stretched over size, centred on
/// center, turned by rotation degrees (counter-clockwise as seen on screen), mirrored as
/// asked, and multiplied by color.
struct DrawQuad {
  int texture = -1;  ///< TextureBank id; -1 paints a plain rectangle of color
  Rect source;       ///< texels of the texture
  Vec2 center;       ///< pixels
  Vec2 size;         ///< pixels
  float rotation = 0.0f;
  bool flipX = false;
  bool flipY = false;
  Color color;
  /// Scrolling offset of the texture inside source, as a fraction of it; the texture
  /// wraps (repeating backgrounds).
  Vec2 uvOffset;

  bool operator==(const DrawQuad&) const = default;
};

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// A run of text laid out inside box (wrapping at its width; a zero width never wraps).
struct DrawText {
  std::string text;    ///< UTF-8; Chinese included
  Rect box;            ///< pixels
  float size = 24.0f;  ///< font pixel height
  Color color;
  TextAlign align = TextAlign::UpperLeft;

  bool operator==(const DrawText&) const = default;
};

using DrawCommand = std::variant<DrawQuad, DrawText>;

struct DrawList {
  int screenWidth = 1280;
  int screenHeight = 720;
  Color clearColor = Color::Black();
  std::vector<DrawCommand> commands;  ///< back to front

  /// Appends a text. Its characters go into a string an earlier frame's text left behind, so
  /// once the list has held as many texts as long, a frame's texts take no memory.
  void AddText(std::string_view text, const Rect& box, float size, Color color, TextAlign align) {
    std::string kept;
    if (!spareTexts.empty()) {
      kept = std::move(spareTexts.back());
      spareTexts.pop_back();
    }
    kept.assign(text);
    commands.emplace_back(DrawText{std::move(kept), box, size, color, align});
  }
  /// Empties the list, keeping its texts' strings for the next frame's.
  void Clear() {
    for (DrawCommand& command : commands) {
      if (auto* text = std::get_if<DrawText>(&command)) spareTexts.push_back(std::move(text->text));
    }
    commands.clear();
  }

  std::vector<std::string> spareTexts;  ///< strings of cleared texts, for AddText to reuse
};

}  // namespace engine
