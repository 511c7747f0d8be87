#pragma once
// SlabRay: a segment or swept disc as the broadphase walks read it, with 1 / direction
// worked out once per query, so a box test is four multiplications.
#include <algorithm>
#include <cmath>

#include "platform/physics/aabb.h"
#include "platform/physics/vec2d.h"

namespace engine {

struct SlabRay {
  Vec2d origin;
  Vec2d inverse;
  double radius = 0.0;

  /// A zero component gets a huge finite stand-in for its reciprocal. A slab the ray runs
  /// along is then entered at 0 from inside it, and from outside only at huge parameters
  /// that the other slab never reaches, so the ray misses; nothing becomes 0 * inf.
  static SlabRay Make(Vec2d origin, Vec2d direction, double radius) {
    // A component this small moves the ray less than a rounding error of any box it can
    // reach, and its reciprocal could overflow.
    constexpr double kTiny = 1e-200;
    constexpr double kHuge = 1e200;
    auto inverse = [](double d) { return std::fabs(d) < kTiny ? kHuge : 1.0 / d; };
    return {origin, {inverse(direction.x), inverse(direction.y)}, radius};
  }

  /// Entry parameter of the ray into the box grown by the radius, or a negative value when
  /// it misses within [0, maxT]. min and max pick each slab's near and far side, so the test
  /// has no branch on the ray's direction.
  double Enter(float minX, float minY, float maxX, float maxY, double maxT) const {
    double x1 = (double{minX} - radius - origin.x) * inverse.x;
    double x2 = (double{maxX} + radius - origin.x) * inverse.x;
    double y1 = (double{minY} - radius - origin.y) * inverse.y;
    double y2 = (double{maxY} + radius - origin.y) * inverse.y;
    double lo = std::max(std::max(std::min(x1, x2), std::min(y1, y2)), 0.0);
    double hi = std::min(std::min(std::max(x1, x2), std::max(y1, y2)), maxT);
    return lo <= hi ? lo : -1.0;
  }
  double Enter(const Aabb& box, double maxT) const { return Enter(box.min.x, box.min.y, box.max.x, box.max.y, maxT); }
};

}  // namespace engine
