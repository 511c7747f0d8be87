/*
 * Gives the pack's amount to the gun manager, plays the sound and destroys the object. Without a
 * manager the error is logged and the pack is still used up.
 */
#include "progress/bullet_pack.h"

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "weapons/gun_manager.h"

namespace evacgame {

void BulletPack::Collect() {
  if (!LiesInLevel(*gameObject())) return;
  if (GunManager* guns = GunManager::Instance()) {
    guns->AddBullet(amount);
  } else {
    engine::Log::Error("BulletPack.Collect: no gun manager to take the ammunition");
  }
  SoundManager::PlaySfx(sound);
  engine::Destroy(gameObject());
}

void BulletPack::Fields(engine::FieldVisitor& v) {
  v("amount", amount);
  v("sound", sound);
}

}  // namespace evacgame
