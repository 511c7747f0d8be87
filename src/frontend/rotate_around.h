#pragma once
// RotateAround: a decoration that turns about its own depth axis by |speed| degrees every
// frame (a fixed step per frame, not per second, so a paused game still turns it),
// counter-clockwise for CClk and clockwise for Clk. The stop-moving events of the level
// halt and resume it.
#include "core/i_listener.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class RotateAround : public engine::Behaviour, public IListener {
 public:
  enum class Type { Clk = 0, CClk = 1 };

  Type rotateType = Type::Clk;
  float speed = 0.5f;  ///< degrees per frame; the sign is ignored

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

  void IOnStopMovingOn() override;
  void IOnStopMovingOff() override;

 private:
  bool isStop = false;
};

}  // namespace evacgame
