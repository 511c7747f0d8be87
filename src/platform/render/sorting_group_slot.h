#pragma once
// SortingGroupSlot: a renderer that draws nothing itself but keeps a place in the drawing
// order. It stands in for content whose painting is not the sprite renderer's (a mesh or
// world text of the original scenes): the game can still set and read its sorting layer
// and order, the state dump shows them, and RenderService::drawOrder() tells where it sits.
#include "platform/render/renderer.h"

namespace engine {

class SortingGroupSlot final : public Renderer {
 public:
  void Draw(const ViewTransform& /*view*/, DrawList& /*list*/) const override {}
  void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
