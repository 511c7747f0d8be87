#pragma once
// Rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y
// (roll, pitch, yaw), so a yaw of 180 turns a sprite to face left without mirroring roll.
#include "platform/math/vec3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(Vec3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vec3 axis);

  /// Euler degrees in [0, 360), pitch kept within [-90, 90] before wrapping.
  Vec3 EulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Vec3 Rotate(Vec3 v) const;

  Quaternion operator*(const Quaternion& o) const;
  Vec3 operator*(Vec3 v) const { return Rotate(v); }
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
