#pragma once
// PlayerController: the soldier the user steers. While the level is playing it reads the
// stick and buttons every frame, walks inside the band the camera and two world heights
// leave (no gravity, no jumping), turns to face where it walks, strikes in melee and handles
// the gun in hand (player_firing.cpp). It keeps its health and floating bar, and registers
// itself as the hub's player, where enemies, pickups and weapons find it.
//
// Facing is a turn of 180 degrees about the vertical axis, never a mirrored scale.
#include <limits>
#include <string_view>

#include "enemies/health_bar_enemy_new.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "player/player_melee_weapon.h"
#include "player/player_spine_helper.h"
#include "player/player_weapon_types.h"
#include "weapons/gun_type_id.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

class PlayerController : public engine::Behaviour, public ICanTakeDamage {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;

  engine::Ref<engine::Animator> anim;  ///< taken from the body at start when not set
  float moveSpeed = 30.0f;             ///< world units per second at full stick deflection
  float limitAbovePos = -0.8f;         ///< highest world y
  float limitBelowPos = -3.65f;        ///< lowest world y
  /// The band's sides, from the main camera every frame; without a camera there are none.
  float limitLeft = std::numeric_limits<float>::lowest();
  float limitRight = std::numeric_limits<float>::max();
  Clip soundHurt;
  Clip soundDie;
  int blockWayLayerMask = 0;  ///< obstacles that stop walking
  int health = 6000000;
  engine::Vec2 healthBarOffset{0.0f, 1.5f};  ///< where the bar floats, relative to the soldier
  engine::AssetRef<engine::Template> grenade;
  engine::Ref<engine::Transform> throwPoint;  ///< where grenades appear
  WEAPON_STATE weaponState = WEAPON_STATE::MELEE;
  GunHandlerState GunState = GunHandlerState::AVAILABLE;
  engine::Ref<GunTypeID> gunTypeID;  ///< the gun in hand
  int targetLayer = 0;               ///< what shots and melee strikes can hit
  Clip throwGrenadeSound;
  engine::Ref<HealthBarEnemyNew> healthBar;
  engine::Vec2 finalSpeed;  ///< this frame's displacement
  /// Shoots by itself while an enemy stands in line ahead and a gun is in hand; from the
  /// controls settings at start.
  bool autoFire = false;

  /// Facing right is a rotation of 0 about the vertical axis, left one of 180.
  bool isFacingRight() const;

  /// Only damage counts: no invulnerability, no check of the game state. At zero or less
  /// the level is lost; every further hit repeats the death trigger and sound.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) override;
  /// Heals by amount, never above health.
  void AddHearth(int amount);
  /// With the gun in hand this only takes the melee weapon; otherwise a strike, at most
  /// one per the melee weapon's rate, whose hit test follows after its delayToSync.
  void MeleeAttack();
  void SetMelee();
  /// The hit test of a strike: the first target inside the melee circle is hurt.
  void MeleeCheckEnemy();
  /// Throws a grenade from the pool at throwPoint, towards the facing.
  void ThrowGrenade();
  /// limitLeft and limitRight: half a unit inside the main camera's view.
  void GetLimitHorizontal();

  // Gun handling (player_firing.cpp).
  /// Takes the gun in hand; shots wait 0.3 seconds for the swap.
  void SetGun(GunTypeID* gunID);
  /// One pull of the trigger: with the melee weapon in hand it only takes the gun back.
  void Shoot();
  /// One pellet: a ray from the muzzle in the facing direction, with the gun's spread.
  engine::Routine FireCo();
  /// The second volley of a dual gun: its pellets and sounds, nothing else.
  void ShootSecondGun();
  /// Switches to the next carried gun when the gun in hand is empty.
  void CheckBulletRemain();
  /// A timed reload pause; the stock is not changed.
  void ReloadGun();
  void ReloadComplete();
  /// The pause a pump or bolt action takes after every pellet.
  engine::Routine ReloadGunSub();
  void AllowShooting();
  /// End of a swap, for the swap animation's end event.
  void SetAvailabeAfterSwap();
  void SetState(GunHandlerState state);

  // Forwarded to the animator, for animation content.
  void AnimSetTrigger(const std::string& name);
  void AnimSetBool(const std::string& name, bool value);
  void AnimSetFloat(const std::string& name, float value);
  void AnimSetSpeed(float value);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  /// Collects the touched object's pickup (its ICanCollect), if it is one.
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void Register();
  void CreateHealthBar();
  void ReadInput();
  /// The shoot button as the gun in hand wants it: held for automatic guns, pressed
  /// otherwise; with auto-fire, also every frame an enemy is in line.
  bool ShootRequested() const;
  /// Whether a straight shot from the muzzle along the facing would hit a target in range.
  bool EnemyInLine() const;
  void Walk();
  /// Stops at a screen edge (and keeps the facing); otherwise turns towards the walk.
  void KeepInsideScreen();
  void Translate();
  void KeepHealthBarFacing();
  void UpdateHealthBar();
  void Trigger(std::string_view name);
  /// True when the gate lets a shot of the gun in hand through now.
  bool CanShoot() const;
  void StartPellets(const GunTypeID& gun);
  void PlayShotSounds(const GunTypeID& gun) const;
  void EjectShell(const GunTypeID& gun);
  engine::Vec2 FacingDirection() const;
  /// The muzzle; the soldier's own position when it has no spine helper.
  engine::Vec2 FirePoint() const;

  float currentHealth = 0.0f;
  double lastTimeShooting = -999.0;  ///< game time of the last shot or reload
  bool allowShooting = true;
  engine::Ref<PlayerSpineHelper> playerSpineHelper;
  engine::Vec2 input;
  engine::Ref<PlayerMeleeWeapon> playerMeleeWeapon;
};

}  // namespace evacgame
