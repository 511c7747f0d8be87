#pragma once
// HelicopterBody: the drawn part of the helicopter, on a child of the one waiting in the
// level. Its flight clips carry it with events, frame by frame: up into the sky while it
// is kept away, down onto the street as it lands, up and ahead as it leaves. The helicopter
// itself (its trigger area, its sign) stays where the level placed it.
#include "platform/object/behaviour.h"

namespace evacgame {

class HelicopterBody : public engine::Behaviour {
 public:
  /// World units above the helicopter's place on the street.
  void SetHeight(float height);
  /// World units ahead of its place, along its facing.
  void SetAhead(float ahead);

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& /*v*/) override {}
};

}  // namespace evacgame
