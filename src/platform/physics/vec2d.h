#pragma once
// 2D vector in double precision: what the physics space keeps its shapes and does its query
// arithmetic in. The game's Vec2 stays float; the physics world converts at its edges, and
// a float converts to a double exactly.
#include <cmath>

#include "platform/math/vec2.h"

namespace engine {

struct Vec2d {
  double x = 0.0;
  double y = 0.0;

  constexpr Vec2d() = default;
  constexpr Vec2d(double xValue, double yValue) : x(xValue), y(yValue) {}
  constexpr explicit Vec2d(Vec2 v) : x(v.x), y(v.y) {}

  /// Rounded to the nearest floats.
  constexpr Vec2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  constexpr Vec2d operator+(Vec2d o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2d operator-(Vec2d o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2d operator-() const { return {-x, -y}; }
  constexpr Vec2d operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2d operator/(double s) const { return {x / s, y / s}; }
  constexpr Vec2d& operator+=(Vec2d o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2d& operator-=(Vec2d o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2d&) const = default;

  double Length() const { return std::sqrt(x * x + y * y); }
  constexpr double SqrLength() const { return x * x + y * y; }
  /// Unit vector in the same direction; the zero vector stays zero.
  Vec2d Normalized() const {
    double len = Length();
    return len > 0.0 ? Vec2d{x / len, y / len} : Vec2d{};
  }

  static constexpr Vec2d One() { return {1.0, 1.0}; }
  static constexpr Vec2d Up() { return {0.0, 1.0}; }
};

constexpr Vec2d operator*(double s, Vec2d v) { return {v.x * s, v.y * s}; }
constexpr double Dot(Vec2d a, Vec2d b) { return a.x * b.x + a.y * b.y; }
/// z of the 3D cross product: positive when b is counter-clockwise of a.
constexpr double Cross(Vec2d a, Vec2d b) { return a.x * b.y - a.y * b.x; }
inline bool IsFinite(Vec2d v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine
