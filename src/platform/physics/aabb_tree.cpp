/*
 * Keeps the proxy table and the dynamic tree in step as leaves come, go and move. Inserting or
 * removing a leaf relinks the nodes around it, then RefitUpwards repairs boxes, layer bits and
 * heights up to the root, rotating where the sides differ too much. Rebuild collects the leaves of
 * both parts and builds both anew. Links are indexes, because adding a node may move the whole
 * array.
 */
#include "platform/physics/aabb_tree.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double HalfPerimeter(const Aabb& box) {
  // Widened before subtracting, so very large float boxes cannot overflow to infinity.
  return (double{box.max.x} - double{box.min.x}) + (double{box.max.y} - double{box.min.y});
}

// What it costs at least to push a new leaf into this child's subtree: a leaf child would
// become a new parent of the union's size; an inner child only has to grow.
double DescendCost(const Aabb& childBox, bool childIsLeaf, const Aabb& box) {
  double grown = HalfPerimeter(Aabb::Union(childBox, box));
  // For a child of size 5 and a union of 8, a leaf costs 8 and an inner child 3.
  return childIsLeaf ? grown : grown - HalfPerimeter(childBox);
}

}  // namespace

int32_t AabbTree::Insert(const Aabbd& box, uint32_t layerBits, int32_t item, bool still) {
  int32_t proxy = 0;
  if (freeProxies_.empty()) {
    proxy = static_cast<int32_t>(proxies_.size());
    proxies_.emplace_back();
  } else {
    proxy = freeProxies_.back();
    freeProxies_.pop_back();
  }
  int32_t leaf = AddLeaf(box.Enclosing(), layerBits, item, proxy);
  ProxyAt(proxy) = {leaf, -1, still};
  ++leafCount_;
  ++changes_;
  return proxy;
}

void AabbTree::Remove(int32_t proxy) {
  Proxy& p = ProxyAt(proxy);
  if (p.frozen >= 0) {
    frozen_.Kill(p.frozen);
  } else {
    // Unlink first: RemoveLeaf reads the node's parent, which FreeNode overwrites with the
    // free-list link.
    RemoveLeaf(p.node);
    FreeNode(p.node);
  }
  p = {};
  freeProxies_.push_back(proxy);
  --leafCount_;
}

// A frozen leaf that moves leaves the frozen part for the dynamic one.
void AabbTree::Update(int32_t proxy, const Aabbd& box, uint32_t layerBits, bool still) {
  Proxy& p = ProxyAt(proxy);
  p.still = still;
  ++changes_;
  if (p.frozen >= 0) {
    // Read before the slot is killed, since the proxy itself does not store the item.
    int32_t item = frozen_.LeafAt(p.frozen).item;
    frozen_.Kill(p.frozen);
    p.frozen = -1;
    p.node = AddLeaf(box.Enclosing(), layerBits, item, proxy);
    return;
  }
  // The leaf keeps its node index, so the proxy stays right; only the inner node above it is freed
  // and another made at the new place.
  RemoveLeaf(p.node);
  Node(p.node).box = box.Enclosing();
  Node(p.node).layerBits = layerBits;
  InsertLeaf(p.node);
}

void AabbTree::SetItem(int32_t proxy, int32_t item) {
  const Proxy& p = ProxyAt(proxy);
  if (p.frozen >= 0) {
    frozen_.SetItem(p.frozen, item);
  } else {
    Node(p.node).child2 = item;
  }
}

int32_t AabbTree::AddLeaf(const Aabb& box, uint32_t layerBits, int32_t item, int32_t proxy) {
  int32_t leaf = AllocateNode();
  TreeNode& node = Node(leaf);
  node.box = box;
  node.layerBits = layerBits;
  node.child2 = item;
  Height(leaf) = 0;
  proxyOf_[static_cast<size_t>(leaf)] = proxy;
  // This may allocate a parent and move nodes_, so `node` must not be used afterwards.
  InsertLeaf(leaf);
  return leaf;
}

// The still leaves are frozen, the others make a new dynamic part.
void AabbTree::Rebuild() {
  changes_ = 0;
  stillScratch_.clear();
  movingScratch_.clear();
  auto take = [&](const WideTree::Leaf& leaf) {
    (ProxyAt(leaf.proxy).still ? stillScratch_ : movingScratch_).push_back(leaf);
  };
  frozen_.ForEachLeaf([&](int32_t slot) { take(frozen_.LeafAt(slot)); });
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const TreeNode& node = nodes_[i];
    // Height 0 means a leaf: inner nodes have 1 or more, free ones -1. The data is copied out
    // because nodes_ is cleared below.
    if (heights_[i] == 0) take({node.box, node.layerBits, node.child2, proxyOf_[i]});
  }
  nodes_.clear();
  heights_.clear();
  proxyOf_.clear();
  freeList_ = kNull;
  // Proxy ids survive a rebuild. This callback records the new places of frozen leaves, BuildRange
  // those of the others.
  frozen_.Build(stillScratch_, [&](int32_t proxy, int32_t slot) {
    ProxyAt(proxy).node = kNull;
    ProxyAt(proxy).frozen = slot;
  });
  root_ = movingScratch_.empty()
              ? kNull
              : BuildRange(movingScratch_.data(), movingScratch_.data() + movingScratch_.size(), kNull);
}

int32_t AabbTree::BuildRange(WideTree::Leaf* first, WideTree::Leaf* last, int32_t parent) {
  // A node takes its index before its children do, hence the depth-first layout: four leaves split
  // two and two put the root at 0, the left half at 1 to 3 and the right at 4 to 6.
  auto index = static_cast<int32_t>(nodes_.size());
  nodes_.emplace_back();
  heights_.push_back(0);
  proxyOf_.push_back(kNull);
  if (last - first == 1) {
    TreeNode& node = Node(index);
    node.box = first->box;
    node.layerBits = first->layerBits;
    node.child2 = first->item;
    node.parent = parent;
    proxyOf_[static_cast<size_t>(index)] = first->proxy;
    ProxyAt(first->proxy).node = index;
    ProxyAt(first->proxy).frozen = -1;
    return index;
  }
  WideTree::Leaf* middle = WideTree::SplitAtMedian(first, last);
  int32_t child1 = BuildRange(first, middle, index);
  int32_t child2 = BuildRange(middle, last, index);
  // Taken only after both recursive calls, because they append to nodes_ and may move it.
  TreeNode& node = Node(index);
  node.parent = parent;
  node.child1 = child1;
  node.child2 = child2;
  Refit(index);
  return index;
}

int32_t AabbTree::AllocateNode() {
  if (freeList_ == kNull) {
    nodes_.emplace_back();
    heights_.push_back(0);
    proxyOf_.push_back(kNull);
    return static_cast<int32_t>(nodes_.size() - 1);
  }
  int32_t index = freeList_;
  freeList_ = Node(index).parent;
  Node(index) = TreeNode{};
  Height(index) = 0;
  return index;
}

void AabbTree::FreeNode(int32_t index) {
  Node(index) = TreeNode{};
  Node(index).parent = freeList_;
  // A reset node also passes IsLeaf, so this height is what keeps Rebuild and ForEachLeaf from
  // taking it for a leaf.
  Height(index) = -1;
  freeList_ = index;
}

int32_t AabbTree::PickSibling(const Aabb& box) const {
  int32_t index = root_;
  while (!Node(index).IsLeaf()) {
    const TreeNode& node = Node(index);
    double combined = HalfPerimeter(Aabb::Union(node.box, box));
    // Pairing the leaf with this whole subtree costs a new parent of the combined size;
    // going deeper costs the growth of this subtree's box on top of the child's cost.
    double pairHere = 2.0 * combined;
    double inherited = 2.0 * (combined - HalfPerimeter(node.box));
    const TreeNode& a = Node(node.child1);
    const TreeNode& b = Node(node.child2);
    double costA = DescendCost(a.box, a.IsLeaf(), box) + inherited;
    double costB = DescendCost(b.box, b.IsLeaf(), box) + inherited;
    // Say the node's size is 10, or 12 with the new box: pairing here costs 24 and going deeper
    // inherits 4. A leaf child with a union of 9 costs 13, an inner child growing from 6 to 11
    // costs 9, so the walk enters the inner one.
    if (pairHere < costA && pairHere < costB) break;
    index = costA <= costB ? node.child1 : node.child2;
  }
  return index;
}

void AabbTree::InsertLeaf(int32_t leaf) {
  if (root_ == kNull) {
    root_ = leaf;
    Node(leaf).parent = kNull;
    return;
  }
  int32_t sibling = PickSibling(Node(leaf).box);
  int32_t oldParent = Node(sibling).parent;
  // The new node takes the sibling's place and holds both, so an inner node always has two
  // children.
  int32_t parent = AllocateNode();
  Node(parent).parent = oldParent;
  Node(parent).child1 = sibling;
  Node(parent).child2 = leaf;
  Node(sibling).parent = parent;
  Node(leaf).parent = parent;
  if (oldParent == kNull) {
    root_ = parent;
  } else if (Node(oldParent).child1 == sibling) {
    Node(oldParent).child1 = parent;
  } else {
    Node(oldParent).child2 = parent;
  }
  RefitUpwards(parent);
}

void AabbTree::RemoveLeaf(int32_t leaf) {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  // All three links are read before FreeNode wipes the parent. The sibling moves up into its
  // place; the leaf's own node is left to the caller, as Remove frees it and Update reuses it.
  int32_t parent = Node(leaf).parent;
  int32_t grand = Node(parent).parent;
  int32_t sibling = Node(parent).child1 == leaf ? Node(parent).child2 : Node(parent).child1;
  FreeNode(parent);
  Node(sibling).parent = grand;
  if (grand == kNull) {
    root_ = sibling;
    return;
  }
  if (Node(grand).child1 == parent) {
    Node(grand).child1 = sibling;
  } else {
    Node(grand).child2 = sibling;
  }
  RefitUpwards(grand);
}

void AabbTree::Refit(int32_t index) {
  TreeNode& node = Node(index);
  const TreeNode& a = Node(node.child1);
  const TreeNode& b = Node(node.child2);
  node.box = Aabb::Union(a.box, b.box);
  node.layerBits = a.layerBits | b.layerBits;
  Height(index) = 1 + std::max(Height(node.child1), Height(node.child2));
}

void AabbTree::RefitUpwards(int32_t index) {
  while (index != kNull) {
    Refit(index);
    // A rotation puts another node in this place, so the climb goes on from the one returned.
    index = Balance(index);
    index = Node(index).parent;
  }
}

int32_t AabbTree::Balance(int32_t index) {
  const TreeNode& node = Node(index);
  if (node.IsLeaf() || Height(index) < 2) return index;
  int32_t b = node.child1;
  int32_t c = node.child2;
  // A difference of one is accepted. Heights 0 for b and 2 for c give 2, so c moves up.
  int32_t balance = Height(c) - Height(b);
  if (balance > 1) return RotateUp(index, c);
  if (balance < -1) return RotateUp(index, b);
  return index;
}

// `upper`, the child two levels taller than its sibling, takes the place of `index`; the
// old node keeps its other child and adopts the shorter of upper's children, so both
// halves end within one level of each other.
int32_t AabbTree::RotateUp(int32_t index, int32_t upper) {
  int32_t f = Node(upper).child1;
  int32_t g = Node(upper).child2;
  int32_t taller = Height(f) >= Height(g) ? f : g;
  int32_t shorter = taller == f ? g : f;
  int32_t parent = Node(index).parent;
  Node(upper).parent = parent;
  if (parent == kNull) {
    root_ = upper;
  } else if (Node(parent).child1 == index) {
    Node(parent).child1 = upper;
  } else {
    Node(parent).child2 = upper;
  }
  if (Node(index).child1 == upper) {
    Node(index).child1 = shorter;
  } else {
    Node(index).child2 = shorter;
  }
  Node(shorter).parent = index;
  Node(upper).child1 = index;
  Node(upper).child2 = taller;
  Node(index).parent = upper;
  // The old node goes first, being now a child of upper. If its kept child has height 1 and
  // upper's children 2 and 1, it ends at 2 and upper at 3, where the subtree had 4.
  Refit(index);
  Refit(upper);
  return upper;
}

}  // namespace engine
