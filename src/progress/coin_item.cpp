/*
 * Pays the coin's value into the saved total, announces it and switches the object off. A coin
 * that fails the level check is left untouched, and a missing text manager costs only the label,
 * as the coins are saved by then.
 */
#include "progress/coin_item.h"

#include <string>

#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "progress/global_value.h"

namespace evacgame {

void CoinItem::Init(int _rewarded) { rewarded = _rewarded; }

void CoinItem::Collect() {
  if (!LiesInLevel(*gameObject())) return;
  // A total near the integer maximum stops there instead of wrapping round to a negative one.
  GlobalValue::SavedCoins(engine::Mathf::SaturatingAdd(GlobalValue::SavedCoins(), rewarded));
  SoundManager::PlaySfx(sound);
  if (FloatingTextManager* texts = FloatingTextManager::Instance()) {
    texts->ShowText("+" + std::to_string(rewarded), transform()->position().xy(), {0.0f, 0.0f},
                    engine::Color::Yellow());
  } else {
    engine::Log::Error("CoinItem.Collect: no floating text manager in the scene to show the coins");
  }
  gameObject()->SetActive(false);
}

void CoinItem::Fields(engine::FieldVisitor& v) {
  v("rewarded", rewarded);
  v("sound", sound);
}

}  // namespace evacgame
