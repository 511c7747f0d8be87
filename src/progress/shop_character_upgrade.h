#pragma once
// ShopCharacterUpgrade: one gun's card in the shop's upgrade panel. It shows the gun's
// damage, the damage and price of its next step (or "MAX"), a dot per upgrade step lit up
// to the current one, and a lock with the unlock price while the gun is locked. Its
// buttons unlock the gun and buy the next step; too few coins only shows a tip.
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/gun_type_id.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class ShopCharacterUpgrade : public engine::Behaviour {
 public:
  engine::Ref<GunTypeID> gunID;
  engine::Ref<engine::Text> currentRangeDamage;
  engine::Ref<engine::Text> upgradeRangeDamageStep;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::GameObject> lockedObj;
  engine::Ref<engine::Text> unlockPriceTxt;
  engine::Ref<engine::GameObject> dot;  ///< the first step dot and the model of the others
  engine::Ref<engine::GameObject> dotHoder;
  engine::AssetRef<engine::Sprite> dotImageOn;
  engine::AssetRef<engine::Sprite> dotImageOff;
  /// Interface units from one dot to the next; each copy sits that far right of the last.
  float dotSpacing = 24.0f;
  engine::Ref<GunTypeID> NeedGun;  ///< optional: must be unlocked before this gun can be

  void Upgrade();
  void UnlockPrice();

  const std::vector<engine::Ref<engine::Image>>& Dots() const { return upgradeDots; }
  bool IsMax() const { return isMax; }

  void Awake() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void MakeDots(const GunTypeID& gun);
  void Refresh();
  void ShowNextStep(const GunTypeID& gun) const;
  /// The gun, or nullptr after one error line naming the card.
  GunTypeID* Gun() const;

  std::vector<engine::Ref<engine::Image>> upgradeDots;
  bool isMax = false;
};

}  // namespace evacgame
