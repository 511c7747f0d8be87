#pragma once
// IListener: the level's game events. The hub raises the first five; the last three are
// part of the contract for listeners but nothing raises them. Each does nothing unless a
// listener overrides it, so a listener names only the events it cares about.

namespace evacgame {

class IListener {
 public:
  virtual ~IListener() = default;

  virtual void IPlay() {}
  virtual void ISuccess() {}
  virtual void IPause() {}
  virtual void IUnPause() {}
  virtual void IGameOver() {}
  virtual void IOnRespawn() {}
  virtual void IOnStopMovingOn() {}
  virtual void IOnStopMovingOff() {}
};

}  // namespace evacgame
