#pragma once
// HearthItem: a health pack lying in the level. Collecting it heals the soldier (never past
// full health) and removes the pack, whatever the soldier's health was.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "progress/i_can_collect.h"

namespace evacgame {

class HearthItem : public engine::Behaviour, public ICanCollect {
 public:
  int amount = 30;  ///< health restored
  engine::AssetRef<engine::AudioClip> sound;

  void Collect() override;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
