#pragma once
// BossTactics: what a boss does beside the grounded enemy's chase and strike. It roars to
// call its minions through the EnemyCallMinion on the same object whenever that one may
// call: the boss stands and roars for roarTime, then the minion lands and the fight goes
// on. A boss with both a melee and a ranged attack picks the melee blow while the soldier is
// within meleeReach of it along the street, else it shoots. Its heavy blow may shake the
// ground: the "Attack" clip's AnimSlam event leaves slamFX where the blow lands, with
// slamSound. The choices are made only while the boss walks or stands between blows, so
// nothing cuts a swing, a shot or a roar short.
#include "enemies/enemy_call_minion.h"
#include "enemies/enemy_melee_attack.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/smart_enemy_grounded.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"

namespace evacgame {

class BossTactics : public engine::Behaviour {
 public:
  float meleeReach = 2.5f;  ///< along the street, world units; used only by a boss with both attacks
  float roarTime = 1.0f;    ///< seconds the boss stands roaring before its minion lands
  engine::AssetRef<engine::AudioClip> roarSound;
  engine::AssetRef<engine::Template> slamFX;  ///< pooled, on the ground where the blow lands; optional
  engine::AssetRef<engine::AudioClip> slamSound;

  /// Whether the boss is roaring for a minion now.
  bool IsRoaring() const { return roaring; }
  /// Animation event of the heavy blow: the ground shakes where it lands.
  void AnimSlam();

  void Start() override;
  void OnDisable() override { roaring = false; }
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// Free to choose: alive, in the fight, held by nothing, walking or standing between blows.
  bool Free() const;
  void ChooseAttack();
  engine::Routine Roar();

  engine::Ref<SmartEnemyGrounded> owner;
  engine::Ref<engine::Animator> anim;
  engine::Ref<EnemyCallMinion> caller;
  engine::Ref<EnemyMeleeAttack> melee;
  engine::Ref<EnemyRangeAttack> range;
  bool roaring = false;
};

}  // namespace evacgame
