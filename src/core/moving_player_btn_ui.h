#pragma once
// MovingPlayerBtnUI: a mark some layouts put on the movement control; it does nothing.
#include "platform/object/behaviour.h"

namespace evacgame {

class MovingPlayerBtnUI : public engine::Behaviour {
 public:
  bool UsesFrameHooks() const override { return false; }
};

}  // namespace evacgame
