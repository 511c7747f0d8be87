#pragma once
// SmartEnemyGrounded: the enemy on foot. Every frame it looks for a target with its
// detector; late in the frame it walks toward the soldier by plain translation on the
// floor band (no gravity, no collision), its horizontal speed eased so that pushes from hits
// die away, and turns to face where it walks. Once a target was seen it starts melee
// attacks through its EnemyMeleeAttack; the strike lands when the "melee" animation calls
// AnimMeleeAttackStart. After death it drops its item and removes its body.
//
// Facing: the artwork faces -x unturned. Walking turns the enemy to yaw 180 while it moves
// toward +x (isFacingRightWalking), so the art looks where it walks. The detector is handed
// +1 at yaw 0 (the base isFacingRight()), which with a detector that depends on direction
// would look behind a walking enemy: enemy templates use a centred Circle or Box detector.
#include "enemies/enemy.h"
#include "enemies/enemy_melee_attack.h"
#include "enemies/enemy_range_attack.h"
#include "enemies/enemy_throw_attack.h"
#include "enemies/spawn_item_helper.h"
#include "platform/math/vec2.h"
#include "platform/object/ref.h"

namespace evacgame {

class SmartEnemyGrounded : public Enemy {
 public:
  bool isSocking = false;  ///< neither moves nor attacks while set; other parts set it
  bool isDead = false;     ///< set once by Die; the enemy never comes back

  /// Yaw 180: walking toward +x.
  bool isFacingRightWalking() const;

  void SetForce(float x, float y) { finalSpeed = {x, y}; }
  void PushBack(engine::Vec2 force) { finalSpeed = force; }
  /// Plays the call animation and holds the enemy in ATTACK with attack checks off.
  void CallMinion();
  void AllowCheckAttack() { allowCheckAttack = true; }
  /// Animation events of the "melee" clip: the strike lands, the strike is over.
  void AnimMeleeAttackStart();
  void AnimMeleeAttackEnd();
  /// Animation events of the "shoot" and "throw" clips: the shot or the throw leaves, the
  /// way the enemy faces as it walks.
  void AnimRangeAttack();
  void AnimThrowAttack();

  /// A reaction only while playing and not stunned: sound, knock-back, "hit", a drop
  /// chance and the push.
  void Hit(engine::Vec2 force, bool pushBack = false, bool knockDownRagdoll = false, bool shock = false) override;
  void KnockBack(engine::Vec2 force, float stunningTime = 0.0f) override;
  /// Death with its drop; the body goes with the fire, at once, or after the "Die" clip
  /// and two seconds.
  void Die() override;
  void Stun(float time = 2.0f) override;
  void StunManuallyOn() override;
  void StunManuallyOff() override;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// The soldier's direction times moveSpeed: the velocity the walk eases toward.
  engine::Vec2 ChaseVelocity() const;
  void Walk();
  void FaceWhereItWalks();
  void CheckAttack();
  template <class Attack, class InReach>
  void AttackCycle(Attack* attack, InReach inReach, const char* trigger);
  engine::Routine StunCo(float time);
  engine::Routine DisableEnemy(float delay);

  float velocityXSmoothing = 0.0f;
  bool allowCheckAttack = true;
  engine::Ref<EnemyMeleeAttack> meleeAttack;
  engine::Ref<EnemyRangeAttack> rangeAttack;
  engine::Ref<EnemyThrowAttack> throwAttack;
  engine::Ref<SpawnItemHelper> spawnItem;
  engine::Vec2 finalSpeed{0.0f, 0.0f};  ///< the velocity applied this frame, world units per second
};

}  // namespace evacgame
