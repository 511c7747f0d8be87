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

/// The scene every level is played in.
inline constexpr const char* kLevelScene = "Playing";

/// Registers every game component type under its content name.
void RegisterGameComponents(engine::ComponentRegistry& registry);

/// Called by the app before the first scene loads, and again before a level it opens itself.
void ApplyLaunchOptions(const LaunchOptions& options);

}  // namespace evacgame
