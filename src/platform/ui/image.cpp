/*
 * Paints a sprite or a plain colour as one quad. Paint first fits the box to the sprite's
 * proportions if asked, then cuts the source and the box by the same fill, so the part shown keeps
 * its scale.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/content/field_visitor.h"

namespace engine {
namespace {

Rect FitAspect(const Rect& box, float aspect) {
  if (box.height <= 0.0f || aspect <= 0.0f) return box;
  // With aspect 1, a 200x100 box is too wide and gives 100x100 moved right by 50; a 100x200 box
  // gives 100x100 moved down by 50.
  if (box.width / box.height > aspect) {
    float width = box.height * aspect;
    return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
  }
  float height = box.width / aspect;
  return {box.x, box.y + (box.height - height) * 0.5f, box.width, height};
}

}  // namespace

void Image::Paint(const UiNode& node, DrawList& out) const {
  float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  Color tinted = Tinted(color, node);
  if (fill <= 0.0f || tinted.a <= 0.0f) return;
  const Sprite* shown = sprite.get();
  Rect box = node.rect;
  if (preserveAspect && shown && shown->rect.height > 0.0f)
    box = FitAspect(box, shown->rect.width / shown->rect.height);
  DrawQuad quad;
  if (shown) {
    quad.texture = shown->texture;
    quad.source = shown->rect;
    quad.source.width *= fill;
  }
  float width = box.width * fill;
  // The quad is placed by its centre, which must follow the cut width to hold the left edge still:
  // a box 100 wide at fill 0.5 is centred 25 from box.x.
  quad.center = {box.x + width * 0.5f, box.y + box.height * 0.5f};
  quad.size = {width, box.height};
  quad.color = tinted;
  out.commands.emplace_back(quad);
}

void Image::Fields(FieldVisitor& v) {
  v("sprite", sprite);
  v("color", color);
  v("fillAmount", fillAmount);
  v("preserveAspect", preserveAspect);
  v("raycastTarget", raycastTarget);
}

}  // namespace engine
