#pragma once
// The headless app: no window and no sound card, a fixed 1/60 s step, deterministic from
// its seed and input script. Tests, bots and benchmarks drive the game through it.
#include "app/automation/app_options.h"
#include "platform/render/texture_bank.h"

namespace evacapp {

/// Runs the options' frames; returns the process exit code (0 when every frame ran).
/// images gives the art (its sizes are all a run without a painter needs: frames are
/// checked against them); empty, the art shows as placeholders.
int RunHeadless(const AppOptions& options, engine::ImageSource images);

}  // namespace evacapp
