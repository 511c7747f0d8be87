#pragma once
// GameClock: the engine's one source of time. Game time is scaled and freezes at scale 0;
// unscaled time follows the real clock. Fixed steps run on accumulated game time. Every
// time is counted in whole ticks (see ClockTicks), so equal frames stay equal however long
// the game runs; the game reads times as double seconds and frame lengths as floats.
#include "platform/time/clock_ticks.h"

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
  float deltaTime() const { return FloatSeconds(inFixedStep_ ? fixedStep_ : delta_); }
  /// Game time in ticks and in seconds (the fixed steps' own time while fixed hooks run).
  Ticks gameTicks() const { return inFixedStep_ ? fixedTime_ : time_; }
  double time() const { return ClockTicks::ToSeconds(gameTicks()); }
  Ticks unscaledTicks() const { return unscaledTime_; }
  double unscaledTime() const { return ClockTicks::ToSeconds(unscaledTime_); }
  float unscaledDeltaTime() const { return FloatSeconds(unscaledDelta_); }
  /// Whether that many seconds of game time have passed since stamp, a time() of this
  /// clock. Game code compares its stamps through this rather than by adding floats to
  /// time(): the duration is read as written (see ClockTicks::FromDuration), so a rate of
  /// 0.1 is met by exactly six 1/60 s frames, at the start of play as after hours of it.
  bool HasElapsed(double stamp, float seconds) const {
    return gameTicks() - ClockTicks::FromStamp(stamp) >= ClockTicks::FromDuration(seconds);
  }
  bool HasElapsedMoreThan(double stamp, float seconds) const {
    return gameTicks() - ClockTicks::FromStamp(stamp) > ClockTicks::FromDuration(seconds);
  }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float fixedDeltaTime() const { return FloatSeconds(fixedStep_); }
  void SetFixedDeltaTime(float step);
  int frameCount() const { return frameCount_; }
  /// Frames per second the app should aim for; -1 means the platform default.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  static float FloatSeconds(Ticks ticks) { return static_cast<float>(ClockTicks::ToSeconds(ticks)); }

  Ticks delta_ = 0;
  Ticks time_ = 0;
  Ticks unscaledTime_ = 0;
  Ticks unscaledDelta_ = 0;
  float timeScale_ = 1.0f;
  Ticks fixedStep_ = ClockTicks::FromDuration(0.02f);
  Ticks fixedTime_ = 0;
  Ticks fixedAccumulator_ = 0;
  bool inFixedStep_ = false;
  int frameCount_ = 0;
  int targetFrameRate_ = -1;
};

}  // namespace engine
