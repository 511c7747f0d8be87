#pragma once
// The game's entry points for an app: its component types, and the launch options that
// must take effect before the first scene loads.
#include <optional>

namespace engine {
class ComponentRegistry;
}

namespace evacgame {

struct LaunchOptions {
  std::optional<int> level;  ///< level to play, as if chosen on the map
};

/// Registers every game component type under its content name.
void RegisterGameComponents(engine::ComponentRegistry& registry);

/// Called once by the app before the first scene loads.
void ApplyLaunchOptions(const LaunchOptions& options);

}  // namespace evacgame
