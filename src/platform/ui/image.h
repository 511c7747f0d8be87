#pragma once
// Image: a sprite (or, without one, a plain rectangle of its colour) stretched over its
// object's rectangle and tinted by color. fillAmount in [0, 1] shows that much of it from
// the left edge, cropping the sprite rather than squeezing it (bars, cool-downs);
// preserveAspect fits the sprite's proportions inside the rectangle, centred. As a
// raycast target it stops presses from reaching what lies under it.
#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_element.h"

namespace engine {

class Image final : public UiElement {
 public:
  AssetRef<Sprite> sprite;
  Color color;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  bool raycastTarget = true;

  void Paint(const UiNode& node, DrawList& out) const override;
  bool BlocksRays() const override { return raycastTarget; }
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
