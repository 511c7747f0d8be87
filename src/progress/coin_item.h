#pragma once
// CoinItem: a coin lying in the level. Collecting it adds its value to the saved coins at
// once, shows the gain over it and switches it off; it is not destroyed, so whoever made it
// (the object pool, for enemy drops) can hand it out again.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "progress/i_can_collect.h"

namespace evacgame {

class CoinItem : public engine::Behaviour, public ICanCollect {
 public:
  int rewarded = 5;  ///< coins given
  engine::AssetRef<engine::AudioClip> sound;

  /// Sets the coins given; the enemy drop passes a random amount.
  void Init(int _rewarded);
  void Collect() override;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
