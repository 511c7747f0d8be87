#pragma once
// ShellParticleSound: the sound of an ejected shell landing. It sits next to the shell's
// particle emitter and plays shellSound on the first particle that reaches the ground after
// each switch-on, once, however many shells land.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class ShellParticleSound : public engine::Behaviour {
 public:
  engine::AssetRef<engine::AudioClip> shellSound;
  float shellSoundVolume = 0.5f;

  /// Called by the emitter of the same object for each particle reaching the ground.
  void OnParticleGround();

  void OnEnable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  bool allowPlaySound = true;
};

}  // namespace evacgame
