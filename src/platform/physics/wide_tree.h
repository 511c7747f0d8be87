#pragma once
// WideTree: the still part of the broadphase (see AabbTree), built whole and never changed
// but for leaves taken out. Each node holds four children with their boxes side by side, so
// one node's test is a few comparisons the compiler does four at a time, and a walk goes
// half as deep as in a binary tree, reading one node per step instead of two children. A
// leaf's item sits in its parent's lane: a walk reads no leaf.
//
// Boxes are floats rounded outwards, like the binary part's; a leaf taken out keeps its
// lane, which then meets nothing, until the next build.
#include <bit>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "platform/physics/aabb.h"
#include "platform/physics/slab_ray.h"
#include "platform/physics/walk_stack.h"

namespace engine {

class WideTree {
 public:
  /// A leaf as a build takes it.
  struct Leaf {
    Aabb box;
    uint32_t layerBits = 0;
    int32_t item = 0;  // 0 or more
    int32_t proxy = 0;
  };

  /// Builds the tree anew from these leaves (reordered); each leaf's slot, stable until the
  /// next build, is given to assign(proxy, slot).
  template <typename Assign>
  void Build(std::vector<Leaf>& leaves, Assign&& assign);
  void Clear();
  /// Takes the leaf out: its lane meets nothing any more.
  void Kill(int32_t slot);
  void SetItem(int32_t slot, int32_t item);
  /// The leaf as a build would take it again.
  Leaf LeafAt(int32_t slot) const;
  /// Calls visit(slot) for every leaf not taken out, in the tree's order.
  template <typename Visit>
  void ForEachLeaf(Visit&& visit) const;

  /// Calls visit(item) for every leaf whose box touches `box` and whose layer bits meet
  /// `mask`; returns false when visit returned false to stop the walk.
  template <typename Visit>
  bool Query(const Aabb& box, uint32_t mask, Visit& visit) const;
  /// Calls visit(item, maxT) for every leaf whose box, grown by the ray's radius, the ray
  /// meets within [0, maxT], nearer children first; visit returns the new maxT, negative to
  /// stop. Returns the last maxT.
  template <typename Visit>
  double RayCast(const SlabRay& ray, double maxT, uint32_t mask, Visit& visit) const;

  /// Splits the leaves at the median of their centres along the longer side of those
  /// centres' bounds: balanced, and for game scenes about as tight as a costlier
  /// surface-area split. Returns the first leaf of the second half.
  static Leaf* SplitAtMedian(Leaf* first, Leaf* last);

 private:
  static constexpr int kLanes = 4;
  // Four lanes side by side, in the compiler's vector types: plain loops over them would be
  // left scalar, and these compile to vector instructions where the target has them and to
  // plain code where it does not.
  using Floats = float __attribute__((vector_size(16)));
  using Ints = int32_t __attribute__((vector_size(16)));
  using Doubles = double __attribute__((vector_size(16)));  // two lanes
  // A child is a node index (0 or more) or ~item for a leaf; an empty lane has no layer
  // bits and an inverted box.
  struct alignas(64) Node {
    Floats minX;
    Floats minY;
    Floats maxX;
    Floats maxY;
    int32_t child[kLanes];
    Ints layerBits;
  };
  struct Slot {
    int32_t node = 0;
    int32_t lane = 0;
    int32_t proxy = 0;
    bool alive = false;
  };

  // A child waiting in a ray walk. No member initialisers: the walk stack is left
  // uninitialised.
  struct Pending {
    int32_t child;
    double enter;
  };

  /// One bit per lane (1 << lane), set where the lane's comparisons gave -1.
  static unsigned LaneBits(Ints all) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(all)));
#else
    return static_cast<unsigned>((all[0] & 1) | (all[1] & 2) | (all[2] & 4) | (all[3] & 8));
#endif
  }
  static unsigned Touching(const Node& node, const Aabb& box, uint32_t mask) {
    Ints touches = (node.minX <= box.max.x) & (node.maxX >= box.min.x) & (node.minY <= box.max.y) &
                   (node.maxY >= box.min.y) & ((node.layerBits & static_cast<int32_t>(mask)) != 0);
    return LaneBits(touches);
  }
  /// Where the ray enters each lane's box, grown by its radius, as SlabRay::Enter does for
  /// one box; negative where it misses within [0, maxT] or the lane is off the mask. Two
  /// lanes at a time, in doubles as the single test.
  static void Entries(const Node& node, const SlabRay& ray, double maxT, uint32_t mask, double* entries) {
    for (int half = 0; half < kLanes; half += 2) {
      auto pair = [&](const Floats& lanes) { return Doubles{lanes[half], lanes[half + 1]}; };
      Doubles x1 = (pair(node.minX) - ray.radius - ray.origin.x) * ray.inverse.x;
      Doubles x2 = (pair(node.maxX) + ray.radius - ray.origin.x) * ray.inverse.x;
      Doubles y1 = (pair(node.minY) - ray.radius - ray.origin.y) * ray.inverse.y;
      Doubles y2 = (pair(node.maxY) + ray.radius - ray.origin.y) * ray.inverse.y;
      Doubles lo = Max(Max(Min(x1, x2), Min(y1, y2)), Doubles{0.0, 0.0});
      Doubles hi = Min(Min(Max(x1, x2), Max(y1, y2)), Doubles{maxT, maxT});
      for (int j = 0; j < 2; ++j) {
        bool on = (static_cast<uint32_t>(node.layerBits[half + j]) & mask) != 0;
        entries[half + j] = on && lo[j] <= hi[j] ? lo[j] : -1.0;
      }
    }
  }
  static Doubles Min(Doubles a, Doubles b) { return a < b ? a : b; }
  static Doubles Max(Doubles a, Doubles b) { return a > b ? a : b; }
  /// Asks for both cache lines of a node the walk reads soon.
  void Prefetch(int32_t node) const {
    const char* at = reinterpret_cast<const char*>(&nodes_[static_cast<size_t>(node)]);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
  }
  int32_t BuildNode(Leaf* first, Leaf* last);
  void SetLane(int32_t node, int lane, const Aabb& box, uint32_t layerBits, int32_t child);

  std::vector<Node> nodes_;
  std::vector<Slot> slots_;
};

template <typename Assign>
void WideTree::Build(std::vector<Leaf>& leaves, Assign&& assign) {
  Clear();
  if (leaves.empty()) return;
  BuildNode(leaves.data(), leaves.data() + leaves.size());
  for (size_t slot = 0; slot < slots_.size(); ++slot) assign(slots_[slot].proxy, static_cast<int32_t>(slot));
}

template <typename Visit>
void WideTree::ForEachLeaf(Visit&& visit) const {
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot].alive) visit(static_cast<int32_t>(slot));
  }
}

template <typename Visit>
bool WideTree::Query(const Aabb& box, uint32_t mask, Visit& visit) const {
  if (nodes_.empty()) return true;
  WalkStack<int32_t> stack;
  stack.Push(0);
  while (!stack.Empty()) {
    const Node& node = nodes_[static_cast<size_t>(stack.Pop())];
    for (unsigned lanes = Touching(node, box, mask); lanes != 0; lanes &= lanes - 1) {
      int32_t child = node.child[std::countr_zero(lanes)];
      if (child < 0) {
        if (!visit(~child)) return false;
        continue;
      }
      Prefetch(child);
      stack.Push(child);
    }
  }
  return true;
}

template <typename Visit>
double WideTree::RayCast(const SlabRay& ray, double maxT, uint32_t mask, Visit& visit) const {
  if (nodes_.empty()) return maxT;
  WalkStack<Pending> stack;
  stack.Push({0, 0.0});
  while (!stack.Empty()) {
    Pending pending = stack.Pop();
    if (pending.enter > maxT) continue;  // the hit found meanwhile is nearer than this child
    if (pending.child < 0) {
      maxT = visit(~pending.child, maxT);
      if (maxT < 0.0) return maxT;
      continue;
    }
    const Node& node = nodes_[static_cast<size_t>(pending.child)];
    // The children the ray meets, farthest first, so the nearest is walked first.
    Pending met[kLanes];
    int count = 0;
    double entries[kLanes];
    Entries(node, ray, maxT, mask, entries);
    for (int k = 0; k < kLanes; ++k) {
      double enter = entries[k];
      if (enter < 0.0) continue;
      int at = count++;
      for (; at > 0 && met[at - 1].enter < enter; --at) met[at] = met[at - 1];
      met[at] = {node.child[k], enter};
    }
    for (int i = 0; i < count; ++i) {
      if (met[i].child >= 0) Prefetch(met[i].child);
      stack.Push(met[i]);
    }
  }
  return maxT;
}

}  // namespace engine
