#pragma once
// AffectZone: an area of the level that strikes the enemies standing in it once the user
// has picked it. Its trigger keeps the list of enemies inside; its animator's bool
// "isActivating" shows the strike. A lightning zone hits every enemy inside once a second
// with a short lightning stop, a poison zone keeps poisoning them, both for their active
// time; a frost zone freezes each once and ends. Enemies are struck one after another, so
// the strikes ripple through a crowd. Ending, or being switched off, ends every strike.
#include <vector>

#include "enemies/enemy.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "weapons/affect_zone_type.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace evacgame {

class AffectZone : public engine::Behaviour {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;
  using Effect = engine::AssetRef<engine::Template>;

  bool isActived = false;
  float lightingActiveTime = 3.0f;
  float lightingDamage = 10.0f;
  Effect lightingFX;
  float lightingRate = 1.0f;  ///< seconds between sweeps
  Clip lightingSound;
  float frozenActiveTime = 3.0f;  ///< carried with the content: a frost zone ends after one sweep
  float frozenAffectTime = 3.0f;  ///< freeze time, and how long its effect stays
  float frozenDamage = 10.0f;
  Effect frozenFX;
  Clip forzenSound;
  float poisonActiveTime = 3.0f;  ///< how long the zone works, and the poison time it gives
  float poisonAffectTime = 3.0f;  ///< how long the poison effect stays on an enemy
  float poisonDamage = 10.0f;     ///< per second
  Effect poisonFX;
  float poisonRate = 0.5f;  ///< seconds between sweeps
  Clip poisonSound;

  /// Arms the zone with a kind; ignored while it is striking.
  void Active(AffectZoneType type);
  /// Ends the strike and switches the zone off.
  void StopZone();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Strike();
  engine::Routine StopLater(float seconds);
  /// One sweep over the enemies inside when it began.
  engine::Routine Sweep();
  void StrikeLightning(Enemy& enemy);
  void StrikeFrost(Enemy& enemy);
  void StrikePoison(Enemy& enemy);
  /// An enemy standing in the zone's trigger, or nullptr.
  static Enemy* EnemyOf(engine::Collider2D* collider);
  void SetActivating(bool on);

  std::vector<engine::Ref<Enemy>> listEnemyInZone;
  AffectZoneType zoneType = AffectZoneType::Lighting;
  engine::Ref<engine::Animator> anim;
};

}  // namespace evacgame
