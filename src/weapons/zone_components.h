#pragma once
// The affect zones and the boost panel, as content names them.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterZoneComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
