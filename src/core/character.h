#pragma once
// Character: an empty base for characters of the level. It hears the game events and
// offers hooks for being hit, dying, freezing and poisoning, all of which do nothing.
#include "core/i_listener.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class Character : public engine::Behaviour, public IListener {
 public:
  virtual void Hit() {}
  virtual void Dead() {}
  virtual void GetFrezze() {}
  virtual void GetPosion() {}

  void IPlay() override {}
  void ISuccess() override {}
  void IPause() override {}
  void IUnPause() override {}
  void IGameOver() override {}
  void IOnRespawn() override {}
  void IOnStopMovingOn() override {}
  void IOnStopMovingOff() override {}
};

}  // namespace evacgame
