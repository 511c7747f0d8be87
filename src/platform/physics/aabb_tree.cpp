#include "platform/physics/aabb_tree.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What it costs at least to push a new leaf into this child's subtree: a leaf child would
// become a new parent of the union's size; an inner child only has to grow.
double DescendCost(const Aabbd& childBox, bool childIsLeaf, const Aabbd& box) {
  double grown = Aabbd::Union(childBox, box).HalfPerimeter();
  return childIsLeaf ? grown : grown - childBox.HalfPerimeter();
}

}  // namespace

int32_t AabbTree::Insert(const Aabbd& box, uint32_t layerBits, int32_t item) {
  int32_t leaf = AllocateNode();
  TreeNode& node = Node(leaf);
  node.box = box;
  node.layerBits = layerBits;
  node.child2 = item;
  Height(leaf) = 0;
  InsertLeaf(leaf);
  ++leafCount_;
  ++changes_;
  return leaf;
}

void AabbTree::Remove(int32_t proxy) {
  RemoveLeaf(proxy);
  FreeNode(proxy);
  --leafCount_;
}

void AabbTree::Update(int32_t proxy, const Aabbd& box, uint32_t layerBits) {
  RemoveLeaf(proxy);
  Node(proxy).box = box;
  Node(proxy).layerBits = layerBits;
  InsertLeaf(proxy);
  ++changes_;
}

void AabbTree::Rebuild() {
  changes_ = 0;
  leafScratch_.clear();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (heights_[i] == 0) leafScratch_.push_back(nodes_[i]);
  }
  nodes_.clear();
  heights_.clear();
  freeList_ = kNull;
  root_ =
      leafScratch_.empty() ? kNull : BuildRange(leafScratch_.data(), leafScratch_.data() + leafScratch_.size(), kNull);
}

// Splits the leaves at the median of their centres along the longer side of those centres'
// bounds: balanced, and for game scenes about as tight as a costlier surface-area build.
int32_t AabbTree::BuildRange(TreeNode* first, TreeNode* last, int32_t parent) {
  auto index = static_cast<int32_t>(nodes_.size());
  nodes_.emplace_back();
  heights_.push_back(0);
  if (last - first == 1) {
    Node(index) = *first;
    Node(index).parent = parent;
    return index;
  }
  Aabbd centres{first->box.Center(), first->box.Center()};
  for (TreeNode* it = first + 1; it != last; ++it) {
    Vec2d c = it->box.Center();
    centres = Aabbd::Union(centres, {c, c});
  }
  bool alongX = centres.max.x - centres.min.x >= centres.max.y - centres.min.y;
  TreeNode* middle = first + (last - first) / 2;
  std::nth_element(first, middle, last, [&](const TreeNode& a, const TreeNode& b) {
    return alongX ? a.box.Center().x < b.box.Center().x : a.box.Center().y < b.box.Center().y;
  });
  int32_t child1 = BuildRange(first, middle, index);
  int32_t child2 = BuildRange(middle, last, index);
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
  Height(index) = -1;
  freeList_ = index;
}

int32_t AabbTree::PickSibling(const Aabbd& box) const {
  int32_t index = root_;
  while (!Node(index).IsLeaf()) {
    const TreeNode& node = Node(index);
    double combined = Aabbd::Union(node.box, box).HalfPerimeter();
    // Pairing the leaf with this whole subtree costs a new parent of the combined size;
    // going deeper costs the growth of this subtree's box on top of the child's cost.
    double pairHere = 2.0 * combined;
    double inherited = 2.0 * (combined - node.box.HalfPerimeter());
    const TreeNode& a = Node(node.child1);
    const TreeNode& b = Node(node.child2);
    double costA = DescendCost(a.box, a.IsLeaf(), box) + inherited;
    double costB = DescendCost(b.box, b.IsLeaf(), box) + inherited;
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
  node.box = Aabbd::Union(a.box, b.box);
  node.layerBits = a.layerBits | b.layerBits;
  Height(index) = 1 + std::max(Height(node.child1), Height(node.child2));
}

void AabbTree::RefitUpwards(int32_t index) {
  while (index != kNull) {
    Refit(index);
    index = Balance(index);
    index = Node(index).parent;
  }
}

int32_t AabbTree::Balance(int32_t index) {
  const TreeNode& node = Node(index);
  if (node.IsLeaf() || Height(index) < 2) return index;
  int32_t b = node.child1;
  int32_t c = node.child2;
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
  Refit(index);
  Refit(upper);
  return upper;
}

AabbTree::Ray AabbTree::MakeRay(Vec2d origin, Vec2d direction, double radius) {
  // A component this small moves the ray less than a rounding error of any box it can
  // reach, and its reciprocal could overflow.
  constexpr double kTiny = 1e-200;
  constexpr double kHuge = 1e200;
  auto inverse = [](double d) { return std::fabs(d) < kTiny ? kHuge : 1.0 / d; };
  Ray ray;
  ray.origin = origin;
  ray.inverse = {inverse(direction.x), inverse(direction.y)};
  ray.radius = radius;
  return ray;
}

}  // namespace engine
