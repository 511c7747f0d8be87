#pragma once
// MenuLinks: what the in-level menus ask of the soldier, the gun manager, the helicopter
// and the projectiles, which live in other subsystems. A link whose subsystem is not part
// of the build yet answers as a level without it would (no soldier's gun, no helicopter);
// tests replace links to stand in for the missing pieces.
#include <functional>
#include <optional>

#include "platform/content/asset_ref.h"
#include "platform/render/sprite.h"

namespace evacgame {

struct MenuLinks {
  /// What the play display shows of the gun in the soldier's hand.
  struct GunInHand {
    int bullet = 0;                                          ///< the gun record's bullets left
    const engine::AssetRef<engine::Sprite>* icon = nullptr;  ///< the gun record's icon
  };

  /// The gun in hand of GameManager.Player (its gunTypeID); none without a soldier.
  std::function<std::optional<GunInHand>()> playerGun = GunOfTheSoldier;
  /// GunManager.Instance.NextGun().
  std::function<void()> nextGun = NextGunOfTheManager;
  /// The world x of HellicopterFinishPoint.Instance; none when the level has no helicopter.
  std::function<std::optional<float>()> helicopterX = [] { return std::nullopt; };
  /// Whether any ArrowProjectile exists in the scene.
  std::function<bool()> arrowProjectileExists = AnyArrowProjectile;

  static std::optional<GunInHand> GunOfTheSoldier();
  static void NextGunOfTheManager();
  static bool AnyArrowProjectile();

  /// The links in use; a test may assign new ones and should restore MenuLinks{} after.
  static MenuLinks& Current();
};

}  // namespace evacgame
