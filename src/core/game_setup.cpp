/*
 * Hands component registration to the SDK and keeps the level from the latest launch options,
 * empty until some are applied.
 */
#include "core/game_setup.h"

#include "sdk/sdk_components.h"

namespace evacgame {
namespace {
std::optional<int> launchLevel;
}  // namespace

void RegisterGameComponents(engine::ComponentRegistry& registry) { Tarn::RegisterSdkComponents(registry); }

void ApplyLaunchOptions(const LaunchOptions& options) { launchLevel = options.level; }

std::optional<int> LaunchLevel() { return launchLevel; }

}  // namespace evacgame
