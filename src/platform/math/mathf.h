#pragma once
// Scalar helpers shared by the engine and the game.
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

constexpr float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
constexpr int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
/// a + b and a - b held at the int range instead of wrapping round: amounts from content
/// (coins, ammunition, damage) may be anything.
constexpr int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingSubtract(int a, int b) {
  const long long difference = static_cast<long long>(a) - b;
  return static_cast<int>(
      std::clamp<long long>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// +1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
/// Angle in (-180, 180] equivalent to the given one.
inline float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

}  // namespace engine::Mathf
