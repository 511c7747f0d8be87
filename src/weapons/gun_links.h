#pragma once
// GunLinks: what the gun manager asks of the soldier, whose controller lives in the player
// subsystem. Until that controller is wired in, taking a gun in hand does nothing on the
// soldier's side; tests replace the link to watch the call.
#include <functional>

namespace engine {
class Behaviour;
}

namespace evacgame {

class GunTypeID;

struct GunLinks {
  /// PlayerController::SetGun(gun) on the hub's registered player.
  std::function<void(engine::Behaviour& player, GunTypeID& gun)> setGun = [](engine::Behaviour&, GunTypeID&) {};

  /// The links in use; a test may assign new ones and should restore GunLinks{} after.
  static GunLinks& Current();
};

}  // namespace evacgame
