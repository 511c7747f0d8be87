#include "core/ui_ui.h"

#include <charconv>
#include <string_view>

#include "core/game_manager.h"
#include "platform/content/field_visitor.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

// The counters are written every frame: the digits go straight from the stack to the text,
// which changes nothing while the number stands.
void ShowNumber(engine::Text& text, int value) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace

void UI_UI::NextGun() {
  if (GunManager* guns = GunManager::Instance()) guns->NextGun();
}

void UI_UI::Update() {
  if (engine::Text* coins = coinTxt.Get()) ShowNumber(*coins, GlobalValue::SavedCoins());
  const PlayerController* soldier = GameManager::RegisteredSoldier();
  const GunTypeID* gun = soldier ? soldier->gunTypeID.Get() : nullptr;
  if (!gun) return;
  if (engine::Text* bullets = bulletLeft.Get()) ShowNumber(*bullets, gun->bullet());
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
