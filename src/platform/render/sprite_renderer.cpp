#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/content/field_visitor.h"
#include "platform/object/transform.h"

namespace engine {
namespace {

// The sprite's local x and y axes as they land in the world, scaled, decide its on-screen
// turn and mirroring. A mirrored quad can be told as "flip x, then turn" or "flip y, then
// turn half a circle more"; the smaller turn is the one a reader of the list expects
// (a sprite facing left reads as flipX, one upside down as flipY).
void Orient(Vec2 xAxis, Vec2 yAxis, DrawQuad& quad) {
  if (Cross(xAxis, yAxis) >= 0.0f) {
    quad.rotation = AngleDegrees(xAxis);
    return;
  }
  const float turnFlippedX = AngleDegrees(-xAxis);
  const float turnFlippedY = AngleDegrees(xAxis);
  quad.flipX = std::fabs(turnFlippedX) <= std::fabs(turnFlippedY);
  quad.flipY = !quad.flipX;
  quad.rotation = quad.flipX ? turnFlippedX : turnFlippedY;
}

}  // namespace

void SpriteRenderer::Draw(const ViewTransform& view, DrawList& list) const {
  const Sprite* shown = sprite.get();
  if (!shown || shown->pixelsPerUnit <= 0.0f) return;
  const Transform& placement = *transform();
  const Quaternion rotation = placement.rotation();
  const Vec3 scale = placement.lossyScale();
  const Vec2 xAxis = (rotation * Vec3{flipX ? -scale.x : scale.x, 0.0f, 0.0f}).xy();
  const Vec2 yAxis = (rotation * Vec3{0.0f, flipY ? -scale.y : scale.y, 0.0f}).xy();
  const Vec2 size = shown->worldSize();
  const Vec2 pivotToCenter = xAxis * ((0.5f - shown->pivot.x) * size.x) + yAxis * ((0.5f - shown->pivot.y) * size.y);

  DrawQuad quad;
  quad.size = Vec2{xAxis.Length() * size.x, yAxis.Length() * size.y} * view.pixelsPerUnit;
  if (quad.size.x <= 0.0f || quad.size.y <= 0.0f) return;
  quad.center = view.ToDrawList(placement.position().xy() + pivotToCenter);
  if (!view.Shows(quad.center, 0.5f * quad.size.Length())) return;
  quad.texture = shown->texture;
  quad.source = shown->rect;
  quad.color = color;
  quad.uvOffset = textureOffset;
  Orient(xAxis, yAxis, quad);
  list.commands.emplace_back(quad);
}

void SpriteRenderer::Fields(FieldVisitor& v) {
  v("sprite", sprite);
  v("color", color);
  v("flipX", flipX);
  v("flipY", flipY);
  v("sortingLayerName", sortingLayerName);
  v("sortingOrder", sortingOrder);
  v("textureOffset", textureOffset);
}

}  // namespace engine
