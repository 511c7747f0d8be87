#pragma once
// HubLinks: what the hub asks of the gun manager, which lives in the weapons subsystem.
// The gun manager puts its own call here while it lives; without one the link does
// nothing, as a game without carried guns would. Tests replace it to watch the call.
#include <functional>

namespace evacgame {

struct HubLinks {
  /// GunManager.Instance.ResetPlayerCarryGun(), when the level scene is left.
  std::function<void()> resetPlayerCarryGun = [] {};

  /// The links in use; a test may assign new ones and should restore HubLinks{} after.
  static HubLinks& Current();
};

}  // namespace evacgame
