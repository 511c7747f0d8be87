#include "sdk/sdk_components.h"

#include "platform/content/component_registry.h"
#include "sdk/exit_btn_checker.h"

namespace Tarn {

void RegisterSdkComponents(engine::ComponentRegistry& registry) { registry.Register<ExitBtnChecker>("ExitBtnChecker"); }

}  // namespace Tarn
