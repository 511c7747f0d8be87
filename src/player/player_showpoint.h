#pragma once
// PlayerShowpoint: a point of the level where the soldier appears. One frame after the point
// starts, the registered player is moved onto it, so the soldier may start anywhere.
#include "platform/object/behaviour.h"

namespace evacgame {

class PlayerShowpoint : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Routine PlacePlayer();
};

}  // namespace evacgame
