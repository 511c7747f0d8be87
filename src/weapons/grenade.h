#pragma once
// Grenade: a thrown charge. Switching it on throws it (the thrower sets its direction and
// place first); it flies as a spinning physics body and goes off once it has dropped
// offsetBlowY below where it was thrown, hurting whatever on targetLayer lies within
// radius. It ends by deactivation, back to the pool.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace evacgame {

class Grenade : public engine::Behaviour {
 public:
  float damage = 100.0f;  ///< dealt to each collider in reach
  float radius = 3.0f;
  int targetLayer = 0;  ///< layer mask of what the blast can hurt
  engine::AssetRef<engine::AudioClip> sound;
  engine::Vec2 force{5.0f, 10.0f};  ///< launch velocity; the facing sets the sign of x
  float torqueForce = 100.0f;
  float offsetBlowY = -1.0f;                  ///< below launch height + this, it goes off
  engine::AssetRef<engine::Template> blowFX;  ///< pooled explosion; optional

  /// Points the throw right or left; takes effect at the next switching on.
  void SetDirection(bool isFacingRight);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void Blow();

  engine::Ref<engine::Rigidbody2D> rig;
  float beginY = 0.0f;
  std::vector<engine::RaycastHit2D> hits;  ///< kept so that a warm blast allocates nothing
};

}  // namespace evacgame
