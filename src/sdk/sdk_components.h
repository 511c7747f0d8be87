#pragma once
// Registers the platform layer's content components under their content names, and its
// Android implementation with the facade's type registry.
namespace engine {
class ComponentRegistry;
}

namespace Tarn {

void RegisterSdkComponents(engine::ComponentRegistry& registry);

}  // namespace Tarn
