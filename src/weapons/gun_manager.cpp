/*
 * Keeps the guns the player carries, chosen from the catalogue in listGun, and tracks the one in
 * hand by its position in listGunPicked. The first manager survives scene changes, so the carried
 * list lasts between levels until ResetPlayerCarryGun rebuilds it. Switching guns moves the
 * position first and then hands the gun to the registered soldier.
 */
#include "weapons/gun_manager.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/game_mode.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "player/player_controller.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
engine::Ref<GunManager> instance;

// Compares the gunID, not the address, so two records of one gun match; a null on either side
// never matches, not even another null.
bool SameGun(const GunTypeID* a, const GunTypeID* b) { return a && b && a->gunID == b->gunID; }
}  // namespace

GunManager* GunManager::Instance() { return instance.Get(); }

void GunManager::Awake() {
  // A manager already exists when a scene holding another one loads. The newcomer leaves before
  // touching the shared reference or building a list, so the first keeps its carried guns.
  if (Instance()) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  AddCarriedGuns();
  engine::DontDestroyOnLoad(gameObject());
}

// Does not look for duplicates; a caller that may add the same gun twice has to check first.
void GunManager::AddGun(GunTypeID* gunID, bool /*pickImmediately*/) {
  if (gunID) listGunPicked.emplace_back(gunID);
}

void GunManager::RemoveGun(GunTypeID* gunID) {
  if (!gunID) return;
  auto it = std::find(listGunPicked.begin(), listGunPicked.end(), gunID);
  if (it != listGunPicked.end()) listGunPicked.erase(it);
}

void GunManager::AddBullet(int amount) {
  for (const engine::Ref<GunTypeID>& ref : listGunPicked) {
    if (GunTypeID* gun = ref.Get()) gun->bullet(engine::Mathf::SaturatingAdd(gun->bullet(), amount));
  }
}

void GunManager::ResetGunBullet() {
  for (const engine::Ref<GunTypeID>& ref : listGunPicked) {
    if (GunTypeID* gun = ref.Get()) gun->ResetBullet();
  }
}

void GunManager::ResetPlayerCarryGun() {
  // AddCarriedGuns only appends, so without clearing, the chosen guns would be listed twice.
  listGunPicked.clear();
  AddCarriedGuns();
  currentPos = 0;
}

void GunManager::AddCarriedGuns() {
  // Without the settings object the level scene was opened directly: carry the whole catalogue.
  if (!GameMode::Instance()) {
    for (const engine::Ref<GunTypeID>& gun : listGun) AddGun(gun.Get());
    return;
  }
  // Follows the catalogue's order, so after a reset position 0 is the first picked gun in the
  // catalogue, whatever order they were chosen in.
  for (const engine::Ref<GunTypeID>& ref : listGun) {
    if (GunTypeID* gun = ref.Get(); gun && GlobalValue::isPicked(*gun)) AddGun(gun);
  }
  // The gun choice gives every slot its default; a level reached past it (opened by number,
  // or before anything was chosen) must still not start empty-handed. Nothing is stored, so
  // the gun choice still offers its own default later.
  if (listGunPicked.empty() && !listGun.empty()) AddGun(listGun.front().Get());
}

GunTypeID* GunManager::GunInHand() const {
  // The range check also covers an empty list, where position 0 is already out of range.
  if (currentPos < 0 || currentPos >= static_cast<int>(listGunPicked.size())) return nullptr;
  return listGunPicked[static_cast<size_t>(currentPos)].Get();
}

GunTypeID* GunManager::getGunID() const {
  GunTypeID* gun = GunInHand();
  if (!gun) engine::Log::Error("GunManager: no carried gun at position " + std::to_string(currentPos));
  return gun;
}

void GunManager::NextGun() {
  if (listGunPicked.empty()) {
    engine::Log::Error("GunManager: NextGun with no carried gun");
    return;
  }
  // Wraps at the end: with three guns the position goes 0, 1, 2 and back to 0. With a single gun
  // it stays at 0 and that gun is handed over again.
  currentPos = currentPos + 1 >= static_cast<int>(listGunPicked.size()) ? 0 : currentPos + 1;
  GiveToPlayer(GunInHand());
}

void GunManager::NextGun(GunTypeID* gunID) {
  // Asking for the gun already in hand changes nothing and plays no swap sound.
  if (!gunID || SameGun(GunInHand(), gunID)) return;
  for (size_t i = 0; i < listGunPicked.size(); ++i) {
    if (!SameGun(listGunPicked[i].Get(), gunID)) continue;
    currentPos = static_cast<int>(i);
    GiveToPlayer(listGunPicked[i].Get());
  }
}

void GunManager::SetNewGunDuringGameplay(GunTypeID* gunID) {
  if (!gunID) return;
  GunTypeID* found = nullptr;
  for (const engine::Ref<GunTypeID>& ref : listGun) {
    GunTypeID* gun = ref.Get();
    if (!SameGun(gun, gunID)) continue;
    // What gets carried is the catalogue's own record, not the one passed in. The search is by
    // address, so picking up a gun already carried adds no second entry.
    if (std::find(listGunPicked.begin(), listGunPicked.end(), gun) == listGunPicked.end()) AddGun(gun);
    found = gun;
  }
  if (!found) {
    engine::Log::Warning("GunManager: the picked-up gun '" + gunID->gunID + "' is not in the catalogue");
    return;
  }
  // Has to come after AddGun, because NextGun searches only the carried guns.
  NextGun(found);
  // Every record with that gunID shares one stored stock, so this refills the carried ones too.
  found->ResetBullet();
}

void GunManager::GiveToPlayer(GunTypeID* gun) {
  PlayerController* soldier = GameManager::RegisteredSoldier();
  if (soldier && gun) soldier->SetGun(gun);
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->swapGun);
}

void GunManager::Fields(engine::FieldVisitor& v) {
  v("listGun", listGun);
  v("listGunPicked", listGunPicked);
}

}  // namespace evacgame
