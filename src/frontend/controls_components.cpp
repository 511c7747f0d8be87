/*
 * Registers the two controls components under their content names, and for ControlsLab also the
 * methods that can be reached by name.
 */
#include "frontend/controls_components.h"

#include "frontend/controls_lab.h"
#include "frontend/controls_layout.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterControlsComponents(engine::ComponentRegistry& registry) {
  registry.Register<ControlsLayout>("ControlsLayout");
  // The strings are the names content uses, so they must stay as they are even if a C++ method is
  // renamed. ControlsLayout needs no methods here, as it applies itself from Start.
  registry.Register<ControlsLab>("ControlsLab")
      .Method("Show", &ControlsLab::Show)
      .Method("CycleStickSize", &ControlsLab::CycleStickSize)
      .Method("CycleButtonSize", &ControlsLab::CycleButtonSize)
      .Method("CycleOpacity", &ControlsLab::CycleOpacity)
      .Method("ToggleLeftHanded", &ControlsLab::ToggleLeftHanded)
      .Method("ToggleFloatingStick", &ControlsLab::ToggleFloatingStick)
      .Method("ToggleAutoFire", &ControlsLab::ToggleAutoFire)
      .Method("ToggleVibration", &ControlsLab::ToggleVibration);
}

}  // namespace evacgame
