/*
 * Builds a tree of four-lane nodes over leaf boxes by repeated median splits, each lane holding a
 * box, the union of the layer bits beneath it and a child. Building also records a slot per leaf,
 * and the later edits use it to reach that leaf's lane directly, without walking or rebuilding the
 * tree.
 */
#include "platform/physics/wide_tree.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 Center(const Aabb& box) { return (box.min + box.max) * 0.5f; }

Aabb BoundsOf(const WideTree::Leaf* first, const WideTree::Leaf* last, uint32_t& layerBits) {
  Aabb box = first->box;
  layerBits = 0;
  for (const WideTree::Leaf* it = first; it != last; ++it) {
    box = Aabb::Union(box, it->box);
    layerBits |= it->layerBits;
  }
  return box;
}

}  // namespace

WideTree::Leaf* WideTree::SplitAtMedian(Leaf* first, Leaf* last) {
  Aabb centres{Center(first->box), Center(first->box)};
  for (Leaf* it = first + 1; it != last; ++it) {
    Vec2 c = Center(it->box);
    centres = Aabb::Union(centres, {c, c});
  }
  bool alongX = centres.max.x - centres.min.x >= centres.max.y - centres.min.y;
  Leaf* middle = first + (last - first) / 2;
  // Only partitions around the median along the axis where the centres spread wider, which is
  // cheaper than a full sort. The caller's leaves are reordered.
  std::nth_element(first, middle, last, [&](const Leaf& a, const Leaf& b) {
    return alongX ? Center(a.box).x < Center(b.box).x : Center(a.box).y < Center(b.box).y;
  });
  return middle;
}

void WideTree::Clear() {
  nodes_.clear();
  slots_.clear();
}

// A node over up to four groups of the leaves: the leaves themselves when there are four or
// fewer, else the quarters of two median splits. Nodes are laid out depth first, each
// before its children.
int32_t WideTree::BuildNode(Leaf* first, Leaf* last) {
  // An index is kept rather than a reference, because the recursion below grows nodes_ and may
  // move its elements.
  auto index = static_cast<int32_t>(nodes_.size());
  nodes_.emplace_back();
  // Unused lanes keep an inverted box and no layer bits. An empty range therefore yields a node
  // with four such lanes.
  for (int k = 0; k < kLanes; ++k) SetLane(index, k, {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}}, 0, 0);
  Leaf* bounds[kLanes + 1] = {first, first, first, first, first};
  int groups = 0;
  if (last - first <= kLanes) {
    for (Leaf* it = first; it != last; ++it) bounds[++groups] = it + 1;
  } else {
    // Five leaves split into 2 and 3, then into groups of 1, 1, 1 and 2, and only the last
    // recurses. With more than four leaves no group is empty, which BoundsOf needs.
    Leaf* middle = SplitAtMedian(first, last);
    bounds[1] = SplitAtMedian(first, middle);
    bounds[2] = middle;
    bounds[3] = SplitAtMedian(middle, last);
    bounds[4] = last;
    groups = kLanes;
  }
  for (int k = 0; k < groups; ++k) {
    Leaf* from = bounds[k];
    Leaf* to = bounds[k + 1];
    uint32_t layerBits = 0;
    Aabb box = BoundsOf(from, to, layerBits);
    int32_t child = 0;
    if (to - from == 1) {
      // The complement makes leaf children negative, item 0 becoming -1 and item 5 becoming -6,
      // while node indices stay at 0 or above.
      child = ~from->item;
      slots_.push_back({index, k, from->proxy, true});
    } else {
      child = BuildNode(from, to);
    }
    SetLane(index, k, box, layerBits, child);
  }
  return index;
}

void WideTree::SetLane(int32_t node, int lane, const Aabb& box, uint32_t layerBits, int32_t child) {
  Node& n = nodes_[static_cast<size_t>(node)];
  n.minX[lane] = box.min.x;
  n.minY[lane] = box.min.y;
  n.maxX[lane] = box.max.x;
  n.maxY[lane] = box.max.y;
  n.layerBits[lane] = static_cast<int32_t>(layerBits);
  n.child[lane] = child;
}

void WideTree::Kill(int32_t slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.alive = false;
  Node& n = nodes_[static_cast<size_t>(s.node)];
  // The child is kept, so the item can still be read. Boxes higher up are not shrunk; they still
  // cover the remaining leaves, only less tightly.
  SetLane(s.node, s.lane, {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}}, 0, n.child[s.lane]);
}

void WideTree::SetItem(int32_t slot, int32_t item) {
  const Slot& s = slots_[static_cast<size_t>(slot)];
  nodes_[static_cast<size_t>(s.node)].child[s.lane] = ~item;
}

WideTree::Leaf WideTree::LeafAt(int32_t slot) const {
  const Slot& s = slots_[static_cast<size_t>(slot)];
  const Node& n = nodes_[static_cast<size_t>(s.node)];
  int k = s.lane;
  // The second complement restores the item. A killed slot gives back the inverted box and zero
  // layer bits.
  return {
      {{n.minX[k], n.minY[k]}, {n.maxX[k], n.maxY[k]}}, static_cast<uint32_t>(n.layerBits[k]), ~n.child[k], s.proxy};
}

}  // namespace engine
