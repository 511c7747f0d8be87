#include "platform/physics/physics_space.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/physics/narrow_phase.h"

namespace engine {
namespace {

// Moving shapes sit in the tree with this much slack, so small moves need no re-insertion.
constexpr float kMovingMargin = 0.1f;

bool Moves(Motion motion) { return motion == Motion::Kinematic || motion == Motion::Dynamic; }

CastHit CastAgainst(const WorldShape& shape, Vec2 origin, Vec2 direction, float radius, float maxDistance) {
  if (direction == Vec2{}) {
    if (!OverlapsCircle(shape, origin, radius)) return {};
    return {true, 0.0f, ClosestPoint(shape, origin), Vec2{}};
  }
  return radius > 0.0f ? CircleCastShape(shape, origin, radius, direction, maxDistance)
                       : RayCastShape(shape, origin, direction, maxDistance);
}

WorldShape QueryBox(Vec2 center, Vec2 halfExtents, float angle) {
  ShapeGeometry geometry;
  geometry.halfExtents = halfExtents;
  WorldShape box;
  PlaceShape(geometry, Placement::Turned(center, angle), box);
  return box;
}

}  // namespace

int32_t PhysicsSpace::CreateShape(ShapeDef def) {
  int32_t index = 0;
  if (free_.empty()) {
    slots_.emplace_back();
    index = static_cast<int32_t>(slots_.size() - 1);
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& slot = At(index);
  slot.alive = true;
  slot.def = std::move(def);
  slot.proxy = AabbTree::kNull;
  Place(index);
  return index;
}

void PhysicsSpace::DestroyShape(int32_t shape) {
  Slot& slot = At(shape);
  assert(slot.alive && "destroying a shape twice");
  tree_.Remove(slot.proxy);
  slot.proxy = AabbTree::kNull;
  slot.alive = false;
  slot.def = {};
  free_.push_back(shape);
}

void PhysicsSpace::SetPlacement(int32_t shape, const Placement& placement) {
  At(shape).def.placement = placement;
  Place(shape);
}

void PhysicsSpace::SetGeometry(int32_t shape, ShapeGeometry geometry) {
  At(shape).def.geometry = std::move(geometry);
  Place(shape);
}

void PhysicsSpace::SetLayer(int32_t shape, int layer) {
  At(shape).def.layer = layer;
  SyncProxy(shape, true);
}

void PhysicsSpace::SetTrigger(int32_t shape, bool isTrigger) { At(shape).def.isTrigger = isTrigger; }

void PhysicsSpace::SetMotion(int32_t shape, Motion motion, int64_t bodyKey) {
  Slot& slot = At(shape);
  bool marginChanges = Moves(slot.def.motion) != Moves(motion);
  slot.def.motion = motion;
  slot.def.bodyKey = bodyKey;
  if (marginChanges) SyncProxy(shape, true);
}

void PhysicsSpace::Place(int32_t shape) {
  Slot& slot = At(shape);
  PlaceShape(slot.def.geometry, slot.def.placement, slot.world);
  SyncProxy(shape, false);
}

// Keeps the shape's tree leaf in step with its placement: exact for shapes that do not
// move by themselves, with slack for those that do.
void PhysicsSpace::SyncProxy(int32_t shape, bool force) {
  Slot& slot = At(shape);
  bool moving = Moves(slot.def.motion);
  const Aabb& tight = slot.world.bounds;
  Aabb box = moving ? tight.Inflated(kMovingMargin) : tight;
  uint32_t bit = LayerBit(slot.def.layer);
  if (slot.proxy == AabbTree::kNull) {
    slot.proxy = tree_.Insert(box, bit, shape);
    return;
  }
  const Aabb& held = tree_.Box(slot.proxy);
  bool stale = moving ? !held.Contains(tight) : !(held == tight);
  if (force || stale) tree_.Update(slot.proxy, box, bit);
}

SpaceHit PhysicsSpace::MakeHit(int32_t shape, Vec2 origin, Vec2 direction, float maxDistance, float distance,
                               Vec2 point, Vec2 normal) const {
  SpaceHit hit;
  hit.shape = shape;
  hit.point = point;
  hit.normal = normal;
  hit.centroid = origin + direction * distance;
  hit.distance = distance;
  bool bounded = maxDistance > 0.0f && std::isfinite(maxDistance);
  hit.fraction = bounded ? distance / maxDistance : 0.0f;
  return hit;
}

SpaceHit PhysicsSpace::Cast(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                            const QueryFilter& filter) const {
  Vec2 unit = direction.Normalized();
  float reach = unit == Vec2{} ? 0.0f : maxDistance;
  int32_t best = -1;
  CastHit bestHit;
  tree_.RayCast(origin, unit, reach, radius, filter.layerMask, [&](int32_t index, float maxT) {
    const Slot& slot = At(index);
    if (!Sees(slot, filter)) return maxT;
    CastHit hit = CastAgainst(slot.world, origin, unit, radius, maxT);
    if (!hit.hit) return maxT;
    // Equal distances go to the lower serial, whatever order the tree walks in.
    if (best >= 0 && (hit.distance > bestHit.distance ||
                      (hit.distance == bestHit.distance && slot.def.serial > At(best).def.serial))) {
      return maxT;
    }
    best = index;
    bestHit = hit;
    return hit.distance;
  });
  if (best < 0) return {};
  return MakeHit(best, origin, unit, reach, bestHit.distance, bestHit.point, bestHit.normal);
}

void PhysicsSpace::CastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance, const QueryFilter& filter,
                           std::vector<SpaceHit>& hits) const {
  hits.clear();
  Vec2 unit = direction.Normalized();
  float reach = unit == Vec2{} ? 0.0f : maxDistance;
  tree_.RayCast(origin, unit, reach, radius, filter.layerMask, [&](int32_t index, float maxT) {
    const Slot& slot = At(index);
    if (!Sees(slot, filter)) return maxT;
    CastHit hit = CastAgainst(slot.world, origin, unit, radius, maxT);
    if (hit.hit) hits.push_back(MakeHit(index, origin, unit, reach, hit.distance, hit.point, hit.normal));
    return maxT;
  });
  std::sort(hits.begin(), hits.end(), [&](const SpaceHit& a, const SpaceHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return At(a.shape).def.serial < At(b.shape).def.serial;
  });
}

template <typename Test>
void PhysicsSpace::CollectOverlaps(const Aabb& box, const QueryFilter& filter, Test&& test,
                                   std::vector<int32_t>& shapes) const {
  shapes.clear();
  tree_.Query(box, filter.layerMask, [&](int32_t index) {
    const Slot& slot = At(index);
    if (Sees(slot, filter) && test(slot.world)) shapes.push_back(index);
    return true;
  });
  std::sort(shapes.begin(), shapes.end(), [&](int32_t a, int32_t b) { return At(a).def.serial < At(b).def.serial; });
}

template <typename Test>
int32_t PhysicsSpace::FirstOverlap(const Aabb& box, const QueryFilter& filter, Test&& test) const {
  int32_t best = -1;
  tree_.Query(box, filter.layerMask, [&](int32_t index) {
    const Slot& slot = At(index);
    if (best >= 0 && slot.def.serial > At(best).def.serial) return true;
    if (Sees(slot, filter) && test(slot.world)) best = index;
    return true;
  });
  return best;
}

int32_t PhysicsSpace::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) const {
  auto test = [&](const WorldShape& shape) { return OverlapsCircle(shape, center, radius); };
  return FirstOverlap(Aabb::AroundCircle(center, radius), filter, test);
}

void PhysicsSpace::OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter,
                                    std::vector<int32_t>& shapes) const {
  auto test = [&](const WorldShape& shape) { return OverlapsCircle(shape, center, radius); };
  CollectOverlaps(Aabb::AroundCircle(center, radius), filter, test, shapes);
}

int32_t PhysicsSpace::OverlapBox(Vec2 center, Vec2 halfExtents, float angle, const QueryFilter& filter) const {
  WorldShape box = QueryBox(center, halfExtents, angle);
  auto test = [&](const WorldShape& shape) { return OverlapsShape(shape, box); };
  return FirstOverlap(box.bounds, filter, test);
}

void PhysicsSpace::OverlapBoxAll(Vec2 center, Vec2 halfExtents, float angle, const QueryFilter& filter,
                                 std::vector<int32_t>& shapes) const {
  WorldShape box = QueryBox(center, halfExtents, angle);
  auto test = [&](const WorldShape& shape) { return OverlapsShape(shape, box); };
  CollectOverlaps(box.bounds, filter, test, shapes);
}

void PhysicsSpace::CollectTriggerPairs(std::vector<ShapePair>& pairs) const {
  pairs.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.alive || s.def.motion == Motion::None) continue;
    tree_.Query(s.world.bounds, kAllLayerBits, [&](int32_t j) {
      const Slot& t = At(j);
      if (!s.def.isTrigger && !t.def.isTrigger) return true;
      if (t.def.bodyKey == s.def.bodyKey) return true;
      // A pair of two shapes with bodies is found from both sides; the lower serial keeps it.
      if (t.def.motion != Motion::None && t.def.serial < s.def.serial) return true;
      if (!OverlapsShape(s.world, t.world)) return true;
      auto self = static_cast<int32_t>(i);
      bool selfFirst = s.def.serial < t.def.serial;
      pairs.push_back(selfFirst ? ShapePair{s.def.serial, t.def.serial, self, j}
                                : ShapePair{t.def.serial, s.def.serial, j, self});
      return true;
    });
  }
}

}  // namespace engine
