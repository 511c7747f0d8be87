#pragma once
// SpawnObjectOnDie: the loot of an enemy that dies. Now and then a coin from the object
// pool worth a random amount, and an extra item on every death.
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class SpawnObjectOnDie : public engine::Behaviour {
 public:
  float chanceSpawnMoney = 0.2f;                 ///< probability of a coin
  int coinGiveMin = 5;                           ///< smallest coin value
  int coinGiveMax = 10;                          ///< coin values stay below it
  engine::AssetRef<engine::Template> coinObj;    ///< the coin pickup (a CoinItem), pooled
  engine::AssetRef<engine::Template> forceItem;  ///< dropped on every death; optional

  /// Drops the loot where the component stands; the enemy calls it as it dies.
  void Spawn();

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  void DropCoin();
};

}  // namespace evacgame
