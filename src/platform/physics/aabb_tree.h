#pragma once
// The broadphase of the physics world: boxes with the layer bit of their shape and the
// caller's item, in two parts. Leaves that do not move (level geometry, props, pickups at
// rest) are frozen into a WideTree whenever the whole is rebuilt; the rest, and every leaf
// inserted or moved since, live in a dynamic bounding-volume tree that stays height-balanced
// under insertion and removal. A walk goes through both, skipping any subtree that misses
// the query's box or its layer mask: each node holds the union of its children's boxes and
// layer bits.
//
// The tree only narrows the candidates down, the caller's exact tests decide, so its boxes
// are floats rounded outwards from the exact ones: never smaller, and half the memory. Two
// binary nodes share a cache line.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/aabbd.h"
#include "platform/physics/slab_ray.h"
#include "platform/physics/walk_stack.h"
#include "platform/physics/wide_tree.h"

namespace engine {

class AabbTree {
 public:
  static constexpr int32_t kNull = -1;

  /// Adds a leaf; returns its proxy id, stable until Remove. A still leaf is one not
  /// expected to move: the next rebuild freezes it.
  int32_t Insert(const Aabbd& box, uint32_t layerBits, int32_t item, bool still);
  void Remove(int32_t proxy);
  /// Gives a leaf a new box, layer bits and stillness (it is taken out and put back in).
  void Update(int32_t proxy, const Aabbd& box, uint32_t layerBits, bool still);

  /// Gives a leaf another item.
  void SetItem(int32_t proxy, int32_t item);
  int LeafCount() const { return leafCount_; }
  /// Leaves inserted or moved since the tree was last built whole.
  int ChangesSinceRebuild() const { return changes_; }
  /// Builds the tree anew from its leaves, top down: tighter than one grown leaf by leaf,
  /// which matters for a level loaded all at once, and laid out depth first so a walk reads
  /// memory in order.
  void Rebuild();
  /// Calls visit(proxy, item) for every leaf, in the order of the tree.
  template <typename Visit>
  void ForEachLeaf(Visit&& visit) const;

  /// Calls visit(item) for every leaf whose box touches `box` and whose layer bits meet
  /// `mask`; visit returns false to stop the walk.
  template <typename Visit>
  void Query(const Aabbd& box, uint32_t mask, Visit&& visit) const;

  /// Calls visit(item, maxT) for every leaf whose box, grown by `radius`, is touched by the
  /// segment origin + t * direction, t in [0, maxT] (maxT may be infinite). visit returns
  /// the new maxT: a closest-hit caller shrinks it to prune the rest of the walk, and a
  /// negative value stops it. Nearer subtrees are walked first.
  template <typename Visit>
  void RayCast(Vec2d origin, Vec2d direction, double maxT, double radius, uint32_t mask, Visit&& visit) const;

 private:
  // 32 bytes; the heights and leaves' proxies, needed only when the tree changes, live apart.
  struct alignas(32) TreeNode {
    Aabb box;
    int32_t parent = kNull;  // next free node while on the free list
    int32_t child1 = kNull;  // kNull for a leaf
    int32_t child2 = kNull;  // a leaf's item
    uint32_t layerBits = 0;
    bool IsLeaf() const { return child1 == kNull; }
  };
  // Where a proxy's leaf is: a node of the dynamic part, or a slot of the frozen one.
  struct Proxy {
    int32_t node = kNull;
    int32_t frozen = -1;
    bool still = false;
  };

  // A subtree waiting in a ray walk. No member initialisers: the walk stack is left
  // uninitialised.
  struct Pending {
    int32_t node;
    double enter;
  };

  TreeNode& Node(int32_t index) { return nodes_[static_cast<size_t>(index)]; }
  const TreeNode& Node(int32_t index) const { return nodes_[static_cast<size_t>(index)]; }
  /// 0 for a leaf, -1 while free.
  int32_t& Height(int32_t index) { return heights_[static_cast<size_t>(index)]; }
  Proxy& ProxyAt(int32_t proxy) { return proxies_[static_cast<size_t>(proxy)]; }
  int32_t AllocateNode();
  void FreeNode(int32_t index);
  int32_t AddLeaf(const Aabb& box, uint32_t layerBits, int32_t item, int32_t proxy);
  void InsertLeaf(int32_t leaf);
  void RemoveLeaf(int32_t leaf);
  int32_t PickSibling(const Aabb& box) const;
  void Refit(int32_t index);
  void RefitUpwards(int32_t index);
  int32_t Balance(int32_t index);
  int32_t RotateUp(int32_t index, int32_t upper);
  int32_t BuildRange(WideTree::Leaf* first, WideTree::Leaf* last, int32_t parent);

  template <typename Visit>
  bool QueryDynamic(const Aabb& box, uint32_t mask, Visit& visit) const;
  template <typename Visit>
  void RayCastDynamic(const SlabRay& ray, double maxT, uint32_t mask, Visit& visit) const;
  /// Asks for the children of a node about to be walked while other work goes on: the walk
  /// reads them next, and in a large tree they are rarely in the nearest caches.
  void PrefetchChildren(const TreeNode& node) const {
    if (node.IsLeaf()) return;
    __builtin_prefetch(&Node(node.child1));
    __builtin_prefetch(&Node(node.child2));
  }

  std::vector<TreeNode> nodes_;
  std::vector<int32_t> heights_;
  std::vector<int32_t> proxyOf_;  // a leaf node's proxy
  int32_t root_ = kNull;
  int32_t freeList_ = kNull;
  std::vector<Proxy> proxies_;
  std::vector<int32_t> freeProxies_;
  WideTree frozen_;
  int leafCount_ = 0;
  int changes_ = 0;
  std::vector<WideTree::Leaf> stillScratch_;
  std::vector<WideTree::Leaf> movingScratch_;
};

template <typename Visit>
void AabbTree::ForEachLeaf(Visit&& visit) const {
  frozen_.ForEachLeaf([&](int32_t slot) {
    WideTree::Leaf leaf = frozen_.LeafAt(slot);
    visit(leaf.proxy, leaf.item);
  });
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (heights_[i] == 0) visit(proxyOf_[i], nodes_[i].child2);
  }
}

template <typename Visit>
void AabbTree::Query(const Aabbd& box, uint32_t mask, Visit&& visit) const {
  const Aabb near = box.Enclosing();
  if (frozen_.Query(near, mask, visit)) QueryDynamic(near, mask, visit);
}

template <typename Visit>
void AabbTree::RayCast(Vec2d origin, Vec2d direction, double maxT, double radius, uint32_t mask, Visit&& visit) const {
  if (!(maxT >= 0.0)) return;
  const SlabRay ray = SlabRay::Make(origin, direction, radius);
  maxT = frozen_.RayCast(ray, maxT, mask, visit);
  if (maxT >= 0.0) RayCastDynamic(ray, maxT, mask, visit);
}

template <typename Visit>
bool AabbTree::QueryDynamic(const Aabb& box, uint32_t mask, Visit& visit) const {
  if (root_ == kNull) return true;
  auto touches = [&](const TreeNode& node) {
    return (node.layerBits & mask) != 0 && node.box.min.x <= box.max.x && box.min.x <= node.box.max.x &&
           node.box.min.y <= box.max.y && box.min.y <= node.box.max.y;
  };
  if (!touches(Node(root_))) return true;
  // Children are tested before they are pushed: a popped node always touches the box.
  WalkStack<int32_t> stack;
  stack.Push(root_);
  while (!stack.Empty()) {
    const TreeNode& node = Node(stack.Pop());
    if (node.IsLeaf()) {
      if (!visit(node.child2)) return false;
      continue;
    }
    const TreeNode& a = Node(node.child1);
    const TreeNode& b = Node(node.child2);
    if (touches(b)) {
      PrefetchChildren(b);
      stack.Push(node.child2);
    }
    if (touches(a)) {
      PrefetchChildren(a);
      stack.Push(node.child1);
    }
  }
  return true;
}

template <typename Visit>
void AabbTree::RayCastDynamic(const SlabRay& ray, double maxT, uint32_t mask, Visit& visit) const {
  if (root_ == kNull) return;
  double rootEnter = ray.Enter(Node(root_).box, maxT);
  if (rootEnter < 0.0 || (Node(root_).layerBits & mask) == 0) return;
  WalkStack<Pending> stack;
  stack.Push({root_, rootEnter});
  while (!stack.Empty()) {
    Pending pending = stack.Pop();
    if (pending.enter > maxT) continue;  // the hit found meanwhile is nearer than this subtree
    const TreeNode& node = Node(pending.node);
    if (node.IsLeaf()) {
      maxT = visit(node.child2, maxT);
      if (maxT < 0.0) return;
      continue;
    }
    const TreeNode& a = Node(node.child1);
    const TreeNode& b = Node(node.child2);
    Pending first{node.child1, (a.layerBits & mask) != 0 ? ray.Enter(a.box, maxT) : -1.0};
    Pending second{node.child2, (b.layerBits & mask) != 0 ? ray.Enter(b.box, maxT) : -1.0};
    if (second.enter >= 0.0 && (first.enter < 0.0 || second.enter < first.enter)) std::swap(first, second);
    if (second.enter >= 0.0) {
      PrefetchChildren(Node(second.node));
      stack.Push(second);
    }
    if (first.enter >= 0.0) {
      PrefetchChildren(Node(first.node));
      stack.Push(first);
    }
  }
}

}  // namespace engine
