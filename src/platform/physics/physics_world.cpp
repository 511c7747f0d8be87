/*
 * Keeps a physics space in step with the game's transforms, moves rigid bodies through it and
 * answers casts and overlap tests from it. A collider is held in the flat list colliders_, in one
 * of 33 groups that decide whose stamps get compared and, if it has a body, in that body's own
 * list; slot_ and member_ are its positions in the first two and must follow every removal. Fixed
 * steps and queries both run SyncMoved before they read the space. Within a step the bodies move
 * first, so the trigger pass sees where they ended. A shape_ below 0 marks a collider that is
 * registered but has no shape.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/narrow_phase.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/transform_placement.h"

namespace engine {
namespace {

// Contacts take away, besides the velocity into the obstacle, as much of the sliding as a
// friction coefficient of 0.4 would, so landed things come to rest.
constexpr float kFriction = 0.4f;
// A body moves at most half its thinnest solid collider per substep, so it cannot cross a
// thin edge between two looks; the substeps are capped for very fast bodies.
constexpr int kMaxSubsteps = 16;
constexpr float kMinThickness = 0.02f;
// Pushes per collider and substep: enough to leave a corner between two obstacles.
constexpr int kMaxPushes = 4;
// Deeper than rounding: anything less counts as resting contact.
constexpr float kSlop = 1e-5f;

bool IsFinite(const Placementd& p) { return IsFinite(p.position) && IsFinite(p.rotation) && IsFinite(p.scale); }

// Positive degrees turn counter-clockwise: (1, 0) by 90 gives about (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  float radians = degrees * Mathf::Deg2Rad;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// No body and a static body stay distinct for the space: null gives None, while a static body
// breaks out of the switch to the last return.
Motion MotionOf(const Rigidbody2D* body) {
  if (!body) return Motion::None;
  switch (body->bodyType()) {
    case RigidbodyType2D::Dynamic:
      return Motion::Dynamic;
    case RigidbodyType2D::Kinematic:
      return Motion::Kinematic;
    case RigidbodyType2D::Static:
      break;
  }
  return Motion::Static;
}

// The result indexes groups_, where 32 is the group of body colliders: an unchecked layer 32 would
// land there and 33 would run past the array.
int LayerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

// Only logs. The collider keeps the raw number in layer_, so SyncLayer sees no difference on later
// passes and the error appears once per change, not once per step.
void CheckLayer(const Collider2D& collider, int layer) {
  if (layer != LayerIndex(layer)) {
    Log::Error("Physics: '" + collider.name() + "' is on layer " + std::to_string(layer) +
               ", outside 0..31; its colliders use layer 0");
  }
}

// An infinite distance passes, NaN does not. The radius must be finite, and a direction of zero
// length is let through to the space.
bool CheckCast(const char* operation, Vec2 origin, float radius, Vec2 direction, float distance) {
  if (IsFinite(origin) && IsFinite(direction) && std::isfinite(radius) && radius >= 0.0f && !std::isnan(distance) &&
      distance >= 0.0f) {
    return true;
  }
  Log::Error(std::string("Physics2D.") + operation +
             ": needs a finite origin and direction, and a radius and distance of 0 or more");
  return false;
}

// Unlike a cast's distance, a size may not be infinite. The circle overlaps pass their radius as
// both sides and an angle of 0, so a negative radius is refused here too.
bool CheckArea(const char* operation, Vec2 point, Vec2 size, float angle) {
  if (IsFinite(point) && IsFinite(size) && std::isfinite(angle) && size.x >= 0.0f && size.y >= 0.0f) return true;
  Log::Error(std::string("Physics2D.") + operation + ": needs a finite point, size and angle, and a size of 0 or more");
  return false;
}

}  // namespace

// `told` is shared by the whole process, so only the first caller that finds no world is named in
// the log; later ones just get nullptr.
PhysicsWorld* PhysicsWorld::Find(std::string_view who) {
  PhysicsWorld* world = Engine::HasCurrent() ? Engine::Current().GetService<PhysicsWorld>() : nullptr;
  static bool told = false;
  if (!world && !told) {
    told = true;
    Log::Error("Physics: the engine has no PhysicsWorld service; " + std::string(who) + " takes no part");
  }
  return world;
}

// Bodies step one after another in the order they were added, which RemoveBody preserves. When a
// later body moves, the earlier ones already stand in their new places, so changing this order
// changes results.
void PhysicsWorld::FixedStep(float step) {
  SyncTransforms();
  for (size_t i = 0; i < bodies_.size(); ++i) StepBody(*bodies_[i], step);
  triggers_.Step(space_);
}

// --- Registration ---

void PhysicsWorld::AddCollider(Collider2D& collider) {
  // parent_, layer_ and listens_ are recorded before anything else uses them: GroupOf picks the
  // group from layer_, and SyncPlacement later compares parent_ to notice a new parent.
  collider.world_ = this;
  collider.slot_ = colliders_.size();
  colliders_.push_back(&collider);
  collider.parent_ = collider.transform()->parent();
  collider.layer_ = collider.gameObject()->layer();
  collider.listens_ = collider.gameObject()->triggerTakers() > 0;
  CheckLayer(collider, collider.layer_);
  // Joining comes before Attach, because Attach may call Regroup, which needs a valid group_ and
  // member_. The shape is made last, so it starts with the right motion and body key.
  Join(collider, {collider.transform(), 0, &collider});
  Attach(collider, FindBody(collider));
  MakeShape(collider);
}

// Attach(nullptr) must run before Leave: it may move the collider from the body group to its
// layer's group, and Leave then removes it from there. In colliders_ the last entry fills the gap:
// removing slot 1 of five puts the collider of slot 4 into slot 1. The list is therefore not in
// registration order after a removal.
void PhysicsWorld::RemoveCollider(Collider2D& collider, Removal removal) {
  DropShape(collider, removal);
  Attach(collider, nullptr);
  Leave(collider);
  Collider2D* last = colliders_.back();
  colliders_[collider.slot_] = last;
  last->slot_ = collider.slot_;
  colliders_.pop_back();
  collider.world_ = nullptr;
}

// Works from body_ and layer_ as they are now, while group_ holds the group last joined; Regroup
// compares the two.
size_t PhysicsWorld::GroupOf(const Collider2D& collider) const {
  return collider.body_ ? kBodyGroup : static_cast<size_t>(LayerIndex(collider.layer_));
}

// The reference points into a vector, so it must not be used after a Join or Leave, nor after a
// call that can regroup, such as SyncPlacement.
PhysicsWorld::Watched& PhysicsWorld::WatchOf(const Collider2D& collider) {
  return groups_[collider.group_].members[collider.member_];
}

void PhysicsWorld::Join(Collider2D& collider, Watched watch) {
  collider.group_ = GroupOf(collider);
  std::vector<Watched>& members = groups_[collider.group_].members;
  collider.member_ = members.size();
  members.push_back(watch);
}

// The last member takes the gap and its member_ is corrected; if the collider is itself the last,
// this changes nothing. group_ and member_ stay stale until the next Join.
void PhysicsWorld::Leave(Collider2D& collider) {
  std::vector<Watched>& members = groups_[collider.group_].members;
  Watched& gap = members[collider.member_];
  gap = members.back();
  gap.collider->member_ = collider.member_;
  members.pop_back();
}

void PhysicsWorld::Regroup(Collider2D& collider) {
  if (collider.group_ == GroupOf(collider)) return;
  // A copy, since Leave overwrites the entry. It carries the `placed` stamp along, so a collider
  // that has not moved is not placed again in its new group.
  const Watched watch = WatchOf(collider);
  Leave(collider);
  Join(collider, watch);
  // The newcomer may be out of place: the group is checked whole at its next query.
  groups_[collider.group_].synced = 0;
}

void PhysicsWorld::DeliverExitsOf(const Collider2D& collider) { triggers_.DeliverExitsOf(collider.Id()); }

// `geometry` is overwritten even when it is refused, so callers may use it only after a true
// result.
bool PhysicsWorld::CheckedGeometry(const Collider2D& collider, ShapeGeometry& geometry) {
  geometry = collider.Geometry();
  std::string bad = CanonicalizeGeometry(geometry);
  if (bad.empty()) return true;
  Log::Error("Physics: a collider on '" + collider.name() + "' takes no part: " + bad);
  return false;
}

// The stamp is taken together with the placement DefOf reads, so the next sync does not place the
// new shape a second time. With refused geometry shape_ stays negative and RefreshGeometry can try
// again.
void PhysicsWorld::MakeShape(Collider2D& collider) {
  ShapeGeometry geometry;
  if (!CheckedGeometry(collider, geometry)) return;
  WatchOf(collider).placed = collider.transform()->worldVersion();
  collider.shape_ = space_.CreateShape(DefOf(collider, std::move(geometry)));
}

// The dispatcher is told while the shape is still in the space; only then is it destroyed. Setting
// shape_ to -1 makes a second call return at once.
void PhysicsWorld::DropShape(Collider2D& collider, Removal removal) {
  if (collider.shape_ < 0) return;
  triggers_.Forget(space_, collider.serial_, removal);
  space_.DestroyShape(collider.shape_);
  collider.shape_ = -1;
}

ShapeDef PhysicsWorld::DefOf(Collider2D& collider, ShapeGeometry geometry) const {
  ShapeDef def;
  def.geometry = std::move(geometry);
  Placementd placement = SpacePlacementOf(*collider.transform());
  // A placement with an infinite or NaN part is not passed on; the definition then keeps its
  // default placement.
  if (IsFinite(placement)) def.placement = placement;
  def.layer = LayerIndex(collider.layer_);
  def.isTrigger = collider.isTrigger_;
  def.listens = collider.listens_;
  def.motion = MotionOf(collider.body_);
  // Real keys count up from 0, so -1 can stand for no body.
  def.bodyKey = collider.body_ ? collider.body_->key_ : -1;
  def.serial = collider.serial_;
  // ColliderOf casts this pointer back for query results. The shape must therefore go before the
  // collider does, which RemoveCollider sees to by dropping it first.
  def.userData = &collider;
  return def;
}

// Three outcomes: a collider without a shape gets one if its geometry is now good, an existing
// shape takes the new geometry in place, and bad geometry drops the shape. In the last case the
// collider stays registered and grouped, so a later good geometry brings it back.
void PhysicsWorld::RefreshGeometry(Collider2D& collider) {
  if (collider.shape_ < 0) {
    MakeShape(collider);
    return;
  }
  ShapeGeometry geometry;
  if (CheckedGeometry(collider, geometry)) {
    space_.SetGeometry(collider.shape_, std::move(geometry));
  } else {
    DropShape(collider, Removal::Disabled);
  }
}

// Without a shape there is nothing to tell: DefOf reads isTrigger_ when one is made.
void PhysicsWorld::RefreshTrigger(Collider2D& collider) {
  if (collider.shape_ >= 0) space_.SetTrigger(collider.shape_, collider.isTrigger_);
}

// Answers from the last placement without a sync, so a transform moved since then does not show.
// Without a shape the result is a default box.
Aabb PhysicsWorld::BoundsOf(const Collider2D& collider) const {
  return collider.shape_ >= 0 ? space_.Shape(collider.shape_).bounds.Enclosing() : Aabb{};
}

// world_ and key_ are set before the search: FindBody accepts only a body whose world_ is this
// one, and Attach hands the key to the space. The comparison with &body leaves colliders under a
// nearer body in the hierarchy with that body. Keys are not handed out twice.
void PhysicsWorld::AddBody(Rigidbody2D& body) {
  body.world_ = this;
  body.key_ = nextBodyKey_++;
  bodies_.push_back(&body);
  for (Collider2D* collider : body.gameObject()->GetComponentsInChildren<Collider2D>()) {
    if (collider->world_ == this && FindBody(*collider) == &body) Attach(*collider, &body);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  // Cleared first so that FindBody below cannot give the colliders back to this body. While the
  // component still sits on its object, the search ends there with nullptr and does not go on to
  // an ancestor's body.
  body.world_ = nullptr;
  std::erase(bodies_, &body);
  // The list is moved out because Attach erases from body.colliders_, which would break a loop
  // over it.
  std::vector<Collider2D*> attached = std::move(body.colliders_);
  body.colliders_.clear();
  // During teardown the objects around are half gone: the colliders are left without a body
  // instead of being handed to another.
  bool tearingDown = !body.gameObject()->isLive();
  for (Collider2D* collider : attached) Attach(*collider, tearingDown ? nullptr : FindBody(*collider));
}

void PhysicsWorld::RefreshBodyType(Rigidbody2D& body) {
  // SyncBeforeQuery skips static bodies, so one that turns dynamic or kinematic may have colliders
  // with an untaken layer; this makes the next query look.
  layerChangesSeen_ = kLayersUnseen;
  for (Collider2D* collider : body.colliders_) {
    if (collider->shape_ >= 0) space_.SetMotion(collider->shape_, MotionOf(&body), body.key_);
  }
}

// Walks from the collider's own object upwards and stops at the first rigid body. If that body is
// not in this world the answer is nullptr, even when a registered one sits higher up.
Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& collider) const {
  for (Transform* t = collider.transform(); t; t = t->parent()) {
    if (auto* body = t->gameObject()->GetComponent<Rigidbody2D>()) return body->world_ == this ? body : nullptr;
  }
  return nullptr;
}

// Keeps both sides of the link in step: the collider's body_ and the body's list. Regroup follows
// the change of body_, because the group depends on it.
void PhysicsWorld::Attach(Collider2D& collider, Rigidbody2D* body) {
  if (collider.body_ == body) return;
  if (collider.body_) std::erase(collider.body_->colliders_, &collider);
  collider.body_ = body;
  if (body) {
    body->colliders_.push_back(&collider);
    layerChangesSeen_ = kLayersUnseen;
  }
  Regroup(collider);
  if (collider.shape_ >= 0) space_.SetMotion(collider.shape_, MotionOf(body), body ? body->key_ : -1);
}

// Sums the solid shapes at density 1, so without a set mass the body weighs its area. Triggers and
// colliders without a shape add nothing. With no area at all the centre is the transform's
// position, the mass is mass_ or 1, and the inertia is 0, which makes StepBody ignore torque.
PhysicsWorld::BodyMass PhysicsWorld::MassOf(const Rigidbody2D& body) const {
  // Summed in the shapes' double precision, handed to the body in floats.
  double area = 0.0;
  Vec2d weighted;
  Vec2d center;
  double inertia = 0.0;
  auto forEachPart = [&](auto&& visit) {
    for (const Collider2D* collider : body.colliders_) {
      if (collider->shape_ >= 0 && !collider->isTrigger_) visit(ComputeMass(space_.Shape(collider->shape_), 1.0));
    }
  };
  forEachPart([&](const MassData& part) {
    area += part.mass;
    weighted += part.center * part.mass;
  });
  center = area > 0.0 ? weighted / area : Vec2d(body.transform()->position().xy());
  // A second pass, since the common centre must be known first: each part adds its own inertia
  // plus mass times squared distance to that centre. Two unit squares centred at x = 0 and x = 2
  // have their centre at x = 1 and give 2 * (1/6 + 1) = 2.33.
  forEachPart([&](const MassData& part) { inertia += part.inertia + part.mass * (part.center - center).SqrLength(); });
  double mass = area > 0.0 ? area : 1.0;
  // A set mass scales the inertia by the same ratio: with area 2 and mass_ 6, the 2.33 becomes 7.
  if (body.mass_ > 0.0f) {
    inertia = area > 0.0 ? inertia * (body.mass_ / area) : 0.0;
    mass = body.mass_;
  }
  return {static_cast<float>(mass), center.ToFloat(), static_cast<float>(inertia)};
}

// --- Transforms ---

void PhysicsWorld::SyncLayer(Collider2D& collider) {
  int layer = collider.gameObject()->layer();
  if (layer == collider.layer_) return;
  // Stored before Regroup, which derives the group from it. A body's collider stays in the body
  // group and only its layer in the space changes.
  collider.layer_ = layer;
  CheckLayer(collider, layer);
  Regroup(collider);
  if (collider.shape_ >= 0) space_.SetLayer(collider.shape_, LayerIndex(layer));
}

// The last answer is kept in listens_, so the space hears only of changes; a shape made later
// takes the value from DefOf.
void PhysicsWorld::SyncListening(Collider2D& collider) {
  bool listens = collider.gameObject()->triggerTakers() > 0;
  if (listens == collider.listens_) return;
  collider.listens_ = listens;
  if (collider.shape_ >= 0) space_.SetListens(collider.shape_, listens);
}

void PhysicsWorld::SyncPlacement(Collider2D& collider) {
  const Transform& transform = *collider.transform();
  // Stamped before Attach, which can move the entry to another group; the stamp travels with it.
  // Colliders without a shape and placements refused below are stamped too, so they are not looked
  // at again until the transform changes.
  WatchOf(collider).placed = transform.worldVersion();
  if (transform.parent() != collider.parent_) {
    collider.parent_ = transform.parent();
    Attach(collider, FindBody(collider));
  }
  if (collider.shape_ < 0) return;
  Placementd placement = SpacePlacementOf(transform);
  // A stamp also moves for changes that leave the final placement equal, and then the space is
  // left alone.
  if (IsFinite(placement) && !(placement == space_.PlacementOf(collider.shape_))) {
    space_.SetPlacement(collider.shape_, placement);
  }
}

// A transform's world stamp moves whenever it or an ancestor changed, so only the colliders
// that moved are placed again, and while no transform at all changed not even the stamps
// are read. The stamps are read from the compact lists of the groups, one transform each, so
// the reads of many colliders overlap.
void PhysicsWorld::SyncMoved(uint32_t layers) {
  const uint64_t latest = Transform::LatestVersion();
  if (latest == syncedVersion_) return;
  const uint64_t parentChanges = Transform::ParentChanges();
  // Only a limited number of past parent changes can be read back. If more happened since the last
  // look, this block is skipped and the full check below runs.
  if (parentChanges != parentChangesSeen_ && parentChanges - parentChangesSeen_ <= Transform::kParentChangesKept) {
    // A floating text put under the menu changes a parent too: only the colliders on the
    // transforms whose parent changed are placed, not every collider.
    reparented_.clear();
    // The counter is the index of the next change: with 10 seen and 13 now, changes 10, 11 and 12
    // are read. An object destroyed since is no longer found and is skipped.
    for (uint64_t change = parentChangesSeen_; change < parentChanges; ++change) {
      Object* moved = Object::Find(Transform::ParentChanged(change));
      auto* transform = moved ? static_cast<Transform*>(moved) : nullptr;
      if (!transform) continue;
      for (const auto& component : transform->gameObject()->components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (collider && collider->world_ == this) reparented_.push_back(collider);
      }
    }
    // Sorting by slot gives the order a full check would use and puts duplicates, from a transform
    // that changed parent twice, side by side for std::unique.
    std::sort(reparented_.begin(), reparented_.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->slot_ < b->slot_; });
    reparented_.erase(std::unique(reparented_.begin(), reparented_.end()), reparented_.end());
    for (Collider2D* collider : reparented_) {
      const Watched& watch = WatchOf(*collider);
      // `watch` is not touched after this call, which may regroup the collider and leave the
      // reference pointing at another entry.
      if (watch.transform->worldVersion() != watch.placed) SyncPlacement(*collider);
    }
    parentChangesSeen_ = parentChanges;
  }
  // Still different only when too many parent changes had piled up. Every collider is compared,
  // whatever the layers asked for, and the groups are marked after the loop because Regroup sets
  // the mark of a joined group to 0.
  if (parentChanges != parentChangesSeen_) {
    parentChangesSeen_ = parentChanges;
    syncedVersion_ = latest;
    for (size_t i = 0; i < colliders_.size(); ++i) {
      const Watched& watch = WatchOf(*colliders_[i]);
      if (watch.transform->worldVersion() != watch.placed) SyncPlacement(*colliders_[i]);
    }
    for (Group& group : groups_) group.synced = latest;
    return;
  }
  // The body group is checked for every mask, since its members can be on any layer.
  SyncGroup(groups_[kBodyGroup], latest);
  // Each round takes the lowest set bit and clears it: a mask of binary 101 checks group 0, then
  // group 2.
  for (uint32_t bits = layers; bits != 0; bits &= bits - 1) {
    SyncGroup(groups_[static_cast<size_t>(std::countr_zero(bits))], latest);
  }
  // Only a pass over all layers may set the world-wide mark. After a partial one the groups
  // remember their own state, and a query on other layers still checks its groups.
  if (layers == kAllLayerBits) syncedVersion_ = latest;
}

void PhysicsWorld::SyncGroup(Group& group, uint64_t latest) {
  // Repeated queries on the same layers cost one comparison per group until some transform
  // changes.
  if (group.synced == latest) return;
  group.synced = latest;
  for (size_t i = 0; i < group.members.size();) {
    const Watched& watch = group.members[i];
    // Copied out of the entry, because after SyncPlacement the entry may belong to another
    // collider; the test below relies on the original pointer.
    Collider2D* collider = watch.collider;
    if (watch.transform->worldVersion() != watch.placed) SyncPlacement(*collider);
    // The colliders whose parent changed were placed before (see SyncMoved), so placing one
    // here hardly ever finds a new parent; if it does, the collider may join another group,
    // and the group's last member, taking its place, is looked at next.
    if (i < group.members.size() && group.members[i].collider == collider) ++i;
  }
}

void PhysicsWorld::SyncTransforms() {
  layerChangesSeen_ = GameObject::LayerChanges();
  // Layers go before SyncMoved so that the groups are right when it walks them. These two calls
  // change groups but not colliders_, so the range loop stays valid.
  for (Collider2D* collider : colliders_) {
    SyncLayer(*collider);
    SyncListening(*collider);
  }
  SyncMoved(kAllLayerBits);
  space_.Optimize();
}

// A query takes the new layers of the moving bodies' colliders first; while no object's layer
// changed since they were last taken, a crowd of bodies costs the query nothing here.
void PhysicsWorld::SyncBeforeQuery(int layerMask) {
  if (layerChangesSeen_ != GameObject::LayerChanges()) {
    layerChangesSeen_ = GameObject::LayerChanges();
    for (Rigidbody2D* body : bodies_) {
      // Colliders of static bodies keep their old layer for this query and take the new one in the
      // next SyncTransforms.
      if (body->bodyType_ == RigidbodyType2D::Static) continue;
      for (Collider2D* collider : body->colliders_) SyncLayer(*collider);
    }
  }
  // The cast keeps the bits, so a mask of -1 becomes all 32 layers.
  SyncMoved(static_cast<uint32_t>(layerMask));
  space_.Optimize();
}

// --- Motion ---

void PhysicsWorld::StepBody(Rigidbody2D& body, float dt) {
  // Force and torque are used up by one step, and are cleared for static and kinematic bodies too,
  // so nothing builds up to be released when the type changes.
  Vec2 force = std::exchange(body.force_, Vec2{});
  float torque = std::exchange(body.torque_, 0.0f);
  if (body.bodyType_ == RigidbodyType2D::Static) return;
  Vec2 v0 = body.velocity_;
  float w0 = body.angularVelocity_;
  bool dynamic = body.bodyType_ == RigidbodyType2D::Dynamic;
  // A kinematic body at rest (a pickup waiting in the street) needs no mass.
  BodyMass mass = dynamic ? MassOf(body) : BodyMass{};
  if (dynamic) {
    // A body at rest with only gravity of -9.81 and dt 0.02 gains -0.1962 here; the mean of old
    // and new velocity then moves it by -0.001962, which is g * dt * dt / 2. Torque gives radians,
    // hence Rad2Deg.
    body.velocity_ += (gravity_ * body.gravityScale_ + force / mass.mass) * dt;
    if (mass.inertia > 0.0f) body.angularVelocity_ += torque / mass.inertia * Mathf::Rad2Deg * dt;
  }
  // Moving by the mean of the step's two velocities is exact for a constant acceleration: a
  // thrown body follows its parabola whatever the step.
  Vec2 delta = (v0 + body.velocity_) * (0.5f * dt);
  float turn = (w0 + body.angularVelocity_) * (0.5f * dt);
  // A move that overflowed or became NaN never reaches the transform. A body without any motion
  // stops here as well, before the collision work.
  if (!IsFinite(delta) || !std::isfinite(turn) || (delta == Vec2{} && turn == 0.0f)) return;
  if (dynamic) {
    MoveResolved(body, delta, turn, mass.center);
  } else {
    // Kinematic bodies go straight to their target with no push out of obstacles; the centre is
    // needed only as the pivot of the turn.
    Vec2 center = MassOf(body).center;
    MoveBody(body, delta, turn, center);
  }
}

// Moves the body's transform by delta and turns it about `center` (its centre of mass,
// which moves along), then brings its colliders along.
void PhysicsWorld::MoveBody(Rigidbody2D& body, Vec2 delta, float turn, Vec2& center) {
  Transform& transform = *body.transform();
  Vec3 position = transform.position();
  Vec2 moved = position.xy() + delta;
  if (turn != 0.0f) {
    // Must use `center` before it advances below. With the centre at (1, 0), the position at (0,
    // 0), no delta and a turn of 90, the arm (-1, 0) becomes (0, -1) and the body lands at (1,
    // -1).
    moved = center + delta + Rotate(position.xy() - center, turn);
    transform.SetRotation(Quaternion::AngleAxis(turn, {0.0f, 0.0f, 1.0f}) * transform.rotation());
  }
  center += delta;
  transform.SetPosition({moved.x, moved.y, position.z});
  // Placed at once, because PushOut tests the shapes right after the move. Colliders of another
  // body nested below are not in this list; a later sync finds them by their stamps.
  for (Collider2D* collider : body.colliders_) SyncPlacement(*collider);
}

void PhysicsWorld::MoveResolved(Rigidbody2D& body, Vec2 delta, float turn, Vec2 center) {
  // Negative means no solid collider found so far; if it stays so, the body moves in one go with
  // nothing to resolve.
  float thickness = -1.0f;
  for (const Collider2D* collider : body.colliders_) {
    if (collider->shape_ < 0 || collider->isTrigger_) continue;
    const Aabbd& box = space_.Shape(collider->shape_).bounds;
    auto side = static_cast<float>(std::min(box.max.x - box.min.x, box.max.y - box.min.y));
    float thin = std::max(side, kMinThickness);
    thickness = thickness < 0.0f ? thin : std::min(thickness, thin);
  }
  if (thickness < 0.0f) {
    MoveBody(body, delta, turn, center);
    return;
  }
  // A circle of radius 0.5 has thickness 1, so a move of 1.8 takes ceil(3.6) = 4 substeps of 0.45.
  // The lower clamp covers a pure turn, whose length of 0 would otherwise give 0 substeps and a
  // division by zero. Past 16 the substeps grow longer than half the thickness.
  auto substeps = static_cast<int>(std::ceil(delta.Length() / (0.5f * thickness)));
  substeps = std::clamp(substeps, 1, kMaxSubsteps);
  Vec2 step = delta / static_cast<float>(substeps);
  float turnStep = turn / static_cast<float>(substeps);
  for (int k = 0; k < substeps; ++k) {
    // `step` and `center` are passed by reference to the calls in this loop: a push shortens the
    // remaining substeps, so the body slides along an obstacle, and the pivot keeps up with the
    // body.
    MoveBody(body, step, turnStep, center);
    for (size_t i = 0; i < body.colliders_.size(); ++i) {
      Collider2D& collider = *body.colliders_[i];
      if (collider.shape_ < 0 || collider.isTrigger_) continue;
      // The deepest obstacle is searched anew each time, since leaving one may push the collider
      // into another.
      for (int push = 0; push < kMaxPushes; ++push) {
        if (!PushOut(body, collider, center, step)) break;
      }
    }
  }
}

// Pushes the body out of the obstacle its collider is deepest in, and takes the motion into
// that obstacle out of its velocity and of the rest of this step.
bool PhysicsWorld::PushOut(Rigidbody2D& body, Collider2D& collider, Vec2& center, Vec2& step) {
  Penetration deepest;
  const WorldShape& shape = space_.Shape(collider.shape_);
  space_.ForEachObstacle(shape.bounds, [&](int32_t obstacle) {
    Penetration p = FindPenetration(shape, space_.Shape(obstacle));
    if (p.overlaps && p.depth > deepest.depth) deepest = p;
  });
  if (!deepest.overlaps || deepest.depth <= kSlop) return false;
  // The normal points out of the obstacle, towards the body, so a negative dot product below means
  // moving into it.
  Vec2 n = deepest.normal.ToFloat();
  MoveBody(body, n * static_cast<float>(deepest.depth), 0.0f, center);
  // With velocity (3, -5) and normal (0, 1), `into` is -5: the first line leaves (3, 0), then
  // friction takes min(3, 0.4 * 5) = 2 and leaves (1, 0). The min stops the slide at zero and
  // keeps it from reversing.
  float into = Dot(body.velocity_, n);
  if (into < 0.0f) {
    body.velocity_ -= n * into;
    float speed = body.velocity_.Length();
    if (speed > 0.0f) body.velocity_ -= body.velocity_ * (std::min(speed, kFriction * -into) / speed);
  }
  // The remaining step loses only its part into the obstacle, without friction: (0.3, -0.5)
  // becomes (0.3, 0). A body already moving away keeps its step.
  float stepInto = Dot(step, n);
  if (stepInto < 0.0f) step -= n * stepInto;
  return true;
}

// --- Queries ---

QueryFilter PhysicsWorld::Filter(int layerMask) const {
  return {static_cast<uint32_t>(layerMask), queriesHitTriggers_};
}

Collider2D* PhysicsWorld::ColliderOf(int32_t shape) const { return static_cast<Collider2D*>(space_.UserData(shape)); }

RaycastHit2D PhysicsWorld::ToHit(const SpaceHit& hit) const {
  // A miss becomes a default hit, so callers need no separate flag from the space.
  if (hit.shape < 0) return {};
  return {hit.point.ToFloat(),
          hit.normal.ToFloat(),
          hit.centroid.ToFloat(),
          static_cast<float>(hit.distance),
          static_cast<float>(hit.fraction),
          ColliderOf(hit.shape)};
}

// Reads the indices the overlap call just before left in shapeScratch_; the next such call
// replaces them.
void PhysicsWorld::ToColliders(std::vector<Collider2D*>& results) {
  results.clear();
  for (int32_t shape : shapeScratch_) results.push_back(ColliderOf(shape));
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  // A ray is a circle of radius 0, so both share the checks, the sync and the cast.
  return CircleCast(origin, 0.0f, direction, distance, layerMask);
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask,
                             std::vector<RaycastHit2D>& results) {
  return CircleCastAll(origin, 0.0f, direction, distance, layerMask, results);
}

RaycastHit2D PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
  // Raycast arrives here with radius 0, which is how the error line gets the name of the call the
  // game made.
  if (!CheckCast(radius > 0.0f ? "CircleCast" : "Raycast", origin, radius, direction, distance)) return {};
  SyncBeforeQuery(layerMask);
  return ToHit(space_.Cast(Vec2d(origin), radius, Vec2d(direction), distance, Filter(layerMask)));
}

int PhysicsWorld::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                                std::vector<RaycastHit2D>& results) {
  // Emptied before the check, so refused input cannot leave hits of an earlier call in the
  // caller's list.
  results.clear();
  if (!CheckCast(radius > 0.0f ? "CircleCastAll" : "RaycastAll", origin, radius, direction, distance)) return 0;
  SyncBeforeQuery(layerMask);
  space_.CastAll(Vec2d(origin), radius, Vec2d(direction), distance, Filter(layerMask), hitScratch_);
  for (const SpaceHit& hit : hitScratch_) results.push_back(ToHit(hit));
  return static_cast<int>(results.size());
}

// nullptr means either nothing found or refused input; only the log tells them apart.
Collider2D* PhysicsWorld::OverlapCircle(Vec2 point, float radius, int layerMask) {
  if (!CheckArea("OverlapCircle", point, {radius, radius}, 0.0f)) return nullptr;
  SyncBeforeQuery(layerMask);
  int32_t shape = space_.OverlapCircle(Vec2d(point), radius, Filter(layerMask));
  return shape >= 0 ? ColliderOf(shape) : nullptr;
}

int PhysicsWorld::OverlapCircleAll(Vec2 point, float radius, int layerMask, std::vector<Collider2D*>& results) {
  results.clear();
  if (!CheckArea("OverlapCircleAll", point, {radius, radius}, 0.0f)) return 0;
  SyncBeforeQuery(layerMask);
  space_.OverlapCircleAll(Vec2d(point), radius, Filter(layerMask), shapeScratch_);
  ToColliders(results);
  return static_cast<int>(results.size());
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask) {
  if (!CheckArea("OverlapBox", point, size, angle)) return nullptr;
  SyncBeforeQuery(layerMask);
  // Callers give the full size, the space takes half extents: (2, 1) is passed as (1, 0.5).
  int32_t shape = space_.OverlapBox(Vec2d(point), Vec2d(size) * 0.5, angle, Filter(layerMask));
  return shape >= 0 ? ColliderOf(shape) : nullptr;
}

int PhysicsWorld::OverlapBoxAll(Vec2 point, Vec2 size, float angle, int layerMask, std::vector<Collider2D*>& results) {
  // As in the other list queries, the results are cleared first, and the scratch list is turned
  // into colliders only after the space has filled it.
  results.clear();
  if (!CheckArea("OverlapBoxAll", point, size, angle)) return 0;
  SyncBeforeQuery(layerMask);
  space_.OverlapBoxAll(Vec2d(point), Vec2d(size) * 0.5, angle, Filter(layerMask), shapeScratch_);
  ToColliders(results);
  return static_cast<int>(results.size());
}

}  // namespace engine
