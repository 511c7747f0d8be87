#pragma once
// Registers the UI components under their content names — Canvas, UiRect, CanvasGroup,
// Image, Text, Slider, Button, OnScreenStick, OnScreenButton — with the operations content
// and scripts may call by name (Button.Click, Slider.SetValue).
namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
