/*
 * Provides component-wise arithmetic on three floats and moves between 2D and 3D. A Vec2 converts
 * implicitly with z at 0, and xy() drops z again, so a round trip through Vec2 loses the depth.
 */
#pragma once
// 3D vector: positions keep a z for depth sorting, rotations are Euler degrees.
#include <cmath>

#include "platform/math/vec2.h"

namespace engine {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point at z 0

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Dividing by zero gives infinities or NaN, which IsFinite reports.
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  // Compares exactly, with no tolerance, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
// Depth counts here: (0, 0, 0) and (3, 4, 12) are 13 apart, while their xy() parts are 5 apart.
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// With t outside [0, 1] the result runs past the ends: t = 2 gives b + (b - a).
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace engine
