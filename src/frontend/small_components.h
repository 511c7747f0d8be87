#pragma once
// The small front-end components (game speed, hints, overlay, depth sorting, self-ending
// effects, decorations) under their content names, with the operations buttons, delayed
// calls and particle emitters call by name.
namespace engine {
class ComponentRegistry;
}

namespace evacgame {

void RegisterSmallComponents(engine::ComponentRegistry& registry);

}  // namespace evacgame
