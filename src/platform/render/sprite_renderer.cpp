#include "platform/render/sprite_renderer.h"

#include <cmath>
#include <limits>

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

// Whether a sprite of that size and pivot, at origin with that scale, may touch the screen,
// whatever its turn: a turn keeps lengths (and the drop to the plane only shortens them), so
// the quad lies within reach of the origin. Most of a crowd stands off screen; this tells
// them apart before the turn up the hierarchy is worked out. The slack covers rounding many
// times over; a reach that is no number leaves it to the exact test.
bool MayShow(const ViewTransform& view, Vec2 origin, Vec3 scale, Vec2 size, Vec2 pivot) {
  const float wide = std::fabs(scale.x) * size.x;
  const float high = std::fabs(scale.y) * size.y;
  const float offset = wide * std::fabs(0.5f - pivot.x) + high * std::fabs(0.5f - pivot.y);
  const float reach = (offset + 0.5f * std::sqrt(wide * wide + high * high)) * view.pixelsPerUnit;
  if (!(reach >= 0.0f && reach < std::numeric_limits<float>::max())) return true;
  const Vec2 at = view.ToDrawList(origin);
  const float slack = 1.0f + 1e-3f * (std::fabs(at.x) + std::fabs(at.y) + reach);
  return view.Shows(at, reach + slack);
}

}  // namespace

const SpriteRenderer::Placement& SpriteRenderer::PlacedNow() const {
  const Transform& placement = *transform();
  const std::uint64_t version = placement.worldVersion();
  if (placed_.known && placed_.version == version) return placed_;
  placed_.version = version;
  placed_.known = true;
  placed_.turnKnown = false;
  placed_.scale = placement.lossyScale();
  placed_.origin = placement.position().xy();
  return placed_;
}

const Quaternion& SpriteRenderer::TurnNow() const {
  if (!placed_.turnKnown) {
    placed_.rotation = transform()->rotation();
    placed_.turnKnown = true;
  }
  return placed_.rotation;
}

void SpriteRenderer::Draw(const ViewTransform& view, DrawList& list) const {
  const Sprite* shown = sprite.get();
  if (!shown || shown->pixelsPerUnit <= 0.0f) return;
  const Placement& placed = PlacedNow();
  const Vec3 scale = placed.scale;
  const Vec2 origin = placed.origin;
  if (!MayShow(view, origin, scale, shown->worldSize(), shown->pivot)) return;
  const Quaternion rotation = TurnNow();
  const Vec2 xAxis = (rotation * Vec3{flipX ? -scale.x : scale.x, 0.0f, 0.0f}).xy();
  const Vec2 yAxis = (rotation * Vec3{0.0f, flipY ? -scale.y : scale.y, 0.0f}).xy();
  const Vec2 size = shown->worldSize();
  const Vec2 pivotToCenter = xAxis * ((0.5f - shown->pivot.x) * size.x) + yAxis * ((0.5f - shown->pivot.y) * size.y);

  DrawQuad quad;
  quad.size = Vec2{xAxis.Length() * size.x, yAxis.Length() * size.y} * view.pixelsPerUnit;
  if (quad.size.x <= 0.0f || quad.size.y <= 0.0f) return;
  quad.center = view.ToDrawList(origin + pivotToCenter);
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
