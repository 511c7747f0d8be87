#pragma once
// UiLayout: one pass over the canvases — every active UI object placed on the screen, in
// painting order (canvases by sort order, then parents before children, siblings in
// order), with the elements each one shows. The pass is rebuilt whenever it is needed, as
// the trees change freely between frames (panels shown, pooled texts moved under menus).
//
// What an object's components are for the pass (its rectangle, its elements, a canvas of its
// own) is kept between passes and sorted again only when its component list changed: telling
// the kinds apart is a type test per component, and a pass visits every object of every
// canvas each frame.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/object.h"
#include "platform/ui/ui_node.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class UiElement;
class UiRect;
struct DrawList;

class UiLayout {
 public:
  /// Lays out the canvases, given back to front, on a screen of that size in pixels.
  void Build(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight);

  const std::vector<UiNode>& nodes() const { return nodes_; }
  std::span<UiElement* const> ElementsOf(const UiNode& node) const;
  /// The node of an object in this pass, or nullptr.
  const UiNode* Find(const GameObject* object) const;

  /// Appends every node's graphics, back to front.
  void Paint(DrawList& out) const;
  /// The element a press at that screen point goes to: walking from the top, the first
  /// object under the point that blocks rays or has a control taking presses stops the
  /// ray, and the press goes to the nearest control on it or above it, when that one
  /// accepts presses. nullptr when nothing takes it.
  UiElement* Raycast(Vec2 screen) const;
  /// Whether a press at the centre of the node would reach that element of it: it is shown,
  /// takes presses now and nothing above covers it there.
  bool Reachable(const UiNode& node, const UiElement* element) const;

 private:
  /// An object's components as the pass reads them, in component order.
  struct Parts {
    size_t componentCount = 0;
    ObjectId lastComponent;  ///< with the count, tells a changed list
    ObjectId object;
    std::vector<const Canvas*> canvases;
    std::vector<UiRect*> rects;
    std::vector<UiElement*> elements;
  };

  void Visit(GameObject& object, int parent, const Rect& parentRect, float scale);
  const Parts& PartsOf(const GameObject& object);
  void Prune();
  bool StopsRay(const UiNode& node) const;
  UiElement* ControlFor(int node) const;

  std::vector<UiNode> nodes_;
  std::vector<UiElement*> elements_;
  std::unordered_map<std::uint64_t, Parts> parts_;  ///< by object id
  size_t pruneAbove_ = 256;
};

}  // namespace engine
