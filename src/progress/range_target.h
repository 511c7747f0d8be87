#pragma once
// RangeTarget: a board on a stand in the firing range. It takes every hit and never falls:
// each hit's damage rises over it as a floating text, the board rocks back and flashes,
// and the range counts the damage.
#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine/routine.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

class RangeTarget : public engine::Behaviour, public ICanTakeDamage {
 public:
  engine::Vec2 textOffset{0.0f, 2.0f};  ///< where the numbers rise from, over the target's foot
  engine::Color textColor{1.0f, 0.86f, 0.3f, 1.0f};
  /// Numbers take three columns by turns, x apart, so a fast gun's do not rise in one pile;
  /// the hits of one frame (a shotgun's pellets) stack y apart.
  engine::Vec2 stackStep{0.3f, 0.32f};
  engine::Ref<engine::SpriteRenderer> board;  ///< the part that rocks and flashes
  engine::AssetRef<engine::Sprite> idleSprite;
  engine::AssetRef<engine::Sprite> hitSprite;
  float rockAngle = 10.0f;    ///< degrees the board tips back on a hit
  float rockSeconds = 0.18f;  ///< how long it takes to stand up again
  int hits = 0;               ///< hits taken since the scene opened
  float lastDamage = 0.0f;    ///< the damage of the latest hit

  /// Only the damage counts; effects and pushes pass over a board.
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPoint, engine::GameObject* instigator,
                  BODYPART bodyPart = BODYPART::NONE, const WeaponEffect* weaponEffect = nullptr,
                  WEAPON_EFFECT forceEffect = WEAPON_EFFECT::NONE) override;

  void Fields(engine::FieldVisitor& visitor) override;

 private:
  engine::Routine Rock();
  void Tilt(float degrees) const;
  /// Where this frame's next number rises from.
  engine::Vec2 NextTextOffset();

  engine::RoutineHandle rocking;
  int hitFrame = -1;
  int hitsThisFrame = 0;
};

}  // namespace evacgame
