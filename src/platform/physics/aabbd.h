#pragma once
// Axis-aligned bounding box in world units, in the physics space's double precision (Aabb is
// its float counterpart for the game). Closed: boxes that only touch overlap.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/physics/aabb.h"
#include "platform/physics/vec2d.h"

namespace engine {

struct Aabbd {
  Vec2d min;
  Vec2d max;

  constexpr bool operator==(const Aabbd&) const = default;

  constexpr bool Overlaps(const Aabbd& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  constexpr bool Contains(const Aabbd& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && o.max.x <= max.x && o.max.y <= max.y;
  }
  constexpr bool Contains(Vec2d p) const { return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y; }
  /// Half the perimeter: the insertion cost of the broadphase tree.
  constexpr double HalfPerimeter() const { return (max.x - min.x) + (max.y - min.y); }
  constexpr Vec2d Center() const { return (min + max) * 0.5; }
  constexpr Aabbd Inflated(double margin) const {
    return {{min.x - margin, min.y - margin}, {max.x + margin, max.y + margin}};
  }

  /// The smallest float box that holds this one: each side rounded outwards. Every query
  /// rounds its box, so the step to the neighbouring float is taken on the bits instead of
  /// through a library call.
  Aabb Enclosing() const {
    auto down = [](double v) {
      auto f = static_cast<float>(v);
      return static_cast<double>(f) > v ? Step(f, -1) : f;
    };
    auto up = [](double v) {
      auto f = static_cast<float>(v);
      return static_cast<double>(f) < v ? Step(f, 1) : f;
    };
    return {{down(min.x), down(min.y)}, {up(max.x), up(max.y)}};
  }
  /// The next float above (way 1) or below (way -1) a finite or infinite f that is not
  /// the end it moves to; zero of either sign steps to the smallest subnormal.
  static float Step(float f, int way) {
    if (f == 0.0f)
      return way > 0 ? std::numeric_limits<float>::denorm_min() : -std::numeric_limits<float>::denorm_min();
    // Copied rather than bit_cast: the web build's standard library has no std::bit_cast.
    int32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    bits += (f > 0.0f) == (way > 0) ? 1 : -1;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }

  static constexpr Aabbd Union(const Aabbd& a, const Aabbd& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
  }
  static constexpr Aabbd AroundCircle(Vec2d center, double radius) {
    return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
  }
};

}  // namespace engine
