/*
 * Registers the zone, boost and street hazard components under text names, along with the methods
 * that can be called by name. The strings are separate from the C++ identifiers, so renaming a
 * class or method here does not rename what content refers to.
 */
#include "weapons/zone_components.h"

#include "platform/content/component_registry.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_button.h"
#include "weapons/affect_zone_manager.h"
#include "weapons/boost_item_pickup.h"
#include "weapons/boost_item_ui.h"
#include "weapons/oil_slick.h"
#include "weapons/saw_blade.h"
#include "weapons/steam_vent.h"

namespace evacgame {

void RegisterZoneComponents(engine::ComponentRegistry& registry) {
  registry.Register<AffectZone>("AffectZone").Method("StopZone", &AffectZone::StopZone);
  registry.Register<AffectZoneButton>("AffectZoneButton")
      .Method("OnClick", &AffectZoneButton::OnClick)
      .Method("StartCountingDown", &AffectZoneButton::StartCountingDown);
  registry.Register<AffectZoneManager>("AffectZoneManager").Method("FinishAffect", &AffectZoneManager::FinishAffect);
  // The registered method names repeat the C++ spelling letter for letter; correcting one string
  // alone would break whatever refers to it.
  registry.Register<BoostItemUI>("BoostItemUI")
      .Method("ActiveDoubleArror", &BoostItemUI::ActiveDoubleArror)
      .Method("ActivePoisonArrow", &BoostItemUI::ActivePoisonArrow)
      .Method("ActiveFrezzeArrow", &BoostItemUI::ActiveFrezzeArrow)
      .Method("BoostItem", &BoostItemUI::BoostItem);
  registry.Register<BoostItemPickup>("BoostItemPickup").Method("Collect", &BoostItemPickup::Collect);
  registry.Register<SawBlade>("SawBlade");
  // SteamVent looks up a SawBlade on its own object, so content that builds a scalding vent needs
  // both types registered.
  registry.Register<SteamVent>("SteamVent");
  registry.Register<OilSlick>("OilSlick");
}

}  // namespace evacgame
