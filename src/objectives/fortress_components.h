#pragma once
// Registers the defended fence and the escorted girl under their content names:
// TheFortrest and BabeFollower. The helicopter calls MoveToHelicopter directly: it
// takes a point, which no call by name carries.

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterFortressComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
