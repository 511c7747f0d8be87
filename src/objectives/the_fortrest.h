#pragma once
// TheFortrest: the fence the soldier defends. Every hit shows what is left of it as a
// floating percentage (one text, brought up to date by each further hit while it is up) and
// shakes it; its picture steps from intact to wrecked as its health
// passes equal shares of the whole, and at zero the level is lost. It is never removed:
// further hits repeat the text and the game over.
#include <string>
#include <vector>

#include "frontend/floating_text.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

class TheFortrest : public engine::Behaviour, public ICanTakeDamage {
 public:
  float maxHealth = 1000.0f;
  /// From intact (first) to destroyed (last); at least one.
  std::vector<engine::AssetRef<engine::Sprite>> stateFortrestSprites;
  int fortrestLevel = 1;
  std::vector<int> enemyFortrestHealth;
  float extraHealth = 0.0f;
  float currentHealth = 0.0f;                          ///< may go below zero
  engine::Ref<engine::SpriteRenderer> fortrestSprite;  ///< the renderer on its own object when unset
  float speed = 30.0f;                                 ///< of the shake, radians per second of game time
  float amount = 0.5f;                                 ///< of the shake, world units
  float shakeTime = 0.3f;
  bool shakeX = false;
  bool shakeY = false;
  /// A hit that leaves the picture as it was, and one that moves it on a stage; optional.
  engine::AssetRef<engine::AudioClip> soundHit;
  engine::AssetRef<engine::AudioClip> soundBreak;

  /// Index in stateFortrestSprites of the picture shown.
  size_t ShownPicture() const { return shownPicture; }

  /// Only the damage counts, as it comes: a negative one heals.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) override;

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void ShowHealthText();
  FloatingText* HealthTextStillUp() const;
  void RestartShake();
  engine::Routine Shake(float duration);
  void ShowDamagePicture();
  void ShowPicture(size_t index);

  engine::Vec2 startingPos;
  size_t shownPicture = 0;
  engine::RoutineHandle ShakeCoDo;
  engine::Ref<FloatingText> healthText;
  std::string healthMessage;  ///< what healthText was last told to say
};

}  // namespace evacgame
