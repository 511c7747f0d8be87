#pragma once
// BoostItemPickup: a boost item lying in the level. Collecting it adds to the saved stock of
// its kind at once, the way a coin adds to the coins, and the level's boost panel shows the
// new count (and lets the item be used) straight away.
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "progress/i_can_collect.h"

namespace evacgame {

enum class BoostItemKind : int32_t {
  DoubleArrow = 0,
  PoisonArrow = 1,
  FreezeArrow = 2,
};

class BoostItemPickup : public engine::Behaviour, public ICanCollect {
 public:
  BoostItemKind boostType = BoostItemKind::DoubleArrow;
  int amount = 1;
  engine::AssetRef<engine::AudioClip> sound;

  void Collect() override;

  void Awake() override;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  void ShowGain(engine::Color color) const;
};

}  // namespace evacgame
