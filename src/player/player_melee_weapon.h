#pragma once
// PlayerMeleeWeapon: the soldier's melee parameters and the animation set shown while the
// melee weapon is in hand. The strike itself is the soldier's (PlayerController::MeleeAttack).
#include "platform/anim/animation_set.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace evacgame {

class PlayerMeleeWeapon : public engine::Behaviour {
 public:
  engine::AssetRef<engine::AnimationSet> animatorOverride;  ///< the soldier's set while in hand
  float damage = 50.0f;                                     ///< before the 0.8-1.0 roll
  float rate = 1.0f;                                        ///< minimum seconds between attacks
  float radiusCheck = 1.0f;                                 ///< radius of the strike circle
  float delayToSync = 0.2f;                   ///< seconds from the attack animation's start to the hit test
  engine::Ref<engine::Transform> checkPoint;  ///< centre of the strike circle
  engine::AssetRef<engine::AudioClip> soundSwap;
  engine::AssetRef<engine::AudioClip> soundAttack;
  double lastAttackTime = -999.0;  ///< game time of the last strike

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
