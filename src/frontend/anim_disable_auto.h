#pragma once
// AnimDisableAuto: a pooled, animated effect that switches itself off when its clip has
// played. Each switch-on also gives it a random scale between minScale and maxScale (depth
// kept as authored) and, when SpriteRandom and RandomSprite are set, one of those sprites.
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/content/asset_ref.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace evacgame {

class AnimDisableAuto : public engine::Behaviour {
 public:
  std::string clipName = "clipTrigger";  ///< the clip whose length is the effect's life
  engine::Vec2 minScale{0.5f, 0.5f};
  engine::Vec2 maxScale{1.0f, 1.0f};
  std::vector<engine::AssetRef<engine::Sprite>> RandomSprite;
  engine::Ref<engine::SpriteRenderer> SpriteRandom;  ///< optional

  /// Switches the object off; called when the clip has played.
  void Disable();

  void Awake() override;
  void OnEnable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<engine::Animator> anim;  ///< the object's own animator
  engine::Vec3 oriSize;                ///< the scale as authored
};

}  // namespace evacgame
