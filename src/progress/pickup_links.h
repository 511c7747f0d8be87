#pragma once
// PickupLinks: what a health pack asks of the soldier, whose controller lives in the player
// subsystem; tests replace the link to watch the call.
#include <functional>

namespace engine {
class Behaviour;
}

namespace evacgame {

struct PickupLinks {
  /// PlayerController::AddHearth(amount) on the hub's registered player.
  std::function<void(engine::Behaviour& player, int amount)> addHearth = HealSoldier;

  static void HealSoldier(engine::Behaviour& player, int amount);

  /// The links in use; a test may assign new ones and should restore PickupLinks{} after.
  static PickupLinks& Current();
};

}  // namespace evacgame
