#pragma once
// Axis-aligned bounding box in world units. Closed: boxes that only touch overlap.
#include <algorithm>

#include "platform/math/vec2.h"

namespace engine {

struct Aabb {
  Vec2 min;
  Vec2 max;

  constexpr bool operator==(const Aabb&) const = default;

  constexpr bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  constexpr bool Contains(const Aabb& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && o.max.x <= max.x && o.max.y <= max.y;
  }
  constexpr bool Contains(Vec2 p) const { return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y; }
  /// Half the perimeter: the insertion cost of the broadphase tree.
  constexpr float HalfPerimeter() const { return (max.x - min.x) + (max.y - min.y); }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr Aabb Inflated(float margin) const {
    return {{min.x - margin, min.y - margin}, {max.x + margin, max.y + margin}};
  }

  static constexpr Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
  }
  static constexpr Aabb AroundCircle(Vec2 center, float radius) {
    return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
  }
};

}  // namespace engine
