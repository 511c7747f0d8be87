/*
 * Ties each UI component type to the string that names it in the component registry, and for two
 * of them also names a method.
 */
#include "platform/ui/ui_components.h"

#include "platform/content/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/on_screen_button.h"
#include "platform/ui/on_screen_stick.h"
#include "platform/ui/on_screen_stick_area.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/unfocusable_group.h"

namespace engine {

// These strings are what content refers to, so renaming one here means changing the content that
// uses it too.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas");
  registry.Register<UiRect>("UiRect");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  // Method is chained on what Register returns, so the operation belongs to the type registered on
  // that same line.
  registry.Register<Slider>("Slider").Method("SetValue", &Slider::SetValue);
  registry.Register<Button>("Button").Method("Click", &Button::Click);
  registry.Register<OnScreenStick>("OnScreenStick");
  registry.Register<OnScreenStickArea>("OnScreenStickArea");
  registry.Register<OnScreenButton>("OnScreenButton");
  registry.Register<UnfocusableGroup>("UnfocusableGroup");
}

}  // namespace engine
