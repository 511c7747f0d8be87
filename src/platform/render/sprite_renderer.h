#pragma once
// SpriteRenderer: shows a sprite at its object's transform (position, roll, scale; a yaw
// of 180 mirrors it like flipX), tinted by color, in the order of its sorting layer and
// order within the layer. The animator of the same object swaps its sprite per frame.
#include <string>

#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/render/sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  AssetRef<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  /// Scrolls the texture inside the sprite (fraction of its size), for repeating backgrounds.
  Vec2 textureOffset;

  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
