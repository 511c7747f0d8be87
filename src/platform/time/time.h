#pragma once
// Static face of the current engine's clock, as the game reads it.

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float time();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
