#pragma once
// IListener: the level's game events. The hub raises the first five; the last three are
// part of the contract for listeners but nothing raises them.

namespace evacgame {

class IListener {
 public:
  virtual ~IListener() = default;

  virtual void IPlay() = 0;
  virtual void ISuccess() = 0;
  virtual void IPause() = 0;
  virtual void IUnPause() = 0;
  virtual void IGameOver() = 0;
  virtual void IOnRespawn() = 0;
  virtual void IOnStopMovingOn() = 0;
  virtual void IOnStopMovingOff() = 0;
};

}  // namespace evacgame
