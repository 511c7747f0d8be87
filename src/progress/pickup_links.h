#pragma once
// PickupLinks: what a health pack asks of the soldier, whose controller lives in the player
// subsystem. Until that controller is wired in, healing does nothing on the soldier's side;
// tests replace the link to watch the call.
#include <functional>

namespace engine {
class Behaviour;
}

namespace evacgame {

struct PickupLinks {
  /// PlayerController::AddHearth(amount) on the hub's registered player.
  std::function<void(engine::Behaviour& player, int amount)> addHearth = [](engine::Behaviour&, int) {};

  /// The links in use; a test may assign new ones and should restore PickupLinks{} after.
  static PickupLinks& Current();
};

}  // namespace evacgame
