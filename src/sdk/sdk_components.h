#pragma once
// Registers the platform layer's content components under their content names.
namespace engine {
class ComponentRegistry;
}

namespace Tarn {

void RegisterSdkComponents(engine::ComponentRegistry& registry);

}  // namespace Tarn
