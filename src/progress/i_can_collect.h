#pragma once
// ICanCollect: what the soldier calls on a pickup whose trigger area it touches. The pickup
// applies its effect, plays its sound and leaves the level.
#include "platform/object/game_object.h"

namespace evacgame {

class ICanCollect {
 public:
  virtual ~ICanCollect() = default;

  virtual void Collect() = 0;
};

/// Whether the pickup on that object still lies in the level. One touch can reach a pickup
/// more than once in a step (a soldier with two colliders on it); once collected it is
/// switched off or on its way out, and gives nothing more.
inline bool LiesInLevel(const engine::GameObject& pickup) {
  return pickup.activeInHierarchy() && !pickup.IsDestroying();
}

}  // namespace evacgame
