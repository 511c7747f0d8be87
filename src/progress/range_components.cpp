/*
 * Makes the firing range's classes and the shop's try and return parts available to content by
 * name.
 */
#include "progress/range_components.h"

#include "platform/content/component_registry.h"
#include "platform/object/game_object.h"
#include "progress/firing_range.h"
#include "progress/range_target.h"
#include "progress/shop_range_return.h"
#include "progress/try_gun_button.h"

namespace evacgame {

void RegisterRangeComponents(engine::ComponentRegistry& registry) {
  registry.Register<FiringRange>("FiringRange").Method("Back", &FiringRange::Back);
  // Registered without methods: hits reach a target through ICanTakeDamage, not through a named
  // call.
  registry.Register<RangeTarget>("RangeTarget");
  registry.Register<TryGunButton>("TryGunButton")
      .Method("Try", &TryGunButton::Try)
      .Method("Highlight", &TryGunButton::Highlight);
  registry.Register<ShopRangeReturn>("ShopRangeReturn");
}

}  // namespace evacgame
