/*
 * Builds, combines and applies rotations, and turns them back into Euler degrees. Euler multiplies
 * three AngleAxis turns, and EulerAngles reads the angles back from the matrix of that same
 * product, so the order must change in both or neither. Rotate and EulerAngles rely on unit
 * length, which AngleAxis provides.
 */
#include "platform/math/quaternion.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {
namespace {

// Brings -90 to 270 and snaps 89.9995 to 90. The test near 360 comes before the rounding, which
// would otherwise return 360 itself.
float Wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // Rounding can leave values like 359.99997 for a true 0; snap them so facing checks hold.
  if (std::fabs(a - 360.0f) < 1e-3f || std::fabs(a) < 1e-3f) return 0.0f;
  float nearest = std::round(a);
  return std::fabs(a - nearest) < 1e-3f ? nearest : a;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len < 1e-12f) return Identity();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  // Dividing by the length lets the axis have any size: 180 degrees about (0, 2, 0) gives y = 2 *
  // 0.5 = 1.
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vec3 d) {
  // The rightmost factor acts on a vector first.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vec3 q{x, y, z};
  Vec3 t{2 * (q.y * v.z - q.z * v.y), 2 * (q.z * v.x - q.x * v.z), 2 * (q.x * v.y - q.y * v.x)};
  Vec3 qt{q.y * t.z - q.z * t.y, q.z * t.x - q.x * t.z, q.x * t.y - q.y * t.x};
  return v + t * w + qt;
}

Vec3 Quaternion::EulerAngles() const {
  // Rotation matrix entries for R = Ry * Rx * Rz.
  float m12 = 2 * (y * z - w * x);
  float m02 = 2 * (x * z + w * y);
  float m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  float sinPitch = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // Close to a pitch of 90 or -90, yaw and roll turn about the same axis and cannot be told
    // apart, so roll stays 0 and yaw takes the whole turn.
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    yaw = std::atan2(-m20, m00);
  }
  return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

}  // namespace engine
