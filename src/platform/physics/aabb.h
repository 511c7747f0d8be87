#pragma once
// Axis-aligned bounding box in world units, in the game's floats: what a collider reports as
// its bounds. The physics space works in Aabbd.
#include <algorithm>

#include "platform/math/vec2.h"

namespace engine {

struct Aabb {
  Vec2 min;
  Vec2 max;

  constexpr bool operator==(const Aabb&) const = default;

  static constexpr Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
  }
};

}  // namespace engine
