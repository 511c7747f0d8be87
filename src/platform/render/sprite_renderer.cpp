#include "platform/render/sprite_renderer.h"

#include "platform/content/field_visitor.h"

namespace engine {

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
