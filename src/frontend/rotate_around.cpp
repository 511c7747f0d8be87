/*
 * Each Update adds one signed step to the local z angle unless isStop is set, and the two listener
 * callbacks only flip that flag, so turning resumes from the angle where it halted.
 */
#include "frontend/rotate_around.h"

#include <cmath>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/transform.h"

namespace evacgame {

namespace {
constexpr float kFullTurn = 360.0f;
}  // namespace

void RotateAround::Update() {
  if (isStop) return;
  // A speed of -0.5 gives +0.5 for CClk and -0.5 for Clk.
  const float step = rotateType == Type::CClk ? std::fabs(speed) : -std::fabs(speed);
  engine::Vec3 euler = transform()->localEulerAngles();
  // Kept within one turn so that hours of turning lose no precision.
  euler.z = std::fmod(euler.z + step, kFullTurn);
  transform()->SetLocalEulerAngles(euler);
}

void RotateAround::IOnStopMovingOn() {
  engine::Log::Info("IOnStopMovingOn");
  isStop = true;
}

void RotateAround::IOnStopMovingOff() { isStop = false; }

void RotateAround::Fields(engine::FieldVisitor& v) {
  v("rotateType", rotateType);
  v("speed", speed);
}

}  // namespace evacgame
