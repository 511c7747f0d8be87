#pragma once
// GameClock: the engine's one source of time. Game time is scaled and freezes at scale 0;
// unscaled time follows the real clock. Fixed steps run on accumulated game time.

namespace engine {

class GameClock {
 public:
  static constexpr float kMaxFrameDelta = 0.1f;

  /// Advances one frame by the real elapsed seconds (clamped to kMaxFrameDelta).
  void BeginFrame(float realDelta);
  /// Whether another fixed step is due; each true consumes one step of game time.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

  /// Frame time in game seconds (the fixed step while fixed hooks run).
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : fixedDeltaTime_; }
  int frameCount() const { return frameCount_; }
  /// Frames per second the app should aim for; -1 means the platform default.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  float deltaTime_ = 0.0f;
  float time_ = 0.0f;
  float unscaledTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  float fixedTime_ = 0.0f;
  float fixedAccumulator_ = 0.0f;
  bool inFixedStep_ = false;
  int frameCount_ = 0;
  int targetFrameRate_ = -1;
};

}  // namespace engine
