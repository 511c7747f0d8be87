#pragma once
// ViewTransform: how the camera of a frame maps world units to DrawList pixels (origin
// at the top left, y down). Renderers place their quads with it.
#include <cmath>

#include "platform/math/vec2.h"

namespace engine {

struct ViewTransform {
  Vec2 center;                  ///< world point at the middle of the screen
  float pixelsPerUnit = 1.0f;   ///< screen pixels per world unit, along x and y alike
  float screenWidth = 1280.0f;  ///< pixels
  float screenHeight = 720.0f;  ///< pixels

  Vec2 ToDrawList(Vec2 world) const {
    return {screenWidth * 0.5f + (world.x - center.x) * pixelsPerUnit,
            screenHeight * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  /// Whether a circle of radius pixels around a DrawList point touches the screen.
  bool Shows(Vec2 point, float radius) const {
    return point.x + radius >= 0.0f && point.x - radius <= screenWidth && point.y + radius >= 0.0f &&
           point.y - radius <= screenHeight;
  }
};

}  // namespace engine
