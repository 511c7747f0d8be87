#pragma once
// The headless app's autopilot runs: --autoplay plays one level and prints its JSON line,
// --soak plays many in one process and prints one line of figures.
#include "app/automation/app_options.h"
#include "platform/render/texture_bank.h"

namespace evacapp {

/// Returns the exit code: 0 whatever the level's result, 2 for a level or loadout the
/// content does not have, 1 when the content cannot start.
int RunAutoplay(const AppOptions& options, engine::ImageSource images);
/// Returns the exit code: 0 when memory held and the log stayed clean, 1 otherwise.
int RunSoak(const AppOptions& options, engine::ImageSource images);

}  // namespace evacapp
