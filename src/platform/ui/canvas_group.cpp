/*
 * Folds the group's settings into the node during layout: alpha multiplies and the flags are
 * ANDed, so a group can tighten what the node already holds but not loosen it.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/content/field_visitor.h"

namespace engine {

void CanvasGroup::Layout(UiNode& node) {
  node.alpha *= std::clamp(alpha, 0.0f, 1.0f);
  node.interactable = node.interactable && interactable;
  node.blocksRaycasts = node.blocksRaycasts && blocksRaycasts;
}

void CanvasGroup::Fields(FieldVisitor& v) {
  v("alpha", alpha);
  v("interactable", interactable);
  v("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
