#pragma once
// HubLinks: what the hub asks of the SDK facade (interstitial adverts) and of the gun
// manager (the carried guns). Those live in their own subsystems; until they are part of
// the build the links answer as a game without them would (no advert is ready, nothing to
// reset), and tests replace them to watch the calls.
#include <functional>
#include <string>

namespace evacgame {

struct HubLinks {
  /// TarnSdk.Instance.HasInters(): whether an interstitial advert is ready.
  std::function<bool()> hasInters = [] { return false; };
  /// TarnSdk.Instance.ShowInters(placement).
  std::function<void(const std::string& placement)> showInters = [](const std::string&) {};
  /// GunManager.Instance.ResetPlayerCarryGun(), when the level scene is left.
  std::function<void()> resetPlayerCarryGun = [] {};

  /// The links in use; a test may assign new ones and should restore HubLinks{} after.
  static HubLinks& Current();
};

}  // namespace evacgame
