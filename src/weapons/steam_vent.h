#pragma once
// SteamVent: a grate in the plant's floor that puffs a jet of steam every few seconds. Its
// lamp lights and wisps leak first, so a player sees the puff coming and can step off; only
// while the jet stands does it scald, through the SawBlade on the same object (the blade's
// damage, cool-down, reach and target layers), which the vent switches on and off with it.
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "weapons/saw_blade.h"

namespace evacgame {

class SteamVent : public engine::Behaviour {
 public:
  float interval = 4.0f;    ///< seconds from one puff's start to the next
  float warnTime = 0.8f;    ///< the lamp and wisps before each puff
  float puffTime = 1.2f;    ///< how long the jet stands and scalds
  float startDelay = 0.0f;  ///< before the first warning, so neighbouring vents take turns
  engine::AssetRef<engine::AudioClip> puffSound;

  /// Whether the jet stands now.
  bool IsPuffing() const { return puffing; }

  void OnEnable() override;
  void OnDisable() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// Times that cannot make a cycle get one error line and become back-to-back puffs.
  void CheckTimes();
  engine::Routine Cycle();
  void Show(bool warning, bool jet);

  engine::Ref<SawBlade> blade;
  engine::Ref<engine::Animator> anim;
  bool puffing = false;
  bool checked = false;
};

}  // namespace evacgame
