#pragma once
// GunLinks: what the gun manager asks of the soldier, whose controller lives in the player
// subsystem; tests replace the link to watch the call.
#include <functional>

namespace engine {
class Behaviour;
}

namespace evacgame {

class GunTypeID;

struct GunLinks {
  /// PlayerController::SetGun(gun) on the hub's registered player.
  std::function<void(engine::Behaviour& player, GunTypeID& gun)> setGun = ArmSoldier;

  static void ArmSoldier(engine::Behaviour& player, GunTypeID& gun);

  /// The links in use; a test may assign new ones and should restore GunLinks{} after.
  static GunLinks& Current();
};

}  // namespace evacgame
