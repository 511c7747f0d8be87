#pragma once
// PhysicsSpace: the placed shapes of the physics world in a broadphase tree, with the exact
// queries over them and the search for trigger pairs. It knows nothing of scene objects:
// the physics world owns it, keeps one shape per registered collider and hangs the
// collider on each shape's user data.
//
// Shapes, query arithmetic and results are in double precision (positions, sizes, radii, ray
// origins and directions, distances), so a query decides as exact shapes would down to the
// last few bits; the physics world converts the game's floats at its edges.
//
// Shapes are closed: touching counts as overlapping, and a cast that starts touching a shape
// hits it at distance 0 with normal = -direction. Shape ids are indices, valid from
// CreateShape to DestroyShape; a stale id is a programming error.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/aabb_tree.h"
#include "platform/physics/narrow_phase.h"
#include "platform/physics/vec2d.h"
#include "platform/physics/world_shape.h"

namespace engine {

inline constexpr uint32_t kAllLayerBits = 0xFFFFFFFFu;

/// Bit of one layer in a mask; 0 for a layer outside 0..31.
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u; }

/// How the shape's collider moves: with no rigid body, or with one of these types.
enum class Motion { None, Static, Kinematic, Dynamic };

struct ShapeDef {
  ShapeGeometry geometry;  // canonical (see CanonicalizeGeometry)
  Placementd placement;
  int layer = 0;  // 0..31
  bool isTrigger = false;
  /// Whether anything hears the trigger pairs of this shape: a pair of two shapes nobody
  /// listens to is never looked for, so a pile of pickups costs nothing while it lies there.
  bool listens = false;
  Motion motion = Motion::None;
  /// Shapes of one rigid body share a key and never pair; -1 for none.
  int64_t bodyKey = -1;
  /// Creation order of the collider, never reused: ties in every query go to the lower.
  uint64_t serial = 0;
  void* userData = nullptr;
};

/// Which shapes a query sees.
struct QueryFilter {
  uint32_t layerMask = kAllLayerBits;
  bool includeTriggers = true;
};

struct SpaceHit {
  int32_t shape = -1;  // -1 on a miss
  Vec2d point;
  Vec2d normal;
  Vec2d centroid;  // where the cast's centre was at the hit
  double distance = 0.0;
  double fraction = 0.0;  // distance / max distance; 0 when that is infinite
};

/// Two overlapping shapes of which one at least is a trigger, the lower serial first.
struct ShapePair {
  uint64_t serialA = 0;
  uint64_t serialB = 0;
  int32_t shapeA = -1;
  int32_t shapeB = -1;
};

class PhysicsSpace {
 public:
  int32_t CreateShape(ShapeDef def);
  void DestroyShape(int32_t shape);

  void SetPlacement(int32_t shape, const Placementd& placement);
  void SetGeometry(int32_t shape, ShapeGeometry geometry);
  void SetLayer(int32_t shape, int layer);
  void SetTrigger(int32_t shape, bool isTrigger);
  void SetMotion(int32_t shape, Motion motion, int64_t bodyKey);
  void SetListens(int32_t shape, bool listens);

  const WorldShape& Shape(int32_t shape) const { return At(shape).world; }
  const Placementd& PlacementOf(int32_t shape) const { return At(shape).def.placement; }
  void* UserData(int32_t shape) const { return EntryOf(shape).userData; }
  /// Builds the broadphase anew once a good part of it came or moved since the last build.
  void Optimize();

  // Queries. Directions need not be unit length; a zero direction tests the start only.
  // The all-hits forms clear and fill the vector (its capacity is kept).

  /// Closest hit within maxDistance (may be infinite); ties go to the lower serial.
  SpaceHit Cast(Vec2d origin, double radius, Vec2d direction, double maxDistance, const QueryFilter& filter) const;
  /// Every shape the cast meets, one hit each, by distance and then by serial.
  void CastAll(Vec2d origin, double radius, Vec2d direction, double maxDistance, const QueryFilter& filter,
               std::vector<SpaceHit>& hits) const;
  /// The lowest-serial shape touching the disc (a point when radius is 0), or -1.
  int32_t OverlapCircle(Vec2d center, double radius, const QueryFilter& filter) const;
  /// Every shape touching the disc, by serial.
  void OverlapCircleAll(Vec2d center, double radius, const QueryFilter& filter, std::vector<int32_t>& shapes) const;
  int32_t OverlapBox(Vec2d center, Vec2d halfExtents, double angle, const QueryFilter& filter) const;
  void OverlapBoxAll(Vec2d center, Vec2d halfExtents, double angle, const QueryFilter& filter,
                     std::vector<int32_t>& shapes) const;

  /// Every overlapping pair of which one at least is a trigger, one at least has a rigid
  /// body and one at least listens, never two shapes of one body. Unordered. The search
  /// starts from the listening shapes only, so it costs nothing for the rest.
  void CollectTriggerPairs(std::vector<ShapePair>& pairs) const;

  /// Calls visit(shape) for every solid shape touching `box` that does not move with a
  /// dynamic body: what dynamic bodies cannot pass through.
  template <typename Visit>
  void ForEachObstacle(const Aabbd& box, Visit&& visit) const;

 private:
  struct Slot {
    bool alive = false;
    ShapeDef def;
    int32_t proxy = AabbTree::kNull;
    int32_t entry = -1;
    WorldShape world;
    Aabbd held;             // the leaf's box in the tree, kept here so a move need not read the tree to compare
    bool drifts = false;    // placed anew since it was made: a shape that does not move by itself gets slack
    int32_t listener = -1;  // index in listeners_ while it listens
  };
  // Circles and axis-aligned boxes are tested from their entry alone.
  enum class Plain : uint8_t { None, Circle, Box };
  // What a query reads of each candidate, kept apart from the bulky slots. The tree's items
  // are entry indices, and every rebuild lays the entries out in the order of the tree's
  // leaves, so the candidates of one query sit close together in memory.
  struct alignas(64) Entry {
    uint64_t serial = 0;
    void* userData = nullptr;
    int32_t shape = -1;
    bool isTrigger = false;
    Plain plain = Plain::None;
    double radius = 0.0;
    Aabbd box;  // the box, or the circle's centre as min and max
  };

  Slot& At(int32_t shape) { return slots_[static_cast<size_t>(shape)]; }
  const Slot& At(int32_t shape) const { return slots_[static_cast<size_t>(shape)]; }
  Entry& EntryOf(int32_t shape) { return entries_[static_cast<size_t>(At(shape).entry)]; }
  const Entry& EntryOf(int32_t shape) const { return entries_[static_cast<size_t>(At(shape).entry)]; }
  const Entry& EntryAt(int32_t entry) const { return entries_[static_cast<size_t>(entry)]; }
  void Place(int32_t shape);
  CastHit CastAgainst(const Entry& entry, Vec2d origin, Vec2d direction, double radius, double maxDistance) const;
  CastHit RayAgainst(const Entry& entry, Vec2d origin, Vec2d direction, double maxDistance) const;
  bool DiscTouches(const Entry& entry, Vec2d center, double radius) const;
  void SyncProxy(int32_t shape, bool force);
  static bool Sees(const Entry& entry, const QueryFilter& filter) { return filter.includeTriggers || !entry.isTrigger; }
  SpaceHit MakeHit(int32_t shape, Vec2d origin, Vec2d direction, double maxDistance, double distance, Vec2d point,
                   Vec2d normal) const;
  template <typename Each>
  void ForCandidates(const Aabbd& box, uint32_t mask, Each&& each) const;
  template <typename Test>
  void CollectOverlaps(const Aabbd& box, const QueryFilter& filter, Test&& test, std::vector<int32_t>& shapes) const;
  template <typename Test>
  int32_t FirstOverlap(const Aabbd& box, const QueryFilter& filter, Test&& test) const;
  void PutInSerialOrder(std::vector<int32_t>& shapes) const;
  void Listen(int32_t shape, bool listens);
  void PairsOf(int32_t shape, std::vector<ShapePair>& pairs) const;

  std::vector<Slot> slots_;
  std::vector<int32_t> freeSlots_;
  std::vector<Entry> entries_;
  std::vector<int32_t> freeEntries_;
  std::vector<Entry> entryScratch_;
  std::vector<int32_t> listeners_;  // the shapes that listen, in no order
  // Overlaps found by a walk, with their serials beside them for the sort.
  mutable std::vector<std::pair<uint64_t, int32_t>> found_;
  mutable std::vector<int32_t> rankKeys_;
  AabbTree tree_;
};

template <typename Visit>
void PhysicsSpace::ForEachObstacle(const Aabbd& box, Visit&& visit) const {
  tree_.Query(box, kAllLayerBits, [&](int32_t entry) {
    int32_t shape = EntryAt(entry).shape;
    const ShapeDef& def = At(shape).def;
    if (!def.isTrigger && def.motion != Motion::Dynamic) visit(shape);
    return true;
  });
}

}  // namespace engine
