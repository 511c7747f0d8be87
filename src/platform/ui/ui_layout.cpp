/*
 * Flattens the canvas trees into one list of nodes in painting order, each owning a contiguous run
 * of the shared element list. Paint reads that list forwards, Raycast reads it backwards, and
 * ControlFor climbs it through the parent indices. Build has to run before any query, and node
 * pointers or element spans taken from a pass do not outlive the next Build.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_rect.h"

namespace engine {
namespace {

constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Index in the high half, generation in the low: ids that share an index but differ in generation
// get separate entries.
std::uint64_t Key(ObjectId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }

constexpr size_t kPrunedAbove = 256;

}  // namespace

void UiLayout::Build(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight) {
  nodes_.clear();
  elements_.clear();
  Rect screen{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  for (Canvas* canvas : canvases) Visit(*canvas->gameObject(), -1, screen, canvas->ScaleFor(screenWidth, screenHeight));
  // Waits until the visits are over, as they hold references into parts_.
  Prune();
}

const UiLayout::Parts& UiLayout::PartsOf(const GameObject& object) {
  const auto& components = object.components();
  // Creates an empty entry for an object met for the first time. Later insertions do not move map
  // values, so the returned reference survives them.
  Parts& parts = parts_[Key(object.Id())];
  parts.object = object.Id();
  const ObjectId last = components.empty() ? ObjectId{} : components.back()->Id();
  // Components are only ever added at the end or removed, and each new one is a new object:
  // the same count and the same last one mean the same list.
  if (parts.componentCount == components.size() && parts.lastComponent == last) return parts;
  parts.componentCount = components.size();
  parts.lastComponent = last;
  parts.canvases.clear();
  parts.rects.clear();
  parts.elements.clear();
  for (const auto& c : components) {
    Component* component = c.get();
    // The order of the tests matters: a canvas or a rectangle is caught here and never listed
    // among the elements.
    if (auto* canvas = dynamic_cast<Canvas*>(component)) {
      parts.canvases.push_back(canvas);
    } else if (auto* r = dynamic_cast<UiRect*>(component)) {
      parts.rects.push_back(r);
    } else if (auto* e = dynamic_cast<UiElement*>(component)) {
      parts.elements.push_back(e);
    }
  }
  return parts;
}

// Objects switched off keep their parts, to be met again (a pool's texts); those of objects
// gone are dropped once they pile up.
void UiLayout::Prune() {
  if (parts_.size() <= pruneAbove_) return;
  std::erase_if(parts_, [](const auto& entry) { return Object::Find(entry.second.object) == nullptr; });
  // With 600 entries left, the next sweep waits for more than 2 * 600 + 256 = 1456, so sweeps stay
  // rare as the number of objects grows.
  pruneAbove_ = 2 * parts_.size() + kPrunedAbove;
}

void UiLayout::Visit(GameObject& object, int parent, const Rect& parentRect, float scale) {
  const bool root = parent < 0;
  const Parts& parts = PartsOf(object);
  const auto live = [](const Component* c) { return !c->IsDestroying(); };
  // A canvas of its own, laid out on the screen.
  if (!root && std::any_of(parts.canvases.begin(), parts.canvases.end(), live)) return;
  UiRect* rect = nullptr;
  for (UiRect* r : parts.rects) {
    if (live(r)) rect = r;  // the last one, as content listing two means the later
  }
  // This object's elements are all added before any child is visited, which keeps its run in
  // elements_ unbroken.
  const size_t first = elements_.size();
  for (UiElement* e : parts.elements) {
    if (live(e) && e->isActiveAndEnabled()) elements_.push_back(e);
  }
  UiNode node;
  if (!root) {
    // The parent is passed as an index because nodes_ may reallocate as it grows; this reference
    // is finished with before the push_back below.
    const UiNode& above = nodes_[static_cast<size_t>(parent)];
    node.alpha = above.alpha;
    node.interactable = above.interactable;
    node.blocksRaycasts = above.blocksRaycasts;
    node.focusable = above.focusable;
  }
  node.object = &object;
  node.parent = parent;
  node.scale = scale;
  // A canvas fills the whole screen, even when its object also has a rectangle.
  node.rect = (!root && rect) ? rect->Layout(parentRect, scale) : parentRect;
  node.firstElement = first;
  node.elementCount = elements_.size() - first;
  // Every Layout runs before the first Tint, so the tints see the node as the whole object left
  // it. Both come before the node is stored, since children copy their inherited state from the
  // stored one.
  for (UiElement* e : ElementsOf(node)) e->Layout(node);
  for (UiElement* e : ElementsOf(node)) node.tint = Multiply(node.tint, e->Tint(node));
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(node);
  for (Transform* child : object.transform()->children()) {
    GameObject& next = *child->gameObject();
    // node is a local copy, so its rectangle stays valid while deeper visits grow nodes_.
    if (next.isLive() && next.activeInHierarchy() && !next.IsDestroying()) Visit(next, index, node.rect, scale);
  }
}

std::span<UiElement* const> UiLayout::ElementsOf(const UiNode& node) const {
  return {elements_.data() + node.firstElement, node.elementCount};
}

const UiNode* UiLayout::Find(const GameObject* object) const {
  for (const UiNode& node : nodes_) {
    if (node.object == object) return &node;
  }
  return nullptr;
}

void UiLayout::Paint(DrawList& out) const {
  for (const UiNode& node : nodes_) {
    for (const UiElement* e : ElementsOf(node)) e->Paint(node, out);
  }
}

// A control that refuses presses does not stop the ray by itself; another element on the same
// object still can.
bool UiLayout::StopsRay(const UiNode& node) const {
  for (const UiElement* e : ElementsOf(node)) {
    if (e->BlocksRays() || (e->TakesPointer() && e->AcceptsPointer(node))) return true;
  }
  return false;
}

UiElement* UiLayout::ControlFor(int index) const {
  for (int at = index; at >= 0; at = nodes_[static_cast<size_t>(at)].parent) {
    const UiNode& node = nodes_[static_cast<size_t>(at)];
    for (UiElement* e : ElementsOf(node)) {
      // The first control met ends the climb even when it refuses, so a press on a disabled button
      // is not passed to a control above it.
      if (e->TakesPointer()) return e->AcceptsPointer(node) ? e : nullptr;
    }
  }
  return nullptr;
}

bool UiLayout::Reachable(const UiNode& node, const UiElement* element) const {
  const Vec2 centre{node.rect.x + node.rect.width * 0.5f, node.rect.y + node.rect.height * 0.5f};
  return Raycast(centre) == element;
}

UiElement* UiLayout::Raycast(Vec2 screen) const {
  // The last painted node is tried first. The first one that stops the ray settles the result, so
  // a blocking image with no control on or above it swallows the press and gives nullptr.
  for (size_t i = nodes_.size(); i-- > 0;) {
    const UiNode& node = nodes_[i];
    if (node.blocksRaycasts && node.rect.Contains(screen) && StopsRay(node)) return ControlFor(static_cast<int>(i));
  }
  return nullptr;
}

}  // namespace engine
