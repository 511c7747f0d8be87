#pragma once
// Sprite: a region of a texture with its pivot and scale, the unit a renderer shows and an
// animation frame names. Sprites are assets: content names them by resource path,
// "Sheet/Frame", where Sheet is a sprite sheet and Frame one of its named regions.
#include <string>

#include "platform/math/vec2.h"
#include "platform/render/draw_list.h"

namespace engine {

/// Texels at each edge of a frame kept unstretched when it is drawn larger (panels, bars).
struct SpriteBorder {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

struct Sprite {
  std::string name;
  int texture = -1;        ///< TextureBank id
  Rect rect;               ///< texels in the texture
  Vec2 pivot{0.5f, 0.5f};  ///< fraction of rect, from its bottom left
  float pixelsPerUnit = 100.0f;

  /// Size in world units.
  Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
