/*
 * Each call looks up the current engine anew and forwards to its clock. Nothing is cached here, so
 * the two setters change the very clock that the getters read.
 */
#include "platform/time/time.h"

#include "platform/engine/engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Current().clock().deltaTime(); }
double Time::time() { return Engine::Current().clock().time(); }
double Time::unscaledTime() { return Engine::Current().clock().unscaledTime(); }
bool Time::HasElapsed(double stamp, float seconds) { return Engine::Current().clock().HasElapsed(stamp, seconds); }
// Differs from HasElapsed at the boundary: with a stamp of 10.0 and 0.5 seconds, this is still
// false at 10.5, where HasElapsed is already true.
bool Time::HasElapsedMoreThan(double stamp, float seconds) {
  return Engine::Current().clock().HasElapsedMoreThan(stamp, seconds);
}
float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledDeltaTime(); }
float Time::timeScale() { return Engine::Current().clock().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().clock().SetTimeScale(scale); }
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime(); }
int Time::frameCount() { return Engine::Current().clock().frameCount(); }
int Time::targetFrameRate() { return Engine::Current().clock().targetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { Engine::Current().clock().SetTargetFrameRate(fps); }

}  // namespace engine
