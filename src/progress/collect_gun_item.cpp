/*
 * Hands the named gun to the gun manager and destroys the pickup, provided it passes the level
 * check. Destruction comes last because the gun record being passed may sit on the pickup itself.
 */
#include "progress/collect_gun_item.h"

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "weapons/gun_manager.h"

namespace evacgame {

void CollectGunItem::Collect() {
  if (!LiesInLevel(*gameObject())) return;
  SoundManager::PlaySfx(soundCollect);
  if (GunManager* guns = GunManager::Instance()) {
    guns->SetNewGunDuringGameplay(gunTypeID.Get());
  } else {
    engine::Log::Error("CollectGunItem.Collect: no gun manager to take the gun");
  }
  engine::Destroy(gameObject());
}

void CollectGunItem::Fields(engine::FieldVisitor& v) {
  v("gunTypeID", gunTypeID);
  v("soundCollect", soundCollect);
}

}  // namespace evacgame
