#pragma once
// The desktop app: the game in an SDL window with sound, keyboard, mouse, touch and
// gamepad; or, with --screenshot, the last of --frames frames rendered offscreen to a PNG
// (no display needed).
#include "app/automation/app_options.h"
#include "platform/render/texture_bank.h"

namespace evacapp {

/// Returns the process exit code.
int RunDesktop(const AppOptions& options);

/// The baked sprite sheets of this build, read with SDL_image.
engine::ImageSource BakedArt();
/// The same sheets by their sizes alone, for a run that paints nothing.
engine::ImageSource BakedArtSizes();

}  // namespace evacapp
