#pragma once
// Registers the in-level menu components under their content names, with the operations
// buttons, delayed calls and scripts call by name.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterMenuComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
