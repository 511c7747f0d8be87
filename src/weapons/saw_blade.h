#pragma once
// SawBlade: the teeth of a turning saw standing on the street. It cuts the soldier and the
// enemies whose feet come to its own foot (the depth of the street counts, not only the
// overlap of the pictures), then leaves each of them alone for its cool-down, so walking
// through it costs a few cuts rather than one per physics step. Every cut throws sparks and
// rings.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace evacgame {

class SawBlade : public engine::Behaviour {
 public:
  float damage = 20.0f;
  float hitCoolDown = 1.0f;  ///< seconds before the same one is cut again
  float footOffset = 0.55f;  ///< how far below the hub the blade meets the ground
  float depthReach = 0.35f;  ///< how far up or down the street from that foot it cuts
  int targetLayer = 0;       ///< layer mask of what it cuts
  engine::AssetRef<engine::Template> hitFX;
  engine::AssetRef<engine::AudioClip> hitSound;

  void OnTriggerStay2D(engine::Collider2D* other) override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  struct Cut {
    engine::Ref<engine::GameObject> target;
    double stamp = 0.0;
  };

  bool StandsAtFoot(const engine::GameObject& target) const;
  /// Whether target may be cut now; if so, its cool-down starts.
  bool TakeTurn(engine::GameObject& target);
  engine::Vec2 EdgeToward(const engine::GameObject& target) const;

  std::vector<Cut> recentCuts;
};

}  // namespace evacgame
