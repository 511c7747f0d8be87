#pragma once
// BabeFollower: the girl the soldier escorts. She walks after him when he gets away and
// stands when he is near, always turned toward him; her death loses the level. At the end
// the helicopter's departure sends her to it (MoveToHelicopter) and she switches herself
// off on arrival: she has boarded. She moves in every game state, by game time, so a pause
// holds her where she is.
#include "enemies/health_bar_enemy_new.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

class BabeFollower : public engine::Behaviour, public ICanTakeDamage {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;

  engine::Ref<engine::Animator> anim;  ///< the animator on her own object when unset
  float moveSpeed = 25.0f;             ///< world units per second
  float stopDistance = 2.0f;           ///< she stops closer than this to the soldier
  float limitAbovePos = -0.8f;
  float limitBelowPos = -3.65f;
  Clip soundHurt;
  Clip soundDie;
  int health = 1000;
  engine::Vec2 healthBarOffset{0.0f, 1.5f};
  engine::Ref<HealthBarEnemyNew> healthBar;
  bool moveToHelicopter = false;
  engine::Vec3 helicopterPos;

  /// Yaw 0: she looks toward +x.
  bool isFacingRight() const;
  float CurrentHealth() const { return currentHealth; }
  bool IsMoving() const { return isMoving; }

  /// From now on she walks to pos and boards once within 0.2 units of it.
  void MoveToHelicopter(engine::Vec2 pos);

  /// Only the damage counts. Every hit at or below zero health repeats the death: game over,
  /// "dead" and its sound.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) override;

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// Whether she walks this frame, starting to when the soldier got too far away.
  bool WantsToWalk(const engine::Behaviour* soldier);
  void Walk(const engine::Behaviour* soldier);
  void FaceSoldier(const engine::Behaviour* soldier);
  void CheckArrival(const engine::Behaviour* soldier);

  float currentHealth = 0.0f;
  engine::Vec2 velocity;
  bool isMoving = false;
};

}  // namespace evacgame
