/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destruction
 * removes it, and setters in between ask the world to refresh what changed. While world_ is null
 * the setters only store their value.
 */
#include "platform/physics/collider_2d.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_world.h"

namespace engine {
namespace {

// Process-wide, like object ids: creation order stays comparable across engines.
uint64_t nextSerial = 0;

}  // namespace

// Counting up before use makes the first serial 1, so 0 is not handed out.
Collider2D::Collider2D() : serial_(++nextSerial) {}

Collider2D::~Collider2D() {
  // Destroyed while still registered, the collider must leave the world's list, which would
  // otherwise refer to a dead object.
  if (world_) world_->RemoveCollider(*this, PhysicsWorld::Removal::Silent);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  GeometryChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  if (world_) world_->RefreshTrigger(*this);
}

Aabb Collider2D::bounds() const { return world_ ? world_->BoundsOf(*this) : Aabb{}; }

void Collider2D::Fields(FieldVisitor& visitor) {
  visitor("offset", offset_);
  visitor("isTrigger", isTrigger_);
}

void Collider2D::GeometryChanged() {
  if (world_) world_->RefreshGeometry(*this);
}

ShapeGeometry Collider2D::OffsetGeometry(ShapeKind kind) const {
  ShapeGeometry geometry;
  geometry.kind = kind;
  geometry.offset = Vec2d(offset_);
  return geometry;
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find(name())) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this, PhysicsWorld::Removal::Disabled);
}

void Collider2D::OnDestroy() {
  // Looks the world up again because world_ is kept only while registered, and the collider may
  // have been removed by now.
  if (PhysicsWorld* world = PhysicsWorld::Find(name())) world->DeliverExitsOf(*this);
}

}  // namespace engine
