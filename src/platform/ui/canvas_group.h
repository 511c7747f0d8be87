#pragma once
// CanvasGroup: fades and switches off a subtree of the UI at once. Its alpha multiplies the
// opacity of everything on its object and below; a non-interactable group makes the
// controls below it refuse presses (while their graphics still stop the ray); with
// blocksRaycasts off, presses pass through the whole subtree to what lies under it.
#include "platform/ui/ui_element.h"

namespace engine {

class CanvasGroup final : public UiElement {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Layout(UiNode& node) override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
