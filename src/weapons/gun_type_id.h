#pragma once
// GunTypeID: one gun of the catalogue — its firing parameters, sounds, effects, price and
// upgrade steps, plus four values kept in the preferences store under keys built from its
// gunID. Those values are read and written through the store at every access, never
// cached, so two records with the same gunID share them.
#include <string>
#include <vector>

#include "platform/anim/animation_set.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "weapons/gun_types.h"

namespace evacgame {

class GunTypeID : public engine::Behaviour {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;
  using Effect = engine::AssetRef<engine::Template>;

  bool unlockDefault = false;  ///< counts as unlocked without spending coins
  GUNTYPE gunType = GUNTYPE::typeA;
  std::string gunID = "gun ID";  ///< unique; the key part of every stored value
  engine::AssetRef<engine::Sprite> icon;
  int unlockPrice = 900;
  engine::AssetRef<engine::AnimationSet> animatorOverride;  ///< the soldier's set while in hand
  int maxBullet = 99;                                       ///< stock capacity
  ShootingMethob shootingMethob = ShootingMethob::SingleShoot;
  int minPercentAffect = 90;  ///< lowest damage roll, in percent of the full damage
  float rate = 0.2f;          ///< minimum seconds between shots
  float reloadTime = 2.0f;
  float accuracy = 0.9f;  ///< 1: no spread; the vertical spread is at most 1 - accuracy per unit
  Effect shellFX;         ///< optional
  engine::Ref<engine::Transform> shellPoint;
  Clip soundFire;
  float soundFireVolume = 0.5f;
  Clip shellSound;
  float shellSoundVolume = 0.5f;
  Clip reloadSound;
  float reloadSoundVolume = 0.5f;
  bool reloadPerShoot = false;  ///< pump or bolt action: a reload pause after every shot
  bool dualShot = false;        ///< a second volley follows every shot
  float fireSecondGunDelay = 0.1f;
  int maxBulletPerShoot = 1;              ///< rays per shot; a shot uses one unit of stock whatever this is
  Effect muzzleTracerFX;                  ///< optional, one per ray
  Effect muzzleFX;                        ///< optional, one per ray
  std::vector<UpgradeStep> UpgradeSteps;  ///< at least one

  /// The remaining stock, "gunID" + gunID; maxBullet when nothing is stored. A write above
  /// maxBullet stores maxBullet; a negative one is stored as it is.
  int bullet() const;
  void bullet(int value);
  /// "isUnlocked" + gunID holds 1, or the gun is unlocked by default.
  bool isUnlocked() const;
  void isUnlocked(bool value);
  /// gunID + "upgradeCurrent", default 0; -1 when the stored level has no step.
  int CurrentUpgrade() const;
  void CurrentUpgrade(int value);
  /// gunID + "UpgradeRangeDamage", default the damage of step 0 (0 without steps).
  int UpgradeRangeDamage() const;
  void UpgradeRangeDamage(int value);

  void ResetBullet();
  /// Raises the level by one and stores that step's damage. Without a next step it changes
  /// nothing and logs an error.
  void UpgradeCharacter();

  /// Reports a gun without upgrade steps (content needs at least one).
  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
