/*
 * Draws one gun's card and turns a press into the stored choice. Awake looks up the button and
 * sets the icon; Update then rereads lock and choice each frame, so an unlock or a pick made on
 * another card shows here without any message between them. A card with no gun logs an error in
 * Awake, and its Update and SetGun do nothing.
 */
#include "progress/choose_item_ui.h"

#include "frontend/main_menu_home_scene.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"
#include "progress/weapon_chooser.h"
#include "weapons/gun_manager.h"

namespace evacgame {

void ChooseItemUI::Awake() {
  ownerButton = gameObject()->GetComponent<engine::Button>();
  GunTypeID* gun = gunID.Get();
  if (!gun) {
    engine::Log::Error("ChooseItemUI '" + gameObject()->name() + "': no gun set");
    return;
  }
  if (engine::Image* shown = icon.Get()) shown->sprite = gun->icon;
}

void ChooseItemUI::Update() {
  GunTypeID* gun = gunID.Get();
  if (!gun) return;
  const bool unlocked = gun->isUnlocked();
  if (engine::Button* button = ownerButton.Get()) button->interactable = unlocked;
  engine::SetActiveIfSet(unlockBtn, !unlocked);
  engine::Image* mark = pick.Get();
  if (!mark) return;
  mark->gameObject()->SetActive(unlocked);
  mark->color = GlobalValue::isPicked(*gun) ? engine::Color::White() : engine::Color::Black();
}

void ChooseItemUI::SetGun() {
  GunTypeID* gun = gunID.Get();
  if (!gun) return;
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->chooseGun);
  // Stored before the reset below, so the carried guns are reset with the new choice already in
  // place.
  GlobalValue::pickGun(*gun);
  if (GunManager* manager = GunManager::Instance()) manager->ResetPlayerCarryGun();
  if (WeaponChooser* chooser = WeaponChooser::Instance()) chooser->SetGun(gun);
}

void ChooseItemUI::OpenShop() {
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance()) home->OpenShop(true);
}

void ChooseItemUI::Fields(engine::FieldVisitor& v) {
  v("icon", icon);
  v("gunID", gunID);
  v("unlockBtn", unlockBtn);
  v("pick", pick);
}

}  // namespace evacgame
