#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/physics/narrow_phase.h"

namespace engine {
namespace {

// Moving shapes sit in the tree with this much slack, so small moves need no re-insertion.
constexpr float kMovingMargin = 0.1f;

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void Fail(const char* operation, const std::string& reason) {
  Log::Error(std::string("Physics: ") + operation + ": " + reason);
}

Vec2 Rotate(Vec2 v, float degrees) {
  float radians = degrees * Mathf::Deg2Rad;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool CheckFinite(const char* operation, Vec2 v) {
  if (IsFinite(v)) return true;
  Fail(operation, "the vector is not finite");
  return false;
}

bool CheckFinite(const char* operation, float v) {
  if (std::isfinite(v)) return true;
  Fail(operation, "the value is not finite");
  return false;
}

bool CheckLayer(const char* operation, int layer) {
  if (layer >= 0 && layer < kLayerCount) return true;
  Fail(operation, "layer " + std::to_string(layer) + " is outside 0..31");
  return false;
}

}  // namespace

// --- Handles ---

const PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyId id) const {
  if (id.index < 0 || static_cast<size_t>(id.index) >= bodies_.size()) return nullptr;
  const BodySlot& slot = BodyAt(id.index);
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyId id, const char* operation) const {
  const BodySlot* slot = FindBody(id);
  if (slot == nullptr) Fail(operation, "the body is destroyed or unknown");
  return slot;
}

PhysicsWorld::BodySlot* PhysicsWorld::FindBody(BodyId id, const char* operation) {
  return const_cast<BodySlot*>(std::as_const(*this).FindBody(id, operation));
}

const PhysicsWorld::ShapeSlot* PhysicsWorld::FindShape(ShapeId id) const {
  if (id.index < 0 || static_cast<size_t>(id.index) >= shapes_.size()) return nullptr;
  const ShapeSlot& slot = ShapeAt(id.index);
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const PhysicsWorld::ShapeSlot* PhysicsWorld::FindShape(ShapeId id, const char* operation) const {
  const ShapeSlot* slot = FindShape(id);
  if (slot == nullptr) Fail(operation, "the shape is destroyed or unknown");
  return slot;
}

PhysicsWorld::ShapeSlot* PhysicsWorld::FindShape(ShapeId id, const char* operation) {
  return const_cast<ShapeSlot*>(std::as_const(*this).FindShape(id, operation));
}

ShapeId PhysicsWorld::IdOf(int32_t shapeIndex) const {
  return {shapeIndex, ShapeAt(shapeIndex).generation};
}

BodyId PhysicsWorld::BodyIdOf(int32_t bodyIndex) const {
  return {bodyIndex, BodyAt(bodyIndex).generation};
}

// --- World ---

void PhysicsWorld::Step(float dt) {
  if (!std::isfinite(dt) || dt < 0.0f) {
    Fail("Step", "the time step must be finite and not negative");
    return;
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    BodySlot& body = bodies_[i];
    if (!body.alive) continue;
    if (body.state.enabled && body.state.type != BodyType::Static) {
      Integrate(body, dt);
      PlaceBodyShapes(static_cast<int32_t>(i), false);
    }
    body.force = {};
    body.torque = 0.0f;
  }
  CollectTriggerPairs();
  triggers_.Update(pairScratch_);
}

void PhysicsWorld::Integrate(BodySlot& body, float dt) const {
  BodyDef& s = body.state;
  if (s.type == BodyType::Dynamic) {
    s.linearVelocity += (gravity_ * s.gravityScale + body.force * body.invMass) * dt;
    s.linearVelocity *= 1.0f / (1.0f + dt * s.linearDrag);
    s.angularVelocity += body.torque * body.invInertia * Mathf::Rad2Deg * dt;
    s.angularVelocity *= 1.0f / (1.0f + dt * s.angularDrag);
  }
  if (s.fixedRotation) s.angularVelocity = 0.0f;
  // The body turns about its centre of mass, so the origin follows the centre.
  Vec2 center = s.position + Rotate(body.localCenter, s.angle) + s.linearVelocity * dt;
  s.angle += s.angularVelocity * dt;
  s.position = center - Rotate(body.localCenter, s.angle);
}

void PhysicsWorld::CollectTriggerPairs() {
  pairScratch_.clear();
  for (size_t i = 0; i < shapes_.size(); ++i) {
    const ShapeSlot& s = shapes_[i];
    if (!s.alive || s.proxy == AabbTree::kNull) continue;
    if (BodyAt(s.body).state.type == BodyType::Static) continue;
    tree_.Query(s.world.bounds, kAllLayers, [&](int32_t j) {
      const ShapeSlot& t = ShapeAt(j);
      if (t.body == s.body || (!s.def.isTrigger && !t.def.isTrigger)) return true;
      // A pair of two moving shapes is found from both sides; the older one keeps it.
      if (BodyAt(t.body).state.type != BodyType::Static && t.serial < s.serial) return true;
      if (!OverlapsShape(s.world, t.world)) return true;
      bool sFirst = s.serial < t.serial;
      const ShapeSlot& a = sFirst ? s : t;
      const ShapeSlot& b = sFirst ? t : s;
      int32_t ai = sFirst ? static_cast<int32_t>(i) : j;
      int32_t bi = sFirst ? j : static_cast<int32_t>(i);
      pairScratch_.push_back({a.serial, b.serial, IdOf(ai), IdOf(bi), a.def.userData, b.def.userData});
      return true;
    });
  }
}

// --- Bodies ---

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
  if (!IsFinite(def.position) || !std::isfinite(def.angle) || !IsFinite(def.scale) ||
      !IsFinite(def.linearVelocity) || !std::isfinite(def.angularVelocity)) {
    Fail("CreateBody", "the definition holds a value that is not finite");
    return {};
  }
  int32_t index = 0;
  if (freeBodies_.empty()) {
    bodies_.emplace_back();
    index = static_cast<int32_t>(bodies_.size() - 1);
  } else {
    index = freeBodies_.back();
    freeBodies_.pop_back();
  }
  BodySlot& body = BodyAt(index);
  body.alive = true;
  body.state = def;
  if (def.type == BodyType::Static) {
    body.state.linearVelocity = {};
    body.state.angularVelocity = 0.0f;
  }
  body.force = {};
  body.torque = 0.0f;
  body.shapes.clear();
  UpdateMass(index);
  ++bodyCount_;
  return BodyIdOf(index);
}

void PhysicsWorld::DestroyBody(BodyId id) {
  BodySlot* body = FindBody(id, "DestroyBody");
  if (body == nullptr) return;
  for (int32_t shape : body->shapes) ReleaseShape(shape);
  body->shapes.clear();
  body->alive = false;
  ++body->generation;
  freeBodies_.push_back(id.index);
  --bodyCount_;
}

void PhysicsWorld::SetBodyTransform(BodyId id, Vec2 position, float angle) {
  BodySlot* body = FindBody(id, "SetBodyTransform");
  if (body == nullptr || !CheckFinite("SetBodyTransform", position) ||
      !CheckFinite("SetBodyTransform", angle)) {
    return;
  }
  body->state.position = position;
  body->state.angle = angle;
  PlaceBodyShapes(id.index, false);
}

Vec2 PhysicsWorld::GetBodyPosition(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyPosition");
  return body != nullptr ? body->state.position : Vec2{};
}

float PhysicsWorld::GetBodyAngle(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyAngle");
  return body != nullptr ? body->state.angle : 0.0f;
}

void PhysicsWorld::SetBodyScale(BodyId id, Vec2 scale) {
  BodySlot* body = FindBody(id, "SetBodyScale");
  if (body == nullptr || !CheckFinite("SetBodyScale", scale)) return;
  body->state.scale = scale;
  PlaceBodyShapes(id.index, false);
  UpdateMass(id.index);
}

Vec2 PhysicsWorld::GetBodyScale(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyScale");
  return body != nullptr ? body->state.scale : Vec2::One();
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
  BodySlot* body = FindBody(id, "SetBodyType");
  if (body == nullptr || body->state.type == type) return;
  body->state.type = type;
  if (type == BodyType::Static) {
    body->state.linearVelocity = {};
    body->state.angularVelocity = 0.0f;
  }
  // The tree margin depends on whether the body moves.
  PlaceBodyShapes(id.index, true);
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyType");
  return body != nullptr ? body->state.type : BodyType::Static;
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
  BodySlot* body = FindBody(id, "SetBodyEnabled");
  if (body == nullptr || body->state.enabled == enabled) return;
  body->state.enabled = enabled;
  PlaceBodyShapes(id.index, false);
}

bool PhysicsWorld::IsBodyEnabled(BodyId id) const {
  const BodySlot* body = FindBody(id, "IsBodyEnabled");
  return body != nullptr && body->state.enabled;
}

void PhysicsWorld::SetBodyUserData(BodyId id, uint64_t userData) {
  if (BodySlot* body = FindBody(id, "SetBodyUserData")) body->state.userData = userData;
}

uint64_t PhysicsWorld::GetBodyUserData(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyUserData");
  return body != nullptr ? body->state.userData : 0;
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vec2 velocity) {
  BodySlot* body = FindBody(id, "SetLinearVelocity");
  if (body == nullptr || !CheckFinite("SetLinearVelocity", velocity)) return;
  if (body->state.type != BodyType::Static) body->state.linearVelocity = velocity;
}

Vec2 PhysicsWorld::GetLinearVelocity(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetLinearVelocity");
  return body != nullptr ? body->state.linearVelocity : Vec2{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, float degreesPerSecond) {
  BodySlot* body = FindBody(id, "SetAngularVelocity");
  if (body == nullptr || !CheckFinite("SetAngularVelocity", degreesPerSecond)) return;
  if (body->state.type != BodyType::Static) body->state.angularVelocity = degreesPerSecond;
}

float PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetAngularVelocity");
  return body != nullptr ? body->state.angularVelocity : 0.0f;
}

void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
  BodySlot* body = FindBody(id, "SetGravityScale");
  if (body != nullptr && CheckFinite("SetGravityScale", scale)) body->state.gravityScale = scale;
}

float PhysicsWorld::GetGravityScale(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetGravityScale");
  return body != nullptr ? body->state.gravityScale : 1.0f;
}

void PhysicsWorld::SetLinearDrag(BodyId id, float drag) {
  BodySlot* body = FindBody(id, "SetLinearDrag");
  if (body != nullptr && CheckFinite("SetLinearDrag", drag)) body->state.linearDrag = std::max(drag, 0.0f);
}

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
  BodySlot* body = FindBody(id, "SetAngularDrag");
  if (body != nullptr && CheckFinite("SetAngularDrag", drag)) body->state.angularDrag = std::max(drag, 0.0f);
}

void PhysicsWorld::SetFixedRotation(BodyId id, bool fixed) {
  BodySlot* body = FindBody(id, "SetFixedRotation");
  if (body == nullptr) return;
  body->state.fixedRotation = fixed;
  UpdateMass(id.index);
}

void PhysicsWorld::SetBodyMass(BodyId id, float mass) {
  BodySlot* body = FindBody(id, "SetBodyMass");
  if (body == nullptr || !CheckFinite("SetBodyMass", mass)) return;
  body->state.mass = std::max(mass, 0.0f);
  UpdateMass(id.index);
}

float PhysicsWorld::GetBodyMass(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyMass");
  return body != nullptr ? body->mass : 0.0f;
}

float PhysicsWorld::GetBodyInertia(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetBodyInertia");
  return body != nullptr ? body->inertia : 0.0f;
}

Vec2 PhysicsWorld::GetWorldCenterOfMass(BodyId id) const {
  const BodySlot* body = FindBody(id, "GetWorldCenterOfMass");
  if (body == nullptr) return {};
  return body->state.position + Rotate(body->localCenter, body->state.angle);
}

void PhysicsWorld::ApplyForce(BodyId id, Vec2 force) {
  BodySlot* body = FindBody(id, "ApplyForce");
  if (body == nullptr || !CheckFinite("ApplyForce", force)) return;
  if (body->state.type == BodyType::Dynamic) body->force += force;
}

void PhysicsWorld::ApplyTorque(BodyId id, float torque) {
  BodySlot* body = FindBody(id, "ApplyTorque");
  if (body == nullptr || !CheckFinite("ApplyTorque", torque)) return;
  if (body->state.type == BodyType::Dynamic) body->torque += torque;
}

void PhysicsWorld::ApplyLinearImpulse(BodyId id, Vec2 impulse) {
  BodySlot* body = FindBody(id, "ApplyLinearImpulse");
  if (body == nullptr || !CheckFinite("ApplyLinearImpulse", impulse)) return;
  if (body->state.type == BodyType::Dynamic) body->state.linearVelocity += impulse * body->invMass;
}

void PhysicsWorld::ApplyAngularImpulse(BodyId id, float impulse) {
  BodySlot* body = FindBody(id, "ApplyAngularImpulse");
  if (body == nullptr || !CheckFinite("ApplyAngularImpulse", impulse)) return;
  if (body->state.type == BodyType::Dynamic) {
    body->state.angularVelocity += impulse * body->invInertia * Mathf::Rad2Deg;
  }
}

// Mass, centre and inertia from the shapes as scaled in the body's frame; the body turns
// about the centre, so the inertia is moved there.
void PhysicsWorld::UpdateMass(int32_t bodyIndex) {
  BodySlot& body = BodyAt(bodyIndex);
  Placement frame;
  frame.scale = body.state.scale;
  WorldShape local;
  float mass = 0.0f;
  Vec2 weighted;
  std::vector<MassData> parts;
  for (int32_t index : body.shapes) {
    const ShapeSlot& shape = ShapeAt(index);
    PlaceShape(shape.def.geometry, frame, local);
    MassData part = ComputeMass(local, shape.def.density);
    mass += part.mass;
    weighted += part.center * part.mass;
    parts.push_back(part);
  }
  body.localCenter = mass > 0.0f ? weighted / mass : Vec2{};
  float inertia = 0.0f;
  for (const MassData& part : parts) {
    inertia += part.inertia + part.mass * (part.center - body.localCenter).SqrLength();
  }
  if (body.state.mass > 0.0f) {
    inertia = mass > 0.0f ? inertia * (body.state.mass / mass) : 0.0f;
    mass = body.state.mass;
  }
  if (mass <= 0.0f) mass = 1.0f;
  body.mass = mass;
  body.invMass = 1.0f / mass;
  body.inertia = inertia;
  body.invInertia = body.state.fixedRotation || inertia <= 0.0f ? 0.0f : 1.0f / inertia;
}

// --- Shapes ---

ShapeId PhysicsWorld::CreateShape(BodyId bodyId, const ShapeDef& def) {
  if (FindBody(bodyId, "CreateShape") == nullptr || !CheckLayer("CreateShape", def.layer)) return {};
  ShapeDef canonical = def;
  std::string bad = CanonicalizeGeometry(canonical.geometry);
  if (bad.empty() && (!std::isfinite(def.density) || def.density < 0.0f)) bad = "the density must be 0 or more";
  if (!bad.empty()) {
    Fail("CreateShape", bad);
    return {};
  }
  int32_t index = 0;
  if (freeShapes_.empty()) {
    shapes_.emplace_back();
    index = static_cast<int32_t>(shapes_.size() - 1);
  } else {
    index = freeShapes_.back();
    freeShapes_.pop_back();
  }
  ShapeSlot& shape = ShapeAt(index);
  shape.alive = true;
  shape.serial = nextSerial_++;
  shape.body = bodyId.index;
  shape.def = std::move(canonical);
  shape.proxy = AabbTree::kNull;
  BodyAt(bodyId.index).shapes.push_back(index);
  const BodySlot& body = BodyAt(bodyId.index);
  PlaceShape(shape.def.geometry, {body.state.position, body.state.angle, body.state.scale}, shape.world);
  SyncProxy(index, false);
  UpdateMass(bodyId.index);
  ++shapeCount_;
  return IdOf(index);
}

void PhysicsWorld::DestroyShape(ShapeId id) {
  ShapeSlot* shape = FindShape(id, "DestroyShape");
  if (shape == nullptr) return;
  int32_t bodyIndex = shape->body;
  std::vector<int32_t>& list = BodyAt(bodyIndex).shapes;
  list.erase(std::find(list.begin(), list.end(), id.index));
  ReleaseShape(id.index);
  UpdateMass(bodyIndex);
}

void PhysicsWorld::ReleaseShape(int32_t index) {
  ShapeSlot& shape = ShapeAt(index);
  if (shape.proxy != AabbTree::kNull) tree_.Remove(shape.proxy);
  shape.proxy = AabbTree::kNull;
  shape.alive = false;
  ++shape.generation;
  shape.def = {};
  freeShapes_.push_back(index);
  --shapeCount_;
}

void PhysicsWorld::PlaceBodyShapes(int32_t bodyIndex, bool forceProxies) {
  const BodySlot& body = BodyAt(bodyIndex);
  Placement placement{body.state.position, body.state.angle, body.state.scale};
  for (int32_t index : body.shapes) {
    PlaceShape(ShapeAt(index).def.geometry, placement, ShapeAt(index).world);
    SyncProxy(index, forceProxies);
  }
}

// Keeps the shape's tree leaf in step with its placement: present only while the shape and
// its body are enabled, exact for static bodies, with slack for moving ones.
void PhysicsWorld::SyncProxy(int32_t shapeIndex, bool force) {
  ShapeSlot& shape = ShapeAt(shapeIndex);
  const BodySlot& body = BodyAt(shape.body);
  if (!shape.def.enabled || !body.state.enabled) {
    if (shape.proxy != AabbTree::kNull) tree_.Remove(shape.proxy);
    shape.proxy = AabbTree::kNull;
    return;
  }
  bool moving = body.state.type != BodyType::Static;
  const Aabb& tight = shape.world.bounds;
  Aabb box = moving ? tight.Inflated(kMovingMargin) : tight;
  uint32_t bit = LayerBit(shape.def.layer);
  if (shape.proxy == AabbTree::kNull) {
    shape.proxy = tree_.Insert(box, bit, shapeIndex);
    return;
  }
  const Aabb& held = tree_.Box(shape.proxy);
  bool stale = moving ? !held.Contains(tight) : !(held == tight);
  if (force || stale) tree_.Update(shape.proxy, box, bit);
}

BodyId PhysicsWorld::GetShapeBody(ShapeId id) const {
  const ShapeSlot* shape = FindShape(id, "GetShapeBody");
  return shape != nullptr ? BodyIdOf(shape->body) : BodyId{};
}

bool PhysicsWorld::SetShapeGeometry(ShapeId id, const ShapeGeometry& geometry) {
  ShapeSlot* shape = FindShape(id, "SetShapeGeometry");
  if (shape == nullptr) return false;
  ShapeGeometry canonical = geometry;
  std::string bad = CanonicalizeGeometry(canonical);
  if (!bad.empty()) {
    Fail("SetShapeGeometry", bad);
    return false;
  }
  shape->def.geometry = std::move(canonical);
  const BodySlot& body = BodyAt(shape->body);
  PlaceShape(shape->def.geometry, {body.state.position, body.state.angle, body.state.scale}, shape->world);
  SyncProxy(id.index, false);
  UpdateMass(shape->body);
  return true;
}

const ShapeGeometry& PhysicsWorld::GetShapeGeometry(ShapeId id) const {
  static const ShapeGeometry kNone;
  const ShapeSlot* shape = FindShape(id, "GetShapeGeometry");
  return shape != nullptr ? shape->def.geometry : kNone;
}

void PhysicsWorld::SetShapeEnabled(ShapeId id, bool enabled) {
  ShapeSlot* shape = FindShape(id, "SetShapeEnabled");
  if (shape == nullptr || shape->def.enabled == enabled) return;
  shape->def.enabled = enabled;
  SyncProxy(id.index, false);
}

bool PhysicsWorld::IsShapeEnabled(ShapeId id) const {
  const ShapeSlot* shape = FindShape(id, "IsShapeEnabled");
  return shape != nullptr && shape->def.enabled;
}

void PhysicsWorld::SetShapeTrigger(ShapeId id, bool isTrigger) {
  if (ShapeSlot* shape = FindShape(id, "SetShapeTrigger")) shape->def.isTrigger = isTrigger;
}

bool PhysicsWorld::IsShapeTrigger(ShapeId id) const {
  const ShapeSlot* shape = FindShape(id, "IsShapeTrigger");
  return shape != nullptr && shape->def.isTrigger;
}

void PhysicsWorld::SetShapeLayer(ShapeId id, int layer) {
  ShapeSlot* shape = FindShape(id, "SetShapeLayer");
  if (shape == nullptr || !CheckLayer("SetShapeLayer", layer) || shape->def.layer == layer) return;
  shape->def.layer = layer;
  SyncProxy(id.index, true);
}

int PhysicsWorld::GetShapeLayer(ShapeId id) const {
  const ShapeSlot* shape = FindShape(id, "GetShapeLayer");
  return shape != nullptr ? shape->def.layer : 0;
}

void PhysicsWorld::SetShapeDensity(ShapeId id, float density) {
  ShapeSlot* shape = FindShape(id, "SetShapeDensity");
  if (shape == nullptr) return;
  if (!std::isfinite(density) || density < 0.0f) {
    Fail("SetShapeDensity", "the density must be 0 or more");
    return;
  }
  shape->def.density = density;
  UpdateMass(shape->body);
}

void PhysicsWorld::SetShapeUserData(ShapeId id, uint64_t userData) {
  if (ShapeSlot* shape = FindShape(id, "SetShapeUserData")) shape->def.userData = userData;
}

uint64_t PhysicsWorld::GetShapeUserData(ShapeId id) const {
  const ShapeSlot* shape = FindShape(id, "GetShapeUserData");
  return shape != nullptr ? shape->def.userData : 0;
}

Aabb PhysicsWorld::GetShapeBounds(ShapeId id) const {
  const ShapeSlot* shape = FindShape(id, "GetShapeBounds");
  return shape != nullptr ? shape->world.bounds : Aabb{};
}

Vec2 PhysicsWorld::ClosestPoint(ShapeId id, Vec2 point) const {
  const ShapeSlot* shape = FindShape(id, "ClosestPoint");
  return shape != nullptr ? engine::ClosestPoint(shape->world, point) : point;
}

bool PhysicsWorld::TestOverlap(ShapeId a, ShapeId b) const {
  const ShapeSlot* first = FindShape(a, "TestOverlap");
  const ShapeSlot* second = FindShape(b, "TestOverlap");
  return first != nullptr && second != nullptr && OverlapsShape(first->world, second->world);
}

// --- Queries ---

bool PhysicsWorld::MakeCast(const char* operation, Vec2 origin, Vec2 direction, float radius,
                            float maxDistance, Cast& cast) const {
  if (!IsFinite(origin) || !IsFinite(direction) || !std::isfinite(radius) || radius < 0.0f ||
      std::isnan(maxDistance) || maxDistance < 0.0f) {
    Fail(operation, "needs a finite start and direction, a radius and distance of 0 or more");
    return false;
  }
  cast.origin = origin;
  cast.direction = direction.Normalized();
  cast.radius = radius;
  cast.maxDistance = cast.direction == Vec2{} ? 0.0f : maxDistance;
  return true;
}

RayHit PhysicsWorld::MakeHit(int32_t shapeIndex, const Cast& cast, float distance, Vec2 point,
                             Vec2 normal) const {
  const ShapeSlot& shape = ShapeAt(shapeIndex);
  RayHit hit;
  hit.shape = IdOf(shapeIndex);
  hit.body = BodyIdOf(shape.body);
  hit.userData = shape.def.userData;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  bool bounded = cast.maxDistance > 0.0f && std::isfinite(cast.maxDistance);
  hit.fraction = bounded ? distance / cast.maxDistance : 0.0f;
  return hit;
}

namespace {

CastHit CastAgainst(const WorldShape& shape, Vec2 origin, Vec2 direction, float radius,
                    float maxDistance) {
  if (direction == Vec2{}) {
    if (!OverlapsCircle(shape, origin, radius)) return {};
    return {true, 0.0f, ClosestPoint(shape, origin), Vec2{}};
  }
  return radius > 0.0f ? CircleCastShape(shape, origin, radius, direction, maxDistance)
                       : RayCastShape(shape, origin, direction, maxDistance);
}

}  // namespace

RayHit PhysicsWorld::ClosestCast(const Cast& cast, const QueryFilter& filter) const {
  int32_t best = -1;
  CastHit bestHit;
  tree_.RayCast(cast.origin, cast.direction, cast.maxDistance, cast.radius, filter.layerMask,
                [&](int32_t index, float maxT) {
                  const ShapeSlot& shape = ShapeAt(index);
                  if (!filter.includeTriggers && shape.def.isTrigger) return maxT;
                  CastHit hit = CastAgainst(shape.world, cast.origin, cast.direction, cast.radius, maxT);
                  if (!hit.hit) return maxT;
                  // Equal distances go to the older shape, whatever order the tree walks in.
                  if (best >= 0 && (hit.distance > bestHit.distance ||
                                    (hit.distance == bestHit.distance && shape.serial > ShapeAt(best).serial))) {
                    return maxT;
                  }
                  best = index;
                  bestHit = hit;
                  return hit.distance;
                });
  if (best < 0) return {};
  return MakeHit(best, cast, bestHit.distance, bestHit.point, bestHit.normal);
}

int PhysicsWorld::AllCasts(const Cast& cast, const QueryFilter& filter, std::vector<RayHit>& hits) const {
  hits.clear();
  tree_.RayCast(cast.origin, cast.direction, cast.maxDistance, cast.radius, filter.layerMask,
                [&](int32_t index, float maxT) {
                  const ShapeSlot& shape = ShapeAt(index);
                  if (!filter.includeTriggers && shape.def.isTrigger) return maxT;
                  CastHit hit = CastAgainst(shape.world, cast.origin, cast.direction, cast.radius, maxT);
                  if (hit.hit) hits.push_back(MakeHit(index, cast, hit.distance, hit.point, hit.normal));
                  return maxT;
                });
  std::sort(hits.begin(), hits.end(), [&](const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return ShapeAt(a.shape.index).serial < ShapeAt(b.shape.index).serial;
  });
  return static_cast<int>(hits.size());
}

RayHit PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float maxDistance,
                             const QueryFilter& filter) const {
  Cast cast;
  return MakeCast("RayCast", origin, direction, 0.0f, maxDistance, cast) ? ClosestCast(cast, filter) : RayHit{};
}

int PhysicsWorld::RayCastAll(Vec2 origin, Vec2 direction, float maxDistance, const QueryFilter& filter,
                             std::vector<RayHit>& hits) const {
  Cast cast;
  if (!MakeCast("RayCastAll", origin, direction, 0.0f, maxDistance, cast)) {
    hits.clear();
    return 0;
  }
  return AllCasts(cast, filter, hits);
}

RayHit PhysicsWorld::LineCast(Vec2 from, Vec2 to, const QueryFilter& filter) const {
  return RayCast(from, to - from, (to - from).Length(), filter);
}

int PhysicsWorld::LineCastAll(Vec2 from, Vec2 to, const QueryFilter& filter,
                              std::vector<RayHit>& hits) const {
  return RayCastAll(from, to - from, (to - from).Length(), filter, hits);
}

RayHit PhysicsWorld::CircleCast(Vec2 center, float radius, Vec2 direction, float maxDistance,
                                const QueryFilter& filter) const {
  Cast cast;
  return MakeCast("CircleCast", center, direction, radius, maxDistance, cast) ? ClosestCast(cast, filter)
                                                                              : RayHit{};
}

int PhysicsWorld::CircleCastAll(Vec2 center, float radius, Vec2 direction, float maxDistance,
                                const QueryFilter& filter, std::vector<RayHit>& hits) const {
  Cast cast;
  if (!MakeCast("CircleCastAll", center, direction, radius, maxDistance, cast)) {
    hits.clear();
    return 0;
  }
  return AllCasts(cast, filter, hits);
}

template <typename Test>
int PhysicsWorld::CollectOverlaps(const Aabb& box, const QueryFilter& filter, Test&& test,
                                  std::vector<ShapeId>& shapes) const {
  shapes.clear();
  tree_.Query(box, filter.layerMask, [&](int32_t index) {
    const ShapeSlot& shape = ShapeAt(index);
    if ((filter.includeTriggers || !shape.def.isTrigger) && test(shape.world)) {
      shapes.push_back(IdOf(index));
    }
    return true;
  });
  std::sort(shapes.begin(), shapes.end(), [&](ShapeId a, ShapeId b) {
    return ShapeAt(a.index).serial < ShapeAt(b.index).serial;
  });
  return static_cast<int>(shapes.size());
}

template <typename Test>
ShapeId PhysicsWorld::FirstOverlap(const Aabb& box, const QueryFilter& filter, Test&& test) const {
  int32_t best = -1;
  tree_.Query(box, filter.layerMask, [&](int32_t index) {
    const ShapeSlot& shape = ShapeAt(index);
    if (best >= 0 && shape.serial > ShapeAt(best).serial) return true;
    if ((filter.includeTriggers || !shape.def.isTrigger) && test(shape.world)) best = index;
    return true;
  });
  return best >= 0 ? IdOf(best) : ShapeId{};
}

namespace {

bool CheckDisc(const char* operation, Vec2 center, float radius) {
  if (IsFinite(center) && std::isfinite(radius) && radius >= 0.0f) return true;
  Fail(operation, "needs a finite centre and a radius of 0 or more");
  return false;
}

}  // namespace

ShapeId PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& filter) const {
  return OverlapCircle(point, 0.0f, filter);
}

int PhysicsWorld::OverlapPointAll(Vec2 point, const QueryFilter& filter, std::vector<ShapeId>& shapes) const {
  return OverlapCircleAll(point, 0.0f, filter, shapes);
}

ShapeId PhysicsWorld::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) const {
  if (!CheckDisc("OverlapCircle", center, radius)) return {};
  auto test = [&](const WorldShape& shape) { return OverlapsCircle(shape, center, radius); };
  return FirstOverlap(Aabb::AroundCircle(center, radius), filter, test);
}

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter,
                                   std::vector<ShapeId>& shapes) const {
  if (!CheckDisc("OverlapCircleAll", center, radius)) {
    shapes.clear();
    return 0;
  }
  auto test = [&](const WorldShape& shape) { return OverlapsCircle(shape, center, radius); };
  return CollectOverlaps(Aabb::AroundCircle(center, radius), filter, test, shapes);
}

bool PhysicsWorld::MakeQueryBox(Vec2 center, Vec2 halfExtents, float angle, WorldShape& box) const {
  ShapeGeometry geometry = ShapeGeometry::Box(halfExtents);
  if (!IsFinite(center) || !std::isfinite(angle) || !CanonicalizeGeometry(geometry).empty()) {
    Fail("OverlapBox", "needs a finite centre and angle and positive half extents");
    return false;
  }
  PlaceShape(geometry, {center, angle, Vec2::One()}, box);
  return true;
}

ShapeId PhysicsWorld::OverlapBox(Vec2 center, Vec2 halfExtents, float angle, const QueryFilter& filter) const {
  WorldShape box;
  if (!MakeQueryBox(center, halfExtents, angle, box)) return {};
  auto test = [&](const WorldShape& shape) { return OverlapsShape(shape, box); };
  return FirstOverlap(box.bounds, filter, test);
}

int PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 halfExtents, float angle, const QueryFilter& filter,
                                std::vector<ShapeId>& shapes) const {
  WorldShape box;
  if (!MakeQueryBox(center, halfExtents, angle, box)) {
    shapes.clear();
    return 0;
  }
  auto test = [&](const WorldShape& shape) { return OverlapsShape(shape, box); };
  return CollectOverlaps(box.bounds, filter, test, shapes);
}

}  // namespace engine
