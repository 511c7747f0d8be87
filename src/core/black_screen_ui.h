#pragma once
// BlackScreenUI: a full-screen cover the home scene fades in and out around its page
// changes. Fades ease in and out and run in game time; a new fade does not stop one under
// way, so two at once both write the opacity every frame until each ends (the later
// started one writes last within a frame).
#include "platform/math/color.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace evacgame {

class BlackScreenUI : public engine::Behaviour {
 public:
  /// The live cover, set when it starts; nullptr before.
  static BlackScreenUI* instance();

  /// Colours the cover, then fades it in from clear over timer seconds.
  void Show(float timer, engine::Color _color);
  void Show(float timer);
  /// Fades the cover out from opaque over timer seconds.
  void Hide(float timer);

  void Start() override;

 private:
  engine::Routine FadeTo(float target, float duration);

  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<engine::Image> image;
};

}  // namespace evacgame
