#pragma once
// Static face of the current engine's clock, as the game reads it. Times are double seconds
// of an exact clock; a component keeps a time it took in a double and asks HasElapsed
// whether a duration has passed since.

namespace engine {

class Time {
 public:
  static float deltaTime();
  static double time();
  static double unscaledTime();
  /// Whether that many seconds of game time have passed since stamp, a time() taken before.
  static bool HasElapsed(double stamp, float seconds);
  /// Whether more than that many seconds have passed: false on the very tick they have.
  static bool HasElapsedMoreThan(double stamp, float seconds);
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
