#pragma once
// CircleCollider2D: a disc in its object's frame; a non-uniform scale grows it by the larger
// of the two axes.
#include "platform/physics/collider_2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  /// In object units; 0 or more.
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void Fields(FieldVisitor& visitor) override;

 protected:
  ShapeGeometry Geometry() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
