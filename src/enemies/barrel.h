#pragma once
// Barrel: a destructible prop with health and a floating health bar. Shot down it bursts:
// an explosion barrel hurts everything of its target layers around it, a reward barrel
// scatters items; either way it is switched off for good. It can be hit only while it is
// on screen: off screen its collider is off.
#include <cstdint>
#include <vector>

#include "enemies/health_bar_enemy_new.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics/collider_2d.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

enum class BARREL_TYPE : int32_t {
  Rewarded = 0,
  Explosion = 1,
};

class Barrel : public engine::Behaviour, public ICanTakeDamage {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;
  using Item = engine::AssetRef<engine::Template>;

  BARREL_TYPE barrelType = BARREL_TYPE::Rewarded;
  int health = 10;                           ///< maximum health
  engine::Vec2 healthBarOffset{0.0f, 1.5f};  ///< bar position relative to the barrel
  Item blowFX;                               ///< burst effect, a new copy per burst; optional
  engine::Vec2 blowOffet{0.0f, 0.5f};        ///< burst effect position relative to the barrel
  Clip blowSound;
  Clip hitSound;                ///< a hit it survives
  int amount = 2;               ///< items a reward barrel scatters
  std::vector<Item> spawnItem;  ///< what a reward barrel chooses from
  float radius = 3.0f;          ///< of an explosion, world units
  float damage = 20.0f;         ///< dealt to each target of an explosion, whatever burst the barrel
  int targetLayer = 0;          ///< layer mask of what an explosion can hurt
  /// Horizontal distance from the camera within which the barrel can be hit: half the view
  /// width and a half unit, set at start.
  float activeDistance = 0.0f;

  /// Only the damage counts; it is truncated toward zero. A barrel takes hits from its first
  /// frame until it bursts and none after, so an explosion never comes back to the barrel
  /// that made it (nor a chain of barrels to one that already burst).
  void TakeDamage(float hitDamage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) override;

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  engine::Ref<HealthBarEnemyNew> healthBar;

 private:
  void Burst();
  void Explode();
  void ScatterItems();
  /// currentHealth over health, for the bar.
  float HealthFraction() const;

  int currentHealth = 0;
  bool standing = false;  ///< takes hits: from start until it bursts
  engine::Ref<engine::Collider2D> coll2D;
  engine::Ref<engine::Animator> anim;
};

}  // namespace evacgame
