#pragma once
// SpriteRenderer: shows a sprite at its object's transform (position, roll, scale; a yaw
// of 180 or a negative x scale mirrors it like flipX), tinted by color, in the order of
// its sorting layer and order within the layer. The animator of the same object swaps its
// sprite per frame. Flips mirror the sprite about its pivot. Without a sprite it draws
// nothing.
#include <string>

#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  AssetRef<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  /// Scrolls the texture inside the sprite (fraction of its size), for repeating backgrounds.
  Vec2 textureOffset;

  void Draw(const ViewTransform& view, DrawList& list) const override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
