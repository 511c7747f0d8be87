/*
 * Keeps local placement as the stored truth and converts world values to and from it through the
 * parent chain. World setters translate into the parent's space and end in the local setters,
 * which stamp the change through Touch. SetParent changes both sides of the parent-child link,
 * then lets the game object recompute its active state.
 */
#include "platform/object/transform.h"

#include <algorithm>
#include <cassert>

#include "platform/object/game_object.h"

namespace engine {
namespace {

// Process-wide, like object ids: stamps stay comparable across engines.
uint64_t latestVersion = 0;
uint64_t parentChanges = 0;

Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// An axis with zero scale gives 0 instead of infinity or NaN; the original coordinate on that axis
// cannot be recovered.
Vec3 InverseScale(Vec3 v, Vec3 s) {
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  localRotation_ = Quaternion::Euler(degrees);
  Touch();
}

// Euler angles and quaternion are stored side by side, so each rotation setter must refresh both.
void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  localEuler_ = q.EulerAngles();
  Touch();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent * local, so the local one is the parent's inverse * world, in that
// order.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

// Without a parent the stored degrees come back untouched: a yaw set to 370 reads 370, with no
// trip through the quaternion.
Vec3 Transform::eulerAngles() const { return parent_ ? rotation().EulerAngles() : localEuler_; }

void Transform::SetEulerAngles(Vec3 degrees) {
  if (parent_) {
    SetRotation(Quaternion::Euler(degrees));
  } else {
    SetLocalEulerAngles(degrees);
  }
}

Vec3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

// Scales, then rotates, then moves, and repeats in each parent. With no rotation, scale 2 and
// position x = 5, local x = 1 becomes 7.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localRotation_ * Scale(local, localScale_) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes the steps in reverse order: from x = 7, (7 - 5) / 2 gives back 1.
  return InverseScale(localRotation_.Inverse() * (p - localPosition_), localScale_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  assert(!(parent && parent->IsChildOf(this)) && "a transform cannot become its own descendant");
  // Stops a loop in the parent chain where assert is compiled out; the walks up to the root would
  // never end in one.
  if (parent && parent->IsChildOf(this)) return;
  // Read before detaching, while the old parent still contributes to the world values.
  Vec3 worldPos = position();
  Quaternion worldRot = rotation();
  Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  ++parentChanges;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides out the new parent's scale: a world scale of 6 under a parent of 3 becomes a local
    // 2.
    localScale_ = parent_ ? InverseScale(worldScale, parent_->lossyScale()) : worldScale;
  }
  // Needed even when the local values stay as they were, since the new parent alone moves the
  // object in the world.
  Touch();
  gameObject()->OnParentChanged();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // When the rest of the path fails here, the loop goes on to the next sibling of the same name.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

uint64_t Transform::LatestVersion() { return latestVersion; }

uint64_t Transform::ParentChanges() { return parentChanges; }

void Transform::Touch() { version_ = ++latestVersion; }

// Starts at the transform itself, so it returns true for its own address.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

}  // namespace engine
