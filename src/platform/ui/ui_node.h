#pragma once
// UiNode: one object of a canvas as the frame's UI pass sees it — its rectangle on the
// screen and what the groups above it pass down. UiPointer: one pointer as an element
// that takes presses sees it.
#include <cstddef>

#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/render/draw_list.h"

namespace engine {

class GameObject;

struct UiNode {
  GameObject* object = nullptr;
  int parent = -1;     ///< index of the parent's node in the pass; -1 at a canvas
  Rect rect;           ///< screen pixels, top-left origin, y down
  float scale = 1.0f;  ///< screen pixels per canvas unit
  float alpha = 1.0f;  ///< product of the group alphas down to this object
  bool interactable = true;
  bool blocksRaycasts = true;
  bool focusable = true;        ///< false below an UnfocusableGroup
  Color tint = Color::White();  ///< over this object's own graphics (a button's state colour)
  size_t firstElement = 0;
  size_t elementCount = 0;
};

struct UiPointer {
  int id = 0;          ///< pointer (touch or mouse button) id of the InputSystem
  Vec2 position;       ///< screen pixels, top-left origin, y down
  Rect rect;           ///< the element's rectangle this frame, screen pixels
  float scale = 1.0f;  ///< screen pixels per canvas unit
};

/// A colour as a node paints it: times the node's tint, its alpha times the groups'.
constexpr Color Tinted(Color color, const UiNode& node) {
  return {color.r * node.tint.r, color.g * node.tint.g, color.b * node.tint.b, color.a * node.tint.a * node.alpha};
}

}  // namespace engine
