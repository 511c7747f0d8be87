#include "core/ui_ui.h"

#include <string>

#include "core/menu_links.h"
#include "platform/content/field_visitor.h"
#include "progress/global_value.h"

namespace evacgame {

void UI_UI::NextGun() { MenuLinks::Current().nextGun(); }

void UI_UI::Update() {
  if (engine::Text* coins = coinTxt.Get()) coins->SetText(std::to_string(GlobalValue::SavedCoins()));
  std::optional<MenuLinks::GunInHand> gun = MenuLinks::Current().playerGun();
  if (!gun) return;
  if (engine::Text* bullets = bulletLeft.Get()) bullets->SetText(std::to_string(gun->bullet));
  engine::Image* icon = gunIcon.Get();
  // Compared by path so that a gun kept in hand costs no asset copy per frame.
  if (icon && gun->icon && icon->sprite.path() != gun->icon->path()) icon->sprite = *gun->icon;
}

void UI_UI::Fields(engine::FieldVisitor& v) {
  v("gunIcon", gunIcon);
  v("bulletLeft", bulletLeft);
  v("coinTxt", coinTxt);
}

}  // namespace evacgame
