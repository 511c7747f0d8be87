#pragma once
// SoundOnEnable: an effect's own sound. Each time its object is switched on (a new copy, or
// a pooled one coming back) it plays one clip of its list, picked at random, through the
// sound manager, so the player's sound switch silences it like every other effect.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class SoundOnEnable : public engine::Behaviour {
 public:
  std::vector<engine::AssetRef<engine::AudioClip>> sounds;
  float volume = 0.5f;

  void OnEnable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
