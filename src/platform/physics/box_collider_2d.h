#pragma once
// BoxCollider2D: an axis-aligned box in its object's frame, turned and scaled with it.
#include "platform/physics/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  /// Full width and height in object units; both must be positive.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  void Fields(FieldVisitor& visitor) override;

 protected:
  ShapeGeometry Geometry() const override;

 private:
  Vec2 size_ = Vec2::One();
};

}  // namespace engine
