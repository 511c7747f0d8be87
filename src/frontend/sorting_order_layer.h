#pragma once
// SortingOrderLayer: depth sorting by height in the floor band — the lower an object stands,
// the further in front it draws. The order is offsetOrder + round(-y / 0.05) with halves to
// even, set on the sprite renderer and on the optional skeleton's slot each time the
// component is switched on; EveryFrame keeps it up to date every 0.2 s while enabled, None
// sets it once and removes the component, WhenEnabled sets it at each switch-on only.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sorting_group_slot.h"
#include "platform/render/sprite_renderer.h"

namespace evacgame {

enum class UPDATE_TYPE { None = 0, EveryFrame = 1, WhenEnabled = 2 };

class SortingOrderLayer : public engine::Behaviour {
 public:
  UPDATE_TYPE updateType = UPDATE_TYPE::None;
  int offsetOrder = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  ///< the object's own when not set
  engine::Ref<engine::SortingGroupSlot> skeleton;      ///< optional

  /// The order for the object's current height.
  int Order() const;
  /// Writes Order() to the renderers there are.
  void ApplyOrder();

  void OnEnable() override;
  void OnDisable() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;

 private:
  float step = 0.05f;  ///< world height per order step
};

}  // namespace evacgame
