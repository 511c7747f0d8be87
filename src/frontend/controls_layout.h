#pragma once
// ControlsLayout: puts the player's control settings on a level's on-screen controls. The
// stick and the thumb buttons grow or shrink with their distance from the screen corner
// they are pinned to, so a bigger control keeps its share of the corner and stays clear of
// the middle, where the fight is. The side buttons, stacked down the screen's edge under the
// bar, keep their size and place, so the stack never runs into the bar. Every image fades to
// the chosen opacity; left-handed, the mirrored controls change sides, the stick moving
// stickInset further in, clear of the side stack, and the floating stick's touch area
// taking the other half of the screen. The layout as content made it is the 100% one.
#include <vector>

#include "frontend/controls_settings.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace evacgame {

class ControlsLayout final : public engine::Behaviour {
 public:
  engine::Ref<engine::UiRect> stick;
  /// Where a floating stick is picked up; it keeps its size and always changes sides.
  engine::Ref<engine::UiRect> stickArea;
  std::vector<engine::Ref<engine::UiRect>> buttons;
  std::vector<engine::Ref<engine::UiRect>> sideButtons;
  /// Of the stick and the buttons, those that change sides for a left hand.
  std::vector<engine::Ref<engine::UiRect>> mirrored;
  float stickInset = 0.0f;  ///< canvas units

  void Start() override { Apply(ControlsSettings::Load()); }
  void Apply(const ControlsSettings& settings);
  void Fields(engine::FieldVisitor& v) override;

 private:
  enum class Kind { Stick, StickArea, Button, Side };

  struct Authored {
    engine::Ref<engine::UiRect> rect;
    Kind kind = Kind::Button;
    bool mirrors = false;
    engine::Vec2 anchorMin, anchorMax, pivot, position, size;
    std::vector<std::pair<engine::Ref<engine::Image>, float>> alphas;  // each image's own alpha
  };

  void Remember();
  void Remember(const engine::Ref<engine::UiRect>& rect, Kind kind);
  void Place(const Authored& control, const ControlsSettings& settings) const;
  void SetStickMode(const ControlsSettings& settings) const;

  std::vector<Authored> authored_;
  bool remembered_ = false;
};

}  // namespace evacgame
