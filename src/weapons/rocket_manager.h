#pragma once
// RocketManager: one per level; calls in rocket strikes. Its own box collider marks the sky
// zone: each strike starts at a random point of it and falls from there, its landing
// animation dealing the blow (RocketController). The helicopter's departure uses it too.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/physics/aabb.h"
#include "platform/physics/box_collider_2d.h"

namespace evacgame {

class RocketManager : public engine::Behaviour {
 public:
  /// The rocket manager of the running level; nullptr in a level without one.
  static RocketManager* Instance();

  engine::AssetRef<engine::Template> rocket;  ///< template carrying a RocketController
  engine::AssetRef<engine::AudioClip> sound;  ///< played at launch

  /// One rocket at a uniform random point of the sky zone, unturned.
  void FireRocket();
  /// The sky zone in world units where the box stands now; empty without a box.
  engine::Aabb SkyZone() const;

  void Awake() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<engine::BoxCollider2D> boxCollider;
};

}  // namespace evacgame
