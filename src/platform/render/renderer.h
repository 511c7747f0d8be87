#pragma once
// Renderer: a component that takes a place in the frame's drawing order. The RenderService
// sorts every active, enabled renderer by its sorting layer (in the order content gives
// the layers), then by sortingOrder, then by creation, and asks each in turn to append what
// it shows to the DrawList.
#include <cstdint>
#include <string>

#include "platform/object/behaviour.h"
#include "platform/render/render_registry.h"
#include "platform/render/view_transform.h"

namespace engine {

struct DrawList;

class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  std::string sortingLayerName = "Default";
  /// Higher draws later (in front) within the layer.
  int sortingOrder = 0;

  /// Appends this renderer's quads, placed through view, to the list.
  virtual void Draw(const ViewTransform& view, DrawList& list) const = 0;
  /// Breaks sorting ties: earlier made, drawn earlier.
  std::uint64_t creationSerial() const { return slot_.serial; }

  bool UsesFrameHooks() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  RenderSlot slot_;
};

}  // namespace engine
