#include "core/ui_ui.h"

#include <string>

#include "core/game_manager.h"
#include "platform/content/field_visitor.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "weapons/gun_manager.h"

namespace evacgame {

void UI_UI::NextGun() {
  if (GunManager* guns = GunManager::Instance()) guns->NextGun();
}

void UI_UI::Update() {
  if (engine::Text* coins = coinTxt.Get()) coins->SetText(std::to_string(GlobalValue::SavedCoins()));
  const PlayerController* soldier = GameManager::RegisteredSoldier();
  const GunTypeID* gun = soldier ? soldier->gunTypeID.Get() : nullptr;
  if (!gun) return;
  if (engine::Text* bullets = bulletLeft.Get()) bullets->SetText(std::to_string(gun->bullet()));
  engine::Image* icon = gunIcon.Get();
  // Compared by path so that a gun kept in hand costs no asset copy per frame.
  if (icon && icon->sprite.path() != gun->icon.path()) icon->sprite = gun->icon;
}

void UI_UI::Fields(engine::FieldVisitor& v) {
  v("gunIcon", gunIcon);
  v("bulletLeft", bulletLeft);
  v("coinTxt", coinTxt);
}

}  // namespace evacgame
