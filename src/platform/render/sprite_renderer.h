#pragma once
// SpriteRenderer: shows a sprite at its object's transform (position, roll, scale; a yaw
// of 180 or a negative x scale mirrors it like flipX), tinted by color, in the order of
// its sorting layer and order within the layer. The animator of the same object swaps its
// sprite per frame. Flips mirror the sprite about its pivot. Without a sprite it draws
// nothing.
//
// Its world placement is worked out up the parent chain only after the chain changed (a
// scene's props and backgrounds stand still while the crowd moves), and its turn only for a
// sprite that may show.
#include <cstdint>
#include <string>

#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"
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

 private:
  /// The Transform's world placement as of its world version.
  struct Placement {
    std::uint64_t version = 0;
    bool known = false;
    bool turnKnown = false;
    Vec2 origin;
    Vec3 scale;
    Quaternion rotation;
  };
  const Placement& PlacedNow() const;
  const Quaternion& TurnNow() const;

  mutable Placement placed_;
};

}  // namespace engine
