/*
 * Moves a collected item into the saved stock. The item's kind selects a table row holding the
 * reader, the writer and the text colour, so one path serves the known kinds. Collect adds through
 * that row, then tells the boost panel, plays the sound, shows the gain and destroys the object.
 */
#include "weapons/boost_item_pickup.h"

#include <string>

#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"
#include "weapons/boost_item_ui.h"

namespace evacgame {

namespace {
struct Stock {
  int (*saved)();
  void (*save)(int);
  engine::Color color;  ///< of the gain shown where it was picked up
};

// Rows stand in the order of the enum's values, so 2 gives the freeze row. A value such as 3 or -1
// gives nullptr instead of reading past the table; a new kind needs both a row and a higher bound.
const Stock* StockOf(BoostItemKind kind) {
  static const Stock stocks[] = {
      {&GlobalValue::ItemDoubleArrow, &GlobalValue::ItemDoubleArrow, engine::Color::Yellow()},
      {&GlobalValue::ItemPoison, &GlobalValue::ItemPoison, engine::Color::Green()},
      {&GlobalValue::ItemFreeze, &GlobalValue::ItemFreeze, engine::Color{0.55f, 0.85f, 1.0f, 1.0f}},
  };
  const auto index = static_cast<int32_t>(kind);
  return index >= 0 && index < 3 ? &stocks[index] : nullptr;
}
}  // namespace

void BoostItemPickup::Awake() {
  if (!StockOf(boostType)) {
    engine::Log::Error("BoostItemPickup '" + gameObject()->name() + "': boostType " +
                       std::to_string(static_cast<int32_t>(boostType)) + " is not 0, 1 or 2; it gives nothing");
  }
}

// A pickup of no known kind stays where it lies: its one error line was given when it was made.
void BoostItemPickup::Collect() {
  const Stock* stock = StockOf(boostType);
  if (!LiesInLevel(*gameObject()) || !stock) return;
  // Adding 2 to a saved 3 stores 5; a sum too large for an int stops at the limit instead of
  // wrapping to a negative stock.
  stock->save(engine::Mathf::SaturatingAdd(stock->saved(), amount));
  // Must follow the save, because the panel reads the saved counts again.
  if (BoostItemUI* panel = BoostItemUI::Instance()) panel->ShowSavedItems();
  SoundManager::PlaySfx(sound);
  ShowGain(stock->color);
  engine::Destroy(gameObject());
}

void BoostItemPickup::ShowGain(engine::Color color) const {
  if (FloatingTextManager* texts = FloatingTextManager::Instance()) {
    texts->ShowText("+" + std::to_string(amount), transform()->position().xy(), {0.0f, 0.0f}, color);
  }
}

void BoostItemPickup::Fields(engine::FieldVisitor& v) {
  v("boostType", boostType);
  v("amount", amount);
  v("sound", sound);
}

}  // namespace evacgame
