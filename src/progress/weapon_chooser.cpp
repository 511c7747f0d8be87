/*
 * Shows the chosen gun in each of two slots and picks a default where there is no choice. Update
 * runs ShowPicked for a slot until its flag is set; a default goes through Choose into
 * GlobalValue, so the next Update can find it as an ordinary pick. SetGun changes only a picture
 * and stores no choice.
 */
#include "progress/weapon_chooser.h"

#include "frontend/main_menu_home_scene.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "progress/global_value.h"
#include "weapons/gun_manager.h"

namespace evacgame {

namespace {
// Overwritten by each Awake, so the latest chooser to wake is the one Instance() gives.
engine::Ref<WeaponChooser> instance;

void Show(const engine::Ref<engine::Image>& slot, const GunTypeID& gun) {
  if (engine::Image* picture = slot.Get()) picture->sprite = gun.icon;
}

void Choose(const GunTypeID& gun) {
  // Stored before the manager is told to reset, so the reset can already find the new pick.
  GlobalValue::pickGun(gun);
  if (GunManager* manager = GunManager::Instance()) manager->ResetPlayerCarryGun();
}
}  // namespace

WeaponChooser* WeaponChooser::Instance() { return instance.Get(); }

void WeaponChooser::Awake() { instance = this; }

void WeaponChooser::Update() {
  if (!hasGunA) {
    hasGunA = ShowPicked(listGunA, gunTypeA);
    if (!hasGunA) ChooseDefaultA();
  }
  if (!hasGunB) {
    hasGunB = ShowPicked(listGunB, gunTypeB);
    // The flag stays false when no gun in the list is picked or unlocked, so the search repeats
    // each frame and a gun unlocked meanwhile is taken up.
    if (!hasGunB) ChooseDefaultB();
  }
}

bool WeaponChooser::ShowPicked(const std::vector<engine::Ref<GunTypeID>>& list,
                               const engine::Ref<engine::Image>& slot) {
  bool found = false;
  for (const engine::Ref<GunTypeID>& ref : list) {
    const GunTypeID* gun = ref.Get();
    if (!gun || !GlobalValue::isPicked(*gun)) continue;
    found = true;
    Show(slot, *gun);
  }
  return found;
}

// The first gun even when locked: a level must never start with nothing in hand. An empty
// list is reported once, not every frame.
void WeaponChooser::ChooseDefaultA() {
  // Only the front entry counts: if it is unset, the slot is treated as empty even when later
  // entries hold guns.
  const GunTypeID* first = listGunA.empty() ? nullptr : listGunA.front().Get();
  if (!first) {
    engine::Log::Error("WeaponChooser: slot A offers no gun");
    hasGunA = true;
    return;
  }
  Show(gunTypeA, *first);
  Choose(*first);
}

// Every unlocked gun in turn, so the last of them stays chosen.
void WeaponChooser::ChooseDefaultB() const {
  for (const engine::Ref<GunTypeID>& ref : listGunB) {
    const GunTypeID* gun = ref.Get();
    if (!gun || !gun->isUnlocked()) continue;
    Show(gunTypeB, *gun);
    Choose(*gun);
  }
}

void WeaponChooser::SetGun(GunTypeID* gunID) {
  if (!gunID) return;
  // Anything other than typeA goes to slot B's picture.
  Show(gunID->gunType == GUNTYPE::typeA ? gunTypeA : gunTypeB, *gunID);
}

void WeaponChooser::PlayGame() {
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance()) home->LoadScene();
}

void WeaponChooser::Fields(engine::FieldVisitor& v) {
  v("gunTypeA", gunTypeA);
  v("gunTypeB", gunTypeB);
  v("listGunA", listGunA);
  v("listGunB", listGunB);
}

}  // namespace evacgame
