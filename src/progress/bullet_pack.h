#pragma once
// BulletPack: an ammunition pack lying in the level. Collecting it adds to the stock of
// every carried gun (each capped at its capacity) and removes the pack.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "progress/i_can_collect.h"

namespace evacgame {

class BulletPack : public engine::Behaviour, public ICanCollect {
 public:
  int amount = 30;  ///< ammunition added to each carried gun
  engine::AssetRef<engine::AudioClip> sound;

  void Collect() override;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
