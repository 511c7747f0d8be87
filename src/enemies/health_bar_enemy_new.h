#pragma once
// HealthBarEnemyNew: the small bar floating over a damageable character, showing its
// health as the horizontal scale of a fill. The bar is an object of its own, made from the
// resource template "HealthBar"; its owner tells it what to follow and reports every
// change of health. Hidden until the first change, it shows for showTime seconds of game
// time after each one, fades out over hideSpeed seconds, and switches itself off for good
// once it has shown zero. Owners keep its horizontal scale's sign in step with their own.
#include "platform/math/color.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace evacgame {

class HealthBarEnemyNew : public engine::Behaviour {
 public:
  /// A new bar from the resource template "HealthBar"; nullptr (logged) when the template
  /// is missing or is not a bar.
  static HealthBarEnemyNew* Create();

  engine::Ref<engine::Transform> healthBar;  ///< the fill; its horizontal scale is the fraction
  float showTime = 1.0f;                     ///< seconds the bar stays visible after a change
  float hideSpeed = 0.5f;                    ///< seconds the fade-out takes
  engine::Ref<engine::SpriteRenderer> backgroundImage;
  engine::Ref<engine::SpriteRenderer> barImage;

  /// Follows target at offset from now on.
  void Init(engine::Transform* target, engine::Vec3 offset);
  /// Shows the fraction value (current over maximum health); zero or less switches the bar off.
  void UpdateValue(float value);
  /// Fades the bar out; called showTime seconds after a change.
  void HideBar();
  /// Keeps the horizontal scale's magnitude, negative when asked; owners call it every frame.
  void SetScaleSign(bool negative);

  void Awake() override;
  /// Late, so the bar stands where its target ended this frame's moves.
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void SetFill(float fraction);

  engine::Color oriBGImage;
  engine::Color oriBarImage;
  engine::Ref<engine::Transform> target;
  engine::Vec3 offset;
};

}  // namespace evacgame
