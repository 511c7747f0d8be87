#pragma once
// The splash component under its content name, with the operation buttons call.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterFlashComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
