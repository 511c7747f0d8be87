#pragma once
// Transform: placement of a GameObject relative to its parent. World values are derived
// from the parent chain on each read; hierarchies in this game are a few levels deep.
//
// Change stamps let a system that keeps copies of world placements (the physics world) tell
// which ones went stale without recomputing them: every change of a transform's local
// position, rotation, scale or parent gives it a new stamp from one process-wide clock.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vec3.h"
#include "platform/object/component.h"

namespace engine {

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  /// World Euler degrees; an object without a parent reads back exactly what was set.
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  /// Product of the scales up the chain (rotation ignored, as there is no shear here).
  Vec3 lossyScale() const;

  /// World directions of the local axes: right() is where a yaw-0 sprite faces.
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world placement is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  /// Direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

  /// The largest change stamp up the parent chain (a change is of local position, rotation,
  /// scale or parent, a set to the same value included; a later change anywhere gets a
  /// larger stamp). It differs from an earlier read whenever the world placement may have
  /// changed since: this transform or an ancestor changed, or one of them was re-parented.
  uint64_t worldVersion() const {
    uint64_t latest = version_;
    for (const Transform* t = parent_; t; t = t->parent_) latest = latest > t->version_ ? latest : t->version_;
    return latest;
  }
  /// The latest stamp given to any transform: while it stays the same, no transform changed.
  static uint64_t LatestVersion();
  /// How many times any transform has changed parent: while it stays the same, every
  /// transform has the parent it had.
  static uint64_t ParentChanges();

 private:
  void DetachFromParent();
  void Touch();

  Vec3 localPosition_;
  Vec3 localEuler_;
  Quaternion localRotation_;
  Vec3 localScale_ = Vec3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;  // stamp of this transform's last change
};

}  // namespace engine
