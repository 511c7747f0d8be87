#pragma once
// Dynamic bounding-volume tree: the broadphase of the physics world. Each leaf holds a box,
// the layer bit of its shape and the caller's item; every inner node holds the union of
// its children's boxes and layer bits, so a walk skips any subtree that misses the query's
// box or its layer mask. The tree stays height-balanced under insertion and removal, so a
// walk's stack depth stays logarithmic in the leaf count.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/aabbd.h"

namespace engine {

class AabbTree {
 public:
  static constexpr int32_t kNull = -1;

  /// Adds a leaf; returns its proxy id, stable until Remove or Rebuild.
  int32_t Insert(const Aabbd& box, uint32_t layerBits, int32_t item);
  void Remove(int32_t proxy);
  /// Gives a leaf a new box and layer bits (it is taken out and put back in).
  void Update(int32_t proxy, const Aabbd& box, uint32_t layerBits);

  const Aabbd& Box(int32_t proxy) const { return nodes_[static_cast<size_t>(proxy)].box; }
  /// Gives a leaf another item.
  void SetItem(int32_t proxy, int32_t item) { nodes_[static_cast<size_t>(proxy)].child2 = item; }
  int LeafCount() const { return leafCount_; }
  /// Leaves inserted or moved since the tree was last built whole.
  int ChangesSinceRebuild() const { return changes_; }
  /// Builds the tree anew from its leaves, top down: tighter than one grown leaf by leaf,
  /// which matters for a level loaded all at once, and laid out depth first so a walk reads
  /// memory in order. Every leaf gets a new proxy id: see ForEachLeaf.
  void Rebuild();
  /// Calls visit(proxy, item) for every leaf.
  template <typename Visit>
  void ForEachLeaf(Visit&& visit) const {
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (heights_[i] == 0) visit(static_cast<int32_t>(i), nodes_[i].child2);
    }
  }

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
  // 48 bytes; the heights, needed only when the tree changes, live apart.
  struct TreeNode {
    Aabbd box;
    int32_t parent = kNull;  // next free node while on the free list
    int32_t child1 = kNull;  // kNull for a leaf
    int32_t child2 = kNull;  // a leaf's item
    uint32_t layerBits = 0;
    bool IsLeaf() const { return child1 == kNull; }
  };

  // A subtree waiting in a ray walk. No member initialisers: the walk stack is left
  // uninitialised.
  struct Pending {
    int32_t node;
    double enter;
  };

  // The ray as the walk reads it: 1 / direction, with a huge finite stand-in for a zero
  // component. A slab the ray runs along is then entered at 0 from inside it, and from
  // outside only at huge parameters that the other slab never reaches, so the ray misses;
  // nothing becomes 0 * inf.
  struct Ray {
    Vec2d origin;
    Vec2d inverse;
    double radius = 0.0;
  };

  // Walks need a stack one entry deeper than the tree; a balanced tree of any size that
  // fits in memory stays far below the inline capacity, the vector is only a safety net.
  template <typename T>
  class WalkStack {
   public:
    void Push(T value) {
      if (size_ < inline_.size()) {
        inline_[size_] = value;
      } else {
        overflow_.push_back(value);
      }
      ++size_;
    }
    T Pop() {
      --size_;
      if (size_ < inline_.size()) return inline_[size_];
      T value = overflow_.back();
      overflow_.pop_back();
      return value;
    }
    bool Empty() const { return size_ == 0; }

   private:
    std::array<T, 96> inline_;  // uninitialised: only pushed entries are read
    std::vector<T> overflow_;
    size_t size_ = 0;
  };

  TreeNode& Node(int32_t index) { return nodes_[static_cast<size_t>(index)]; }
  /// 0 for a leaf, -1 while free.
  int32_t& Height(int32_t index) { return heights_[static_cast<size_t>(index)]; }
  const TreeNode& Node(int32_t index) const { return nodes_[static_cast<size_t>(index)]; }
  int32_t AllocateNode();
  void FreeNode(int32_t index);
  void InsertLeaf(int32_t leaf);
  void RemoveLeaf(int32_t leaf);
  int32_t PickSibling(const Aabbd& box) const;
  void Refit(int32_t index);
  void RefitUpwards(int32_t index);
  int32_t Balance(int32_t index);
  int32_t RotateUp(int32_t index, int32_t upper);

  int32_t BuildRange(TreeNode* first, TreeNode* last, int32_t parent);

  static Ray MakeRay(Vec2d origin, Vec2d direction, double radius);
  /// Entry parameter of the ray into the box grown by the ray's radius, or a negative value
  /// when it misses within [0, maxT]. min and max pick each slab's near and far side, so
  /// the test has no branch on the ray's direction.
  static double Enter(const Aabbd& box, const Ray& ray, double maxT) {
    double x1 = (box.min.x - ray.radius - ray.origin.x) * ray.inverse.x;
    double x2 = (box.max.x + ray.radius - ray.origin.x) * ray.inverse.x;
    double y1 = (box.min.y - ray.radius - ray.origin.y) * ray.inverse.y;
    double y2 = (box.max.y + ray.radius - ray.origin.y) * ray.inverse.y;
    double lo = std::max(std::max(std::min(x1, x2), std::min(y1, y2)), 0.0);
    double hi = std::min(std::min(std::max(x1, x2), std::max(y1, y2)), maxT);
    return lo <= hi ? lo : -1.0;
  }
  /// Asks for the children of a node about to be walked while other work goes on: the walk
  /// reads them next, and in a large tree they are rarely in the nearest caches.
  void PrefetchChildren(const TreeNode& node) const {
    if (node.IsLeaf()) return;
    __builtin_prefetch(&Node(node.child1));
    __builtin_prefetch(&Node(node.child2));
  }

  std::vector<TreeNode> nodes_;
  std::vector<int32_t> heights_;
  int32_t root_ = kNull;
  int32_t freeList_ = kNull;
  int leafCount_ = 0;
  int changes_ = 0;
  std::vector<TreeNode> leafScratch_;
};

template <typename Visit>
void AabbTree::Query(const Aabbd& box, uint32_t mask, Visit&& visit) const {
  if (root_ == kNull) return;
  auto touches = [&](const TreeNode& node) { return (node.layerBits & mask) != 0 && node.box.Overlaps(box); };
  if (!touches(Node(root_))) return;
  // Children are tested before they are pushed: a popped node always touches the box.
  WalkStack<int32_t> stack;
  stack.Push(root_);
  while (!stack.Empty()) {
    const TreeNode& node = Node(stack.Pop());
    if (node.IsLeaf()) {
      if (!visit(node.child2)) return;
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
}

template <typename Visit>
void AabbTree::RayCast(Vec2d origin, Vec2d direction, double maxT, double radius, uint32_t mask, Visit&& visit) const {
  if (root_ == kNull || !(maxT >= 0.0)) return;
  const Ray ray = MakeRay(origin, direction, radius);
  double rootEnter = Enter(Node(root_).box, ray, maxT);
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
    Pending first{node.child1, (a.layerBits & mask) != 0 ? Enter(a.box, ray, maxT) : -1.0};
    Pending second{node.child2, (b.layerBits & mask) != 0 ? Enter(b.box, ray, maxT) : -1.0};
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
