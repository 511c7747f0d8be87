#pragma once
// Enemy: what every hostile character shares. Its settings (speed, health, how it enters
// and leaves the level, whether hits knock it back), its health and floating bar, the damage
// it takes through the damage contract, the five status effects with their timers, the
// pause between spotting a target and chasing it, and its death with effects, sounds and
// loot. It moves nothing itself: SmartEnemyGrounded gives it a body.
//
// Every wait counts game time, so a paused game freezes the effects too. Effects, blood and
// explosions come from the object pool; damage numbers go through the floating texts.
//
// Content that cannot make a working enemy (no animator or animation set, health below 1,
// an attack kind out of range, a detector with no usable shape) is refused at start with
// one error line naming the object; the enemy is switched off and takes no part.
#include <string>
#include <vector>

#include "core/i_listener.h"
#include "enemies/check_target_helper.h"
#include "enemies/enemy_types.h"
#include "enemies/health_bar_enemy_new.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

class Enemy : public engine::Behaviour, public ICanTakeDamage, public IListener {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;
  using Effect = engine::AssetRef<engine::Template>;

  ENEMYTYPE enemyType = ENEMYTYPE::ONGROUND;  ///< stored; no behaviour reads it
  bool useGravity = false;                    ///< when false, gravity is 0 from start on
  float gravity = 35.0f;
  float walkSpeed = 3.0f;  ///< world units per second; waves may raise it before start
  ATTACKTYPE attackType = ATTACKTYPE::RANGE;
  STARTBEHAVIOR startBehavior = STARTBEHAVIOR::WALK_LEFT;
  DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
  HITBEHAVIOR hitBehavior = HITBEHAVIOR::NONE;
  float spawnDelay = 1.0f;                           ///< seconds of rising from the ground before walking
  float multipleSpeed = 1.0f;                        ///< poisonSlowSpeed while poisoned; walking does not scale by it
  int health = 15;                                   ///< maximum health; waves may raise it before start
  Effect dieFX;                                      ///< a new copy where the enemy dies
  Effect hitFX;                                      ///< pooled, at each hit point
  Effect disableFX;                                  ///< pooled, where the body is removed
  Effect bloodPuddleFX;                              ///< pooled, under the enemy
  std::vector<Effect> explosionFX;                   ///< pooled, for a blown-up death
  engine::Vec2 randomHitPoint{0.2f, 0.2f};           ///< half-extent of the scatter of hitFX
  engine::Vec2 randomBloodPuddlePoint{0.5f, 0.25f};  ///< half-extent of the scatter of bloodPuddleFX
  engine::Vec2 healthBarOffset{0.0f, 1.5f};          ///< bar and damage numbers, from the enemy
  ENEMYSTATE enemyState = ENEMYSTATE::IDLE;
  bool canBeFreeze = true;
  Effect dieFrozenFX;  ///< pooled, at the last hit point of a frozen enemy's death
  bool canBeBurn = true;
  Effect dieBurnFX;  ///< carried with the content; no behaviour shows it
  bool canBePoison = true;
  float resistPoisonPercent = 10.0f;  ///< percentage points off each poison tick
  float poisonSlowSpeed = 0.3f;
  float damagePoisonPerSecond = 0.0f;  ///< base damage of each poison tick
  bool canBeShock = true;
  float timeShocking = 2.0f;  ///< seconds a shock lasts
  float soundHitVol = 0.5f;
  std::vector<Clip> soundHit;
  float soundDieVol = 0.5f;
  std::vector<Clip> soundDie;
  float soundShowUpVol = 0.7f;
  std::vector<Clip> soundShowUp;  ///< each time the enemy becomes active
  float soundSpawnVol = 0.5f;
  std::vector<Clip> soundSpawn;  ///< when a burrow-up starts
  int currentHealth = 0;         ///< health at start; the enemy dies below 1
  bool isPlaying = false;        ///< takes part: set on activation, cleared on death and game over
  bool isStopping = false;       ///< ignores damage, stands and does not start a chase; other parts set it
  bool isStunning = false;
  engine::Ref<CheckTargetHelper> checkTarget;  ///< looked up at start; none: never detects
  bool isPlayerDetected = false;               ///< a target was seen and the chase has begun
  float delayChasePlayerWhenDetect = 1.0f;     ///< seconds the enemy stands after first seeing a target

  /// The damage contract: damage truncated toward zero comes off the health, a red number
  /// shows it, effects and blood are placed, and the hit either kills, tries the weapon's
  /// effect or (without FREEZE or POISON) becomes a hit reaction pushing away from the
  /// instigator. A missing instigator counts as standing to the enemy's right.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) override;
  /// The reaction to a hit that did not kill: a hit sound, and a knock-back when allowed.
  virtual void Hit(engine::Vec2 force, bool pushBack = false, bool knockDownRagdoll = false, bool shock = false);
  virtual void KnockBack(engine::Vec2 force, float stunningTime = 0.0f);
  virtual void Die();
  /// Begins the chase once: after a frame, and after the stun or stop is over.
  virtual void DetectPlayer(float delayChase = 0.0f);

  virtual void Freeze(float time, engine::GameObject* instigator);
  /// Stops the enemy as a freeze does, whether or not it can be frozen.
  virtual void Lighting(float time, engine::GameObject* instigator);
  /// Damage every frame for one second.
  virtual void Burning(float damage, engine::GameObject* instigator);
  /// One tick of damage each second for the whole part of time, and slower walking.
  virtual void Poison(float damage, float time, engine::GameObject* instigator);
  /// Damage every frame for timeShocking seconds, standing still.
  virtual void Shoking(float damage, engine::GameObject* instigator);
  virtual void Stun(float /*time*/ = 2.0f) {}
  virtual void StunManuallyOn() {}
  virtual void StunManuallyOff() {}

  /// Rises from the ground: the wave calls it right after activating the enemy, before its start.
  void SpawnUp();
  /// Scheduled by name at a burrow-up's start: walking begins unless something else happened.
  void FinishSpawning();
  void SetStartBehavior(STARTBEHAVIOR behavior) { startBehavior = behavior; }
  void SetEnemyState(ENEMYSTATE state) { enemyState = state; }
  void SetEnemyEffect(ENEMYEFFECT effect) { enemyEffect = effect; }
  ENEMYEFFECT GetEnemyEffect() const { return enemyEffect; }
  void AnimSetTrigger(const std::string& name);
  void AnimSetBool(const std::string& name, bool value);
  void AnimSetFloat(const std::string& name, float value);
  /// Yaw 0: unturned. (The grounded enemy walks toward +x at yaw 180; see there.)
  bool isFacingRight() const;
  /// Whether start refused the enemy's content.
  bool IsRefused() const { return refused; }

  void IGameOver() override;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  /// Refuses content that cannot make a working enemy; true when it can.
  bool Validate();
  /// Damage of the effects that hurt every frame; no number, no hit effect.
  void FrameDamage(float damage);
  void ShowDamage(int amount);
  void UpdateHealthBar();
  /// A pooled copy of an effect at a point; nullptr when the effect is unset.
  engine::GameObject* PlaceEffect(const Effect& effect, engine::Vec3 at);

  ENEMYEFFECT enemyEffect = ENEMYEFFECT::NONE;
  engine::Ref<HealthBarEnemyNew> healthBar;
  engine::Ref<engine::Animator> anim;
  float moveSpeed = 0.0f;  ///< walkSpeed at start
  BODYPART _bodyPart = BODYPART::NONE;
  engine::Vec2 _bodyPartForce;
  float _damage = 0.0f;

 private:
  /// Tries the effect a hit carried; false when the hit ends there (FREEZE, POISON).
  bool TryWeaponEffect(const WeaponEffect& effect, WEAPON_EFFECT forceEffect, engine::GameObject* instigator);
  void BlowUp();
  engine::Routine DelayBeforeChasePlayer(float delay);
  engine::Routine UnFreezeCo(float time);
  void UnFreeze();
  engine::Routine UnLightingCo(float time);
  void UnLighting();
  engine::Routine BurnOutCo(float time);
  engine::Routine UnShockCo();
  engine::Routine PoisonCo(float time);
  void PoisonEnd();

  float damageBurningPerFrame = 0.0f;
  float damageShockingPerFrame = 0.0f;
  engine::Vec2 hitPos;
  engine::Vec2 knockBackForce;  ///< push of the last hit, pointed away from the attacker
  engine::RoutineHandle chase;  ///< the chase being started, if any
  bool refused = false;
};

}  // namespace evacgame
