#pragma once
// CheckTargetHelper: an enemy's eyes. It tells whether something on its target layers lies
// in a shape before it: a fan of line tests reaching ahead (LookAHead), a circle or a box.
// Every test is a physics query, so a crowd of enemies looking costs what the broadphase
// costs. Directions are world directions: +1 looks toward +x whatever the detector's turn.
#include <cstdint>
#include <string>

#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace evacgame {

class CheckTargetHelper : public engine::Behaviour {
 public:
  enum class CheckTargetType : int32_t {
    LookAHead = 0,
    Circle = 1,
    Box = 2,
  };

  CheckTargetType checkTargetType = CheckTargetType::LookAHead;
  int targetLayer = 0;                        ///< layer mask of what counts as a target
  engine::Ref<engine::Transform> checkPoint;  ///< origin of the tests; the detector's own object if unset
  float detectDistance = 5.0f;                ///< reach of the fan
  float width = 5.0f;                         ///< height of the fan's far edge
  int numberLineCheck = 5;                    ///< the fan has this many lines and one more
  float radius = 3.0f;
  engine::Vec2 circleOffset{0.0f, 0.0f};  ///< circle centre from checkPoint; its x takes the direction's side
  engine::Vec2 size{5.0f, 2.0f};          ///< box size
  engine::Vec2 boxOffset{0.0f, 0.0f};     ///< box centre from checkPoint; its x takes the direction's side

  /// Whether a collider on targetLayer lies in the shape looking toward direction (+1: +x).
  bool CheckTarget(int direction = 1);
  /// The fan with reach customDistance, whatever the shape; stops at the first line that hits.
  bool CheckTargetManual(int direction, float customDistance);

  /// What makes the shape of checkTargetType unusable, or "" when it can be used. An enemy
  /// refuses a detector with a problem; a fan of fewer than one gap is drawn with one, once
  /// said in the log.
  std::string ShapeProblem() const;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// The line tests of the fan; all of them, or up to the first hit when firstHitOnly.
  bool LookAhead(int direction, float distance, bool firstHitOnly);

  int dir = 1;                ///< last direction asked for
  engine::Vec3 limitUp;       ///< upper end of the fan's far edge, kept for display
  bool reportedGaps = false;  ///< the fan's count was found below 1 and said so
};

}  // namespace evacgame
