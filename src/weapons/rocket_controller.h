#pragma once
// RocketController: a falling rocket of a strike. Its landing animation ends with an event
// that calls TriggerFire: the blow reaches every enemy of the level at once, wherever it
// stands, and the rocket is gone.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class RocketController : public engine::Behaviour {
 public:
  engine::AssetRef<engine::AudioClip> soundExplosion;
  engine::AssetRef<engine::Template> explosionFX;  ///< made where the rocket lands; optional
  float damage = 150.0f;                           ///< dealt to every active enemy

  /// The impact: sound, explosion, damage to each active enemy, then the rocket ends.
  void TriggerFire();

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
