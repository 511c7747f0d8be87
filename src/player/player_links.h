#pragma once
// PlayerLinks: what the soldier asks of pickups and grenades, which live in other
// subsystems. Until grenades are part of the build a thrown one keeps the direction its
// template gives; tests replace the links to watch the calls.
#include <functional>

namespace engine {
class GameObject;
}

namespace evacgame {

struct PlayerLinks {
  /// Collect() of the touched object's ICanCollect component, when it has one.
  std::function<void(engine::GameObject& touched)> collect = CollectPickup;
  /// Grenade.SetDirection(isFacingRight) on the grenade about to be thrown.
  std::function<void(engine::GameObject& grenade, bool isFacingRight)> setGrenadeDirection = [](engine::GameObject&,
                                                                                                bool) {};

  static void CollectPickup(engine::GameObject& touched);

  /// The links in use; a test may assign new ones and should restore PlayerLinks{} after.
  static PlayerLinks& Current();
};

}  // namespace evacgame
