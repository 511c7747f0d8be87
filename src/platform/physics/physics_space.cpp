#include "platform/physics/physics_space.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Moving shapes sit in the tree with this much slack, so small moves need no re-insertion.
constexpr double kMovingMargin = 0.1;
// Shapes without a body that code moves (a walking enemy's colliders) get more: they move
// every frame, a walker 0.05 units a frame, and each re-insertion costs a walk down the
// tree, while a looser leaf costs queries only an exact test that the slack would skip.
// With 0.5 a walker is re-filed about every tenth frame instead of every frame.
constexpr double kDriftMargin = 0.5;
// Up to this many overlaps are put in serial order by ranking (see PutInSerialOrder).
constexpr size_t kRankedAtMost = 128;

bool Moves(Motion motion) { return motion == Motion::Kinematic || motion == Motion::Dynamic; }

WorldShape QueryBox(Vec2d center, Vec2d halfExtents, double angle) {
  ShapeGeometry geometry;
  geometry.halfExtents = halfExtents;
  WorldShape box;
  PlaceShape(geometry, Placementd::Turned(center, angle), box);
  return box;
}

template <typename T>
int32_t Take(std::vector<T>& items, std::vector<int32_t>& free) {
  if (free.empty()) {
    items.emplace_back();
    return static_cast<int32_t>(items.size() - 1);
  }
  int32_t index = free.back();
  free.pop_back();
  return index;
}

}  // namespace

int32_t PhysicsSpace::CreateShape(ShapeDef def) {
  int32_t index = Take(slots_, freeSlots_);
  int32_t entryIndex = Take(entries_, freeEntries_);
  Slot& slot = At(index);
  slot.alive = true;
  slot.def = std::move(def);
  slot.proxy = AabbTree::kNull;
  slot.entry = entryIndex;
  Entry& entry = EntryOf(index);
  entry = {};
  entry.serial = slot.def.serial;
  entry.userData = slot.def.userData;
  entry.shape = index;
  entry.isTrigger = slot.def.isTrigger;
  slot.listener = -1;
  Listen(index, slot.def.listens);
  Place(index);
  return index;
}

void PhysicsSpace::DestroyShape(int32_t shape) {
  Slot& slot = At(shape);
  assert(slot.alive && "destroying a shape twice");
  Listen(shape, false);
  tree_.Remove(slot.proxy);
  freeEntries_.push_back(slot.entry);
  EntryOf(shape) = {};
  slot = {};
  freeSlots_.push_back(shape);
}

void PhysicsSpace::Optimize() {
  // A quarter of the leaves, and not for every few moves of a small scene.
  int changes = tree_.ChangesSinceRebuild();
  if (changes <= 64 || changes * 4 <= tree_.LeafCount()) return;
  tree_.Rebuild();
  entryScratch_.clear();
  tree_.ForEachLeaf([&](int32_t proxy, int32_t entry) {
    auto moved = static_cast<int32_t>(entryScratch_.size());
    entryScratch_.push_back(EntryAt(entry));
    tree_.SetItem(proxy, moved);
    Slot& slot = At(entryScratch_.back().shape);
    slot.proxy = proxy;
    slot.entry = moved;
  });
  entries_.swap(entryScratch_);
  freeEntries_.clear();
}

void PhysicsSpace::SetPlacement(int32_t shape, const Placementd& placement) {
  Slot& slot = At(shape);
  slot.drifts = slot.drifts || !(placement == slot.def.placement);
  slot.def.placement = placement;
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

void PhysicsSpace::SetTrigger(int32_t shape, bool isTrigger) {
  At(shape).def.isTrigger = isTrigger;
  EntryOf(shape).isTrigger = isTrigger;
}

void PhysicsSpace::SetMotion(int32_t shape, Motion motion, int64_t bodyKey) {
  Slot& slot = At(shape);
  bool marginChanges = Moves(slot.def.motion) != Moves(motion);
  slot.def.motion = motion;
  slot.def.bodyKey = bodyKey;
  if (marginChanges) SyncProxy(shape, true);
}

void PhysicsSpace::SetListens(int32_t shape, bool listens) {
  At(shape).def.listens = listens;
  Listen(shape, listens);
}

// Keeps the shape in the listeners' list exactly while it listens; a leaver's place goes to
// the list's last shape.
void PhysicsSpace::Listen(int32_t shape, bool listens) {
  Slot& slot = At(shape);
  if (listens == (slot.listener >= 0)) return;
  if (listens) {
    slot.listener = static_cast<int32_t>(listeners_.size());
    listeners_.push_back(shape);
    return;
  }
  int32_t last = listeners_.back();
  listeners_[static_cast<size_t>(slot.listener)] = last;
  At(last).listener = slot.listener;
  listeners_.pop_back();
  slot.listener = -1;
}

void PhysicsSpace::Place(int32_t shape) {
  Slot& slot = At(shape);
  PlaceShape(slot.def.geometry, slot.def.placement, slot.world);
  Entry& entry = EntryOf(shape);
  const WorldShape& world = slot.world;
  Vec2d turn = slot.def.placement.rotation;
  entry.plain = Plain::None;
  if (!world.empty && world.form == ShapeForm::Circle) {
    entry.plain = Plain::Circle;
    entry.box = {world.center, world.center};
    entry.radius = world.radius;
  } else if (!world.empty && slot.def.geometry.kind == ShapeKind::Box && (turn.x == 0.0 || turn.y == 0.0)) {
    entry.plain = Plain::Box;  // its corners are its bounds
    entry.box = world.bounds;
    entry.radius = 0.0;
  }
  SyncProxy(shape, false);
}

// Keeps the shape's tree leaf in step with its placement: exact for shapes that do not
// move by themselves, with slack for those that do.
void PhysicsSpace::SyncProxy(int32_t shape, bool force) {
  Slot& slot = At(shape);
  const double slack = Moves(slot.def.motion) ? kMovingMargin : (slot.drifts ? kDriftMargin : 0.0);
  bool moving = slack > 0.0;
  const Aabbd& tight = slot.world.bounds;
  Aabbd box = moving ? tight.Inflated(slack) : tight;
  uint32_t bit = LayerBit(slot.def.layer);
  if (slot.proxy == AabbTree::kNull) {
    slot.proxy = tree_.Insert(box, bit, slot.entry, !moving);
    slot.held = box;
    return;
  }
  const Aabbd& held = slot.held;
  bool stale = moving ? !held.Contains(tight) : !(held == tight);
  if (force || stale) {
    tree_.Update(slot.proxy, box, bit, !moving);
    slot.held = box;
  }
}

CastHit PhysicsSpace::RayAgainst(const Entry& entry, Vec2d origin, Vec2d direction, double maxDistance) const {
  switch (entry.plain) {
    case Plain::Circle:
      return RayCastCircle(entry.box.min, entry.radius, origin, direction, maxDistance);
    case Plain::Box:
      return RayCastBox(entry.box, origin, direction, maxDistance);
    case Plain::None:
      break;
  }
  return RayCastShape(At(entry.shape).world, origin, direction, maxDistance);
}

// Both plain forms are a box rounded by a radius: a circle is its centre rounded, a box is
// rounded by 0. One test without branches on the form serves both, as exactly as the two
// separate tests would: the gap to a point box is the plain difference.
bool PhysicsSpace::DiscTouches(const Entry& entry, Vec2d center, double radius) const {
  if (entry.plain == Plain::None) return OverlapsCircle(At(entry.shape).world, center, radius);
  const Aabbd& box = entry.box;
  double dx = std::max(std::max(box.min.x - center.x, 0.0), center.x - box.max.x);
  double dy = std::max(std::max(box.min.y - center.y, 0.0), center.y - box.max.y);
  double reach = entry.radius + radius;
  return dx * dx + dy * dy <= reach * reach;
}

CastHit PhysicsSpace::CastAgainst(const Entry& entry, Vec2d origin, Vec2d direction, double radius,
                                  double maxDistance) const {
  if (direction == Vec2d{}) {
    if (!DiscTouches(entry, origin, radius)) return {};
    return {true, 0.0, ClosestPoint(At(entry.shape).world, origin), Vec2d{}};
  }
  if (radius > 0.0) return CircleCastShape(At(entry.shape).world, origin, radius, direction, maxDistance);
  return RayAgainst(entry, origin, direction, maxDistance);
}

SpaceHit PhysicsSpace::MakeHit(int32_t shape, Vec2d origin, Vec2d direction, double maxDistance, double distance,
                               Vec2d point, Vec2d normal) const {
  SpaceHit hit;
  hit.shape = shape;
  hit.point = point;
  hit.normal = normal;
  hit.centroid = origin + direction * distance;
  hit.distance = distance;
  bool bounded = maxDistance > 0.0 && std::isfinite(maxDistance);
  hit.fraction = bounded ? distance / maxDistance : 0.0;
  return hit;
}

SpaceHit PhysicsSpace::Cast(Vec2d origin, double radius, Vec2d direction, double maxDistance,
                            const QueryFilter& filter) const {
  Vec2d unit = direction.Normalized();
  double reach = unit == Vec2d{} ? 0.0 : maxDistance;
  // A cast that starts touching shapes hits the lowest-serial one of them at distance 0.
  // In a crowded scene most casts do, and the overlap walk, a few comparisons per node,
  // settles those without the cast walk.
  int32_t start = OverlapCircle(origin, radius, filter);
  if (start >= 0) {
    CastHit hit = CastAgainst(EntryOf(start), origin, unit, radius, 0.0);
    if (hit.hit) return MakeHit(start, origin, unit, reach, 0.0, hit.point, hit.normal);
  }
  const Entry* best = nullptr;
  CastHit bestHit;
  tree_.RayCast(origin, unit, reach, radius, filter.layerMask, [&](int32_t index, double maxT) {
    const Entry& entry = EntryAt(index);
    if (!Sees(entry, filter)) return maxT;
    CastHit hit = CastAgainst(entry, origin, unit, radius, maxT);
    if (!hit.hit) return maxT;
    // Equal distances go to the lower serial, whatever order the tree walks in.
    if (best &&
        (hit.distance > bestHit.distance || (hit.distance == bestHit.distance && entry.serial > best->serial))) {
      return maxT;
    }
    best = &entry;
    bestHit = hit;
    return hit.distance;
  });
  if (!best) return {};
  return MakeHit(best->shape, origin, unit, reach, bestHit.distance, bestHit.point, bestHit.normal);
}

void PhysicsSpace::CastAll(Vec2d origin, double radius, Vec2d direction, double maxDistance, const QueryFilter& filter,
                           std::vector<SpaceHit>& hits) const {
  hits.clear();
  Vec2d unit = direction.Normalized();
  double reach = unit == Vec2d{} ? 0.0 : maxDistance;
  tree_.RayCast(origin, unit, reach, radius, filter.layerMask, [&](int32_t index, double maxT) {
    const Entry& entry = EntryAt(index);
    if (!Sees(entry, filter)) return maxT;
    CastHit hit = CastAgainst(entry, origin, unit, radius, maxT);
    if (hit.hit) hits.push_back(MakeHit(entry.shape, origin, unit, reach, hit.distance, hit.point, hit.normal));
    return maxT;
  });
  std::sort(hits.begin(), hits.end(), [&](const SpaceHit& a, const SpaceHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return EntryOf(a.shape).serial < EntryOf(b.shape).serial;
  });
}

// The entries of the candidates are asked for as the walk finds them and read in batches,
// so their cache misses overlap each other and the rest of the walk instead of coming one
// after the other.
template <typename Each>
void PhysicsSpace::ForCandidates(const Aabbd& box, uint32_t mask, Each&& each) const {
  constexpr size_t kBatch = 16;
  std::array<int32_t, kBatch> batch;  // uninitialised: only the first `count` are read
  size_t count = 0;
  auto flush = [&] {
    for (size_t i = 0; i < count; ++i) each(EntryAt(batch[i]));
    count = 0;
  };
  tree_.Query(box, mask, [&](int32_t index) {
    __builtin_prefetch(&EntryAt(index));
    batch[count++] = index;
    if (count == kBatch) flush();
    return true;
  });
  flush();
}

template <typename Test>
void PhysicsSpace::CollectOverlaps(const Aabbd& box, const QueryFilter& filter, Test&& test,
                                   std::vector<int32_t>& shapes) const {
  found_.clear();
  ForCandidates(box, filter.layerMask, [&](const Entry& entry) {
    if (Sees(entry, filter) && test(entry)) found_.emplace_back(entry.serial, entry.shape);
  });
  PutInSerialOrder(shapes);
}

// The walk finds shapes in the tree's spatial order, and a comparison sort of their serials
// mispredicts about every other comparison. A few dozen results are ranked instead: each
// shape's place is the count of smaller keys, comparisons that depend on nothing before
// them and compile to vector code, at well under half the sort's cost. A key is the
// serial's offset from the lowest one found with the walk's index below it, which makes
// keys unique and small enough for 32-bit lanes; the rare result that does not fit is
// sorted.
void PhysicsSpace::PutInSerialOrder(std::vector<int32_t>& shapes) const {
  shapes.clear();
  size_t count = found_.size();
  uint64_t lowest = ~uint64_t{0};
  uint64_t highest = 0;
  for (const auto& candidate : found_) {
    lowest = std::min(lowest, candidate.first);
    highest = std::max(highest, candidate.first);
  }
  constexpr int kIndexBits = 7;
  static_assert(kRankedAtMost <= (size_t{1} << kIndexBits));
  if (count > kRankedAtMost || highest - lowest >= (uint64_t{1} << (31 - kIndexBits))) {
    std::sort(found_.begin(), found_.end());
    for (const auto& candidate : found_) shapes.push_back(candidate.second);
    return;
  }
  // Padded to whole vectors with keys smaller than none.
  size_t padded = (count + 3) & ~size_t{3};
  rankKeys_.assign(padded, INT32_MAX);
  for (size_t i = 0; i < count; ++i) {
    rankKeys_[i] = static_cast<int32_t>(((found_[i].first - lowest) << kIndexBits) | i);
  }
  shapes.resize(count);
  const int32_t* keys = rankKeys_.data();
  for (size_t i = 0; i < count; ++i) {
    int32_t key = keys[i];
    int32_t rank = 0;
    for (size_t j = 0; j < padded; ++j) rank += keys[j] < key ? 1 : 0;
    shapes[static_cast<size_t>(rank)] = found_[i].second;
  }
}

template <typename Test>
int32_t PhysicsSpace::FirstOverlap(const Aabbd& box, const QueryFilter& filter, Test&& test) const {
  const Entry* best = nullptr;
  ForCandidates(box, filter.layerMask, [&](const Entry& entry) {
    if (best && entry.serial > best->serial) return;
    if (Sees(entry, filter) && test(entry)) best = &entry;
  });
  return best ? best->shape : -1;
}

int32_t PhysicsSpace::OverlapCircle(Vec2d center, double radius, const QueryFilter& filter) const {
  auto test = [&](const Entry& entry) { return DiscTouches(entry, center, radius); };
  return FirstOverlap(Aabbd::AroundCircle(center, radius), filter, test);
}

void PhysicsSpace::OverlapCircleAll(Vec2d center, double radius, const QueryFilter& filter,
                                    std::vector<int32_t>& shapes) const {
  auto test = [&](const Entry& entry) { return DiscTouches(entry, center, radius); };
  CollectOverlaps(Aabbd::AroundCircle(center, radius), filter, test, shapes);
}

int32_t PhysicsSpace::OverlapBox(Vec2d center, Vec2d halfExtents, double angle, const QueryFilter& filter) const {
  WorldShape box = QueryBox(center, halfExtents, angle);
  auto test = [&](const Entry& entry) { return OverlapsShape(At(entry.shape).world, box); };
  return FirstOverlap(box.bounds, filter, test);
}

void PhysicsSpace::OverlapBoxAll(Vec2d center, Vec2d halfExtents, double angle, const QueryFilter& filter,
                                 std::vector<int32_t>& shapes) const {
  WorldShape box = QueryBox(center, halfExtents, angle);
  auto test = [&](const Entry& entry) { return OverlapsShape(At(entry.shape).world, box); };
  CollectOverlaps(box.bounds, filter, test, shapes);
}

void PhysicsSpace::CollectTriggerPairs(std::vector<ShapePair>& pairs) const {
  pairs.clear();
  for (int32_t shape : listeners_) PairsOf(shape, pairs);
}

// Every pair the listening shape makes. Shapes without a body share the key -1, so a pair of
// different keys has a body on one side at least.
void PhysicsSpace::PairsOf(int32_t shape, std::vector<ShapePair>& pairs) const {
  const Slot& s = At(shape);
  tree_.Query(s.world.bounds, kAllLayerBits, [&](int32_t index) {
    int32_t other = EntryAt(index).shape;
    const Slot& t = At(other);
    if (!s.def.isTrigger && !t.def.isTrigger) return true;
    if (t.def.bodyKey == s.def.bodyKey) return true;
    // A pair of two listeners is found from both sides; the lower serial keeps it.
    if (t.listener >= 0 && t.def.serial < s.def.serial) return true;
    if (!OverlapsShape(s.world, t.world)) return true;
    pairs.push_back(s.def.serial < t.def.serial ? ShapePair{s.def.serial, t.def.serial, shape, other}
                                                : ShapePair{t.def.serial, s.def.serial, other, shape});
    return true;
  });
}

}  // namespace engine
