#pragma once
// OilSlick: a patch of oil on the harbour's street. Whoever of its target layers walks with
// their feet on it keeps only slowFactor of their way each frame, the soldier and enemies
// alike, and goes at full speed again as soon as they step off. It slows by taking back part
// of each frame's step rather than by changing anyone's speed setting, so nothing needs
// restoring when a walker leaves, dies or the slick goes away, and two slicks never undo each
// other.
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace evacgame {

class OilSlick : public engine::Behaviour {
 public:
  engine::Vec2 size{2.6f, 0.7f};  ///< the patch: its width along the street and its depth up the street
  float slowFactor = 0.45f;       ///< share of their step those on it keep
  int targetLayer = 0;            ///< layer mask of whom it slows

  /// Whether feet at that point of the street stand on the patch.
  bool Covers(engine::Vec2 feet) const;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnDisable() override { walkers.clear(); }
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  struct Walker {
    engine::Ref<engine::GameObject> target;
    engine::Vec2 last;  ///< the feet at the previous frame, after any slowing
    bool onIt = false;  ///< stood on the patch at the previous frame
  };

  void Slow(Walker& walker) const;

  std::vector<Walker> walkers;  ///< those whose bodies overlap the trigger
};

}  // namespace evacgame
