/*
 * Binds pickup classes, and the methods content may call on them, to text names.
 */
#include "progress/pickup_components.h"

#include "platform/content/component_registry.h"
#include "progress/bullet_pack.h"
#include "progress/coin_item.h"
#include "progress/collect_gun_item.h"
#include "progress/hearth_item.h"

namespace evacgame {

void RegisterPickupComponents(engine::ComponentRegistry& registry) {
  // The strings are what content refers to, so they must stay as they are even if a class is
  // renamed.
  registry.Register<CoinItem>("CoinItem").Method("Collect", &CoinItem::Collect).Method("Init", &CoinItem::Init);
  registry.Register<BulletPack>("BulletPack").Method("Collect", &BulletPack::Collect);
  registry.Register<HearthItem>("HearthItem").Method("Collect", &HearthItem::Collect);
  registry.Register<CollectGunItem>("CollectGunItem").Method("Collect", &CollectGunItem::Collect);
}

}  // namespace evacgame
