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
/// v truncated toward zero, held at the int range; NaN reads as 0. Damage and durations come
/// from content and weapon rolls, where a cast of a huge value would be undefined.
constexpr int TruncateToInt(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// +1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
/// Eases current toward target like a critically damped spring that settles in about
/// smoothTime seconds; velocity is the caller's state, kept between calls. The step never
/// passes the target. A step of no time changes nothing.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // A close fit of exp(-omega * dt) that stays stable for long frames.
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float offset = current - target;
  const float drift = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * drift) * decay;
  float next = target + (offset + drift) * decay;
  if ((target > current) == (next > target) && next != target) {
    next = target;
    velocity = 0.0f;
  }
  return next;
}
/// Angle in (-180, 180] equivalent to the given one.
inline float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

}  // namespace engine::Mathf
